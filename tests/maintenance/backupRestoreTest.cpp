// The backup and restore windows on the real main window: what the user sees, what the settings
// file and the backup folder hold, and that table files are either the old or the restored ones.
#include "archive/complha.h"
#include "core/auTablesInternals.h"
#include "archive/lhaFiles.h"
#include "core/IMainHost.h"
#include "core/auFormats.h"
#include "core/auSchema.h"
#include "core/auTools.h"
#include "archive/lhaPacker.h"
#include "maintenance/auBackup.h"
#include "maintenance/auLHA.h"
#include "maintenance/auPackTables.h"
#include "maintenance/auRestore.h"
#include "maintenance/auRestoreFiles.h"
#include "maintenance/maintenanceTestSupport.h"
#include "common/unwritableFolder.h"
#include "core/auLabelList.h"
#include "records/auFuel.h"
#include "widgets/TReportListView.h"
#include "widgets/TMeter.h"
#include "widgets/TRovantaApplication.h"
#include "widgets/TSlideContainer.h"
#include "common/scriptedDialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <sqlite3.h>
#include <sys/resource.h>
#include <functional>
#include <tuple>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;
using namespace rovanta::test;

namespace {

const QString kDone = "Backup is complete";

// The main window's host that records the end of the program instead of ending it.
struct TRecordingHost : IMainHost {
  explicit TRecordingHost(IMainHost& real) : real(real) {}
  void SetCommandsEnabled(bool enabled) override { real.SetCommandsEnabled(enabled); }
  void actWindow() override { real.actWindow(); }
  void ShowHelp(int context) override { real.ShowHelp(context); }
  void EndProgram() override { ++ended; }
  IMainHost& real;
  int ended = 0;
};

class BackupRestoreTest : public ::testing::Test {
protected:
  void SetUp() override {
    main = std::make_unique<TfmMain>(QString::fromStdString(folder.str()));
    main->fmContainer->SetAnimationEnabled(false);
    // Shown and active, so that the focus moves as it does for a user.
    main->show();
    QApplication::setActiveWindow(main.get());
    QCoreApplication::processEvents();
    FillTables(*fmTables, 1);
    fs::create_directories(sets);
  }
  void TearDown() override { main.reset(); }

  template <class W> W* Open(QAction* command) {
    RunGuarded([command] { command->trigger(); });
    FlushDeferredDeletes();
    auto* window = qobject_cast<W*>(main->CurrentChild());
    EXPECT_NE(window, nullptr);
    return window;
  }
  TfmBackup* OpenBackup() { return Open<TfmBackup>(main->ActionList1.actBackup); }
  TfmRestore* OpenRestore() { return Open<TfmRestore>(main->ActionList1.actRestore); }

  // Types a folder into the window's field and leaves it with Tab, as a user does.
  static void TypeFolder(TfmArchiveWindow* window, const QString& text) {
    window->osmpFolder->setFocus();
    window->osmpFolder->selectAll();
    QTest::keyClick(window->osmpFolder, Qt::Key_Delete);
    QTest::keyClicks(window->osmpFolder, text);
    QTest::keyClick(window->osmpFolder, Qt::Key_Tab);
  }
  static void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  // A backup through the window into the folder; the messages it showed.
  QStringList Backup(const fs::path& into) {
    TfmBackup* window = OpenBackup();
    TypeFolder(window, QString::fromStdString(into.string()));
    dialogs.asked.clear();
    Click(window->btnBackup);
    return dialogs.Messages();
  }
  QStringList Restore(const fs::path& from, TDlgResult answer = TDlgResult::Yes) {
    TfmRestore* window = OpenRestore();
    TypeFolder(window, QString::fromStdString(from.string()));
    dialogs.asked.clear();
    dialogs.QueueAnswer(answer);
    Click(window->btnRestore);
    return dialogs.Messages();
  }

  // A set of exactly these files in the folder of sets, written by the archive code as a backup
  // of another installation would be.
  void MakeSet(const std::vector<fs::path>& files) {
    fs::remove_all(sets);
    fs::create_directories(sets);
    TSegLHA seg;
    seg.SetSegBaseName("aubackup");
    seg.SetSegDir(sets.string());
    seg.SetSegSize(kHardDiskSegSize);
    seg.SetTempArchivePath(folder.str());
    seg.ArchiveType = caLHA; // keeps the names' case
    seg.CompressionMethod = colh5;
    for (const fs::path& file : files)
      seg.FilesToProcess.push_back(file.string());
    seg.Compress();
  }

  fs::path Data() const { return folder / "data"; }
  fs::path Settings() const { return folder / "kxConfig.ini"; }
  bool TablesOpen() const {
    for (ff2::TTable* t : TTablesInternals::TableList(*fmTables))
      if (!t->Active())
        return false;
    return true;
  }

