// The small progress window shown while the tables are packed: on top of everything, centred on
// the screen, without title-bar buttons, a bar from 0 to 100 and "Please Wait....." beneath it.
// It is the table layer's progress while the pack runs, and holds the input of every other window
// while it is shown.
#pragma once

#include "core/auTables.h"

#include <QDialog>
#include <memory>

class QLabel;
class QProgressBar;
class TBusyCursor;

class TfmProgress : public QDialog, public ITableProgress {
  Q_OBJECT
public:
  explicit TfmProgress(QWidget* parent = nullptr);
  ~TfmProgress() override;

  void SetPosition(int percent); // clamped to 0..100
  int Position() const;

  // The table layer's progress: shown with the hourglass cursor from Started to Finished, the bar
  // following the table in hand, pending window events run at every step.
  void Started(const std::string& caption) override;
  void Progress(int percent) override;
  void Finished() override;

  QProgressBar* ProgressBar1;
  QLabel* Label1;

protected:
  void showEvent(QShowEvent* event) override;
  // Neither Escape nor the window manager may close it while the work runs.
  void reject() override {}
  void closeEvent(QCloseEvent* event) override;

private:
  std::unique_ptr<TBusyCursor> busy;
};

// Packs every table of the data module with the progress window shown for the time; the window
// is gone and the cursor back on every exit.
void PackAllTablesShown(TfmTables& tables);
