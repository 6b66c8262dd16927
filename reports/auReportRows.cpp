/*
 * Turns a column layout into tab stops on the report and prints texts against them; the printing
 * functions place text by order alone, so the matching stops have to be current first.
 */
#include "reports/auReportRows.h"

TTabStop DataStop(double position, double width, TPrintJustify justify) {
  return TTabStop{position, justify, width, 3, blNone, 0};
}

// Replaces the current list, so data rows need their own stops set or restored afterwards.
void SetHeadingStops(TBaseReport& r, const std::vector<TReportColumn>& columns, int boxLines) {
  r.ClearTabStops();
  for (const TReportColumn& c : columns)
    r.SetTabStop(c.data.position, pjCenter, c.data.width, 0, boxLines, 3);
}

void SetDataStops(TBaseReport& r, const std::vector<TReportColumn>& columns) {
  r.ClearTabStops();
  for (const TReportColumn& c : columns)
    r.SetTabStop(c.data.position, c.data.justify, c.data.width, c.data.margin, c.data.boxLines,
                 c.data.shade);
}

void PrintColumnHeadings(TBaseReport& r, const std::vector<TReportColumn>& columns) {
  for (const TReportColumn& c : columns)
    r.PrintInTab(c.heading);
}

void PrintInTabs(TBaseReport& r, const QStringList& texts) {
  for (const QString& text : texts)
    r.PrintInTab(text);
}
