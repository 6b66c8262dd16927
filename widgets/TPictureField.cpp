#include "widgets/TPictureField.h"

namespace {
const QChar digitPlace = QLatin1Char('9');
const QChar blank = QLatin1Char('_');

// The field's own input mask: digit places may stay empty (a zip code of five digits is fine),
// literals are escaped so that none is read as a mask character.
QString InputMaskFor(const QString& picture) {
  QString mask;
  for (QChar c : picture) {
    if (c == digitPlace)
      mask += QLatin1Char('0');
    else {
      mask += QLatin1Char('\\');
      mask += c;
    }
  }
  return mask + QLatin1Char(';') + blank;
}
} // namespace

TPictureField::TPictureField(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textChanged, this, &TPictureField::changed);
}

TPictureField::TPictureField(const QString& picture, QWidget* parent) : TPictureField(parent) {
  SetPicture(picture);
}

void TPictureField::SetPicture(const QString& newPicture) {
  const QString keep = Text();
  picture = newPicture;
  setInputMask(picture.isEmpty() ? QString() : InputMaskFor(picture));
  setMaxLength(picture.size());
  SetText(keep);
}

QString TPictureField::Text() const {
  if (picture.isEmpty())
    return text();
  const QString shown = displayText();
  QString result;
  qsizetype end = 0; // just past the last digit typed
  for (qsizetype i = 0; i < shown.size() && i < picture.size(); ++i) {
    const QChar c = shown[i];
    if (picture[i] == digitPlace) {
      if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
        result += c;
        end = result.size();
      } else {
        result += QLatin1Char(' '); // a place left out between digits keeps its position
      }
    } else {
      result += picture[i];
    }
  }
  result.truncate(end);
  return result;
}

void TPictureField::SetText(const QString& value) {
  if (picture.isEmpty()) {
    setText(value);
    return;
  }
  QString digits;
  for (QChar c : value)
    if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(' '))
      digits += c;
  // QLineEdit fills the mask from the raw characters: digit places take the digits in order.
  QString raw;
  qsizetype next = 0;
  for (QChar p : picture) {
    if (p == digitPlace)
      raw += next < digits.size() ? digits[next++] : QLatin1Char(' ');
    else
      raw += p;
  }
  if (raw != displayText())
    setText(raw);
}
