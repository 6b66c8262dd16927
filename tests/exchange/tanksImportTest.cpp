// The import of vehicles of two tanks and of electric cars: each fill-up into its tank, in that
// tank's units, with the distance it stands for on its tank, so that each tank's economy is the
// one its program showed and both tanks' distances add up to the vehicle's.
#include "common/dataFolder.h"
#include "common/testSupport.h"
#include "core/auFuelHistory.h"
#include "core/auSchema.h"
#include "core/auTables.h"
#include "core/auUnits.h"
#include "exchange/exExport.h"
#include "exchange/exImport.h"
#include "exchange/exLayoutSupport.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

using rovanta::test::TDataFolder;

constexpr std::nullopt_t none = std::nullopt;

TImportCounts Import(TfmTables& tables, TImportSet set, TImportOptions options = {}) {
  EXPECT_TRUE(ResolveImportDates(set, TDateOrder::Unknown));
  PlanImportVehicles(tables, set, options.intoVehicle);
  return ApplyImport(tables, set, options);
}

TImportCounts ImportBytes(TfmTables& tables, const QByteArray& bytes, const char* name,
                          TImportOptions options = {}) {
  return Import(tables, ReadImportBytes(bytes, QString::fromLatin1(name)), options);
}

TVehicleRecord OnlyVehicle(TfmTables& tables) {
  const std::vector<TVehicleRecord> vehicles = tables.Rows(ixVehicleId);
  EXPECT_EQ(vehicles.size(), 1u);
  return vehicles.empty() ? TVehicleRecord() : vehicles.front();
}

// A fill-up as the history holds it: its tank, and the distance it stands for on that tank.
struct TStoredFill {
  int tank;
  double last, reading;
  bool operator==(const TStoredFill&) const = default;
};

std::vector<TStoredFill> Fills(const TFuelHistory& history) {
  std::vector<TStoredFill> fills;
  for (const TFillUp& f : history.FillUps())
    fills.push_back({f.tank, f.fuel.LastOdom, f.fuel.ThisOdom});
  return fills;
}

std::string Text(const std::vector<TStoredFill>& fills) {
  std::string text;
  for (const TStoredFill& f : fills)
    text += std::to_string(f.tank) + ":" + std::to_string(int64_t(f.last)) + "-" +
            std::to_string(int64_t(f.reading)) + " ";
  return text;
}

const char* const kFuelioVehicleHead =
    "\"## Vehicle\"\n"
    "\"Name\",\"DistUnit\",\"FuelUnit\",\"ConsumptionUnit\",\"TankCount\",\"Tank1Type\","
    "\"Tank2Type\",\"FuelUnitTank2\",\"FuelConsumptionTank2\"\n";
const char* const kFuelioLogHead =
    "\"## Log\"\n"
    "\"Data\",\"Odo (km)\",\"kg\",\"Full\",\"Price (optional)\",\"Missed\",\"TankNumber\","
    "\"FuelType\",\"ExcludeDistance\"\n";

struct TFuelioCase {
  const char* what;
  const char* vehicle; // the vehicle row
  const char* log;     // the log's rows
  TVehicleTanks tanks;
  std::vector<TStoredFill> fills; // in the order they happened
  int refused = 0;
};

TVehicleTanks Tanks(TUnits units, TEnergy energy, std::optional<TTank> second) {
  TVehicleTanks t;
  t.units = units;
  t.energy = energy;
  t.second = second;
  return t;
}

const TUnits kCng{duKilometres, vuKilograms, euKmPerKg, ""};
const TTank kPetrolKmPerLitre{enPetrol, vuLitres, euKmPerLitre};

} // namespace

