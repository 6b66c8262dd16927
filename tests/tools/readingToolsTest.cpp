// The tools that only read (rovanta-report, rovanta-csv export and --dry-run) read a data folder as
// it is: one of the version before units without bringing it up to date, one on a medium that
// cannot be written, and they change no file. A change cut short by a crash is rolled back by
// whoever opens the folder first; where the folder cannot be written for that, they say so.
#include "common/testSupport.h"
#include "common/toolRun.h"
#include "common/unwritableFolder.h"
#include "common/upgradeFixture.h"
#include "core/auSchema.h"
#include "core/auTables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <filesystem>
#include <map>

namespace {

namespace fs = std::filesystem;
using namespace rovanta::test;
using ::testing::HasSubstr;

QString Q(const fs::path& p) {
  return QString::fromStdString(p.string());
}

TToolRun RunTool(const char* tool, const QStringList& args) {
  return RunProgram(tool, args);
}

// Every file of the folder with its time and bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder))
    files[entry.path().filename().string()] =
        std::to_string(entry.last_write_time().time_since_epoch().count()) + ":" +
        ReadFileBytes(entry.path());
  return files;
}

// Each way a tool only reads, with its output in out.
std::vector<std::pair<const char*, QStringList>> ReadingRuns(const fs::path& data, int32_t vehicle,
                                                             const fs::path& out) {
  const QString id = QString::number(vehicle);
  return {
      {"rovanta-report",
       {"fuel", "--data", Q(data), "--vehicle", id, "--text", Q(out / "fuel.txt")}},
      {"rovanta-report",
       {"vehicle", "--data", Q(data), "--vehicle", id, "--text", Q(out / "v.txt")}},
      {"rovanta-report", {"stats", "--data", Q(data), "--all", "--text", Q(out / "stats.txt")}},
      {"rovanta-csv", {"export", "--data", Q(data), "--out", Q(out / "all.csv")}},
      {"rovanta-csv",
       {"import", Q(SourceDir() / "tests/fixtures/import/drivvo.csv"), "--data", Q(data),
        "--dry-run"}},
  };
}

int32_t FirstVehicle(const fs::path& data) {
  TfmTables tables(data.parent_path().string());
  tables.OpenTablesForReading(data.string());
  const std::optional<TVehicleRecord> first = tables.FirstRow(ixVehicleId);
  return first ? first->InternalID : -1;
}

TEST(ReadingTools, AFolderOfTheVersionBeforeUnitsIsReadAsItIsAndNoFileChanges) {
  TTempDir dir;
  const fs::path data = dir / "data";
  ExpandTablesBeforeUnits(data);
  fs::create_directory(dir / "out");
  const int32_t vehicle = FirstVehicle(data);
  ASSERT_GT(vehicle, 0);
  const auto before = Snapshot(data);
  for (const auto& [tool, args] : ReadingRuns(data, vehicle, dir / "out")) {
    SCOPED_TRACE(args.join(' ').toStdString());
    const TToolRun run = RunTool(tool, args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
  }
  EXPECT_EQ(Snapshot(data), before) << "the tables are read, never brought up to date";
  EXPECT_GT(fs::file_size(dir / "out" / "fuel.txt"), 0u);
  EXPECT_GT(fs::file_size(dir / "out" / "all.csv"), 0u);

  // The same on a medium that cannot be written.
  TUnwritableFolder readOnly(data);
  ASSERT_TRUE(readOnly.Holds());
  for (const auto& [tool, args] : ReadingRuns(data, vehicle, dir / "out")) {
    SCOPED_TRACE(args.join(' ').toStdString());
    const TToolRun run = RunTool(tool, args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
  }
}

// Runs the commit helper of the app tests, killed at a step of an import.
int KillImportAt(const fs::path& program, int step) {
  QProcess helper;
  helper.start(Q(BinDir() / "commitKillHelper"),
               {Q(program), "import", QString::number(step),
                Q(SourceDir() / "tests/fixtures/import/drivvo.csv")});
  helper.waitForFinished(60000);
  return helper.exitStatus() == QProcess::CrashExit ? -1 : helper.exitCode();
}

bool HasHotJournal(const fs::path& data) {
  for (const auto& entry : fs::directory_iterator(data))
    if (entry.path().string().ends_with("-journal")) {
      const std::string bytes = ReadFileBytes(entry.path());
      if (!bytes.empty() && bytes[0] != 0) // a journal is whole once its header is written
        return true;
    }
  return false;
}

TEST(ReadingTools, AChangeCutShortIsRolledBackFirstOrRefusedWithWhatToDoWhereItCannotBe) {
  TTempDir dir;
  const fs::path program = dir / "program";
  fs::create_directories(program);
  ASSERT_TRUE(CreateDataOnNewInstallation(program));
  const fs::path data = program / "data";
  // An import killed in the middle of its commit, with a table's journal whole.
  int step = 1;
  for (; step < 100; ++step) {
    fs::remove_all(dir / "killed");
    fs::copy(program, dir / "killed", fs::copy_options::recursive);
    ASSERT_EQ(KillImportAt(dir / "killed", step), -1) << "step " << step;
    if (HasHotJournal(dir / "killed" / "data"))
      break;
  }
  ASSERT_LT(step, 100);
  const fs::path killed = dir / "killed" / "data";
  const int32_t none = -1;
  {
    TUnwritableFolder readOnly(killed);
    ASSERT_TRUE(readOnly.Holds());
    const TToolRun run = RunTool(
        "rovanta-report", {"stats", "--data", Q(killed), "--all", "--text", Q(dir / "stats.txt")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("the last change to the table was cut short (the program or the "
                                   "computer stopped while it was saved), and it cannot be undone "
                                   "because the file or its folder cannot be written to. Make the "
                                   "data folder writable, or copy it to a disk that can be "
                                   "written, and open it again"));
    // The program says the same.
    TfmTables tables(killed.parent_path().string());
    tables.OpenDatabase();
    try {
      tables.SetTablesActive(true);
      ADD_FAILURE() << "the program opened the tables";
    } catch (const ff2::EEngineError& e) {
      EXPECT_THAT(e.what(), HasSubstr("cannot be undone because the file or its folder cannot be "
                                      "written to"));
    }
  }
  // Once it can be written, the first reader rolls the change back and reads the tables as they
  // were before it.
  const TToolRun run =
      RunTool("rovanta-csv", {"export", "--data", Q(killed), "--out", Q(dir / "after.csv")});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_FALSE(HasHotJournal(killed));
  EXPECT_EQ(FirstVehicle(killed), none) << "the import is undone";
}

} // namespace
