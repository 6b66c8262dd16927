#include "records/auOwnedRecord.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <algorithm>

namespace ownedRecord {

QString DateHint() {
  return QCoreApplication::translate(
      "ownedRecord", "Select a date by clicking on the button or enter \"/\" and press enter "
                     "for the current date");
}

QLineEdit* TextField(int maxTyped) {
  auto* edit = new QLineEdit;
  edit->setMaxLength(maxTyped);
  return edit;
}

void ShowText(QLineEdit* field, const QString& text, int maxTyped) {
  field->setMaxLength(std::max<int>(maxTyped, text.size()));
  field->setText(text);
  // A text longer than the field shows its start, as the user reads it.
  field->setCursorPosition(0);
}

} // namespace ownedRecord
