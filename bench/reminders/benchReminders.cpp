// How long the check for due reminders takes, which the program runs when it opens and again when
// it closes: 1,000 reminders of 100 vehicles (four in ten by date, the rest by mileage; of each ten
// one shown 30 days ahead and one repeating by months and distance, shown ahead both ways) over a
// fuel table of 100,000 purchases, built once per run in a temporary folder.
//   DueCheck_Tables - the due-reminders window's own check (date range walked backwards, mileage
//                     range walked forwards, the latest odometer of each mileage reminder's
//                     vehicle);
//   DueCheck_Sqlite - the same selection with prepared queries straight on the two table files.
// Both must find the same reminders; the target for ours is under 100 ms.
#include "bench/common/benchRatio.h"
#include "common/dataFolder.h"
#include "core/auSchema.h"
#include "core/auTables.h"
#include "reminders/auReminderDue.h"
#include "reminders/auShowReminder.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int Vehicles = 100;
constexpr int FuelRows = 100000;
constexpr int Reminders = 1000;

class TBenchData {
public:
  TBenchData() {
    const int32_t today = TodayDayNumber();

    // About one fill every three days up to today; every seventh shares its day with the one
    // before.
    TTablesTransaction fillUps(*tables);
    std::vector<double> odometer(Vehicles + 1, 0);
    const int fills = FuelRows / Vehicles;
    for (int i = 0; i < FuelRows; ++i) {
      // Rows go round the vehicles: row 250 is fill 2 of vehicle 51, and each vehicle ends with
      // fills 0 to 999.
      const int vehicle = i % Vehicles + 1;
      const int fill = i / Vehicles;
      TFuelRecord& r = tables->FuelRec;
      r.Clear();
      r.VehicleIntID = vehicle;
      // Fill 0 lies 3,000 days back and fill 999 three days back, so none is in the future. Where
      // fill % 7 is 6 the date moves up three days: fill 6 goes from today - 2982 to today - 2979,
      // the day of fill 7, which gives days with two readings.
      r.Date = today - (fills - fill) * 3 + (fill % 7 == 6 ? 3 : 0);
      r.LastOdom = odometer[vehicle];
      odometer[vehicle] += 250 + (i % 37) + 0.5;
      r.ThisOdom = odometer[vehicle];
      r.Gallons = 9.5 + (i % 5);
      r.Amount = r.Gallons * 1.37;
      int32_t id = 0;
      tables->SaveRecord(rkFuel, id);
    }
    fillUps.Commit();

    // Dates from a year back to a year ahead; mileages around each vehicle's latest reading.
    TTablesTransaction reminders(*tables);
    for (int i = 0; i < Reminders; ++i) {
      // Because 100 is a multiple of 10, i % 10 is the same for all ten reminders of a vehicle:
      // vehicles 1 to 4 get date reminders only, vehicle 5 gets ones with both limits, vehicles 6
      // to 10 mileage only, and so on.
      const int vehicle = i % Vehicles + 1;
      TReminderRecord& r = tables->ReminderRec;
      r.Clear();
      r.VehicleIntID = vehicle;
      r.VehicleName = "2004 Honda Civic";
      r.RemindText = "Reminder " + std::to_string(i);
      if (i % 10 < 4) {
        // Multiplying by 7919, which shares no factor with 730, scatters the dates from today -
        // 365 to today + 364 with the same offsets in each run. For i = 1, 7919 % 730 is 619, so
        // the date is today + 254.
        r.ShowDate = today - 365 + (i * 7919) % 730;
        if (i % 10 == 2)
          r.LeadDays = 30;
      } else if (i % 10 == 4) {
        r.ShowDate = today - 90 + (i * 7919) % 365;
        r.Mileage = int32_t(odometer[vehicle]) - 3000 + (i * 7919) % 6000;
        r.IntervalMonths = 6;
        r.IntervalDist = 5000;
        r.LeadDays = 14;
        r.LeadDist = 500;
      } else {
        r.ShowDate = NoDate;
        // From 5,000 below to 4,999 above the latest reading. For i = 5, 39595 % 10000 is 9595, so
        // 4,595 above it.
        r.Mileage = int32_t(odometer[vehicle]) - 5000 + (i * 7919) % 10000;
      }
      int32_t id = 0;
      tables->SaveRecord(rkReminder, id);
    }
    reminders.Commit();
    fuelFile = (fs::path(tables->DataFolder()) / "kxtbl102.FF2").string();
    reminderFile = (fs::path(tables->DataFolder()) / "kxtbl106.FF2").string();
  }

