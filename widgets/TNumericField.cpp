#include "widgets/TNumericField.h"

#include <QCoreApplication>
#include <QToolTip>
#include <QValidator>
#include <cmath>
#include <stdexcept>

namespace {

bool IsDigitPlace(QChar c) {
  return c == QLatin1Char('#') || c == QLatin1Char('i') || c == QLatin1Char('9');
}

bool IsBlankChar(QChar c) {
  return c.isSpace() || c == QChar(0x00A0) || c == QChar(0x202F);
}

QString TrimBlanks(const QString& text) {
  qsizetype first = 0, last = text.size();
  while (first < last && IsBlankChar(text[first]))
    ++first;
  while (last > first && IsBlankChar(text[last - 1]))
    --last;
  return text.mid(first, last - first);
}

// The locale money is written in: the user's, or US English where the system names no currency
// (as the rest of the program writes money then).
QLocale MoneyLocale() {
  const QLocale system;
  return system.currencySymbol().isEmpty() ? QLocale(QLocale::English, QLocale::UnitedStates)
                                           : system;
}

QChar DecimalMark() {
  const QString mark = QLocale().decimalPoint();
  return mark.size() == 1 ? mark[0] : QLatin1Char('.');
}

// Digits separated into groups of three by the mark: the first group one to three digits, the
// others three each, except the last while it is still being typed.
bool GroupedByThree(const QStringList& groups, bool complete) {
  if (groups.size() == 1)
    return true;
  if (groups.front().isEmpty() || groups.front().size() > 3)
    return false;
  for (qsizetype i = 1; i + 1 < groups.size(); ++i)
    if (groups[i].size() != 3)
      return false;
  const qsizetype last = groups.back().size();
  return complete ? last == 3 : last <= 3;
}

QString WithoutMark(QString text, QChar mark) {
  text.remove(mark);
  return text;
}

} // namespace

// Takes what can still become a number of the field's picture, refuses the rest and keeps why.
class TNumberValidator : public QValidator {
public:
  explicit TNumberValidator(TNumericField* field) : QValidator(field), field(field) {}
  State validate(QString& input, int&) const override {
    QString reason;
    if (!field->CanBecomeNumber(input, &reason)) {
      why = reason;
      return Invalid;
    }
    return field->Read(input) ? Acceptable : Intermediate;
  }
  mutable QString why;

private:
  TNumericField* field;
};

TNumericField::TNumericField(QWidget* parent) : QLineEdit(parent) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  validator = new TNumberValidator(this);
  setValidator(validator);
  connect(this, &QLineEdit::textChanged, this, &TNumericField::changed);
  connect(this, &QLineEdit::textEdited, this, &TNumericField::OnEdited);
  connect(this, &QLineEdit::inputRejected, this, &TNumericField::OnRejected);
  SetPicture(QStringLiteral("##########"));
}

TNumericField::TNumericField(const QString& picture, QWidget* parent) : TNumericField(parent) {
  SetPicture(picture);
}

void TNumericField::SetPicture(const QString& newPicture) {
  picture = newPicture;
  sign.clear();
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
      sign += c;
    }
  }
  PlaceSign();
  if (!IsBlank())
    setText(Format(value));
}

void TNumericField::PlaceSign() {
  before.clear();
  after.clear();
  if (sign.isEmpty())
    return;
  // Where the locale puts a currency's sign, and the space it leaves: "$0", "0 €", "€ 0".
  const QString shown = MoneyLocale().toCurrencyString(0.0, sign, 0);
  const qsizetype zero = shown.indexOf(QLatin1Char('0'));
  if (zero < 0) {
    before = sign;
    return;
  }
  before = shown.left(zero);
  after = shown.mid(zero + 1);
}

QString TNumericField::Format(double v) const {
  if (v == 0 || !std::isfinite(v))
    v = 0; // no "-0.00"; a value that is no number shows as 0
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return before + locale.toString(v, 'f', decimalPlaces) + after;
}

QString TNumericField::Digits(const QString& shown) const {
  QString text = TrimBlanks(shown);
  // The sign as shown, or typed by the user on either side.
  for (const QString& part : {TrimBlanks(before), TrimBlanks(after), sign}) {
    if (part.isEmpty())
      continue;
    if (text.startsWith(part))
      text = TrimBlanks(text.mid(part.size()));
    if (text.endsWith(part))
      text = TrimBlanks(text.left(text.size() - part.size()));
  }
  return text;
}