  TTempDir folder;
  fs::path sets = folder / "sets";
  TScriptedDialogs dialogs;
  std::unique_ptr<TfmMain> main;
};

// A home folder of the test's own while it lives, without a desktop settings file that names
// another documents folder: the documents folder is "Documents" in it.
class THomeFolder {
public:
  explicit THomeFolder(const fs::path& home) : home(home) {
    fs::create_directories(home);
    for (const char* name : {"HOME", "XDG_CONFIG_HOME"}) {
      saved.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
      qputenv(name, QByteArray::fromStdString(
                        name == std::string("HOME") ? home.string() : (home / ".config").string()));
    }
  }
  ~THomeFolder() {
    for (const auto& [name, value, set] : saved)
      set ? qputenv(name, value) : qunsetenv(name);
  }
  fs::path Backups() const { return home / "Documents" / "Rovanta Backups"; }

private:
  fs::path home;
  std::vector<std::tuple<const char*, QByteArray, bool>> saved;
};

TEST_F(BackupRestoreTest, FreshInstallationShowsNoDateAndTheBackupsFolderInTheDocuments) {
  const THomeFolder home(folder / "home");
  for (QAction* command : {main->ActionList1.actBackup, main->ActionList1.actRestore}) {
    auto* window = Open<TfmArchiveWindow>(command);
    ASSERT_NE(window, nullptr);
    SCOPED_TRACE(window->objectName().toStdString());
    EXPECT_EQ(window->lblDate->text(), "None");
    EXPECT_EQ(window->osmpFolder->text().toStdString(), home.Backups().string());
    EXPECT_EQ(window->Label3->text(), "Last Backup Date:");
    EXPECT_EQ(window->SpeedButton1->text(), "&Select Folder");
    EXPECT_EQ(window->osmpFolder->maxLength(), 200);
  }
  EXPECT_FALSE(fs::exists(Settings()));
}

TEST_F(BackupRestoreTest, BackupIntoTheDefaultFolderMakesItAndLeavesNoWorkFolderBesideTheProgram) {
  const THomeFolder home(folder / "home");
  ASSERT_FALSE(fs::exists(home.Backups().parent_path()));
  TfmBackup* window = OpenBackup();
  dialogs.asked.clear();
  Click(window->btnBackup);
  EXPECT_EQ(dialogs.Messages(), QStringList{kDone});
  EXPECT_TRUE(fs::exists(home.Backups() / "aubackup.001"));
  EXPECT_FALSE(fs::exists(folder / "temp")) << "the empty work folder stays";

  // The folder stored in the settings file wins over the default one.
  TypeFolder(window, QString::fromStdString(sets.string()));
  Click(window->btnBackup);
  EXPECT_EQ(OpenRestore()->osmpFolder->text().toStdString(), sets.string());
  EXPECT_FALSE(fs::exists(folder / "temp"));
}

TEST_F(BackupRestoreTest, FolderIsNormalisedOnLeavingTheField) {
  const std::pair<QString, QString> cases[] = {
      {"/home/user/Backup/", "/home/user/Backup"},
      {"\\home\\user\\Backup\\", "/home/user/Backup"},
      {"C;\\Backup\\", "C:/Backup"},
      {"A:\\", "A:/"},
      {"/", "/"},
      {"/ab/", "/ab"},
  };
  for (const auto& [typed, normal] : cases)
    EXPECT_EQ(TfmBackup::NormalizeFolder(typed), normal) << typed.toStdString();

  // On the window: leaving the field normalises it, the backup goes into the folder, and the
  // field's text is what "BPath" keeps.
  TfmBackup* window = OpenBackup();
  TypeFolder(window, QString::fromStdString(sets.string() + "/"));
  EXPECT_EQ(window->osmpFolder->text().toStdString(), sets.string());
  Click(window->btnBackup);
  EXPECT_EQ(dialogs.Messages(), QStringList{kDone});
  EXPECT_TRUE(fs::exists(sets / "aubackup.001"));
  EXPECT_FALSE(fs::exists(sets / "aubackup.$$$"));
  const std::string settings = ReadFileBytes(Settings());
  EXPECT_NE(settings.find("[Backup]\nBPath=" + sets.string() + "\n"), std::string::npos);
  EXPECT_NE(settings.find("BDate=" + std::to_string(TodayDayNumber()) + "\n"), std::string::npos);
  EXPECT_EQ(window->lblDate->text(), FormatRowDate(TodayDayNumber()));
  EXPECT_TRUE(window->btnBackup->isEnabled());
  EXPECT_TRUE(window->btnClose->isEnabled());
  EXPECT_TRUE(TablesOpen());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  // Both windows opened later show what was stored.
  EXPECT_EQ(OpenRestore()->osmpFolder->text().toStdString(), sets.string());
  EXPECT_EQ(OpenRestore()->lblDate->text(), FormatRowDate(TodayDayNumber()));
}

// A folder that is not there yet is offered to be made, folders above it included; No, or a
// folder that cannot be made, leaves everything as it was and the focus in the field.
TEST_F(BackupRestoreTest, BackupToAMissingFolderOffersToMakeIt) {
  const fs::path readOnly = folder / "locked";
  fs::create_directories(readOnly);
  const TUnwritableFolder locked(readOnly);
  ASSERT_TRUE(locked.Holds());
  const auto question = [](const fs::path& p) {
    return "The folder \"" + QString::fromStdString(p.string()) +
           "\" does not exist. Do you want to create it?";
  };
  const struct {
    const char* what;
    fs::path into;
    TDlgResult answer;
    QStringList messages;
    bool made;
  } cases[] = {
      {"No", folder / "refused", TDlgResult::No, {}, false},
      {"Yes, where nothing can be made",
       readOnly / "sets",
       TDlgResult::Yes,
       {"Unable to create the folder \"" + QString::fromStdString((readOnly / "sets").string()) +
        "\""},
       false},
      {"Yes, two folders deep", folder / "new" / "sets", TDlgResult::Yes, {kDone}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dialogs.QueueAnswer(c.answer);
    EXPECT_EQ(Backup(c.into), c.messages);
    EXPECT_EQ(dialogs.Questions(), QStringList{question(c.into)});
    EXPECT_EQ(fs::exists(c.into / "aubackup.001"), c.made);
    EXPECT_EQ(fs::exists(c.into), c.made);
    EXPECT_EQ(fs::exists(Settings()), c.made);
    auto* window = qobject_cast<TfmBackup*>(main->CurrentChild());
    ASSERT_NE(window, nullptr);
    if (!c.made) {
      EXPECT_TRUE(window->osmpFolder->hasFocus());
    }
    EXPECT_TRUE(window->btnBackup->isEnabled());
    EXPECT_TRUE(TablesOpen());
  }
  EXPECT_EQ(dialogs.unanswered, 0);

  // A name not from the root would be made wherever the program was started: it is refused.
  EXPECT_EQ(Backup("relative/sets"), QStringList{"Path does not exist"});
  EXPECT_TRUE(dialogs.Questions().isEmpty());
  EXPECT_FALSE(fs::exists(fs::current_path() / "relative"));
}

TEST_F(BackupRestoreTest, RoundTripGivesTheTableFilesBackByteForByte) {
  ASSERT_EQ(Backup(sets), QStringList{kDone});
  const TTableBytes backedUp = ReadTables(Data());
  ASSERT_EQ(backedUp.size(), 8u);

  FillTables(*fmTables, 2);
  fmTables->DeleteVehicle(1);
  ASSERT_NE(ReadTables(Data()), backedUp);

  EXPECT_EQ(Restore(sets), QStringList{"Tables Restored!"});
  EXPECT_EQ(dialogs.Questions(),
            QStringList{"All existing data will be overwritten.  Do you want to continue?"});
  EXPECT_EQ(ReadTables(Data()), backedUp);
  EXPECT_FALSE(fs::exists(Data() / "~restore"));
  // The program reads and writes the restored data at once.
  ASSERT_TRUE(TablesOpen());
  EXPECT_EQ(VehicleNames(*fmTables), std::vector<std::string>{"Vehicle 1"});
  EXPECT_EQ(fmTables->Count(rkFuel), 30);
  FillTables(*fmTables, 3);
  EXPECT_EQ(VehicleNames(*fmTables), (std::vector<std::string>{"Vehicle 1", "Vehicle 3"}));
  // Restoring changes no settings.
  EXPECT_EQ(OpenRestore()->lblDate->text(), FormatRowDate(TodayDayNumber()));
}

TEST_F(BackupRestoreTest, NoToOverwritingKeepsTheOldSetAndSettings) {
  ASSERT_EQ(Backup(sets), QStringList{kDone});
  const std::string oldSet = ReadFileBytes(sets / "aubackup.001");
  const std::string oldSettings = ReadFileBytes(Settings());
  FillTables(*fmTables, 2);

  dialogs.QueueAnswer(TDlgResult::No);
  EXPECT_EQ(Backup(sets), QStringList{});
  EXPECT_EQ(dialogs.Questions(),
            QStringList{"Backup file already exists.  Do you want to overwrite it?"});
  EXPECT_EQ(ReadFileBytes(sets / "aubackup.001"), oldSet);
  EXPECT_EQ(ReadFileBytes(Settings()), oldSettings);
  EXPECT_TRUE(TablesOpen());

  // Yes replaces it.
  dialogs.QueueAnswer(TDlgResult::Yes);
  EXPECT_EQ(Backup(sets), QStringList{kDone});
  EXPECT_NE(ReadFileBytes(sets / "aubackup.001"), oldSet);
}

TEST_F(BackupRestoreTest, CancelDuringBackupFailsAndLeavesTheOldSetAndSettings) {
  ASSERT_EQ(Backup(sets), QStringList{kDone});
  const std::string oldSet = ReadFileBytes(sets / "aubackup.001");
  const std::string oldSettings = ReadFileBytes(Settings());
  FillTables(*fmTables, 2, 30, 30000);

  // Once the first table file is in the archive, the user clicks Cancel on the progress window.
  QPointer<Tfmlha> seen;
  TfmBackup* window = OpenBackup();
  TypeFolder(window, QString::fromStdString(sets.string()));
  struct TWatch : QObject {
    std::function<void(QObject*)> onShow;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Show && o->objectName() == "fmlha")
        onShow(o);
      return false;
    }
  } watch;
  watch.onShow = [&](QObject* o) {
    if (seen)
      return;
    seen = static_cast<Tfmlha*>(o);
    auto original = seen->SegLHA1.OnAfterProcessed;
    seen->SegLHA1.OnAfterProcessed = [original, button = seen->BitBtn1](auto&&... args) {
      original(args...);
      QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
    };
    EXPECT_EQ(seen->windowTitle(), "Backup Progress");
    EXPECT_TRUE(seen->isModal());
  };
  qApp->installEventFilter(&watch);
  dialogs.QueueAnswer(TDlgResult::Yes);
  dialogs.asked.clear();
  Click(window->btnBackup);
  qApp->removeEventFilter(&watch);

