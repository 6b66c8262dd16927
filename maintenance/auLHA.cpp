#include "maintenance/auLHA.h"

#include "archive/lhaFiles.h"
#include "core/auLabelList.h"
#include "core/auSchema.h"
#include "core/auTables.h"
#include "core/auTools.h"
#include "core/auTypes.h"
#include "engine/ffEngine.h"
#include "maintenance/auRestoreFiles.h"
#include "views/auListViews.h"
#include "widgets/TMeter.h"
#include "widgets/TRovantaApplication.h"
#include "widgets/busyCursor.h"
#include "widgets/dialogService.h"
#include "core/IMainHost.h"
#include "widgets/guardedConnect.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextStream>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const char* const kBaseName = "aubackup";
// A new set is written into this folder inside the backup folder and moved out of it once it is
// complete.
const char* const kWorkFolderName = "aubackup.$$$";
// How often pending window events run while the archive works: often enough for the meter and a
// Cancel click, rarely enough to cost nothing.
constexpr int kEventsEveryMs = 40;

std::string ToStd(const QString& s) {
  return s.toStdString();
}

// The table file names in table list order, as the table layer opens them.
std::vector<std::string> TableFileNames(TfmTables&) {
  std::vector<std::string> names;
  for (TRecordKind kind : TableListOrder)
    names.push_back(std::string(TableName(kind)) + ".FF2");
  return names;
}

// The table file an archive entry stands for: entry names are matched without regard to case
// and never with a folder, so a set from anywhere can name nothing else.
std::string TableFileOf(const std::string& entry, const std::vector<std::string>& tableFiles) {
  const std::string name = lhafiles::ToPathSeparators(entry);
  for (const std::string& file : tableFiles)
    if (lhafiles::UpperCase(name) == lhafiles::UpperCase(file))
      return file;
  return std::string();
}

std::string SegmentPath(const std::string& folder, const std::string& base, int number) {
  TSegLHA names;
  names.SetSegBaseName(base);
  return lhafiles::WithSeparator(folder) + names.SegmentFileName(number);
}

void RemoveSegments(const std::string& folder, const std::string& base, int from) {
  for (int n = from; lhafiles::IsFile(SegmentPath(folder, base, n)); ++n) {
    std::error_code ec;
    fs::remove(SegmentPath(folder, base, n), ec);
  }
}

} // namespace

bool IsDisketteFolder(const QString& folder, const QString& mounts) {
  if (folder.left(2).toUpper() == "A:")
    return true;
  std::error_code ec;
  const fs::path canonical = fs::weakly_canonical(fs::absolute(ToStd(folder), ec), ec);
  if (ec)
    return false;
  QFile file(mounts);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    return false;
  // The mount that holds the folder is the longest mount point above it.
  QString device;
  qsizetype longest = -1;
  const QString path = QString::fromStdString(canonical.string());
  QTextStream in(&file);
  while (!in.atEnd()) {
    const QStringList fields = in.readLine().split(' ', Qt::SkipEmptyParts);
    if (fields.size() < 2)
      continue;
    QString point = fields[1];
    point.replace("\\040", " ");
    const bool holds = point == "/" || path == point || path.startsWith(point + '/');
    if (holds && point.size() > longest) {
      longest = point.size();
      device = fields[0];
    }
  }
  return device == "/dev/fd0";
}

Tfmlha::Tfmlha(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("fmlha");
  setWindowTitle("fmlha");
  // Only this window takes input while it works: no command of the main window may replace the
  // window that runs the operation.
  setWindowModality(Qt::ApplicationModal);

  Label1 = new QLabel(tr("Please Wait %1").arg(QString(31, '.')), this);
  Label1->setObjectName("Label1");
  Label2 = new QLabel(tr("Compressing Tables"), this);
  Label2->setObjectName("Label2");
  Label2->setFixedWidth(360);
  Meter1 = new TMeter(this);
  Meter1->setObjectName("Meter1");
  BitBtn1 =
      new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("&Cancel"), this);
  BitBtn1->setObjectName("BitBtn1");
  connect(BitBtn1, &QPushButton::clicked, this, &Tfmlha::BitBtn1Click);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(Label2);
  layout->addWidget(Meter1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BitBtn1);
  buttons->addStretch();
  layout->addLayout(buttons);
  setFixedSize(sizeHint().expandedTo(QSize(384, 0)));

  SegLHA1.ArchiveType = caLHARC;
  SegLHA1.CompressionMethod = colh5;
  SegLHA1.MakeDirectories = false;
  SegLHA1.SafeMode = false;
  SegLHA1.VerifyMode = false;
  SegLHA1.AllowDuplicates = false;
  SegLHA1.StorePath = false;
  SegLHA1.ForceUpperCase = false;
  SegLHA1.ExceptionOnFileError = false;
  SegLHA1.Confirm = false;
  SegLHA1.CheckSpaceBeforeExpand = false;
  SegLHA1.Password.clear();
  SegLHA1.SetSegBaseName(kBaseName);
  SegLHA1.SetSegDir("a:\\");
  SegLHA1.SetSegSize(kDisketteSegSize);
  SegLHA1.SegMessages[0] = tr("Insert Blank Formatted Diskette # ").toStdString();
  SegLHA1.SegMessages[1] = tr("Incorrect Diskette Inserted!").toStdString();
  SegLHA1.OnShowProgress = [this](int& percentage) { SegLHA1ShowProgress(percentage); };
  SegLHA1.OnSegPrompt = [this](std::string& dir, const std::string& name, int number) {
    SegLHA1SegPrompt(dir, name, number);
  };
  SegLHA1.OnAfterProcessed = [this](const std::string& original, const std::string& newPath,
                                    uint32_t dateTime, TCompLHAProcessMode mode) {
    SegLHA1AfterProcessed(original, newPath, dateTime, mode);
  };
  sinceEvents.start();
}

