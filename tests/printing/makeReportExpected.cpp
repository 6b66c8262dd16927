// Writes the expected files of the report tests into the folder given as argument. Run only by
// scripts/update-report-expected.sh, after a deliberate change of the output; the tests themselves
// never write them.
#include "reportFixture.h"

#include "printing/rptFilers.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: makeReportExpected <folder>\n");
    return 2;
  }
  try {
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    TSampleReport sample;
    sample.rows = 50;
    TTextFiler text;
    text.FileName = folder.filePath("sampleReport.txt");
    text.Execute(sample);
    std::printf("%s\n", qPrintable(text.FileName));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