  EXPECT_TRUE(seen.isNull()) << "the progress window is freed";
  EXPECT_EQ(dialogs.Messages(), QStringList{"Backup Failed!"});
  EXPECT_EQ(ReadFileBytes(sets / "aubackup.001"), oldSet);
  EXPECT_FALSE(fs::exists(sets / "aubackup.002"));
  EXPECT_FALSE(fs::exists(sets / "aubackup.$$$"));
  EXPECT_EQ(ReadFileBytes(Settings()), oldSettings);
  EXPECT_TRUE(TablesOpen());
  EXPECT_TRUE(window->btnBackup->isEnabled());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The tables are packed on several workers at once. A cancel while they work, and a write that
// fails while they work, each end the backup with no set, no work file and the old set kept.
class ParallelBackupTest : public BackupRestoreTest {
protected:
  void SetUp() override {
    BackupRestoreTest::SetUp();
    ASSERT_EQ(Backup(sets), QStringList{kDone});
    oldSet = ReadFileBytes(sets / "aubackup.001");
    oldSettings = ReadFileBytes(Settings());
    // A vehicle table of several pieces of the packer, beside the other tables.
    FillTables(*fmTables, 2, 30, 2500000);
  }

  // A backup whose progress window's handlers are wrapped by wrap as soon as it shows.
  QStringList BackupWatched(const std::function<void(Tfmlha&)>& wrap) {
    TfmBackup* window = OpenBackup();
    TypeFolder(window, QString::fromStdString(sets.string()));
    struct TWatch : QObject {
      std::function<void(QObject*)> onShow;
      bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->objectName() == "fmlha")
          onShow(o);
        return false;
      }
    } watch;
    QPointer<Tfmlha> seen;
    watch.onShow = [&](QObject* o) {
      if (!seen) {
        seen = static_cast<Tfmlha*>(o);
        wrap(*seen);
      }
    };
    qApp->installEventFilter(&watch);
    dialogs.QueueAnswer(TDlgResult::Yes);
    dialogs.asked.clear();
    Click(window->btnBackup);
    qApp->removeEventFilter(&watch);
    EXPECT_TRUE(seen.isNull()) << "the progress window is freed";
    EXPECT_TRUE(window->btnBackup->isEnabled());
    return dialogs.Messages();
  }

  void ExpectOldSetAndNoWorkFiles() {
    EXPECT_EQ(ReadFileBytes(sets / "aubackup.001"), oldSet);
    EXPECT_FALSE(fs::exists(sets / "aubackup.002"));
    EXPECT_FALSE(fs::exists(sets / "aubackup.$$$"));
    EXPECT_FALSE(fs::exists(folder / "temp")) << "the work folder beside the program is left";
    EXPECT_EQ(ReadFileBytes(Settings()), oldSettings);
    EXPECT_TRUE(TablesOpen());
  }

  std::string oldSet;
  std::string oldSettings;
};

TEST_F(ParallelBackupTest, CancelWhileTheWorkersPackFailsAndKeepsTheOldSet) {
  ASSERT_GT(fs::file_size(Data() / "kxtbl108.FF2"), 2 * TLhaPacker::PieceSize);
  int processed = 0;
  const QStringList messages = BackupWatched([&](Tfmlha& progress) {
    auto after = progress.SegLHA1.OnAfterProcessed;
    progress.SegLHA1.OnAfterProcessed = [after, &processed](auto&&... args) {
      ++processed;
      after(args...);
    };
    // The first report of the first table: every worker has started on its pieces.
    auto shown = progress.SegLHA1.OnShowProgress;
    progress.SegLHA1.OnShowProgress = [shown, &progress, clicked = false](int& percentage) mutable {
      shown(percentage);
      if (!clicked) {
        clicked = true;
        QTest::mouseClick(progress.BitBtn1, Qt::LeftButton);
      }
    };
  });
  EXPECT_EQ(messages, QStringList{"Backup Failed!"});
  EXPECT_EQ(processed, 0) << "no table is written after the cancel";
  ExpectOldSetAndNoWorkFiles();
}

