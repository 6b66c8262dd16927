// A change over several tables, killed dead at every step of its commit (each sync and each delete
// of a file), leaves the tables with all of the change or none of it, and every later open works,
// whether the program or a tool that only reads opens the folder first.
#include "common/tablesDump.h"
#include "common/testSupport.h"
#include "common/upgradeFixture.h"
#include "core/auSchema.h"
#include "core/auTables.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace rovanta::test;

namespace {

// Two vehicles with records in every table; the first uses the station "Shel", which "Shell"
// spells right.
void FillProgramFolder(const fs::path& program) {
  fs::create_directories(program);
  ASSERT_TRUE(CreateDataOnNewInstallation(program));
  TfmTables t(program.string());
  t.OpenDatabase();
  t.SetTablesActive(true);
  auto label = [&t](TLabelKind kind, const char* text) {
    TLabelRecord l;
    l.Kind = kind;
    l.Label = text;
    t.Write(l);
    return l.InternalID;
  };
  const int32_t shel = label(lkStation, "Shel");
  label(lkStation, "Shell");
  for (const char* name : {"Wagon", "Coupe"}) {
    TVehicleRecord v;
    v.Name = name;
    v.Make = label(lkMake, name);
    t.Write(v);
    for (int i = 0; i < 6; ++i) {
      TFuelRecord f;
      f.VehicleIntID = v.InternalID;
      f.Date = 150000 + 10 * i;
      f.LastOdom = 1000 + 300.0 * i;
      f.ThisOdom = f.LastOdom + 300;
      f.Gallons = 10.5;
      f.Amount = 31.2;
      f.StationIntID = shel;
      t.Write(f);
    }
    TServiceRecord s;
    s.VehicleIntID = v.InternalID;
    s.Date = 150020;
    s.Odom = 1500;
    s.StationIntID = shel;
    s.Cost = 89.5;
    t.Write(s);
    TReminderRecord r;
    r.VehicleIntID = v.InternalID;
    r.RemindText = "Oil change";
    r.Mileage = 5000;
    r.IntervalDist = 3000;
    t.Write(r);
    TAccessoryRecord a;
    a.VehicleIntID = v.InternalID;
    a.ACCIntID = label(lkAccessory, "Roof box");
    t.Write(a);
    TInsuranceRecord ins;
    ins.VehicleIntID = v.InternalID;
    t.Write(ins);
    TPurchaseRecord p;
    p.VehicleIntID = v.InternalID;
    p.Price = 12000;
    t.Write(p);
  }
}

// What the tables hold, and how many columns each table file has.
struct TState {
  std::string rows;
  std::vector<size_t> columns;
  bool operator==(const TState&) const = default;
};

std::vector<size_t> ColumnCounts(const fs::path& data) {
  std::vector<size_t> counts;
  for (TRecordKind kind : TableListOrder)
    counts.push_back(ff2::ReadTableFile((data / (std::string(TableName(kind)) + ".FF2")).string(),
                                        TableName(kind))
                         .columns.size());
  return counts;
}

// Opened as the report and export tools open a folder: only reading.
TState ReadAsTool(const fs::path& program) {
  TState s;
  {
    TfmTables t(program.string());
    t.OpenTablesForReading((program / "data").string());
    s.rows = DumpTables(t);
  }
  s.columns = ColumnCounts(program / "data");
  return s;
}

// Opened as the program opens it, closed and opened once more.
TState OpenAsProgram(const fs::path& program) {
  TState s;
  {
    TfmTables t(program.string());
    t.OpenDatabase();
    t.SetTablesActive(true);
    s.rows = DumpTables(t);
    t.SetTablesActive(false);
    t.SetTablesActive(true);
    EXPECT_EQ(DumpTables(t), s.rows);
  }
  s.columns = ColumnCounts(program / "data");
  return s;
}

// Files the engine leaves only while a commit is under way.
std::vector<std::string> Leftovers(const fs::path& data) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(data)) {
    const std::string name = entry.path().filename().string();
    if (name.find("-journal") != std::string::npos || name.find("-mj") != std::string::npos)
      names.push_back(name);
  }
  return names;
}

