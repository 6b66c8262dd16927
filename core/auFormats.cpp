#include "core/auFormats.h"

#include "core/auTypes.h"

#include <QLocale>
#include <cmath>

bool IsNoDate(int32_t day) {
  return day == NoDate || day == DateTimeZeroDay || day < FirstDayNumber || day > LastDayNumber;
}

int CompareRowDatesLatestFirst(int32_t a, int32_t b) {
  const bool noA = IsNoDate(a), noB = IsNoDate(b);
  if (noA || noB)
    return int(noA) - int(noB);
  return a > b ? -1 : (a < b ? 1 : 0);
}

QString FormatMoney(double value) {
  if (!std::isfinite(value))
    return QString();
  // A system without locale settings (the "C" locale) names no currency; amounts are then written
  // in dollars rather than as bare numbers that read like any other figure.
  const QLocale system;
  if (system.currencySymbol().isEmpty())
    return QLocale(QLocale::English, QLocale::UnitedStates).toCurrencyString(value);
  return system.toCurrencyString(value);
}

QString FormatFixed(double value, int decimals) {
  if (!std::isfinite(value))
    return QString();
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale.toString(value, 'f', decimals);
}

QString FormatWhole(double value) {
  if (!std::isfinite(value))
    return QString();
  return QLocale().toString(value, 'f', 0);
}

QString FormatInteger(long long value) {
  return QString::number(value);
}

QChar DateSeparator() {
  // The first character of the short date format that is not part of a field.
  const QString format = QLocale().dateFormat(QLocale::ShortFormat);
  for (QChar c : format) {
    if (!c.isLetter() && !c.isSpace() && c != QLatin1Char('\''))
      return c;
  }
  return QLatin1Char('/');
}

QString FormatRowDate(int32_t day) {
  if (IsNoDate(day))
    return QString();
  const QDate date = DayNumberToQDate(day);
  if (!date.isValid())
    return QString();
  const QChar sep = DateSeparator();
  return QStringLiteral("%1%2%3%4%5")
      .arg(date.month(), 2, 10, QLatin1Char('0'))
      .arg(sep)
      .arg(date.day(), 2, 10, QLatin1Char('0'))
      .arg(sep)
      .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString FormatShortDate(int32_t day) {
  if (IsNoDate(day))
    return QString();
  const QDate date = DayNumberToQDate(day);
  return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : QString();
}

QString DistanceUnit() {
  return QStringLiteral("Miles");
}

QString VolumeUnit() {
  return QStringLiteral("Gallons");
}

QString EconomyUnit() {
  return QStringLiteral("MPG");
}

QString DistanceUnitSingular() {
  return QStringLiteral("Mile");
}

QString VolumeUnitSingular() {
  return QStringLiteral("Gallon");
}

QString VolumeUnitShort() {
  return QStringLiteral("Gals.");
}
