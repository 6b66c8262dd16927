#include "widgets/TCodeField.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(CodeField, KeepsWhatIsTypedInAnyCountrysFormWithinTheColumn) {
  struct TCase {
    const char* typed;
    const char* text;
  } const cases[] = {
      {"+49 30 1234567", "+49 30 1234567"}, // every digit kept, no US picture forced on it
      {"(555) 123-4567", "(555) 123-4567"},
      {"030/1234567", "030/1234567"},
      {"10115", "10115"},
      {"5551234567", "5551234567"},
      {"Tel.+44 20 7946x0958", "+44 20 79460958"}, // what it does not take is left out
      {"1234567890123456789", "123456789012345"},  // no further than the column's 15
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.typed);
    TCodeField field(15);
    QTest::keyClicks(&field, c.typed);
    EXPECT_EQ(field.text(), c.text);
  }
}

TEST(CodeField, APasteKeepsWhatTheFieldTakesAndOneTooLongIsRefused) {
  TCodeField field(15);
  field.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
  field.setFocus();
  QApplication::clipboard()->setText("Tel:030/1234567");
  QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(field.text(), "030/1234567");
  EXPECT_EQ(field.cursorPosition(), 11);
  // Six more characters would not fit into the column: nothing of it is pasted.
  QApplication::clipboard()->setText(" ext 1234");
  QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(field.text(), "030/1234567");
  QApplication::clipboard()->setText(" 12");
  QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(field.text(), "030/1234567 12");
}

TEST(CodeField, AStoredTextIsShownAndKeptAsItIsEvenWithCharactersTypingWouldLeaveOut) {
  TCodeField field(15);
  QSignalSpy changed(&field, &QLineEdit::textChanged);
  field.SetText("SW1A 1AA"); // written by an import
  EXPECT_EQ(field.text(), "SW1A 1AA");
  EXPECT_EQ(changed.count(), 1);
  field.setCursorPosition(field.text().size());
  QTest::keyClick(&field, Qt::Key_Backspace);
  QTest::keyClicks(&field, "Bz");
  EXPECT_EQ(field.text(), "SW1A 1A") << "still editable; what it holds is no licence for more";
  QTest::keyClicks(&field, "A");
  EXPECT_EQ(field.text(), "SW1A 1AA");

  // The next record shown is one of digits: the field takes digits and signs only again.
  field.SetText("10115");
  field.setCursorPosition(5);
  QTest::keyClicks(&field, "AB-1");
  EXPECT_EQ(field.text(), "10115-1");
}

} // namespace
