#include "common/localeScope.h"
#include "widgets/TNumericField.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTranslator>
#include <QTest>
#include <QValidator>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

using rovanta::test::German;
using rovanta::test::TLocaleScope;
using rovanta::test::UsEnglish;

// A field followed by another, as in a record window, so that the user can leave it.
struct TFieldWindow {
  QWidget window;
  TNumericField* field;
  TNumericField* next;
  explicit TFieldWindow(const char* picture)
      : field(new TNumericField(picture, &window)), next(new TNumericField("##", &window)) {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(field);
    layout->addWidget(next);
    window.show();
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  // Types into the empty field and leaves it with Tab, as the user does.
  void TypeAndLeave(const QString& keys) {
    field->setFocus(Qt::TabFocusReason);
    field->SetBlank();
    QTest::keyClicks(field, keys);
    next->setFocus(Qt::TabFocusReason);
  }
};

// Numbers as people type them: the locale's decimal mark, and the other one where it cannot be
// taken for a thousands separator; shown on leaving the locale's way, money with its sign where
// the locale puts it.
TEST(NumericField, NumbersAreTypedAndShownTheLocalesWay) {
  struct TCase {
    bool german;
    const char* picture;
    const char* typed;
    double value;
    const char* shown;
  } cases[] = {
      {true, "#######.##", "40,5", 40.5, "40,50"},
      {true, "#######.##", "40.5", 40.5, "40,50"},
      {true, "##########.#", "45.210", 45210, "45210,0"},
      {true, "##########.#", "45.210,4", 45210.4, "45210,4"},
      {true, "\u20AC######.##", "12,5", 12.5, "12,50\u00A0\u20AC"},
      {true, "\u20AC######.##", "1.234,56", 1234.56, "1234,56\u00A0\u20AC"},
      {true, "iiiiiiiiii", "28.100", 28100, "28100"},
      {false, "#######.##", "40.5", 40.5, "40.50"},
      {false, "#######.##", "40,5", 40.5, "40.50"},
      {false, "##########.#", "45,210", 45210, "45210.0"},
      {false, "$######.##", "12,50", 12.5, "$12.50"},
      {false, "$######.##", "$1,234.5", 1234.5, "$1234.50"},
      {false, "iiiiiiiiii", "28,100", 28100, "28100"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.german ? "de_DE " : "en_US ") + c.picture + " / " + c.typed);
    TLocaleScope locale(c.german ? German() : UsEnglish());
    TFieldWindow w(c.picture);
    QSignalSpy refused(w.field, &TNumericField::refused);
    w.TypeAndLeave(QString::fromUtf8(c.typed));
    EXPECT_EQ(refused.count(), 0) << (refused.isEmpty()
                                          ? ""
                                          : refused.front().front().toString().toStdString());
    EXPECT_DOUBLE_EQ(w.field->Value(), c.value);
    EXPECT_EQ(w.field->text(), QString::fromUtf8(c.shown));
  }
}

TEST(NumericField, AnEmptyMoneyFieldShowsZeroTheLocalesWay) {
  {
    TLocaleScope locale(German());
    TNumericField field(QStringLiteral("\u20AC######.##"), nullptr);
    field.SetValue(0);
    EXPECT_EQ(field.text(), QStringLiteral("0,00\u00A0\u20AC"));
  }
  TLocaleScope locale(UsEnglish());
  TNumericField field("$######.##", nullptr);
  field.SetValue(0);
  EXPECT_EQ(field.text(), "$0.00");
}

