// The reminder list: every reminder of every vehicle, in the order they were created, with New,
// Edit, Delete and Done. Shown in the main window's container; it loads the reminders once when it
// is made, again after New and Delete, and patches the one row an Edit or a Done changed. A row
// names the vehicle by its name as it is now (a reminder whose vehicle is gone keeps the name it
// was saved with), shows the reminder's next date and reading, what is due or coming today before
// its text ("(due) renew the registration", "(coming in 5 days) oil change") and a repeating one's
// repeat after it ("oil change (every 6 months)").
#pragma once

#include "core/IMainHost.h"
#include "core/auFuelHistory.h"
#include "core/auTypes.h"
#include "reminders/auReminderLook.h"

#include <QWidget>
#include <unordered_map>
#include <vector>

class QPushButton;
class TTabListBox;
class TTitleStrip;

class TfmReminders : public QWidget, public IChildWindow {
  Q_OBJECT

public:
  // Loads every reminder and selects the first.
  explicit TfmReminders(QWidget* parent = nullptr);
  ~TfmReminders() override;

  // Nothing is ever left unsaved here: the dialog saves or cancels before it goes.
  bool CanClose() override { return true; }

  // Reads every reminder in InternalID order into the list and selects the first row.
  void LoadReminders();
  // Edit, Delete and Done are enabled exactly while a row is selected.
  void UpdateButtons();

  // The reminders listed, in list order.
  const std::vector<TReminderRecord>& Reminders() const { return reminders; }

  TTitleStrip* pnlCaption = nullptr;
  TTabListBox* lbList = nullptr;
  QPushButton* btnNew = nullptr;
  QPushButton* btnEdit = nullptr;
  QPushButton* btnDelete = nullptr;
  QPushButton* btnDone = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* btnClose = nullptr;

public slots:
  void lbListClick();
  void btnNewClick();
  void btnEditClick();
  void btnDeleteClick();
  // Marks the selected reminder done (MarkReminderDone): a repeating one keeps its row with its
  // next date and reading, one that does not repeat is gone from the list.
  void btnDoneClick();
  void BitBtn1Click();
  void btnCloseClick();

private:
  void BuildControls();
  int SelectedIndex() const;
  // The look of a row, its vehicle's units looked up once for every row of the same vehicle.
  TReminderRowLook LookOf(const TReminderRecord& reminder);
  // After a change of one row: the reading column's caption may change with it.
  void RowChanged(int row, const TReminderRecord& reminder);

  std::vector<TReminderRecord> reminders;
  std::vector<TReminderRowLook> rows;
  std::unordered_map<int32_t, TUnits> unitsOfVehicles;
  std::unordered_map<int32_t, int64_t> readingsOfVehicles;       // their latest odometer readings
  std::unordered_map<int32_t, TFuelHistory> historiesOfVehicles; // for the forecasts
  bool readingsWithUnit = false;
};
