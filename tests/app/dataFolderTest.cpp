// Where the program keeps its data, decided without starting a window: its own folder, the user's
// data folder, or the one given with --data.
#include "app/auDataFolder.h"
#include "common/testSupport.h"
#include "common/unwritableFolder.h"
#include "core/auTypes.h"

#include <QDir>
#include <QString>
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

using rovanta::test::TTempDir;
using rovanta::test::WriteFileBytes;
namespace fs = std::filesystem;

namespace {

QString Q(const fs::path& p) {
  // Goes through std::string because fs::path has no direct conversion to QString. The cases build
  // paths with std::filesystem and compare them with the QString paths of the code under test.
  return QString::fromStdString(p.string());
}

// This and ReadOnly take the place of the real write check, so a case can decide the answer
// itself. Real permissions would not do, since root may write nearly everywhere.
bool Writable(const QString&) {
  return true;
}
bool ReadOnly(const QString&) {
  return false;
}

// Each test runs on a new fixture object, so it starts with its own root and the tree SetUp makes
// there. A folder made or a file written by one test is not seen by the next.
class DataFolder : public ::testing::Test {
protected:
  void SetUp() override {
    fs::create_directories(root / "build" / "bin" / "data");
    fs::create_directories(root / "stick");
    fs::create_directories(root / "usr" / "bin");
    fs::create_directories(root / "usr" / "share" / "rovanta");
    fs::create_directories(root / "opt" / "bin"); // a bin folder with no share/rovanta beside it
    fs::create_directories(root / "odd" / "bin");
    fs::create_directories(root / "odd" / "share");
    // The name exists but is not a folder, so a check for mere existence would wrongly take
    // odd/bin for an installed program.
    WriteFileBytes(root / "odd" / "share" / "rovanta", "a file, not the program's folder");
    fs::create_directories(root / "chosen");
  }

  // The parameters put xdg before data, but the braces fill TStartPlace with data first. Both are
  // QString, so swapping them would compile and quietly test the wrong thing. Left out, each is a
  // null string, meaning not given.
  TStartPlace Place(const fs::path& program, const QString& xdg = QString(),
                    const QString& data = QString()) const {
    return {Q(root / program), data, xdg, Q(root / "home")};
  }

  TTempDir root;
};

TEST_F(DataFolder, IsChosenByTheProgramsPlaceTheEnvironmentAndTheCommandLine) {
  const QString xdg = Q(root / "xdg");
  const QString userDefault = Q(root / "home/.local/share/Rovanta");
  struct TCase {
    const char* what;
    TStartPlace place;
    bool writable;
    QString expected;
    TDataFolderKind kind;
  };
  // The rows show which rule wins. The installed layout leads to the user's folder even when the
  // check says writable, and --data beats both the layout and a failed check. A relative
  // XDG_DATA_HOME counts as unset, and a trailing slash on --data is dropped from the result.
  const TCase cases[] = {
      {"a build folder with data", Place("build/bin", xdg), true, Q(root / "build/bin"),
       TDataFolderKind::Own},
      {"a writable folder without data", Place("stick", xdg), true, Q(root / "stick"),
       TDataFolderKind::Own},
      {"a bin folder without share/rovanta", Place("opt/bin", xdg), true, Q(root / "opt/bin"),
       TDataFolderKind::Own},
      {"share/rovanta that is a file", Place("odd/bin", xdg), true, Q(root / "odd/bin"),
       TDataFolderKind::Own},
      // Laid out as installed: the user's folder even where the program's folder can be written
      // (root can write everywhere).
      {"installed, XDG_DATA_HOME set", Place("usr/bin", xdg), true, xdg + "/Rovanta",
       TDataFolderKind::User},
      {"installed, XDG_DATA_HOME unset", Place("usr/bin"), true, userDefault,
       TDataFolderKind::User},
      {"installed, XDG_DATA_HOME relative", Place("usr/bin", "relative/share"), true, userDefault,
       TDataFolderKind::User},
      {"installed, given as usr/bin/", Place("usr/bin/", xdg), true, xdg + "/Rovanta",
       TDataFolderKind::User},
      {"not writable", Place("stick", xdg), false, xdg + "/Rovanta", TDataFolderKind::User},
      {"not writable, XDG_DATA_HOME unset", Place("stick"), false, userDefault,
       TDataFolderKind::User},
      {"--data new", Place("usr/bin", xdg, Q(root / "new/inner")), true, Q(root / "new/inner"),
       TDataFolderKind::Chosen},
      {"--data existing", Place("stick", xdg, Q(root / "chosen") + "/"), false, Q(root / "chosen"),
       TDataFolderKind::Chosen},
  };
  for (const TCase& c : cases) {
    const TDataFolder chosen = ChooseDataFolder(c.place, c.writable ? Writable : ReadOnly);
    EXPECT_EQ(chosen.path, c.expected) << c.what;
    EXPECT_EQ(chosen.kind, c.kind) << c.what;
  }
  // Deciding makes nothing.
  EXPECT_FALSE(fs::exists(root / "xdg"));
  EXPECT_FALSE(fs::exists(root / "home"));
  EXPECT_FALSE(fs::exists(root / "new"));
  // Several rows chose the program's own folder here, and even that must not create its data
  // folder.
  EXPECT_FALSE(fs::exists(root / "stick" / "data"));
}

TEST_F(DataFolder, ARelativeDataOptionIsTakenFromTheCurrentFolder) {
  // The current folder belongs to the whole process, so it is put back before the expectation and
  // later tests are not affected.
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(Q(root.path())));
  // No folder "mine" exists, so the ".." has to be resolved in the text of the path:
  // root/mine/../chosen becomes root/chosen.
  const TDataFolder chosen = ChooseDataFolder(Place("stick", {}, "mine/../chosen"), Writable);
  QDir::setCurrent(before);
  // The system reports the current folder with symbolic links resolved, so the expected path needs
  // canonicalPath in case the temporary folder lies behind a link.
  EXPECT_EQ(chosen.path, QDir(Q(root.path())).canonicalPath() + "/chosen");
}

