/*
 * Derives a literal prefix, a count of decimals and a validator pattern from a picture, and keeps
 * a double beside the shown text. Format and Parse convert between the two. Typing replaces the
 * double through textEdited, which setText does not emit, so a value set by code keeps the digits
 * that the picture rounds away.
 */
#include "widgets/TNumericField.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <cmath>

namespace {
bool IsDigitPlace(QChar c) {
  return c == QLatin1Char('#') || c == QLatin1Char('i') || c == QLatin1Char('9');
}
} // namespace

TNumericField::TNumericField(QWidget* parent) : QLineEdit(parent) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  connect(this, &QLineEdit::textChanged, this, &TNumericField::changed);
  connect(this, &QLineEdit::textEdited, this, &TNumericField::OnEdited);
  SetPicture(QStringLiteral("##########"));
}

TNumericField::TNumericField(const QString& picture, QWidget* parent) : TNumericField(parent) {
  SetPicture(picture);
}

void TNumericField::SetPicture(const QString& newPicture) {
  picture = newPicture;
  prefix.clear();
  integerPlaces = 0;
  decimalPlaces = 0;
  bool afterPoint = false;
  for (QChar c : picture) {
    if (IsDigitPlace(c)) {
      if (afterPoint)
        ++decimalPlaces;
      else
        ++integerPlaces;
    } else if (c == QLatin1Char('.')) {
      afterPoint = true;
    } else if (integerPlaces == 0 && !afterPoint) {
      // Literals count only before the first digit place; later ones are dropped.
      prefix += c;
    }
  }
  // "$######.##" gives the prefix "$", 6 and 2 places, and the pattern ^(\$)?\d{0,6}(\.\d{0,2})?$.
  QString pattern =
      QStringLiteral("^(%1)?\\d{0,%2}").arg(QRegularExpression::escape(prefix)).arg(integerPlaces);
  if (decimalPlaces > 0)
    pattern += QStringLiteral("(\\.\\d{0,%1})?").arg(decimalPlaces);
  pattern += QLatin1Char('$');
  if (prefix.isEmpty())
    pattern.replace(QStringLiteral("^()?"), QStringLiteral("^"));
  // One validator for the field's life, given each picture's pattern in turn.
  if (!validator)
    validator = new QRegularExpressionValidator(this);
  validator->setRegularExpression(QRegularExpression(pattern));
  setValidator(validator);
  // Formats from the held value, not the old text, so a picture with fewer decimals loses nothing
  // for a later one.
  if (!IsBlank())
    setText(Format(value));
}

QString TNumericField::Format(double v) const {
  if (v == 0 || !std::isfinite(v))
    v = 0; // no "-0.00"; a value that is no number shows as 0
  return prefix + QString::number(v, 'f', decimalPlaces);
}

double TNumericField::Parse(const QString& shown) const {
  QString digits = shown.trimmed();
  // The validator leaves the prefix optional, so "$12" and "12" both give 12.
  if (!prefix.isEmpty() && digits.startsWith(prefix))
    digits.remove(0, prefix.size());
  if (digits.isEmpty() || digits == QLatin1String("."))
    return 0;
  bool ok = false;
  const double v = digits.toDouble(&ok);
  return ok ? v : 0;
}

void TNumericField::SetValue(double newValue) {
  value = std::isfinite(newValue) ? newValue : 0;
  setText(Format(value));
}

void TNumericField::SetBlank() {
  value = 0;
  setText(QString());
}

void TNumericField::OnEdited(const QString& shown) {
  value = Parse(shown);
}

void TNumericField::focusOutEvent(QFocusEvent* event) {
  // What was typed is shown the picture's way once the user moves on ("12" becomes "$12.00"); a
  // value set from outside and not touched keeps its text.
  if (!IsBlank() && isModified()) {
    // Leaves the held value alone, since only typing runs OnEdited.
    setText(Format(value));
    setModified(false);
  }
  QLineEdit::focusOutEvent(event);
}
