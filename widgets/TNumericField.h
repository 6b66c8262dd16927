// An entry field for a 64-bit real under a picture: "##########.#" (odometer readings),
// "#######.##" (gallons), "$######.##" (money, shown with its sign) or "iiiiiiiiii" (whole
// numbers). Each "#" or "i" is one digit place and "." stands for the decimal mark; what comes
// before the first digit place is the money sign.
//
// Numbers are typed and shown the way the user's locale writes them: "40,50" where the decimal
// mark is a comma, "40.50" where it is a point, the money sign where the locale puts it ("12,50 €",
// "$12.50"). The other mark is taken too where it cannot be mistaken: "40.5" in Germany and "40,5"
// in the United States are both forty and a half, "1.234" and "1,234" (three digits after the
// mark) a thousand two hundred and thirty-four. Nothing typed is dropped without a word: a key or a
// paste that cannot make a number of the picture is refused, and the field says why in a tip by it
// and in refused().
#pragma once

#include <QLineEdit>
#include <QLocale>
#include <optional>

class TNumberValidator;

class TNumericField : public QLineEdit {
  Q_OBJECT
public:
  explicit TNumericField(QWidget* parent = nullptr);
  TNumericField(const QString& picture, QWidget* parent);

  void SetPicture(const QString& picture);
  QString Picture() const { return picture; }

  // The value held. A value set from outside is kept exactly, also when the picture shows it
  // rounded; what the user types replaces it. A typed text that is only the start of a number
  // ("1,2" in a field of whole numbers, which could have become "1,234") cannot be read: Value then
  // raises std::runtime_error saying so, so that nothing is stored from it.
  double Value() const;
  void SetValue(double newValue);
  // Shows no digits at all; the value is 0.
  void SetBlank();
  bool IsBlank() const { return text().isEmpty(); }

  // The text the picture gives a value in the user's locale ("$1234.50", "1234,50 €").
  QString Format(double v) const;

  // What a text typed under the picture reads as in the locale; none when it is no number of the
  // picture, with the reason in why. An empty text (or the money sign alone) is 0.
  std::optional<double> Read(const QString& shown, QString* why = nullptr) const;
  // The same, but a text that is only the start of a number ("12,") is taken as what it holds so
  // far; used while the user types.
  bool CanBecomeNumber(const QString& shown, QString* why) const;

signals:
  // Every change of the text, typed or set.
  void changed();
  // A key or paste was not taken; the reason, as the tip by the field shows it.
  void refused(const QString& why);

protected:
  void focusOutEvent(QFocusEvent* event) override;

private:
  void OnEdited(const QString& shown);
  void OnRejected();
  void Tell(const QString& why);
  // The money sign's decoration before and after the digits, as the locale writes it.
  void PlaceSign();
  QString Digits(const QString& shown) const;

  QString picture;
  QString sign;   // the money sign of the picture, "" for other numbers
  QString before; // what the locale writes before the digits ("$") and after them (" €")
  QString after;
  int integerPlaces = 10;
  int decimalPlaces = 0;
  double value = 0;
  QString unreadable; // why the text typed cannot be read; empty when it can
  TNumberValidator* validator = nullptr;
};