TEST_F(ParallelBackupTest, WriteFailureWhileTheWorkersPackFailsAndKeepsTheOldSet) {
  // A full disk seen through a file-size limit: the archive's work file cannot grow past 64 KB,
  // which the packed vehicle table alone outgrows.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
  QStringList messages;
  {
    TAtExit restore([&] {
      setrlimit(RLIMIT_FSIZE, &saved);
      std::signal(SIGXFSZ, savedSignal);
    });
    const rlimit limit{65536, saved.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    messages = BackupWatched([](Tfmlha&) {});
  }
  EXPECT_EQ(messages, QStringList{"Backup Failed!"});
  ExpectOldSetAndNoWorkFiles();
}

TEST_F(BackupRestoreTest, RestoreIsRefusedWithoutAFirstSegment) {
  const TTableBytes before = ReadTables(Data());
  TfmRestore* window = OpenRestore();
  TypeFolder(window, QString::fromStdString(sets.string()));
  Click(window->btnRestore);
  EXPECT_EQ(dialogs.Messages(), QStringList{"Backup file does not exist."});
  EXPECT_EQ(QApplication::focusWidget(), window->osmpFolder);

  TypeFolder(window, "");
  Click(window->btnRestore);
  EXPECT_EQ(dialogs.Errors(), QStringList{"You must enter the path where the backup file resides"});
  EXPECT_TRUE(dialogs.Questions().isEmpty());
  EXPECT_EQ(ReadTables(Data()), before);
  EXPECT_TRUE(window->btnRestore->isEnabled());
}

TEST_F(BackupRestoreTest, CancelAtTheRestoreQuestionTouchesNothing) {
  ASSERT_EQ(Backup(sets), QStringList{kDone});
  FillTables(*fmTables, 2);
  const TTableBytes before = ReadTables(Data());
  EXPECT_EQ(Restore(sets, TDlgResult::Cancel), QStringList{});
  EXPECT_EQ(ReadTables(Data()), before);
  EXPECT_TRUE(TablesOpen());
  EXPECT_EQ(VehicleNames(*fmTables), (std::vector<std::string>{"Vehicle 1", "Vehicle 2"}));
}

TEST_F(BackupRestoreTest, DamagedSetLeavesEveryTableFileAsItWas) {
  // Several segments, so that a missing one can be tried as well as a damaged byte.
  FillTables(*fmTables, 2, 0, 30000);
  {
    Tfmlha progress;
    progress.HardDiskSegSize = 8192;
    ASSERT_TRUE(progress.BackupTables(QString::fromStdString(sets.string() + "/")));
  }
  ASSERT_TRUE(fs::exists(sets / "aubackup.003"));
  FillTables(*fmTables, 3);
  const TTableBytes before = ReadTables(Data());
  const fs::path last = [&] {
    int n = 1;
    while (fs::exists(sets / ("aubackup.00" + std::to_string(n + 1))))
      ++n;
    return sets / ("aubackup.00" + std::to_string(n));
  }();
  const std::string lastBytes = ReadFileBytes(last);

  const std::pair<const char*, std::function<void()>> damages[] = {
      {"a byte of the archive changed",
       [&] {
         std::string bytes = lastBytes;
         bytes[bytes.size() / 2] ^= 0x55;
         WriteFileBytes(last, bytes);
       }},
      {"the last segment missing", [&] { fs::remove(last); }},
  };
  for (const auto& [what, damage] : damages) {
    SCOPED_TRACE(what);
    damage();
    EXPECT_EQ(Restore(sets), QStringList{"Restore Failed!"});
    EXPECT_EQ(ReadTables(Data()), before);
    EXPECT_FALSE(fs::exists(Data() / "~restore"));
    EXPECT_TRUE(TablesOpen());
    WriteFileBytes(last, lastBytes);
  }
}

// A table file missing from the data folder after a restore (here it was gone before, and the
// set is damaged, so nothing is replaced): the user is told and the program ends, once the
// restore has closed its window and given the tables back.
TEST_F(BackupRestoreTest, TableFileMissingAfterTheRestoreEndsTheProgram) {
  TRecordingHost host(*main);
  SetMainHost(&host);
  TAtExit putBack([this] { SetMainHost(main.get()); });

  ASSERT_EQ(Backup(sets), QStringList{kDone});
  const fs::path first = sets / "aubackup.001";
  std::string bytes = ReadFileBytes(first);
  bytes[bytes.size() / 2] ^= 0x55;
  WriteFileBytes(first, bytes);
  const std::string fuel = TTablesInternals::Table(*fmTables, rkFuel).TableName() + ".FF2";
  fs::remove(Data() / fuel);

  TfmRestore* window = OpenRestore();
  TypeFolder(window, QString::fromStdString(sets.string()));
  dialogs.asked.clear();
  dialogs.QueueAnswer(TDlgResult::Yes);
  Click(window->btnRestore);

  EXPECT_EQ(dialogs.Messages(), (QStringList{"Restore Failed!", "Data Files not found."}));
  EXPECT_EQ(dialogs.Errors(), QStringList{});
  EXPECT_EQ(host.ended, 1);
  EXPECT_FALSE(fs::exists(Data() / fuel));
  EXPECT_FALSE(fs::exists(Data() / "~restore"));
  // The clean-up ran on the way out: the progress window is gone and the tables that are there
  // are open again.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (qobject_cast<Tfmlha*>(w)) {
      EXPECT_FALSE(w->isVisible());
    }
  }
  EXPECT_TRUE(TTablesInternals::Table(*fmTables, rkVehicle).Active());
}

