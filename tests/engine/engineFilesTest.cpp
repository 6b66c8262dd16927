// The table engine and its files: damaged files, exclusive opens, durability when the process is
// killed, packing, and the client settings file.
#include "common/faultVfs.h"
#include "engine/engineTestTables.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace rovanta::test;
using ff2::EEngineError;

namespace {

namespace fs = std::filesystem;

class EngineFiles : public ::testing::Test, public TEngineFixture {};

std::string OpenError(ff2::TTable& t) {
  try {
    t.Open();
  } catch (const EEngineError& e) {
    return e.what();
  }
  return "opened";
}

TEST_F(EngineFiles, BadFilesGiveAnErrorNamingTableAndFile) {
  struct TCase {
    const char* what;
    std::optional<std::string> bytes; // none: no file at all
    const char* reason;
  };
  std::string garbage;
  for (int i = 0; i < 3000; ++i)
    garbage += static_cast<char>((i * 7919) % 251);
  const std::vector<TCase> cases = {
      {"missing", std::nullopt, "does not exist"},
      {"empty", std::string(), "empty"},
      {"garbage", garbage, "not a database"},
      {"short garbage", std::string("SQLite format 3"), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::path file = dir / "kxtbl102.FF2";
    fs::remove(file);
    if (c.bytes)
      WriteFileBytes(file, *c.bytes);
    ff2::TTable t(db, "kxtbl102");
    std::string m = OpenError(t);
    EXPECT_NE(m.find("Table kxtbl102: cannot open file " + file.string() + ": "), std::string::npos)
        << m;
    EXPECT_NE(m.find(c.reason), std::string::npos) << m;
    EXPECT_FALSE(t.Active());
    // Nothing is created or changed over a bad file.
    EXPECT_EQ(fs::exists(file), c.bytes.has_value());
    if (c.bytes) {
      EXPECT_EQ(ReadFileBytes(file), *c.bytes);
    }
  }
  // A foreign SQLite file is no table either.
  fs::path foreign = dir / "foreign.FF2";
  sqlite3* raw = nullptr;
  sqlite3_open(foreign.c_str(), &raw);
  sqlite3_exec(raw, "CREATE TABLE t(x)", nullptr, nullptr, nullptr);
  sqlite3_close(raw);
  ff2::TTable t(db, "foreign");
  EXPECT_NE(OpenError(t).find("holds no table"), std::string::npos);
}

TEST_F(EngineFiles, ExclusiveOpenRefusesOthersInThisProcess) {
  Create()->Close();
  auto holder = OpenTable("trips", true);
  ff2::TTable other(db, "trips");
  EXPECT_NE(OpenError(other).find("open exclusively"), std::string::npos);
  holder->Close();
  other.Open();
  ff2::TTable wants(db, "trips");
  wants.SetExclusive(true);
  EXPECT_NE(OpenError(wants).find("cannot be opened exclusively"), std::string::npos);
  other.Close();
  wants.Open();
  EXPECT_TRUE(wants.Active());
}

// Runs `child` in a forked process that holds the table until the parent lets it go.
class TChildHolder {
public:
  template <class F> explicit TChildHolder(F child) {
    int toParent[2], toChild[2];
    if (pipe(toParent) != 0 || pipe(toChild) != 0)
      throw std::runtime_error("pipe");
    pid = fork();
    if (pid == 0) {
      char c = child() ? 'y' : 'n';
      (void)!write(toParent[1], &c, 1);
      (void)!read(toChild[0], &c, 1);
      _exit(0);
    }
    close(toParent[1]);
    close(toChild[0]);
    readFd = toParent[0];
    writeFd = toChild[1];
    char c = 0;
    (void)!read(readFd, &c, 1);
    childOk = c == 'y';
  }
  ~TChildHolder() {
    (void)!write(writeFd, "x", 1);
    int status = 0;
    waitpid(pid, &status, 0);
    close(readFd);
    close(writeFd);
  }
  bool childOk = false;

private:
  pid_t pid = -1;
  int readFd = -1, writeFd = -1;
};

// Inside one program tables are shared unless opened exclusively; a table open in one program is
// never opened by another, which also makes every exclusive open exclusive across programs.
TEST_F(EngineFiles, TableOpenInAnotherProgramIsRefused) {
  Create()->Close();
  std::string folder = dir.str();
  auto holdIn = [folder](bool exclusive) {
    return [folder, exclusive] {
      // Left open on purpose until the child process ends.
      auto* e = new ff2::TEngine;
      e->AddAlias("Data", folder);
      auto* d = new ff2::TDatabase(*e);
      d->SetAliasName("Data");
      d->Open();
      auto* held = new ff2::TTable(*d, "trips");
      held->SetExclusive(exclusive);
      try {
        held->Open();
      } catch (const EEngineError&) {
        return false;
      }
      return true;
    };
  };
  {
    TChildHolder child(holdIn(true));
    ASSERT_TRUE(child.childOk);
    ff2::TTable t(db, "trips");
    // The program that holds it is named, as the system knows it (a fork of this test).
    std::string m = OpenError(t);
    EXPECT_NE(m.find("the table is in use by engineFilesTest (process "), std::string::npos) << m;
  }
  {
    TChildHolder child(holdIn(false));
    ASSERT_TRUE(child.childOk);
    ff2::TTable t(db, "trips");
    t.SetExclusive(true);
    EXPECT_NE(OpenError(t).find("in use by engineFilesTest"), std::string::npos);
    t.SetExclusive(false);
    EXPECT_NE(OpenError(t).find("in use by engineFilesTest"), std::string::npos);
  }
  auto t = OpenTable("trips", true);
  EXPECT_TRUE(t->Active());
}

TEST_F(EngineFiles, NoPostedRowIsLostWhenTheProcessIsKilled) {
  Create()->Close();
  fs::path idsFile = dir / "ids.txt";
  std::string folder = dir.str();
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ff2::TEngine e;
    e.AddAlias("Data", folder);
    ff2::TDatabase d(e);
    d.SetAliasName("Data");
    d.Open();
    ff2::TTable t(d, "trips");
    t.Open();
    FILE* out = std::fopen(idsFile.c_str(), "w");
    for (int i = 0;; ++i) {
      int64_t id = AddTrip(t, {i % 5, 36000.0 + i, i * 1.5, "row"});
      std::fprintf(out, "%lld\n", static_cast<long long>(id));
      std::fflush(out); // reported only after Post returned
    }
  }
  // Let it run until some rows are in, then kill it without warning.
  for (int i = 0; i < 400; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::error_code ec;
    if (fs::file_size(idsFile, ec) > 200 && !ec)
      break;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);

  std::set<int64_t> reported;
  {
    std::ifstream in(idsFile);
    long long id;
    while (in >> id)
      reported.insert(id);
  }
  ASSERT_GT(reported.size(), 10u);

  auto t = OpenTable(); // rolls back whatever the killed process left half done
  std::set<int64_t> present;
  for (t->First(); !t->Eof(); t->Next())
    present.insert(t->AsInteger("InternalID"));
  for (int64_t id : reported)
    EXPECT_TRUE(present.count(id)) << "row " << id << " was lost";
  t->Close();

  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open_v2((dir / "trips.FF2").c_str(), &raw, SQLITE_OPEN_READONLY, nullptr),
            SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(raw, "PRAGMA integrity_check", -1, &st, nullptr);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok");
  sqlite3_finalize(st);
  sqlite3_close(raw);
}

TEST_F(EngineFiles, PackRunsInTheBackgroundKeepsTheDataAndShrinksTheFile) {
  auto t = Create();
  t->StartTransaction();
  for (int i = 0; i < 3000; ++i)
    AddTrip(*t, {i % 7, 36000.0 + i, i * 0.5, "label" + std::to_string(i)});
  t->Commit();
  // Keep every tenth row.
  t->StartTransaction();
  for (t->First(); !t->Eof();) {
    if (t->AsInteger("InternalID") % 10 != 0)
      t->Delete();
    else
      t->Next();
  }
  t->Commit();
  std::vector<int64_t> before = WalkIds(*t);
  ASSERT_EQ(before.size(), 300u);
  EXPECT_THROW(db.PackTable("trips"), EEngineError); // open tables are not packed
  t->Close();

  auto size = fs::file_size(dir / "trips.FF2");
  int task = db.PackTable("trips");
  ff2::TTaskStatus status;
  for (int i = 0; i < 2000 && !(status = engine.TaskStatus(task)).completed; ++i) {
    EXPECT_GE(status.percentDone, 0);
    EXPECT_LE(status.percentDone, 100);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(status.completed);
  EXPECT_EQ(status.error, "");
  EXPECT_EQ(status.percentDone, 100);
  EXPECT_LT(fs::file_size(dir / "trips.FF2"), size / 2);
  t->Open();
  EXPECT_EQ(WalkIds(*t), before);
  t->SetIndexName("VehicleDate");
  EXPECT_EQ(WalkIds(*t).size(), 300u);
  t->Close();

  // Start errors come at once; errors of the work come in the status.
  EXPECT_THROW(db.PackTable("missing"), EEngineError);
  WriteFileBytes(dir / "junk.FF2", std::string(4096, 'j'));
  int bad = db.PackTable("junk");
  while (!(status = engine.TaskStatus(bad)).completed)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_NE(status.error.find("junk"), std::string::npos) << status.error;
}

// The engine's word on a transaction is SQLite's: a commit that fails on a full disk has been
// rolled back, so no transaction is open any more, the rows are those from before, and the next
// transaction can start.
TEST_F(EngineFiles, AFailedCommitLeavesNoTransactionBehind) {
  TFaultVfs disk;
  auto t = Create();
  const int64_t kept = AddTrip(*t, {1, 1, 1, "kept"});

  t->StartTransaction();
  for (int i = 0; i < 50; ++i)
    AddTrip(*t, {2, 2, 2, "lost"});
  EXPECT_EQ(t->RecordCount(), 51);
  disk.full = true;
  EXPECT_THROW(t->Commit(), EEngineError);
  disk.full = false;

  EXPECT_FALSE(t->InTransaction());
  EXPECT_THROW(t->Rollback(), EEngineError); // nothing to roll back
  EXPECT_EQ(t->RecordCount(), 1);
  EXPECT_EQ(WalkIds(*t), std::vector<int64_t>{kept});

  t->StartTransaction();
  EXPECT_TRUE(t->InTransaction());
  AddTrip(*t, {3, 3, 3, "later"});
  t->Commit();
  EXPECT_FALSE(t->InTransaction());
  t.reset();
  EXPECT_EQ(OpenTable()->RecordCount(), 2);
}

// An index added to a file that has rows: the rows written before its key column was added, and
// those that left it empty, get the column's former value or the empty value, so that walking the
// new index meets every row both ways and a search finds them.
TEST_F(EngineFiles, AnIndexAddedToAFileWithRowsGivesEveryRowItsPlace) {
  ff2::CreateTable(dir.str(), TripTableDef());
  {
    auto t = OpenTable();
    for (int i = 0; i < 5; ++i)
      AddTrip(*t, {1, 45000.0 + i, 100.0 * i, "T" + std::to_string(i)});
  }
  ff2::TTableDef later = TripTableDef();
  later.columns.push_back({"Grade", ff2::TColumnType::Id, 0, -1});
  later.indexes.push_back({"GradeIndex", {"Grade"}});
  later.indexes.push_back({"KindIndex", {"Kind"}}); // a column of before, empty in every row
  EXPECT_EQ(db.AddMissingColumns({later}), std::vector<std::string>{"trips"});
  const std::string upToDate = ReadFileBytes(dir / "trips.FF2");
  EXPECT_TRUE(db.AddMissingColumns({later}).empty());
  EXPECT_EQ(ReadFileBytes(dir / "trips.FF2"), upToDate);

  auto t = OpenTable();
  const std::vector<int64_t> all = WalkIds(*t);
  ASSERT_EQ(all.size(), 5u);
  for (const char* index : {"GradeIndex", "KindIndex"}) {
    SCOPED_TRACE(index);
    t->SetIndexName(index);
    EXPECT_EQ(WalkIds(*t), all);
    std::vector<int64_t> back = WalkIds(*t, false);
    std::reverse(back.begin(), back.end());
    EXPECT_EQ(back, all);
  }
  t->First();
  EXPECT_FALSE(t->IsNull("Grade"));
  EXPECT_EQ(t->AsInteger("Grade"), -1);
  EXPECT_EQ(t->AsInteger("Kind"), 0);
  int found = 0;
  t->Scan("GradeIndex", {int64_t{-1}}, {int64_t{-1}}, true, [&found](const ff2::TScanRow&) {
    ++found;
    return true;
  });
  EXPECT_EQ(found, 5);
}

// An index that cannot be added changes nothing, the columns that came with it included.
TEST_F(EngineFiles, AnIndexThatCannotBeAddedToAFileChangesNothing) {
  struct TCase {
    const char* name;
    ff2::TIndexDef index;
    const char* error;
  };
  const TCase cases[] = {
      // A text column compares as its table was made.
      {"ignoring letter case", {"CommentsIndex", {"Comments"}, false, true}, "letter case"},
      {"unique over equal keys", {"OneTripEach", {"VehicleIntID"}, true}, "trips.FF2"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(dir / "trips.FF2");
    ff2::CreateTable(dir.str(), TripTableDef());
    {
      auto t = OpenTable();
      AddTrip(*t, {1, 45000, 100, "A"});
      AddTrip(*t, {1, 45001, 200, "B"});
    }
    const std::string before = ReadFileBytes(dir / "trips.FF2");
    ff2::TTableDef later = TripTableDef();
    later.columns.push_back({"Grade", ff2::TColumnType::Id});
    later.indexes.push_back(c.index);
    try {
      db.AddMissingColumns({later});
      ADD_FAILURE() << "brought up to date";
    } catch (const EEngineError& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadFileBytes(dir / "trips.FF2"), before);
    EXPECT_FALSE(db.InTransaction());
  }
}

TEST_F(EngineFiles, SingleUserSettingIsWrittenKeepingTheRestOfTheFile) {
  engine.SetSingleUser(dir.str());
  EXPECT_EQ(ReadFileBytes(dir / "FF2.INI"), "[Client Configuration]\nProtocol=Single User\n");

  WriteFileBytes(dir / "FF2.INI", "[Other]\nProtocol=Keep\n\n[client configuration]\r\n"
                                  "Timeout=5\r\nprotocol = Network\r\n[Last]\nX=1\n");
  engine.SetSingleUser(dir.str());
  EXPECT_EQ(ReadFileBytes(dir / "FF2.INI"), "[Other]\nProtocol=Keep\n\n[client configuration]\n"
                                            "Timeout=5\nProtocol=Single User\n[Last]\nX=1\n");

  WriteFileBytes(dir / "FF2.INI", "[Client Configuration]\nTimeout=5\n\n[Last]\nX=1\n");
  engine.SetSingleUser(dir.str());
  EXPECT_EQ(ReadFileBytes(dir / "FF2.INI"),
            "[Client Configuration]\nTimeout=5\nProtocol=Single User\n\n[Last]\nX=1\n");
}

TEST_F(EngineFiles, DatabaseResolvesItsAliasAndClosesItsTables) {
  Create();
  ff2::TDatabase other(engine);
  other.SetAliasName("Nowhere");
  EXPECT_THROW(other.Open(), EEngineError);
  engine.AddAlias("DATA", (dir / "moved").string()); // same alias, case ignored: replaced
  EXPECT_EQ(engine.AliasPath("data"), (dir / "moved").string());

  ff2::TTable t(db, "trips");
  t.SetIndexName("VehicleDate");
  t.Open();
  db.Close();
  EXPECT_FALSE(t.Active());
  EXPECT_THROW(t.Open(), EEngineError); // database closed
  engine.AddAlias("Data", dir.str());
  db.Open();
  t.Open();
  EXPECT_EQ(t.IndexName(), "VehicleDate"); // kept from the last open
}

} // namespace
