// The fuel history of vehicles of two tanks and of electric cars: each tank's chain on its own, in
// its units, the vehicle's cost per distance over both, the latest reading over both, and partial
// charges closing stretches from the battery's state. Every figure is worked out by hand.
#include "common/dataFolder.h"
#include "common/tankLogs.h"
#include "core/auFuelHistory.h"
#include "core/auSchema.h"
#include "core/auTables.h"
#include "core/auUnits.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace rovanta::test;

namespace {

constexpr std::nullopt_t none = std::nullopt;

struct TTankFigures {
  std::optional<double> average; // in the tank's economy unit
  double distance, cost;
  int32_t latestId;
};

struct TTankCase {
  const char* name;
  TVehicleTanks tanks;
  std::vector<TTankRow> rows;                 // their ids are 1, 2, ... in this order
  std::vector<std::optional<double>> economy; // per row, in the units of its tank
  TTankFigures tank1, tank2;
  double distance, cost; // the vehicle's, over both tanks
  int32_t latestId;      // the latest reading over both tanks
};

// A petrol car with an LPG tank, in litres per 100 km, stored with the fill-ups given, which get
// their ids and the vehicle's.
TVehicleRecord StoreBiFuel(TfmTables& tables, std::vector<TFuelRecord>& fuel) {
  TVehicleRecord v;
  StoreTanks(v, Tanks(kMetricEuro, enPetrol, TTank{enLPG, vuLitres, euLitresPer100Km}));
  v.Name = "Bi-fuel";
  tables.Write(v);
  for (TFuelRecord& f : fuel) {
    f.InternalID = -1;
    f.VehicleIntID = v.InternalID;
    tables.Write(f);
  }
  return v;
}

} // namespace

// A row's own distance is what it stands for on its tank ("Odom. Last Fill" to its reading), so
// both tanks' distances add up to the vehicle's.
TEST(TanksHistory, EachTanksChainInItsUnitsAndTheVehiclesCostOverBoth) {
  const TTankCase cases[] = {
      // LPG beside petrol, in litres per 100 km each. LPG: 500 km on 45 L, then 400 km on 36 L
      // (the 100 km between ran on petrol). Petrol: 100 km partial on 10 L and 100 km on 7 L.
      {"LPG and petrol",
       kLpgAndPetrolTanks,
       kLpgAndPetrol,
       {none, none, 9.0, none, 9.0, 8.5},
       {8.5, 200, 85.5, 6},
       {9.0, 900, 91.7, 5},
       1100,
       177.2,
       6},
      // A plug-in hybrid: petrol in litres, electricity in kWh. Electric: 50 km on 9 kWh, then a
      // partial charge and a full one, 80 km on 5 + 6 kWh. Petrol: 300 km on 18 L.
      {"plug-in hybrid",
       kPlugInHybridTanks,
       kPlugInHybrid,
       {none, none, 18.0, none, 13.75, 6.0},
       {6.0, 300, 72, 6},
       {20 * 100 / 130.0, 130, 8.4, 5},
       430,
       80.4,
       6},
      // 50 kWh. Charge 2 arrives at 40 %: 200 km on 50 × (100 − 40) % = 30 kWh. Charge 4 arrives
      // at 30 % from 70 %, with 5 kWh between: 200 km on 5 + 20 = 25 kWh. The full charge 5 took
      // 30 kWh of which 10 made up the 20 % charge 4 left short of full: 200 km on 20 kWh. The
      // full charge 6 stops at 90 %, 10 % short of the start: 200 km on 22 + 5 = 27 kWh.
      {"electric car with partial charges and their percentages",
       kElectricCarTanks,
       kElectricCar,
       {none, 15.0, none, 12.5, 10.0, 13.5},
       {102 * 100 / 800.0, 800, 35.1, 6},
       {none, 0, 0, -1},
       800,
       35.1,
       6},
      // Without the battery's capacity the charges follow the rules of fuel: the partial ones wait
      // for the full charge 5, 600 km on 15 + 5 + 25 + 30 kWh; then 200 km on 22 kWh.
      {"the same electric car without its capacity",
       Tanks(kElectricEuro, enElectricity),
       kElectricCar,
       {none, none, none, none, 12.5, 11.0},
       {97 * 100 / 800.0, 800, 35.1, 6},
       {none, 0, 0, -1},
       800,
       35.1,
       6},
  };
  for (const TTankCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TFuelHistory history(TankRecords(c.rows), c.tanks);
    ASSERT_EQ(history.FillUps().size(), c.rows.size());
    for (size_t i = 0; i < c.rows.size(); ++i) {
      const TFillUp* f = history.Find(int32_t(i) + 1);
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(f->tank, c.rows[i].tank) << "row " << i + 1;
      ASSERT_EQ(f->figures.economy.has_value(), c.economy[i].has_value()) << "row " << i + 1;
      if (c.economy[i]) {
        EXPECT_NEAR(*f->figures.economy, *c.economy[i], 1e-9) << "row " << i + 1;
      }
    }
    for (int tank : {1, 2}) {
      SCOPED_TRACE(tank);
      const TTankFigures& want = tank == 1 ? c.tank1 : c.tank2;
      const TFuelSums sums = history.Sums(NoDate, NoDate, tank);
      const std::optional<double> average = sums.AverageEconomy(c.tanks.UnitsOf(tank));
      ASSERT_EQ(average.has_value(), want.average.has_value());
      if (average) {
        EXPECT_NEAR(*average, *want.average, 1e-9);
      }
      EXPECT_NEAR(sums.distance, want.distance, 1e-9);
      EXPECT_NEAR(sums.cost, want.cost, 1e-9);
      const TFillUp* latest = history.Latest(tank);
      EXPECT_EQ(latest ? latest->fuel.InternalID : -1, want.latestId);
    }
    const TFuelSums vehicle = history.Sums();
    EXPECT_EQ(vehicle.fillUps, int(c.rows.size()));
    EXPECT_NEAR(vehicle.distance, c.distance, 1e-9);
    ASSERT_TRUE(vehicle.CostPerDistance());
    EXPECT_NEAR(*vehicle.CostPerDistance(), c.cost / c.distance, 1e-12);
    ASSERT_NE(history.Latest(), nullptr);
    EXPECT_EQ(history.Latest()->fuel.InternalID, c.latestId);
    if (c.tanks.Count() == 2) {
      // Litres and kWh, or two fuels, have no one average.
      EXPECT_FALSE(vehicle.AverageEconomy(history.Units()));
      EXPECT_FALSE(vehicle.PricePerVolume());
    } else {
      EXPECT_EQ(vehicle.AverageEconomy(history.Units()),
                history.Sums(NoDate, NoDate, 1).AverageEconomy(history.Units()));
    }
  }
}