// A set is restored only when every table file in it opens as that table: a file that is no
// table, another table's file, another program's database, a table with a column this program
// does not know or of another kind, or a damaged one makes the whole set fail, and every table
// file stays as it was. A table of an earlier version, which lacks columns added since, passes.
TEST_F(BackupRestoreTest, SetWhoseTableFileIsNoSuchTableIsRefusedWhole) {
  const TTableBytes before = ReadTables(Data());
  const fs::path set = folder / "set";
  fs::create_directories(set);
  std::vector<fs::path> files;
  for (ff2::TTable* t : TTablesInternals::TableList(*fmTables)) {
    files.push_back(set / (t->TableName() + ".FF2"));
    fs::copy_file(Data() / files.back().filename(), files.back());
  }
  const std::string vehicles = TTablesInternals::Table(*fmTables, rkVehicle).TableName() + ".FF2";
  const std::string fuel = TTablesInternals::Table(*fmTables, rkFuel).TableName() + ".FF2";
  const std::string vehicleBytes = ReadFileBytes(Data() / vehicles);
  // A table file made from a definition of the vehicles table changed by `change`.
  auto vehiclesMadeAs = [&](const std::function<void(ff2::TTableDef&)>& change) {
    ff2::TTableDef def = TableDef(rkVehicle);
    change(def);
    const fs::path made = folder / "made";
    fs::remove_all(made);
    fs::create_directories(made);
    ff2::CreateTable(made.string(), def);
    fs::copy_file(made / vehicles, set / vehicles, fs::copy_options::overwrite_existing);
  };

  const std::pair<const char*, std::function<void()>> bad[] = {
      {"a line of text", [&] { WriteFileBytes(set / vehicles, "Vehicle 1, 2004, blue\n"); }},
      {"another table's file",
       [&] { fs::copy_file(Data() / fuel, set / vehicles, fs::copy_options::overwrite_existing); }},
      {"another program's database",
       [&] {
         fs::remove(set / vehicles);
         sqlite3* db = nullptr;
         ASSERT_EQ(sqlite3_open((set / vehicles).c_str(), &db), SQLITE_OK);
         EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE Cars (Name TEXT); INSERT INTO Cars VALUES ('A')",
                                nullptr, nullptr, nullptr),
                   SQLITE_OK);
         sqlite3_close(db);
       }},
      {"a column the table does not have",
       [&] {
         vehiclesMadeAs([](ff2::TTableDef& def) {
           def.columns.push_back({"Colour", ff2::TColumnType::Text, 20});
         });
       }},
      {"a column of another kind",
       [&] {
         vehiclesMadeAs([](ff2::TTableDef& def) {
           def.columns[1] = {def.columns[1].name, ff2::TColumnType::Integer, 0};
         });
       }},
      {"damaged pages",
       [&] {
         std::string bytes = vehicleBytes;
         ASSERT_GT(bytes.size(), 8192u);
         std::fill(bytes.begin() + 4096, bytes.begin() + 4196, '\x55');
         WriteFileBytes(set / vehicles, bytes);
       }},
  };
  for (const auto& [what, make] : bad) {
    SCOPED_TRACE(what);
    make();
    MakeSet(files);
    EXPECT_EQ(Restore(sets), QStringList{"Restore Failed!"});
    EXPECT_EQ(ReadTables(Data()), before);
    EXPECT_FALSE(fs::exists(Data() / "~restore"));
    EXPECT_TRUE(TablesOpen());
    WriteFileBytes(set / vehicles, vehicleBytes);
  }

  // The accessories table of an earlier version, without the price.
  const std::string accessories =
      TTablesInternals::Table(*fmTables, rkAccessory).TableName() + ".FF2";
  ff2::TTableDef older = TableDef(rkAccessory);
  ASSERT_EQ(older.columns.back().name, "Price");
  older.columns.pop_back();
  fs::remove(set / accessories);
  ff2::CreateTable(set.string(), older);
  MakeSet(files);
  EXPECT_EQ(Restore(sets), QStringList{"Tables Restored!"});
  // Restored as it was, then brought up to date when the tables opened again.
  EXPECT_EQ(ff2::ReadTableFile((Data() / accessories).string(), older.name).columns.size(),
            TableDef(rkAccessory).columns.size());
  EXPECT_EQ(fmTables->Count(rkAccessory), 0);
  EXPECT_EQ(ReadFileBytes(Data() / vehicles), vehicleBytes);
}

// A set made by the version before vehicles had units, or before they had tanks, restores, and its
// tables gain the new columns with every row kept.
TEST_F(BackupRestoreTest, SetOfAnEarlierVersionRestoresAndIsBroughtUpToDate) {
  for (const char* fixture : {"data-before-units.lzh", "data-before-tanks.lzh"}) {
    SCOPED_TRACE(fixture);
    const fs::path old = folder / "old" / fixture;
    fs::create_directories(old);
    TCompLHA lha;
    lha.ArchiveName = (SourceDir() / "tests/fixtures/upgrade" / fixture).string();
    lha.SetTargetPath(old.string());
    lha.Expand();
    std::vector<fs::path> files;
    for (ff2::TTable* t : TTablesInternals::TableList(*fmTables))
      files.push_back(old / (t->TableName() + ".FF2"));
    MakeSet(files);
    EXPECT_EQ(Restore(sets), QStringList{"Tables Restored!"});
    ASSERT_TRUE(TablesOpen());
    for (TRecordKind kind : TableListOrder) {
      const ff2::TTableDef& def = TableDef(kind);
      EXPECT_EQ(
          ff2::ReadTableFile((Data() / (def.name + ".FF2")).string(), def.name).columns.size(),
          def.columns.size())
          << def.name;
    }
    EXPECT_EQ(fmTables->Count(rkVehicle), 2);
    EXPECT_EQ(fmTables->Count(rkFuel), 6);
    ASSERT_TRUE(fmTables->FirstFuel());
    fmTables->LoadFuel();
    EXPECT_EQ(fmTables->FuelRec.Partial, 0);
    EXPECT_EQ(fmTables->FuelRec.Tank, 1);
    EXPECT_EQ(fmTables->FuelRec.GradeIntID, -1);
  }
}

// Each entry is expanded under a temporary name and takes its table's name only once it is whole:
// at no moment of the expansion does the work folder hold a table file unlike the set's.
TEST_F(BackupRestoreTest, EntriesAreExpandedUnderATemporaryName) {
  FillTables(*fmTables, 2, 30, 30000);
  ASSERT_EQ(Backup(sets), QStringList{kDone});
  const TTableBytes backedUp = ReadTables(Data());
  FillTables(*fmTables, 3);
  const fs::path work = Data() / "~restore";
  int unfinished = 0;
  Tfmlha progress;
  progress.SegLHA1.OnShowProgress = [&](int& percent) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(work, ec)) {
      const std::string name = entry.path().filename().string();
      if (entry.path().extension() == ".FF2") {
        const std::string bytes = ReadFileBytes(entry.path());
        EXPECT_EQ(std::make_pair(bytes.size(), std::hash<std::string>{}(bytes)), backedUp.at(name))
            << name;
      } else if (name != "~replace.new" && name != "~replace.lst") {
        ++unfinished;
      }
    }
    progress.SegLHA1ShowProgress(percent);
  };
  dialogs.asked.clear();
  dialogs.QueueAnswer(TDlgResult::Yes);
  EXPECT_TRUE(progress.RestoreTables(QString::fromStdString(sets.string() + "/")));
  EXPECT_EQ(dialogs.Messages(), QStringList{"Tables Restored!"});
  EXPECT_GT(unfinished, 0) << "no progress was seen while an entry was written";
  EXPECT_EQ(ReadTables(Data()), backedUp);
}

