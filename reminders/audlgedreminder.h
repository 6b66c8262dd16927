// The "Add/Edit Reminder" dialog: edits the reminder in the data module's ReminderRec. The caller
// fills the buffer, runs the dialog, and on OK finds the fields copied back into the buffer, ready
// to be saved.
//
// A reminder that does not repeat falls due by date or by mileage, never both: leaving the date
// field with a date in it sets the mileage back to 0, and leaving the mileage field with a mileage
// in it clears the date. The field left last wins. A repeating reminder (a repeat in months or in
// distance) may have both and falls due at whichever comes first. Distances are in the selected
// vehicle's unit, and their captions say which.
#pragma once

#include "core/auTypes.h"
#include "core/auUnits.h"

#include <QDialog>
#include <cstdint>

class QComboBox;
class QLabel;
class QPushButton;
class TDateField;
class TMemo;
class TNumericField;
class TfmTables;

// A reminder's own checks, also for reminders that come from elsewhere than the dialog: a reminder
// must belong to a vehicle ("You must select a Vehicle").
void CheckReminder(const TReminderRecord& reminder);
// The mileage of a mileage field's value; raises an error for a value the table cannot hold
// (below 0 or above 2,147,483,647), so that nothing is stored from it. The message names the
// field by its caption.
int32_t MileageFromField(double value, const QString& caption = QStringLiteral("Mileage"));
// How a reminder names its vehicle: the texts of the vehicle's year, make and model labels joined
// by single blanks and cut to 25 characters; empty when the vehicles table has no such vehicle.
QString ReminderVehicleName(TfmTables& tables, int32_t vehicleId);

class TdlgEditReminders : public QDialog {
  Q_OBJECT

public:
  // Lists every vehicle of the vehicle list in cbVehicle.
  explicit TdlgEditReminders(QWidget* parent = nullptr);
  ~TdlgEditReminders() override;

  // The fields from ReminderRec: no date for the no-date values, no vehicle selected for a vehicle
  // that is not in the list.
  void FillFromBuffer();
  // Shows the dialog modally. On Save the fields go into ReminderRec and the answer is true; on
  // Cancel the buffer is left as it was and the answer is false.
  bool RunModal();
  // The fields into ReminderRec, the vehicle's name looked up afresh.
  void StoreToBuffer();
  // The reminder the fields describe, built on ReminderRec (its InternalID is kept). Raises the
  // user's message when the date or the mileage cannot be read.
  TReminderRecord CollectEntry() const;

  QLabel* lblVehicle = nullptr;
  QComboBox* cbVehicle = nullptr;
  QLabel* lblShowDate = nullptr;
  TDateField* opicShowDate = nullptr;
  QLabel* lblOr = nullptr;
  QLabel* lblMileage = nullptr;
  TNumericField* onumMileage = nullptr;
  QLabel* lblRepeat = nullptr;
  TNumericField* onumIntervalMonths = nullptr;
  QLabel* lblIntervalMonths = nullptr;
  TNumericField* onumIntervalDist = nullptr;
  QLabel* lblIntervalDist = nullptr;
  QLabel* lblLead = nullptr;
  TNumericField* onumLeadDays = nullptr;
  QLabel* lblLeadDays = nullptr;
  TNumericField* onumLeadDist = nullptr;
  QLabel* lblLeadDist = nullptr;
  QLabel* lblReminder = nullptr;
  TMemo* memoReminder = nullptr;
  QPushButton* btnSave = nullptr;
  QPushButton* btnUndo = nullptr;
  QPushButton* btnHelp = nullptr;

public slots:
  void opicShowDateExit();
  void onumMileageExit();
  // Raises "You must select a Vehicle" and keeps the dialog open when no vehicle is chosen.
  void btnSaveClick();
  void btnHelpClick();

protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildControls();
  // The distance captions in the selected vehicle's unit.
  void ShowUnits();
  // Whether the repeat fields say that the reminder repeats.
  bool RepeatsInFields() const;

  TUnits units;
};
