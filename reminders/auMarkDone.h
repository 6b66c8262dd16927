// Marking a reminder done, from the due-reminders window and from the reminder list. A reminder
// that repeats moves on: the "Reminder Done" dialog shows the day it was done (today) and the
// vehicle's reading then (its latest), for the person to correct, and the next date and reading
// they give; on Save the reminder is stored with them. One that does not repeat is deleted after a
// question.
#pragma once

#include <cstdint>

class QWidget;

enum class TDoneResult {
  Unchanged, // the person cancelled
  MovedOn,   // stored with its next date and reading; ReminderRec holds it
  Deleted,   // it did not repeat and was deleted
  Gone       // no longer in the table
};

// Marks the reminder with this id done; dialogs are owned by parent.
TDoneResult MarkReminderDone(QWidget* parent, int32_t id);