// Fuelio's ExcludeDistance on a fill-up is the part of the distance since its tank's fill-up
// before that was driven on the other tank: here that part is the other tank's, at its next
// fill-up. The readings are worked out by hand.
TEST(FuelioTanks, EachFillUpStandsForTheDistanceOnItsTank) {
  const TFuelioCase cases[] = {
      {"gas with the petrol distance excluded, the latest first as Fuelio writes it: the gas "
       "fill-ups drive 1000 - 100 and 800 - 50 km, the petrol ones the 100 and the 50",
       "\"Bi\",\"0\",\"4\",\"3\",\"2\",\"500\",\"100\",\"0\",\"3\"\n",
       "\"2024-03-01\",\"12800\",\"10\",\"1\",\"12\",\"0\",\"1\",\"501\",\"50.0\"\n"
       "\"2024-02-20\",\"12500\",\"8\",\"1\",\"12\",\"0\",\"2\",\"110\",\"0.0\"\n"
       "\"2024-02-10\",\"12000\",\"12\",\"1\",\"14\",\"0\",\"1\",\"501\",\"100.0\"\n"
       "\"2024-02-05\",\"11500\",\"30\",\"0\",\"45\",\"0\",\"2\",\"110\",\"0.0\"\n"
       "\"2024-02-01\",\"11000\",\"11\",\"1\",\"13\",\"0\",\"1\",\"501\",\"0.0\"\n"
       "\"2024-01-20\",\"10500\",\"20\",\"1\",\"30\",\"0\",\"2\",\"110\",\"0.0\"\n",
       Tanks(kCng, enCNG, kPetrolKmPerLitre),
       {{2, 10500, 10500},
        {1, 11000, 11000},
        {2, 11500, 11500}, // no petrol distance excluded yet
        {1, 11100, 12000},
        {2, 12400, 12500},
        {1, 12050, 12800}}},
      {"the same in the order driven, and a petrol fill-up after the last gas one that excluded "
       "some: that distance is its, but never more than the road since its fill-up before",
       "\"Bi\",\"0\",\"4\",\"0\",\"2\",\"500\",\"100\",\"0\",\"0\"\n",
       "\"2024-02-01\",\"11000\",\"11\",\"1\",\"13\",\"0\",\"1\",\"501\",\"0.0\"\n"
       "\"2024-02-05\",\"11500\",\"30\",\"1\",\"45\",\"0\",\"2\",\"110\",\"0.0\"\n"
       "\"2024-02-10\",\"12000\",\"12\",\"1\",\"14\",\"0\",\"1\",\"501\",\"800.0\"\n"
       "\"2024-02-12\",\"12100\",\"5\",\"1\",\"8\",\"0\",\"2\",\"110\",\"0.0\"\n",
       Tanks({duKilometres, vuKilograms, euKgPer100Km, ""}, enCNG,
             TTank{enPetrol, vuLitres, euLitresPer100Km}),
       {{1, 11000, 11000}, {2, 11500, 11500}, {1, 11800, 12000}, {2, 11500, 12100}}},
      {"an exclusion is no more than the distance since the tank's fill-up before and no less "
       "than none; a tank's first fill-up, with no distance known behind it, excludes none",
       "\"Bi\",\"0\",\"4\",\"3\",\"2\",\"500\",\"100\",\"0\",\"3\"\n",
       "\"2024-01-01\",\"10900\",\"30\",\"1\",\"45\",\"0\",\"2\",\"110\",\"0.0\"\n"
       "\"2024-01-02\",\"11000\",\"12\",\"1\",\"14\",\"0\",\"1\",\"501\",\"30.0\"\n"
       "\"2024-01-05\",\"11200\",\"12\",\"1\",\"14\",\"0\",\"1\",\"501\",\"500.0\"\n"
       "\"2024-01-06\",\"11300\",\"20\",\"1\",\"30\",\"0\",\"2\",\"110\",\"0.0\"\n"
       "\"2024-01-09\",\"11500\",\"12\",\"1\",\"14\",\"0\",\"1\",\"501\",\"-40.0\"\n",
       Tanks(kCng, enCNG, kPetrolKmPerLitre),
       {{2, 10900, 10900},
        {1, 11000, 11000},
        {1, 11200, 11200},
        {2, 11100, 11300},
        {1, 11200, 11500}}},
      {"a log that excludes nothing: each fill-up goes on from the one before, of either tank",
       "\"Bi\",\"1\",\"0\",\"1\",\"2\",\"100\",\"100\",\"1\",\"1\"\n",
       "\"2024-01-10\",\"2000\",\"10\",\"1\",\"30\",\"0\",\"1\",\"110\",\"0.0\"\n"
       "\"2024-01-11\",\"2100\",\"3\",\"1\",\"9\",\"0\",\"2\",\"110\",\"0.0\"\n"
       "\"2024-01-20\",\"2400\",\"9\",\"1\",\"27\",\"0\",\"1\",\"110\",\"0.0\"\n",
       Tanks({duMiles, vuLitres, euMilesPerUSGallon, ""}, enPetrol,
             TTank{enPetrol, vuUSGallons, euMilesPerUSGallon}),
       {{1, 2000, 2000}, {2, 2000, 2100}, {1, 2100, 2400}}},
      {"the vehicle row names no fuel, its fill-ups do; a fuel of no kind known here is read "
       "from its unit, kilograms as gas",
       "\"Bi\",\"0\",\"0\",\"0\",\"2\",\"\",\"\",\"4\",\"3\"\n",
       "\"2024-01-10\",\"2000\",\"40\",\"1\",\"60\",\"0\",\"1\",\"110\",\"0.0\"\n"
       "\"2024-01-11\",\"2100\",\"10\",\"1\",\"12\",\"0\",\"2\",\"999\",\"0.0\"\n",
       Tanks({duKilometres, vuLitres, euLitresPer100Km, ""}, enPetrol,
             TTank{enCNG, vuKilograms, euKmPerKg}),
       {{1, 2000, 2000}, {2, 2000, 2100}}},
      {"a vehicle of one tank: a fill-up of a second is refused, the others read as before",
       "\"One\",\"0\",\"0\",\"0\",\"1\",\"100\",\"0\",\"0\",\"0\"\n",
       "\"2024-01-10\",\"2000\",\"40\",\"1\",\"60\",\"0\",\"1\",\"110\",\"0.0\"\n"
       "\"2024-01-11\",\"2100\",\"10\",\"1\",\"12\",\"0\",\"2\",\"110\",\"0.0\"\n"
       "\"2024-01-20\",\"2500\",\"30\",\"1\",\"45\",\"0\",\"1\",\"110\",\"50.0\"\n",
       Tanks({duKilometres, vuLitres, euLitresPer100Km, ""}, enPetrol, none),
       {{1, 2000, 2000}, {1, 2000, 2500}},
       1},
  };
  for (const TFuelioCase& c : cases) {
    SCOPED_TRACE(c.what);
    const QByteArray file = QByteArray(kFuelioVehicleHead) + c.vehicle + kFuelioLogHead + c.log;
    TImportSet set = ReadImportBytes(file, QStringLiteral("fuelio.csv"));
    ASSERT_EQ(int(set.problems.size()), c.refused) << DescribeProblems(set.problems).toStdString();
    if (c.refused) {
      EXPECT_EQ(set.problems.front().reason.toStdString(),
                "a fill-up of tank 2, which the file's vehicle does not have");
    }
    TDataFolder folder;
    TImportOptions options;
    options.skipBad = true;
    Import(*folder, set, options);
    const TVehicleRecord v = OnlyVehicle(*folder);
    EXPECT_EQ(TanksOf(v), c.tanks);
    const TFuelHistory history = TFuelHistory::Read(*folder, v.InternalID);
    EXPECT_EQ(Text(Fills(history)), Text(c.fills));
  }
}

