// A 500-page report, laid out like the fuel report (eight cells per row in tab stops, a boxed notes
// line, four lines a record, boxed and shaded headings on every page), through each step a report
// goes: written to the report file, loaded again (what the preview does first), one page painted
// on a screen-sized image, written as a text file and as a PDF. Target: each step under 1 s.
#include "printing/rptFilers.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kPages = 500;

// Holds no state, so each filer that runs it gets the same rows; the page to stop at is read from
// the report passed in.
class TLongReport : public TReportEvents {
public:
  // Besides printing the headings it saves the tab sets that Print restores, 1 for the eight cells
  // and 2 for the notes box, so it has to run before the first row.
  void PrintHeader(TBaseReport& r) override {
    r.MarginTop(0.5);
    r.SelectFont("Arial", 10);
    r.GoToFirstLine();
    r.PrintCentred("Vehicle Fuel Report", r.PaperWidth() / 2);
    r.NextLine();
    r.PrintCentred("For: 2004 Ford Focus", r.PaperWidth() / 2);
    r.NextLine();
    r.PrintCentred("Printed On: 12/15/2026", r.PaperWidth() / 2);
    r.NextLine();
    r.NextLine();
    const char* top[] = {"", "", "", "", "Total", "Cost/", "Cost/", ""};
    const char* bottom[] = {"Date", "Station", "Miles", "Gals.", "Cost", "Gallons", "Mile", "MPG"};
    for (int line = 0; line < 2; ++line) {
      r.ClearTabStops();
      // The widths add up to 0.8 + 2.0 + 6 times 0.75 = 7.3, the width of the notes box below, and
      // both start at 0.5, so their edges line up. A new column width has to be changed in the
      // headings, the row cells and the notes box together.
      r.SetTabStop(0.5, pjCenter, 0.8, 0, line ? 11 : 7, 3);
      r.SetTabStop(kTabAfterPrevious, pjCenter, 2.0, 0, line ? 11 : 7, 3);
      for (int c = 0; c < 6; ++c)
        r.SetTabStop(kTabAfterPrevious, pjCenter, 0.75, 0, line ? 11 : 7, 3);
      for (int c = 0; c < 8; ++c)
        r.PrintInTab(line ? bottom[c] : top[c]);
      r.NextLine();
    }
    r.ClearTabStops();
    r.SetTabStop(0.5, pjLeft, 7.3, 3, blAll, 0);
    r.SaveTabStops(2);
    r.ClearTabStops();
    r.SetTabStop(0.5, pjCenter, 0.8, 3, 0, 0);
    r.SetTabStop(kTabAfterPrevious, pjLeft, 2.0, 3, 0, 0);
    for (int c = 0; c < 6; ++c)
      r.SetTabStop(kTabAfterPrevious, pjRight, 0.75, 3, 0, 0);
    r.SaveTabStops(1);
    r.NextLine();
  }
  void Print(TBaseReport& r) override {
    // Endless by itself: the only way out is the return on page 500.
    for (int i = 0;; ++i) {
      r.RestoreTabStops(1);
      // Days stop at 28 so that the date is valid in each month; i = 30 gives 07/03/2004.
      r.PrintInTab(QStringLiteral("%1/%2/2004")
                       .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
                       .arg(i % 28 + 1, 2, 10, QLatin1Char('0')));
      r.PrintInTab(QStringLiteral("Station number %1").arg(i % 40));
      r.PrintInTab(QString::number(300 + i % 50, 'f', 2));
      r.PrintInTab(QString::number(10 + i % 7 * 0.5, 'f', 2));
      r.PrintInTab(QStringLiteral("$%1").arg(double(20 + i % 9), 0, 'f', 2));
      // i % 90 + 10 runs from 10 to 99, so there are always two decimals.
      r.PrintInTab(QStringLiteral("$2.%1").arg(i % 90 + 10));
      r.PrintInTab(QStringLiteral("$0.%1").arg(i % 90 + 10));
      r.PrintInTab(QString::number(28 + i % 5, 'f', 2));
      r.ClearTabStops();
      r.RestoreTabStops(2);
      r.NextLine();
      r.PrintInTab(QStringLiteral("Notes: oil checked, tyres at 32 psi, receipt %1").arg(i));
      r.NextLine();
      r.NextLine();
      r.NextLine();
      // Tested once per record, after its four lines: another record goes on the page only with at
      // least 11 lines left, which keeps records whole. On page 500 it returns instead, so page
      // 501 is never begun.
      if (r.RemainingLines() < 11) {
        if (r.PageNumber() == kPages)
          return;
        r.NextPage();
      }
    }
  }
  void PrintFooter(TBaseReport& r) override {
    // The lower margin is for the page number only and is set back to 1 afterwards.
    r.MarginBottom(0.5);
    r.PrintFooterText(QStringLiteral("Page %1").arg(r.PageNumber()));
    r.MarginBottom(1);
  }
};

QTemporaryDir& Folder() {
  static QTemporaryDir dir;
  return dir;
}
QString ReportFile() {
  return QDir(Folder().path()).filePath("fuel.rpt");
}

// The report file the later steps start from, also when they run alone.
const QString& WrittenReportFile() {
  // Written on the first call only. WriteReportFile puts the same report at the same path, so it
  // does not matter which of them wrote last.
  static const QString file = [] {
    TLongReport report;
    TReportFiler filer;
    filer.FileName = ReportFile();
    filer.Execute(report);
    return filer.FileName;
  }();
  return file;
}

void WriteReportFile(benchmark::State& state) {
  for (auto _ : state) {
    TLongReport report;
    TReportFiler filer;
    filer.FileName = ReportFile();
    filer.Execute(report);
    state.counters["pages"] = filer.Document().PageCount();
  }
}

void LoadReportFile(benchmark::State& state) {
  for (auto _ : state) {
    const TReportDocument doc = TReportDocument::Load(WrittenReportFile());
    benchmark::DoNotOptimize(doc.PageCount());
  }
}

void PaintOnePage(benchmark::State& state) {
  const TReportDocument doc = TReportDocument::Load(WrittenReportFile());
  // 8.5 times 96 is 816 and 11 times 96 is 1056, a Letter page.
  QImage image(816, 1056, QImage::Format_ARGB32_Premultiplied); // 96 pixels per inch, 100 %
  for (auto _ : state) {
    // The painter is made and ended in each iteration, so its setup is part of the time; the
    // loading above is not.
    QPainter painter(&image);
    doc.PaintPage(painter, 250, QRectF(0, 0, 816, 1056));
  }
}

void WriteTextFile(benchmark::State& state) {
  for (auto _ : state) {
    TLongReport report;
    // Runs the report afresh, so its layout is part of the time, unlike the PDF step, which starts
    // from a loaded document.
    TTextFiler filer;
    filer.FileName = QDir(Folder().path()).filePath("fuel.txt");
    filer.Execute(report);
  }
}

void WritePdfFile(benchmark::State& state) {
  const TReportDocument doc = TReportDocument::Load(WrittenReportFile());
  for (auto _ : state)
    TPdfFiler::Write(doc, QDir(Folder().path()).filePath("fuel.pdf"));
}

} // namespace

BENCHMARK(WriteReportFile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(LoadReportFile)->Unit(benchmark::kMillisecond)->Iterations(3);
// No fixed count here, so the library chooses how many iterations this short step needs.
BENCHMARK(PaintOnePage)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteTextFile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(WritePdfFile)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
