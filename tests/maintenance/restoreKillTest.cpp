// A restore killed at any point leaves every table file either the old or the restored one, and
// the program that starts next finds the whole set of one or the other.
#include "maintenance/auLHA.h"
#include "maintenance/maintenanceTestSupport.h"
#include "core/auSchema.h"
#include "common/scriptedDialogs.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace rovanta::test;

namespace {

// Runs the helper on the folder; answers how it ended.
int RunHelper(const fs::path& program, const fs::path& set, const std::string& point) {
  const std::string helper = (BinDir() / "restoreKillHelper").string();
  const pid_t pid = fork();
  if (pid == 0) {
    execl(helper.c_str(), helper.c_str(), program.c_str(), set.c_str(), point.c_str(), nullptr);
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

TEST(RestoreKill, EveryTableFileIsOldOrRestoredAndTheProgramStarts) {
  TScriptedDialogs dialogs;
  // A template folder: a set of the first state, then the tables changed.
  TTempDir base;
  const fs::path program = base / "program";
  const fs::path set = base / "set";
  fs::create_directories(set);
  fs::create_directories(program);
  TTableBytes restored, old;
  {
    ASSERT_TRUE(CreateDataOnNewInstallation(program));
    TfmTables tables(program.string());
    tables.OpenDatabase();
    tables.SetTablesActive(true);
    FillTables(tables, 1, 30, 20000);
    {
      Tfmlha progress;
      progress.HardDiskSegSize = 8192;
      ASSERT_TRUE(progress.BackupTables(QString::fromStdString(set.string() + "/")));
    }
    restored = ReadTables(program / "data");
    FillTables(tables, 2);
    tables.DeleteVehicle(1);
  }
  old = ReadTables(program / "data");
  ASSERT_EQ(old.size(), 8u);
  for (const auto& [name, bytes] : old)
    ASSERT_NE(bytes, restored.at(name)) << name;

  struct TCase {
    const char* point;
    bool restoredAfterStart; // the replacement had been decided
  } cases[] = {{"expanding", false}, {"expanded", false},  {"marked", true}, {"replaced-1", true},
               {"replaced-5", true}, {"replaced-8", true}, {"done", true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.point);
    TTempDir run;
    fs::copy(program, run / "program", fs::copy_options::recursive);
    const int status = RunHelper(run / "program", set, c.point);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

    const TTableBytes killed = ReadTables(run / "program" / "data");
    ASSERT_EQ(killed.size(), 8u);
    for (const auto& [name, bytes] : killed)
      EXPECT_TRUE(bytes == old.at(name) || bytes == restored.at(name)) << name;

    {
      TfmMain main(QString::fromStdString((run / "program").string()));
      EXPECT_EQ(ReadTables(run / "program" / "data"), c.restoredAfterStart ? restored : old);
      EXPECT_EQ(VehicleNames(*fmTables), c.restoredAfterStart
                                             ? std::vector<std::string>{"Vehicle 1"}
                                             : std::vector<std::string>{"Vehicle 2"});
      FillTables(*fmTables, 3, 1);
    }
    EXPECT_FALSE(fs::exists(run / "program" / "data" / "~restore"));
  }
}

} // namespace
