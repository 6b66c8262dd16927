/*
 * Shows the progress of a pack in a small modal dialog that the table layer drives through
 * Started, Progress and Finished. PackAllTablesShown creates the dialog, lends it to the pack and
 * destroys it afterwards.
 */
#include "maintenance/auProgress.h"

#include "widgets/busyCursor.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

TfmProgress::TfmProgress(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint) {
  setObjectName("fmProgress");
  // Only this window takes input while the tables are rebuilt: no command of the main window and
  // no button of the pack window may run meanwhile.
  setWindowModality(Qt::ApplicationModal);
  auto* layout = new QVBoxLayout(this);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  Label1 = new QLabel(tr("Please Wait....."), this);
  Label1->setObjectName("Label1");
  Label1->setAlignment(Qt::AlignCenter);
  layout->addWidget(ProgressBar1);
  layout->addWidget(Label1);
  setFixedSize(320, 90);
}

TfmProgress::~TfmProgress() = default;

void TfmProgress::SetPosition(int percent) {
  // Out-of-range values stop at the ends: 130 shows as 100 and -5 as 0.
  ProgressBar1->setValue(std::clamp(percent, 0, 100));
}

int TfmProgress::Position() const {
  return ProgressBar1->value();
}

void TfmProgress::showEvent(QShowEvent* event) {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    // The frame's rectangle includes the title bar, so the window is centred as a whole within the
    // part of the screen that panels leave free.
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
  QDialog::showEvent(event);
}

void TfmProgress::closeEvent(QCloseEvent* event) {
  event->ignore();
}

void TfmProgress::Started(const std::string& caption) {
  busy = std::make_unique<TBusyCursor>();
  setWindowTitle(QString::fromStdString(caption));
  show();
}

void TfmProgress::Progress(int percent) {
  SetPosition(percent);
  // The first step is painted at once, so the empty bar is visible before the first long stretch
  // of work.
  if (percent == 0)
    repaint();
  QCoreApplication::processEvents();
}

void TfmProgress::Finished() {
  // The dialog is only hidden, so a later Started could show it again.
  hide();
  busy.reset();
}

void PackAllTablesShown(TfmTables& tables) {
  // Owned here, so an exception from the pack also destroys the window, and with it the busy
  // cursor it holds.
  auto progress = std::make_unique<TfmProgress>();
  tables.PackAllTables(progress.get());
}
