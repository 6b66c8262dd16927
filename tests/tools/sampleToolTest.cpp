// The sample-data tool as a user runs it: what it writes, that a seed gives the same data again,
// and the folders and options it refuses.
#include "common/testSupport.h"
#include "core/auSchema.h"
#include "core/auTables.h"
#include "core/auTablesInternals.h"
#include "core/auEconomy.h"
#include "core/auFuelHistory.h"
#include "core/auUnits.h"

#include <gtest/gtest.h>

#include <QDate>
#include <cstdio>
#include <filesystem>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using rovanta::test::TTempDir;

namespace {

struct TRun {
  int status = -1;
  std::string output; // standard output and error together
};

TRun RunTool(const std::string& arguments) {
  const std::string command =
      "\"" + (rovanta::test::BinDir() / "rovanta-sample").string() + "\" " + arguments + " 2>&1";
  TRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe)
    return run;
  char buffer[4096];
  size_t n = 0;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
    run.output.append(buffer, n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string Quoted(const fs::path& p) {
  return "\"" + p.string() + "\"";
}

// Every row of every table, read back through the access layer; the program folder holds "data".
struct TDump {
  std::vector<TLabelRecord> labels;
  std::vector<TVehicleRecord> vehicles;
  std::vector<TFuelRecord> fuel;
  std::vector<TServiceRecord> service;
  std::vector<TInsuranceRecord> insurance;
  std::vector<TPurchaseRecord> purchases;
  std::vector<TAccessoryRecord> accessories;
  std::vector<TReminderRecord> reminders;
  bool operator==(const TDump&) const = default;
};

template <class R> void ReadAll(TfmTables& t, TRecordKind kind, R& buffer, std::vector<R>& rows) {
  ff2::TTable& table = TTablesInternals::Table(t, kind);
  for (table.First(); table.HasCurrentRow(); table.Next()) {
    t.LoadRecord(kind);
    rows.push_back(buffer);
  }
}

TDump ReadFolder(const fs::path& programFolder) {
  TfmTables t(programFolder.string());
  t.OpenDatabase();
  t.SetTablesActive(true);
  TDump d;
  ReadAll(t, rkLabel, t.LabelRec, d.labels);
  ReadAll(t, rkVehicle, t.VehicleRec, d.vehicles);
  ReadAll(t, rkFuel, t.FuelRec, d.fuel);
  ReadAll(t, rkService, t.ServiceRec, d.service);
  ReadAll(t, rkInsurance, t.InsuranceRec, d.insurance);
  ReadAll(t, rkPurchase, t.PurchaseRec, d.purchases);
  ReadAll(t, rkAccessory, t.AccessoryRec, d.accessories);
  ReadAll(t, rkReminder, t.ReminderRec, d.reminders);
  return d;
}

const char* const kToday = "2024-03-15";
const int32_t kTodayDay = QDateToDayNumber(QDate(2024, 3, 15));

std::string SmallSample(const fs::path& data, int seed) {
  return "--data " + Quoted(data) +
         " --vehicles 3 --fuel 40 --fuel-first-vehicle 30 --service 9 --today " + kToday +
         " --seed " + std::to_string(seed);
}

} // namespace

TEST(SampleTool, WritesRealisticConnectedData) {
  TTempDir dir;
  const TRun run = RunTool(SmallSample(dir / "data", 7));
  ASSERT_EQ(run.status, 0) << run.output;
  const TDump d = ReadFolder(dir.path());

  // Counts as asked, 30 fill-ups on the first vehicle and the other 10 shared by the rest.
  ASSERT_EQ(d.vehicles.size(), 3u);
  EXPECT_EQ(d.fuel.size(), 40u);
  EXPECT_EQ(d.service.size(), 9u);
  std::map<int32_t, std::vector<TFuelRecord>> fuelOf;
  for (const auto& f : d.fuel)
    fuelOf[f.VehicleIntID].push_back(f);
  EXPECT_EQ(fuelOf[d.vehicles[0].InternalID].size(), 30u);
  EXPECT_EQ(fuelOf[d.vehicles[1].InternalID].size(), 5u);
  EXPECT_EQ(fuelOf[d.vehicles[2].InternalID].size(), 5u);

  // Labels of every kind; every id a record holds names a label of the right kind.
  std::map<int32_t, int> kindOf;
  std::set<int> kinds;
  for (const auto& l : d.labels) {
    kindOf[l.InternalID] = l.Kind;
    kinds.insert(l.Kind);
  }
  EXPECT_EQ(kinds.size(), 12u);
  auto isLabel = [&](int32_t id, TLabelKind kind) {
    return kindOf.count(id) && kindOf[id] == kind;
  };
  for (const auto& v : d.vehicles) {
    EXPECT_TRUE(UnitsOf(v).IsUS());
    EXPECT_FALSE(v.Name.empty());
    EXPECT_TRUE(isLabel(v.Make, lkMake) && isLabel(v.Model, lkModel) && isLabel(v.Year, lkYear) &&
                isLabel(v.Driver, lkDriver));
  }

  // Per vehicle, fill-ups chained: dates never go back, each last reading is the previous
  // reading, the odometer rises, gallons and price per gallon are plausible.
  for (const auto& [vehicle, fills] : fuelOf) {
    for (size_t i = 0; i < fills.size(); ++i) {
      const auto& f = fills[i];
      EXPECT_GT(f.ThisOdom, f.LastOdom);
      EXPECT_GT(f.Gallons, 3.0);
      EXPECT_LT(f.Gallons, 30.0);
      EXPECT_GT(f.Amount / f.Gallons, 0.9);
      EXPECT_LT(f.Amount / f.Gallons, 5.0);
      EXPECT_LE(f.Date, kTodayDay);
      EXPECT_TRUE(isLabel(f.StationIntID, lkStation));
      EXPECT_EQ(f.Partial + f.Missed, 0); // without --units every fill-up is a full one
      if (i > 0) {
        EXPECT_EQ(f.LastOdom, fills[i - 1].ThisOdom);
        EXPECT_GE(f.Date, fills[i - 1].Date);
      }
    }
  }
  for (const auto& s : d.service)
    EXPECT_TRUE(isLabel(s.ItemIntId, lkServiceItem) && isLabel(s.TechIntID, lkTechnician) &&
                s.Cost > 0 && s.Date <= kTodayDay);

  // Insurance and purchase: at most one row per vehicle, the first vehicle has both; accessories
  // belong to vehicles with a purchase row.
  std::set<int32_t> insured, bought;
  for (const auto& i : d.insurance)
    EXPECT_TRUE(insured.insert(i.VehicleIntID).second);
  for (const auto& p : d.purchases)
    EXPECT_TRUE(bought.insert(p.VehicleIntID).second);
  EXPECT_TRUE(insured.count(d.vehicles[0].InternalID));
  EXPECT_TRUE(bought.count(d.vehicles[0].InternalID));
  for (const auto& a : d.accessories)
    EXPECT_TRUE(bought.count(a.VehicleIntID) && isLabel(a.ACCIntID, lkAccessory));

  // Reminders: some dated today, and mileage reminders both reached and still ahead of the
  // vehicle's last reading.
  int dueToday = 0, reached = 0, ahead = 0;
  for (const auto& r : d.reminders) {
    if (r.Mileage == 0) {
      dueToday += r.ShowDate == kTodayDay;
      continue;
    }
    const double latest = fuelOf[r.VehicleIntID].back().ThisOdom;
    (r.Mileage <= latest ? reached : ahead)++;
  }
  EXPECT_GE(dueToday, 2);
  EXPECT_GE(reached, 1);
  EXPECT_GE(ahead, 1);
}

// --units: each vehicle in the units chosen (mixed: in turn), figures plausible in those units,
// and some fill-ups partial or after a missed one, still chained.
TEST(SampleTool, UnitsOfTheVehiclesAndPartialAndMissedFillUps) {
  const TUnits us, uk{duMiles, vuLitres, euMilesPerImperialGallon, "GBP"},
      metric{duKilometres, vuLitres, euLitresPer100Km, "EUR"},
      kmPerLitre{duKilometres, vuLitres, euKmPerLitre, "INR"};
  struct TCase {
    const char* units;
    std::vector<TUnits> turns;
  };
  for (const TCase& c : {TCase{"us", {us}}, TCase{"uk", {uk}}, TCase{"metric", {metric}},
                         TCase{"mixed", {us, uk, metric, kmPerLitre}}}) {
    SCOPED_TRACE(c.units);
    TTempDir dir;
    const TRun run =
        RunTool("--data " + Quoted(dir / "data") +
                " --vehicles 5 --fuel 600 --service 20 --today " + kToday + " --units " + c.units);
    ASSERT_EQ(run.status, 0) << run.output;
    const TDump d = ReadFolder(dir.path());
    ASSERT_EQ(d.vehicles.size(), 5u);
    std::map<int32_t, TUnits> unitsOf;
    for (size_t i = 0; i < d.vehicles.size(); ++i) {
      unitsOf[d.vehicles[i].InternalID] = UnitsOf(d.vehicles[i]);
      EXPECT_EQ(UnitsOf(d.vehicles[i]), c.turns[i % c.turns.size()]) << i;
    }
    // Per fill-up: a tank of 3 to 30 US gallons in the vehicle's volume, a price per US gallon of
    // 0.9 to 5 dollars or per litre of 0.5 to 2.5 pounds or euros (50 to 150 rupees).
    std::map<int32_t, TEconomyChain> chains;
    std::map<int32_t, double> lastReading;
    int partial = 0, missed = 0;
    for (const TFuelRecord& f : d.fuel) {
      const TUnits& u = unitsOf[f.VehicleIntID];
      const double gallons = ConvertVolume(f.Gallons, u.volume, vuUSGallons);
      EXPECT_GT(gallons, f.Partial ? 1.0 : 3.0);
      EXPECT_LT(gallons, 30.0);
      const double price = f.Amount / f.Gallons;
      const double low = u.currency == "INR" ? 50 : u.IsUS() ? 0.9 : 0.5;
      EXPECT_GT(price, low);
      EXPECT_LT(price, low * 5);
      if (lastReading.count(f.VehicleIntID)) {
        EXPECT_EQ(f.LastOdom, lastReading[f.VehicleIntID]);
      }
      lastReading[f.VehicleIntID] = f.ThisOdom;
      EXPECT_GT(f.ThisOdom, f.LastOdom);
      partial += f.Partial;
      missed += f.Missed;
      chains.try_emplace(f.VehicleIntID, u).first->second.Add(f);
    }
    EXPECT_GE(partial, 10);
    EXPECT_GE(missed, 3);
    EXPECT_LT(partial + missed, 150);
    // The average economy of each vehicle is one a car has: 15 to 36 miles per US gallon.
    for (auto& [vehicle, chain] : chains) {
      const double miles =
          ConvertDistance(chain.CompleteDistance(), unitsOf[vehicle].distance, duMiles);
      const double gallons =
          ConvertVolume(chain.CompleteVolume(), unitsOf[vehicle].volume, vuUSGallons);
      EXPECT_GT(miles / gallons, 12.0);
      EXPECT_LT(miles / gallons, 40.0);
    }
    // Service readings lie in the vehicle's own distance: below its last fill-up's reading.
    for (const TServiceRecord& s : d.service)
      EXPECT_LE(s.Odom, lastReading[s.VehicleIntID] + 1);
  }
}

TEST(SampleTool, SameSeedSameDataOtherSeedOtherData) {
  TTempDir dir;
  ASSERT_EQ(RunTool(SmallSample(dir / "a" / "data", 11)).status, 0);
  ASSERT_EQ(RunTool(SmallSample(dir / "b" / "data", 11)).status, 0);
  ASSERT_EQ(RunTool(SmallSample(dir / "c" / "data", 12)).status, 0);
  const TDump a = ReadFolder(dir / "a");
  EXPECT_TRUE(a == ReadFolder(dir / "b"));
  EXPECT_FALSE(a == ReadFolder(dir / "c"));
}

TEST(SampleTool, RefusesFoldersItMustNotTouchAndBadOptions) {
  TTempDir dir;
  // A folder with records: refused, and left as it was.
  const fs::path data = dir / "data";
  ASSERT_EQ(RunTool(SmallSample(data, 1)).status, 0);
  const std::string before = rovanta::test::ReadFileBytes(data / "kxtbl102.FF2");
  TRun again = RunTool(SmallSample(data, 2));
  EXPECT_EQ(again.status, 1);
  EXPECT_NE(again.output.find("already holds records"), std::string::npos) << again.output;
  EXPECT_EQ(rovanta::test::ReadFileBytes(data / "kxtbl102.FF2"), before);

  // A folder holding something else.
  fs::create_directory(dir / "other");
  rovanta::test::WriteFileBytes(dir / "other" / "notes.txt", "mine");
  TRun other = RunTool(SmallSample(dir / "other", 1));
  EXPECT_EQ(other.status, 1);
  EXPECT_NE(other.output.find("holds other files"), std::string::npos) << other.output;
  EXPECT_EQ(fs::directory_iterator(dir / "other")->path().filename(), "notes.txt");

  // Bad options: a message and exit status 1, no folder made.
  for (const std::string& args :
       {std::string("--vehicles 3"), "--data " + Quoted(dir / "x") + " --vehicles 0",
        "--data " + Quoted(dir / "x") + " --fuel ten",
        "--data " + Quoted(dir / "x") + " --fuel 5 --fuel-first-vehicle 6",
        "--data " + Quoted(dir / "x") + " --vehicles 1 --fuel 5 --fuel-first-vehicle 2",
        "--data " + Quoted(dir / "x") + " --today 2024-13-01",
        "--data " + Quoted(dir / "x") + " --units imperial",
        "--data " + Quoted(dir / "x") + " --colour red"}) {
    const TRun bad = RunTool(args);
    EXPECT_EQ(bad.status, 1) << args;
    EXPECT_NE(bad.output.find("rovanta-sample: "), std::string::npos) << args << bad.output;
    EXPECT_FALSE(fs::exists(dir / "x")) << args;
  }
  const TRun help = RunTool("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.output.find("--fuel-first-vehicle"), std::string::npos);
}

TEST(SampleTool, FillsAnEmptyFolderOrTheEmptyTablesOfANewInstallation) {
  TTempDir empty, installed;
  fs::create_directory(empty / "data");
  ASSERT_TRUE(
      CreateDataOnNewInstallation(installed.path())); // what the program's first start makes
  for (const TTempDir* dir : {&empty, &installed}) {
    const TRun run = RunTool(SmallSample(*dir / "data", 3));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(ReadFolder(dir->path()).vehicles.size(), 3u);
  }
}

// --tanks: the last three vehicles are of two tanks or electric, and their fill-ups chain as the
// program's history reads them: each row's "Odom. Last Fill" is the reading of the fill-up before
// it over both tanks, so the tanks' distances add up to the vehicle's; each tank's economy is one
// a car of its fuel has; a partial charge that gives the battery's state closes its stretch.
TEST(SampleTool, TwoTankAndElectricVehiclesWhoseTanksChain) {
  TTempDir dir;
  const TRun run = RunTool("--data " + Quoted(dir / "data") +
                           " --vehicles 4 --fuel 430 --fuel-first-vehicle 40 --service 8 --today " +
                           kToday + " --tanks");
  ASSERT_EQ(run.status, 0) << run.output;
  const TDump d = ReadFolder(dir.path());
  ASSERT_EQ(d.vehicles.size(), 4u);
  std::map<int32_t, std::string> gradeText;
  for (const TLabelRecord& l : d.labels)
    if (l.Kind == lkFuelGrade)
      gradeText[l.InternalID] = l.Label.str();
  EXPECT_EQ(gradeText.size(), 4u);
  const std::set<std::string> petrolGrades = {"E10", "Super 95", "Super Plus 98"};

  const TUnits metric{duKilometres, vuLitres, euLitresPer100Km, "EUR"};
  struct TRange {
    double low, high; // of the tank's average economy, L or kWh per 100 km
  };
  struct TCase {
    const char* name;
    TVehicleTanks tanks;
    TRange tank1, tank2;
  };
  const TRange petrol{4.5, 10}, lpg{6, 13}, electric{12, 26};
  const TCase cases[] = {
      {"petrol and LPG", {metric, enPetrol, TTank{enLPG, vuLitres, euLitresPer100Km}}, petrol, lpg},
      {"plug-in hybrid",
       {metric, enPetrol, TTank{enElectricity, vuKilowattHours, euKWhPer100Km}, 12},
       petrol,
       electric},
      {"electric car",
       {{duKilometres, vuKilowattHours, euKWhPer100Km, "EUR"}, enElectricity, std::nullopt, 60},
       electric,
       {}},
  };
  EXPECT_EQ(TanksOf(d.vehicles[0]).Count(), 1);
  EXPECT_TRUE(UnitsOf(d.vehicles[0]).IsUS());
  for (size_t v = 1; v < d.vehicles.size(); ++v) {
    const TCase& c = cases[v - 1];
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TanksOf(d.vehicles[v]), c.tanks);
    std::vector<TFuelRecord> rows;
    for (const TFuelRecord& f : d.fuel)
      if (f.VehicleIntID == d.vehicles[v].InternalID)
        rows.push_back(f);
    ASSERT_GE(rows.size(), 100u);
    std::sort(rows.begin(), rows.end(), HappenedBefore);
    int graded = 0, givenPartialCharges = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
      const TFuelRecord& f = rows[i];
      ASSERT_TRUE(f.Tank >= 1 && f.Tank <= c.tanks.Count()) << i;
      EXPECT_GT(f.Gallons, 0) << i;
      EXPECT_GE(f.ThisOdom, f.LastOdom) << i;
      if (i > 0) {
        EXPECT_EQ(f.LastOdom, rows[i - 1].ThisOdom) << i;
      }
      const TEnergy energy = c.tanks.Tank(f.Tank).energy;
      if (energy == enElectricity) {
        EXPECT_EQ(f.GradeIntID, -1) << i;
        if (f.ChargeBefore >= 0) {
          EXPECT_TRUE(f.ChargeBefore < f.ChargeAfter && f.ChargeAfter <= 100) << i;
          EXPECT_NEAR(f.Gallons, c.tanks.batteryKWh * (f.ChargeAfter - f.ChargeBefore) / 100, 0.01)
              << i;
        }
        givenPartialCharges += f.Partial && f.ChargeBefore >= 0;
      } else if (f.GradeIntID != -1) {
        ++graded;
        ASSERT_TRUE(gradeText.count(f.GradeIntID)) << i;
        if (energy == enLPG) {
          EXPECT_EQ(gradeText[f.GradeIntID], "Autogas") << i;
        } else {
          EXPECT_TRUE(petrolGrades.count(gradeText[f.GradeIntID])) << i;
        }
      }
    }
    EXPECT_EQ(graded > 0, c.tanks.energy != enElectricity);
    EXPECT_EQ(givenPartialCharges > 5, c.tanks.batteryKWh > 0);

    const TFuelHistory history(rows, c.tanks);
    double tankDistances = 0;
    for (int tank = 1; tank <= c.tanks.Count(); ++tank) {
      SCOPED_TRACE(tank);
      const TFuelSums sums = history.Sums(NoDate, NoDate, tank);
      EXPECT_GE(sums.fillUps, 10);
      tankDistances += sums.distance;
      const std::optional<double> average = sums.AverageEconomy(c.tanks.UnitsOf(tank));
      ASSERT_TRUE(average);
      const TRange& range = tank == 1 ? c.tank1 : c.tank2;
      EXPECT_GT(*average, range.low);
      EXPECT_LT(*average, range.high);
    }
    const TFuelSums vehicle = history.Sums();
    EXPECT_NEAR(tankDistances, vehicle.distance, 1e-6);
    EXPECT_NEAR(vehicle.distance, rows.back().ThisOdom - rows.front().LastOdom, 1e-6);
    // With the battery's capacity, each partial charge giving its figures closes a stretch.
    for (const TFillUp& f : history.FillUps())
      if (f.fuel.Partial && f.fuel.ChargeBefore >= 0) {
        EXPECT_TRUE(f.figures.economy) << f.fuel.InternalID;
      }
  }
}
