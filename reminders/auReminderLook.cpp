#include "reminders/auReminderLook.h"

#include "widgets/TChildFrame.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

void PaintWindowFace(QWidget* window) {
  TChildFrame::PaintFace(window);
}

QLabel* MakeCaption(QWidget* parent, const char* name, const QString& text, QWidget* buddy) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  QFont font = label->font();
  font.setBold(true);
  font.setPixelSize(13);
  label->setFont(font);
  if (buddy)
    label->setBuddy(buddy);
  return label;
}

QPushButton* MakePictureButton(QWidget* parent, const char* name, const QString& caption,
                               QStyle::StandardPixmap picture) {
  auto* button = new QPushButton(parent->style()->standardIcon(picture), caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setFixedSize(75, 25);
  return button;
}
