// The segmented archive: properties, segment sizes, the records across segments, prompts and
// warnings, damaged records, and the work files.
#include "archive/containerTestSupport.h"
#include "archive/lhaLittleEndian.h"
#include "archive/segLHA.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace rovanta::test;
namespace fs = std::filesystem;

namespace {

// Answers every warning with Cancel and records what it was shown.
class TRecordingPrompter : public ISegPrompter {
public:
  std::vector<std::string> warnings;
  std::vector<std::string> captions;
  // Accepts the folder as offered: the third argument is left untouched, so the one set by
  // Configure stays in force, and true lets the operation go on.
  bool AskSegmentDir(const std::string& caption, const std::string&, std::string&) override {
    captions.push_back(caption);
    return true;
  }
  bool Warn(const std::string& text) override {
    warnings.push_back(text);
    return false;
  }
};

// Keeps everything in one temporary folder: segs for the segments, work for the scratch files, src
// for the input. Writing and reading use separate TSegLHA objects set up by the same Configure, so
// a reader knows nothing of a set but what the segments themselves hold.
class SegTest : public ::testing::Test {
protected:
  TTempDir dir;
  TRecordingPrompter prompter;

  void SetUp() override {
    fs::create_directories(dir / "segs");
    fs::create_directories(dir / "work");
    fs::create_directories(dir / "src");
  }

  // Needed on each new TSegLHA, since its default folder is a:\. The archive is given the address
  // of the fixture's prompter, which outlives any archive local to a test, so the captions and
  // warnings can still be read afterwards.
  void Configure(TSegLHA& seg) {
    seg.SetSegBaseName("aubackup");
    seg.SetSegDir((dir / "segs").string());
    seg.SetTempArchivePath((dir / "work").string());
    seg.Prompter = &prompter;
    seg.MakeDirectories = true;
  }

  std::string Put(const std::string& name, const std::string& bytes) {
    WriteFileBytes(dir / "src" / name, bytes);
    return (dir / "src" / name).string();
  }

  // Writes a set of the given files and segment size.
  void WriteSet(const std::vector<std::string>& files, int32_t segSize, TCompLHAMethod method) {
    // The segment size and the method are set here because Configure leaves both alone. An
    // exception from Compress passes straight to the caller, which the full-disk test relies on.
    TSegLHA seg;
    Configure(seg);
    seg.SetSegSize(segSize);
    seg.CompressionMethod = method;
    seg.FilesToProcess = files;
    seg.Compress();
  }

  fs::path Segment(int n) const {
    char name[32];
    // %03d is a minimum width: 2 gives aubackup.002. The buffer has room for the 9 characters of
    // the stem and any int.
    std::snprintf(name, sizeof name, "aubackup.%03d", n);
    return dir / "segs" / name;
  }

