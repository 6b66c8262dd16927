// What the backup and restore windows share: the title strip, the date of the last backup, the
// folder field with its browse button, the action, help and close buttons, and the settings file
// kxConfig.ini beside the program, held while the window lives.
#pragma once

#include "core/IMainHost.h"
#include "core/auIniFile.h"

#include <QWidget>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class TTitleStrip;

struct TArchiveWindowTexts {
  const char* objectName;
  const char* title;       // title strip
  const char* folderLabel; // "Backup to:"
  const char* folderHint;  // hint of the folder field
  const char* browseHint;  // hint of "&Select Folder"
  const char* actionName;  // "btnBackup"
  const char* actionText;  // "&Backup"
  const char* actionHint;  // "Backup Data"
  const char* closeHint;   // "Close Backing Up Data"
  int helpContext;
};

class TfmArchiveWindow : public QWidget, public IChildWindow {
  Q_OBJECT
public:
  // Nothing runs in the window once its operation has returned: it may always close.
  bool CanClose() override { return true; }

  // The action and close buttons.
  void EnableButtons(bool enabled);
  void SpeedButton1Click();
  void btnCloseClick();
  void btnHelpClick();

  // The settings file of the window: kxConfig.ini in the program's folder.
  TIniFile& Settings() { return *settings; }

  TTitleStrip* lblTitle = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* lblDate = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* osmpFolder = nullptr;
  QPushButton* SpeedButton1 = nullptr;
  QPushButton* btnHelp = nullptr;
  QPushButton* btnClose = nullptr;

protected:
  TfmArchiveWindow(const TArchiveWindowTexts& texts, QWidget* parent);
  ~TfmArchiveWindow() override;

  // Reads "BDate" into lblDate ("None" unless it is a day) and "BPath" into the folder field.
  void FormCreate();
  void ShowBackupDate();
  // The folder field's text with a separator at its end.
  QString FolderWithSeparator() const;

  QPushButton* actionButton = nullptr;

private:
  std::unique_ptr<TIniFile> settings;
  int helpContext;
};

// While a backup, restore or pack runs, no command of the main window may start: the tables are
// closed or being replaced, and a second operation would work on them meanwhile. The commands are
// held from construction and given back when it goes, whatever became of the window that ran it.
class THeldCommands {
public:
  THeldCommands();
  ~THeldCommands();
  THeldCommands(const THeldCommands&) = delete;
  THeldCommands& operator=(const THeldCommands&) = delete;
};

// A button of the maintenance windows: picture, caption, hint and help context.
QPushButton* MakeMaintenanceButton(QWidget* parent, const char* name, const QString& caption,
                                   const QString& hint, int picture, int helpContext);

// The settings of the backup: section, keys and defaults.
extern const char* const kBackupSection; // "Backup"
extern const char* const kBackupPathKey; // "BPath"
extern const char* const kBackupDateKey; // "BDate"
// The folder offered when no backup folder is stored: "Rovanta Backups" in the person's documents
// folder (in the home folder when there is no documents folder); a backup made into it creates it.
QString DefaultBackupFolder();
