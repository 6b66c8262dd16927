/*
 * Builds the pack window and runs the pack behind its Pack button. btnPackClick goes through fixed
 * stages: it locks the window's controls, holds the data folder, makes the optional backup, closes
 * the tables, opens the database for exclusive use and hands over to PackAllTablesShown. Objects
 * on the stack undo the stages, so a return or an exception unwinds them in reverse: tables
 * reopened, folder hold dropped, controls enabled.
 */
#include "maintenance/auPackTables.h"

#include "archive/lhaFiles.h"
#include "core/auLabelList.h"
#include "core/auTables.h"
#include "core/auTools.h"
#include "core/auTypes.h"
#include "maintenance/auArchiveWindow.h"
#include "maintenance/auLHA.h"
#include "maintenance/auProgress.h"
#include "views/auListViews.h"
#include "widgets/TChildFrame.h"
#include "widgets/TRovantaApplication.h"
#include "widgets/dialogService.h"
#include "widgets/guardedConnect.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <exception>
#include <filesystem>
#include <memory>

namespace {

constexpr int kHelpContext = 128;
const char* const kProblemBackingUp =
    QT_TRANSLATE_NOOP("TfmPackTables", "Problem Backing Up Tables");

} // namespace

TfmPackTables::TfmPackTables(QWidget* parent) : QWidget(parent) {
  setObjectName("fmPackTables");
  setWindowTitle(tr("Pack Tables Utility"));
  TChildFrame frame(this, {.caption = tr("Pack Tables"), .stripName = QStringLiteral("lblTitle")});
  lblTitle = frame.Strip();
  cboxBackup = new QCheckBox(tr("Backup Tables Prior to Packing"), this);
  cboxBackup->setObjectName("cboxBackup");
  cboxBackup->setChecked(true);
  cboxBackup->setProperty("helpContext", kHelpContext);
  btnPack = MakeMaintenanceButton(this, "btnPack", tr("&Pack"), tr("Pack All Data Tables"),
                                  QStyle::SP_DialogApplyButton, kHelpContext);
  btnPack->setDefault(true);
  btnPack->setAutoDefault(true);
  btnHelp = MakeMaintenanceButton(this, "btnHelp", tr("&Help"), tr("Help"),
                                  QStyle::SP_DialogHelpButton, kHelpContext);
  btnClose = MakeMaintenanceButton(this, "btnClose", tr("&Close"), tr("Close Packing Tables"),
                                   QStyle::SP_DialogCloseButton, kHelpContext);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  for (QPushButton* b : {btnPack, btnHelp, btnClose})
    buttons->addWidget(b);
  buttons->addStretch(1);
  auto* check = new QHBoxLayout;
  check->addStretch(1);
  check->addWidget(cboxBackup);
  check->addStretch(1);

  auto* body = new QVBoxLayout;
  body->setContentsMargins(24, 32, 24, 24);
  body->setSpacing(28);
  body->addLayout(check);
  body->addLayout(buttons);
  body->addStretch(1);
  frame.SetBody(body);

  ConnectGuarded(btnPack, &QPushButton::clicked, this, &TfmPackTables::btnPackClick);
  ConnectGuarded(btnHelp, &QPushButton::clicked, this, &TfmPackTables::btnHelpClick);
  ConnectGuarded(btnClose, &QPushButton::clicked, this, &TfmPackTables::btnCloseClick);
}

TfmPackTables::~TfmPackTables() {
  EndChildSignals(this);
}

// An error is kept in a local instead of being thrown at once, so that one path deletes the
// progress window, shows the message and only then raises the error again. A backup the user
// declined ends as false without an exception.
bool TfmPackTables::BackupBeforePacking() {
  auto progress = std::make_unique<Tfmlha>();
  const std::string temp = RequireTables().ProgramFolder() + "/temp";
  bool written = false;
  std::exception_ptr error;
  if (!lhafiles::IsFolder(temp)) {
    // This form reports through ec and does not throw. The folder test after it decides, and only
    // the last level is created, so the program folder must exist.
    std::error_code ec;
    std::filesystem::create_directory(temp, ec);
    if (!lhafiles::IsFolder(temp)) {
      QApplication::beep();
      error = std::make_exception_ptr(ERovanta(tr("Unable to create temp folder for backup.")));
    }
  }
  if (!error) {
    try {
      written = progress->BackupTables(QString::fromStdString(temp + "/"));
    } catch (...) {
      error = std::current_exception();
    }
  }
  // The progress window goes, and pending events run, before the message below is shown.
  progress.reset();
  QCoreApplication::processEvents();
  if (!written)
    Dialogs().Message(tr(kProblemBackingUp));
  if (error)
    std::rethrow_exception(error);
  return written;
}

void TfmPackTables::btnPackClick() {
  // The progress windows hold input while they run; a click that still comes through finds the
  // pack running and starts no second one inside it.
  if (packing)
    return;
  // Set before anything that can run events, since a click handled inside such a loop enters this
  // method again.
  packing = true;
  THeldCommands held;
  // The window may be destroyed while the nested event loops run. The exit step below therefore
  // reaches it through this pointer, which turns null then.
  QPointer<TfmPackTables> self(this);
  for (QWidget* w : std::initializer_list<QWidget*>{btnPack, btnClose, cboxBackup})
    w->setEnabled(false);
  TAtExit enable([self] {
    if (!self)
      return;
    self->packing = false;
    for (QWidget* w :
         std::initializer_list<QWidget*>{self->btnPack, self->btnClose, self->cboxBackup})
      w->setEnabled(true);
  });

  TfmTables& tables = RequireTables();
  // No other program writes the tables from the safety backup to the end of the pack.
  ff2::THoldFolder hold(tables.DataFolder());
  // Leaving here, by return or by an exception from the backup, comes before the tables are
  // closed, so only the controls and holds are undone.
  if (cboxBackup->isChecked() && !BackupBeforePacking())
    return;
  tables.SetTablesActive(false);
  // Back to the normal shared tables on every exit; a table that cannot be opened is reported.
  // The cached lists are read again from the rebuilt tables.
  TAtExit reopen([&tables] {
    // An exception from Close is dropped so that the steps after it still run: the tables must go
    // back to shared mode and be opened again.
    try {
      tables.kxdbnDataBase.Close();
    } catch (...) {
    }
    tables.SetTablesExclusive(false);
    RunGuarded([&tables] {
      tables.SetTablesActive(true);
      ReloadCachedLists();
    });
  });
  // Exclusive mode is set while the tables are closed and before the database opens; the exit step
  // above goes the opposite way.
  tables.SetTablesExclusive(true);
  tables.kxdbnDataBase.Open();
  PackAllTablesShown(tables);
  // Reached only when the pack raised nothing. The tables are still closed to the other windows
  // here, because the exit step runs after this message.
  Dialogs().Message(tr("Tables have been packed"));
}

void TfmPackTables::btnCloseClick() {
  CloseCurrentWindow();
}

void TfmPackTables::btnHelpClick() {
  ShowHelpContext(kHelpContext);
}