struct TRun {
  int status = 0;
  std::string output;
};

TRun RunHelper(const fs::path& program, const std::string& change, int step,
               const std::string& file) {
  const std::string helper = (BinDir() / "commitKillHelper").string();
  const std::string stepText = std::to_string(step);
  int out[2];
  if (::pipe(out) != 0)
    return {-1, "no pipe"};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out[1], 1);
    ::dup2(out[1], 2);
    ::close(out[0]);
    ::execl(helper.c_str(), helper.c_str(), program.c_str(), change.c_str(), stepText.c_str(),
            file.empty() ? nullptr : file.c_str(), nullptr);
    ::_exit(127);
  }
  ::close(out[1]);
  TRun run;
  char buffer[512];
  ssize_t n = 0;
  while ((n = ::read(out[0], buffer, sizeof buffer)) > 0)
    run.output.append(buffer, static_cast<size_t>(n));
  ::close(out[0]);
  ::waitpid(pid, &run.status, 0);
  return run;
}

bool Killed(int status) {
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST(CommitKill, EveryStepOfEveryChangeOverSeveralTablesLeavesAllOrNothing) {
  const std::string importFile = (SourceDir() / "tests/fixtures/import/drivvo.csv").string();
  const struct {
    const char* change;
    bool earlierVersion;
  } changes[] = {{"import", false},
                 {"convert", false},
                 {"delete", false},
                 {"merge", false},
                 {"upgrade", true}};
  for (const auto& c : changes) {
    SCOPED_TRACE(c.change);
    TTempDir base;
    const fs::path model = base / "model";
    if (c.earlierVersion)
      ExpandTablesBeforeUnits(model / "data");
    else
      FillProgramFolder(model);
    const TState before = ReadAsTool(model);
    const std::string file = std::string(c.change) == "import" ? importFile : std::string();

    // The change in full, to know its end state and how many steps its commit takes.
    fs::copy(model, base / "whole", fs::copy_options::recursive);
    const TRun whole = RunHelper(base / "whole", c.change, 0, file);
    ASSERT_TRUE(WIFEXITED(whole.status) && WEXITSTATUS(whole.status) == 0) << whole.output;
    int steps = 0, superJournals = 0;
    ASSERT_EQ(std::sscanf(whole.output.c_str(), "steps %d super %d", &steps, &superJournals), 2)
        << whole.output;
    // One commit over several table files, not one commit per file.
    EXPECT_EQ(superJournals, 1) << whole.output;
    const TState after = ReadAsTool(base / "whole");
    ASSERT_FALSE(after == before);

    int sawBefore = 0, sawAfter = 0;
    for (int step = 1; step <= steps; ++step) {
      SCOPED_TRACE("killed at step " + std::to_string(step));
      const fs::path program = base / ("killed-" + std::to_string(step));
      fs::copy(model, program, fs::copy_options::recursive);
      const TRun run = RunHelper(program, c.change, step, file);
      ASSERT_TRUE(Killed(run.status)) << run.status << " " << run.output;
      // Every other time a tool that only reads comes first: it rolls back what was cut short too.
      TState first = step % 2 ? ReadAsTool(program) : OpenAsProgram(program);
      if (c.earlierVersion && step % 2 == 0)
        EXPECT_EQ(first.columns, after.columns) << "the program brings the folder up to date";
      else
        EXPECT_TRUE(first == before || first == after);
      sawBefore += first == before;
      sawAfter += first == after;
      const TState second = step % 2 ? OpenAsProgram(program) : ReadAsTool(program);
      EXPECT_EQ(second.rows, first.rows);
      EXPECT_EQ(Leftovers(program / "data"), std::vector<std::string>{});
      fs::remove_all(program);
    }
    // The commit point lies inside the steps: a kill before it keeps nothing, after it all.
    EXPECT_GT(sawBefore, 0);
    EXPECT_GT(sawAfter, 0);
  }
}

} // namespace