// A missed charge loses the battery's state as it loses the fuel waiting: the partial charge after
// it closes nothing, and the next full charge starts afresh.
TEST(TanksHistory, AMissedChargeLosesTheBatterysState) {
  std::vector<TTankRow> rows = {{0, 1, 0, 0, 20, 6},
                                {2, 1, 0, 200, 15, 4.5, true, 40, 70},
                                {4, 1, 200, 400, 15, 4.5, true, 30, 60},
                                {6, 1, 400, 600, 30, 9},
                                {8, 1, 600, 800, 24, 7.2}};
  std::vector<TFuelRecord> fuel = TankRecords(rows);
  fuel[2].Missed = 1;
  const TFuelHistory history(fuel, Tanks(kElectricEuro, enElectricity, none, 50));
  const std::vector<std::optional<double>> economy = {none, 15.0, none, none, 12.0};
  for (size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(history.Find(int32_t(i) + 1)->figures.economy, economy[i]) << "row " << i + 1;
}

// Stored, the tanks come with the vehicle; a fill-up stored between two of its tank starts the
// next of that tank from it, and leaves the other tank's fill-ups as they are.
TEST(TanksHistory, ReadWithTheVehiclesTanksAndRechainedWithinTheTank) {
  TDataFolder folder;
  TfmTables& tables = *folder;
  std::vector<TFuelRecord> fuel = TankRecords({{0, 1, 1000, 1000, 40, 60},
                                               {1, 2, 1000, 1000, 50, 35},
                                               {5, 2, 1000, 1500, 45, 31.5},
                                               {9, 1, 1000, 1800, 50, 75}});
  const TVehicleRecord v = StoreBiFuel(tables, fuel);
  const TFuelHistory history = TFuelHistory::Read(tables, v.InternalID);
  EXPECT_EQ(history.Tanks().Count(), 2);
  EXPECT_EQ(history.Find(fuel[2].InternalID)->figures.economy, 9.0);
  EXPECT_EQ(history.Find(fuel[3].InternalID)->figures.economy, 50 * 100 / 800.0);
  // Read from a date on, a vehicle of two tanks has the figures of the whole history.
  const TFuelHistory from = TFuelHistory::ReadFrom(tables, v.InternalID, 150009);
  EXPECT_EQ(from.Find(fuel[3].InternalID)->figures.economy, 50 * 100 / 800.0);
  EXPECT_EQ(LatestFillUp(tables, v.InternalID)->InternalID, fuel[3].InternalID);

  // Petrol at 1200 on day 3: the LPG fill-up after it keeps its 1000, the petrol one goes on from
  // 1200.
  TFuelRecord petrol = TankRecords({{3, 1, 1000, 1200, 12, 18}})[0];
  petrol.InternalID = -1;
  petrol.VehicleIntID = v.InternalID;
  tables.Write(petrol);
  const std::optional<TFuelRecord> changed = RechainAfter(tables, history, petrol);
  ASSERT_TRUE(changed);
  EXPECT_EQ(changed->InternalID, fuel[3].InternalID);
  EXPECT_EQ(changed->LastOdom, 1200);
  const TFuelHistory after = TFuelHistory::Read(tables, v.InternalID);
  EXPECT_EQ(after.Find(fuel[2].InternalID)->fuel.LastOdom, 1000);
  EXPECT_EQ(after.Find(fuel[3].InternalID)->fuel.LastOdom, 1200);
  // 200 km on 12 L, then 600 km on 50 L.
  EXPECT_EQ(after.Find(petrol.InternalID)->figures.economy, 6.0);
  EXPECT_NEAR(*after.Sums(NoDate, NoDate, 1).AverageEconomy(after.Tanks().UnitsOf(1)),
              62 * 100 / 800.0, 1e-12);
}

// Read from a date on, each tank's chain goes back to where it last started afresh: here LPG's
// partial fill-ups reach back well before the date, petrol's do not.
TEST(TanksHistory, ReadFromADateGoesBackUntilEachTankStartsAfresh) {
  TDataFolder folder;
  TfmTables& tables = *folder;
  // Petrol full every 4th day; LPG every 4th day between them, partial from day 10 to day 38.
  std::vector<TTankRow> rows;
  double reading = 1000;
  for (int day = 0; day < 60; day += 2) {
    const int tank = day % 4 == 0 ? 1 : 2;
    rows.push_back({day, tank, reading, reading + 100, tank == 1 ? 7.0 : 9.0, 10.0,
                    tank == 2 && day >= 10 && day <= 38});
    reading += 100;
  }
  std::vector<TFuelRecord> fuel = TankRecords(rows);
  const TVehicleRecord v = StoreBiFuel(tables, fuel);
  const TFuelHistory whole = TFuelHistory::Read(tables, v.InternalID);
  const int32_t from = 150030;
  const TFuelHistory recent = TFuelHistory::ReadFrom(tables, v.InternalID, from);
  EXPECT_LT(recent.FillUps().size(), whole.FillUps().size());
  // The LPG fill-up of day 6 is the last full one before its partial run: it is read.
  EXPECT_NE(recent.Find(fuel[3].InternalID), nullptr);
  for (const TFillUp* f : whole.InRange(from, NoDate)) {
    SCOPED_TRACE(f->fuel.Date - 150000);
    const TFillUp* r = recent.Find(f->fuel.InternalID);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->figures.economy, f->figures.economy);
    EXPECT_EQ(r->figures.stretchDistance, f->figures.stretchDistance);
  }
  for (int tank : {0, 1, 2}) {
    const TFuelSums a = whole.Sums(from, NoDate, tank), b = recent.Sums(from, NoDate, tank);
    EXPECT_EQ(a.distance, b.distance);
    EXPECT_EQ(a.stretchVolume, b.stretchVolume);
  }
  // The LPG stretch closed on day 42 runs from the full fill-up of day 6: the 8 partial fill-ups
  // and the full one, 9 L each.
  const TFillUp* closing = whole.Find(fuel[21].InternalID);
  ASSERT_TRUE(closing->figures.closesStretch);
  EXPECT_EQ(closing->figures.stretchVolume, 9 * 9.0);
}