// Two tanks filled at one stop with the same figures are two fill-ups; the same fill-up of the
// same tank twice in the file is one, and the file imported again adds nothing, not even the
// copy of a fill-up or a cost that the file holds twice.
TEST(FuelioTanks, TheTankIsPartOfWhatMakesAFillUpADuplicate) {
  const QByteArray file = QByteArray(kFuelioVehicleHead) +
                          "\"Bi\",\"0\",\"0\",\"0\",\"2\",\"100\",\"100\",\"0\",\"0\"\n" +
                          kFuelioLogHead +
                          "\"2024-01-10\",\"2000\",\"10\",\"1\",\"15\",\"0\",\"1\",\"110\",\"0\"\n"
                          "\"2024-01-10\",\"2000\",\"10\",\"1\",\"15\",\"0\",\"2\",\"110\",\"0\"\n"
                          "\"2024-01-10\",\"2000\",\"10\",\"1\",\"15\",\"0\",\"2\",\"110\",\"0\"\n"
                          "\"## Costs\"\n\"CostTitle\",\"Date\",\"Odo\",\"Cost\"\n"
                          "\"Wash\",\"2024-01-11\",\"2010\",\"8\"\n"
                          "\"Wash\",\"2024-01-11\",\"2010\",\"8\"\n";
  TDataFolder folder;
  TImportCounts counts = ImportBytes(*folder, file, "fuelio.csv");
  EXPECT_EQ(counts.fuel, 2);
  EXPECT_EQ(counts.service, 1);
  EXPECT_EQ(DescribeProblems(counts.twice).toStdString(),
            "fuelio.csv line 8: the same fill-up as line 7\n"
            "fuelio.csv line 12: the same service record as line 11");
  counts = ImportBytes(*folder, file, "fuelio.csv");
  EXPECT_EQ(counts.fuel, 0);
  EXPECT_EQ(counts.fuelDuplicates, 3);
  EXPECT_EQ(counts.service, 0);
  EXPECT_EQ(counts.serviceDuplicates, 2);

  // A vehicle of one tank counts a fill-up stored as of a second in its one tank, as the import
  // stores it.
  TDataFolder one;
  const int32_t car = one.AddVehicle("Car");
  TFuelRecord stored;
  stored.VehicleIntID = car;
  stored.Date = QDateToDayNumber(QDate(2024, 1, 10));
  stored.LastOdom = stored.ThisOdom = 2000;
  stored.Gallons = 10;
  stored.Amount = 15;
  stored.Tank = 2;
  one->Write(stored);
  TImportOptions into;
  into.intoVehicle = car;
  counts = ImportBytes(
      *one,
      QByteArray(kFuelioVehicleHead) +
          "\"Car\",\"1\",\"1\",\"1\",\"1\",\"100\",\"0\",\"0\",\"0\"\n" + kFuelioLogHead +
          "\"2024-01-10\",\"2000\",\"10\",\"1\",\"15\",\"0\",\"1\",\"110\",\"0\"\n",
      "car.csv", into);
  EXPECT_EQ(counts.fuel, 0);
  EXPECT_EQ(counts.fuelDuplicates, 1);
}

