/*
 * Lists the reminders of all vehicles and lets the person add, edit, delete or complete them. Two
 * parallel vectors hold the state: reminders has the records and rows their looks, and the list
 * asks for its text by row index, so both must keep the same length and order. LoadReminders
 * rebuilds them through LookOf, which fills three per-vehicle caches as it goes. The slots take
 * the selected row, pass records through the shared table buffer, then reload the list or patch
 * one row. A slot that opens a dialog checks afterwards that the window still exists.
 */
#include "reminders/auReminders.h"

#include "core/auFormats.h"
#include "core/auLabelList.h"
#include "core/auTables.h"
#include "reminders/auMarkDone.h"
#include "reminders/auReminderDue.h"
#include "reminders/auReminderLook.h"
#include "reminders/audlgedreminder.h"
#include "widgets/TChildFrame.h"
#include "widgets/TTabListBox.h"
#include "widgets/dialogService.h"
#include "widgets/guardedConnect.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <memory>

namespace {

constexpr int kListHelpContext = 97;
constexpr int kHelpContext = 96;
// The macro only marks the text for translation; tr() translates it where it is used. The context
// must stay the class name, or tr() would not find the entry.
const char* const deleteQuestion =
    QT_TRANSLATE_NOOP("TfmReminders", "Are you sure you want to delete this Reminder?");
const char* const vehicleCaption = QT_TRANSLATE_NOOP("TfmReminders", "Vehicle");

// The vehicle's name as the vehicle list has it now; empty when the vehicle is gone.
QString VehicleNameOf(int32_t vehicleId) {
  for (const TVehicleRecord& vehicle : VehicleList)
    if (vehicle.InternalID == vehicleId)
      return vehicle.Name.ToQString().trimmed();
  return QString();
}

// What the list says of a reminder's state today. A reminder due that neither repeats nor shows
// ahead has no mark in the due window, where every row is due; here it stands among the others.
QString ListMark(const TReminderRecord& reminder, const TDueStatus& status, const TUnits& units) {
  // DueMark's own text wins. A reminder that is not due and has no mark keeps an empty one.
  const QString mark = DueMark(reminder, status, units);
  if (mark.isEmpty() && status.state == TDueState::Due)
    return QCoreApplication::translate("TfmReminders", "due");
  return mark;
}

} // namespace

TfmReminders::TfmReminders(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("fmReminders"));
  setWindowTitle(tr("Reminders"));
  BuildControls();
  LoadReminders();
  UpdateButtons();
}

TfmReminders::~TfmReminders() {
  // The QWidget base deletes the child widgets after this class's members are gone, so their
  // signals are dealt with first, while the window is still whole.
  EndChildSignals(this);
  reminders.clear();
  rows.clear();
}

void TfmReminders::BuildControls() {
  TChildFrame frame(this, {.caption = tr("Reminders")});
  pnlCaption = frame.Strip();

  lbList = new TTabListBox(this);
  lbList->setObjectName(QStringLiteral("lbList"));
  lbList->setToolTip(tr("Select Reminder to Edit"));
  lbList->setProperty("helpContext", kListHelpContext);
  PrepareReminderList(lbList);
  // The text is made on demand from the members, not stored in the list, so a changed row shows
  // only after a repaint.
  lbList->SetItemText(
      [this](int row) { return ReminderListRowText(reminders, rows, readingsWithUnit, row); });

  // Growing: the captions of some languages are longer than the house width allows.
  auto* buttonPanel = new TButtonColumn(this, TButtonColumn::TFit::Grow);
  btnNew = buttonPanel->AddButton("btnNew", tr("&New"), QStyle::SP_FileIcon);
  btnEdit = buttonPanel->AddButton("btnEdit", tr("&Edit"), QStyle::SP_FileDialogDetailedView);
  btnEdit->setToolTip(tr("Edit Reminder"));
  btnDelete = buttonPanel->AddButton("btnDelete", tr("&Delete"), QStyle::SP_TrashIcon);
  btnDelete->setToolTip(tr("Delete Reminder"));
  btnDone = buttonPanel->AddButton("btnDone", tr("D&one"), QStyle::SP_DialogApplyButton);
  btnDone->setToolTip(tr("Mark Reminder Done"));
  BitBtn1 = buttonPanel->AddButton("BitBtn1", tr("&Help"), QStyle::SP_DialogHelpButton);
  btnClose = buttonPanel->AddButton("btnClose", tr("&Close"), QStyle::SP_DialogCloseButton);
  buttonPanel->Done();

  auto* body = new QHBoxLayout;
  body->setContentsMargins(12, 12, 0, 12);
  body->setSpacing(10);
  body->addWidget(lbList, 1);
  body->addWidget(buttonPanel);
  frame.SetBody(body);

  // Each call puts its second widget right after its first, so the pairs must be given in chain
  // order.
  setTabOrder(lbList, btnNew);
  setTabOrder(btnNew, btnEdit);
  setTabOrder(btnEdit, btnDelete);
  setTabOrder(btnDelete, btnDone);
  setTabOrder(btnDone, BitBtn1);
  setTabOrder(BitBtn1, btnClose);

  ConnectGuarded(lbList, &TTabListBox::itemClicked, this, &TfmReminders::lbListClick);
  // A double click on a row edits it, as Edit does.
  ConnectGuarded(lbList, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
    // A double click during a refill is dropped, as the records and the list may not match then.
    if (index.isValid() && !lbList->Updating())
      btnEditClick();
  });
  ConnectGuarded(btnNew, &QPushButton::clicked, this, &TfmReminders::btnNewClick);
  ConnectGuarded(btnEdit, &QPushButton::clicked, this, &TfmReminders::btnEditClick);
  ConnectGuarded(btnDelete, &QPushButton::clicked, this, &TfmReminders::btnDeleteClick);
  ConnectGuarded(btnDone, &QPushButton::clicked, this, &TfmReminders::btnDoneClick);
  ConnectGuarded(BitBtn1, &QPushButton::clicked, this, &TfmReminders::BitBtn1Click);
  ConnectGuarded(btnClose, &QPushButton::clicked, this, &TfmReminders::btnCloseClick);
}

