#include "widgets/TCodeField.h"

#include <QValidator>

namespace {

// Takes out of each change what the field does not take. The field's own length limit is not used:
// it would cut a pasted text before the characters it does not take are taken out.
class TCodeValidator : public QValidator {
public:
  explicit TCodeValidator(TCodeField* field) : QValidator(field), field(field) {}

  State validate(QString& input, int& pos) const override {
    QString taken;
    int takenPos = 0;
    for (qsizetype i = 0; i < input.size(); ++i) {
      if (!TCodeField::Takes(input[i]) && !field->Kept().contains(input[i]))
        continue;
      taken += input[i];
      if (i < pos)
        ++takenPos;
    }
    if (taken.size() > field->MaxChars())
      return Invalid;
    input = taken;
    pos = takenPos;
    return Acceptable;
  }

private:
  TCodeField* field;
};

} // namespace

TCodeField::TCodeField(int maxChars, QWidget* parent) : QLineEdit(parent), maxChars(maxChars) {
  setValidator(new TCodeValidator(this));
}

void TCodeField::SetText(const QString& text) {
  kept.clear();
  for (QChar c : text)
    if (!Takes(c) && !kept.contains(c))
      kept += c;
  setText(text);
  setCursorPosition(0);
}

bool TCodeField::Takes(QChar c) {
  return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(' ') ||
         c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('/') ||
         c == QLatin1Char('(') || c == QLatin1Char(')');
}