// Kilograms into a vehicle whose tank is counted in litres would be litres that are not: such
// fill-ups are refused by name, and a vehicle of one tank takes the other tank's into its own.
TEST(FuelioTanks, AFillUpOfAnotherMeasureThanItsTargetTankIsRefused) {
  const QByteArray file = QByteArray(kFuelioVehicleHead) +
                          "\"Bi\",\"0\",\"4\",\"3\",\"2\",\"500\",\"100\",\"0\",\"3\"\n" +
                          kFuelioLogHead +
                          "\"2024-01-10\",\"2000\",\"10\",\"1\",\"15\",\"0\",\"1\",\"501\",\"0\"\n"
                          "\"2024-01-12\",\"2300\",\"30\",\"1\",\"45\",\"0\",\"2\",\"110\",\"0\"\n";
  TDataFolder folder;
  const int32_t car = folder.AddVehicle("Car");
  TVehicleRecord v;
  ASSERT_TRUE(folder->ReadVehicle(car, v));
  StoreUnits(v, {duKilometres, vuLitres, euLitresPer100Km, ""});
  folder->Write(v);
  TImportSet set = ReadImportBytes(file, QStringLiteral("fuelio.csv"));
  ASSERT_TRUE(ResolveImportDates(set, TDateOrder::Unknown));
  PlanImportVehicles(*folder, set, car);
  TImportOptions options;
  options.intoVehicle = car;
  options.skipBad = true;
  const TImportCounts counts = ApplyImport(*folder, set, options);
  EXPECT_EQ(counts.fuel, 1);
  EXPECT_EQ(DescribeProblems(set.problems).toStdString(),
            "fuelio.csv line 6: a fill-up in kg cannot go into a tank counted in L");
  const std::vector<TFuelRecord> fuel = folder->Rows(ixKey<TFuelRecord>);
  ASSERT_EQ(fuel.size(), 1u);
  EXPECT_EQ(fuel[0].Tank, 1);
  EXPECT_EQ(fuel[0].Gallons, 30);
}