// A replacement that cannot be finished (a folder has taken a table file's place) leaves table
// files of two sets. The restore says so and the program ends without opening them; no other
// restore starts over the marker; the start-up says so and opens nothing; once the folder is
// gone, the next start finishes the replacement.
TEST_F(BackupRestoreTest, ReplacementThatCannotBeFinishedKeepsTheTablesClosedUntilItIs) {
  TRecordingHost host(*main);
  SetMainHost(&host);
  TAtExit putBack([this] { SetMainHost(main.get()); });
  ASSERT_EQ(Backup(sets), QStringList{kDone});
  const TTableBytes backedUp = ReadTables(Data());
  FillTables(*fmTables, 2);
  const std::string vehicles = TTablesInternals::Table(*fmTables, rkVehicle).TableName() + ".FF2";
  SetRestoreCheckpoint([&](const char* point) {
    if (std::string(point) == "marked") {
      fs::remove(Data() / vehicles);
      fs::create_directories(Data() / vehicles / "in the way");
    }
  });
  TAtExit noCheckpoint([] { SetRestoreCheckpoint(nullptr); });

  QStringList messages = Restore(sets);
  ASSERT_EQ(messages.size(), 2) << messages.join("\n").toStdString();
  EXPECT_EQ(messages[0], "Restore Failed!");
  EXPECT_TRUE(messages[1].startsWith("Not every table file could be replaced in "))
      << messages[1].toStdString();
  EXPECT_EQ(host.ended, 1);
  for (ff2::TTable* t : TTablesInternals::TableList(*fmTables))
    EXPECT_FALSE(t->Active()) << t->TableName();
  const TTableBytes mixed = ReadTables(Data());
  ASSERT_EQ(mixed.size(), 7u);
  for (const auto& [name, bytes] : mixed)
    EXPECT_EQ(bytes, backedUp.at(name)) << name;
  const TTableBytes pending = ReadTables(Data() / "~restore");
  ASSERT_EQ(pending.size(), 1u);
  ASSERT_TRUE(fs::exists(Data() / "~restore" / "~replace.lst"));

  SetRestoreCheckpoint(nullptr);
  messages = Restore(sets);
  ASSERT_EQ(messages.size(), 1) << messages.join("\n").toStdString();
  EXPECT_TRUE(messages[0].startsWith("An earlier restore could not replace every table file in "))
      << messages[0].toStdString();
  EXPECT_TRUE(dialogs.Questions().isEmpty());
  EXPECT_EQ(host.ended, 2);
  EXPECT_EQ(ReadTables(Data()), mixed);
  EXPECT_EQ(ReadTables(Data() / "~restore"), pending);
  EXPECT_TRUE(fs::exists(Data() / "~restore" / "~replace.lst"));

  SetMainHost(main.get());
  main.reset();
  try {
    TfmMain refused(QString::fromStdString(folder.str()));
    ADD_FAILURE() << "the main window opened the tables";
  } catch (const ERovanta& e) {
    EXPECT_TRUE(QString(e.what()).startsWith("A restore could not replace every table file in "))
        << e.what();
  }
  EXPECT_EQ(ReadTables(Data()), mixed);

  fs::remove_all(Data() / vehicles);
  main = std::make_unique<TfmMain>(QString::fromStdString(folder.str()));
  EXPECT_EQ(ReadTables(Data()), backedUp);
  EXPECT_FALSE(fs::exists(Data() / "~restore"));
  EXPECT_EQ(VehicleNames(*fmTables), std::vector<std::string>{"Vehicle 1"});
}

// How the program ends then: its event loop stops, though a window would refuse to close.
TEST(EndProgram, EndsTheEventLoopThoughAWindowRefusesToClose) {
  struct TStubborn : QWidget {
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
  } stubborn;
  stubborn.show();
  struct THost : IMainHost {
    void SetCommandsEnabled(bool) override {}
    void actWindow() override {}
    void ShowHelp(int) override {}
  } host;
  host.EndProgram();
  QTimer hang; // a loop that does not end fails the test instead of stopping the run
  hang.setSingleShot(true);
  QObject::connect(&hang, &QTimer::timeout, [] { QCoreApplication::exit(2); });
  hang.start(5000);
  EXPECT_EQ(QCoreApplication::exec(), 1);
}

TEST_F(BackupRestoreTest, SetOfSeveralSegmentsIsRestoredWhole) {
  FillTables(*fmTables, 2, 30, 30000);
  TTableBytes backedUp;
  {
    Tfmlha progress;
    progress.HardDiskSegSize = 8192;
    std::vector<int> prompted;
    progress.SegLHA1.OnSegPrompt = [&](std::string& dir, const std::string& name, int n) {
      prompted.push_back(n);
      progress.SegLHA1SegPrompt(dir, name, n);
    };
    ASSERT_TRUE(progress.BackupTables(QString::fromStdString(sets.string() + "/")));
    EXPECT_GE(prompted.size(), 3u);
    EXPECT_EQ(progress.Label2->text(), "Writing to disk");
    backedUp = ReadTables(Data());
  }
  EXPECT_TRUE(dialogs.Messages().isEmpty()) << "no disk prompt on a hard disk";
  for (int n = 1; fs::exists(sets / ("aubackup.00" + std::to_string(n + 1))); ++n)
    EXPECT_EQ(fs::file_size(sets / ("aubackup.00" + std::to_string(n))), 8192u);

  fmTables->DeleteFuelOfVehicle(2);
  EXPECT_EQ(Restore(sets), QStringList{"Tables Restored!"});
  EXPECT_EQ(ReadTables(Data()), backedUp);
  EXPECT_EQ(fmTables->Count(rkFuel), 60);
}

// A set from anywhere restores only the eight table files, whatever else it names; names match
// without regard to case.
TEST_F(BackupRestoreTest, OnlyTableFilesAreRestoredFromASet) {
  const TTableBytes before = ReadTables(Data());
  fs::create_directories(folder / "other");
  const std::string vehicles = TTablesInternals::Table(*fmTables, rkVehicle).TableName() + ".FF2";
  const std::string mixedCase = "KxTbl" + vehicles.substr(5, 3) + ".fF2";
  fs::copy_file(Data() / vehicles, folder / "other" / mixedCase);
  WriteFileBytes(folder / "other" / "evil.sh", "echo");
  MakeSet({folder / "other" / mixedCase, folder / "other" / "evil.sh"});
  fmTables->DeleteVehicle(1);
  EXPECT_EQ(Restore(sets), QStringList{"Tables Restored!"});
  EXPECT_EQ(ReadTables(Data()), before);
  EXPECT_EQ(VehicleNames(*fmTables), std::vector<std::string>{"Vehicle 1"});
  EXPECT_FALSE(fs::exists(Data() / "evil.sh"));
  EXPECT_FALSE(fs::exists(Data() / mixedCase));
  EXPECT_EQ(ReadTables(Data()).size(), 8u);
}

// "a:/" relative to the working folder stands for a diskette here: 1,440,000-byte segments and a
// prompt for each disk.
TEST_F(BackupRestoreTest, DisketteBackupAsksForEachDisk) {
  const fs::path before = fs::current_path();
  fs::current_path(folder.path());
  fs::create_directory("a:");
  {
    Tfmlha progress;
    EXPECT_TRUE(progress.BackupTables("a:/"));
    EXPECT_EQ(progress.SegLHA1.SegSize(), kDisketteSegSize);
  }
  fs::current_path(before);
  EXPECT_EQ(dialogs.Messages(), QStringList{"Insert disk 1"});
  EXPECT_TRUE(fs::exists(folder / "a:" / "aubackup.001"));
  EXPECT_FALSE(fs::exists(folder / "a:" / "aubackup.$$$"));
}

