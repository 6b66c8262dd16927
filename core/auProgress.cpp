/*
 * Builds a fixed-size, non-modal dialog whose bar moves only when the caller reports a percentage
 * through SetPosition.
 */
#include "core/auProgress.h"

#include <QCloseEvent>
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
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  Label1 = new QLabel("Please Wait.....", this);
  Label1->setObjectName("Label1");
  Label1->setAlignment(Qt::AlignCenter);
  layout->addWidget(ProgressBar1);
  layout->addWidget(Label1);
  setFixedSize(320, 90);
}

void TfmProgress::SetPosition(int percent) {
  ProgressBar1->setValue(std::clamp(percent, 0, 100));
}

int TfmProgress::Position() const {
  return ProgressBar1->value();
}

void TfmProgress::showEvent(QShowEvent* event) {
  // Centres the whole frame, title bar included, in the area the desktop leaves free. Moving comes
  // before the base handler, which would otherwise choose a place for the dialog itself.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
  QDialog::showEvent(event);
}

void TfmProgress::closeEvent(QCloseEvent* event) {
  // An ignored close event keeps the window open, so close() has no effect either; the owner must
  // hide or destroy it.
  event->ignore();
}
