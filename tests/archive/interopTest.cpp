// Interop with independent LHA tools, used as black boxes: archives written by rovanta-lha are
// listed, tested and expanded by lhasa; archives written by jlha (committed fixtures) are listed,
// verified and expanded by the container.
#include "archive/complha.h"
#include "archive/lhaFiles.h"
#include "archive/containerTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <sqlite3.h>
#include <sys/wait.h>

using namespace rovanta::test;
namespace fs = std::filesystem;

namespace {

std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s)
    q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Runs a shell command; the exit status and what it printed.
int RunShell(const std::string& command, std::string* output = nullptr) {
  std::string all;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe)
    return -1;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
    all.append(buffer, n);
  int status = ::pclose(pipe);
  if (output)
    *output = all;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The install script installs both independent archivers, so a missing one is a fault of the
// machine's set-up, not a reason to pass without trying.
bool HaveTool(const std::string& tool) {
  return RunShell("command -v " + tool) == 0;
}

// The file of that name in folder, whatever case the extractor gave it.
fs::path FindIgnoringCase(const fs::path& folder, const std::string& name) {
  for (const auto& e : fs::directory_iterator(folder))
    if (lhafiles::LowerCase(e.path().filename().string()) == lhafiles::LowerCase(name))
      return e.path();
  return folder / name;
}

struct TWritten {
  const char* method;
  const char* level;
};

class OursReadByLhasa : public ::testing::TestWithParam<TWritten> {};

TEST_P(OursReadByLhasa, ListsTestsAndExpandsIdenticalBytes) {
  ASSERT_TRUE(HaveTool("lhasa")) << "lhasa is not installed (scripts/install-deps.sh installs it)";
  const TWritten w = GetParam();
  TTempDir dir;
  // A file that starts with spaces is where decoders that disagree on the initial window would
  // part ways; ours must expand alike in any of them.
  const std::string text = TextBytes(40000);
  // Regions of text, noise and runs every 1.5 KB over several hundred KB: the encoder cuts its
  // blocks where the statistics change and gathers its symbols in several groups.
  std::string patchwork;
  for (int k = 0; patchwork.size() < 300000; ++k)
    patchwork += k % 3 == 0   ? RandomBytes(1500, static_cast<unsigned>(k))
                 : k % 3 == 1 ? text.substr(static_cast<std::size_t>(k * 97) % 30000, 1500)
                              : std::string(1500, static_cast<char>('a' + k % 26));
  const std::vector<std::pair<std::string, std::string>> files = {
      {"text.txt", text},
      {"spaces.txt", std::string(300, ' ') + "hello hello hello" + std::string(100, ' ')},
      {"noise.bin", RandomBytes(10000, 4)},
      {"empty.dat", ""},
      {"mixed.dat", RandomBytes(3000, 8) + std::string(5000, 'z') + text.substr(0, 7000)},
      {"patchwork.dat", patchwork}};
  std::string names;
  for (const auto& [name, bytes] : files) {
    WriteFileBytes(dir / name, bytes);
    names += " " + Quote((dir / name).string());
  }
  const std::string archive = (dir / "ours.lzh").string();
  const std::string tool = Quote((BinDir() / "rovanta-lha").string());
  ASSERT_EQ(RunShell(tool + " c -m " + w.method + " -l " + w.level + " " + Quote(archive) + names),
            0);

  std::string listing;
  ASSERT_EQ(RunShell("lhasa l " + Quote(archive), &listing), 0) << listing;
  for (const auto& [name, bytes] : files)
    EXPECT_NE(lhafiles::LowerCase(listing).find(name), std::string::npos) << listing;
  std::string tested;
  EXPECT_EQ(RunShell("lhasa t " + Quote(archive), &tested), 0) << tested;

  fs::create_directories(dir / "out");
  std::string extracted;
  ASSERT_EQ(
      RunShell("cd " + Quote((dir / "out").string()) + " && lhasa x " + Quote(archive), &extracted),
      0)
      << extracted;
  for (const auto& [name, bytes] : files)
    EXPECT_EQ(ReadFileBytes(FindIgnoringCase(dir / "out", name)), bytes) << name;
}

INSTANTIATE_TEST_SUITE_P(MethodsAndLevels, OursReadByLhasa,
                         ::testing::Values(TWritten{"0", "0"}, TWritten{"0", "1"},
                                           TWritten{"1", "0"}, TWritten{"1", "1"},
                                           TWritten{"5", "0"}, TWritten{"5", "1"}),
                         [](const auto& info) {
                           return std::string("lh") + info.param.method + "_level" +
                                  info.param.level;
                         });

class JlhaReadByOurs : public ::testing::TestWithParam<const char*> {};

