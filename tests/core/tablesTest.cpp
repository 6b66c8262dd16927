// The first-run schema and the table access layer on real table files in a temporary folder.
#include "common/dataFolder.h"
#include "common/testSupport.h"
#include "common/upgradeFixture.h"
#include "core/auSchema.h"
#include "archive/complha.h"
#include "core/auTables.h"
#include "core/auTablesInternals.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <tuple>

namespace fs = std::filesystem;
using rovanta::test::TDataFolder;
using rovanta::test::TTempDir;

namespace {

// A new installation with its tables open.
class TablesTest : public ::testing::Test {
protected:
  int32_t AddVehicle(const char* name) { return dir.AddVehicle(name); }
  int32_t AddFuel(int32_t vehicle, int32_t date, double thisOdom) {
    return dir.AddFuel(vehicle, date, thisOdom);
  }
  int32_t AddLabel(const char* text, TLabelKind kind) { return dir.AddLabel(kind, text); }

  TDataFolder dir;
  TfmTables* const tables = &*dir;
};

// ---------- first run ----------

TEST(Schema, NewInstallationCreatesTheEightTables) {
  TTempDir dir;
  EXPECT_TRUE(CreateDataOnNewInstallation(dir.path()));
  for (const char* name : {"kxtbl101", "kxtbl102", "kxtbl103", "kxtbl104", "kxtbl105", "kxtbl106",
                           "kxtbl107", "kxtbl108"})
    EXPECT_TRUE(fs::is_regular_file(dir / "data" / (std::string(name) + ".FF2"))) << name;
  // A second start finds the folder and leaves it alone.
  EXPECT_FALSE(CreateDataOnNewInstallation(dir.path()));

  TfmTables tables(dir.str());
  EXPECT_EQ(fmTables, &tables);
  ASSERT_TRUE(tables.OpenDatabase());
  tables.SetTablesActive(true);
  for (ff2::TTable* t : TTablesInternals::TableList(tables)) {
    EXPECT_TRUE(t->Active()) << t->TableName();
    EXPECT_EQ(t->RecordCount(), 0) << t->TableName();
  }
  // The engine's client settings are written beside the data folder.
  EXPECT_NE(rovanta::test::ReadFileBytes(dir / "FF2.INI").find("Single User"), std::string::npos);
}

TEST(Schema, MissingTableFileIsNeverReplacedByAnEmptyOne) {
  TTempDir dir;
  ASSERT_TRUE(CreateDataOnNewInstallation(dir.path()));
  fs::remove(dir / "data" / "kxtbl102.FF2");

  EXPECT_FALSE(CreateDataOnNewInstallation(dir.path()));
  EXPECT_FALSE(fs::exists(dir / "data" / "kxtbl102.FF2"));

  TfmTables tables(dir.str());
  tables.OpenDatabase();
  try {
    tables.SetTablesActive(true);
    FAIL() << "opening should fail";
  } catch (const ff2::EEngineError& e) {
    EXPECT_NE(std::string(e.what()).find("kxtbl102.FF2"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(TTablesInternals::Table(tables, rkLabel)
                  .Active()); // opened before the missing one, and left open
  EXPECT_FALSE(fs::exists(dir / "data" / "kxtbl102.FF2"));
}

// The existence of the data folder alone decides whether this is a new installation; what is in it
// does not count.
TEST(Schema, AnExistingEmptyDataFolderIsLeftAlone) {
  TTempDir dir;
  fs::create_directory(dir / "data");
  EXPECT_FALSE(CreateDataOnNewInstallation(dir.path()));
  EXPECT_TRUE(fs::is_empty(dir / "data"));
}

// ---------- tables of the version before units ----------

// The fixture's table files expanded into dir/data.
void ExpandTablesBeforeUnits(const fs::path& dir) {
  rovanta::test::ExpandTablesBeforeUnits(dir / "data");
}

// Reads the columns straight from the file. Going through TfmTables would not do for looking at
// old tables, because SetTablesActive adds the missing columns as it opens them.
std::vector<std::string> ColumnNames(const fs::path& file, const std::string& table) {
  std::vector<std::string> names;
  for (const ff2::TColumnDef& c : ff2::ReadTableFile(file.string(), table).columns)
    names.push_back(c.name);
  return names;
}

// The names of a table's indexes, sorted: a file keeps those it had in its own order.
std::vector<std::string> SortedIndexNames(const ff2::TTableDef& def) {
  std::vector<std::string> names;
  for (const ff2::TIndexDef& ix : def.indexes)
    names.push_back(ix.name);
  std::sort(names.begin(), names.end());
  return names;
}

TEST(Upgrade, TablesOfTheVersionBeforeUnitsGainTheNewColumnsOnceAndKeepEveryRow) {
  TTempDir dir;
  ExpandTablesBeforeUnits(dir.path());
  const fs::path vehicles = dir / "data" / "kxtbl108.FF2";
  ASSERT_EQ(ColumnNames(vehicles, "kxtbl108").back(), "Driver");

  std::map<std::string, int64_t> rows;
  {
    TfmTables tables(dir.str());
    ASSERT_TRUE(tables.OpenDatabase());
    tables.SetTablesActive(true);
    for (ff2::TTable* t : TTablesInternals::TableList(tables)) {
      rows[t->TableName()] = t->RecordCount();
      EXPECT_GT(rows[t->TableName()], 0) << t->TableName();
    }
    // The new fields read as a vehicle in US units, a full fill-up, a reminder that falls due once.
    ASSERT_TRUE(tables.FirstVehicle());
    tables.LoadVehicle();
    EXPECT_FALSE(tables.VehicleRec.Name.empty());
    EXPECT_EQ(tables.VehicleRec.DistUnit, 0);
    EXPECT_EQ(tables.VehicleRec.VolUnit, 0);
    EXPECT_EQ(tables.VehicleRec.EconUnit, 0);
    EXPECT_TRUE(tables.VehicleRec.Currency.empty());
    ASSERT_TRUE(tables.FirstFuel());
    tables.LoadFuel();
    EXPECT_GT(tables.FuelRec.Gallons, 0);
    EXPECT_EQ(tables.FuelRec.Partial, 0);
    EXPECT_EQ(tables.FuelRec.Missed, 0);
    ASSERT_TRUE(tables.FirstReminder());
    tables.LoadReminder();
    EXPECT_FALSE(tables.ReminderRec.RemindText.empty());
    EXPECT_EQ(tables.ReminderRec.IntervalMonths + tables.ReminderRec.IntervalDist +
                  tables.ReminderRec.LeadDays + tables.ReminderRec.LeadDist,
              0);
    // A new field is stored and read back.
    tables.VehicleRec.DistUnit = 1;
    tables.VehicleRec.Currency = "EUR";
    int32_t id = tables.VehicleRec.InternalID;
    tables.SaveRecord(rkVehicle, id);
  }
  for (TRecordKind kind : TableListOrder) {
    const ff2::TTableDef& def = TableDef(kind);
    std::vector<std::string> want;
    for (const ff2::TColumnDef& c : def.columns)
      want.push_back(c.name);
    EXPECT_EQ(ColumnNames(dir / "data" / (def.name + ".FF2"), def.name), want) << def.name;
    EXPECT_EQ(SortedIndexNames(
                  ff2::ReadTableFile((dir / "data" / (def.name + ".FF2")).string(), def.name)),
              SortedIndexNames(def))
        << def.name;
  }
  // Once up to date, opening again writes nothing.
  const std::string bytes = rovanta::test::ReadFileBytes(vehicles);
  {
    ff2::TEngine engine;
    engine.AddAlias("Data", (dir / "data").string());
    ff2::TDatabase db(engine);
    db.SetAliasName("Data");
    db.Open();
    EXPECT_TRUE(db.AddMissingColumns(TableDefs()).empty());
  }
  TfmTables tables(dir.str());
  ASSERT_TRUE(tables.OpenDatabase());
  tables.SetTablesActive(true);
  EXPECT_EQ(rovanta::test::ReadFileBytes(vehicles), bytes);
  for (ff2::TTable* t : TTablesInternals::TableList(tables))
    EXPECT_EQ(t->RecordCount(), rows[t->TableName()]) << t->TableName();
  ASSERT_TRUE(tables.FirstVehicle());
  tables.LoadVehicle();
  EXPECT_EQ(tables.VehicleRec.DistUnit, 1);
  EXPECT_EQ(tables.VehicleRec.Currency, "EUR");
}

// The vehicles of the version before tanks are one petrol tank, and its fill-ups of tank 1 with no
// grade and no charge given: in the rows the upgrade left empty, read one at a time or walked, as
// in a folder only read and never brought up to date.
TEST(Upgrade, TablesOfTheVersionBeforeTanksReadAsOnePetrolTankOfFillUpsWithoutGrade) {
  TTempDir dir;
  rovanta::test::ExpandTablesBeforeTanks(dir / "data");
  const fs::path fuelFile = dir / "data" / "kxtbl102.FF2";
  ASSERT_EQ(ColumnNames(fuelFile, "kxtbl102").back(), "PrevGallons");
  ASSERT_EQ(ColumnNames(dir / "data" / "kxtbl108.FF2", "kxtbl108").back(), "Currency");
  const auto expectDefaults = [](TfmTables& tables, const char* how) {
    SCOPED_TRACE(how);
    int vehicles = 0, fuel = 0;
    for (const TVehicleRecord& v : tables.Rows(ixKey<TVehicleRecord>)) {
      ++vehicles;
      const TVehicleRecord fresh;
      EXPECT_EQ(
          std::tie(v.Energy, v.Tank2, v.Tank2Energy, v.Tank2VolUnit, v.Tank2EconUnit, v.BatteryKWh),
          std::tie(fresh.Energy, fresh.Tank2, fresh.Tank2Energy, fresh.Tank2VolUnit,
                   fresh.Tank2EconUnit, fresh.BatteryKWh));
    }
    for (const TFuelRecord& f : tables.Rows(ixKey<TFuelRecord>)) {
      ++fuel;
      EXPECT_GT(f.Gallons, 0);
      EXPECT_EQ(f.Tank, 1);
      EXPECT_EQ(f.GradeIntID, -1);
      EXPECT_LT(f.ChargeBefore, 0);
      EXPECT_LT(f.ChargeAfter, 0);
    }
    EXPECT_EQ(vehicles, 2);
    EXPECT_EQ(fuel, 6);
    ASSERT_TRUE(tables.FirstFuel());
    tables.LoadFuel();
    EXPECT_EQ(tables.FuelRec.Tank, 1);
    EXPECT_EQ(tables.FuelRec.GradeIntID, -1);
    EXPECT_LT(tables.FuelRec.ChargeBefore, 0);
  };
  {
    TfmTables tables(dir.str());
    tables.OpenTablesForReading((dir / "data").string());
    expectDefaults(tables, "read only");
  }
  ASSERT_EQ(ColumnNames(fuelFile, "kxtbl102").back(), "PrevGallons");
  TfmTables tables(dir.str());
  ASSERT_TRUE(tables.OpenDatabase());
  tables.SetTablesActive(true);
  ASSERT_EQ(ColumnNames(fuelFile, "kxtbl102").back(), "ChargeAfter");
  expectDefaults(tables, "brought up to date");
  // The new fields are stored and read back, 0 % too.
  ASSERT_TRUE(tables.FirstFuel());
  tables.LoadFuel();
  tables.FuelRec.Tank = 2;
  tables.FuelRec.GradeIntID = 7;
  tables.FuelRec.ChargeBefore = 0;
  tables.FuelRec.ChargeAfter = 100;
  int32_t id = tables.FuelRec.InternalID;
  tables.SaveRecord(rkFuel, id);
  const TFuelRecord saved = tables.FuelRec;
  for (const TFuelRecord& f : tables.Rows(ixKey<TFuelRecord>))
    if (f.InternalID == id) {
      EXPECT_EQ(f, saved);
    }
}

// The label editor finds a grade in use through the index on the fill-ups' grade; a folder of
// before gains it in the transaction that adds the column, or later, when a version had added the
// column alone. Either way the fill-ups of before keep no grade and each has its place in it.
TEST(Upgrade, TheFillUpsOfBeforeGainTheGradeIndexAndKeepNoGrade) {
  struct TCase {
    const char* name;
    bool columnFirst; // brought up to date once without the index
  };
  for (const TCase c : {TCase{"with its column", false}, TCase{"after its column", true}}) {
    SCOPED_TRACE(c.name);
    TTempDir dir;
    rovanta::test::ExpandTablesBeforeTanks(dir / "data");
    const fs::path fuelFile = dir / "data" / "kxtbl102.FF2";
    if (c.columnFirst) {
      std::vector<ff2::TTableDef> defs = TableDefs();
      for (ff2::TTableDef& def : defs)
        std::erase_if(def.indexes,
                      [](const ff2::TIndexDef& ix) { return ix.name == ixFuelGrade.name; });
      ff2::TEngine engine;
      engine.AddAlias("Data", (dir / "data").string());
      ff2::TDatabase db(engine);
      db.SetAliasName("Data");
      db.Open();
      ASSERT_FALSE(db.AddMissingColumns(defs).empty());
      ASSERT_EQ(ColumnNames(fuelFile, "kxtbl102").back(), "ChargeAfter");
    }
    const std::vector<std::string> before =
        SortedIndexNames(ff2::ReadTableFile(fuelFile.string(), "kxtbl102"));
    ASSERT_EQ(std::count(before.begin(), before.end(), ixFuelGrade.name), 0);

    TfmTables tables(dir.str());
    ASSERT_TRUE(tables.OpenDatabase());
    tables.SetTablesActive(true);
    EXPECT_EQ(SortedIndexNames(ff2::ReadTableFile(fuelFile.string(), "kxtbl102")),
              SortedIndexNames(TableDef(rkFuel)));
    const TLabelPlace grades = LabelPlaces(lkFuelGrade).at(0);
    const TKeyRange noGrade = TKeyRange::Equal({IdKey(-1)});
    EXPECT_EQ(tables.Rows(ixFuelGrade, noGrade).size(), 6u);
    for (const TFuelRecord& f : tables.Rows(ixKey<TFuelRecord>))
      EXPECT_EQ(f.GradeIntID, -1);
    EXPECT_FALSE(tables.LabelUsedAt(grades, 7));

    TFuelRecord graded = tables.Rows(ixKey<TFuelRecord>).at(2);
    graded.GradeIntID = 7;
    tables.Write(graded);
    EXPECT_TRUE(tables.LabelUsedAt(grades, 7));
    EXPECT_EQ(tables.Rows(ixFuelGrade, noGrade).size(), 5u);
    const std::vector<TFuelRecord> seven = tables.Rows(ixFuelGrade, TKeyRange::Equal({IdKey(7)}));
    ASSERT_EQ(seven.size(), 1u);
    EXPECT_EQ(seven[0].InternalID, graded.InternalID);
  }
}

TEST(Upgrade, AFileThatCannotBeBroughtUpToDateStaysAsItWasAndIsNamed) {
  struct TCase {
    const char* name;
    void (*expand)(const fs::path& dataFolder);
    const char* file;
    const char* stray; // what the file holds that its schema does not list
  };
  const TCase cases[] = {
      // Adding the fourth new column of the vehicles fails after the first three were added.
      {"a column before units", rovanta::test::ExpandTablesBeforeUnits, "kxtbl108",
       "ALTER TABLE Records ADD COLUMN Currency TEXT"},
      // Adding the fill-ups' grade index fails after every table gained its columns.
      {"an index before tanks", rovanta::test::ExpandTablesBeforeTanks, "kxtbl102",
       "CREATE INDEX ix_GradeIndex ON Records (Date)"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TTempDir dir;
    c.expand(dir / "data");
    const fs::path file = dir / "data" / (std::string(c.file) + ".FF2");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, c.stray, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    // Every table lacks the columns of the version after; none of them may change.
    const rovanta::test::TTableBytes before = rovanta::test::ReadTables(dir / "data");

    TfmTables tables(dir.str());
    ASSERT_TRUE(tables.OpenDatabase());
    try {
      tables.SetTablesActive(true);
      FAIL() << "opening should fail";
    } catch (const ff2::EEngineError& e) {
      EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
    EXPECT_EQ(rovanta::test::ReadTables(dir / "data"), before);
    EXPECT_FALSE(fs::exists(file.string() + "-journal"));
    for (ff2::TTable* t : TTablesInternals::TableList(tables))
      EXPECT_FALSE(t->Active()) << t->TableName();
  }
}

// Each place a label may be used is a column of its table with an index of its own on it, so that
// the check before a delete and a merge find every row that uses the label.
TEST(Schema, EveryKindsLabelPlacesAreIndexedColumnsOfTheirTables) {
  for (int k = 0; k < LabelKindEnd; ++k) {
    const TLabelKind kind = TLabelKind(k);
    SCOPED_TRACE(LabelKindCaption(kind));
    EXPECT_EQ(LabelPlaces(kind).empty(), !IsLabelKind(kind));
    for (const TLabelPlace& place : LabelPlaces(kind)) {
      const ff2::TTableDef& def = TableDef(place.table);
      const auto ix = std::find_if(def.indexes.begin(), def.indexes.end(),
                                   [&](const ff2::TIndexDef& i) { return i.name == place.index; });
      ASSERT_NE(ix, def.indexes.end()) << place.index;
      EXPECT_EQ(ix->columns, std::vector<std::string>{place.column});
    }
  }
}

// A fuel grade is found in use on a fill-up of either tank, and a merge moves the fill-ups of both
// tanks to the grade kept, leaving the fill-ups of other grades and their stations as they were.
TEST_F(TablesTest, AFuelGradeIsInUseOnEitherTankAndAMergeMovesBoth) {
  const int32_t e10 = AddLabel("E10", lkFuelGrade);
  const int32_t super = AddLabel("Super 95", lkFuelGrade);
  const int32_t lpg = AddLabel("Autogas", lkFuelGrade);
  const int32_t station = AddLabel("E10", lkStation);
  const int32_t car = AddVehicle("Dual fuel");
  const TLabelPlace place = LabelPlaces(lkFuelGrade).at(0);
  auto fill = [&](int tank, int32_t grade) {
    TFuelRecord f;
    f.VehicleIntID = car;
    f.Date = 150000;
    f.Tank = tank;
    f.GradeIntID = grade;
    f.StationIntID = station;
    tables->Write(f);
    return f.InternalID;
  };
  const int32_t petrol = fill(1, e10), gas = fill(2, e10), other = fill(2, lpg);
  fill(1, -1);
  EXPECT_TRUE(tables->LabelUsedAt(place, e10));
  EXPECT_TRUE(tables->LabelUsedAt(place, lpg));
  EXPECT_FALSE(tables->LabelUsedAt(place, super));
  EXPECT_FALSE(tables->LabelUsedAt(place, station)) << "a station's id is no grade";

  // Not into a label of another kind.
  EXPECT_THROW(tables->MergeLabel(e10, station), ERovanta);
  EXPECT_EQ(tables->Row<TFuelRecord>(petrol)->GradeIntID, e10);

  tables->MergeLabel(e10, super);
  EXPECT_FALSE(tables->Row<TLabelRecord>(e10));
  EXPECT_EQ(tables->Row<TFuelRecord>(petrol)->GradeIntID, super);
  EXPECT_EQ(tables->Row<TFuelRecord>(gas)->GradeIntID, super);
  EXPECT_EQ(tables->Row<TFuelRecord>(other)->GradeIntID, lpg);
  EXPECT_EQ(tables->Row<TFuelRecord>(petrol)->Tank, 1);
  EXPECT_EQ(tables->Row<TFuelRecord>(gas)->Tank, 2);
  EXPECT_EQ(tables->Row<TFuelRecord>(gas)->StationIntID, station);
  EXPECT_FALSE(tables->LabelUsedAt(place, e10));
  EXPECT_TRUE(tables->LabelUsedAt(place, super));
}

TEST_F(TablesTest, LabelsOfOneKindComeInTextOrderIgnoringCase) {
  // The same text under two kinds is two labels.
  const int32_t year = AddLabel("1998", lkYear);
  const int32_t model = AddLabel("1998", lkModel);
  EXPECT_NE(year, model);
  AddLabel("civic", lkModel);
  AddLabel("Accord", lkModel);
  AddLabel("beetle", lkModel);

  TTablesInternals::Table(*tables, rkLabel).SetIndexName("labelindex");
  std::vector<std::string> models;
  for (bool ok = tables->FirstLabel(); ok; ok = tables->NextLabel()) {
    tables->LoadRecord(rkLabel);
    if (tables->LabelRec.Kind == lkModel)
      models.push_back(tables->LabelRec.Label.str());
  }
  EXPECT_EQ(models, (std::vector<std::string>{"1998", "Accord", "beetle", "civic"}));
  TTablesInternals::Table(*tables, rkLabel).SetIndexName("InternalId");
}

// ---------- saving and loading ----------

TEST_F(TablesTest, SaveNewThenSaveAgainEditsTheSameRow) {
  tables->VehicleRec.Name = "Family car";
  tables->VehicleRec.Comments = std::string(5000, 'c');
  tables->VehicleRec.RegFee = 48.25;
  tables->VehicleRec.RegDate = 147572;
  int32_t id = -5;
  tables->SaveRecord(rkVehicle, id);
  EXPECT_GT(id, 0);
  EXPECT_EQ(tables->VehicleRec.InternalID, id);

  tables->VehicleRec.Name = "Family car (sold)";
  int32_t again = -5;
  tables->SaveRecord(rkVehicle, again);
  EXPECT_EQ(again, id);
  EXPECT_EQ(tables->Count(rkVehicle), 1);

  const TVehicleRecord saved = tables->VehicleRec;
  tables->ClearBuffers();
  ASSERT_TRUE(tables->FindRecord(rkVehicle, id));
  EXPECT_EQ(tables->VehicleRec, saved);
  EXPECT_EQ(tables->VehicleRec.Comments.size(), 5000u);
}

// A buffer knows its row by id: whatever walked the table after the buffer was loaded, a save edits
// the buffer's own row, and a row deleted meanwhile is reported instead of written elsewhere.
TEST_F(TablesTest, SaveEditsTheBuffersOwnRowWhereverTheCursorStands) {
  const int32_t make = AddLabel("Zephyr", lkMake);
  const int32_t model = AddLabel("Breeze", lkModel);
  const int32_t other = AddLabel("Gale", lkModel);
  auto labelText = [&](int32_t id) {
    EXPECT_TRUE(tables->FindLabel(id));
    return tables->LabelRec.Label.str();
  };

  // Walked away with a plain walk, and with a range on another index.
  ASSERT_TRUE(tables->FindLabel(model));
  ASSERT_TRUE(tables->FirstLabel());
  tables->LabelRec.Label = "Breeze X";
  int32_t saved = 0;
  tables->SaveRecord(rkLabel, saved);
  EXPECT_EQ(saved, model);

  ASSERT_TRUE(tables->FindLabel(make));
  TTablesInternals::Table(*tables, rkLabel).SetIndexName("KindIndex");
  TTablesInternals::Table(*tables, rkLabel).SetRange({int64_t(lkModel)}, {int64_t(lkModel)});
  tables->LabelRec.Label = "Zephyr II";
  tables->SaveRecord(rkLabel, saved);
  EXPECT_EQ(saved, make);
  EXPECT_EQ(TTablesInternals::Table(*tables, rkLabel).IndexName(), "KindIndex");
  TTablesInternals::Table(*tables, rkLabel).SetIndexName("InternalID");

  EXPECT_EQ(labelText(make), "Zephyr II");
  EXPECT_EQ(labelText(model), "Breeze X");
  EXPECT_EQ(labelText(other), "Gale");
  EXPECT_EQ(tables->Count(rkLabel), 3);

  // Gone since it was loaded: an error, and no row is changed or added.
  ASSERT_TRUE(tables->FindLabel(model));
  TTablesInternals::Table(*tables, rkLabel).Delete();
  tables->LabelRec.Label = "lost";
  saved = 0;
  EXPECT_THROW(tables->SaveRecord(rkLabel, saved), ERovanta);
  EXPECT_EQ(saved, 0);
  EXPECT_FALSE(TTablesInternals::Table(*tables, rkLabel).Editing());
  EXPECT_EQ(tables->Count(rkLabel), 2);
  EXPECT_EQ(labelText(make), "Zephyr II");
  EXPECT_EQ(labelText(other), "Gale");
}

TEST_F(TablesTest, ClearedVehicleReadsBackWithRegDate109571) {
  // RegDate is the one field that changes on the way through the table: it goes in as no date and
  // comes back as a day number. Comparing a loaded record with a cleared one must allow for that.
  int32_t id = 0;
  tables->ClearBuffers();
  tables->SaveRecord(rkVehicle, id);
  tables->ClearBuffers();
  ASSERT_TRUE(tables->FindVehicle(id));
  TVehicleRecord expected;
  expected.InternalID = id;
  expected.RegDate = 109571; // a stored "no date" is 30 December 1899
  EXPECT_EQ(tables->VehicleRec, expected);
}

// Saves a record with every field set through its buffer, clears the buffers, finds it again and
// compares field by field.
template <class R>
void ExpectRoundTrip(TfmTables& t, TRecordKind kind, R& buffer, const R& filled, bool byVehicle) {
  // Each filled record carries InternalID -1, so the save adds a row and the new id is the only
  // difference expected. Clearing the buffers before the search keeps a find that loads nothing
  // from passing on leftover values.
  buffer = filled;
  int32_t id = 0;
  t.SaveRecord(kind, id);
  R expected = filled;
  expected.InternalID = id;
  t.ClearBuffers();
  // Decided at compile time, because a record type without VehicleIntID could not compile the
  // first branch. With byVehicle set, FindRecord takes the vehicle's id: the purchase below is
  // found by 7, not by the id its save returned.
  if constexpr (requires { filled.VehicleIntID; })
    ASSERT_TRUE(t.FindRecord(kind, byVehicle ? filled.VehicleIntID : id));
  else
    ASSERT_TRUE(t.FindRecord(kind, id));
  EXPECT_EQ(buffer, expected);
}

TEST_F(TablesTest, EveryRecordTypeRoundTripsWithEveryField) {
  TfmTables& t = *tables;
  ExpectRoundTrip(t, rkVehicle, t.VehicleRec,
                  TVehicleRecord{-1, "Škoda", 1, 2, 3, "TMBJJ7NE8G0123456", "B-XY 123", 147572,
                                 48.25, "bought used\nsecond owner", 4, 1, 2, 3, "EUR"},
                  false);
  ExpectRoundTrip(t, rkPurchase, t.PurchaseRec,
                  TPurchaseRecord{-1, 7, 11, "1 Main St", "Springfield", 12, "12345-6789",
                                  "555-0100", 147000, "Pat Seller", "pat@example.com",
                                  "https://example.com/cars", "cash", 15000.5, 900.25},
                  true);
  ExpectRoundTrip(t, rkAccessory, t.AccessoryRec, TAccessoryRecord{-1, 7, 13, 199.99}, false);
  ExpectRoundTrip(t, rkInsurance, t.InsuranceRec,
                  TInsuranceRecord{-1, 7, 14, "2 Oak Ave", "Shelbyville", 12, "54321", "555-0101",
                                   "555-0102", 876581, "agent@example.com",
                                   "https://example.com/ins", "renews yearly", 15},
                  true);
  ExpectRoundTrip(t, rkFuel, t.FuelRec,
                  TFuelRecord{-1, 7, 0, 12000.5, 12301.7, 16, 11.25, 41.9, "highway", 1, 1}, false);
  ExpectRoundTrip(t, rkService, t.ServiceRec,
                  TServiceRecord{-1, 7, 147572, "INV-1", 12345.6, 16, 17, 18, 99.95, "tyres"},
                  false);
  ExpectRoundTrip(t, rkLabel, t.LabelRec, TLabelRecord{-1, "Service Station Nº 1", lkStation},
                  false);
  ExpectRoundTrip(t, rkReminder, t.ReminderRec,
                  TReminderRecord{-1, 7, "1998 Škoda Octavia", "Oil change\nand filter", 147600,
                                  120000, 6, 5000, 14, 500},
                  false);
}

TEST_F(TablesTest, LongerTextInTheTableIsCutWhenLoaded) {
  const int32_t id = AddVehicle("x");
  TTablesInternals::Table(*tables, rkVehicle).Edit();
  TTablesInternals::Table(*tables, rkVehicle).SetString("Name", std::string(31, 'N'));
  TTablesInternals::Table(*tables, rkVehicle).Post();
  ASSERT_TRUE(tables->FindVehicle(id));
  EXPECT_EQ(tables->VehicleRec.Name.str(), std::string(30, 'N'));
}

// ---------- finding ----------

TEST_F(TablesTest, FindOfVehicleReturnsToInternalIdFoundOrNot) {
  const int32_t car = AddVehicle("car");
  tables->PurchaseRec.VehicleIntID = car;
  tables->PurchaseRec.Price = 15000;
  int32_t purchaseId = 0;
  tables->SaveRecord(rkPurchase, purchaseId);

  // Not found: the buffer keeps what it held.
  tables->PurchaseRec.Person = "kept";
  const TPurchaseRecord before = tables->PurchaseRec;
  EXPECT_FALSE(tables->FindPurchaseOfVehicle(car + 100));
  EXPECT_EQ(tables->PurchaseRec, before);
  EXPECT_EQ(TTablesInternals::Table(*tables, rkPurchase).IndexName(), "InternalID");

  // Found: loaded, index back, and the found row is the one a save edits.
  tables->PurchaseRec.Clear();
  ASSERT_TRUE(tables->FindPurchaseOfVehicle(car));
  EXPECT_EQ(tables->PurchaseRec.InternalID, purchaseId);
  EXPECT_EQ(tables->PurchaseRec.Price, 15000);
  EXPECT_EQ(TTablesInternals::Table(*tables, rkPurchase).IndexName(), "InternalID");
  tables->PurchaseRec.Tax = 900;
  int32_t id = 0;
  tables->SaveRecord(rkPurchase, id);
  EXPECT_EQ(id, purchaseId);
  EXPECT_EQ(tables->Count(rkPurchase), 1);

  EXPECT_FALSE(tables->FindInsuranceOfVehicle(car));
  EXPECT_EQ(TTablesInternals::Table(*tables, rkInsurance).IndexName(), "InternalID");
}

TEST_F(TablesTest, FindLabelRaisesForAMissingIdUnlessTheTableIsEmpty) {
  tables->LabelRec.Label = "untouched";
  EXPECT_FALSE(tables->FindLabel(-1));
  EXPECT_EQ(tables->LabelRec.Label, "untouched");

  const int32_t id = AddLabel("Shell", lkStation);
  try {
    // One label is stored now, so the same call that answered false on the empty table throws.
    // Other finds, such as FindVehicle and FindFuel, answer false in both cases.
    tables->FindLabel(-1);
    FAIL() << "expected an error";
  } catch (const ERovanta& e) {
    EXPECT_STREQ(e.what(), "Unable to find Label Record. Contact Support");
  }
  tables->LabelRec.Clear();
  ASSERT_TRUE(tables->FindRecord(rkLabel, id));
  EXPECT_EQ(tables->LabelRec.Label, "Shell");
  EXPECT_EQ(tables->LabelRec.Kind, lkStation);
}

TEST_F(TablesTest, FindsAnswerFalseOnEmptyTablesAndMissingIds) {
  tables->FuelRec.Comments = "kept";
  EXPECT_FALSE(tables->FindVehicle(1));
  EXPECT_FALSE(tables->FindFuel(1));
  EXPECT_FALSE(tables->FindService(1));
  EXPECT_FALSE(tables->FindAccessory(1));
  EXPECT_FALSE(tables->FindReminder(1));
  const int32_t fuel = AddFuel(1, 147572, 100);
  // AddFuel cleared and refilled the buffer, so the mark is set again. The first one covered
  // misses on empty tables, this one covers a miss in a table with rows.
  tables->FuelRec.Comments = "kept";
  EXPECT_FALSE(tables->FindFuel(fuel + 1));
  EXPECT_EQ(tables->FuelRec.Comments, "kept");
  EXPECT_TRUE(tables->FindFuel(fuel));
  EXPECT_EQ(tables->FuelRec.ThisOdom, 100);
}

// ---------- deleting ----------

TEST_F(TablesTest, DeletesAnswerWhetherARowWent) {
  EXPECT_FALSE(tables->DeleteVehicle(1)); // empty table
  const int32_t a = AddVehicle("a");
  const int32_t b = AddVehicle("b");
  EXPECT_TRUE(tables->DeleteVehicle(a));
  EXPECT_FALSE(tables->DeleteVehicle(a));
  EXPECT_TRUE(tables->FindVehicle(b));

  tables->InsuranceRec.VehicleIntID = b;
  int32_t id = 0;
  tables->SaveRecord(rkInsurance, id);
  EXPECT_FALSE(tables->DeleteInsuranceOfVehicle(a));
  EXPECT_TRUE(tables->DeleteInsuranceOfVehicle(b));
  EXPECT_EQ(tables->Count(rkInsurance), 0);
  EXPECT_EQ(TTablesInternals::Table(*tables, rkInsurance).IndexName(), "InternalID");
  EXPECT_FALSE(tables->DeletePurchaseOfVehicle(b));
}

TEST_F(TablesTest, DeleteFuelOfVehicleTakesEveryRowOfThatVehicleOnly) {
  AddFuel(1, 147000, 10);
  const int32_t other1 = AddFuel(2, 147001, 20);
  AddFuel(1, 147002, 30);
  AddFuel(1, 147003, 40);
  const int32_t other2 = AddFuel(2, 147004, 50);

  tables->DeleteFuelOfVehicle(1);
  EXPECT_EQ(tables->Count(rkFuel), 2);
  EXPECT_TRUE(tables->FindFuel(other1));
  EXPECT_TRUE(tables->FindFuel(other2));
  EXPECT_EQ(TTablesInternals::Table(*tables, rkFuel).IndexName(), "InternalID");
  tables->DeleteFuelOfVehicle(1); // nothing left to delete
  EXPECT_EQ(tables->Count(rkFuel), 2);
}

// A delete by kind takes the row that a find by the same kind and id finds: by the vehicle for a
// purchase or an insurance, by the row's own id otherwise; a missing one is no error, even a label.
TEST_F(TablesTest, DeleteRecordTakesTheRowFindRecordFinds) {
  tables->PurchaseRec.VehicleIntID = 7;
  tables->InsuranceRec.VehicleIntID = 7;
  for (TRecordKind kind : TableListOrder) {
    SCOPED_TRACE(TableName(kind));
    int32_t id = 0;
    tables->SaveRecord(kind, id);
    const int32_t key = kind == rkPurchase || kind == rkInsurance ? 7 : id;
    EXPECT_FALSE(tables->DeleteRecord(kind, key + 1));
    ASSERT_TRUE(tables->FindRecord(kind, key));
    EXPECT_TRUE(tables->DeleteRecord(kind, key));
    EXPECT_EQ(tables->Count(kind), 0);
    EXPECT_FALSE(tables->FindRecord(kind, key));
    EXPECT_EQ(TTablesInternals::Table(*tables, kind).IndexName(), "InternalID");
  }
}

// ---------- walking ----------

TEST_F(TablesTest, WalkingBothWaysWithinARange) {
  EXPECT_FALSE(tables->FirstService());
  EXPECT_FALSE(tables->LastReminder());
  int32_t id = 0;
  for (int32_t date : {147010, 147000, 147020}) {
    tables->ServiceRec.Clear();
    tables->ServiceRec.VehicleIntID = 1;
    tables->ServiceRec.Date = date;
    tables->SaveRecord(rkService, id);
  }
  tables->ServiceRec.Clear();
  tables->ServiceRec.VehicleIntID = 2;
  tables->ServiceRec.Date = 146000;
  tables->SaveRecord(rkService, id);

  ff2::TTable& t = TTablesInternals::Table(*tables, rkService);
  t.SetIndexName("ADateIndex");
  t.SetRange({int64_t{1}, ff2::TDateValue{DayNumberToDateTime(0)}},
             {int64_t{1}, ff2::TDateValue{DayNumberToDateTime(876581)}});
  std::vector<int32_t> backwards;
  for (bool ok = tables->LastService(); ok; ok = tables->PriorService()) {
    tables->LoadService();
    backwards.push_back(tables->ServiceRec.Date);
  }
  EXPECT_EQ(backwards, (std::vector<int32_t>{147020, 147010, 147000}));
  int rows = 0;
  for (bool ok = tables->FirstService(); ok; ok = tables->NextService())
    ++rows;
  EXPECT_EQ(rows, 3);
  t.CancelRange();
  t.SetIndexName("InternalID");
}

// ---------- database ----------

TEST_F(TablesTest, ReopeningKeepsEachTablesIndex) {
  TTablesInternals::Table(*tables, rkFuel).SetIndexName("VehicleDate");
  TTablesInternals::Table(*tables, rkService).SetIndexName("AMilesIndex");
  TTablesInternals::Table(*tables, rkLabel).SetIndexName("KindIndex");
  tables->SetTablesActive(false);
  EXPECT_FALSE(tables->kxdbnDataBase.Active());
  for (ff2::TTable* t : TTablesInternals::TableList(*tables))
    EXPECT_FALSE(t->Active()) << t->TableName();

  tables->SetTablesActive(true);
  for (ff2::TTable* t : TTablesInternals::TableList(*tables))
    EXPECT_TRUE(t->Active()) << t->TableName();
  EXPECT_EQ(TTablesInternals::Table(*tables, rkFuel).IndexName(), "VehicleDate");
  EXPECT_EQ(TTablesInternals::Table(*tables, rkService).IndexName(), "AMilesIndex");
  EXPECT_EQ(TTablesInternals::Table(*tables, rkLabel).IndexName(), "KindIndex");
  EXPECT_EQ(TTablesInternals::Table(*tables, rkVehicle).IndexName(), "InternalID");
}

// Packing rebuilds every table: once most rows of each are deleted, every file shrinks and the
// rows left come back unchanged. The data layer packs without any window: tools use it without a
// display.
TEST_F(TablesTest, PackShrinksEveryTableAndKeepsTheRowsLeft) {
  constexpr int rowsPerTable = 1500;
  std::map<TRecordKind, std::vector<int32_t>> kept;
  for (TRecordKind kind : TableListOrder) {
    TTablesTransaction fill(*tables);
    for (int i = 0; i < rowsPerTable; ++i) {
      tables->ClearBuffers();
      int32_t id = 0;
      tables->SaveRecord(kind, id);
      if (i % 100 == 7)
        kept[kind].push_back(id);
    }
    fill.Commit();
  }
  auto idsOf = [](ff2::TTable& t) {
    std::vector<int32_t> ids;
    for (t.First(); t.HasCurrentRow(); t.Next())
      ids.push_back(t.AsInteger("InternalID"));
    return ids;
  };
  std::map<TRecordKind, std::uintmax_t> before;
  for (TRecordKind kind : TableListOrder) {
    ff2::TTable& t = TTablesInternals::Table(*tables, kind);
    TTablesTransaction thin(*tables);
    const std::vector<int32_t>& keep = kept[kind];
    for (t.First(); t.HasCurrentRow();) {
      if (std::find(keep.begin(), keep.end(), t.AsInteger("InternalID")) == keep.end())
        t.Delete();
      else
        t.Next();
    }
    thin.Commit();
    ASSERT_EQ(idsOf(t), keep) << TableName(kind);
  }
  tables->SetTablesActive(false);
  for (TRecordKind kind : TableListOrder)
    before[kind] = fs::file_size(dir / "data" / (std::string(TableName(kind)) + ".FF2"));

  tables->PackAllTables();
  EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
  EXPECT_FALSE(tables->kxdbnDataBase.Active());

  tables->SetTablesActive(true);
  for (TRecordKind kind : TableListOrder) {
    const std::string name = TableName(kind);
    EXPECT_LT(fs::file_size(dir / "data" / (name + ".FF2")), before[kind] / 2) << name;
    EXPECT_EQ(idsOf(TTablesInternals::Table(*tables, kind)), kept[kind]) << name;
  }
}

} // namespace
