/*
 * Checks how amounts, numbers and day numbers become display text. Dates start as a QDate, are
 * turned into a day number and then formatted. The money and date results depend on Qt's default
 * locale, which the whole process shares, so a test that changes it puts the old one back.
 */
#include "core/auFormats.h"
#include "core/auTypes.h"

#include <QDate>
#include <QLocale>
#include <gtest/gtest.h>
#include <limits>

// The test environment fixes the locale to en_US.
TEST(Formats, NumbersMoneyAndDates) {
  EXPECT_EQ(FormatMoney(1234.5), QStringLiteral("$1,234.50"));
  EXPECT_EQ(FormatFixed(1234.5), QStringLiteral("1234.50"));
  // Rounded to two places, not cut: cutting 0.066666 would give 0.06.
  EXPECT_EQ(FormatFixed(0.066666), QStringLiteral("0.07"));
  EXPECT_EQ(FormatWhole(50000), QStringLiteral("50,000"));
  const int32_t day = QDateToDayNumber(QDate(2004, 1, 5));
  EXPECT_EQ(FormatRowDate(day), QStringLiteral("01/05/2004"));
  EXPECT_EQ(FormatShortDate(day), QStringLiteral("1/5/04"));
}

// The lists show dates as the date fields do, in the locale's order.
TEST(Formats, RowDatesFollowTheLocalesOrder) {
  const int32_t day = QDateToDayNumber(QDate(2024, 1, 10));
  // A QLocale built without arguments takes the default in force, so this must come before the
  // loop changes it.
  const QLocale saved;
  const struct {
    QLocale locale;
    const char* shown;
  } cases[] = {{QLocale(QLocale::English, QLocale::UnitedStates), "01/10/2024"},
               {QLocale(QLocale::German, QLocale::Germany), "10.01.2024"},
               {QLocale(QLocale::English, QLocale::UnitedKingdom), "10/01/2024"},
               {QLocale::c(), "01/10/2024"}};
  for (const auto& c : cases) {
    QLocale::setDefault(c.locale);
    // A failed EXPECT does not leave the test, so the default locale is still restored after the
    // loop.
    EXPECT_EQ(FormatRowDate(day), QString::fromLatin1(c.shown)) << c.locale.name().toStdString();
  }
  QLocale::setDefault(saved);
}

TEST(Formats, MoneyWithoutLocaleSettingsIsInDollars) {
  const QLocale saved;
  QLocale::setDefault(QLocale::c());
  const QString text = FormatMoney(1234.5);
  QLocale::setDefault(saved);
  EXPECT_EQ(text, QStringLiteral("$1,234.50"));
}

TEST(Formats, NoDateAndNoNumberAreEmpty) {
  // LastDayNumber + 1 is the first day past the upper bound.
  for (int32_t day : {NoDate, DateTimeZeroDay, LastDayNumber + 1}) {
    EXPECT_TRUE(IsNoDate(day)) << day;
    EXPECT_TRUE(FormatRowDate(day).isEmpty()) << day;
  }
  EXPECT_TRUE(FormatFixed(std::numeric_limits<double>::infinity()).isEmpty());
  EXPECT_TRUE(FormatFixed(std::numeric_limits<double>::quiet_NaN()).isEmpty());
  EXPECT_TRUE(FormatMoney(std::numeric_limits<double>::quiet_NaN()).isEmpty());
}
