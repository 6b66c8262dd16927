/*
 * Drives a numeric entry field with simulated keys and with values set from code, and compares the
 * text shown with the number held. A picture string decides how many digits and decimals fit and
 * whether a dollar sign belongs to the text. The table-driven tests build a fresh field for each
 * row, so nothing typed in one case reaches the next. The last test needs a real active window
 * with a second field, because the typed text is completed only when the focus leaves.
 */
#include "widgets/TNumericField.h"

#include <QSignalSpy>
#include <QTest>
#include <QValidator>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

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
