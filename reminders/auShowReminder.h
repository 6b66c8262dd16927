// The reminders due today: the check the main window runs when it opens and again when it closes,
// and the window that lists what it found.
//
// A reminder with Mileage 0 is due by date, from its ShowDate on. One with a Mileage from 1 to
// 10,000,000 is due once its vehicle's latest odometer reading has reached it. Any other Mileage is
// never due. A reminder saved with neither a date nor a mileage holds the earliest stored date, so
// it is due at every check and listed after the other dated ones. Reminders that repeat or show
// ahead are listed too while "coming", with a mark before their text (auReminderDue.h has the
// whole rule). "Done" marks the selected reminder done, and the list is collected again.
//
// Rows show the vehicle name stored with the reminder when it was saved. It is not looked up again:
// a reminder whose vehicle has been deleted since is still listed, under the name it was saved
// with.
#pragma once

#include "core/auTypes.h"
#include "core/auUnits.h"
#include "reminders/auReminderLook.h"

#include <QDialog>
#include <cstdint>
#include <vector>

class QPushButton;
class TTabListBox;

class TfmShowReminder : public QDialog {
  Q_OBJECT

public:
  // The highest mileage a reminder can fall due at.
  static constexpr int32_t kHighestMileage = 10000000;

  explicit TfmShowReminder(QWidget* parent = nullptr);
  // Puts the reminder table back on InternalID.
  ~TfmShowReminder() override;

  // Fills the list with the reminders due today: those by date, latest date first, then those by
  // mileage, lowest mileage first; selects the first row. The reminder table is back on InternalID
  // and the fuel table has no range afterwards, also when an error stops the check.
  void CollectDueReminders();

  // The vehicle's latest odometer reading (see the free function of that name, auReminderLook.h).
  int64_t LatestOdometer(int32_t vehicleId);

  // The reminders listed, in list order.
  const std::vector<TReminderRecord>& Reminders() const { return reminders; }

  // Done is enabled exactly while a row is selected.
  void UpdateButtons();

  TTabListBox* lbList = nullptr;
  QPushButton* DoneBtn = nullptr;
  QPushButton* OKBtn = nullptr;

public slots:
  // Marks the selected reminder done (MarkReminderDone) and collects the due reminders again; the
  // selection stays on the same row where there still is one.
  void DoneBtnClick();

protected:
  void showEvent(QShowEvent* event) override;

private:
  std::vector<TReminderRecord> reminders;
  std::vector<TReminderRowLook> rows;
  bool readingsWithUnit = false;
};
