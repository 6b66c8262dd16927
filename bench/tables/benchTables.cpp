// How fast the table access layer serves the three walks the program leans on most, each beside
// the same work done directly with SQLite on the same table file in the same run:
//   FuelList  - walk the whole fuel table in VehicleIndex through the typed reads, every row a
//               record copied into a list (what the cached fuel list does at start);
//   FindFuel  - 10,000 finds of a fuel row by a random id into the fuel buffer (what a click on a
//               purchase does), all of them in one read transaction on either side, so that
//               neither pays for taking the file's lock again with every find;
//   LastFill  - for every vehicle, the VehicleDate range over all dates walked from the last row
//               backwards over the rows of the latest date (the "last fill odometer" lookup).
// The table (100,000 fuel rows over 100 vehicles) is built once per run in a temporary folder.
#include "bench/common/benchRatio.h"
#include "common/dataFolder.h"
#include "core/auSchema.h"
#include "core/auTables.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int Vehicles = 100;
// 1,000 fills for each vehicle.
constexpr int FuelRows = 100000;
constexpr int Finds = 10000;
constexpr int32_t FirstDate = 145000; // some day in 1997

// ---------- the data, built once ----------

class TBenchData {
public:
  TBenchData() {
    TTablesTransaction build(*tables);
    double odometer[Vehicles + 1] = {};
    for (int i = 0; i < FuelRows; ++i) {
      const int vehicle = i % Vehicles + 1;
      TFuelRecord& r = tables->FuelRec;
      r.Clear();
      r.VehicleIntID = vehicle;
      // About one fill every three days; every seventh fill shares its day with the one before.
      r.Date = FirstDate + (i / Vehicles) * 3 - ((i / Vehicles) % 7 == 6 ? 3 : 0);
      r.LastOdom = odometer[vehicle];
      odometer[vehicle] += 250 + (i % 37);
      r.ThisOdom = odometer[vehicle];
      r.StationIntID = i % 13 + 1;
      r.Gallons = 9.5 + (i % 5);
      r.Amount = r.Gallons * 1.37;
      if (i % 10 == 0)
        r.Comments = "Filled up on the way home";
      int32_t id = 0;
      tables->SaveRecord(rkFuel, id);
      ids.push_back(id);
    }
    build.Commit();
    fuelFile = (fs::path(tables->DataFolder()) / "kxtbl102.FF2").string();
  }

  rovanta::test::TDataFolder folder;
  TfmTables* const tables = &*folder;
  std::vector<int32_t> ids;
  std::string fuelFile;
};

TBenchData& Data() {
  static TBenchData data;
  return data;
}

// The same ids for both sides of FindFuel.
std::vector<int32_t> RandomIds() {
  // A fixed seed gives the same draw on each call, which is what lets both sides look up the same
  // ids. An id can be drawn more than once.
  std::mt19937 random(20041);
  // The upper bound is inclusive, hence the - 1.
  std::uniform_int_distribution<size_t> pick(0, Data().ids.size() - 1);
  std::vector<int32_t> chosen;
  for (int i = 0; i < Finds; ++i)
    chosen.push_back(Data().ids[pick(random)]);
  return chosen;
}

// ---------- direct SQLite on the same file ----------

