/*
 * Checks the folder the user entered and hands it to a Tfmlha, which does the restoring. An empty
 * path is raised as an error, while a folder without the first segment gets a message and the
 * focus back in the field. The buttons stay disabled until the progress window has been destroyed.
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

// The values are matched to the fields of TArchiveWindowTexts by position, so their order must
// follow that type.
const TArchiveWindowTexts kTexts = {
    "fmRestore",
    "Restore Data",
    "Restore From:",
    "Enter the Path where your backup file resides. Do not enter the file name.",
    "Allows you to visually Select Path and File",
    "btnRestore",
    "&Restore",
    "Restore Backup",
    "Close Restoring Data",
    126,
};

} // namespace

TfmRestore::TfmRestore(QWidget* parent) : TfmArchiveWindow(kTexts, parent) {
  btnRestore = actionButton;
  ConnectGuarded(btnRestore, &QPushButton::clicked, this, &TfmRestore::btnRestoreClick);
  FormCreate();
}

void TfmRestore::btnRestoreClick() {
  if (osmpFolder->text().isEmpty()) {
    QApplication::beep();
    throw ERovanta("You must enter the path where the backup file resides");
  }
  const QString folder = FolderWithSeparator();
  // The segment name is appended directly, so the folder must already end in its separator:
  // "/data/" gives "/data/aubackup.001".
  if (!lhafiles::IsFile(folder.toStdString() + "aubackup.001")) {
    Dialogs().Message("Backup file does not exist.");
    osmpFolder->setFocus();
    return;
  }
  // The window may be destroyed while the restore runs; the exit action then finds null and leaves
  // the buttons alone.
  QPointer<TfmRestore> self(this);
  THeldCommands held;
  EnableButtons(false);
  TAtExit enable([self] {
    if (self)
      self->EnableButtons(true);
  });
  auto progress = std::make_unique<Tfmlha>();
  progress->RestoreTables(folder);
}