// Nothing typed is dropped without a word: a key that cannot make a number of the picture is
// refused with the reason, and a text that is only the start of a number cannot be read.
TEST(NumericField, WhatCannotMakeANumberIsRefusedWithItsReason) {
  struct TCase {
    bool german;
    const char* picture;
    const char* typed;
    const char* why;
  } cases[] = {
      {true, "#######.##", "40;5", "\";\" cannot be typed in a number"},
      {true, "#######.##", "1,234", "This field takes at most 2 decimals"},
      {true, "#######.##", "1,2,", "A number has one decimal mark, \",\""},
      {true, "iiiiiiiiii", "12,", "This field takes a whole number"},
      {false, "#######.##", "12345678",
       "This field takes at most 7 digits before the decimal mark"},
      {false, "iiii", "12345", "This field takes at most 4 digits"},
      {false, "#######.##", "-5", "\"-\" cannot be typed in a number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.german ? "de_DE " : "en_US ") + c.picture + " / " + c.typed);
    TLocaleScope locale(c.german ? German() : UsEnglish());
    TFieldWindow w(c.picture);
    QSignalSpy refused(w.field, &TNumericField::refused);
    w.TypeAndLeave(QString::fromUtf8(c.typed));
    ASSERT_GE(refused.count(), 1);
    EXPECT_EQ(refused.front().front().toString(), QString::fromUtf8(c.why));
  }
  // "1,2" in a field of whole numbers could still have become "1,234": on leaving it is no
  // number, stays as typed, and cannot be read.
  TLocaleScope locale(UsEnglish());
  TFieldWindow w("iiiiiiiiii");
  QSignalSpy refused(w.field, &TNumericField::refused);
  w.TypeAndLeave("1,2");
  EXPECT_EQ(w.field->text(), "1,2");
  ASSERT_EQ(refused.count(), 1);
  EXPECT_THROW(w.field->Value(), std::runtime_error);
}

// Keys that do not fit are dropped one by one and typing goes on after them. With two decimals
// "12.345" loses its 5 and is not rounded, and "1.2.3" loses only the second point, giving "1.23".
TEST(NumericField, ThePictureLimitsWhatCanBeTyped) {
  struct TCase {
    const char* picture;
    const char* typed;
    const char* shown;
    double value;
  } cases[] = {
      {"#######.##", "12.345", "12.34", 12.34},
      {"#######.##", "1a2b", "12", 12},
      {"#######.##", "1.2.3", "1.23", 1.23},
      {"#######.##", "123456789", "1234567", 1234567},
      {"##########.#", "1234567890.55", "1234567890.5", 1234567890.5},
      {"##########.#", "12345678901", "1234567890", 1234567890},
      {"iiiiiiiiii", "12.5", "125", 125},
      {"$######.##", "-5.25", "5.25", 5.25},
      {"$######.##", "$19.99", "$19.99", 19.99},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.picture) + " / " + c.typed);
    TNumericField field(c.picture, nullptr);
    // Empties the field first, so that the typed keys are its whole text and no digit place is
    // already taken.
    field.SetBlank();
    QTest::keyClicks(&field, c.typed);
    EXPECT_EQ(field.text(), QString(c.shown));
    EXPECT_DOUBLE_EQ(field.Value(), c.value);
  }
}

// A field whose picture changes (a unit switched, a form reused) holds one validator, and the
// last picture alone decides what can be typed.
TEST(NumericField, ChangingThePictureKeepsOneValidatorForTheLastPicture) {
  TNumericField field;
  for (const char* picture : {"$######.##", "iiiiiiiiii", "#######.##", "##.#"})
    field.SetPicture(picture);
  // A validator left behind by an earlier picture would still be a child of the field and be
  // counted here.
  EXPECT_EQ(field.findChildren<QValidator*>().size(), 1);
  field.SetBlank();
  // The last picture has two places before the point and one after it: 1 and 2 go in, 3 is
  // refused, then the point and 4 go in and 5 is refused.
  QTest::keyClicks(&field, "123.45");
  EXPECT_EQ(field.text(), "12.4");
}

