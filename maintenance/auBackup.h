// The backup window ("Backup Data"): backs the tables up into a set in the folder the user types
// or chooses, and remembers the folder and the day in kxConfig.ini after a backup that was written.
#pragma once

#include "maintenance/auArchiveWindow.h"

class TfmBackup : public TfmArchiveWindow {
  Q_OBJECT
public:
  explicit TfmBackup(QWidget* parent = nullptr);

  void btnBackupClick();
  // Creates the progress window, runs its backup into folder (ending in a separator) and frees
  // it; answers whether the set was written.
  bool RunBackup(const QString& folder);
  // "/" is the separator here: every "\" becomes "/", every ";" becomes ":", and a final "/"
  // goes from a text longer than 3 characters (a root such as "/" or "A:/" keeps it).
  static QString NormalizeFolder(const QString& text);
  void osmpFolderExit();
  // True when the folder of the text exists or was made; a folder named from the root that is
  // not there yet is offered to be made. Tells the user why when it answers false.
  bool MakeMissingFolder(const QString& text);

  QPushButton* btnBackup = nullptr;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