  // fs::is_empty throws when the folder is gone, so this asks for the work folder itself to be
  // left in place as well as for its files to be removed.
  bool WorkFolderEmpty() const { return fs::is_empty(dir / "work"); }
};

TEST(SegProperties, DefaultsAndRules) {
  TSegLHA seg;
  EXPECT_EQ(seg.SegBaseName(), "SegData");
  EXPECT_EQ(seg.SegDir(), "a:\\");
  EXPECT_EQ(seg.SegSize(), 1440000);
  EXPECT_FALSE(seg.AllowDuplicates);
  ASSERT_EQ(seg.SegMessages.size(), 14u);
  EXPECT_EQ(seg.SegMessages[9], "Correct and press OK or Cancel to Abort.");

  // A size that is too small is raised, not refused: 1000 becomes 8192.
  seg.SetSegSize(1000);
  EXPECT_EQ(seg.SegSize(), 8192);
  // Empty strings bring back the defaults instead of being stored.
  seg.SetSegBaseName("");
  seg.SetSegDir("");
  EXPECT_EQ(seg.SegBaseName(), "SegData");
  EXPECT_EQ(seg.SegDir(), "a:\\");
  EXPECT_EQ(seg.SegmentFileName(1), "SegData.001");
  EXPECT_EQ(seg.SegmentFileName(12), "SegData.012");
  EXPECT_EQ(seg.SegmentFileName(1234), "SegData.1234");
  // A set extension is cut to three characters and takes the place of the number, so the names no
  // longer tell one segment from the next.
  seg.SetSegExt("backup");
  EXPECT_EQ(seg.SegExt(), "bac");
  EXPECT_EQ(seg.SegmentFileName(1), "SegData.bac");
  EXPECT_EQ(seg.SegmentFileName(2), "SegData.bac");
}

TEST_F(SegTest, ThreeMillionBytesFillTwoFullSegmentsAndAThird) {
  const std::string data = RandomBytes(3000000, 11);
  WriteSet({Put("big.dat", data)}, 1440000, colh0);
  EXPECT_EQ(fs::file_size(Segment(1)), 1440000u);
  EXPECT_EQ(fs::file_size(Segment(2)), 1440000u);
  ASSERT_TRUE(fs::exists(Segment(3)));
  // The data is stored uncompressed: 3,000,000 less 2 x 1,440,000 leaves 120,000 bytes, and the
  // headers push the last segment above that.
  EXPECT_GT(fs::file_size(Segment(3)), 120000u);
  EXPECT_FALSE(fs::exists(Segment(4)));
  // The explicit length of 6 keeps the final zero byte, which a string built from a plain literal
  // would lose.
  EXPECT_EQ(ReadFileBytes(Segment(2)).substr(0, 6), std::string("SSID\x02\x00", 6));
  const std::string first = ReadFileBytes(Segment(1));
  EXPECT_EQ(first.substr(6, 5), std::string("SSET\x00", 5));
  EXPECT_TRUE(WorkFolderEmpty());

  TSegLHA seg;
  Configure(seg);
  seg.SetTargetPath((dir / "out").string());
  seg.Expand();
  // Names are stored in capitals, so big.dat comes back as BIG.DAT; on a file system that tells
  // case apart the path must match exactly.
  EXPECT_EQ(ReadFileBytes(dir / "out/BIG.DAT"), data);
  EXPECT_EQ(seg.ProcessedFiles, std::vector<std::string>{(dir / "out/BIG.DAT").string()});
  EXPECT_TRUE(seg.ArchiveName.empty());
  EXPECT_TRUE(WorkFolderEmpty());
}

TEST_F(SegTest, ScanVerifyAndSegExpandChangingTargetAndList) {
  WriteSet({Put("kxtbl101.FF2", TextBytes(30000)), Put("kxtbl102.FF2", RandomBytes(20000, 2))},
           8192, colh5);
  // The 20,000 random bytes hardly compress and alone exceed two segments of 8,192 (16,384 bytes),
  // so the set must reach a third.
  ASSERT_TRUE(fs::exists(Segment(3)));

  TSegLHA seg;
  Configure(seg);
  std::vector<int> prompted;
  // The folder is answered through the segDir reference. The numbers are collected so that the
  // test can see which segments were asked for.
  seg.OnSegPrompt = [&](std::string& segDir, const std::string& segName, int number) {
    prompted.push_back(number);
    EXPECT_EQ(segName, Segment(number).filename().string());
    segDir = (dir / "segs").string();
  };
  ASSERT_TRUE(seg.Scan());
  EXPECT_EQ(seg.FileNames, (std::vector<std::string>{"KXTBL101.FF2", "KXTBL102.FF2"}));
  EXPECT_EQ(seg.FileInfos[1].OriginalSize, 20000u);
  // The list of names and sizes is had from the first segment alone; segments 2 and 3 are not
  // asked for.
  EXPECT_EQ(prompted, std::vector<int>{1});
  EXPECT_TRUE(WorkFolderEmpty());

  seg.Verify();
  EXPECT_EQ(seg.ProcessedFiles.size(), 2u);
  EXPECT_FALSE(fs::exists(dir / "out"));

  // Emptying the list means every entry.
  seg.OnSegExpand = [&](const std::string&, std::string& newTarget,
                        std::vector<std::string>& list) {
    EXPECT_EQ(list.size(), 2u);
    list.clear();
    // No target path was set on this object, so the files can reach the restored folder only
    // through this argument.
    newTarget = (dir / "restored").string();
  };
  seg.Expand();
  EXPECT_EQ(ReadFileBytes(dir / "restored/KXTBL101.FF2"), TextBytes(30000));
  EXPECT_EQ(ReadFileBytes(dir / "restored/KXTBL102.FF2"), RandomBytes(20000, 2));
  EXPECT_TRUE(WorkFolderEmpty());
}

TEST_F(SegTest, WrongOrMissingSegmentWarnsAndCancels) {
  WriteSet({Put("a.dat", RandomBytes(20000, 5))}, 8192, colh0);
  ASSERT_TRUE(fs::exists(Segment(3)));
  // Kept in memory because the first case overwrites segment 1 on the disk and the second needs it
  // back.
  const std::string segment1 = ReadFileBytes(Segment(1));

  struct Case {
    const char* what;
    std::function<void()> damage;
    std::string warning;
  } cases[] = {
      {"segment 2 offered as 1",
       [&] { fs::copy_file(Segment(2), Segment(1), fs::copy_options::overwrite_existing); },
       "Incorrect segment mounted!\n\rCorrect and press OK or Cancel to Abort."},
      {"segment 2 missing",
       [&] {
         // Undoes the first case, so that only segment 2 is at fault now. The cases therefore
         // depend on their order.
         WriteFileBytes(Segment(1), segment1);
         fs::rename(Segment(2), dir / "away");
       },
       "Unable to locate selected segment file.\n\rCorrect and press OK or Cancel to Abort."},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.damage();
    // The prompter is shared by both cases, while the check below expects exactly one warning for
    // each.
    prompter.warnings.clear();
    TSegLHA seg;
    Configure(seg);
    seg.SetTargetPath((dir / "out").string());
    try {
      seg.Expand();
      ADD_FAILURE() << "expected a cancel";
    } catch (const ECompLHAOperationAborted& e) {
      EXPECT_EQ(std::string(e.what()), "Operation cancelled");
    }
    EXPECT_TRUE(seg.AbortRequested);
    // One warning and no more: the Cancel answer must end the operation instead of leading to
    // another try.
    EXPECT_EQ(prompter.warnings, std::vector<std::string>{c.warning});
    EXPECT_TRUE(WorkFolderEmpty());
  }
}

TEST_F(SegTest, DamagedRecordsAreNamed) {
  WriteSet({Put("a.txt", TextBytes(4000))}, 1440000, colh5);
  const std::string good = ReadFileBytes(Segment(1));
  const auto sarc = good.find("SARC");
  ASSERT_NE(sarc, std::string::npos);

  // Offsets 6 and sarc + 1 fall on the signatures: the first letter of SSET and the A of SARC. A
  // null message marks the case that is cut in half instead of having a byte changed.
  struct Case {
    std::size_t offset;
    const char* message;
  } cases[] = {{6, "Segment Set Header invalid"},
               {23, "Segment Scan Header invalid"},
               {sarc + 1, "Segment Archive Header invalid"},
               {0, nullptr}};
  for (const auto& c : cases) {
    std::string bad = good;
    if (c.message == nullptr) {
      // With half the data gone the reader goes on to segment 2, warns that it is not there and
      // gets Cancel, so this case ends in an abort and not in an ESegLHAError.
      bad.resize(good.size() / 2); // the rest is missing: no second segment to be found
    } else {
      bad[c.offset] = 'X';
    }
    WriteFileBytes(Segment(1), bad);
    TSegLHA seg;
    Configure(seg);
    seg.SetTargetPath((dir / "out").string());
    try {
      seg.Expand();
      ADD_FAILURE() << "expected a failure";
    } catch (const ESegLHAError& e) {
      // Must come before the comparison: comparing a std::string with a null pointer is undefined.
      // ASSERT leaves the test here if the cut segment raised the wrong kind of error.
      ASSERT_NE(c.message, nullptr) << e.what();
      EXPECT_EQ(std::string(e.what()), c.message);
    } catch (const ECompLHAOperationAborted&) {
      EXPECT_EQ(c.message, nullptr);
    }
    EXPECT_TRUE(WorkFolderEmpty());
    EXPECT_FALSE(fs::exists(dir / "out/A.TXT"));
  }
}

TEST_F(SegTest, BuiltInPromptAsksForEachSegmentAndCancelStops) {
  TSegLHA seg;
  Configure(seg);
  seg.SetSegSize(8192);
  seg.FilesToProcess = {Put("a.dat", RandomBytes(10000, 9))};
  seg.Compress();
  // 10,000 random bytes do not fit one segment of 8,192 but do fit two, hence two prompts, in
  // order.
  EXPECT_EQ(prompter.captions,
            (std::vector<std::string>{"Mount Segment # 1", "Mount Segment # 2"}));

  struct TCancelling : ISegPrompter {
    bool AskSegmentDir(const std::string&, const std::string&, std::string&) override {
      return false;
    }
    // Warnings are answered with OK here, so the abort can come only from the refused folder
    // prompt.
    bool Warn(const std::string&) override { return true; }
  } cancelling;
  seg.Prompter = &cancelling;
  seg.FilesToProcess = {Put("b.dat", "b")};
  EXPECT_THROW(seg.Compress(), ECompLHAOperationAborted);
  EXPECT_TRUE(seg.AbortRequested);
  EXPECT_TRUE(WorkFolderEmpty());
}

// A full disk seen through a file-size limit: the segment's last bytes are refused when the
// stream is closed. Compress must fail with the write error, and what is left on the disk must not
// pass for a complete set.
TEST_F(SegTest, SegmentCutShortByAFullDiskFailsCompress) {
  // Stored as it is, the archive ends 100 bytes after a multiple of the 8,192-byte pieces: those
  // last bytes stay in the stream's buffer until the segment is closed.
  const std::vector<std::string> files = {Put("a.dat", RandomBytes(3 * 8192 + 70, 3))};
  // A first run without a limit gives the exact size of the segment, from which the limit is
  // worked out.
  WriteSet(files, 1440000, colh0);
  const std::string segment = ReadFileBytes(Segment(1));
  const auto sarc = segment.find("SARC");
  ASSERT_NE(sarc, std::string::npos);
  // The 32-bit number after SARC is the archive's length. The file is 3 x 8192 + 70 bytes, so a
  // remainder of 100 means 30 bytes of headers. If the headers change size, the 70 must change
  // too, or the test no longer reaches the write made at closing.
  ASSERT_EQ(lhabytes::Le32(segment.data() + sarc + 4) % 8192, 100u);
  const auto whole = static_cast<rlim_t>(segment.size());
  // Without this the good segment could survive a failed second run, and Verify at the end would
  // read a whole set.
  fs::remove(Segment(1));

  // The limit lets every work file through (each is smaller than the segment around the
  // archive) but cuts the segment short.
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // By default SIGXFSZ ends the process. Once it is ignored, a write past the limit fails with
    // an error that Compress can report.
    std::signal(SIGXFSZ, SIG_IGN);
    // Both the soft and the hard limit are lowered, and an ordinary process cannot raise the hard
    // one again, so this is done in a child and the parent keeps its own limits.
    const rlimit limit{whole - 20, whole - 20};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
      _exit(3);
    // The exit code carries the outcome to the parent: 0 stays if Compress returns normally, 1 is
    // the expected error with its exact text, 4 the right type with another text, and 3 above a
    // limit that could not be set.
    int code = 0;
    try {
      WriteSet(files, 1440000, colh0);
    } catch (const ECompLHAWriteError& e) {
      code = std::string(e.what()) == "Write error -- the disk may be full or protected" ? 1 : 4;
    } catch (...) {
      code = 2;
    }
    // _exit skips the fixture's destructors, the exit handlers and the flushing of buffers copied
    // from the parent; a normal return would run the remaining tests a second time in the child.
    _exit(code);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1) << "0: Compress reported success; 2, 4: another error";
  EXPECT_TRUE(WorkFolderEmpty());

  TSegLHA seg;
  Configure(seg);
  seg.SetTargetPath((dir / "out").string());
  // Any exception will do, since what the reader trips over depends on where the segment was cut.
  EXPECT_ANY_THROW(seg.Verify());
}

} // namespace