// The two real files of a car with a gas and a petrol tank import every fill-up, each in its
// tank, the gas in kilograms; each gas fill-up that closes a full-to-full stretch has the economy
// of the file's own column. Fuelio keeps that figure per 100 km to two places and shows its
// inverse to two places, so the two agree to within that rounding per 100 km.
TEST(FuelioTanks, TheRealDualTankFilesGiveEachTanksEconomyAsTheirOwnColumn) {
  namespace fs = std::filesystem;
  const fs::path samples = rovanta::test::SourceDir().parent_path() / "shared" / "import-samples";
  if (!fs::is_directory(samples))
    GTEST_SKIP() << "the sample files are not beside the project here";
  const struct {
    const char* file;
    int fillUps, gas, petrol;
    int agree; // the gas fill-ups closing a stretch, all but the first, the partial and missed
    double gasDistance, petrolDistance, cost;
    // The gas fill-ups whose column does not follow from the file's readings and exclusions
    // (Fuelio keeps the figure of when the row was saved; an exclusion changed later moves the
    // distance between two of them): their dates.
    std::vector<const char*> apart;
  } files[] = {
      {"fuelio/pignatta__car1-20201211-230621.csv", 5, 4, 1, 3, 1620, 0, 94.14, {}},
      {"fuelio/pignatta__vehicle-1-sync_dualtank_km.csv",
       397,
       349,
       48,
       340,
       111438,
       10738,
       8005.78,
       {"2022-02-13", "2022-03-02"}},
  };
  for (const auto& f : files) {
    SCOPED_TRACE(f.file);
    const QString path = QString::fromStdString((samples / f.file).string());
    TImportSet set = ReadImportFiles({path});
    EXPECT_TRUE(set.problems.empty()) << DescribeProblems(set.problems).toStdString();
    TDataFolder folder;
    const TImportCounts counts = Import(*folder, set);
    EXPECT_EQ(counts.fuel, f.fillUps);
    EXPECT_EQ(counts.fuelDuplicates, 0);
    const TVehicleRecord v = OnlyVehicle(*folder);
    EXPECT_EQ(TanksOf(v), Tanks(kCng, enCNG, kPetrolKmPerLitre));
    const TFuelHistory history = TFuelHistory::Read(*folder, v.InternalID);
    EXPECT_EQ(int(history.InRange(NoDate, NoDate, 1).size()), f.gas);
    EXPECT_EQ(int(history.InRange(NoDate, NoDate, 2).size()), f.petrol);
    const TFuelSums gas = history.Sums(NoDate, NoDate, 1), petrol = history.Sums(NoDate, NoDate, 2),
                    vehicle = history.Sums();
    EXPECT_DOUBLE_EQ(gas.distance, f.gasDistance);
    EXPECT_DOUBLE_EQ(petrol.distance, f.petrolDistance);
    EXPECT_DOUBLE_EQ(vehicle.distance, f.gasDistance + f.petrolDistance);
    EXPECT_NEAR(vehicle.cost, f.cost, 1e-6);

    // The file's column, by tank and reading.
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const TCsvFile csv(in.readAll(), path);
    const std::vector<TCsvSection> sections = SplitSections(csv);
    const TCsvSection* log = FindSection(sections, {QStringLiteral("log")});
    ASSERT_TRUE(log && log->header);
    const TCsvColumns c(*log->header);
    std::map<std::pair<int, double>, std::pair<QString, double>> column; // the date, the figure
    for (const TCsvRow* row : log->rows)
      column[{row->At(c.Find({"tanknumber"})).toInt(), row->At(c.Find({"odo (km)"})).toDouble()}] =
          {row->At(c.Find({"data"})).left(10), row->At(c.Find({"km/l (optional)"})).toDouble()};

    int agree = 0;
    std::vector<std::string> apart;
    for (const TFillUp* fill : history.InRange(NoDate, NoDate, 1)) {
      const auto& [date, figure] = column.at({1, fill->fuel.ThisOdom});
      SCOPED_TRACE(date.toStdString());
      ASSERT_EQ(fill->figures.economy.has_value(), figure > 0);
      if (!fill->figures.economy)
        continue;
      if (std::abs(100 / *fill->figures.economy - 100 / figure) <= 0.0065)
        ++agree;
      else
        apart.push_back(date.toStdString());
    }
    EXPECT_EQ(apart, std::vector<std::string>(f.apart.begin(), f.apart.end()));
    EXPECT_EQ(agree, f.agree);
  }
}

