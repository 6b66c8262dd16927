/*
 * Turns Enter into a focus move before the base editor sees it.
 */
#include "widgets/TMemo.h"

#include "widgets/TEnterNavigator.h"

#include <QKeyEvent>

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setTabChangesFocus(true);
  connect(this, &QPlainTextEdit::textChanged, this, &TMemo::changed);
}

void TMemo::SetText(const QString& text) {
  // Setting an equal text again would emit changed and lose the undo history.
  if (text != toPlainText())
    setPlainText(text);
}

void TMemo::keyPressEvent(QKeyEvent* event) {
  if (TEnterNavigator::IsEnterKey(event->key())) {
    TEnterNavigator::MoveFocusOn(this);
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}
