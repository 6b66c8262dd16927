// An entry field for a 64-bit real under a picture: "##########.#" (odometer readings),
// "#######.##" (gallons), "$######.##" (money, shown with its "$") or "iiiiiiiiii" (whole numbers).
// Each "#" or "i" is one digit place and "." the decimal point; the picture alone decides what can
// be typed: digits up to the places given, one point where the picture has one, no sign.
#pragma once

#include <QLineEdit>

class QRegularExpressionValidator;

class TNumericField : public QLineEdit {
  Q_OBJECT
public:
  explicit TNumericField(QWidget* parent = nullptr);
  TNumericField(const QString& picture, QWidget* parent);

  void SetPicture(const QString& picture);
  QString Picture() const { return picture; }

  // The value held. A value set from outside is kept exactly, also when the picture shows it
  // rounded; what the user types replaces it.
  double Value() const { return value; }
  void SetValue(double newValue);
  // Shows no digits at all; the value is 0.
  void SetBlank();
  bool IsBlank() const { return text().isEmpty(); }

  // The text the picture gives a value ("$1234.50" for money).
  QString Format(double v) const;

signals:
  // Every change of the text, typed or set.
  void changed();

protected:
  void focusOutEvent(QFocusEvent* event) override;

private:
  double Parse(const QString& shown) const;
  void OnEdited(const QString& shown);

  QString picture;
  QString prefix; // literal shown before the digits, "$" for money
  int integerPlaces = 10;
  int decimalPlaces = 0;
  double value = 0;
  QRegularExpressionValidator* validator = nullptr;
};
