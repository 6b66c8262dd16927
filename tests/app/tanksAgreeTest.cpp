// The same fill-ups of a vehicle of two tanks, of a plug-in hybrid and of an electric car give the
// same figures in the fuel history, the fuel report's summary, the statistics and the charts'
// series: each tank's economy in its unit and the vehicle's cost per distance over both. The
// figures are the hand-worked ones of common/tankLogs.h; the fuel window and the home view check
// theirs against the same logs in their own tests.
#include "charts/auStatistics.h"
#include "common/dataFolder.h"
#include "common/tankLogs.h"
#include "core/auFormats.h"
#include "core/auFuelHistory.h"
#include "core/auTables.h"
#include "core/auUnits.h"
#include "reports/auFuelRptsData.h"

#include <gtest/gtest.h>

#include <QString>
#include <vector>

using namespace rovanta::test;

namespace {

struct TTankExpected {
  const char* average;           // as the report and the statistics print it
  std::vector<double> stretches; // the economy of each stretch closed, in date order
};

struct TAgreeCase {
  const char* name;
  TVehicleTanks tanks;
  std::vector<TTankRow> rows;
  std::vector<TTankExpected> perTank; // tank 1, then tank 2
  double distance, cost;              // the vehicle's over both tanks
  const char* costPerDistance;
};

// The value of a statistics line, without its unit.
QString Figure(const QString& value) {
  return value.section(QLatin1Char(' '), 0, 0);
}

} // namespace

TEST(TanksAgree, HistoryReportStatisticsAndChartsGiveEachTanksFigures) {
  const TAgreeCase cases[] = {
      // Petrol: 200 km, of which 100 partial, on 17 L. LPG: 500 km on 45 L and 400 km on 36 L.
      {"LPG and petrol",
       kLpgAndPetrolTanks,
       kLpgAndPetrol,
       {{"8.50", {8.5}}, {"9.00", {9.0, 9.0}}},
       1100,
       177.2,
       "$0.16"},
      // Petrol 300 km on 18 L; electricity 50 km on 9 kWh, then 80 km on 5 + 6 kWh.
      {"plug-in hybrid",
       kPlugInHybridTanks,
       kPlugInHybrid,
       {{"6.00", {6.0}}, {"15.38", {18.0, 13.75}}},
       430,
       80.4,
       "$0.19"},
      // 800 km on 102 kWh, the partial charges with the battery's state closing stretches.
      {"electric car",
       kElectricCarTanks,
       kElectricCar,
       {{"12.75", {15.0, 12.5, 10.0, 13.5}}},
       800,
       35.1,
       "$0.04"},
  };
  for (const TAgreeCase& c : cases) {
    SCOPED_TRACE(c.name);
    TDataFolder folder;
    TfmTables& tables = *folder;
    TVehicleTanks tanks = c.tanks;
    tanks.units.currency.clear(); // the system's, so that the money reads "$" under en_US
    TVehicleRecord v;
    v.Name = c.name;
    StoreTanks(v, tanks);
    tables.Write(v);
    for (const TTankRow& r : c.rows) {
      TFuelRecord f = TankFill(r, v.InternalID, 150000);
      f.InternalID = -1;
      tables.Write(f);
    }

    const TFuelHistory history = TFuelHistory::Read(tables, v.InternalID);
    const std::vector<TFuelSummarySection> report = FuelSummarySections(history, NoDate, NoDate);
    TStatisticsChoice choice;
    choice.vehicle = v.InternalID;
    const TStatistics statistics = ComputeStatistics(tables, choice);
    const auto lines = StatisticsLines(statistics);

    const bool two = tanks.Count() == 2;
    ASSERT_EQ(report.size(), two ? 3u : 1u);
    ASSERT_EQ(statistics.tanks.size(), two ? 2u : 0u);
    for (int tank = 1; tank <= tanks.Count(); ++tank) {
      SCOPED_TRACE(tank);
      const TTankExpected& want = c.perTank[size_t(tank - 1)];
      const TUnits units = tanks.UnitsOf(tank);
      // The history.
      const auto average = history.Sums(NoDate, NoDate, two ? tank : 0).AverageEconomy(units);
      ASSERT_TRUE(average);
      EXPECT_EQ(FormatFixed(*average), want.average);
      // The report: the economy is the last of a tank's six lines.
      const TFuelSummarySection& section = report[size_t(tank - 1)];
      EXPECT_EQ(section.title,
                two ? QStringLiteral("Tank %1: %2").arg(tank).arg(TankName(tanks, tank))
                    : QString());
      ASSERT_EQ(section.lines.size(), 6u);
      EXPECT_EQ(section.lines[5].value, want.average);
      // The statistics: the tank's "Average Economy:" line, under its name where there are two.
      size_t at = 0;
      if (two) {
        while (at < lines.size() && lines[at].first != TankName(tanks, tank))
          ++at;
        ASSERT_LT(at, lines.size());
      }
      while (at < lines.size() && lines[at].first != QStringLiteral("Average Economy:"))
        ++at;
      ASSERT_LT(at, lines.size());
      EXPECT_EQ(Figure(lines[at].second), want.average);
      EXPECT_EQ(lines[at].second.section(QLatin1Char(' '), 1), EconomyUnit(units));
      // The charts' series: one point for each stretch the tank closed.
      const std::vector<TEconomyPoint>& points =
          two ? statistics.tanks[size_t(tank - 1)].economy : statistics.economy;
      ASSERT_EQ(points.size(), want.stretches.size());
      for (size_t i = 0; i < points.size(); ++i)
        EXPECT_NEAR(points[i].economy, want.stretches[i], 1e-9) << "stretch " << i + 1;
    }

    // The vehicle over both tanks.
    const TFuelSums vehicle = history.Sums();
    EXPECT_NEAR(vehicle.distance, c.distance, 1e-9);
    EXPECT_NEAR(vehicle.cost, c.cost, 1e-9);
    EXPECT_NEAR(statistics.distance, c.distance, 1e-9);
    EXPECT_EQ(report.back().lines[two ? 2 : 4].value, c.costPerDistance);
    bool found = false;
    for (const auto& [label, value] : lines)
      if (label == QStringLiteral("Cost per Kilometre:")) {
        EXPECT_EQ(value, c.costPerDistance);
        found = true;
      }
    EXPECT_TRUE(found);
  }
}