void TfmReminders::LoadReminders() {
  TfmTables& tables = RequireTables();
  rows.clear();
  readingsWithUnit = false;
  // A vehicle's units and readings may have changed since the list was last loaded.
  unitsOfVehicles.clear();
  readingsOfVehicles.clear();
  historiesOfVehicles.clear();
  // The refill object lives to the end of the method, so the loop and SetReadingColumn both run
  // before its destructor does.
  TReminderListRefill refill(lbList, reminders);

  const std::vector<TReminderRecord> loaded = tables.Rows(ixReminderId);
  // The units are read from the vehicles table once the walk is over.
  for (const TReminderRecord& reminder : loaded) {
    // LookOf runs before either vector grows, so if it throws for a reminder, neither vector holds
    // an entry for it.
    rows.push_back(LookOf(reminder));
    reminders.push_back(reminder);
  }
  // This needs the looks of all rows, so it comes after the loop. The result is kept because the
  // row text is made with it later.
  readingsWithUnit = SetReadingColumn(lbList, rows, tr(vehicleCaption));
}

// Puts a row together from cached vehicle data. Units are looked up for every reminder, the latest
// reading only if it counts by reading, and the fuel history only if that reading is not reached
// yet. Five mileage reminders of one vehicle thus cost one reading lookup. Only LoadReminders
// empties the caches, so a row patched by RowChanged uses the values found since the last load.
TReminderRowLook TfmReminders::LookOf(const TReminderRecord& reminder) {
  auto found = unitsOfVehicles.find(reminder.VehicleIntID);
  if (found == unitsOfVehicles.end())
    found =
        unitsOfVehicles
            .emplace(reminder.VehicleIntID, UnitsOfVehicle(RequireTables(), reminder.VehicleIntID))
            .first;
  // Stays 0 for a reminder that does not count by reading, which spares it the lookup.
  int64_t reading = 0;
  if (DueByReading(reminder)) {
    auto known = readingsOfVehicles.find(reminder.VehicleIntID);
    if (known == readingsOfVehicles.end())
      known = readingsOfVehicles
                  .emplace(reminder.VehicleIntID,
                           LatestOdometer(RequireTables(), reminder.VehicleIntID))
                  .first;
    reading = known->second;
  }
  const int32_t today = TodayDayNumber();
  const TDueStatus status = DueStatus(reminder, today, reading);
  QString note = RepeatText(reminder, found->second);
  // Once the reading is reached the mark says so; the forecast would only repeat it as today.
  if (DueByReading(reminder) && !status.readingDue) {
    auto history = historiesOfVehicles.find(reminder.VehicleIntID);
    if (history == historiesOfVehicles.end())
      history = historiesOfVehicles
                    .emplace(reminder.VehicleIntID,
                             TFuelHistory::Read(RequireTables(), reminder.VehicleIntID))
                    .first;
    if (const std::optional<int32_t> day = ForecastDay(history->second, reminder.Mileage, today)) {
      const QString expected = tr("expected around %1").arg(FormatRowDate(*day));
      // With the repeat "every 6 months" the note becomes "every 6 months, expected around" and
      // the day; without a repeat it starts at "expected". When no day can be forecast, the repeat
      // stands alone.
      note = note.isEmpty() ? expected : note + QStringLiteral(", ") + expected;
    }
  }
  return {found->second, ListMark(reminder, status, found->second), note,
          VehicleNameOf(reminder.VehicleIntID)};
}

