#include "reminders/auReminderDue.h"

#include "core/auFormats.h"
#include "core/auFuelHistory.h"
#include "core/auUnits.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

QString Tr(const char* text) {
  return QCoreApplication::translate("TReminderDue", text);
}

// The count is never 0 here, so one and more than one are all the forms needed: every language
// shipped makes its singular of exactly one then. The number is written the locale's way.
QString Days(int64_t days) {
  return (days == 1 ? Tr(QT_TRANSLATE_NOOP("TReminderDue", "%1 day"))
                    : Tr(QT_TRANSLATE_NOOP("TReminderDue", "%1 days")))
      .arg(QLocale().toString(qlonglong(days)));
}

bool ShowsAhead(const TReminderRecord& r) {
  return r.LeadDays > 0 || r.LeadDist > 0;
}

} // namespace

bool Repeats(const TReminderRecord& r) {
  return r.IntervalMonths > 0 || r.IntervalDist > 0;
}

bool DueByDate(const TReminderRecord& r) {
  // Without a date and a reading it is due at every check, through its stored "no date", the
  // earliest there is.
  if (!Repeats(r))
    return r.Mileage == 0;
  // A repeating reminder with Mileage 5000 and no date gives false here and waits for its reading
  // alone; with neither it gives true.
  return !IsNoDate(r.ShowDate) || r.Mileage == 0;
}

bool DueByReading(const TReminderRecord& r) {
  return r.Mileage >= 1 && r.Mileage <= HighestDueReading;
}

TDueStatus DueStatus(const TReminderRecord& r, int32_t today, int64_t latestReading) {
  TDueStatus s;
  if (DueByDate(r)) {
    // A stored "no date" reads as 30 December 1899, long past.
    s.days = (IsNoDate(r.ShowDate) ? DateTimeZeroDay : r.ShowDate) - today;
    s.dateDue = s.days <= 0;
    // With a lead of 7 days, a date 5 days off is coming, one 8 days off is not, and today's is
    // already due.
    s.dateComing = !s.dateDue && r.LeadDays > 0 && s.days <= r.LeadDays;
  }
  // A vehicle without a reading (no fuel purchases, or deleted since) reaches no reading.
  if (DueByReading(r) && latestReading > 0) {
    s.distance = int64_t(r.Mileage) - latestReading;
    s.readingDue = s.distance <= 0;
    s.readingComing = !s.readingDue && r.LeadDist > 0 && s.distance <= r.LeadDist;
  }
  if (s.dateDue || s.readingDue) {
    s.state = TDueState::Due;
    // Due outranks coming: with the reading reached and the date still ahead, the state is Due and
    // byDate false.
    s.byDate = s.dateDue;
  } else if (s.dateComing || s.readingComing) {
    s.state = TDueState::Coming;
    s.byDate = s.dateComing;
  }
  return s;
}

QString DueMark(const TReminderRecord& r, const TDueStatus& s, const TUnits& units) {
  if (!Repeats(r) && !ShowsAhead(r))
    return QString();
  QStringList parts;
  if (s.state == TDueState::Due) {
    if (s.dateDue && IsNoDate(r.ShowDate) && !s.readingDue)
      return QString();
    if (s.dateDue && !IsNoDate(r.ShowDate) && s.days < 0)
      parts << Days(-s.days);
    if (s.readingDue && s.distance < 0)
      parts << FormatDistanceInWords(-s.distance, units);
    if (parts.isEmpty())
      return Tr(QT_TRANSLATE_NOOP("TReminderDue", "due today"));
    return parts.size() == 1 ? Tr(QT_TRANSLATE_NOOP("TReminderDue", "overdue by %1")).arg(parts[0])
                             : Tr(QT_TRANSLATE_NOOP("TReminderDue", "overdue by %1 and %2"))
                                   .arg(parts[0], parts[1]);
  }
  if (s.state == TDueState::Coming) {
    if (s.dateComing)
      parts << Days(s.days);
    if (s.readingComing)
      parts << FormatDistanceInWords(s.distance, units);
    return parts.size() == 1 ? Tr(QT_TRANSLATE_NOOP("TReminderDue", "coming in %1")).arg(parts[0])
                             : Tr(QT_TRANSLATE_NOOP("TReminderDue", "coming in %1 or %2"))
                                   .arg(parts[0], parts[1]);
  }
  return QString();
}

