/*
 * Drives a date field with key and mouse events in an active window and checks the text shown, the
 * day count returned and where the focus goes. Typed text is judged when the user leaves the field
 * by Enter or Tab, so the tests type first, leave, and then read the text or DateTime(). The day
 * count is the form in which dates are set and read, with 0 for an empty field. Texts written
 * month first rest on US English being the default locale, except where a test sets another one.
 */
#include "common/localeScope.h"
#include "widgets/TDateField.h"
#include "widgets/TEnterNavigator.h"

#include <QCalendarWidget>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A date field followed by another field, as in a record window.
struct TDateWindow {
  // Declared first because the two fields below take it as parent while they are initialised; it
  // also deletes them.
  QWidget window;
  TDateField* field = new TDateField(&window);
  QLineEdit* next = new QLineEdit(&window);

  TDateWindow() {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(field);
    layout->addWidget(next);
    TEnterNavigator::Install(field);
    window.show();
    QApplication::setActiveWindow(&window);
    // A widget has the keyboard focus only in the active window, so the hasFocus() checks of the
    // tests depend on this wait.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus(Qt::TabFocusReason);
  }
  // Types into the empty field and presses Enter, as the user does.
  void TypeAndEnter(const QString& keys) {
    // An accepted date moves the focus to the next field, so it has to be brought back before each
    // new entry.
    field->setFocus(Qt::TabFocusReason);
    field->clear();
    QTest::keyClicks(field, keys);
    QTest::keyClick(field, Qt::Key_Return);
  }
};

// A null date gives an empty string, which lets the row with nothing typed share the checks of the
// others.
QString Shown(const QDate& d) {
  return d.toString("MM/dd/yyyy");
}

TEST(DateField, TypedDatesAtBothEpochs) {
  const int thisYear = QDate::currentDate().year();
  struct TCase {
    // First year of the hundred that a short year is placed in: from 1950 on, 49 becomes 2049 and
    // 50 becomes 1950, while from 1900 on, 05 becomes 1905. A year typed with four digits stands
    // as it is.
    int epoch;
    const char* typed;
    QDate expected; // null: no date
  } cases[] = {
      {1950, "1/2/49", QDate(2049, 1, 2)},
      {1950, "1/2/50", QDate(1950, 1, 2)},
      {1950, "01/02/99", QDate(1999, 1, 2)},
      {1950, "12/31/2004", QDate(2004, 12, 31)},
      {1950, "2/29/2004", QDate(2004, 2, 29)},
      {1950, "7/4/5", QDate(2005, 7, 4)},
      {1900, "1/2/05", QDate(1905, 1, 2)},
      {1900, "1/2/99", QDate(1999, 1, 2)},
      {1950, "5/6", QDate(thisYear, 5, 6)},
      {1950, "5/6/", QDate(thisYear, 5, 6)},
      {1950, "", QDate()},
  };
  TDateWindow w;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Set before typing, as the short year is resolved when Enter is pressed; the cases share one
    // field, so each sets its own.
    w.field->SetEpoch(c.epoch);
    w.TypeAndEnter(c.typed);
    EXPECT_EQ(w.field->text(), Shown(c.expected));
    EXPECT_EQ(w.field->DateTime(), TDateField::DateTimeFromDate(c.expected));
    EXPECT_TRUE(w.next->hasFocus());
  }
}

TEST(DateField, SlashAndEnterGivesTodayAndMovesOn) {
  TDateWindow w;
  // A separator alone stands for today, whereas an empty field stays empty.
  w.TypeAndEnter("/");
  EXPECT_EQ(w.field->text(), Shown(QDate::currentDate()));
  EXPECT_TRUE(w.next->hasFocus());

  // Leaving by Tab takes the typed text the same way.
  w.field->setFocus(Qt::TabFocusReason);
  w.field->clear();
  QTest::keyClicks(w.field, "3/4/5");
  QTest::keyClick(w.field, Qt::Key_Tab);
  EXPECT_EQ(w.field->text(), "03/04/2005");
  EXPECT_TRUE(w.next->hasFocus());
}

TEST(DateField, TextThatIsNoDateStaysAndCannotBeRead) {
  TDateWindow w;
  // In turn: a day February lacks, a thirteenth month, a missing day, a single number and one part
  // too many.
  for (const char* typed : {"2/30/2004", "13/1/2004", "1//2004", "7", "1/2/3/4"}) {
    SCOPED_TRACE(typed);
    w.TypeAndEnter(typed);
    EXPECT_EQ(w.field->text(), QString(typed)); // nothing the user typed is lost
    EXPECT_THROW(
        {
          try {
            w.field->DateTime();
          } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Invalid date");
            // Thrown on so that EXPECT_THROW sees it; the inner catch is there only to compare the
            // message.
            throw;
          }
        },
        std::runtime_error);
  }
  // Only digits and the separators can be typed.
  w.field->clear();
  // The letters are dropped, while the dot stays although US dates are shown with slashes.
  QTest::keyClicks(w.field, "1a/b2.");
  EXPECT_EQ(w.field->text(), "1/2.");
}