TEST_P(JlhaReadByOurs, ListsVerifiesAndExpandsIdenticalBytes) {
  const fs::path fixtures = SourceDir() / "tests/fixtures/jlha";
  const std::vector<std::string> names = {"spaces.txt", "records.txt", "binary.dat"};
  TTempDir dir;
  TCompLHA lha;
  lha.ArchiveName = (fixtures / GetParam()).string();
  ASSERT_TRUE(lha.Scan());
  ASSERT_EQ(lha.FileNames, names);
  for (const auto& info : lha.FileInfos)
    EXPECT_EQ(info.Method, colh5);

  lha.SetTargetPath(dir.str());
  lha.Verify();
  EXPECT_EQ(lha.ProcessedFiles.size(), 3u);
  EXPECT_TRUE(fs::is_empty(dir.path()));

  lha.Expand();
  for (const auto& name : names)
    EXPECT_EQ(ReadFileBytes(dir / name), ReadFileBytes(fixtures / name)) << name;
}

INSTANTIATE_TEST_SUITE_P(Levels, JlhaReadByOurs,
                         ::testing::Values("jlha-lh5-level0.lzh", "jlha-lh5-level1.lzh"));

// Decoders differ in what their -lh1- window holds before the first byte; the independent
// archiver's does not start with spaces. Our -lh1- data never refers there, so it expands alike.
TEST(OursReadByJlha, Lh1DataStartingWithSpaces) {
  ASSERT_TRUE(HaveTool("jlha")) << "jlha is not installed (scripts/install-deps.sh installs it)";
  TTempDir dir;
  const std::string bytes =
      std::string(300, ' ') + "hello hello   hello" + std::string(100, ' ') + TextBytes(5000);
  WriteFileBytes(dir / "spaces.txt", bytes);
  const std::string archive = (dir / "ours.lzh").string();
  const std::string tool = Quote((BinDir() / "rovanta-lha").string());
  ASSERT_EQ(RunShell(tool + " c -m 1 -l 1 " + Quote(archive) + " " +
                     Quote((dir / "spaces.txt").string())),
            0);
  fs::create_directories(dir / "out");
  std::string output;
  ASSERT_EQ(
      RunShell("cd " + Quote((dir / "out").string()) + " && jlha x " + Quote(archive), &output), 0)
      << output;
  EXPECT_EQ(ReadFileBytes(FindIgnoringCase(dir / "out", "spaces.txt")), bytes);
}

TEST(JlhaLevelTwo, IsRefusedByItsLevel) {
  TCompLHA lha;
  lha.ArchiveName = (SourceDir() / "tests/fixtures/jlha/jlha-lh5-level2.lzh").string();
  try {
    lha.Scan();
    FAIL() << "expected a refusal";
  } catch (const ECompLHAInvalidHeaderLevel& e) {
    EXPECT_EQ(std::string(e.what()), "Unsupported header level in archive: 2");
  }
}

} // namespace

namespace {

// The command-line tool: a segmented round trip, and errors on stderr with exit status 1.
// A table file like the program's: fuel purchases of several vehicles, indexed, about 3.5 MB.
void WriteFuelTable(const fs::path& path, int rows) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  auto exec = [db](const char* sql) {
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  };
  exec("CREATE TABLE fuel (InternalID INTEGER PRIMARY KEY AUTOINCREMENT, VehicleID INTEGER, "
       "PurchaseDate INTEGER, ThisOdom REAL, Gallons REAL, Amount REAL, Station TEXT)");
  exec("CREATE INDEX VehicleDate ON fuel (VehicleID, PurchaseDate)");
  exec("BEGIN");
  sqlite3_stmt* insert = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db,
                               "INSERT INTO fuel (VehicleID, PurchaseDate, ThisOdom, Gallons, "
                               "Amount, Station) VALUES (?,?,?,?,?,?)",
                               -1, &insert, nullptr),
            SQLITE_OK);
  std::mt19937 gen(2004);
  double odometer[8] = {};
  const char* const stations[] = {"Shell Main St", "Exxon 5th Ave", "Costco", "Sunoco Route 9"};
  for (int i = 0; i < rows; ++i) {
    const int v = static_cast<int>(gen() % 8);
    odometer[v] += 150 + gen() % 300;
    const double gallons = 6 + (gen() % 14000) / 1000.0;
    sqlite3_bind_int(insert, 1, v + 1);
    sqlite3_bind_int(insert, 2, 145000 + i / 20);
    sqlite3_bind_double(insert, 3, odometer[v]);
    sqlite3_bind_double(insert, 4, gallons);
    sqlite3_bind_double(insert, 5, gallons * (1.1 + (gen() % 2800) / 1000.0));
    sqlite3_bind_text(insert, 6, stations[gen() % 4], -1, SQLITE_STATIC);
    ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE);
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  exec("COMMIT");
  sqlite3_close(db);
}

