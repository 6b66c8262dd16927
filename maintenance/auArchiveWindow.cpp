/*
 * Builds the common part of a maintenance window from a table of texts and serves its folder
 * field, date label and plain buttons. The constructor leaves the action button unconnected and
 * the fields unfilled: a derived window connects the button and then calls FormCreate, which reads
 * both values from the settings opened at the end of the base constructor. New values go back
 * through Settings(), and ShowBackupDate reads the date again. The command holder and the button
 * maker work without a window of this class.
 */
#include "maintenance/auArchiveWindow.h"

#include "core/auFormats.h"
#include "core/auTables.h"
#include "widgets/TChildFrame.h"
#include "widgets/TEnterNavigator.h"
#include "widgets/dialogService.h"
#include "widgets/guardedConnect.h"

#include <QDir>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QVBoxLayout>

// These need the extern declarations of the header: a const pointer at namespace scope would
// otherwise be private to this file and the derived windows could not link to it.
const char* const kBackupSection = "Backup";
const char* const kBackupPathKey = "BPath";
const char* const kBackupDateKey = "BDate";

// Only composes the path and touches nothing on disk, so it can serve both as a default to show
// and as a value to compare with.
QString DefaultBackupFolder() {
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (documents.isEmpty())
    documents = QDir::homePath();
  return QDir(documents).filePath(QStringLiteral("Rovanta Backups"));
}

namespace {

// QLineEdit applies this limit to setText as well as to typing, so a longer stored path is cut to
// 200 characters.
constexpr int kFolderMaxLength = 200;

} // namespace

THeldCommands::THeldCommands() {
  if (IMainHost* host = MainHost())
    host->SetCommandsEnabled(false);
}

// The host is asked for again instead of being kept from the constructor, so a main window that
// has gone meanwhile is skipped.
THeldCommands::~THeldCommands() {
  if (IMainHost* host = MainHost())
    host->SetCommandsEnabled(true);
}

