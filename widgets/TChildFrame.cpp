/*
 * Lays out a window as a title strip, a body and an optional bottom band, and builds a column of
 * equally styled buttons. The frame's constructor places the strip, and SetBody then adds the body
 * and closes with the band, so it is meant to be called once. The column takes its buttons in call
 * order until Done.
 */
#include "widgets/TChildFrame.h"

#include "widgets/TTitleStrip.h"

#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

TChildFrame::TChildFrame(QWidget* frameWindow, const TOptions& options)
    : window(frameWindow), bottomBand(options.bottomBand) {
  if (options.face == TFace::Pale)
    PaintFace(window);
  outer = new QVBoxLayout(window);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  strip = new TTitleStrip(options.caption, window);
  strip->setObjectName(options.stripName);
  outer->addWidget(strip);
}

void TChildFrame::SetBody(QLayout* body) {
  // The stretch of 1 gives the body the spare height; the strips have none.
  outer->addLayout(body, 1);
  AddBottomBand();
}

void TChildFrame::SetBody(QWidget* body) {
  outer->addWidget(body, 1);
  AddBottomBand();
}

void TChildFrame::AddBottomBand() {
  if (!bottomBand)
    return;
  auto* band = new TTitleStrip(QString(), window);
  band->setObjectName(QStringLiteral("BottomBand"));
  outer->addWidget(band);
}

QColor TChildFrame::FaceColour() {
  return QColor(240, 202, 166);
}

void TChildFrame::PaintFace(QWidget* window) {
  // A plain child widget does not paint its palette's Window colour unless it fills its own
  // background.
  window->setAutoFillBackground(true);
  QPalette pal = window->palette();
  pal.setColor(QPalette::Window, FaceColour());
  window->setPalette(pal);
}

TButtonColumn::TButtonColumn(QWidget* parent, TFit columnFit) : QFrame(parent), fit(columnFit) {
  setObjectName(QStringLiteral("pnlButtons"));
  if (fit == TFit::Grow) {
    // With a Fixed policy the column takes the width its buttons ask for, but at least kWidth, so
    // a long caption widens it instead of being cut.
    setMinimumWidth(kWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  } else {
    setFixedWidth(kWidth);
  }
  column = new QVBoxLayout(this);
  column->setContentsMargins(5, 8, 6, 8);
  column->setSpacing(6);
}

QPushButton* TButtonColumn::AddButton(const char* name, const QString& caption,
                                      QStyle::StandardPixmap picture) {
  auto* button = new QPushButton(style()->standardIcon(picture), caption, this);
  button->setObjectName(QString::fromLatin1(name));
  if (fit == TFit::Grow) {
    button->setMinimumSize(kButtonWidth, kButtonHeight);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  } else {
    button->setFixedSize(kButtonWidth, kButtonHeight);
  }
  // In a dialog an auto-default button would answer Enter once it has the focus.
  button->setAutoDefault(false);
  column->addWidget(button);
  return button;
}

void TButtonColumn::Done() {
  // The stretch takes the height left over and keeps the buttons at the top; a button added
  // afterwards would land below it.
  column->addStretch(1);
}
