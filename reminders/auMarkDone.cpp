/*
 * Carries one reminder from its table row through a question or dialog and back into the table.
 * The person may take any time to answer, so the parent is watched through a QPointer and the row
 * is looked up again before it is written.
 */
#include "reminders/auMarkDone.h"

#include "core/auTables.h"
#include "core/auTools.h"
#include "core/auUnits.h"
#include "reminders/auReminderDue.h"
#include "reminders/auReminderLook.h"
#include "reminders/audlgdonereminder.h"
#include "widgets/dialogService.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

const char* const deleteDoneQuestion = QT_TRANSLATE_NOOP(
    "TReminderDone", "This Reminder does not repeat. Delete it now that it is done?");

} // namespace

TDoneResult MarkReminderDone(QWidget* parent, int32_t id) {
  TfmTables& tables = RequireTables();
  if (!tables.FindReminder(id))
    return TDoneResult::Gone;
  // A copy, because ReminderRec is the tables' shared buffer and the second lookup below uses it
  // again.
  const TReminderRecord reminder = tables.ReminderRec;
  QPointer<QWidget> alive(parent);
  if (!Repeats(reminder)) {
    if (!Dialogs().Confirm(QCoreApplication::translate("TReminderDone", deleteDoneQuestion)) ||
        !alive)
      return TDoneResult::Unchanged;
    return tables.DeleteReminder(id) ? TDoneResult::Deleted : TDoneResult::Gone;
  }
  const TUnits units = UnitsOfVehicle(tables, reminder.VehicleIntID);
  const int64_t reading = LatestOdometer(tables, reminder.VehicleIntID);
  // Owned by parent as well: should that go while the dialog is up, the dialog goes with it.
  QPointer<TdlgDoneReminder> dialog = new TdlgDoneReminder(reminder, units, reading, parent);
  // If the parent has already destroyed the dialog, data() is null and the delete does nothing, so
  // it is not freed twice.
  TAtExit freeDialog([&dialog] { delete dialog.data(); });
  if (dialog->exec() != QDialog::Accepted || !alive || !dialog)
    return TDoneResult::Unchanged;
  const TReminderRecord next = dialog->MovedOnReminder();
  if (!tables.FindReminder(id))
    return TDoneResult::Gone;
  tables.ReminderRec = next;
  int32_t savedId = id;
  tables.SaveRecord(rkReminder, savedId);
  return TDoneResult::MovedOn;
}
