// Table rows of the reports: a column layout as heading and data tab stops, and a row of texts
// printed one per stop.
#pragma once

#include "printing/rptEngine.h"

#include <QString>
#include <QStringList>
#include <vector>

// One column: its heading and the tab stop of its data cells.
struct TReportColumn {
  QString heading;
  TTabStop data;
};

// A data cell's stop: the text keeps 0.03 inch from the edge; no box lines, no shade.
TTabStop DataStop(double position, double width, TPrintJustify justify);
// A data stop at `position`, or right after the previous column with kTabAfterPrevious.
constexpr double kAfter = kTabAfterPrevious;

// The current list becomes the heading stops of the columns: centred, no margin, the given box
// lines, shade 3.
void SetHeadingStops(TBaseReport& report, const std::vector<TReportColumn>& columns, int boxLines);
// The current list becomes the data stops of the columns.
void SetDataStops(TBaseReport& report, const std::vector<TReportColumn>& columns);
// Prints the columns' headings, one per stop of the current list.
void PrintColumnHeadings(TBaseReport& report, const std::vector<TReportColumn>& columns);
// Prints the texts, one per stop of the current list.
void PrintInTabs(TBaseReport& report, const QStringList& texts);
