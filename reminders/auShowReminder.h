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

#include <QDialog>
#include <cstdint>
#include <vector>

class QPushButton;
class TTabListBox;
class TfmTables;

// The text of a reminder's row, in the due window and in the reminder list: vehicle name, date
// ("mm/dd/yyyy", empty for no date), mileage and reminder text, separated by tabs.
QString ReminderRowText(const TReminderRecord& reminder);
// The same with a mark in parentheses before the reminder text ("(coming in 5 days) oil change")
// and a note in parentheses after it ("oil change (every 6 months)") when they are not empty, and
// the reading followed by a blank and the unit given ("50000 km") when that is not empty. A vehicle
// given names the vehicle instead of the name stored with the reminder.
QString ReminderRowText(const TReminderRecord& reminder, const QString& mark,
                        const QString& readingUnit, const QString& note = QString(),
                        const QString& vehicle = QString());
// Gives a list box the reminder columns: header, tab stops and row height. A column wider than its
// tab stops allow pushes the columns after it to the right, in the rows and the header alike.
void PrepareReminderList(TTabListBox* list);

// What a row of a reminder list knows of its reminder besides the record: its vehicle's units, the
// mark before its text and the note after it, and the vehicle's name (empty: the name stored with
// the reminder is shown).
struct TReminderRowLook {
  TUnits units;
  QString mark;
  QString note;
  QString vehicle;
};
// Captions the reading column after the vehicles of the rows: all in miles (or no rows) "Mileage",
// all in kilometres "Odometer (km)", readings written bare; of both, "Odometer", and the answer is
// true: each reading is then written with its own short unit. The first column is captioned as
// given.
bool SetReadingColumn(TTabListBox* list, const std::vector<TReminderRowLook>& rows,
                      const QString& vehicleCaption = QStringLiteral("Model"));
// The row text of reminder row of a list whose rows look as given.
QString ReminderListRowText(const std::vector<TReminderRecord>& reminders,
                            const std::vector<TReminderRowLook>& rows, bool readingsWithUnit,
                            int row);

// Holds a reminder list box while its copies are collected afresh: copies and rows are emptied at
// once, and on every exit, errors included, the list shows what was collected with the first row
// selected.
class TReminderListRefill {
public:
  TReminderListRefill(TTabListBox* list, std::vector<TReminderRecord>& copies);
  ~TReminderListRefill();
  TReminderListRefill(const TReminderListRefill&) = delete;
  TReminderListRefill& operator=(const TReminderListRefill&) = delete;

private:
  TTabListBox* list;
  std::vector<TReminderRecord>& copies;
};

// A reading rounded to the nearest whole number, a half to the even neighbour (49,999.5 gives
// 50,000, 49,998.5 gives 49,998). What is no number gives 0; beyond any odometer is held at the
// 64-bit limits.
int64_t RoundOdometer(double reading);

// The vehicle's latest odometer reading as a whole number: the highest ThisOdom among the fuel
// purchases of its latest purchase date (not the highest overall); 0 when it has none. Leaves that
// purchase in FuelRec and the fuel table on InternalID without a range.
int64_t LatestOdometer(TfmTables& tables, int32_t vehicleId);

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

  // The vehicle's latest odometer reading (see the free function of that name).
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