QPushButton* MakeMaintenanceButton(QWidget* parent, const char* name, const QString& caption,
                                   const QString& hint, int picture, int helpContext) {
  auto* button = new QPushButton(
      parent->style()->standardIcon(static_cast<QStyle::StandardPixmap>(picture)), caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setToolTip(hint);
  button->setProperty("helpContext", helpContext);
  button->setMinimumSize(84, 27);
  return button;
}

// The texts arrive untranslated and go through tr() here, so they are looked up in the context
// TfmArchiveWindow, whichever derived window supplies them.
TfmArchiveWindow::TfmArchiveWindow(const TArchiveWindowTexts& texts, QWidget* parent)
    : QWidget(parent), helpContext(texts.helpContext) {
  setObjectName(QString::fromLatin1(texts.objectName));
  setWindowTitle(tr(texts.title));
  TChildFrame frame(this, {.caption = tr(texts.title), .stripName = QStringLiteral("lblTitle")});
  lblTitle = frame.Strip();

  QFont bold = font();
  bold.setBold(true);
  Label3 = new QLabel(tr("Last Backup Date:"), this);
  Label3->setObjectName("Label3");
  Label3->setFont(bold);
  lblDate = new QLabel(tr("None"), this);
  lblDate->setObjectName("lblDate");
  lblDate->setFont(bold);
  QPalette red = lblDate->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  lblDate->setPalette(red);

  Label2 = new QLabel(tr(texts.folderLabel), this);
  Label2->setObjectName("Label2");
  Label2->setFont(bold);
  osmpFolder = new QLineEdit(this);
  osmpFolder->setObjectName("osmpFolder");
  osmpFolder->setMaxLength(kFolderMaxLength);
  osmpFolder->setToolTip(tr(texts.folderHint));
  osmpFolder->setProperty("helpContext", helpContext);
  osmpFolder->setMinimumWidth(320);
  Label2->setBuddy(osmpFolder);
  TEnterNavigator::Install(osmpFolder);
  SpeedButton1 = MakeMaintenanceButton(this, "SpeedButton1", tr("&Select Folder"),
                                       tr(texts.browseHint), QStyle::SP_DirOpenIcon, helpContext);

  actionButton =
      MakeMaintenanceButton(this, texts.actionName, tr(texts.actionText), tr(texts.actionHint),
                            QStyle::SP_DialogApplyButton, helpContext);
  btnHelp = MakeMaintenanceButton(this, "btnHelp", tr("&Help"), tr("Help"),
                                  QStyle::SP_DialogHelpButton, helpContext);
  btnClose = MakeMaintenanceButton(this, "btnClose", tr("&Close"), tr(texts.closeHint),
                                   QStyle::SP_DialogCloseButton, helpContext);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(12);
  grid->addWidget(Label3, 0, 0);
  grid->addWidget(lblDate, 0, 1, 1, 2);
  grid->addWidget(Label2, 1, 0);
  grid->addWidget(osmpFolder, 1, 1);
  grid->addWidget(SpeedButton1, 1, 2);
  // Spare width goes to the folder field's column; the labels and the browse button keep their
  // size.
  grid->setColumnStretch(1, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  for (QPushButton* b : {actionButton, btnHelp, btnClose})
    buttons->addWidget(b);
  buttons->addStretch(1);

  auto* body = new QVBoxLayout;
  body->setContentsMargins(24, 24, 24, 24);
  body->setSpacing(24);
  body->addLayout(grid);
  body->addLayout(buttons);
  body->addStretch(1);
  frame.SetBody(body);

  setTabOrder(osmpFolder, SpeedButton1);
  setTabOrder(SpeedButton1, actionButton);
  setTabOrder(actionButton, btnHelp);
  setTabOrder(btnHelp, btnClose);

  ConnectGuarded(SpeedButton1, &QPushButton::clicked, this, &TfmArchiveWindow::SpeedButton1Click);
  ConnectGuarded(btnHelp, &QPushButton::clicked, this, &TfmArchiveWindow::btnHelpClick);
  ConnectGuarded(btnClose, &QPushButton::clicked, this, &TfmArchiveWindow::btnCloseClick);

  // FormCreate, ShowBackupDate and Settings() dereference this pointer, so none of them may be
  // called before this point.
  settings = std::make_unique<TIniFile>(
      QString::fromStdString(RequireTables().ProgramFolder() + "/kxConfig.ini"));
}

// Runs while the members still exist; the child widgets are deleted later, by the QWidget
// destructor.
TfmArchiveWindow::~TfmArchiveWindow() {
  EndChildSignals(this);
}

void TfmArchiveWindow::FormCreate() {
  ShowBackupDate();
  osmpFolder->setText(settings->ReadString(kBackupSection, kBackupPathKey, DefaultBackupFolder()));
}

// A missing key reads as -1, and any value below 1 leaves the label as it is: "None" in a new
// window, or the date shown before.
void TfmArchiveWindow::ShowBackupDate() {
  const int day = settings->ReadInteger(kBackupSection, kBackupDateKey, -1);
  if (day > 0)
    lblDate->setText(FormatRowDate(day));
}

// "/data/set" becomes "/data/set/" and "/" stays as it is. An empty field would give "/", the
// root, so callers must refuse empty text first.
QString TfmArchiveWindow::FolderWithSeparator() const {
  QString folder = osmpFolder->text();
  if (!folder.endsWith('/'))
    folder += '/';
  return folder;
}

// Help and folder selection stay enabled, as they are not touched here.
void TfmArchiveWindow::EnableButtons(bool enabled) {
  actionButton->setEnabled(enabled);
  btnClose->setEnabled(enabled);
}

void TfmArchiveWindow::SpeedButton1Click() {
  const QString chosen = Dialogs().BrowseFolder(Label2->text(), osmpFolder->text());
  // An empty answer keeps the former folder. The separators are the platform's own, so code that
  // expects "/" must normalize the text before using it.
  if (!chosen.isEmpty())
    osmpFolder->setText(QDir::toNativeSeparators(chosen));
}

void TfmArchiveWindow::btnCloseClick() {
  CloseCurrentWindow();
}

void TfmArchiveWindow::btnHelpClick() {
  ShowHelpContext(helpContext);
}