// Table files as a backup holds them (one large enough to be packed in several pieces, small and
// empty ones beside it) and a mixed corpus of text, an executable and noise: we write them, both
// independent tools expand them; the independent archiver writes them, we expand them. As a
// plain archive and as a segmented set.
TEST(TablesAndMixedCorpus, ExpandByteForByteBothWays) {
  ASSERT_TRUE(HaveTool("lhasa")) << "lhasa is not installed (scripts/install-deps.sh installs it)";
  ASSERT_TRUE(HaveTool("jlha")) << "jlha is not installed (scripts/install-deps.sh installs it)";
  TTempDir dir;
  fs::create_directories(dir / "in");
  WriteFuelTable(dir / "in/kxtbl102.ff2", 60000);
  ASSERT_GT(fs::file_size(dir / "in/kxtbl102.ff2"), 2u << 20);
  WriteFuelTable(dir / "in/kxtbl107.ff2", 300);
  WriteFileBytes(dir / "in/kxtbl101.ff2", "");
  WriteFileBytes(dir / "in/text.txt", TextBytes((1u << 20) + 4321));
  fs::copy_file(BinDir() / "rovanta-lha", dir / "in/binary.elf");
  WriteFileBytes(dir / "in/noise.bin", RandomBytes(1500000, 23));
  std::vector<std::string> names;
  std::string paths;
  for (const auto& e : fs::directory_iterator(dir / "in")) {
    names.push_back(e.path().filename().string());
    paths += " " + Quote(e.path().string());
  }
  const auto expectSameFiles = [&](const fs::path& out, const std::string& who) {
    for (const std::string& name : names)
      EXPECT_EQ(ReadFileBytes(FindIgnoringCase(out, name)), ReadFileBytes(dir / "in" / name))
          << who << ": " << name;
  };
  const std::string tool = Quote((BinDir() / "rovanta-lha").string());
  const std::string ours = (dir / "ours.lzh").string();
  ASSERT_EQ(RunShell(tool + " c -m 5 " + Quote(ours) + paths), 0);
  std::string output;
  EXPECT_EQ(RunShell("lhasa t " + Quote(ours), &output), 0) << output;
  for (const char* out : {"lhasa", "jlha"})
    fs::create_directories(dir / out);
  ASSERT_EQ(RunShell("cd " + Quote((dir / "lhasa").string()) + " && lhasa xq " + Quote(ours)), 0);
  expectSameFiles(dir / "lhasa", "lhasa");
  ASSERT_EQ(
      RunShell("cd " + Quote((dir / "jlha").string()) + " && jlha xq " + Quote(ours), &output), 0)
      << output;
  expectSameFiles(dir / "jlha", "jlha");

  const std::string theirs = (dir / "jlha.lzh").string();
  ASSERT_EQ(RunShell("cd " + Quote((dir / "in").string()) + " && jlha a1o5q " + Quote(theirs) +
                         " " + std::string("*"),
                     &output),
            0)
      << output;
  TCompLHA lha;
  lha.ArchiveName = theirs;
  lha.SetTargetPath((dir / "ours-of-jlha").string());
  lha.MakeDirectories = true;
  lha.Expand();
  expectSameFiles(dir / "ours-of-jlha", "ours of jlha's");

  const std::string segs = Quote((dir / "segs").string());
  ASSERT_EQ(RunShell(tool + " sc -b aubackup -s 1440000 " + segs + paths), 0);
  ASSERT_EQ(RunShell(tool + " sx -b aubackup " + segs + " " + Quote((dir / "set").string())), 0);
  expectSameFiles(dir / "set", "set");
}

TEST(RovantaLhaTool, SegmentsRoundTripAndErrorsExitWithOne) {
  TTempDir dir;
  const std::string tool = Quote((BinDir() / "rovanta-lha").string());
  const std::string data = RandomBytes(20000, 12);
  WriteFileBytes(dir / "r.bin", data);
  const std::string segs = Quote((dir / "segs").string());
  ASSERT_EQ(
      RunShell(tool + " sc -b aubackup -s 8192 " + segs + " " + Quote((dir / "r.bin").string())),
      0);
  EXPECT_TRUE(fs::exists(dir / "segs/aubackup.003"));
  std::string listing;
  ASSERT_EQ(RunShell(tool + " sl -b aubackup " + segs, &listing), 0);
  EXPECT_EQ(listing.substr(0, 12), "R.BIN -lh0- ");
  ASSERT_EQ(RunShell(tool + " sx -b aubackup " + segs + " " + Quote((dir / "out").string())), 0);
  EXPECT_EQ(ReadFileBytes(dir / "out/R.BIN"), data);

  std::string bad = StoredEntryLevel0("A.TXT", "abc") + std::string(1, '\0');
  bad[15] = 1;
  WriteFileBytes(dir / "bad.lzh", bad);
  struct Case {
    std::string command;
    std::string message;
  } cases[] = {
      {" l " + Quote((dir / "missing.lzh").string()), "Cannot open file "},
      {" t " + Quote((dir / "bad.lzh").string()), "Bad checksum in LHARC archive header: "},
      {" sx -b nothing " + segs + " " + Quote((dir / "out").string()),
       "Unable to locate selected segment file."},
      {" c -m 7 x.lzh y", "method must be 0, 1 or 5"},
  };
  for (const auto& c : cases) {
    std::string output;
    EXPECT_EQ(RunShell(tool + c.command, &output), 1) << c.command;
    EXPECT_NE(output.find(c.message), std::string::npos) << output;
  }
}

} // namespace