// Replaces the record and its look at the same index, which must be valid in both vectors. Unlike
// LoadReminders it does not refill the list, so the other rows are left as they are.
void TfmReminders::RowChanged(int row, const TReminderRecord& reminder) {
  reminders[row] = reminder;
  rows[row] = LookOf(reminder);
  readingsWithUnit = SetReadingColumn(lbList, rows, tr(vehicleCaption));
  lbList->Repaint();
}

// Gives -1 both when nothing is selected and when the list's index lies beyond the records, so
// callers need only test for a negative row.
int TfmReminders::SelectedIndex() const {
  const int row = lbList->ItemIndex();
  return row >= 0 && row < int(reminders.size()) ? row : -1;
}

void TfmReminders::UpdateButtons() {
  const bool selected = SelectedIndex() >= 0;
  btnEdit->setEnabled(selected);
  btnDelete->setEnabled(selected);
  btnDone->setEnabled(selected);
}

void TfmReminders::lbListClick() {
  if (SelectedIndex() >= 0)
    UpdateButtons();
}

void TfmReminders::btnNewClick() {
  TfmTables& tables = RequireTables();
  auto dialog = std::make_unique<TdlgEditReminders>(window());
  // The dialog fills its fields from the table buffer, so the buffer is emptied first; otherwise a
  // new reminder would start with the values of the record last read.
  tables.ClearBuffers();
  dialog->FillFromBuffer();
  // The modal dialog runs its own event loop, in which this window can be destroyed. The QPointer
  // turns null then, and it is tested after RunModal returns and before any member is touched.
  QPointer<TfmReminders> alive(this);
  if (!dialog->RunModal() || !alive)
    return;
  // A buffer not stored yet (InternalID -1) is appended as a new row.
  int32_t newId = -1;
  tables.SaveRecord(rkReminder, newId);
  LoadReminders();
  UpdateButtons();
}

void TfmReminders::btnEditClick() {
  const int row = SelectedIndex();
  if (row < 0)
    return;
  TfmTables& tables = RequireTables();
  const int32_t id = reminders[row].InternalID;
  // Besides telling whether the record still exists, this brings it into the buffer that
  // FillFromBuffer reads, so nothing may use the buffer in between.
  if (!tables.FindReminder(id)) {
    // Gone from the table since the list was loaded: show what is there now.
    LoadReminders();
    UpdateButtons();
    return;
  }
  auto dialog = std::make_unique<TdlgEditReminders>(window());
  dialog->FillFromBuffer();
  QPointer<TfmReminders> alive(this);
  if (!dialog->RunModal() || !alive)
    return;
  int32_t savedId = id;
  tables.SaveRecord(rkReminder, savedId);
  // The row keeps its place.
  for (size_t i = 0; i < reminders.size(); ++i)
    if (reminders[i].InternalID == tables.ReminderRec.InternalID) {
      // The row is found again by InternalID because the index taken before the dialog may no
      // longer fit. If no record matches, the list stays as it is.
      RowChanged(int(i), tables.ReminderRec);
      break;
    }
}

void TfmReminders::btnDeleteClick() {
  const int row = SelectedIndex();
  if (row < 0)
    return;
  const int32_t id = reminders[row].InternalID;
  // An InternalID of -1 marks a record not stored yet, so there is nothing to delete.
  if (id == -1)
    return;
  QPointer<TfmReminders> alive(this);
  if (!Dialogs().Confirm(tr(deleteQuestion)) || !alive)
    return;
  if (RequireTables().DeleteReminder(id)) {
    LoadReminders();
    UpdateButtons();
  }
}

void TfmReminders::btnDoneClick() {
  const int row = SelectedIndex();
  if (row < 0)
    return;
  // The id is copied before the dialog runs, as the vector it comes from may be refilled
  // meanwhile.
  const int32_t id = reminders[row].InternalID;
  QPointer<TfmReminders> alive(this);
  const TDoneResult result = MarkReminderDone(window(), id);
  if (!alive)
    return;
  // A reminder that moved on still exists, with its new values in the buffer, so its row is
  // patched and the selection stays. Any other change reloads the list, which selects anew, so the
  // buttons are updated too. Unchanged leaves everything alone.
  if (result == TDoneResult::MovedOn) {
    RowChanged(row, RequireTables().ReminderRec);
  } else if (result != TDoneResult::Unchanged) {
    LoadReminders();
    UpdateButtons();
  }
}

void TfmReminders::BitBtn1Click() {
  ShowHelpContext(kHelpContext);
}

void TfmReminders::btnCloseClick() {
  CloseCurrentWindow();
}