QString RepeatText(const TReminderRecord& r, const TUnits& units) {
  QStringList parts;
  if (r.IntervalMonths > 0)
    parts << (r.IntervalMonths == 1 ? Tr(QT_TRANSLATE_NOOP("TReminderDue", "%1 month"))
                                    : Tr(QT_TRANSLATE_NOOP("TReminderDue", "%1 months")))
                 .arg(QLocale().toString(r.IntervalMonths));
  if (r.IntervalDist > 0)
    parts << FormatDistanceInWords(r.IntervalDist, units);
  if (parts.isEmpty())
    return QString();
  return parts.size() == 1
             ? Tr(QT_TRANSLATE_NOOP("TReminderDue", "every %1")).arg(parts[0])
             : Tr(QT_TRANSLATE_NOOP("TReminderDue", "every %1 or %2")).arg(parts[0], parts[1]);
}

int32_t AddMonths(int32_t day, int32_t months) {
  // Qt's month step keeps the day where the month has it and takes the month's last day where not.
  const QDate moved = DayNumberToQDate(day).addMonths(months);
  const int32_t result = QDateToDayNumber(moved);
  return result < FirstDayNumber || result > LastDayNumber ? NoDate : result;
}

TReminderRecord MovedOn(const TReminderRecord& reminder, int32_t doneDay, int64_t doneReading) {
  TReminderRecord next = reminder;
  next.ShowDate = NoDate;
  next.Mileage = 0;
  if (reminder.IntervalMonths > 0) {
    if (IsNoDate(doneDay))
      throw ERovanta(Tr(QT_TRANSLATE_NOOP("TReminderDue", "Enter the day it was done")));
    next.ShowDate = AddMonths(doneDay, reminder.IntervalMonths);
    if (IsNoDate(next.ShowDate))
      throw ERovanta(
          Tr(QT_TRANSLATE_NOOP("TReminderDue", "The next date would fall after 12/31/3999")));
  }
  if (reminder.IntervalDist > 0) {
    const int64_t reading = std::max<int64_t>(doneReading, 0) + reminder.IntervalDist;
    if (reading > HighestDueReading)
      throw ERovanta(
          Tr(QT_TRANSLATE_NOOP("TReminderDue", "The next reading would be beyond 10,000,000")));
    next.Mileage = int32_t(reading);
  }
  return next;
}

std::optional<int32_t> ForecastDay(const TFuelHistory& history, int64_t reading, int32_t today) {
  // A fill-up dated after today has not been driven to yet; one without a date cannot be placed.
  std::vector<const TFillUp*> window = history.InRange(today - 90, today);
  if (window.size() < 2)
    window = history.InRange(FirstDayNumber, today);
  if (window.size() < 2)
    return std::nullopt;
  const TFuelRecord& first = window.front()->fuel;
  const TFuelRecord& last = window.back()->fuel;
  const int32_t days = last.Date - first.Date;
  if (days <= 0)
    return std::nullopt;
  const double perDay = (last.ThisOdom - first.ThisOdom) / days;
  if (!(perDay > 0))
    return std::nullopt;
  const double ahead = double(reading) - last.ThisOdom;
  if (ahead <= 0)
    return today;
  // Compared as a double first: a crawl of a vehicle must not overflow the day number.
  const double day = double(today) + std::ceil(ahead / perDay);
  if (!(day <= LastDayNumber))
    return std::nullopt;
  return int32_t(day);
}