  rovanta::test::TDataFolder folder;
  // Must stay below folder: members are initialised in declaration order, and the constructor body
  // already saves through this pointer.
  TfmTables* const tables = &*folder;
  std::string fuelFile;
  std::string reminderFile;
};

// main() calls this before the benchmarks, which keeps the building out of the timings;
// DueCheck_Tables itself never calls it.
TBenchData& Data() {
  static TBenchData data;
  return data;
}

// One table file opened read-only with the page cache the engine gives each table.
class TRawFile {
public:
  explicit TRawFile(const std::string& file) {
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
      throw std::runtime_error("cannot open " + file);
    // A negative cache_size is in KiB, so this is 32 MiB.
    sqlite3_exec(db, "PRAGMA cache_size=-32768", nullptr, nullptr, nullptr);
  }
  ~TRawFile() {
    // Statements go first: sqlite3_close refuses with SQLITE_BUSY while one is still open.
    for (sqlite3_stmt* s : statements)
      sqlite3_finalize(s);
    sqlite3_close(db);
  }
  // The returned statement belongs to this object, so callers must not finalize it. SQLite keeps
  // its own copy of the text, which lets callers pass a temporary string.
  sqlite3_stmt* Prepare(const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK)
      throw std::runtime_error(sqlite3_errmsg(db));
    statements.push_back(s);
    return s;
  }

private:
  sqlite3* db = nullptr;
  std::vector<sqlite3_stmt*> statements;
};

size_t lastTablesCount = 0;
size_t lastSqliteCount = 0;

void DueCheck_Tables(benchmark::State& state) {
  TfmShowReminder window;
  for (auto _ : state) {
    window.CollectDueReminders();
    lastTablesCount = window.Reminders().size();
  }
  state.counters["due"] = double(lastTablesCount);
}