namespace {

// The fill-ups of the only vehicle, in the order they happened, each with its grade's text.
std::string FillsWithGrades(TfmTables& tables) {
  std::map<int32_t, std::string> labels;
  for (const TLabelRecord& l : tables.Rows(ixKey<TLabelRecord>))
    if (l.Kind == lkFuelGrade)
      labels[l.InternalID] = l.Label.str();
  const TFuelHistory history = TFuelHistory::Read(tables, OnlyVehicle(tables).InternalID);
  std::string text;
  for (const TFillUp& f : history.FillUps()) {
    text += Text({{f.tank, f.fuel.LastOdom, f.fuel.ThisOdom}});
    if (labels.count(f.fuel.GradeIntID))
      text += "(" + labels[f.fuel.GradeIntID] + ") ";
  }
  return text;
}

// A fuel of a refuelling row: its name, total cost, volume and full tank.
struct TDrivvoCell {
  const char* name;
  const char* total;
  const char* volume;
  const char* full = "Yes";
};

// A refuelling row of Drivvo's layout: the fuels given, the rest of the three as Drivvo writes an
// empty one.
std::string DrivvoRow(const char* odometer, const char* day, std::vector<TDrivvoCell> fuels) {
  fuels.resize(3, {"", "0", "0", "No"});
  std::string row = std::string("\"") + odometer + "\",\"" + day + " 10:00:00\"";
  for (const TDrivvoCell& f : fuels)
    row += std::string(",\"") + f.name + "\",\"1\",\"" + f.total + "\",\"" + f.volume + "\",\"" +
           f.full + "\"";
  return row + ",\"\",\"\",\"\",\"\"\n";
}

const char* const kDrivvoHead =
    "##Refuelling\n"
    "\"Odometer (%1)\",\"Date\",\"Fuel\",\"Price / L\",\"Total cost\",\"Volume\","
    "\"Filled tank completely\",\"Second fuel\",\"Price / L\",\"Total cost\",\"Volume\","
    "\"Filled tank completely\" 2,\"Third fuel\",\"Price / L\",\"Total cost\",\"Volume\","
    "\"Filled tank completely\" 3,\"Fuel efficiency\",\"Gas station\",\"Reason\",\"Notes\"\n";

} // namespace