class TRawFuel {
public:
  // Opens a second, read-only connection to the file the tables wrote. A negative cache size
  // counts in KiB, so -32768 is 32 MiB.
  TRawFuel() {
    if (sqlite3_open_v2(Data().fuelFile.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
      throw std::runtime_error("cannot open " + Data().fuelFile);
    // The same page cache as the engine gives each table, so both sides read the file alike.
    sqlite3_exec(db, "PRAGMA cache_size=-32768", nullptr, nullptr, nullptr);
  }
  ~TRawFuel() {
    // SQLite refuses to close a connection that still has unfinalized statements.
    for (auto& [sql, stmt] : statements)
      sqlite3_finalize(stmt);
    sqlite3_close(db);
  }

  void Exec(const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
      throw std::runtime_error(sqlite3_errmsg(db));
  }

  // Prepares each SQL text once and hands out the same statement after that. The reset is needed
  // because callers stop before the last row, and a statement in mid-walk takes no new bindings.
  // Old bindings survive a reset, so callers bind every parameter again.
  sqlite3_stmt* Statement(const std::string& sql) {
    auto found = statements.find(sql);
    if (found != statements.end()) {
      sqlite3_reset(found->second);
      return found->second;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) !=
        SQLITE_OK)
      throw std::runtime_error(sqlite3_errmsg(db));
    statements[sql] = stmt;
    return stmt;
  }

  // The row the statement stands on, as the access layer would load it.
  static TFuelRecord Row(sqlite3_stmt* s) {
    TFuelRecord r;
    r.InternalID = sqlite3_column_int(s, 0);
    r.VehicleIntID = sqlite3_column_int(s, 1);
    r.Date = DateTimeToDayNumber(sqlite3_column_double(s, 2));
    r.LastOdom = sqlite3_column_double(s, 3);
    r.ThisOdom = sqlite3_column_double(s, 4);
    r.StationIntID = sqlite3_column_int(s, 5);
    r.Gallons = sqlite3_column_double(s, 6);
    r.Amount = sqlite3_column_double(s, 7);
    if (const unsigned char* text = sqlite3_column_text(s, 8))
      r.Comments = reinterpret_cast<const char*>(text);
    // The columns added since the first version, which a table file of then lacks in its rows:
    // an empty one reads as the record's default, as the access layer reads it.
    r.Partial = Integer(s, 9, r.Partial);
    r.Missed = Integer(s, 10, r.Missed);
    r.PrevLastOdom = Real(s, 11, r.PrevLastOdom);
    r.PrevThisOdom = Real(s, 12, r.PrevThisOdom);
    r.PrevGallons = Real(s, 13, r.PrevGallons);
    r.Tank = Integer(s, 14, r.Tank);
    r.GradeIntID = Integer(s, 15, r.GradeIntID);
    r.ChargeBefore = Real(s, 16, r.ChargeBefore);
    r.ChargeAfter = Real(s, 17, r.ChargeAfter);
    return r;
  }

  static int32_t Integer(sqlite3_stmt* s, int column, int32_t empty) {
    return sqlite3_column_type(s, column) == SQLITE_NULL ? empty : sqlite3_column_int(s, column);
  }
  static double Real(sqlite3_stmt* s, int column, double empty) {
    return sqlite3_column_type(s, column) == SQLITE_NULL ? empty : sqlite3_column_double(s, column);
  }

private:
  sqlite3* db = nullptr;
  std::map<std::string, sqlite3_stmt*> statements;
};

const std::string Columns =
    "SELECT \"InternalID\", \"VehicleIntID\", \"Date\", \"LastOdom\", "
    "\"ThisOdom\", \"StationIntID\", \"Gallons\", \"Amount\", \"Comments\", "
    "\"Partial\", \"Missed\", \"PrevLastOdom\", \"PrevThisOdom\", "
    "\"PrevGallons\", \"Tank\", \"GradeIntID\", \"ChargeBefore\", "
    "\"ChargeAfter\" FROM \"Records\" ";

// The constructor calls Data(), so the data is finished first and destroyed last: this connection
// is closed before the folder is deleted.
TRawFuel& Raw() {
  static TRawFuel raw;
  return raw;
}

// ---------- FuelList ----------

void FuelList_Tables(benchmark::State& state) {
  TfmTables& t = *Data().tables;
  for (auto _ : state) {
    std::list<TFuelRecord> list;
    t.ForEach(ixFuelVehicle, TKeyRange::All(),
              [&list](const TFuelRecord& r) { list.push_back(r); });
    if (list.size() != FuelRows)
      state.SkipWithError("wrong row count");
    benchmark::DoNotOptimize(list);
  }
  state.SetItemsProcessed(state.iterations() * FuelRows);
}

void FuelList_Sqlite(benchmark::State& state) {
  for (auto _ : state) {
    std::list<TFuelRecord> list;
    sqlite3_stmt* s = Raw().Statement(Columns + "ORDER BY \"VehicleIntID\", \"InternalID\"");
    while (sqlite3_step(s) == SQLITE_ROW)
      list.push_back(TRawFuel::Row(s));
    if (list.size() != FuelRows)
      state.SkipWithError("wrong row count");
    benchmark::DoNotOptimize(list);
  }
  state.SetItemsProcessed(state.iterations() * FuelRows);
}

// ---------- FindFuel ----------

void FindFuel_Tables(benchmark::State& state) {
  TfmTables& t = *Data().tables;
  const std::vector<int32_t> chosen = RandomIds();
  for (auto _ : state) {
    TTablesTransaction reading(t);
    double sum = 0;
    for (int32_t id : chosen) {
      if (!t.FindFuel(id))
        state.SkipWithError("id not found");
      sum += t.FuelRec.ThisOdom;
    }
    reading.Commit();
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * Finds);
}

void FindFuel_Sqlite(benchmark::State& state) {
  const std::vector<int32_t> chosen = RandomIds();
  for (auto _ : state) {
    Raw().Exec("BEGIN");
    double sum = 0;
    for (int32_t id : chosen) {
      sqlite3_stmt* s = Raw().Statement(Columns + "WHERE \"InternalID\" = ?");
      sqlite3_bind_int(s, 1, id);
      if (sqlite3_step(s) != SQLITE_ROW)
        state.SkipWithError("id not found");
      sum += TRawFuel::Row(s).ThisOdom;
      sqlite3_reset(s);
    }
    Raw().Exec("COMMIT");
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * Finds);
}

// ---------- LastFill ----------

void LastFill_Tables(benchmark::State& state) {
  TfmTables& t = *Data().tables;
  for (auto _ : state) {
    double total = 0;
    for (int32_t vehicle = 1; vehicle <= Vehicles; ++vehicle) {
      double highest = 0;
      int32_t latest = NoDate;
      t.Walk(ixFuelVehicleDate,
             TKeyRange::Between({IdKey(vehicle), DayKey(FirstDayNumber)},
                                {IdKey(vehicle), DayKey(LastDayNumber)}),
             false, [&](const TFuelRecord& r) {
               if (latest != NoDate && r.Date != latest)
                 return false;
               latest = r.Date;
               highest = std::max(highest, r.ThisOdom);
               return true;
             });
      total += highest;
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * Vehicles);
}

void LastFill_Sqlite(benchmark::State& state) {
  const double low = DayNumberToDateTime(FirstDayNumber);
  const double high = DayNumberToDateTime(LastDayNumber);
  for (auto _ : state) {
    double total = 0;
    for (int vehicle = 1; vehicle <= Vehicles; ++vehicle) {
      // With every column descending the newest row comes first, the counterpart of Last and
      // Prior, and the walk can stop at the first older date.
      sqlite3_stmt* s = Raw().Statement(
          Columns + "WHERE \"VehicleIntID\" = ? AND \"Date\" BETWEEN ? AND ? "
                    "ORDER BY \"VehicleIntID\" DESC, \"Date\" DESC, \"InternalID\" DESC");
      sqlite3_bind_int(s, 1, vehicle);
      sqlite3_bind_double(s, 2, low);
      sqlite3_bind_double(s, 3, high);
      double highest = 0;
      // Stands for no row read yet; the first row sets the date the others are compared with.
      int32_t latest = NoDate;
      while (sqlite3_step(s) == SQLITE_ROW) {
        const TFuelRecord r = TRawFuel::Row(s);
        if (latest == NoDate)
          latest = r.Date;
        if (r.Date != latest)
          break;
        highest = std::max(highest, r.ThisOdom);
      }
      total += highest;
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * Vehicles);
}

} // namespace

BENCHMARK(FuelList_Tables)->Unit(benchmark::kMillisecond);
BENCHMARK(FuelList_Sqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(FindFuel_Tables)->Unit(benchmark::kMillisecond);
BENCHMARK(FindFuel_Sqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(LastFill_Tables)->Unit(benchmark::kMillisecond);
BENCHMARK(LastFill_Sqlite)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  std::printf("Building %d fuel rows over %d vehicles...\n", FuelRows, Vehicles);
  std::fflush(stdout);
  Data();
  rovanta::bench::TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  reporter.PrintRatios({"FuelList", "FindFuel", "LastFill"}, "Tables", "Sqlite");
  const double wall = reporter.Wall("FuelList_Tables"), rawWall = reporter.Wall("FuelList_Sqlite");
  if (wall >= 0 && rawWall >= 0) {
    std::printf("\nFuelList target (within 3x of SQLite and under 300 ms, wall clock): %s\n",
                wall <= 3 * rawWall && wall < 0.3 ? "met" : "MISSED");
    std::printf("Typed walk target (FuelList within 1.5x of SQLite, wall clock): %s\n",
                wall <= 1.5 * rawWall ? "met" : "MISSED");
  }
  benchmark::Shutdown();
  return 0;
}
