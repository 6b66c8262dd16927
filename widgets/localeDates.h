// Dates in the user's locale's way: the order of day, month and year, the separator written
// between them, a date written so, and a typed date read back. Qt Core only, so that the date
// field and the formats of core (the list views' dates) write a date alike without core linking
// any widget.
#pragma once

#include <QChar>
#include <QDate>
#include <QLatin1Char>
#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The order of a date's parts in the user's locale. A system without locale settings (the "C"
// locale) gets the United States' "mm/dd/yyyy".
enum class TLocaleDateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

namespace localeDates_detail {

inline bool IsUnsetLocale(const QLocale& locale) {
  return locale.language() == QLocale::C;
}

inline int YearInWindow(int twoDigits, int epoch) {
  int year = epoch - epoch % 100 + twoDigits;
  if (year < epoch)
    year += 100;
  return year;
}

} // namespace localeDates_detail

inline TLocaleDateOrder LocaleDateOrder() {
  const QLocale locale;
  if (localeDates_detail::IsUnsetLocale(locale))
    return TLocaleDateOrder::MonthDayYear;
  const QString format = locale.dateFormat(QLocale::ShortFormat);
  const qsizetype day = format.indexOf(QLatin1Char('d')), month = format.indexOf(QLatin1Char('M')),
                  year = format.indexOf(QLatin1Char('y'));
  if (day < 0 || month < 0 || year < 0)
    return TLocaleDateOrder::MonthDayYear;
  if (year < month && month < day)
    return TLocaleDateOrder::YearMonthDay;
  return day < month ? TLocaleDateOrder::DayMonthYear : TLocaleDateOrder::MonthDayYear;
}

// The separator the locale writes between a date's parts ("/" in the United States).
inline QChar LocaleDateSeparator() {
  const QLocale locale;
  if (localeDates_detail::IsUnsetLocale(locale))
    return QLatin1Char('/');
  // The first character of the short date format that is not part of a field.
  for (QChar c : locale.dateFormat(QLocale::ShortFormat))
    if (!c.isLetter() && !c.isSpace() && c != QLatin1Char('\''))
      return c;
  return QLatin1Char('/');
}

// A date with two-digit day and month and a four-digit year in the locale's order and with its
// separator: "01/15/2004", "15.01.2004"; empty for none.
inline QString FormatLocaleDate(const QDate& date) {
  if (!date.isValid())
    return QString();
  const QString sep = QString(LocaleDateSeparator());
  QString format;
  switch (LocaleDateOrder()) {
  case TLocaleDateOrder::DayMonthYear:
    format = QStringLiteral("dd") + sep + QStringLiteral("MM") + sep + QStringLiteral("yyyy");
    break;
  case TLocaleDateOrder::YearMonthDay:
    format = QStringLiteral("yyyy") + sep + QStringLiteral("MM") + sep + QStringLiteral("dd");
    break;
  default:
    format = QStringLiteral("MM") + sep + QStringLiteral("dd") + sep + QStringLiteral("yyyy");
    break;
  }
  return date.toString(format);
}

// Reads a typed date in the locale's order: empty gives a null date with ok true, "/" (or the
// locale's separator alone) today. Day and month must be given; the year may be left out (this
// year) or given with one or two digits, read as the year in [epoch, epoch + 99] that ends in them.
// The parts are parted by "/", "." or "-" whatever the locale's own separator.
inline QDate ParseLocaleDate(const QString& text, int epoch, bool* ok) {
  *ok = true;
  const QString t = text.trimmed();
  if (t.isEmpty())
    return QDate();
  if (t == QLatin1String("/") || t == QString(LocaleDateSeparator()))
    return QDate::currentDate();
  *ok = false;
  // The parts between separators; one left at the end ("15.01.") is written in some locales.
  static const QRegularExpression separators(QStringLiteral("\\s*[/.\\-]\\s*"));
  QStringList parts = t.split(separators);
  if (parts.size() > 1 && parts.back().isEmpty())
    parts.removeLast();
  if (parts.size() < 2 || parts.size() > 3)
    return QDate();
  static const QRegularExpression oneOrTwoDigits(QStringLiteral("^[0-9]{1,2}$"));
  static const QRegularExpression yearDigits(QStringLiteral("^[0-9]{0,4}$"));
  // The year's place in the locale's order; a date of two parts is a day and a month of this year.
  QString yearText, monthText, dayText;
  const TLocaleDateOrder order = LocaleDateOrder();
  if (order == TLocaleDateOrder::YearMonthDay) {
    if (parts.size() == 3)
      yearText = parts.takeFirst();
    monthText = parts[0];
    dayText = parts[1];
  } else {
    monthText = parts[order == TLocaleDateOrder::MonthDayYear ? 0 : 1];
    dayText = parts[order == TLocaleDateOrder::MonthDayYear ? 1 : 0];
    if (parts.size() == 3)
      yearText = parts[2];
  }
  if (!oneOrTwoDigits.match(monthText).hasMatch() || !oneOrTwoDigits.match(dayText).hasMatch())
    return QDate();
  if (!yearDigits.match(yearText).hasMatch())
    return QDate();
  int year;
  if (yearText.isEmpty())
    year = QDate::currentDate().year();
  else if (yearText.size() <= 2)
    year = localeDates_detail::YearInWindow(yearText.toInt(), epoch);
  else
    year = yearText.toInt();
  const QDate date(year, monthText.toInt(), dayText.toInt());
  if (!date.isValid())
    return QDate();
  *ok = true;
  return date;
}