TEST_F(DataFolder, TheHelpFileIsReadFromShareRovantaWhenInstalled) {
  EXPECT_EQ(ResourceFolder(Q(root / "usr/bin")), Q(root / "usr/share/rovanta"));
  EXPECT_EQ(ResourceFolder(Q(root / "build/bin")), Q(root / "build/bin"));
  EXPECT_EQ(ResourceFolder(Q(root / "stick")), Q(root / "stick"));
}

TEST_F(DataFolder, TheRealWriteCheckFollowsThePermissions) {
  EXPECT_TRUE(IsWritableFolder(Q(root / "stick")));
  EXPECT_FALSE(IsWritableFolder(Q(root / "missing")));
  EXPECT_FALSE(IsWritableFolder(Q(root / "odd/share/rovanta"))) << "a file";
  // A folder nobody may write: permission bits for a user, the file system's own means for root.
  {
    // The block limits how long the folder stays unwritable; the check after it expects writing to
    // work again.
    rovanta::test::TUnwritableFolder readOnly(root / "stick");
    // If the folder could not be made unwritable, the expectations below would prove nothing, so
    // the test stops here.
    ASSERT_TRUE(readOnly.Holds());
    EXPECT_FALSE(IsWritableFolder(Q(root / "stick")));
    EXPECT_EQ(ChooseDataFolder(Place("stick", Q(root / "xdg"))).kind, TDataFolderKind::User);
  }
  EXPECT_TRUE(IsWritableFolder(Q(root / "stick")));
}

TEST_F(DataFolder, MakingTheFolderMakesTheFoldersAboveItOrSaysWhyNot) {
  // Neither xdg nor Rovanta exists yet, so both levels have to be made.
  MakeDataFolder({Q(root / "xdg/Rovanta"), TDataFolderKind::User});
  EXPECT_TRUE(fs::is_directory(root / "xdg" / "Rovanta"));
  EXPECT_TRUE(fs::is_empty(root / "xdg" / "Rovanta")) << "the tables are the main window's";
  MakeDataFolder({Q(root / "chosen"), TDataFolderKind::Chosen}); // exists: nothing to do

  WriteFileBytes(root / "taken", "a file");
  // The first path is the file itself; the second needs folders below that file, where the reason
  // is the system's own error text.
  const struct {
    fs::path folder;
    const char* reason;
  } refused[] = {
      {root / "taken", "a file of that name is in the way"},
      {root / "taken" / "below" / "deeper", "Not a directory"},
  };
  for (const auto& r : refused) {
    try {
      MakeDataFolder({Q(r.folder), TDataFolderKind::Chosen});
      // Reached only when no exception came; the loop still goes on to the next path.
      ADD_FAILURE() << r.folder << " was made";
    } catch (const ERovanta& e) {
      EXPECT_EQ(std::string(e.what()),
                "Unable to create the data folder " + r.folder.string() + ": " + r.reason);
    }
  }
  // A refusal must leave the user's file as it was.
  EXPECT_EQ(rovanta::test::ReadFileBytes(root / "taken"), "a file");
}

} // namespace
