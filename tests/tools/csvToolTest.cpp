// rovanta-csv: import with its summary, dry run, date order, bad rows and duplicates; export in
// both layouts; a data folder the program holds is refused.
#include "common/dataFolder.h"
#include "common/testSupport.h"
#include "common/toolRun.h"
#include "core/auSchema.h"
#include "core/auTables.h"
#include "core/auTools.h"
#include "exchange/exExport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDate>
#include <QProcess>
#include <QStringList>
#include <filesystem>
#include <memory>
#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using rovanta::test::BinDir;
using rovanta::test::ReadFileBytes;
using rovanta::test::SourceDir;
using rovanta::test::TDataFolder;
using rovanta::test::TTempDir;
using rovanta::test::TToolRun;
using ::testing::HasSubstr;

QString Q(const fs::path& p) {
  return QString::fromStdString(p.string());
}

// Starts the tool as a process of its own, so the tests judge what a user of the command line
// gets: the exit code, standard output (out) and standard error (err).
TToolRun RunCsvTool(const QStringList& args) {
  return rovanta::test::RunProgram("rovanta-csv", args);
}

// The name is joined to the import fixtures' folder as a relative path, so it may also lead out of
// it, as "../help/Rovanta.hlp" does below.
QString Fixture(const char* name) {
  return Q(SourceDir() / "tests/fixtures/import" / name);
}

// GoogleTest builds a new fixture object for each test, so the tests share no data folder and each
// starts from its own tables.
class CsvToolTest : public ::testing::Test {
protected:
  // The folder with the tables themselves, which the tool's --data takes; TfmTables is constructed
  // with its parent, dir.str().
  QString Data() const { return Q(dir / "data"); }
  // The tables' contents as Rovanta's CSV, read while the tool is not running.
  QByteArray Stored() {
    // The export is taken before Close, while the tables are open. Close has to follow, because
    // the tool refuses a folder whose tables are held, and the next run in the test would fail for
    // that reason alone.
    const QByteArray csv = ExportRovantaCsv(dir.Open());
    dir.Close();
    return csv;
  }
  TDataFolder dir{TDataFolder::TOpen::Closed};
};