Tfmlha::~Tfmlha() {
  EndChildSignals(this);
}

void Tfmlha::showEvent(QShowEvent* event) {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
  QDialog::showEvent(event);
}

void Tfmlha::reject() {
  BitBtn1Click();
}

void Tfmlha::closeEvent(QCloseEvent* event) {
  event->ignore();
}

void Tfmlha::LetEventsRun(bool now) {
  if (!now && sinceEvents.elapsed() < kEventsEveryMs)
    return;
  QCoreApplication::processEvents();
  sinceEvents.restart();
}

// ---------------------------------------------------------------------------------------------
// Handlers

void Tfmlha::BitBtn1Click() {
  SegLHA1.AbortRequested = true;
  LetEventsRun(true);
}

void Tfmlha::SegLHA1ShowProgress(int& percentageDone) {
  Meter1->SetPercent(percentageDone);
  LetEventsRun(false);
}

void Tfmlha::SegLHA1SegPrompt(std::string& /*segDir*/, const std::string& /*segName*/,
                              int segNumber) {
  // The folder stays as it is: every segment goes to or comes from the same one.
  if (restoring) {
    Label2->setText(tr("Restoring from disk"));
    if (diskette)
      Dialogs().Message(tr("Insert disk %1").arg(segNumber));
  } else {
    if (diskette)
      Dialogs().Message(tr("Insert disk %1").arg(segNumber));
    Label2->setText(tr("Writing to disk"));
  }
  LetEventsRun(true);
}

void Tfmlha::SegLHA1AfterProcessed(const std::string& originalFilePath,
                                   const std::string& newFilePath, uint32_t /*dateTime*/,
                                   TCompLHAProcessMode mode) {
  const QString from = QString::fromStdString(originalFilePath);
  const QString to = QString::fromStdString(newFilePath);
  QString text;
  if (mode == cmLHACompress)
    text = tr("Compressing %1 as %2").arg(from, to);
  else if (mode == cmLHAExpand)
    text = tr("Expanding %1 as %2").arg(from, to);
  if (!text.isEmpty()) {
    // A long data folder is shortened in the middle to fit the window; the whole line is the
    // label's tool tip.
    Label2->setText(Label2->fontMetrics().elidedText(text, Qt::ElideMiddle, Label2->width()));
    Label2->setToolTip(text);
  }
  Label2->repaint();
  if (mode == cmLHAExpand)
    RestoreCheckpoint("expanding");
}

// ---------------------------------------------------------------------------------------------
// Backup