// Dates are shown and typed in the locale's own order; the United States keep "mm/dd/yyyy".
TEST(DateField, DatesAreShownAndTypedInTheLocalesOrder) {
  struct TCase {
    QLocale locale;
    const char* shown;         // 10 January 2024
    const char* typed;         // the same day typed short
    // The order of the parts comes from the locale, not from the separator: 10/1 is day first in
    // France, 1/10 is month first in Sweden, and Sweden takes slashes though it shows hyphens.
    const char* typedThisYear; // the 10th of January of this year
  } cases[] = {
      {rovanta::test::UsEnglish(), "01/10/2024", "1/10/24", "1/10"},
      {rovanta::test::German(), "10.01.2024", "10.1.24", "10.1."},
      {QLocale(QLocale::French, QLocale::France), "10/01/2024", "10/1/2024", "10/1"},
      {QLocale(QLocale::Swedish, QLocale::Sweden), "2024-01-10", "2024/1/10", "1/10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale.name().toStdString());
    // Made before the window, so the field is built, used and destroyed under this locale.
    rovanta::test::TLocaleScope scope(c.locale);
    TDateWindow w;
    w.field->SetDate(QDate(2024, 1, 10));
    EXPECT_EQ(w.field->text(), QString::fromLatin1(c.shown));
    w.TypeAndEnter(QString::fromLatin1(c.typed));
    EXPECT_EQ(w.field->Date(), QDate(2024, 1, 10));
    EXPECT_EQ(w.field->text(), QString::fromLatin1(c.shown));
    w.TypeAndEnter(QString::fromLatin1(c.typedThisYear));
    EXPECT_EQ(w.field->Date(), QDate(QDate::currentDate().year(), 1, 10));
  }
}

TEST(DateField, DateTimeRoundTripAndEmpty) {
  TDateWindow w;
  w.field->SetDateTime(36526); // days since 30 Dec 1899
  EXPECT_EQ(w.field->text(), "01/01/2000");
  EXPECT_EQ(w.field->DateTime(), 36526);
  w.field->SetDateTime(38000.75); // a time of day is no part of the date
  EXPECT_EQ(w.field->DateTime(), 38000);
  // Counted as a day this would be 30 December 1899, but the field treats it as no date and shows
  // nothing.
  w.field->SetDateTime(0);
  EXPECT_EQ(w.field->text(), "");
  EXPECT_EQ(w.field->DateTime(), 0);
}

TEST(DateField, PlusAndMinusStepOneDay) {
  TDateWindow w;
  // 2004 is a leap year, so one step up reaches 29 February and the next crosses into March.
  w.field->SetDate(QDate(2004, 2, 28));
  QTest::keyClick(w.field, Qt::Key_Plus);
  EXPECT_EQ(w.field->text(), "02/29/2004");
  QTest::keyClick(w.field, Qt::Key_Plus);
  EXPECT_EQ(w.field->text(), "03/01/2004");
  QTest::keyClick(w.field, Qt::Key_Minus, Qt::KeypadModifier);
  EXPECT_EQ(w.field->text(), "02/29/2004");

  w.field->clear();
  // An empty field steps from today, so plus gives tomorrow and minus yesterday.
  QTest::keyClick(w.field, Qt::Key_Plus);
  EXPECT_EQ(w.field->text(), Shown(QDate::currentDate().addDays(1)));
  w.field->clear();
  QTest::keyClick(w.field, Qt::Key_Minus);
  EXPECT_EQ(w.field->text(), Shown(QDate::currentDate().addDays(-1)));
}

TEST(DateField, CalendarStartsOnSundayAndTodayButtonPicksToday) {
  TDateWindow w;
  w.field->SetDate(QDate(2004, 1, 15));
  w.field->DropDown();
  ASSERT_TRUE(w.field->CalendarPopup()->isVisible());
  EXPECT_EQ(w.field->Calendar()->firstDayOfWeek(), Qt::Sunday);
  EXPECT_EQ(w.field->Calendar()->selectedDate(), QDate(2004, 1, 15));

  auto* today = w.field->CalendarPopup()->findChild<QPushButton*>("btnToday");
  ASSERT_NE(today, nullptr);
  EXPECT_EQ(today->text(), "Today");
  QTest::mouseClick(today, Qt::LeftButton);
  EXPECT_EQ(w.field->text(), Shown(QDate::currentDate()));
  EXPECT_FALSE(w.field->CalendarPopup()->isVisible());

  w.field->DropDown();
  // Emitted directly to stand for a click on a day, which spares the test from finding that day's
  // cell in the grid.
  emit w.field->Calendar()->clicked(QDate(2003, 12, 1));
  EXPECT_EQ(w.field->text(), "12/01/2003");
}

TEST(DateField, SignalsEveryChange) {
  TDateWindow w;
  QSignalSpy changed(w.field, &TDateField::changed);
  w.field->SetDateTime(36526);
  EXPECT_EQ(changed.count(), 1);
  // Steps from 36526 to 36527, the very value set next, which is why that call adds no signal.
  QTest::keyClick(w.field, Qt::Key_Plus);
  EXPECT_EQ(changed.count(), 2);
  w.field->SetDateTime(36527); // same text as now: nothing changes
  EXPECT_EQ(changed.count(), 2);
  // Emptying a filled field counts as a change too.
  w.field->SetDateTime(0);
  EXPECT_EQ(changed.count(), 3);
}

} // namespace
