/*
 * Sets up the restore window from its table of texts and starts a restore. The click checks the
 * folder and the set's first file, locks the buttons, and leaves the work to a Tfmlha that lives
 * only for this one operation.
 */
#include "maintenance/auRestore.h"

#include "archive/lhaFiles.h"
#include "core/auTools.h"
#include "core/auTypes.h"
#include "maintenance/auLHA.h"
#include "widgets/dialogService.h"
#include "widgets/guardedConnect.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <memory>

namespace {

const TArchiveWindowTexts kTexts = {
    "fmRestore",
    QT_TRANSLATE_NOOP("TfmArchiveWindow", "Restore Data"),
    QT_TRANSLATE_NOOP("TfmArchiveWindow", "Restore From:"),
    QT_TRANSLATE_NOOP("TfmArchiveWindow",
                      "Enter the Path where your backup file resides. Do not enter the file name."),
    QT_TRANSLATE_NOOP("TfmArchiveWindow", "Allows you to visually Select Path and File"),
    "btnRestore",
    QT_TRANSLATE_NOOP("TfmArchiveWindow", "&Restore"),
    QT_TRANSLATE_NOOP("TfmArchiveWindow", "Restore Backup"),
    QT_TRANSLATE_NOOP("TfmArchiveWindow", "Close Restoring Data"),
    126,
};

} // namespace

TfmRestore::TfmRestore(QWidget* parent) : TfmArchiveWindow(kTexts, parent) {
  // The base window has already made the button; this is a second name for it, not a second
  // button.
  btnRestore = actionButton;
  ConnectGuarded(btnRestore, &QPushButton::clicked, this, &TfmRestore::btnRestoreClick);
  FormCreate();
}

void TfmRestore::btnRestoreClick() {
  if (osmpFolder->text().isEmpty()) {
    QApplication::beep();
    throw ERovanta(tr("You must enter the path where the backup file resides"));
  }
  const QString folder = FolderWithSeparator();
  // Only the first segment is looked for: the folder "/backup/" needs "/backup/aubackup.001". The
  // name is appended directly, hence the folder text with its separator.
  if (!lhafiles::IsFile(folder.toStdString() + "aubackup.001")) {
    Dialogs().Message(tr("Backup file does not exist."));
    osmpFolder->setFocus();
    return;
  }
  QPointer<TfmRestore> self(this);
  THeldCommands held;
  EnableButtons(false);
  TAtExit enable([self] {
    if (self)
      self->EnableButtons(true);
  });
  // Declared last and so destroyed first: the progress window is gone before the buttons are
  // enabled again.
  auto progress = std::make_unique<Tfmlha>();
  progress->RestoreTables(folder);
}