bool Tfmlha::BackupTables(const QString& folderText) {
  TfmTables& tables = RequireTables();
  // The tables are closed while they are read, so the folder is held: no other program may write
  // them until they are open here again.
  ff2::THoldFolder hold(tables.DataFolder());
  folder = folderText;
  restoring = false;
  setWindowTitle(tr("Backup Progress"));
  repaint();
  if (isHidden())
    show();

  const std::string temp = tables.ProgramFolder() + "/temp";
  if (!lhafiles::IsFolder(temp)) {
    std::error_code ec;
    fs::create_directory(temp, ec);
    if (!lhafiles::IsFolder(temp))
      throw ERovanta(tr("Unable to create temp folder for backup"));
  }
  // The work folder beside the program goes again when the backup leaves it empty.
  TAtExit dropTemp([&temp] {
    std::error_code ec;
    fs::remove(temp, ec);
  });

  tables.SetTablesActive(false);
  TAtExit reopen([this, &tables] {
    RunGuarded([&tables] { tables.SetTablesActive(true); });
    hide();
  });

  const std::string dir = ToStd(folder);
  if (lhafiles::IsFile(SegmentPath(dir, kBaseName, 1))) {
    TNormalCursor normal;
    if (Dialogs().Ask(tr("Backup file already exists.  Do you want to overwrite it?"),
                      TDlgButtons::YesNo) != TDlgResult::Yes)
      return false;
    // The older set goes only when a new one is complete; it must be possible to replace it.
    if (::access(lhafiles::WithSeparator(dir).c_str(), W_OK) != 0) {
      Dialogs().Message(
          tr("Unable to overwrite the backup file: its folder cannot be written to."));
      return false;
    }
  }

  diskette = IsDisketteFolder(folder);
  SegLHA1.SetSegSize(diskette ? kDisketteSegSize : HardDiskSegSize);
  // On diskettes each segment is on a disk of its own, out of reach at the end: they are written
  // where they belong at once.
  const std::string work = lhafiles::WithSeparator(dir) + kWorkFolderName;
  SegLHA1.SetSegDir(diskette ? dir : work);
  SegLHA1.SetSegBaseName(kBaseName);
  SegLHA1.SetTempArchivePath(temp);
  SegLHA1.FilesToProcess.clear();
  for (const std::string& name : TableFileNames(tables)) {
    const std::string path = tables.DataFolder() + "/" + name;
    if (lhafiles::IsFile(path))
      SegLHA1.FilesToProcess.push_back(path);
  }

  std::error_code ec;
  try {
    if (!diskette) {
      fs::remove_all(work, ec);
      lhafiles::MakeFolders(work);
    }
    SegLHA1.Compress();
    if (!diskette && !ReplaceOlderSet(dir, work))
      throw ESegLHAError("The backup set could not be renamed");
  } catch (const std::exception&) {
    if (!diskette)
      fs::remove_all(work, ec);
    Dialogs().Message(tr("Backup Failed!"));
    return false;
  }
  if (!diskette)
    fs::remove_all(work, ec);
  return true;
}

