// The page frame the reports and the chart printout share: a header with the title, an optional
// subtitle line and the day printed, and a footer with the page number. A report derives from it,
// says what goes in the lines and draws its body; the frame places them the same on every page.
#pragma once

#include "printing/rptEngine.h"

#include <QString>

class TPageFrameReport : public TReportEvents {
public:
  // The page header: top margin 0.5, "Arial" in HeaderFontSize(), the title centred, the subtitle
  // when there is one, "Printed On: " and PrintedOnText(), two new lines; then PrintHeadings.
  void PrintHeader(TBaseReport& report) override;
  // The page footer: "Page " and the page number centred just above 0.5 inch from the bottom edge
  // (in "Arial" 10 first when FooterSelectsFont()); the bottom margin back to 1 inch after it.
  void PrintFooter(TBaseReport& report) override;

protected:
  virtual QString Title() const = 0;              // the name of the report
  virtual QString Subtitle() const { return {}; } // what it is about; no line when empty
  // The day of the printout as the reader is shown dates.
  virtual QString PrintedOnText() const = 0;
  virtual double HeaderFontSize() const { return 10; }
  virtual bool FooterSelectsFont() const { return false; }
  // What follows the frame on every page: the column headings of the report, if any.
  virtual void PrintHeadings(TBaseReport&) {}
};
