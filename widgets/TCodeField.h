// A field for what people write in digits and a few signs: telephone and fax numbers, postal codes.
// It keeps the text as it is typed, in any country's way of writing it ("+49 30 1234567",
// "(555) 123-4567", "10115"): digits, blanks and "+", "-", "/", "(", ")", up to the width of the
// column it is stored in. Other characters typed or pasted are left out, and a change that would
// make the text longer than the column is refused.
#pragma once

#include <QLineEdit>

class TCodeField : public QLineEdit {
  Q_OBJECT
public:
  explicit TCodeField(int maxChars, QWidget* parent = nullptr);

  // Shows a stored text as it is. One written by an import may hold other characters: they stay,
  // and stay editable, so that showing and saving a record never changes it.
  void SetText(const QString& text);

  int MaxChars() const { return maxChars; }
  // Whether the character may be typed into the field.
  static bool Takes(QChar c);
  // The characters of the text shown by SetText that the field would not take.
  const QString& Kept() const { return kept; }

private:
  int maxChars;
  QString kept;
};
