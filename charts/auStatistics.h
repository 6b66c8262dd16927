// The figures behind the charts and the statistics: economy of each stretch, price per unit of
// fuel, monthly sums of distance and cost, sums per year and the statistics of a date range. No
// window: the chart window, the chart printout and the report tool take them from here.
//
// A vehicle's fill-ups and their figures come only from its fuel history (core/auFuelHistory.h),
// so the charts, the statistics and the fuel report always agree. The history is chained from the
// first fill-up, whatever the range, so a stretch closed inside the range keeps the partial
// fill-ups before it; the range then picks the rows (and the stretches they close) by their date.
#pragma once

#include "core/auTypes.h"
#include "core/auUnits.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class TfmTables;

// What the figures are taken over: one vehicle, or every vehicle (for cost), and a date range
// whose bounds are included; a bound without a date (NoDate) leaves that end open.
struct TStatisticsChoice {
  int32_t vehicle = -1; // -1: every vehicle
  int32_t from = NoDate;
  int32_t to = NoDate;
};

// A month as a running number: year * 12 + (month - 1).
int32_t MonthOfDay(int32_t day);

// The full fill-up that closes a complete stretch, and the stretch's economy.
struct TEconomyPoint {
  int32_t date = NoDate;
  double economy = 0;
  double distance = 0; // of the stretch
  double volume = 0;
};

// A fill-up's price per unit of fuel.
struct TPricePoint {
  int32_t date = NoDate;
  double price = 0;
};

struct TMonthFigures {
  int32_t month = 0;
  double distance = 0;
  double fuelCost = 0;
  double serviceCost = 0;
  // The service cost of the month per service item, in the order of TStatistics::serviceItems.
  std::vector<double> serviceByItem;
};

// A year of one tank of a vehicle of two tanks, in the tank's units.
struct TTankYear {
  double volume = 0;
  double completeDistance = 0; // of the tank's stretches closed in the year
  double completeVolume = 0;
  std::optional<double> economy;
};

struct TYearFigures {
  int year = 0;
  double distance = 0;
  double fuelVolume = 0;
  double fuelCost = 0;
  double serviceCost = 0;
  double completeDistance = 0; // of the stretches closed in the year
  double completeVolume = 0;
  std::optional<double> economy;
  std::optional<double> costPerDistance; // total cost over distance
  // A vehicle of two tanks: each tank's year, in the order of TStatistics::tanks; the volume and
  // economy above are then empty, as litres and kWh do not add up.
  std::vector<TTankYear> tanks;
  double TotalCost() const { return fuelCost + serviceCost; }
};

// The figures of one tank of a vehicle of two, in the tank's units (TVehicleTanks::UnitsOf).
struct TTankStatistics {
  int tank = 1;
  QString name; // as the statistics and the series name it: TankName (core/auFormats.h)
  TUnits units;
  int fillUps = 0;
  double volume = 0;
  double cost = 0;
  std::optional<double> averageEconomy; // over the tank's complete stretches closed in the range
  std::optional<double> pricePerVolume;
  std::optional<TEconomyPoint> best, worst;
  std::vector<TEconomyPoint> economy; // in date order
  std::vector<TPricePoint> prices;
};

// The service items a chart shows apart: the five with the largest cost, the rest as "Other".
struct TServiceItemShare {
  QString name;
  double cost = 0;
};

struct TStatistics {
  TUnits units;
  // Every vehicle counted keeps its distance and fuel in the same units: the distance, fuel and
  // economy figures mean something. With vehicles of different units, or several vehicles of
  // which one has two tanks, they stay empty.
  bool sameMeasures = true;
  bool allVehicles = false; // the figures of every vehicle together
  int fillUps = 0;
  int services = 0;
  double distance = 0; // the fill-ups' own distances, as the fuel report sums them
  double fuelVolume = 0;
  double fuelCost = 0;
  double serviceCost = 0;
  double TotalCost() const { return fuelCost + serviceCost; }
  std::optional<double> averageEconomy;  // over the complete stretches closed in the range
  std::optional<double> costPerDistance; // total cost over distance
  std::optional<double> costPerMonth;    // total cost over the months of the range
  int monthCount = 0;
  std::optional<TEconomyPoint> best, worst;

  std::vector<TEconomyPoint> economy; // in date order
  std::vector<TPricePoint> prices;
  std::vector<TServiceItemShare> serviceItems; // at most five, then "Other" when there is more
  // Every month from the first with a record in the range to the last, months without one
  // included; the cost per month is over as many months.
  std::vector<TMonthFigures> months;
  std::vector<TYearFigures> years;
  // One vehicle of two tanks: each tank's figures. The fill-ups, distance and cost above are the
  // vehicle's over both; the fuel volume, economy and prices above, which have no one unit over
  // two tanks, stay empty. Empty for a vehicle of one tank and for several vehicles together.
  std::vector<TTankStatistics> tanks;

  bool Empty() const { return fillUps == 0 && services == 0; }
};

// The figures of a choice, read through the table layer. The fuel and service tables are back on
// their key index afterwards, also after an error. Service items are named from the label list.
// Vehicles keeping their costs in different currencies cannot be summed: ERovanta.
TStatistics ComputeStatistics(TfmTables& tables, const TStatisticsChoice& choice);

// The same from records already read: a vehicle's fill-ups in any order (put in the order they
// happened by the fuel history), its service records, and the service items' names by id.
struct TVehicleRecords {
  TVehicleTanks tanks; // its units are the vehicle's
  std::vector<TFuelRecord> fuel;
  std::vector<TServiceRecord> service;
};
TStatistics ComputeStatistics(std::vector<TVehicleRecords> vehicles, int32_t from, int32_t to,
                              const std::function<QString(int32_t)>& itemName);

// The economy of the last `window` stretches at each point, as a ratio of their sums.
std::vector<double> MovingAverage(const std::vector<TEconomyPoint>& points, const TUnits& units,
                                  int window = 5);

// The statistics as lines of text: label and value, in the vehicle's units and currency. The
// lines a chart printout and `rovanta-report stats` show. A vehicle of two tanks has the
// vehicle's lines first, then each tank's: a heading of the tank's name without a value or colon
// ("LPG"), and under it the fuel and economy lines of a vehicle of one tank.
std::vector<std::pair<QString, QString>> StatisticsLines(const TStatistics& s);
// The table per year: headings, then one row per year; a vehicle of two tanks has a volume and
// an economy column for each tank.
std::vector<QStringList> YearTable(const TStatistics& s);
// The whole text of `rovanta-report stats`: the lines, a blank line, the table per year.
QString StatisticsText(const TStatistics& s, const QString& title);
