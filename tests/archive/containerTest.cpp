// The archive container: headers as written and read, name patterns, replacing entries, expand,
// verify, cancel, passwords and names that would leave the target folder.
#include "archive/complha.h"
#include "archive/containerTestSupport.h"
#include "archive/lhaCrc.h"
#include "archive/lhaNames.h"
#include "archive/lhaPacker.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace rovanta::test;
namespace fs = std::filesystem;

namespace {

// An archive built from files of a fresh temporary folder.
class ContainerTest : public ::testing::Test {
protected:
  // Declared before lha, so it is destroyed after it: the folder outlives the object that works on
  // files in it.
  TTempDir dir;
  TCompLHA lha;

  // Returns the full path, ready for FilesToProcess. Missing parent folders are created, and
  // calling it again with the same relative name puts new bytes at the same path, which the
  // replacement test relies on.
  std::string Put(const std::string& relative, const std::string& bytes) {
    fs::path p = dir / relative;
    fs::create_directories(p.parent_path());
    WriteFileBytes(p, bytes);
    return p.string();
  }
  std::string ArchivePath() const { return (dir / "test.lzh").string(); }
  std::string Archive() const { return ReadFileBytes(ArchivePath()); }
};

// Neither ArchiveType nor StorePath is set here, so this also pins the defaults: a level 0 header,
// the name in upper case, and the "Data" folder dropped.
TEST_F(ContainerTest, LevelZeroHeaderOfAnUpperCasedNameWithoutFolder) {
  const std::string source = Put("Data/kxtbl104.FF2", TextBytes(5000));
  lha.ArchiveName = ArchivePath();
  lha.CompressionMethod = colh5;
  lha.FilesToProcess = {source};
  lha.Compress();

  const std::string a = Archive();
  // Stops the test before the fixed offsets below are read from an archive too short to hold them.
  ASSERT_GT(a.size(), 36u);
  // The size byte leaves out itself and the checksum byte: 22 fixed bytes plus 12 for the name
  // make 34. The whole header is therefore 36 bytes, which is the DataOffset expected after Scan.
  EXPECT_EQ(static_cast<unsigned char>(a[0]), 34u);
  EXPECT_EQ(static_cast<uint8_t>(a[1]), HeaderSum(a, 0));
  EXPECT_EQ(a.substr(2, 5), "-lh5-");
  EXPECT_EQ(a[20], '\0');
  // Byte 21 holds the name length, the name fills bytes 22 to 33, and the CRC takes 34 and 35.
  EXPECT_EQ(a.substr(22, 12), "KXTBL104.FF2");
  // A zero byte where the next header size would stand ends the archive.
  EXPECT_EQ(a.back(), '\0');
  EXPECT_EQ(lha.ProcessedFiles, std::vector<std::string>{"KXTBL104.FF2"});

  ASSERT_TRUE(lha.Scan());
  ASSERT_EQ(lha.FileNames, std::vector<std::string>{"KXTBL104.FF2"});
  EXPECT_EQ(lha.FileInfos[0].Level, 0);
  EXPECT_EQ(lha.FileInfos[0].OriginalSize, 5000u);
  EXPECT_EQ(lha.FileInfos[0].DataOffset, 36u);
  // The CRC covers the 5000 original bytes, not the packed ones.
  EXPECT_EQ(lha.FileInfos[0].CRC, LhaCrc16(0, TextBytes(5000).data(), 5000));
}

TEST_F(ContainerTest, LevelOneKeepsTheFolderInAnExtendedHeaderAndExpandsIt) {
  const std::string source = Put("Data/Sub/a.txt", TextBytes(3000));
  lha.ArchiveName = ArchivePath();
  lha.ArchiveType = caLHA;
  lha.CompressionMethod = colh5;
  lha.StorePath = true;
  // With StorePath the stored folder is relative to the target path: Data/Sub/a.txt seen from Data
  // leaves "Sub".
  lha.SetTargetPath((dir / "Data").string());
  lha.FilesToProcess = {source};
  lha.Compress();

  const std::string a = Archive();
  // A level 1 header has 25 fixed bytes where level 0 has 22: one more for the 'M' and two for the
  // size of the first extended header. The extended headers themselves are not counted.
  EXPECT_EQ(static_cast<unsigned char>(a[0]), 25u + 5u);
  EXPECT_EQ(a[19], '\x20');
  EXPECT_EQ(a[20], '\x01');
  // caLHA keeps the case of the name, unlike the default type in the test above.
  EXPECT_EQ(a.substr(22, 5), "a.txt");
  EXPECT_EQ(a[29], 'M');
  // First extended header: declared size 3 + 4, type 2, "Sub" and byte 255, then size 0.
  EXPECT_EQ(static_cast<unsigned char>(a[30]), 7u);
  // The length 7 is given because the literal holds zero bytes, at which a plain C string would
  // end. These seven bytes fill 32 to 38, so the data starts at 39.
  EXPECT_EQ(a.substr(32, 7), std::string("\x02Sub\xff\0\0", 7));

  ASSERT_TRUE(lha.Scan());
  // Scan joins folder and name with a backslash, while Expand below turns the same entry into a
  // real subfolder.
  ASSERT_EQ(lha.FileNames, std::vector<std::string>{"Sub\\a.txt"});
  EXPECT_EQ(lha.FileInfos[0].Level, 1);
  EXPECT_EQ(lha.FileInfos[0].DataOffset, 39u);

  TCompLHA reader;
  reader.ArchiveName = ArchivePath();
  reader.MakeDirectories = true;
  reader.CheckSpaceBeforeExpand = true; // no drive letter here: the folder's volume is asked
  reader.SetTargetPath((dir / "out").string());
  reader.Expand();
  EXPECT_EQ(ReadFileBytes(dir / "out/Sub/a.txt"), TextBytes(3000));
  // After Expand the list holds the full paths written; after Compress it holds the entry names.
  EXPECT_EQ(reader.ProcessedFiles, std::vector<std::string>{(dir / "out/Sub/a.txt").string()});
}

// Whichever packing method is asked for, an entry that would not shrink is written with method
// colh0, so packed and original size are both 20000.
TEST_F(ContainerTest, IncompressibleDataIsStoredAndRoundTrips) {
  const std::string bytes = RandomBytes(20000, 7);
  const std::string source = Put("noise.bin", bytes);
  for (TCompLHAMethod method : {colh1, colh5}) {
    SCOPED_TRACE(method);
    // Each method must start without an archive; otherwise the second round would update the one
    // left by the first.
    fs::remove(ArchivePath());
    lha.ArchiveName = ArchivePath();
    lha.CompressionMethod = method;
    lha.FilesToProcess = {source};
    lha.Compress();
    ASSERT_TRUE(lha.Scan());
    EXPECT_EQ(lha.FileInfos[0].Method, colh0);
    EXPECT_EQ(lha.FileInfos[0].PackedSize, 20000u);
    EXPECT_EQ(lha.FileInfos[0].OriginalSize, 20000u);
    lha.SetTargetPath((dir / "out").string());
    lha.MakeDirectories = true;
    // The list still names the source file. Empty, it makes Expand take every entry.
    lha.FilesToProcess.clear();
    lha.Expand();
    EXPECT_EQ(ReadFileBytes(dir / "out/NOISE.BIN"), bytes);
  }
}

// -lh5- packs large files in pieces on several workers; the entry is one stream whatever the
// pieces: at and around their boundaries, enciphered, and stored when it would not get smaller.
TEST_F(ContainerTest, FilesPackedInSeveralPiecesExpandWhole) {
  constexpr std::size_t piece = TLhaPacker::PieceSize;
  // Text whose repeats reach across every boundary; a last piece of one byte.
  const std::string text = TextBytes(2 * piece + 1);
  // The method is the one expected in the entry, not the one asked for, which is colh5 in every
  // case. The first two texts need three pieces, the third fills exactly one, and the noise needs
  // two and falls back to stored.
  struct Case {
    std::string bytes;
    const char* password;
    int method;
  } cases[] = {
      {text, "", colh5},
      {text, "secret", colh5},
      {TextBytes(piece), "", colh5},
      {RandomBytes(piece + 100, 5), "", colh0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.bytes.size() << " " << c.password);
    fs::remove(ArchivePath());
    fs::remove_all(dir / "out");
    // A small second entry shows that the entry after a multi-piece one is still found and
    // expanded correctly.
    const std::string small = TextBytes(700);
    lha.ArchiveName = ArchivePath();
    lha.CompressionMethod = colh5;
    lha.Password = c.password;
    // Elements of a braced list are evaluated from left to right, and their order is the order of
    // the entries checked below.
    lha.FilesToProcess = {Put("big.dat", c.bytes), Put("small.txt", small)};
    lha.Compress();
    ASSERT_TRUE(lha.Scan());
    ASSERT_EQ(lha.FileNames, (std::vector<std::string>{"BIG.DAT", "SMALL.TXT"}));
    EXPECT_EQ(lha.FileInfos[0].Method, c.method);
    // The expected value is computed from the plain bytes with or without a password, so
    // enciphering must not change the stored CRC.
    EXPECT_EQ(lha.FileInfos[0].CRC, LhaCrc16(0, c.bytes.data(), c.bytes.size()));
    if (c.method == colh0)
      EXPECT_EQ(lha.FileInfos[0].PackedSize, c.bytes.size());
    lha.SetTargetPath((dir / "out").string());
    lha.MakeDirectories = true;
    lha.FilesToProcess.clear();
    lha.Expand();
    EXPECT_EQ(ReadFileBytes(dir / "out/BIG.DAT"), c.bytes);
    EXPECT_EQ(ReadFileBytes(dir / "out/SMALL.TXT"), small);
  }
}

// A worker that cannot read its file fails the whole compress: no archive is left, and the
// other workers stop.
TEST_F(ContainerTest, AFileCutShortBeforeItIsPackedFailsTheCompress) {
  // Several pieces for the first two files, so that there is work for several workers when the
  // read fails. Cut to half a piece, the first file can no longer supply the bytes it was measured
  // with.
  const std::string big = Put("big.dat", TextBytes(3 * TLhaPacker::PieceSize));
  const std::string other = Put("other.dat", TextBytes(2 * TLhaPacker::PieceSize));
  const std::string last = Put("last.txt", TextBytes(500));
  lha.ArchiveName = ArchivePath();
  lha.CompressionMethod = colh5;
  lha.FilesToProcess = {big, other, last};
  // The names are settled before any packing starts: the first file has been measured when the
  // last one's name is checked.
  lha.OnCheckFile = [&](const std::string& source, std::string&, uint32_t, TCompLHAProcessMode) {
    if (source == last)
      fs::resize_file(big, TLhaPacker::PieceSize / 2);
  };
  try {
    lha.Compress();
    // ADD_FAILURE does not leave the test as FAIL would, so the checks after the catch still run.
    ADD_FAILURE() << "the compress succeeded";
  } catch (const ECompLHAFileError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot read file " + big);
  }
  EXPECT_FALSE(fs::exists(ArchivePath()));
  EXPECT_TRUE(lha.ProcessedFiles.empty());
}

TEST(NamePatterns, MatchLikeTheArchiveRules) {
  // Rules the table fixes: case is ignored and both slashes are equal; a pattern without an
  // extension accepts a name with one; '?' needs a character to stand for; a folder on just one
  // side is a mismatch. A star followed by letters at the start is taken literally, so "*abc"
  // matches the name "*abc" but not "xabc".
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  } cases[] = {
      {"KXTBL104.FF2", "kx*.ff2", true},
      {"kxtbl104.FF2", "kxtbl104", true},
      {"kxtbl104", "kxtbl104", true},
      {"kxtbl105.FF2", "kxtbl104", false},
      {"xabc", "*abc", false},
      {"abc", "*abc", false},
      {"*abc", "*abc", true},
      {"KXTBL104.FF2", "*.*", true},
      {"KXTBL104.FF2", "*", true},
      {"KXTBL104.FF2", "kxtbl10?.ff2", true},
      {"KXTBL10.FF2", "kxtbl10?.ff2", false},
      {"SUB\\A.TXT", "sub/a.txt", true},
      {"SUB\\A.TXT", "a.txt", false},
      {"A.TXT", "sub\\a.txt", false},
      {"report.txt", "rep*", true},
      {"re", "rep*", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LhaNameMatches(c.name, c.pattern), c.matches) << c.name << " / " << c.pattern;
}

TEST_F(ContainerTest, AddingAFileAgainReplacesItsEntryAndPutsItFirst) {
  const std::string a = Put("a.txt", "first version of a");
  const std::string b = Put("b.txt", "bee");
  lha.ArchiveName = ArchivePath();
  lha.FilesToProcess = {a, b};
  lha.Compress();
  // Rewrites the file that b already points to. The next Compress lists b alone, so A.TXT has to
  // be carried over from the existing archive.
  Put("b.txt", "second, longer version of b");
  lha.FilesToProcess = {b};
  lha.Compress();

  ASSERT_TRUE(lha.Scan());
  EXPECT_EQ(lha.FileNames, (std::vector<std::string>{"B.TXT", "A.TXT"}));
  // The rewrite must not leave test.$$$ beside the finished archive.
  EXPECT_FALSE(fs::exists(dir / "test.$$$"));
  lha.SetTargetPath((dir / "out").string());
  lha.MakeDirectories = true;
  lha.FilesToProcess.clear();
  lha.Expand();
  EXPECT_EQ(ReadFileBytes(dir / "out/A.TXT"), "first version of a");
  EXPECT_EQ(ReadFileBytes(dir / "out/B.TXT"), "second, longer version of b");

  // With duplicates allowed the new entry is appended after the old ones.
  lha.AllowDuplicates = true;
  lha.FilesToProcess = {a};
  lha.Compress();
  ASSERT_TRUE(lha.Scan());
  EXPECT_EQ(lha.FileNames, (std::vector<std::string>{"B.TXT", "A.TXT", "A.TXT"}));
}

TEST_F(ContainerTest, AFailedCompressLeavesTheArchiveAsItWas) {
  const std::string a = Put("a.txt", TextBytes(3000));
  const std::string big = Put("big.dat", TextBytes(100000));
  // Without duplicates the second Compress has an entry to replace; with them it appends to the
  // existing archive. Both ways must restore the same bytes after a cancel.
  for (bool duplicates : {false, true}) {
    SCOPED_TRACE(duplicates);
    fs::remove(ArchivePath());
    TCompLHA writer;
    writer.ArchiveName = ArchivePath();
    writer.CompressionMethod = colh5;
    writer.FilesToProcess = {a};
    writer.Compress();
    const std::string before = Archive();

    writer.AllowDuplicates = duplicates;
    writer.FilesToProcess = {a, big};
    // Set after the first Compress, so that the archive to be preserved is written undisturbed.
    // The percentage is passed by reference, and setting it to -1 asks for the cancel. One
    // processed file means that a.txt is done and big.dat is under way.
    writer.OnShowProgress = [&](int& percentage) {
      if (percentage > 0 && writer.ProcessedFiles.size() == 1)
        percentage = -1; // cancel inside the second file
    };
    // A cancel during Compress is reported by an exception, whereas a cancelled Expand returns
    // normally.
    EXPECT_THROW(writer.Compress(), ECompLHAOperationAborted);
    EXPECT_EQ(Archive(), before);
    EXPECT_FALSE(fs::exists(dir / "test.$$$"));
  }
}

TEST_F(ContainerTest, VerifyChecksDataEvenWithoutATargetFolder) {
  lha.ArchiveName = ArchivePath();
  lha.FilesToProcess = {Put("a.txt", TextBytes(3000))};
  lha.Compress();
  std::string damaged = Archive();
  // The header of A.TXT takes 2 + 22 + 5 = 29 bytes, so offset 40 lies in the data. The header
  // checksum still holds and the fault shows up in the data CRC. XOR with a nonzero value is sure
  // to change the byte.
  damaged[40] = static_cast<char>(damaged[40] ^ 0x55); // entry data, not the header
  WriteFileBytes(ArchivePath(), damaged);

  lha.FilesToProcess.clear();
  lha.SetTargetPath((dir / "no/such/folder").string());
  EXPECT_THROW(lha.Verify(), ECompLHABadCRC);
  // Verify must not create any part of the missing target path.
  EXPECT_FALSE(fs::exists(dir / "no"));
}

TEST_F(ContainerTest, WildcardsWithSubfoldersAndTheArchiveItself) {
  Put("src/one.ff2", "1");
  Put("src/two.txt", "2");
  Put("src/.hidden.ff2", "h");
  Put("src/deep/three.FF2", "3");
  lha.ArchiveName = ArchivePath();
  // The "/S" suffix extends the pattern to subfolders.
  lha.FilesToProcess = {(dir / "src/*.ff2/S").string()};
  lha.Compress();
  // Matches from the subfolder come before those of the folder itself. The dot file is passed over
  // although its extension fits, and three.FF2 matches in spite of its case.
  EXPECT_EQ(lha.ProcessedFiles, (std::vector<std::string>{"THREE.FF2", "ONE.FF2"}));

  // The archive's own name now falls under the pattern to be packed, which must be refused.
  lha.ArchiveName = (dir / "src/self.ff2").string();
  lha.FilesToProcess = {(dir / "src/*.ff2").string()};
  EXPECT_THROW(lha.Compress(), ECompLHAWriteError);
}

TEST_F(ContainerTest, ConfirmationSkipsAndStops) {
  const std::string a = Put("a.txt", "a");
  const std::string b = Put("b.txt", "b");
  const std::string c = Put("c.txt", "c");
  std::vector<std::string> asked;
  lha.Confirm = true;
  lha.OnConfirm = [&](const std::string& caption, const std::string& text) {
    asked.push_back(caption + "|" + text);
    // The question has already been added, so the size is its number: a.txt is declined, b.txt
    // accepted, and the third answer cancels. That cancel does not throw, and the entry accepted
    // before it stays in the archive.
    return asked.size() == 1   ? TConfirmAnswer::No
           : asked.size() == 2 ? TConfirmAnswer::Yes
                               : TConfirmAnswer::Cancel;
  };
  lha.ArchiveName = ArchivePath();
  lha.FilesToProcess = {a, b, c};
  lha.Compress();
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[0], "Please confirm|Compress " + a + " as A.TXT?");
  EXPECT_EQ(lha.ProcessedFiles, std::vector<std::string>{"B.TXT"});
  ASSERT_TRUE(lha.Scan());
  EXPECT_EQ(lha.FileNames, std::vector<std::string>{"B.TXT"});
}