void DueCheck_Sqlite(benchmark::State& state) {
  TRawFile reminderFile(Data().reminderFile);
  TRawFile fuelFile(Data().fuelFile);
  // The row lambda below reads these by position, 0 to 7, so the two orders must change together.
  constexpr const char* columns =
      "\"InternalID\", \"VehicleIntID\", \"ShowDate\", \"Mileage\", "
      "\"IntervalMonths\", \"IntervalDist\", \"LeadDays\", \"LeadDist\"";
  sqlite3_stmt* byDate =
      reminderFile.Prepare((std::string("SELECT ") + columns +
                            " FROM \"Records\" WHERE \"ShowDate\" BETWEEN ? AND ? "
                            "ORDER BY \"ShowDate\" DESC, \"InternalID\" DESC")
                               .c_str());
  // The lower bound of 1 leaves out reminders with mileage 0.
  sqlite3_stmt* byMileage =
      reminderFile.Prepare((std::string("SELECT ") + columns +
                            " FROM \"Records\" WHERE \"Mileage\" BETWEEN 1 AND 10000000 "
                            "ORDER BY \"Mileage\", \"InternalID\"")
                               .c_str());
  // Newest day first, so readingOf can stop at the first row of an older day.
  sqlite3_stmt* latest = fuelFile.Prepare(
      "SELECT \"Date\", \"ThisOdom\" FROM \"Records\" WHERE \"VehicleIntID\" = ? "
      "AND \"Date\" BETWEEN ? AND ? ORDER BY \"VehicleIntID\" DESC, \"Date\" DESC, "
      "\"InternalID\" DESC");
  const double first = DayNumberToDateTime(FirstDayNumber);
  const double last = DayNumberToDateTime(LastDayNumber);
  const auto row = [](sqlite3_stmt* s) {
    TReminderRecord r;
    r.InternalID = sqlite3_column_int(s, 0);
    r.VehicleIntID = sqlite3_column_int(s, 1);
    r.ShowDate = DateTimeToDayNumber(sqlite3_column_double(s, 2));
    r.Mileage = sqlite3_column_int(s, 3);
    r.IntervalMonths = sqlite3_column_int(s, 4);
    r.IntervalDist = sqlite3_column_int(s, 5);
    r.LeadDays = sqlite3_column_int(s, 6);
    r.LeadDist = sqlite3_column_int(s, 7);
    return r;
  };
  for (auto _ : state) {
    std::vector<int32_t> due;
    const int32_t today = TodayDayNumber();
    std::unordered_map<int32_t, int64_t> readings; // each vehicle read once, as ours does
    // Gives the highest reading of the vehicle's latest day, queried once per iteration and then
    // taken from the map. With this data two rows are read: fill 999, then fill 998 three days
    // earlier, which ends the loop. A vehicle without rows is stored too, so it is not queried
    // again.
    const auto readingOf = [&](int32_t vehicle) {
      auto reading = readings.find(vehicle);
      if (reading == readings.end()) {
        // The break below can leave the statement on a row, and SQLite rejects new bindings until
        // it is reset.
        sqlite3_reset(latest);
        sqlite3_bind_int(latest, 1, vehicle);
        sqlite3_bind_double(latest, 2, first);
        sqlite3_bind_double(latest, 3, last);
        double best = 0;
        bool any = false;
        double date = 0;
        while (sqlite3_step(latest) == SQLITE_ROW) {
          const double d = sqlite3_column_double(latest, 0);
          const double value = sqlite3_column_double(latest, 1);
          if (!any) {
            date = d;
            best = value;
            any = true;
          } else if (int64_t(d) != int64_t(date)) {
            break;
          } else if (value > best) {
            best = value;
          }
        }
        reading = readings.emplace(vehicle, RoundOdometer(best)).first;
      }
      return reading->second;
    };
    // The fuel table is queried only when DueByReading says the reading matters; otherwise 0 is
    // passed.
    const auto statusOf = [&](const TReminderRecord& r) {
      return DueStatus(r, today, DueByReading(r) ? readingOf(r.VehicleIntID) : 0);
    };
    sqlite3_reset(byDate);
    sqlite3_bind_double(byDate, 1, first);
    sqlite3_bind_double(byDate, 2, last);
    while (sqlite3_step(byDate) == SQLITE_ROW) {
      const TReminderRecord r = row(byDate);
      if (!DueByDate(r))
        continue;
      // A reminder with both a date and a mileage can turn up in both passes. status.byDate
      // decides which one keeps it, this pass if true and the mileage pass if false, so it is
      // counted once.
      const TDueStatus status = statusOf(r);
      if (status.state != TDueState::NotDue && status.byDate)
        due.push_back(r.InternalID);
    }
    sqlite3_reset(byMileage);
    while (sqlite3_step(byMileage) == SQLITE_ROW) {
      const TReminderRecord r = row(byMileage);
      const TDueStatus status = statusOf(r);
      if (status.state != TDueState::NotDue && !status.byDate)
        due.push_back(r.InternalID);
    }
    lastSqliteCount = due.size();
    benchmark::DoNotOptimize(due);
  }
  state.counters["due"] = double(lastSqliteCount);
}

BENCHMARK(DueCheck_Tables)->Unit(benchmark::kMillisecond);
BENCHMARK(DueCheck_Sqlite)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
  // Qt picks its platform plugin when the application object is made, so this must come first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  // Stops on a mistyped option before the slow building of the tables.
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  std::printf("Building %d fuel rows and %d reminders over %d vehicles...\n", FuelRows, Reminders,
              Vehicles);
  std::fflush(stdout);
  Data();
  rovanta::bench::TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios({"DueCheck"}, "Tables", "Sqlite");
  // In seconds, hence the 0.1 below; a negative value prints no verdict.
  const double wall = reporter.Wall("DueCheck_Tables");
  if (wall >= 0)
    std::printf("\nDueCheck target (under 100 ms, wall clock): %s\n",
                wall < 0.1 ? "met" : "MISSED");
  // A count of 0 is taken as a side that did not run, as when a filter picks one benchmark. Two
  // differing nonzero counts make the program exit with 1.
  if (lastTablesCount && lastSqliteCount && lastTablesCount != lastSqliteCount) {
    std::printf("The two sides found different reminders due: %zu and %zu\n", lastTablesCount,
                lastSqliteCount);
    return 1;
  }
  benchmark::Shutdown();
  return 0;
}
