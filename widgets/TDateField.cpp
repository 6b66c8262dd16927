/*
 * Keeps no date of its own: the text is the only state, and each reader parses it anew with the
 * epoch. Writing goes the other way through SetDate, which formats the date and sets the text;
 * Commit joins the two, so a typed date ends up in the field's form. The arrow keys' calendar, the
 * stepping keys and a click on a day all end in SetDate as well. The popup is built when first
 * wanted and starts from whatever date the text gives at that moment.
 */
#include "widgets/TDateField.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>
#include <stdexcept>

namespace {
// Day 0 of the date-time count: 1 is 31 December 1899, and 38001 is 15 January 2004.
const QDate dateTimeBase(1899, 12, 30);
const char* const invalidDateText = QT_TRANSLATE_NOOP("TDateField", "Invalid date");
} // namespace

TDateField::TDateField(QWidget* parent) : QLineEdit(parent) {
  // Digits and separators only; a whole date with its four-digit year and a separator left at the
  // end ("15.01.2004.") is the longest text.
  setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("^[0-9/.\\- ]{0,12}$")), this));
  setMaxLength(12);
  QAction* drop =
      addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
  drop->setObjectName(QStringLiteral("actDropDown"));
  drop->setToolTip(tr("Calendar"));
  connect(drop, &QAction::triggered, this, &TDateField::DropDown);
  connect(this, &QLineEdit::textChanged, this, &TDateField::changed);
}

QDate TDateField::DateFromDateTime(double value) {
  if (!std::isfinite(value))
    return QDate();
  // The whole days count; a time of day, also on a negative date-time, is ignored.
  const double days = std::trunc(value);
  // A bare time such as 0.75 truncates to 0 and so gives no date; -1.25 truncates to -1, which is
  // 29 December 1899. The upper limit keeps the cast and the day arithmetic in range.
  if (days == 0 || std::fabs(days) > 4e6)
    return QDate();
  return dateTimeBase.addDays(static_cast<qint64>(days));
}

double TDateField::DateTimeFromDate(const QDate& date) {
  return date.isValid() ? static_cast<double>(dateTimeBase.daysTo(date)) : 0.0;
}

QString TDateField::FormatDate(const QDate& date) {
  return FormatLocaleDate(date);
}

QDate TDateField::ParseText(const QString& text, int epoch, bool* ok) {
  return ParseLocaleDate(text, epoch, ok);
}

QDate TDateField::Date() const {
  bool ok = false;
  const QDate date = ParseText(text(), epoch, &ok);
  // An empty field passes this check with a null date, which DateTime turns into 0. Callers must
  // expect the exception for a text that cannot be read.
  if (!ok)
    throw std::runtime_error(tr(invalidDateText).toStdString());
  return date;
}

double TDateField::DateTime() const {
  return DateTimeFromDate(Date());
}

void TDateField::SetDate(const QDate& date) {
  const QString shown = FormatDate(date);
  // A text already in the field's form is not set again, so committing it emits no changed() and
  // leaves the cursor and the undo history alone.
  if (shown != text())
    setText(shown);
}

void TDateField::SetDateTime(double value) {
  SetDate(DateFromDateTime(value));
}

bool TDateField::Commit() {
  bool ok = false;
  const QDate date = ParseText(text(), epoch, &ok);
  if (!ok)
    return false;
  SetDate(date);
  return true;
}

void TDateField::StepDays(int days) {
  bool ok = false;
  const QDate date = ParseText(text(), epoch, &ok);
  if (!ok)
    return; // a text that is no date has no day to step from
  // An empty field steps from today, so "+" in it gives tomorrow.
  SetDate((date.isValid() ? date : QDate::currentDate()).addDays(days));
  selectAll();
}

void TDateField::keyPressEvent(QKeyEvent* event) {
  // The keypad flag is dropped so that the keypad's signs and Enter count like the others. Shift
  // is let through for the signs because many keyboards need it for "+".
  const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier) {
    if (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Minus) {
      if (!isReadOnly())
        StepDays(event->key() == Qt::Key_Plus ? 1 : -1);
      event->accept();
      return;
    }
    if (modifiers == Qt::NoModifier &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
      Commit();
      // Enter is passed on: the Enter handler or a dialog's default button may want it.
    }
    if (modifiers == Qt::NoModifier && event->key() == Qt::Key_F4) {
      DropDown();
      event->accept();
      return;
    }
  }
  if (modifiers == Qt::AltModifier && event->key() == Qt::Key_Down) {
    DropDown();
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TDateField::focusOutEvent(QFocusEvent* event) {
  // Switching to another program or opening the calendar is no leaving of the field.
  if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
    Commit();
  QLineEdit::focusOutEvent(event);
}

void TDateField::CreatePopup() {
  if (popup)
    return;
  popup = new QFrame(this, Qt::Popup);
  popup->setObjectName(QStringLiteral("calendarPopup"));
  popup->setFrameShape(QFrame::Box);
  auto* layout = new QVBoxLayout(popup);
  layout->setContentsMargins(2, 2, 2, 2);
  calendar = new QCalendarWidget(popup);
  calendar->setObjectName(QStringLiteral("calendar"));
  calendar->setFirstDayOfWeek(Qt::Sunday);
  calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  calendar->setGridVisible(true);
  layout->addWidget(calendar);
  auto* today = new QPushButton(tr("Today"), popup);
  today->setObjectName(QStringLiteral("btnToday"));
  layout->addWidget(today);
  // A mouse click sends clicked, while Enter or a double click sends activated. Picking the same
  // date twice does no harm, as SetDate leaves an equal text alone.
  connect(calendar, &QCalendarWidget::clicked, this, &TDateField::PickFromCalendar);
  connect(calendar, &QCalendarWidget::activated, this, &TDateField::PickFromCalendar);
  connect(today, &QPushButton::clicked, this, [this] { PickFromCalendar(QDate::currentDate()); });
}

QCalendarWidget* TDateField::Calendar() {
  CreatePopup();
  return calendar;
}

void TDateField::DropDown() {
  if (isReadOnly() || !isEnabled())
    return;
  CreatePopup();
  bool ok = false;
  const QDate date = ParseText(text(), epoch, &ok);
  // An empty or unreadable text opens the calendar at today, but the text itself stays until a day
  // is picked.
  calendar->setSelectedDate(ok && date.isValid() ? date : QDate::currentDate());
  popup->adjustSize();
  popup->move(mapToGlobal(QPoint(0, height())));
  popup->show();
  // focusOutEvent passes over this focus reason, so opening the calendar does not commit a
  // half-typed text.
  calendar->setFocus(Qt::PopupFocusReason);
}

void TDateField::PickFromCalendar(const QDate& date) {
  SetDate(date);
  if (popup)
    popup->hide();
  setFocus(Qt::PopupFocusReason);
  selectAll();
}