TEST_F(BackupRestoreTest, PackWithAndWithoutTheSafetyBackup) {
  auto* pack = Open<TfmPackTables>(main->ActionList1.actPackTables);
  ASSERT_NE(pack, nullptr);
  EXPECT_TRUE(pack->cboxBackup->isChecked());
  EXPECT_EQ(pack->cboxBackup->text(), "Backup Tables Prior to Packing");
  EXPECT_TRUE(pack->btnPack->isDefault());
  const fs::path safety = folder / "temp" / "aubackup.001";

  // Checked: the safety backup first, then the pack.
  fmTables->DeleteFuelOfVehicle(1);
  Click(pack->btnPack);
  EXPECT_EQ(dialogs.Messages(), QStringList{"Tables have been packed"});
  ASSERT_TRUE(fs::exists(safety));
  EXPECT_TRUE(TablesOpen());
  EXPECT_EQ(fmTables->Count(rkFuel), 0);
  FillTables(*fmTables, 2);
  EXPECT_EQ(VehicleNames(*fmTables), (std::vector<std::string>{"Vehicle 1", "Vehicle 2"}));

  // A second pack finds the safety backup: No packs nothing, Yes replaces it.
  const std::string firstSafety = ReadFileBytes(safety);
  dialogs.asked.clear();
  dialogs.QueueAnswer(TDlgResult::No);
  Click(pack->btnPack);
  EXPECT_EQ(dialogs.Questions(),
            QStringList{"Backup file already exists.  Do you want to overwrite it?"});
  EXPECT_EQ(dialogs.Messages(), QStringList{"Problem Backing Up Tables"});
  EXPECT_EQ(ReadFileBytes(safety), firstSafety);
  dialogs.asked.clear();
  dialogs.QueueAnswer(TDlgResult::Yes);
  Click(pack->btnPack);
  EXPECT_EQ(dialogs.Messages(), QStringList{"Tables have been packed"});
  EXPECT_NE(ReadFileBytes(safety), firstSafety);

  // Cleared: no backup is made and no "temp" folder needed.
  fs::remove_all(folder / "temp");
  dialogs.asked.clear();
  QTest::mouseClick(pack->cboxBackup, Qt::LeftButton);
  EXPECT_FALSE(pack->cboxBackup->isChecked());
  Click(pack->btnPack);
  EXPECT_EQ(dialogs.Messages(), QStringList{"Tables have been packed"});
  EXPECT_FALSE(fs::exists(folder / "temp"));
  ASSERT_TRUE(TablesOpen());
  FillTables(*fmTables, 3);
  EXPECT_EQ(VehicleNames(*fmTables),
            (std::vector<std::string>{"Vehicle 1", "Vehicle 2", "Vehicle 3"}));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(dialogs.Errors().isEmpty());
}

// The names of the cached vehicles, in list order.
std::vector<std::string> CachedVehicleNames() {
  std::vector<std::string> names;
  for (const TVehicleRecord& vehicle : VehicleList)
    names.push_back(vehicle.Name.str());
  return names;
}

// A restore replaces every table file and a pack rebuilds them; the cached lists are read again
// from them before any window uses them. A vehicle and a label added after the backup vanish with
// the restore: the fuel window offers the vehicle no more, and a label added then, which gets the
// vanished label's id again, is listed under its own text.
TEST_F(BackupRestoreTest, RestoreAndPackReadTheCachedListsAgain) {
  LoadVehicleList();
  LoadLabelList();
  ASSERT_EQ(Backup(sets), QStringList{kDone});
  FillTables(*fmTables, 2);
  const int32_t vanished = fmTables->LabelRec.InternalID;
  LoadVehicleList();
  LoadLabelList();
  ASSERT_EQ(LabelText(vanished), "Make 2");

  EXPECT_EQ(Restore(sets), QStringList{"Tables Restored!"});
  EXPECT_EQ(CachedVehicleNames(), std::vector<std::string>{"Vehicle 1"});
  EXPECT_EQ(LabelText(vanished), QString());
  fmTables->LabelRec.Clear();
  fmTables->LabelRec.Kind = lkStation;
  fmTables->LabelRec.Label = "Corner Gas";
  int32_t added = -1;
  fmTables->SaveRecord(rkLabel, added);
  AddToLabelList(fmTables->LabelRec);
  EXPECT_EQ(LabelText(added), "Corner Gas");
  auto* fuel = Open<TfmFuel>(main->ActionList1.actFuel);
  ASSERT_NE(fuel, nullptr);
  EXPECT_EQ(fuel->rvAutos->RowCount(), 1);

  // Rows stored since the lists were read are in them after a pack.
  auto* pack = Open<TfmPackTables>(main->ActionList1.actPackTables);
  ASSERT_NE(pack, nullptr);
  FillTables(*fmTables, 3);
  const int32_t make3 = fmTables->LabelRec.InternalID;
  dialogs.asked.clear();
  Click(pack->btnPack);
  EXPECT_EQ(dialogs.Messages(), QStringList{"Tables have been packed"});
  EXPECT_EQ(CachedVehicleNames(), (std::vector<std::string>{"Vehicle 1", "Vehicle 3"}));
  EXPECT_EQ(LabelText(make3), "Make 3");
}

