// "File" > "Import...": the files chosen, the layout found, each vehicle of the files and where it
// goes, its units, the rows that would be added, the duplicates and the rows that cannot be read
// (with their lines); "Import" stores it all in one step with a progress bar and a cancel button.
//
// "File" > "Export...": the vehicles and the layout chosen, and a file.
#pragma once

#include "core/IMainHost.h"
#include "exchange/exImport.h"

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTableWidgetItem;

class TfmImport : public QWidget, public IChildWindow, public IImportProgress {
  Q_OBJECT
public:
  explicit TfmImport(QWidget* parent = nullptr);

  // Nothing may close the window while an import runs: its transaction is open.
  bool CanClose() override { return !running; }
  void FormClose() override;

  // Adds a file through the dialog service's file dialog; files can be added one after another.
  void btnAddClick();
  // Back to no file chosen, as the window opens.
  void btnClearClick();
  // The files to import, as if chosen one by one; the summary is worked out again.
  void SetFiles(const QStringList& files);
  // Runs the import; the rows go where the vehicle list says.
  void btnImportClick();
  void btnCancelClick() { cancelled = true; }

  // IImportProgress: the bar follows, window events run, and a click on Cancel stops the import.
  bool Progress(int percent) override;

  QPushButton* btnAdd = nullptr;
  QLabel* lblFiles = nullptr;
  QPushButton* btnClear = nullptr;
  QLabel* lblLayout = nullptr;
  QComboBox* cbDateOrder = nullptr; // shown when the dates do not tell their order
  // Vehicle in the file, units, where it goes, and the name of a vehicle to be made.
  QTableWidget* tvVehicles = nullptr;
  QLabel* lblCounts = nullptr;
  QListWidget* lbProblems = nullptr;
  QCheckBox* cbSkipBad = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QPushButton* btnImport = nullptr;
  QPushButton* btnCancel = nullptr;
  QPushButton* btnClose = nullptr;

private:
  // Reads the files again and shows what an import would do, without storing anything.
  void Analyse();
  void FillVehicles();
  void ShowNewName(int row);
  void NameChanged(QTableWidgetItem* item);
  TDateOrder ChosenDateOrder() const;
  // Counts the rows again in a dry run, or tells which vehicles wait for a choice.
  void Recount();
  void ShowCounts(const TImportCounts& counts, bool done);
  TImportOptions Options(bool dryRun) const;

  QStringList files;
  TImportSet set;
  QStringList namesInFiles; // each vehicle's name as its file gives it
  bool readable = false;    // the files were read and their dates are known
  bool running = false;
  bool cancelled = false;
  bool imported = false; // the cached lists are read again when the window goes
};

class TfmExport : public QWidget, public IChildWindow {
  Q_OBJECT
public:
  explicit TfmExport(QWidget* parent = nullptr);
  bool CanClose() override { return true; }

  // Asks for a file through the dialog service and writes the vehicles checked in the layout
  // chosen; with none checked, every vehicle.
  void btnExportClick();

  QListWidget* lbVehicles = nullptr; // each vehicle with a check box
  QRadioButton* rbRovanta = nullptr;
  QRadioButton* rbLubeLogger = nullptr;
  QPushButton* btnExport = nullptr;
  QPushButton* btnClose = nullptr;
};