namespace {

// How a text of digits and marks reads in a picture of the given places: the number in plain
// C form ("1234.5") or the reason it is none. Incomplete: the text may still be being typed.
struct TReading {
  bool ok = false;
  QString plain;
  QString why;
};

TReading ReadDigits(const QString& text, int integerPlaces, int decimalPlaces, bool complete) {
  TReading r;
  const QChar mark = DecimalMark();
  const QChar other = mark == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
  QString ascii;
  for (QChar c : text) {
    if (c.isDigit()) {
      ascii += QChar(u'0' + c.digitValue());
    } else if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
      ascii += c;
    } else {
      r.why =
          QCoreApplication::translate("TNumericField", "\"%1\" cannot be typed in a number").arg(c);
      return r;
    }
  }
  QString whole = ascii, fraction;
  bool hasFraction = false;
  const qsizetype marks = ascii.count(mark);
  if (marks > 1) {
    r.why = QCoreApplication::translate("TNumericField", "A number has one decimal mark, \"%1\"")
                .arg(mark);
    return r;
  }
  if (marks == 1) {
    whole = ascii.left(ascii.indexOf(mark));
    fraction = ascii.mid(ascii.indexOf(mark) + 1);
    hasFraction = true;
    if (fraction.contains(other) || !GroupedByThree(whole.split(other), true)) {
      r.why = QCoreApplication::translate("TNumericField", "\"%1\" is no number").arg(text);
      return r;
    }
    whole = WithoutMark(whole, other);
  } else if (ascii.contains(other)) {
    // The other mark: thousands in groups of three, or the decimal mark where it cannot be taken
    // for them (one of it, and not three digits after it unless the field takes three decimals).
    const QStringList groups = ascii.split(other);
    const bool asGroups = GroupedByThree(groups, complete);
    const bool asDecimal =
        groups.size() == 2 && decimalPlaces > 0 && groups.back().size() <= decimalPlaces;
    if (asGroups && (complete || !asDecimal)) {
      whole = WithoutMark(ascii, other);
    } else if (asDecimal) {
      whole = groups.front();
      fraction = groups.back();
      hasFraction = true;
    } else {
      r.why = groups.size() == 2 && decimalPlaces == 0
                  ? QCoreApplication::translate("TNumericField", "This field takes a whole number")
                  : QCoreApplication::translate("TNumericField", "\"%1\" is no number").arg(text);
      return r;
    }
  }
  if (hasFraction && decimalPlaces == 0) {
    r.why = QCoreApplication::translate("TNumericField", "This field takes a whole number");
    return r;
  }
  if (fraction.size() > decimalPlaces) {
    r.why = QCoreApplication::translate("TNumericField", "This field takes at most %1 decimals")
                .arg(decimalPlaces);
    return r;
  }
  if (whole.size() > integerPlaces) {
    r.why = decimalPlaces > 0
                ? QCoreApplication::translate(
                      "TNumericField", "This field takes at most %1 digits before the decimal mark")
                      .arg(integerPlaces)
                : QCoreApplication::translate("TNumericField", "This field takes at most %1 digits")
                      .arg(integerPlaces);
    return r;
  }
  r.ok = true;
  r.plain = (whole.isEmpty() ? QStringLiteral("0") : whole) +
            (fraction.isEmpty() ? QString() : QLatin1Char('.') + fraction);
  return r;
}

} // namespace

std::optional<double> TNumericField::Read(const QString& shown, QString* why) const {
  const TReading r = ReadDigits(Digits(shown), integerPlaces, decimalPlaces, true);
  if (!r.ok) {
    if (why)
      *why = r.why;
    return std::nullopt;
  }
  bool ok = false;
  const double v = r.plain.toDouble(&ok);
  if (!ok)
    return std::nullopt;
  return v;
}

bool TNumericField::CanBecomeNumber(const QString& shown, QString* why) const {
  const TReading r = ReadDigits(Digits(shown), integerPlaces, decimalPlaces, false);
  if (!r.ok && why)
    *why = r.why;
  return r.ok;
}

double TNumericField::Value() const {
  if (!unreadable.isEmpty())
    throw std::runtime_error(
        QStringLiteral("\"%1\" is no number: %2").arg(text(), unreadable).toStdString());
  return value;
}

void TNumericField::SetValue(double newValue) {
  value = std::isfinite(newValue) ? newValue : 0;
  unreadable.clear();
  setText(Format(value));
}

void TNumericField::SetBlank() {
  value = 0;
  unreadable.clear();
  setText(QString());
}

void TNumericField::OnEdited(const QString& shown) {
  QString why;
  if (const std::optional<double> v = Read(shown, &why)) {
    value = *v;
    unreadable.clear();
    return;
  }
  // Still being typed ("1,2" that may become "1,234"): nothing to read yet.
  value = 0;
  unreadable = why;
}

void TNumericField::Tell(const QString& why) {
  QToolTip::showText(mapToGlobal(QPoint(0, height())), why, this);
  emit refused(why);
}

void TNumericField::OnRejected() {
  if (!validator->why.isEmpty())
    Tell(validator->why);
}

void TNumericField::focusOutEvent(QFocusEvent* event) {
  // What was typed is shown the picture's way once the user moves on ("12" becomes "$12.00"); a
  // value set from outside and not touched keeps its text. A text that cannot be read stays as
  // typed, and the field says why.
  if (!IsBlank() && isModified()) {
    if (unreadable.isEmpty()) {
      setText(Format(value));
      setModified(false);
    } else {
      Tell(unreadable);
    }
  }
  QLineEdit::focusOutEvent(event);
}
