// A date entry: a line edit showing the date in the user's locale's order with two-digit day and
// month and a four-digit year ("mm/dd/yyyy" in the United States, "dd.mm.yyyy" in Germany,
// "yyyy-mm-dd" in Sweden) and a button that drops down a calendar (weeks start on Sunday, with a
// "Today" button). The value is a date-time (days since 30 December 1899); 0 is no date and shows
// as an empty field.
//
// Typing, in the locale's order: day and month must be given, the year may be left out (this
// year) or given with one or two digits (read within the hundred years from the epoch year, see
// SetEpoch); the parts are parted by "/", "." or "-" whatever the locale's own separator; "/" alone
// stands for today; "+" and "-" step the date by one day. The typed text is taken, and shown the
// field's way, when the user leaves the field or presses Enter. A text that is no date stays as
// the user typed it, so nothing typed is lost; reading the date then raises "Invalid date", which
// the default error handler shows, and the action that wanted the date (a Save) stops.
#pragma once

#include "widgets/localeDates.h"

#include <QDate>
#include <QLineEdit>

class QCalendarWidget;
class QFrame;

class TDateField : public QLineEdit {
  Q_OBJECT
public:
  explicit TDateField(QWidget* parent = nullptr);

  // The date of the text in the field, also before the user has left it. Raises an error
  // ("Invalid date") when the text is no date, so that nothing is stored from it.
  double DateTime() const;
  void SetDateTime(double value);

  QDate Date() const;
  void SetDate(const QDate& date);

  // Two-digit years are read as the year in [epoch, epoch + 99] that ends in them.
  void SetEpoch(int year) { epoch = year; }
  int Epoch() const { return epoch; }

  // Takes the typed text as the field's date now and shows it the field's way. False, with the
  // text left alone, when it is no date.
  bool Commit();

  // Drops the calendar down (the button does the same); the calendar is created on first use.
  void DropDown();
  QCalendarWidget* Calendar();
  QFrame* CalendarPopup() { return popup; }

  static QDate DateFromDateTime(double value);
  static double DateTimeFromDate(const QDate& date);
  // Reads a typed text; empty gives a null date with ok true, "/" today.
  static QDate ParseText(const QString& text, int epoch, bool* ok);
  // A date the field's way in the user's locale: "01/15/2004", "15.01.2004"; empty for none.
  static QString FormatDate(const QDate& date);
  // The order of a date's parts in the user's locale, and the separator it writes between them
  // (widgets/localeDates.h).
  using TOrder = TLocaleDateOrder;
  static TOrder LocaleOrder() { return LocaleDateOrder(); }
  static QChar LocaleSeparator() { return LocaleDateSeparator(); }

signals:
  // Every change of the text, typed or set.
  void changed();

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  void StepDays(int days);
  void CreatePopup();
  void PickFromCalendar(const QDate& date);

  int epoch = 1950;
  QFrame* popup = nullptr;
  QCalendarWidget* calendar = nullptr;
};
