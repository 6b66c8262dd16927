// The part of a report that needs no window: the page frame the three reports share (header and
// footer) and running a report into a file. A report (fuel, service, vehicle) derives from
// TFramedReport, holds the choices it was made with, and draws its body; the report windows and the
// command-line tool run the same object.
#pragma once

#include "reports/engine/rptEngine.h"

#include <QSizeF>
#include <QString>
#include <cstdint>

class TFramedReport : public TReportEvents {
public:
  // The day printed after "Printed On: " (today unless a caller fixes it, e.g. for stable output).
  int32_t PrintedOn;

  TFramedReport();

  // The page header: top margin 0.5, "Arial" in HeaderFontSize(), the title centred, the vehicle
  // line when there is one, "Printed On: " and the date in the system's short date format, two new
  // lines; then PrintHeadings.
  void PrintHeader(TBaseReport& report) override;
  // The page footer: "Page " and the page number centred just above 0.5 inch from the bottom edge
  // (in "Arial" 10 first when FooterSelectsFont()); the bottom margin back to 1 inch after it.
  void PrintFooter(TBaseReport& report) override;

protected:
  virtual QString Title() const = 0;                 // "Vehicle Fuel Report"
  virtual QString VehicleLine() const { return {}; } // "For: 2004 Ford Focus"; no line when empty
  virtual double HeaderFontSize() const { return 10; }
  virtual bool FooterSelectsFont() const { return false; }
  // What follows the frame on every page: the column headings of the report, if any.
  virtual void PrintHeadings(TBaseReport&) {}
};

enum class TReportFormat { ReportFile, Text, Pdf };

// The format a file name asks for: ".txt" text, ".pdf" PDF, anything else a report file.
TReportFormat ReportFormatOf(const QString& path);

// Runs the report into a file of the format, on paper of the given size. The file is written whole
// or not at all (after an error in the body: the pages drawn so far); errors go on to the caller.
void WriteReport(TReportEvents& report, TReportFormat format, const QString& path,
                 QSizeF paper = DefaultPaperSize());
