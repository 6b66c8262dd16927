// What the fuel report prints, apart from drawing: the selection of purchases, the figures of one
// purchase, the running totals and the summary. The window and the report tool share it.
//
// Everything is in the vehicle's own units: its distance, volume, economy display and currency
// name the columns and the summary lines. For miles, US gallons, miles per gallon and the system's
// currency the report reads as it always has. A vehicle of two tanks names each row's tank, shows
// its figures in that tank's units, and sums each tank apart before the vehicle's own distance and
// cost over both.
//
// A ratio whose divisor is zero has no value: its cell, or the value of its summary line, stays
// empty. That happens for the cost per mile and the miles per gallon of a purchase whose two
// odometer readings are equal or whose gallons are 0, and for the averages when the totals are 0.
// The rest of the row, its notes and the rest of the report print as usual.
//
// The purchases and their figures come from the vehicle's fuel history (core/auFuelHistory.h), in
// the order they happened. The economy of a row is the one of the stretch it closes
// (core/auEconomy.h): a partial fill-up and one after a missed fill-up have none, and their notes
// line says why; nor have the first tank and a top-up. The summary's average economy covers the
// complete stretches only; its other averages are ratios of all the totals.
#pragma once

#include "core/auEconomy.h"
#include "core/auFuelHistory.h"
#include "core/auTypes.h"
#include "core/auUnits.h"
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

// The cells of a purchase's row, in column order, in its tank's units: eight, and for a vehicle
// of two tanks nine, the tank named after the date.
QStringList FuelRowCells(const TFillUp& fillUp, const TVehicleTanks& tanks);
// The notes line of a purchase: "Notes: " and the comments on one line. A partial fill-up or one
// after a missed fill-up says so first, in brackets, with what it means for its economy; an
// electric charge says the same of a charge, with the battery's charge before and after it where
// they are known.
QString FuelNotesText(const TFillUp& fillUp, const TVehicleTanks& tanks);

// A line of the "Fuel Summary": label, value, and a note printed after the value (mostly empty).
struct TFuelSummaryLine {
  QString label;
  QString value;
  QString note;
};
// The six lines of the "Fuel Summary" of one tank, in its units.
// The sums are those of the fill-ups printed (TFuelHistory::Sums).
std::vector<TFuelSummaryLine> FuelSummaryLines(const TFuelSums& sums,
                                               const TUnits& units = TUnits());

// A part of the "Fuel Summary" under its own title.
struct TFuelSummarySection {
  QString title; // empty for the one part of a vehicle of one tank
  std::vector<TFuelSummaryLine> lines;
};
// The summary of the fill-ups of a date range: for one tank, its six lines; for two, the six of
// each tank that has fill-ups there, then the distance and cost of the vehicle over both.
std::vector<TFuelSummarySection> FuelSummarySections(const TFuelHistory& history, int32_t from,
                                                     int32_t to);

// The date range of the choice as TFuelHistory takes it: NoDate for an open end.
std::pair<int32_t, int32_t> FuelReportRange(const TFuelReportChoice& choice);

// The fuel report's events for a run of any writer: the window and the report tool run it alike.
class TFuelReport : public TFramedReport {
public:
  TFuelReport(TfmTables& tables, const TFuelReportChoice& choice);

  void BeforePrint(TBaseReport& report) override;
  void Print(TBaseReport& report) override;
  void AfterPrint(TBaseReport& report) override;

protected:
  QString Title() const override;
  QString Subtitle() const override;
  void PrintHeadings(TBaseReport& report) override;

private:
  void PrintSummary(TBaseReport& report);

  TfmTables& tables;
  TFuelReportChoice choice;
  TVehicleTanks tanks;
  TFuelHistory history;
};
