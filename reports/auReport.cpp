/*
 * Draws the page header and footer that framed reports share and runs a report into a file.
 * WriteReport picks a filer type by format, and RunFiler gives it path and paper size before
 * executing it on the report.
 */
#include "reports/auReport.h"

#include "core/auFormats.h"
#include "core/auTypes.h"
#include "reports/engine/rptFilers.h"

#include <QFileInfo>

// The day is taken once, at construction, so the pages of a run that passes midnight still carry
// the same date.
TFramedReport::TFramedReport() : PrintedOn(TodayDayNumber()) {}

void TFramedReport::PrintHeader(TBaseReport& r) {
  r.MarginTop(0.5);
  r.SelectFont(QStringLiteral("Arial"), HeaderFontSize());
  r.GoToFirstLine();
  const double middle = r.PaperWidth() / 2;
  r.PrintCentred(Title(), middle);
  r.NextLine();
  const QString vehicle = VehicleLine();
  if (!vehicle.isEmpty()) {
    r.PrintCentred(vehicle, middle);
    r.NextLine();
  }
  r.PrintCentred(QStringLiteral("Printed On: ") + FormatShortDate(PrintedOn), middle);
  r.NextLine();
  r.NextLine();
  PrintHeadings(r);
}

void TFramedReport::PrintFooter(TBaseReport& r) {
  if (FooterSelectsFont())
    r.SelectFont(QStringLiteral("Arial"), 10);
  r.MarginBottom(0.5);
  r.PrintFooterText(QStringLiteral("Page ") + QString::number(r.PageNumber()));
  r.MarginBottom(1);
}

TReportFormat ReportFormatOf(const QString& path) {
  // Only the part after the last dot counts, in any case: "Fuel.TXT" gives Text, while
  // "fuel.txt.bak" gives ReportFile.
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("txt"))
    return TReportFormat::Text;
  if (suffix == QLatin1String("pdf"))
    return TReportFormat::Pdf;
  return TReportFormat::ReportFile;
}

template <typename TFiler>
static void RunFiler(TReportEvents& report, const QString& path, QSizeF paper) {
  // Each run gets its own filer, so no setup carries over to the next.
  TFiler filer;
  filer.FileName = path;
  filer.Setup.paper = paper;
  filer.Execute(report);
}

void WriteReport(TReportEvents& report, TReportFormat format, const QString& path, QSizeF paper) {
  switch (format) {
  case TReportFormat::ReportFile:
    return RunFiler<TReportFiler>(report, path, paper);
  case TReportFormat::Text:
    return RunFiler<TTextFiler>(report, path, paper);
  case TReportFormat::Pdf:
    return RunFiler<TPdfFiler>(report, path, paper);
  }
}
