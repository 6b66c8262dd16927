// When a reminder falls due, how early it shows, and where it goes when it is done. No windows and
// no tables: the due-reminders window, the reminder list and the done dialog all ask here.
//
// A reminder that does not repeat and shows nothing ahead (every new field 0, as every reminder
// stored before reminders could repeat) keeps the old rule: Mileage 0 makes it a date reminder, due
// from its ShowDate on (and at every check without a date); a Mileage from 1 to 10,000,000 makes it
// a mileage reminder, due once its vehicle's latest reading has reached it. A lead shows it that
// many days before its date or that far before its reading, as "coming".
//
// A repeating reminder may have a date and a reading both: it falls due at whichever comes first.
// Without a date it is due by its reading alone; with neither it is due at every check, like a
// reminder without date and mileage.
#pragma once

#include "core/auTypes.h"

#include <QString>
#include <cstdint>
#include <optional>

class TFuelHistory;
struct TUnits;

// The highest reading a reminder can fall due at.
inline constexpr int32_t HighestDueReading = 10000000;

// Whether it moves on when done (rather than being deleted).
bool Repeats(const TReminderRecord& reminder);
// Whether its date counts for when it is due, and whether its reading does.
bool DueByDate(const TReminderRecord& reminder);
bool DueByReading(const TReminderRecord& reminder);

enum class TDueState { NotDue, Coming, Due };

struct TDueStatus {
  TDueState state = TDueState::NotDue;
  // Which of the two decides: a reminder due by its date is listed with the date reminders, one
  // due by its reading with the mileage reminders. When both are due, or both coming, the date.
  bool byDate = true;
  // Its date against today and its reading against the vehicle's, when they count: days until its
  // date (negative: past), distance until its reading (negative: past).
  bool dateDue = false, dateComing = false, readingDue = false, readingComing = false;
  int32_t days = 0;
  int64_t distance = 0;
};

// The reminder's state on the given day with the vehicle's latest reading (0: none known, so its
// reading is never reached nor near).
TDueStatus DueStatus(const TReminderRecord& reminder, int32_t today, int64_t latestReading);

// The day the vehicle is expected to reach the reading, from its recent driving. Its distance per
// day is taken over its dated fill-ups of both tanks (one odometer) from today - 90 to today: the
// reading of the latest of them less that of the earliest, over the days between their dates.
// When those days hold fewer than 2 fill-ups, over all its dated fill-ups up to today instead. The
// day is today + ceil((reading - the latest of those readings) / distance per day); today when
// the reading is already reached. None with fewer than 2 fill-ups, with 0 days between the first
// and the last, with a distance per day not above 0, or for a day after 31 December 3999.
std::optional<int32_t> ForecastDay(const TFuelHistory& history, int64_t reading, int32_t today);

// What the due-reminders window says of it before its text: "coming in 5 days", "coming in 300
// miles", "overdue by 3 days", "overdue by 3 days and 1,200 miles", "due today". Empty for a
// reminder that neither repeats nor shows ahead, which reads as it always did, and for one due
// without a date or a reading to measure by.
QString DueMark(const TReminderRecord& reminder, const TDueStatus& status, const TUnits& units);

// The repeat as the reminder list shows it: "every 6 months", "every 5,000 miles", "every 6
// months or 5,000 miles"; empty for a reminder that does not repeat.
QString RepeatText(const TReminderRecord& reminder, const TUnits& units);

// The day so many months after the given one; a day the month lacks gives its last day
// (31 January and one month: 28 or 29 February). NoDate when it would fall after 31 December 3999.
int32_t AddMonths(int32_t day, int32_t months);

// The reminder moved on after being done on the given day at the given reading: the date that many
// months on, the reading that far on. A repeat it does not have leaves no date (or no reading),
// so that it is not due again at once. Raises the user's message when the date would fall after
// 31 December 3999 or the reading beyond 10,000,000.
TReminderRecord MovedOn(const TReminderRecord& reminder, int32_t doneDay, int64_t doneReading);
