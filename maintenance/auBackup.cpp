/*
 * Runs a backup from the window's button: the folder text is normalized, the folder is found or
 * made, the progress window writes the set, and only after success are the folder and day stored
 * and the new date shown. The window may be deleted while the backup runs, so what follows it
 * depends on a guarded pointer.
 */
#include "maintenance/auBackup.h"

#include "core/auTools.h"
#include "core/auTypes.h"
#include "maintenance/auLHA.h"
#include "widgets/busyCursor.h"
#include "widgets/dialogService.h"
#include "widgets/guardedConnect.h"

#include <QDir>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <memory>

namespace {

// The entries fill TArchiveWindowTexts by position, so their order must follow the struct. The
// context must stay TfmArchiveWindow, because the base constructor does the translating.
const TArchiveWindowTexts kTexts = {
    "fmBackup",
    QT_TRANSLATE_NOOP("TfmArchiveWindow", "Backup Data"),
    QT_TRANSLATE_NOOP("TfmArchiveWindow", "Backup to:"),
    QT_TRANSLATE_NOOP("TfmArchiveWindow", "Do not enter File Name. Enter the Path Name only."),
    QT_TRANSLATE_NOOP("TfmArchiveWindow", "Allows you to visually Select Path"),
    "btnBackup",
    QT_TRANSLATE_NOOP("TfmArchiveWindow", "&Backup"),
    QT_TRANSLATE_NOOP("TfmArchiveWindow", "Backup Data"),
    QT_TRANSLATE_NOOP("TfmArchiveWindow", "Close Backing Up Data"),
    127,
};

} // namespace

TfmBackup::TfmBackup(QWidget* parent) : TfmArchiveWindow(kTexts, parent) {
  btnBackup = actionButton;
  ConnectGuarded(btnBackup, &QPushButton::clicked, this, &TfmBackup::btnBackupClick);
  osmpFolder->installEventFilter(this);
  FormCreate();
}

bool TfmBackup::eventFilter(QObject* watched, QEvent* event) {
  if (watched == osmpFolder && event->type() == QEvent::FocusOut)
    osmpFolderExit();
  // The event is passed on, so the field still handles its own loss of focus.
  return TfmArchiveWindow::eventFilter(watched, event);
}

// "C;\Data\" becomes "C:/Data/" and then, being 8 characters long, "C:/Data"; "A:\" becomes "A:/"
// and keeps its slash. Just one final slash is removed.
QString TfmBackup::NormalizeFolder(const QString& text) {
  QString folder = text;
  folder.replace('\\', '/');
  folder.replace(';', ':');
  if (folder.size() > 3 && folder.endsWith('/'))
    folder.chop(1);
  return folder;
}

void TfmBackup::osmpFolderExit() {
  const QString normal = NormalizeFolder(osmpFolder->text());
  // Setting equal text would still move the cursor and clear the undo history.
  if (normal != osmpFolder->text())
    osmpFolder->setText(normal);
}

bool TfmBackup::MakeMissingFolder(const QString& text) {
  if (!text.isEmpty() && QDir(text).exists())
    return true;
  // A folder named from the root can be made where it is meant; one named from nowhere in
  // particular (a drive letter, a bare name) would land wherever the program was started.
  if (text.isEmpty() || !QDir::isAbsolutePath(text)) {
    Dialogs().Message(tr("Path does not exist"));
    return false;
  }
  // The folder offered by default is made the first time a backup goes into it, unasked.
  if (text != NormalizeFolder(DefaultBackupFolder()) &&
      !Dialogs().Confirm(tr("The folder \"%1\" does not exist. Do you want to create it?")
                             .arg(QDir::toNativeSeparators(text))))
    return false;
  // mkpath also makes missing parent folders.
  if (!QDir().mkpath(text) || !QDir(text).exists()) {
    Dialogs().Message(tr("Unable to create the folder \"%1\"").arg(QDir::toNativeSeparators(text)),
                      QString(), TDlgIcon::Warning);
    return false;
  }
  return true;
}

bool TfmBackup::RunBackup(const QString& folder) {
  auto progress = std::make_unique<Tfmlha>();
  // False covers a refused overwrite as well as a failed backup; BackupTables has told the user of
  // a failure itself.
  return progress->BackupTables(folder);
}

void TfmBackup::btnBackupClick() {
  // A click need not take the focus from the field first, so the text is normalized here too.
  osmpFolderExit();
  const QString text = osmpFolder->text();
  if (!MakeMissingFolder(text)) {
    osmpFolder->setFocus();
    return;
  }
  QPointer<TfmBackup> self(this);
  bool written = false;
  {
    // These locals end in reverse order: the buttons come back first, then the cursor, then the
    // main window's commands, also when the backup throws.
    THeldCommands held;
    EnableButtons(false);
    TBusyCursor busy;
    TAtExit enable([self] {
      if (self)
        self->EnableButtons(true);
    });
    written = RunBackup(FolderWithSeparator());
    // Settings belong to the window, so they are written only while it exists; the path is stored
    // without the added separator.
    if (written && self) {
      Settings().WriteString(kBackupSection, kBackupPathKey, text);
      Settings().WriteInteger(kBackupSection, kBackupDateKey, TodayDayNumber());
    }
  }
  if (written && self) {
    ShowBackupDate();
    Dialogs().Message(tr("Backup is complete"));
  }
}
