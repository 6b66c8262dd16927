// The pack window ("Pack Tables Utility"): rebuilds every table so that the room of deleted rows
// is given back, after a safety backup into "temp" beside the program unless the user clears it.
#pragma once

#include "core/IMainHost.h"

#include <QWidget>

class QCheckBox;
class QPushButton;
class TTitleStrip;

class TfmPackTables : public QWidget, public IChildWindow {
  Q_OBJECT
public:
  explicit TfmPackTables(QWidget* parent = nullptr);
  ~TfmPackTables() override;

  bool CanClose() override { return true; }

  void btnPackClick();
  void btnCloseClick();
  void btnHelpClick();

  TTitleStrip* lblTitle = nullptr;
  QCheckBox* cboxBackup = nullptr;
  QPushButton* btnPack = nullptr;
  QPushButton* btnHelp = nullptr;
  QPushButton* btnClose = nullptr;

private:
  // The safety backup; false when it was not made (the user has been told why).
  bool BackupBeforePacking();

  bool packing = false;
};