TEST_F(CsvToolTest, ImportsWithItsSummaryAndAddsNothingTheSecondTime) {
  const QByteArray empty = Stored();
  const QStringList import = {"import", Fixture("lubelogger-service.csv"), "--data", Data()};

  // Without --date-order the file's dates can be read both ways, so the run has to stop and ask
  // instead of choosing one.
  TToolRun run = RunCsvTool(import);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.err, HasSubstr("do not show whether the day or the month comes first; give "
                                 "--date-order dmy or mdy."));

  run = RunCsvTool(import + QStringList{"--date-order", "mdy", "--dry-run"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The whole output is compared, not parts of it, so an added, missing or reordered line fails
  // too.
  EXPECT_EQ(run.out, "Layout: LubeLogger\n"
                     "Vehicle \"lubelogger\" (miles, US gallons): a new vehicle\n"
                     "Fuel purchases: 0 would be added, 0 duplicates skipped\n"
                     "Service records: 2 would be added, 0 duplicates skipped\n"
                     "Vehicles: 1 would be added; labels: 2 would be added\n"
                     "Dry run: nothing was stored.\n");
  EXPECT_EQ(Stored(), empty);

  run = RunCsvTool(import + QStringList{"--date-order", "mdy"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_THAT(run.out, HasSubstr("Service records: 2 added, 0 duplicates skipped\n"));
  const QByteArray once = Stored();
  // Guards the last comparison of this test: had the import stored nothing, "unchanged the second
  // time" would hold without proving anything.
  EXPECT_NE(once, empty);

  // Again, into the vehicle named: every row a duplicate.
  run = RunCsvTool(import + QStringList{"--date-order", "mdy", "--vehicle", "LUBELOGGER"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The vehicle was named in capitals and is still found as the stored "lubelogger", so the match
  // ignores case and no second vehicle is made.
  EXPECT_THAT(run.out, HasSubstr("into vehicle 1 \"lubelogger\"\n"));
  EXPECT_THAT(run.out, HasSubstr("Service records: 0 added, 2 duplicates skipped\n"));
  EXPECT_EQ(Stored(), once);
}

TEST_F(CsvToolTest, BadRowsStopTheImportUnlessSkipped) {
  const QStringList import = {"import", Fixture("fuelio.csv"), "--data", Data()};
  const QByteArray empty = Stored();
  TToolRun run = RunCsvTool(import);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.err, HasSubstr("1 of the rows cannot be read, so nothing was imported:\n"
                                 "fuelio.csv line 9: a fill-up of tank 3, which the file's "
                                 "vehicle does not have"));
  // The readable rows are held back as well: one bad row keeps the whole file out.
  EXPECT_EQ(Stored(), empty);
  run = RunCsvTool(import + QStringList{"--skip-bad"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The three readable rows go in, and the bad one is still reported with its file and line, so
  // skipping is not silent.
  EXPECT_THAT(run.out, HasSubstr("Fuel purchases: 3 added"));
  EXPECT_THAT(run.out, HasSubstr("Rows skipped because they cannot be read: 1\n"
                                 "fuelio.csv line 9: "));
}

TEST_F(CsvToolTest, ExportsBothLayoutsAndTheLubeLoggerOneReadsBack) {
  ASSERT_EQ(RunCsvTool({"import", Fixture("fuelly-fuelups.csv"), Fixture("fuelly-services.csv"),
                        "--data", Data()})
                .exitCode,
            0);
  const fs::path out = dir / "out.csv";
  TToolRun run = RunCsvTool({"export", "--data", Data(), "--out", Q(out)});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The tool's file must equal, byte for byte, what ExportRovantaCsv gives inside the test for the
  // same tables.
  EXPECT_EQ(QByteArray::fromStdString(ReadFileBytes(out)), Stored());

  // One --out gives two files in this layout: the fill-ups under the given name and the services
  // beside it with "-service" before the extension, lube.csv and lube-service.csv.
  run = RunCsvTool(
      {"export", "--data", Data(), "--out", Q(dir / "lube.csv"), "--format", "lubelogger"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(ReadFileBytes(dir / "lube.csv"),
            "Date,Odometer,FuelConsumed,Cost,IsFillToFull,MissedFuelUp,Notes\r\n"
            "2021-05-02,1000,14.2,20.86,True,False,\r\n"
            "2021-05-20,1300,10.5,15.96,False,False,half tank\r\n"
            "2021-06-09,1800,15,22.5,True,True,\r\n");
  // The three services share a date and an odometer reading, and the cost of 222 stands on the
  // first alone, so the column still adds up to 222. Notes containing a comma are quoted.
  EXPECT_EQ(ReadFileBytes(dir / "lube-service.csv"),
            "Date,Odometer,Description,Notes,Cost\r\n"
            "2021-05-15,1250,Tire a,\"both, at once\",222\r\n"
            "2021-05-15,1250,Tire b,\"both, at once\",0\r\n"
            "2021-05-15,1250,Expense,,0\r\n");
  // Back into the same vehicle: nothing new.
  run = RunCsvTool({"import", Q(dir / "lube.csv"), "--data", Data(), "--vehicle", "1"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_THAT(run.out, HasSubstr("Fuel purchases: 0 added, 3 duplicates skipped"));
}

TEST_F(CsvToolTest, RefusalsAndWrongCommandLines) {
  // None of the messages is about the folder "x", so the arguments, and for the last case the
  // file's layout, are expected to be checked before the folder matters.
  struct TCase {
    QStringList args;
    const char* message;
  } cases[] = {
      {{"import", "--data", "x"}, "no file to import"},
      {{"import", "f.csv"}, "--data DIR is missing"},
      {{"import", "f.csv", "--data", "x", "--date-order", "ydm"},
       "--date-order takes dmy, mdy or ymd"},
      {{"export", "--data", "x"}, "--out FILE is missing"},
      {{"export", "--data", "x", "--out", "y", "--format", "fuelly"},
       "export writes --format rovanta or lubelogger"},
      {{"copy", "--data", "x"}, "import or export?"},
      {{"import", Fixture("../help/Rovanta.hlp"), "--data", "x"},
       "is in no layout known here; the layouts recognised are Rovanta, Fuelio, Fuelly, Drivvo, "
       "aCar, LubeLogger, Simply Auto, Spritmonitor."},
  };
  for (const TCase& c : cases) {
    const TToolRun run = RunCsvTool(c.args);
    EXPECT_EQ(run.exitCode, 1) << c.message;
    EXPECT_THAT(run.err, HasSubstr(c.message));
  }
  // The tables the program holds are refused, and nothing is changed.
  const QByteArray before = Stored();
  {
    // The test process plays the running program here. The inner block ends its hold before
    // Stored() opens the same tables again.
    TfmTables held(dir.str());
    held.OpenDatabase();
    held.SetTablesActive(true);
    const TToolRun run = RunCsvTool({"import", Fixture("fuelly-fuelups.csv"), "--data", Data()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(run.err.empty());
  }
  EXPECT_EQ(Stored(), before);
}

// 3,000 fill-ups of one car at twenty stations, as another program's export has them.
QByteArray ManyFillUps() {
  QByteArray csv = "car_name, model, km/l,  odometer, km, litres, price, city_percentage, "
                   "fuelup_date, date_added, tags, notes, missed_fuelup, partial_fuelup, latitude, "
                   "longitude, brand\n";
  // Each row has its own day and odometer reading, from 1000 up to 1000 + 300 * 2999 = 900700, so
  // no row can pass for a duplicate of another. The dates are written year first, so the import
  // needs no --date-order.
  QDate day(2015, 1, 1);
  for (int i = 0; i < 3000; ++i, day = day.addDays(1))
    csv +=
        QStringLiteral("\"Tourer\",\"Skoda Octavia\",0,%1,%2,40.0,1.5,50,%3,%3 12:00:00,\"\",\"\","
                       "0,0,,,\"Station %4\"\n")
            .arg(1000 + 300 * i)
            .arg(i == 0 ? 0 : 300)
            .arg(day.toString(Qt::ISODate))
            .arg(i % 20)
            .toUtf8();
  return csv;
}

// The program's folder on a disk of its own that fills up during the import (a small file system
// where the test may mount one, which takes the superuser; a limit on the size of each file that
// the tool may write otherwise): the import is refused and stores nothing at all. With room again
// the same import stores everything, its labels included.
TEST(CsvToolDisk, AnImportThatFillsTheDiskStoresNothingAndWithRoomEverything) {
  TTempDir dir;
  const fs::path disk = dir / "disk";
  fs::create_directories(disk);
  // Without the superuser no mount is tried; where it is tried and fails, mounted is false too and
  // the file size limit takes over.
  bool mounted = ::geteuid() == 0 && ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=512k") == 0;
  // Declared after dir and so destroyed before it: the file system is detached before the
  // temporary folder is removed.
  TAtExit unmount([&] {
    if (mounted)
      ::umount2(disk.c_str(), MNT_DETACH);
  });
  // Comes after the mount, which would otherwise hide the new data folder beneath an empty file
  // system.
  ASSERT_TRUE(CreateDataOnNewInstallation(disk));
  // The source file lies outside the small disk, so it takes none of the room the import is to run
  // out of.
  const fs::path file = dir / "many.csv";
  rovanta::test::WriteFileBytes(file, ManyFillUps().toStdString());
  const QStringList import = {"import", Q(file), "--data", Q(disk / "data")};
  const auto before = rovanta::test::ReadTables(disk / "data");

  // Started directly and not through RunCsvTool, because the limit has to be set on the child
  // process.
  QProcess tool;
  if (!mounted) {
    // Every file the tool writes may grow to 128 KB, which the fuel table outgrows.
    tool.setChildProcessModifier([] {
      ::signal(SIGXFSZ, SIG_IGN);
      // Set in the child before the tool is executed, so the test itself stays unlimited. With
      // SIGXFSZ ignored, a write beyond the limit returns an error the tool can handle; by default
      // the signal would kill it.
      const rlimit limit{128 * 1024, 128 * 1024};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    });
  }
  tool.start(Q(BinDir() / "rovanta-csv"), import);
  ASSERT_TRUE(tool.waitForFinished(120000));
  EXPECT_EQ(tool.exitCode(), 1);
  const std::string said = tool.readAllStandardError().toStdString();
  EXPECT_THAT(said, HasSubstr("the records are as they were before")) << said;
  // Only the mounted disk really runs out of space; exceeding the file size limit is a different
  // system error, so this wording is not asked for there.
  if (mounted) {
    EXPECT_THAT(said, HasSubstr("database or disk is full"));
  }
  EXPECT_EQ(rovanta::test::ReadTables(disk / "data"), before);

  if (mounted) {
    // A remount changes the size and keeps the contents, so the second import meets the very
    // tables the refused one left. Without a mount nothing needs lifting: the limit ended with the
    // first process.
    ASSERT_EQ(::mount("tmpfs", disk.c_str(), "tmpfs", MS_REMOUNT, "size=16m"), 0);
  }
  const TToolRun run = RunCsvTool(import);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_THAT(run.out, HasSubstr("Fuel purchases: 3000 added, 0 duplicates skipped"));
  // 22 labels are the 20 stations, the make "Skoda" and the model "Octavia", split from the one
  // model column.
  EXPECT_THAT(run.out, HasSubstr("Vehicles: 1 added; labels: 22 added"));
  TfmTables tables(disk.string());
  tables.OpenTablesForReading((disk / "data").string());
  const std::optional<TVehicleRecord> car = tables.FirstRow(ixVehicleId);
  ASSERT_TRUE(car);
  EXPECT_EQ(tables.Row<TLabelRecord>(car->Make)->Label, "Skoda");
  EXPECT_EQ(tables.Row<TLabelRecord>(car->Model)->Label, "Octavia");
  // The last fuel row is the file's last line, i = 2999, and 2999 % 20 = 19 gives its station.
  const std::optional<TFuelRecord> last = tables.LastRow(ixFuelId);
  ASSERT_TRUE(last);
  EXPECT_EQ(tables.Row<TLabelRecord>(last->StationIntID)->Label, "Station 19");
}

} // namespace
