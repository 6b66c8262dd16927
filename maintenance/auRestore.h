// The restore window ("Restore Data"): restores the tables from the set in the folder the user
// types or chooses. It only reads the settings file.
#pragma once

#include "maintenance/auArchiveWindow.h"

class TfmRestore : public TfmArchiveWindow {
  Q_OBJECT
public:
  explicit TfmRestore(QWidget* parent = nullptr);

  void btnRestoreClick();

  QPushButton* btnRestore = nullptr;
};