TEST(NumericField, ValuesShowThePicturesWay) {
  struct TCase {
    const char* picture;
    double value;
    const char* shown;
  } cases[] = {
      {"$######.##", 1234.5, "$1234.50"}, {"$######.##", 0, "$0.00"},
      {"#######.##", 12.5, "12.50"},      {"##########.#", 9876543210.5, "9876543210.5"},
      {"##########.#", 0, "0.0"},         {"iiiiiiiiii", 42, "42"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    TNumericField field(c.picture, nullptr);
    field.SetValue(c.value);
    EXPECT_EQ(field.text(), QString(c.shown));
    EXPECT_DOUBLE_EQ(field.Value(), c.value);
  }
}

TEST(NumericField, ValueFromOutsideIsKeptExactlyUntilTheUserTypes) {
  TNumericField field("#######.##", nullptr);
  field.SetValue(12.345);
  // A value set from code is rounded for display, 12.345 to 12.35, while the held number keeps its
  // third decimal. Reading it back from the text would lose that.
  EXPECT_EQ(field.text(), "12.35");
  EXPECT_DOUBLE_EQ(field.Value(), 12.345);
  field.selectAll();
  QTest::keyClicks(&field, "7");
  EXPECT_DOUBLE_EQ(field.Value(), 7);
}

TEST(NumericField, BlankShowsNoDigitsAndHoldsZero) {
  TNumericField field("##########.#", nullptr);
  field.SetValue(52000.4);
  field.SetBlank();
  EXPECT_EQ(field.text(), "");
  EXPECT_EQ(field.Value(), 0);
  EXPECT_TRUE(field.alignment() & Qt::AlignRight);
}

TEST(NumericField, TypedMoneyIsShownWithItsDollarSignOnLeaving) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* money = new TNumericField("$######.##", &window);
  auto* other = new TNumericField("#######.##", &window);
  layout->addWidget(money);
  layout->addWidget(other);
  window.show();
  // Focus events reach the fields only in an active window, and the rest of the test depends on
  // them.
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QSignalSpy changed(money, &TNumericField::changed);

  money->setFocus();
  money->SetBlank();
  QTest::keyClicks(money, "12.5");
  // Four keys give at least four signals; blanking the field may add one, hence the lower bound.
  EXPECT_GE(changed.count(), 4);
  other->setFocus();
  EXPECT_EQ(money->text(), "$12.50");
  EXPECT_DOUBLE_EQ(money->Value(), 12.5);

  // Emptied by the user, it stays empty and holds 0.
  money->setFocus();
  money->selectAll();
  QTest::keyClick(money, Qt::Key_Delete);
  other->setFocus();
  EXPECT_EQ(money->text(), "");
  EXPECT_EQ(money->Value(), 0);
}

} // namespace

// The reason a field gives is read by the person at the field, so it comes in the interface's
// language, with the locale's decimal mark in what was typed.
TEST(NumericField, TheReasonForARefusalIsInTheLanguageOfTheInterface) {
  struct TCase {
    const char* language;
    QLocale locale;
    const char* picture;
    const char* typed;
    const char* why;
  } cases[] = {
      {"en", UsEnglish(), "#######.##", "1.234", "This field takes at most 2 decimals"},
      {"de", German(), "#######.##", "1,234", "Dieses Feld nimmt höchstens 2 Nachkommastellen an"},
      {"fr", QLocale(QLocale::French, QLocale::France), "#######.##", "1,234",
       "Ce champ accepte au plus 2 décimales"},
      {"en", UsEnglish(), "iiii", "12345", "This field takes at most 4 digits"},
      {"de", German(), "iiii", "12345", "Dieses Feld nimmt höchstens 4 Stellen an"},
      {"fr", QLocale(QLocale::French, QLocale::France), "iiiiiiiiii", "12,",
       "Ce champ n'accepte qu'un nombre entier"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.picture + " / " + c.typed);
    // The built translations beside the test; English needs none. Freed, it leaves the
    // application, so that the next case starts in English again.
    QTranslator translator;
    if (QLatin1String(c.language) != QLatin1String("en")) {
      ASSERT_TRUE(translator.load(QStringLiteral("rovanta_") + QLatin1String(c.language),
                                  QCoreApplication::applicationDirPath() + "/translations"));
      QCoreApplication::installTranslator(&translator);
    }
    TLocaleScope locale(c.locale);
    TFieldWindow w(c.picture);
    QSignalSpy refused(w.field, &TNumericField::refused);
    w.TypeAndLeave(QString::fromUtf8(c.typed));
    ASSERT_GE(refused.count(), 1);
    EXPECT_EQ(refused.front().front().toString(), QString::fromUtf8(c.why));
  }
}