TEST_F(ContainerTest, BadChecksumNamesTheComputedSum) {
  std::string a = StoredEntryLevel0("A.TXT", "hello") + std::string(1, '\0');
  // Bytes 15 and 16 hold the time 0x6000, low byte first, so byte 15 goes from 0 to 1 and the sum
  // of the header rises by one.
  a[15] = static_cast<char>(a[15] + 1); // the time changes, the stored checksum does not
  // Taken after the change, since the message must give the sum of the bytes as they are now, in
  // decimal.
  const unsigned computed = HeaderSum(a, 0);
  WriteFileBytes(ArchivePath(), a);
  lha.ArchiveName = ArchivePath();
  lha.SetTargetPath(dir.str());
  try {
    lha.Expand();
    FAIL() << "expected a checksum error";
  } catch (const ECompLHABadChecksum& e) {
    EXPECT_EQ(std::string(e.what()),
              "Bad checksum in LHARC archive header: " + std::to_string(computed));
  }
}

TEST_F(ContainerTest, DamagedHeadersAreRefusedWithTheirMessages) {
  // The level is reported as an unsigned decimal number, so 0x82 reads 130. The two level 1
  // entries declare a first extended header that is too small (2) and one that runs far beyond the
  // end of the file (0xFFF0, 65520 bytes).
  struct Case {
    std::string archive;
    std::string message;
  } cases[] = {
      {StoredEntryLevel0("A.TXT", "x", 2), "Unsupported header level in archive: 2"},
      {StoredEntryLevel0("A.TXT", "x", 0x82), "Unsupported header level in archive: 130"},
      // Extended header sizes below 3 could never advance; they mark a damaged header.
      {StoredEntryLevel1("A.TXT", "x", std::string("\x40\x20\x00", 3), 2),
       "Unexpected end of extended header section in archive"},
      {StoredEntryLevel1("A.TXT", "x", std::string("\x40\x20\x00\x00\x00", 5), 0xFFF0),
       "Unexpected end of extended header section in archive"},
  };
  for (const auto& c : cases) {
    WriteFileBytes(ArchivePath(), c.archive + std::string(1, '\0'));
    lha.ArchiveName = ArchivePath();
    try {
      lha.Scan();
      ADD_FAILURE() << "expected: " << c.message;
    } catch (const ECompLHA& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST_F(ContainerTest, CancelDuringExpandRemovesThePartialFileQuietly) {
  // Large enough for at least three progress calls before the file is complete; the third one
  // cancels.
  const std::string big = TextBytes(200000) + RandomBytes(200000, 3);
  lha.ArchiveName = ArchivePath();
  lha.CompressionMethod = colh5;
  lha.FilesToProcess = {Put("big.dat", big), Put("small.dat", "small")};
  lha.Compress();

  TCompLHA reader;
  reader.ArchiveName = ArchivePath();
  reader.SetTargetPath((dir / "out").string());
  reader.MakeDirectories = true;
  int calls = 0;
  reader.OnShowProgress = [&](int& percentage) {
    if (++calls == 3)
      percentage = -1;
  };
  // The cancel shows in AbortRequested instead of an exception. The partly written BIG.DAT is
  // removed and SMALL.DAT is not started.
  EXPECT_NO_THROW(reader.Expand());
  EXPECT_TRUE(reader.AbortRequested);
  EXPECT_TRUE(reader.ProcessedFiles.empty());
  EXPECT_FALSE(fs::exists(dir / "out/BIG.DAT"));
  EXPECT_FALSE(fs::exists(dir / "out/SMALL.DAT"));
}

TEST_F(ContainerTest, PasswordRoundTripAndWrongPassword) {
  const std::string text = TextBytes(30000);
  lha.ArchiveName = ArchivePath();
  lha.CompressionMethod = colh5;
  lha.Password = "secret";
  lha.FilesToProcess = {Put("t.txt", text)};
  lha.Compress();
  ASSERT_TRUE(lha.Scan());
  EXPECT_TRUE(lha.FileInfos[0].Encrypted);
  EXPECT_EQ(lha.FileInfos[0].CRC, LhaCrc16(0, text.data(), text.size()));

  lha.SetTargetPath((dir / "out").string());
  lha.MakeDirectories = true;
  lha.FilesToProcess.clear();
  lha.Expand();
  EXPECT_EQ(ReadFileBytes(dir / "out/T.TXT"), text);

  // An empty password and a wrong one raise the same exception type, so the message is what tells
  // them apart.
  struct Case {
    const char* password;
    const char* message;
  } cases[] = {{"", "File is encrypted -- password required"},
               {"wrong", "Invalid password -- cannot decrypt file"}};
  for (const auto& c : cases) {
    lha.Password = c.password;
    lha.SafeMode = true; // a failing entry leaves the target alone
    try {
      lha.Verify();
      ADD_FAILURE() << c.message;
    } catch (const EcompLHAEncrypted& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  // The file from the successful Expand above must survive both failures unchanged, with nothing
  // new beside it.
  EXPECT_EQ(ReadFileBytes(dir / "out/T.TXT"), text);
  EXPECT_EQ(FilesBelow(dir / "out"), std::vector<std::string>{"T.TXT"});
}

TEST_F(ContainerTest, NamesThatWouldLeaveTheTargetAreRefused) {
  // Parent folders at the start and in the middle, rooted names and a drive letter, with both
  // kinds of slash where they matter.
  const char* names[] = {"..\\evil.txt", "sub\\..\\..\\evil.txt",
                         "\\evil.txt",   "/evil.txt",
                         "C:evil.txt",   "../evil.txt"};
  fs::create_directories(dir / "root/target");
  for (const char* name : names) {
    SCOPED_TRACE(name);
    WriteFileBytes(ArchivePath(), StoredEntryLevel0(name, "evil") + std::string(1, '\0'));
    lha.ArchiveName = ArchivePath();
    lha.MakeDirectories = true;
    // The last folder does not exist yet. "..\evil.txt" would land in root/target, still inside
    // the temporary folder, where the listing below would show it.
    lha.SetTargetPath((dir / "root/target/sub").string());
    try {
      lha.Expand();
      ADD_FAILURE() << "expected a refusal";
    } catch (const ECompLHAUnsafePath& e) {
      EXPECT_EQ(std::string(e.what()), std::string("Unsafe file name in archive: ") + name);
    }
    // FilesBelow lists folders too, so a lone "target" proves that neither the file nor the folder
    // "sub" was created, although MakeDirectories is on.
    EXPECT_EQ(FilesBelow(dir / "root"), std::vector<std::string>{"target"});
    EXPECT_FALSE(fs::exists("/evil.txt"));
  }
}

TEST_F(ContainerTest, ForeignMultiFileKindAndSelfExtractingPrefixAreRead) {
  // Foreign kind: a 21-byte volume header, then entries with byte-sum check values.
  auto foreignEntry = [](const std::string& name, const std::string& packed, uint32_t original,
                         uint8_t method, uint16_t sum) {
    std::string e;
    AppendLe16(e, static_cast<uint16_t>(name.size()));
    AppendLe32(e, 0x301E6000);
    e.push_back('\x20');
    e.push_back('\0');
    AppendLe32(e, original);
    AppendLe32(e, static_cast<uint32_t>(packed.size()));
    e.push_back(static_cast<char>(method));
    AppendLe16(e, sum);
    AppendLe16(e, 0);
    AppendLe32(e, 0);
    return e + name + packed;
  };
  std::string volume = std::string("VOLM\x1a", 5) + std::string(16, '\0');
  volume[12] = 1;
  const std::string stored = "plain";
  // The check value is a plain sum of bytes kept in 16 bits: "plain" gives 112 + 108 + 97 + 105 +
  // 110 = 532.
  unsigned storedSum = 0;
  for (char ch : stored)
    storedSum += static_cast<unsigned char>(ch);
  const std::string rle("\x41\x94\x04", 3); // four times 'A'
  // The sum is taken over the expanded data: four 'A' give 4 * 65 = 260, while the three packed
  // bytes would give 217.
  WriteFileBytes(ArchivePath(), volume + foreignEntry("P.TXT", stored, 5, 0, storedSum) +
                                    foreignEntry("R.TXT", rle, 4, 1, 4 * 0x41));
  lha.ArchiveName = ArchivePath();
  ASSERT_TRUE(lha.Scan());
  EXPECT_TRUE(lha.IsForeignArchive);
  EXPECT_EQ(lha.FileNames, (std::vector<std::string>{"P.TXT", "R.TXT"}));
  lha.SetTargetPath((dir / "out").string());
  lha.MakeDirectories = true;
  lha.Expand();
  EXPECT_EQ(ReadFileBytes(dir / "out/P.TXT"), "plain");
  EXPECT_EQ(ReadFileBytes(dir / "out/R.TXT"), "AAAA");

  lha.FilesToProcess = {Put("x.txt", "x")};
  EXPECT_THROW(lha.Compress(), ECompLHA); // never altered
  // After the refusal both original entries must still be readable and x.txt must not have been
  // added.
  ASSERT_TRUE(lha.Scan());
  EXPECT_EQ(lha.FileNames.size(), 2u);

  // Self-extracting prefix: 3 pages of 512 bytes less one page gives the archive at 1024.
  std::string exe = "MZ";
  AppendLe16(exe, 0);
  AppendLe16(exe, 3);
  exe.resize(1024, '\x90');
  const std::string archive = StoredEntryLevel0("IN.TXT", "inside") + std::string(1, '\0');
  WriteFileBytes(dir / "setup.exe", exe + archive);
  TCompLHA sfx;
  sfx.ArchiveName = (dir / "setup.exe").string();
  ASSERT_TRUE(sfx.Scan());
  EXPECT_EQ(sfx.FileNames, std::vector<std::string>{"IN.TXT"});
  // The offset counts from the start of the executable, not of the archive: 1024 for the prefix,
  // 24 for the fixed header bytes and 6 for "IN.TXT" make 1054.
  EXPECT_EQ(sfx.FileInfos[0].DataOffset, 1024u + 24u + 6u);
}

TEST_F(ContainerTest, TimeStampAndReadOnlyAttributeTravelWithTheEntry) {
  const std::string source = Put("ro.txt", "read only");
  // Two days back, so that a file merely stamped with the time of unpacking could not pass the
  // comparison at the end.
  fs::last_write_time(source, fs::last_write_time(source) - std::chrono::hours(48));
  fs::permissions(source, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  lha.ArchiveName = ArchivePath();
  lha.ArchiveType = caLHA;
  lha.FilesToProcess = {source};
  lha.Compress();
  ASSERT_TRUE(lha.Scan());
  // Bit 0 of the attribute is the read-only flag, set here because the source has lost its write
  // permissions.
  EXPECT_EQ(lha.FileInfos[0].Attribute & 0x01, 0x01);

  lha.SetTargetPath((dir / "out").string());
  lha.MakeDirectories = true;
  lha.SafeMode = true;
  lha.FilesToProcess.clear();
  lha.Expand();
  const fs::path out = dir / "out/ro.txt";
  EXPECT_EQ(fs::status(out).permissions() & fs::perms::owner_write, fs::perms::none);
  auto diff = fs::last_write_time(out) - fs::last_write_time(source);
  // The header stores times in steps of two seconds, so an exact match cannot be expected.
  EXPECT_LE(std::chrono::abs(std::chrono::duration_cast<std::chrono::seconds>(diff)).count(), 2);
}

} // namespace
