/*
 * Checks a text field whose picture mixes digit places with fixed dashes. Text is set from code or
 * typed as keys, then read back both as the stored text and as what is displayed with its
 * placeholders.
 */
#include "widgets/TPictureField.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(PictureField, StoredTextKeepsTheLiteralsAndComesBackWithoutThem) {
  struct TCase {
    const char* picture;
    const char* set; // a stored text after its dashes were stripped, or as stored
    const char* text;
  } cases[] = {
      {"99999-9999", "123456789", "12345-6789"},
      {"99999-9999", "12345", "12345"},
      {"99999-9999", "12345-6789", "12345-6789"},
      {"999-999-9999", "5551234567", "555-123-4567"},
      {"999-999-9999", "555-123-4567", "555-123-4567"},
      {"999-999-9999", "", ""},
  };
  // Digits alone and text that already has its dashes must give the same result. A dash appears
  // only once a digit follows it: "12345" stays without one.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.picture) + " / " + c.set);
    TPictureField field(c.picture, nullptr);
    field.SetText(c.set);
    EXPECT_EQ(field.Text(), QString(c.text));
  }
}

TEST(PictureField, TypingFillsTheDigitPlacesOnly) {
  struct TCase {
    const char* picture;
    const char* typed;
    const char* text;
    const char* shown;
  } cases[] = {
      {"999-999-9999", "5551234567", "555-123-4567", "555-123-4567"},
      {"999-999-9999", "55a5-1x2", "555-12", "555-12_-____"},
      {"99999-9999", "123456789012", "12345-6789", "12345-6789"},
      {"99999-9999", "", "", "_____-____"},
  };
  // Typing "55a5-1x2" drops the letters and keeps five digits, so the stored text ends at "555-12"
  // while the display still shows underscores for the five open places.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.picture) + " / " + c.typed);
    TPictureField field(c.picture, nullptr);
    field.setCursorPosition(0);
    QTest::keyClicks(&field, c.typed);
    EXPECT_EQ(field.Text(), QString(c.text));
    EXPECT_EQ(field.displayText(), QString(c.shown));
  }
}

TEST(PictureField, SignalsChanges) {
  TPictureField field("99999-9999", nullptr);
  QSignalSpy changed(&field, &TPictureField::changed);
  field.SetText("12345");
  EXPECT_EQ(changed.count(), 1);
  // Position 6 is just behind the dash, at the first open digit place.
  field.setCursorPosition(6);
  QTest::keyClick(&field, Qt::Key_6);
  EXPECT_EQ(changed.count(), 2);
  EXPECT_EQ(field.Text(), "12345-6");
}

} // namespace