// While a backup, a restore or a pack runs, its progress window holds the input and no command
// starts, from the menu or otherwise, nor the window's own button a second time: the tables are
// closed or being replaced meanwhile. The commands come back as they were once it is done.
TEST_F(BackupRestoreTest, NoCommandStartsWhileABackupRestoreOrPackRuns) {
  ASSERT_EQ(Backup(sets), QStringList{kDone});
  struct TCase {
    QAction* command;
    const char* done;
  };
  const TCase cases[] = {
      {main->ActionList1.actBackup, "Backup is complete"},
      {main->ActionList1.actRestore, "Tables Restored!"},
      {main->ActionList1.actPackTables, "Tables have been packed"},
  };
  QAction* fuelEntry = main->findChild<QAction*>("GasPurchase1");
  QAction* packEntry = main->findChild<QAction*>("RebuildData1");
  ASSERT_NE(fuelEntry, nullptr);
  ASSERT_NE(packEntry, nullptr);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.command->objectName().toStdString());
    QWidget* window = Open<QWidget>(c.command);
    ASSERT_NE(window, nullptr);
    QPushButton* action = nullptr;
    if (auto* archive = qobject_cast<TfmArchiveWindow*>(window)) {
      TypeFolder(archive, QString::fromStdString(sets.string()));
      action = window->findChild<QPushButton*>(
          c.command == main->ActionList1.actBackup ? "btnBackup" : "btnRestore");
    } else {
      auto* pack = qobject_cast<TfmPackTables*>(window);
      ASSERT_NE(pack, nullptr);
      pack->cboxBackup->setChecked(false); // straight to the pack
      action = pack->btnPack;
    }
    ASSERT_NE(action, nullptr);
    const QStringList before = [&] {
      QStringList names;
      for (QAction* command : main->Commands())
        if (command->isEnabled())
          names << command->objectName();
      return names;
    }();

    struct TDuring {
      bool ran = false;
      QString modal; // the window that holds the input
      QStringList enabled;
    } during;
    // Once the progress window is shown, at the next moment the operation lets events run.
    struct TWatch : QObject {
      std::function<void()> onShow;
      bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show &&
            (o->objectName() == "fmlha" || o->objectName() == "fmProgress") && onShow)
          std::exchange(onShow, nullptr)();
        return false;
      }
    } watch;
    QObject thisRound; // a check still waiting when the round ends goes with it
    watch.onShow = [&] {
      QTimer::singleShot(0, &thisRound, [&] {
        during.ran = true;
        if (QWidget* modal = QApplication::activeModalWidget())
          during.modal = modal->objectName();
        for (QAction* command : main->Commands())
          if (command->isEnabled())
            during.enabled << command->objectName();
        fuelEntry->trigger();
        packEntry->trigger();
        QTest::mouseClick(action, Qt::LeftButton);
      });
    };
    qApp->installEventFilter(&watch);
    dialogs.asked.clear();
    dialogs.QueueAnswer(TDlgResult::Yes);
    Click(action);
    qApp->removeEventFilter(&watch);
    FlushDeferredDeletes();

    EXPECT_TRUE(during.ran);
    EXPECT_EQ(during.modal.toStdString(),
              c.command == main->ActionList1.actPackTables ? "fmProgress" : "fmlha");
    EXPECT_TRUE(during.enabled.isEmpty()) << during.enabled.join(' ').toStdString();
    EXPECT_EQ(dialogs.Messages(), QStringList{c.done});
    EXPECT_TRUE(dialogs.Errors().isEmpty()) << dialogs.Errors().join('\n').toStdString();
    EXPECT_EQ(main->CurrentChild(), window);
    EXPECT_TRUE(TablesOpen());
    QStringList after;
    for (QAction* command : main->Commands())
      if (command->isEnabled())
        after << command->objectName();
    EXPECT_EQ(after, before);
  }
}

// Overwriting a set in a folder that cannot be written fails after "Yes", and says why.
TEST_F(BackupRestoreTest, OverwritingASetInAFolderThatCannotBeWrittenSaysWhy) {
  ASSERT_EQ(Backup(sets), QStringList{kDone});
  const std::string oldSet = ReadFileBytes(sets / "aubackup.001");
  // Nobody may write it, the superuser included.
  TUnwritableFolder readOnly(sets);
  ASSERT_TRUE(readOnly.Holds());

  dialogs.QueueAnswer(TDlgResult::Yes);
  EXPECT_EQ(Backup(sets), QStringList{"Unable to overwrite the backup file: its folder cannot be "
                                      "written to."});
  EXPECT_EQ(dialogs.Questions(),
            QStringList{"Backup file already exists.  Do you want to overwrite it?"});
  EXPECT_EQ(ReadFileBytes(sets / "aubackup.001"), oldSet);
  EXPECT_TRUE(TablesOpen());
}

// Another program that wants to write while a backup runs is told which program holds the data
// folder and changes nothing; the set holds the tables as they were.
TEST_F(BackupRestoreTest, AnImportStartedWhileABackupRunsIsRefusedAndTheSetIsWhole) {
  const TTableBytes before = ReadTables(Data());
  TfmBackup* window = OpenBackup();
  TypeFolder(window, QString::fromStdString(sets.string()));
  dialogs.asked.clear();
  // The backup lets window events run while it works, its tables closed: the import starts then.
  QProcess import;
  bool started = false;
  std::function<void()> startWhenClosed;
  startWhenClosed = [&] {
    if (started)
      return;
    if (TablesOpen()) {
      QTimer::singleShot(0, startWhenClosed);
      return;
    }
    started = true;
    import.start(
        QString::fromStdString((BinDir() / "rovanta-csv").string()),
        {"import",
         QString::fromStdString((SourceDir() / "tests/fixtures/import/drivvo.csv").string()),
         "--data", QString::fromStdString(Data().string())});
    ASSERT_TRUE(import.waitForFinished(60000));
  };
  QTimer::singleShot(0, startWhenClosed);
  Click(window->btnBackup);
  ASSERT_TRUE(started) << "the backup ran no window events";
  EXPECT_EQ(dialogs.Messages(), QStringList{kDone});
  EXPECT_EQ(import.exitCode(), 1);
  const std::string said = import.readAllStandardError().toStdString();
  EXPECT_NE(said.find("is held by maintenance_backup_restore_test (process " +
                      std::to_string(::getpid()) +
                      ") for a backup, restore or pack. Nothing was "
                      "changed"),
            std::string::npos)
      << said;
  EXPECT_EQ(ReadTables(Data()), before);
  // The set expands to exactly the tables that were backed up.
  TTempDir expanded;
  TSegLHA seg;
  seg.SetSegBaseName("aubackup");
  seg.SetSegDir(sets.string());
  seg.SetTargetPath(expanded.str());
  seg.SetTempArchivePath(expanded.str());
  seg.Expand();
  // The set keeps the names in capitals.
  auto lowerNames = [](const TTableBytes& files) {
    TTableBytes lower;
    for (const auto& [name, bytes] : files)
      lower[QString::fromStdString(name).toLower().toStdString()] = bytes;
    return lower;
  };
  EXPECT_EQ(lowerNames(ReadTables(expanded.path())), lowerNames(before));
}

TEST(DisketteFolder, DriveAOrTheFirstDisketteDrive) {
  TTempDir dir;
  const fs::path mounts = dir / "mounts";
  WriteFileBytes(mounts,
                 "/dev/sda1 / ext4 rw 0 0\n/dev/fd0 " + dir.str() + "/floppy vfat rw 0 0\n");
  const std::pair<QString, bool> cases[] = {
      {"A:\\", true},
      {"a:/Backup", true},
      {"B:\\", false},
      {QString::fromStdString(dir.str() + "/floppy"), true},
      {QString::fromStdString(dir.str() + "/floppy/sets"), true},
      {QString::fromStdString(dir.str() + "/floppy2"), false},
      {"/home", false},
  };
  for (const auto& [folder, diskette] : cases)
    EXPECT_EQ(IsDisketteFolder(folder, QString::fromStdString(mounts.string())), diskette)
        << folder.toStdString();
}

} // namespace
