/*
 * Builds a fixed-height black strip around one centred label; the label itself holds the caption,
 * so setting and reading it go straight there.
 */
#include "widgets/TTitleStrip.h"

#include <QHBoxLayout>
#include <QLabel>

TTitleStrip::TTitleStrip(const QString& caption, QWidget* parent) : QFrame(parent) {
  setFixedHeight(kHeight);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setFrameShape(QFrame::NoFrame);
  // Without this the black window colour set below would not be painted.
  setAutoFillBackground(true);
  QPalette strip = palette();
  strip.setColor(QPalette::Window, Qt::black);
  setPalette(strip);

  label = new QLabel(caption, this);
  label->setObjectName(QStringLiteral("lblCaption"));
  label->setAlignment(Qt::AlignCenter);
  label->setFixedHeight(kCaptionHeight);
  // The caption sits on the black band; its own pale face colour would hide the silver letters.
  label->setAutoFillBackground(false);
  QFont font = label->font();
  font.setBold(true);
  // Three pixels less than the label's height: 19 - 3 gives 16.
  font.setPixelSize(kCaptionHeight - 3);
  label->setFont(font);
  QPalette text = label->palette();
  text.setColor(QPalette::WindowText, QColor(192, 192, 192));
  text.setColor(QPalette::Disabled, QPalette::WindowText, QColor(192, 192, 192));
  label->setPalette(text);

  auto* layout = new QHBoxLayout(this);
  // The margins above and below are (27 - 19) / 2 = 4 each, which leaves exactly the label's 19
  // pixels.
  layout->setContentsMargins(4, (kHeight - kCaptionHeight) / 2, 4, (kHeight - kCaptionHeight) / 2);
  layout->addWidget(label);
}

void TTitleStrip::SetCaption(const QString& caption) {
  label->setText(caption);
}

QString TTitleStrip::Caption() const {
  return label->text();
}