// Drivvo's second and third fuel of a refuelling: another kind of fuel is the vehicle's second
// tank, in its own unit; another grade of the same fuel goes into the same tank, each fill-up of
// the row named by its grade. The row's distance goes with its first fuel.
TEST(DrivvoTanks, ASecondFuelOfAnotherKindIsTheSecondTankAndOfTheSameKindAGrade) {
  const struct {
    const char* what;
    const char* unit;              // of the odometer
    std::vector<std::string> rows; // the latest first, as Drivvo writes them
    TVehicleTanks tanks;
    std::string fills;
    std::string problems;
  } cases[] = {
      {"gas beside petrol: the gas of a row of both drives none, a row of gas alone the distance "
       "since the stop before",
       "km",
       {DrivvoRow("1500", "2024-01-20", {{"GNV", "12", "10"}}),
        DrivvoRow("1200", "2024-01-10", {{"Gasoline", "18", "10"}, {"GNV", "14.4", "12"}}),
        DrivvoRow("1000", "2024-01-01", {{"Gasoline", "36", "20"}})},
       Tanks({duKilometres, vuLitres, euLitresPer100Km, ""}, enPetrol,
             TTank{enCNG, vuKilograms, euKgPer100Km}),
       "1:1000-1000 1:1000-1200 2:1200-1200 2:1200-1500 ",
       ""},
      {"petrol and ethanol in a flexible-fuel car: one tank, the row of both naming each grade",
       "km",
       {DrivvoRow("1300", "2024-01-10", {{"Gasoline", "18", "10", "No"}, {"Ethanol", "12", "10"}}),
        DrivvoRow("1000", "2024-01-01", {{"Gasoline", "36", "20"}})},
       Tanks({duKilometres, vuLitres, euLitresPer100Km, ""}, enPetrol, none),
       "1:1000-1000 1:1000-1300 (Gasoline) 1:1300-1300 (Ethanol) ",
       ""},
      {"a plug-in hybrid in miles, charged first on most rows: the battery is tank 1 in kWh",
       "mi",
       {DrivvoRow("1300", "2024-01-10", {{"Electric", "6", "20"}, {"Gasoline", "14", "4"}}),
        DrivvoRow("1000", "2024-01-01", {{"Electric", "9", "30"}})},
       Tanks({duMiles, vuKilowattHours, euMilesPerKWh, ""}, enElectricity,
             TTank{enPetrol, vuUSGallons, euMilesPerUSGallon}),
       "1:1000-1000 1:1000-1300 2:1300-1300 ",
       ""},
      {"a third kind of fuel has no tank: refused by name",
       "km",
       {DrivvoRow("1000", "2024-01-01",
                  {{"Gasoline", "36", "20"}, {"LPG", "16", "20"}, {"Diesel", "17", "10"}})},
       Tanks({duKilometres, vuLitres, euLitresPer100Km, ""}, enPetrol,
             TTank{enLPG, vuLitres, euLitresPer100Km}),
       "1:1000-1000 2:1000-1000 ",
       "car.csv line 3: a fill-up of Diesel beside Petrol and LPG: a vehicle has two tanks here"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QByteArray file = QString::fromLatin1(kDrivvoHead).arg(c.unit).toUtf8();
    for (const std::string& row : c.rows)
      file += row;
    TImportSet set = ReadImportBytes(file, QStringLiteral("car.csv"));
    EXPECT_EQ(DescribeProblems(set.problems).toStdString(), c.problems);
    TDataFolder folder;
    TImportOptions options;
    options.skipBad = true;
    Import(*folder, set, options);
    EXPECT_EQ(TanksOf(OnlyVehicle(*folder)), c.tanks);
    EXPECT_EQ(FillsWithGrades(*folder), c.fills);
  }
}

// LubeLogger's file of an electric vehicle: its quantities are kWh of a battery, with the state
// of charge before and after where given (LubeLogger writes 0 for a figure not entered).
TEST(LubeLoggerTanks, AnElectricVehiclesChargesKeepTheirStateOfCharge) {
  const QByteArray file =
      "Date,Odometer,FuelConsumed,Cost,FuelEconomy,IsFillToFull,MissedFuelUp,StartingSoc,"
      "EndingSoc,Notes,Tags\n"
      "2024-01-01,10000,20,6,0,True,False,0,0,,\n"      // 2: no state given
      "2024-01-03,10200,15,4.5,0,False,False,40,70,,\n" // 3
      "2024-01-05,10300,5,1.5,0,False,False,,,,\n"      // 4: left empty
      "2024-01-06,10400,25,7.5,0,False,False,30,,,\n"   // 5: only before
      "2024-01-08,10600,30,9,0,True,False,0,100,,\n"    // 6: from an empty battery
      "2024-01-09,10700,3,1,0,False,False,20,120,,\n";  // 7: no percentage
  TDataFolder folder;
  TImportSet set = ReadImportBytes(file, QStringLiteral("Leaf.csv"));
  EXPECT_EQ(DescribeProblems(set.problems).toStdString(),
            "Leaf.csv line 7: a charge of 120 is not a percentage");
  TImportOptions options;
  options.skipBad = true;
  options.defaultUnits = {duMiles, vuUSGallons, euMilesPerUSGallon, ""};
  EXPECT_EQ(Import(*folder, set, options).fuel, 5);
  const TVehicleRecord v = OnlyVehicle(*folder);
  EXPECT_EQ(v.Name.str(), "Leaf");
  EXPECT_EQ(TanksOf(v), Tanks({duMiles, vuKilowattHours, euMilesPerKWh, ""}, enElectricity, none));
  std::vector<std::pair<double, double>> charges;
  const TFuelHistory history = TFuelHistory::Read(*folder, v.InternalID);
  for (const TFillUp& f : history.FillUps())
    charges.emplace_back(f.fuel.ChargeBefore, f.fuel.ChargeAfter);
  EXPECT_EQ(charges, (std::vector<std::pair<double, double>>{
                         {-1, -1}, {40, 70}, {-1, -1}, {30, -1}, {0, 100}}));

  // Into a vehicle counted in litres, kWh are refused.
  TDataFolder petrol;
  const int32_t car = petrol.AddVehicle("Car");
  TImportSet again = ReadImportBytes(file, QStringLiteral("Leaf.csv"));
  ASSERT_TRUE(ResolveImportDates(again, TDateOrder::Unknown));
  options.intoVehicle = car;
  PlanImportVehicles(*petrol, again, car);
  EXPECT_EQ(ApplyImport(*petrol, again, options).fuel, 0);
  EXPECT_EQ(again.problems.front().reason.toStdString(),
            "a fill-up in kWh cannot go into a tank counted in Gals.");
}

namespace {

int32_t StoreVehicle(TDataFolder& folder, const char* name, const TVehicleTanks& tanks) {
  TVehicleRecord v;
  if (!folder->ReadVehicle(folder.AddVehicle(name), v))
    throw std::runtime_error("the vehicle stored cannot be read");
  StoreTanks(v, tanks);
  folder->Write(v);
  return v.InternalID;
}

} // namespace

// The export in LubeLogger's layout, which has no tank: a vehicle of two tanks is written as a
// fuel file a tank, each read back by our own LubeLogger reader with every fill-up of its tank;
// a battery's charges carry their state of charge.
TEST(LubeLoggerTanks, TheExportWritesAFuelFileATankAndTheBatterysStateOfCharge) {
  const struct {
    const char* what;
    TVehicleTanks tanks;
    std::vector<std::array<double, 6>> rows; // tank, reading, quantity, cost, before, after
    std::vector<std::string> files;          // the names and the header of each fuel file
  } cases[] = {
      {"LPG beside petrol: the LPG in a file of its own",
       Tanks({duKilometres, vuLitres, euLitresPer100Km, ""}, enPetrol,
             TTank{enLPG, vuLitres, euLitresPer100Km}),
       {{1, 1000, 40, 60, -1, -1},
        {2, 1000, 50, 35, -1, -1},
        {2, 1500, 45, 31.5, -1, -1},
        {1, 1600, 10, 15, -1, -1}},
       {"Bi.csv Date,Odometer,FuelConsumed,Cost,IsFillToFull,MissedFuelUp,Notes 1000 1600",
        "Bi-tank2.csv Date,Odometer,FuelConsumed,Cost,IsFillToFull,MissedFuelUp,Notes 1000 1500"}},
      {"a plug-in hybrid: the battery's file has the state of charge",
       Tanks({duKilometres, vuLitres, euLitresPer100Km, ""}, enPetrol,
             TTank{enElectricity, vuKilowattHours, euKWhPer100Km}),
       {{1, 2000, 30, 45, -1, -1}, {2, 2050, 9, 2.7, 20, 90}, {2, 2090, 5, 1.5, -1, -1}},
       {"Bi.csv Date,Odometer,FuelConsumed,Cost,IsFillToFull,MissedFuelUp,Notes 2000",
        "Bi-tank2.csv "
        "Date,Odometer,FuelConsumed,Cost,IsFillToFull,MissedFuelUp,StartingSoc,EndingSoc,Notes "
        "2050 2090"}},
      {"an electric car of one tank: one fuel file",
       Tanks({duKilometres, vuKilowattHours, euKWhPer100Km, ""}, enElectricity, none),
       {{1, 10000, 20, 6, -1, -1}, {1, 10200, 15, 4.5, 40, 70}},
       {"Bi.csv "
        "Date,Odometer,FuelConsumed,Cost,IsFillToFull,MissedFuelUp,StartingSoc,EndingSoc,Notes "
        "10000 10200"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TDataFolder folder;
    const int32_t car = StoreVehicle(folder, "Bi", c.tanks);
    for (const auto& [tank, reading, quantity, cost, before, after] : c.rows) {
      TFuelRecord f;
      f.VehicleIntID = car;
      f.Date = 150000 + int32_t(reading / 10);
      f.LastOdom = f.ThisOdom = reading;
      f.Gallons = quantity;
      f.Amount = cost;
      f.Tank = int32_t(tank);
      f.ChargeBefore = before;
      f.ChargeAfter = after;
      folder->Write(f);
    }
    rovanta::test::TTempDir dir;
    const QString fuelFile = QString::fromStdString((dir / "Bi.csv").string());
    std::vector<std::string> files;
    int service = 0;
    for (const auto& [path, bytes] : ExportLubeLogger(*folder, car, fuelFile)) {
      const QString name = QFileInfo(path).fileName();
      if (name == "Bi-service.csv") {
        ++service;
        continue;
      }
      // Read back: each file's fill-ups, and the charges.
      TImportSet set = ReadImportBytes(bytes, name);
      ASSERT_TRUE(set.problems.empty()) << DescribeProblems(set.problems).toStdString();
      std::string text =
          name.toStdString() + " " + bytes.left(bytes.indexOf('\n')).trimmed().toStdString();
      for (const TImportFuel& f : set.fuel) {
        text += " " + std::to_string(int64_t(f.odometer));
        const int tank = name.contains("tank2") ? 2 : 1;
        const auto row = std::find_if(c.rows.begin(), c.rows.end(), [&](const auto& r) {
          return r[0] == tank && r[1] == f.odometer;
        });
        ASSERT_NE(row, c.rows.end());
        const TImportFuelExtra extra =
            f.extra >= 0 ? set.fuelExtras[size_t(f.extra)] : TImportFuelExtra();
        EXPECT_EQ(extra.chargeBefore, (*row)[4]);
        EXPECT_EQ(extra.chargeAfter, (*row)[5]);
      }
      files.push_back(text);
    }
    EXPECT_EQ(files, c.files);
    EXPECT_EQ(service, 1);
  }
}
