// The small progress window shown while the tables are packed: on top of everything, centred on
// the screen, without title-bar buttons, a bar from 0 to 100 and "Please Wait....." beneath it.
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

class TfmProgress : public QDialog {
  Q_OBJECT
public:
  explicit TfmProgress(QWidget* parent = nullptr);

  void SetPosition(int percent); // clamped to 0..100
  int Position() const;

  QProgressBar* ProgressBar1;
  QLabel* Label1;

protected:
  void showEvent(QShowEvent* event) override;
  // Neither Escape nor the window manager may close it while the work runs.
  void reject() override {}
  void closeEvent(QCloseEvent* event) override;
};