// The new set takes the place of the older one segment by segment; segments of the older set
// beyond the new one's last go.
bool Tfmlha::ReplaceOlderSet(const std::string& dir, const std::string& work) {
  int count = 0;
  while (lhafiles::IsFile(SegmentPath(work, kBaseName, count + 1)))
    ++count;
  if (count == 0)
    return false;
  for (int n = 1; n <= count; ++n)
    if (std::rename(SegmentPath(work, kBaseName, n).c_str(),
                    SegmentPath(dir, kBaseName, n).c_str()) != 0)
      return false;
  RemoveSegments(dir, kBaseName, count + 1);
  lhafiles::SyncFolder(dir);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Restore

void Tfmlha::ExpandIntoWorkFolder(const std::string& dataFolder, std::vector<std::string>& names) {
  const std::vector<std::string> tableFiles = TableFileNames(RequireTables());
  const std::string work = PrepareRestoreWorkFolder(dataFolder);
  std::vector<std::string> wanted;
  TAtExit forget([this] {
    SegLHA1.OnSegExpand = nullptr;
    SegLHA1.OnCheckFile = nullptr;
  });
  SegLHA1.OnSegExpand = [&](const std::string&, std::string&, std::vector<std::string>& list) {
    std::vector<std::string> kept;
    for (const std::string& entry : list) {
      const std::string file = TableFileOf(entry, tableFiles);
      if (!file.empty() && std::find(wanted.begin(), wanted.end(), file) == wanted.end()) {
        wanted.push_back(file);
        kept.push_back(entry);
      }
    }
    // An empty list would mean every entry: a set without table files restores nothing.
    if (kept.empty())
      throw ESegLHAError("The backup set holds no table files");
    list = kept;
  };
  SegLHA1.OnCheckFile = [&](const std::string& entry, std::string& newPath, uint32_t,
                            TCompLHAProcessMode mode) {
    if (mode != cmLHAExpand)
      return;
    const std::string file = TableFileOf(entry, tableFiles);
    const bool first = !file.empty() && std::find(names.begin(), names.end(), file) == names.end();
    newPath = first ? work + file : std::string();
    if (first)
      names.push_back(file);
  };

  SegLHA1.FilesToProcess.clear();
  SegLHA1.SetSegDir(ToStd(folder));
  SegLHA1.SetSegBaseName(kBaseName);
  SegLHA1.SetTargetPath(work);
  SegLHA1.SetTempArchivePath(work);
  names.clear();
  // Each entry is written under a temporary name and takes its own name only once it is whole.
  SegLHA1.SafeMode = true;
  TAtExit unsafe([this] { SegLHA1.SafeMode = false; });
  SegLHA1.Expand();

  // Every table file the set holds must have come out whole (the codec checked each one's CRC).
  for (const std::string& file : wanted) {
    const std::string path = work + file;
    if (std::find(SegLHA1.ProcessedFiles.begin(), SegLHA1.ProcessedFiles.end(), path) ==
            SegLHA1.ProcessedFiles.end() ||
        !lhafiles::IsFile(path))
      throw ESegLHAError("Unable to expand " + file);
  }
  if (SegLHA1.AbortRequested)
    throw ECompLHAOperationAborted(SegLHA1.SegMessages[4]);
  // Each one must be a table this program can open: a file of another program, another table or
  // a damaged one must never take the place of a good table.
  for (const std::string& file : names)
    for (TRecordKind kind : TableListOrder)
      if (file == std::string(TableName(kind)) + ".FF2")
        CheckTableFile(work + file, TableDef(kind));
  RestoreCheckpoint("expanded");
}

bool Tfmlha::RestoreTables(const QString& folderText) {
  TfmTables& tables = RequireTables();
  // Held until the tables are open again: no other program may open a table meanwhile, the
  // files being replaced.
  ff2::THoldFolder hold(tables.DataFolder());
  folder = folderText;
  Label2->setText(tr("Restore Progress"));
  diskette = IsDisketteFolder(folder);
  restoring = true;
  repaint();
  if (isHidden())
    show();
  setWindowTitle(tr("Tarnwell Restore Progress"));

  tables.SetTablesActive(false);
  std::optional<TBusyCursor> busy;
  // Set when a table file is missing and the program is ending: the tables that are there are
  // still opened again, without an error box for the one that is not (the user has been told).
  bool ending = false;
  // Set when a replacement could not be finished: the table files are of two sets and stay closed.
  bool keepClosed = false;
  TAtExit reopen([this, &tables, &busy, &ending, &keepClosed] {
    if (keepClosed) {
      // nothing is opened; the program is ending
    } else if (ending) {
      try {
        tables.SetTablesActive(true);
      } catch (...) {
      }
    } else {
      // What the restore put in place, or what was there before, is read into the cached lists
      // before any window uses them.
      RunGuarded([&tables] {
        tables.SetTablesActive(true);
        ReloadCachedLists();
      });
    }
    busy.reset();
    hide();
  });

  const std::string dataFolder = tables.DataFolder();
  if (!lhafiles::IsFolder(dataFolder)) {
    Dialogs().Message(tr("Alias Path for data files not found"));
    return false;
  }
  // A replacement cut short is finished first; one that cannot be finished would leave the table
  // files of two sets, and no new set may be expanded beside its marker.
  // While a marker remains the tables stay closed and the program ends, once the person is told.
  auto endWithMarker = [&](TUnfinishedRestore when) {
    Dialogs().Message(QString::fromStdString(UnfinishedRestoreMessage(dataFolder, when)));
    keepClosed = true;
    if (IMainHost* host = MainHost())
      host->EndProgram();
  };
  FinishInterruptedRestore(dataFolder);
  if (RestoreMarkerRemains(dataFolder)) {
    endWithMarker(TUnfinishedRestore::RestoreRefused);
    return false;
  }
  {
    TNormalCursor normal;
    if (Dialogs().Ask(tr("All existing data will be overwritten.  Do you want to continue?"),
                      TDlgButtons::YesCancel) != TDlgResult::Yes)
      return false;
  }

  busy.emplace();
  repaint();
  Label1->setText(tr("Reading Backup File"));
  Label1->setStyleSheet("color: black; font-weight: normal;");
  bool restored = false;
  bool marked = false;
  try {
    std::vector<std::string> names;
    ExpandIntoWorkFolder(dataFolder, names);
    ReplaceTableFiles(dataFolder, names, marked);
    restored = true;
  } catch (const std::exception&) {
    // Nothing was replaced unless this restore's own marker had decided the replacement; then
    // it is completed. Otherwise the work files, unchecked or refused, are dropped; a marker this
    // restore did not write is neither run nor dropped.
    if (marked) {
      FinishInterruptedRestore(dataFolder);
      restored = !RestoreMarkerRemains(dataFolder);
    } else if (!RestoreMarkerRemains(dataFolder)) {
      RemoveRestoreWorkFolder(dataFolder);
    }
    if (!restored)
      Dialogs().Message(tr("Restore Failed!"));
  }
  if (RestoreMarkerRemains(dataFolder)) {
    endWithMarker(TUnfinishedRestore::ProgramEnds);
    return true;
  }

  for (const std::string& name : TableFileNames(tables)) {
    if (!lhafiles::IsFile(dataFolder + "/" + name)) {
      Dialogs().Message(tr("Data Files not found."));
      ending = true;
      if (IMainHost* host = MainHost())
        host->EndProgram();
      return true;
    }
  }
  if (restored)
    Dialogs().Message(tr("Tables Restored!"));
  return true;
}
