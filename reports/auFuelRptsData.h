// What the fuel report prints, apart from drawing: the selection of purchases, the figures of one
// purchase, the running totals and the summary. The window and the report tool share it.
//
// A ratio whose divisor is zero has no value: its cell, or the value of its summary line, stays
// empty. That happens for the cost per mile and the miles per gallon of a purchase whose two
// odometer readings are equal or whose gallons are 0, and for the averages when the totals are 0.
// The rest of the row, its notes and the rest of the report print as usual.
#pragma once

#include "core/auTypes.h"
#include "reports/auReport.h"
#include "reports/auReportRows.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

class TfmTables;

// The choices of one run.
struct TFuelReportChoice {
  int32_t vehicle = -1;
  QString vehicleText; // what the "For: " line names
  // All purchases of the vehicle, or those from `from` to `to`, both days included. A bound
  // without a date (-1) leaves that end open.
  bool dateRange = false;
  int32_t from = NoDate;
  int32_t to = NoDate;
};

// numerator / divisor; none when the divisor is zero or the result is not a finite number.
std::optional<double> Ratio(double numerator, double divisor);

// The figures of one purchase: the miles driven since the previous fill (which may be negative
// when the reading went down) and the three ratios.
struct TFuelFigures {
  double miles = 0;
  std::optional<double> costPerGallon;
  std::optional<double> costPerMile;
  std::optional<double> milesPerGallon;
};
TFuelFigures FuelFigures(const TFuelRecord& fuel);

// The eight cells of a purchase's row, in column order.
QStringList FuelRowCells(const TFuelRecord& fuel);
// The notes line of a purchase: "Notes: " and the comments on one line.
QString FuelNotesText(const TFuelRecord& fuel);

// The totals of a run; the averages are ratios of the totals, not means of the rows.
struct TFuelTotals {
  double miles = 0;
  double gallons = 0;
  double cost = 0;
  bool printed = false; // at least one purchase was printed

  void Add(const TFuelRecord& fuel);
};

// The six lines of the "Fuel Summary": label and value.
std::vector<std::pair<QString, QString>> FuelSummaryLines(const TFuelTotals& totals);

// Before the run: the fuel table on index "VehicleDate", restricted to the purchases of the
// choice in date order. After the run (also a failed one): back on "InternalID" without a range.
void SelectFuelRows(TfmTables& tables, const TFuelReportChoice& choice);
void RestoreFuelTable(TfmTables& tables);

// The fuel report's events for a run of any writer: the window and the report tool run it alike.
class TFuelReport : public TFramedReport {
public:
  TFuelReport(TfmTables& tables, const TFuelReportChoice& choice);

  void BeforePrint(TBaseReport& report) override;
  void Print(TBaseReport& report) override;
  void AfterPrint(TBaseReport& report) override;

protected:
  QString Title() const override;
  QString VehicleLine() const override;
  void PrintHeadings(TBaseReport& report) override;

private:
  void PrintSummary(TBaseReport& report);

  TfmTables& tables;
  TFuelReportChoice choice;
  TFuelTotals totals;
};
