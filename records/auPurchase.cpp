/*
 * Shows and saves the one purchase record of the current vehicle, together with its accessories,
 * which are edited in a dialog of their own. PurchaseRec is the buffer between storage and fields:
 * PrepareBuffer loads it, FillEntry shows it, and CollectEntry and StoreEntry take it back.
 * Accessories confirmed in the dialog stay in its list, marked by accessoriesChanged, until Save
 * writes them with the purchase row or Undo gives them up. Labels made on the way share that fate,
 * so the flag, the list and the new labels must be settled together.
 */
#include "records/auPurchase.h"

#include "core/auLabelList.h"
#include "core/auRecordChecks.h"
#include "core/auTables.h"
#include "records/auAccessory.h"
#include "records/auOwnedRecord.h"
#include "views/auLabelCombos.h"
#include "views/auUnitFields.h"
#include "widgets/TCodeField.h"
#include "widgets/TDateField.h"
#include "widgets/TLabelCombo.h"
#include "widgets/TMemo.h"
#include "widgets/TNumericField.h"
#include "widgets/TTitleStrip.h"
#include "widgets/guardedConnect.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <cmath>

using namespace ownedRecord;

namespace {

// Typing limits for new text; ShowText raises one for a longer stored text and returns to it with
// the next record that fits.
constexpr int kAddressChars = 40;
constexpr int kCityChars = 30;
constexpr int kPersonChars = 40;
constexpr int kEmailChars = 40;
constexpr int kURLChars = 40;
// Telephone numbers and postal codes in any country's form, as wide as their columns.
constexpr int kZipChars = decltype(TPurchaseRecord::Zip)::Capacity;
constexpr int kTelephoneChars = decltype(TPurchaseRecord::Telephone)::Capacity;

// Builds the argument of the base constructor, so it cannot be a member that relies on the
// finished window; the translation context is therefore spelled out.
TfmRecordWindow::TOptions PurchaseOptions() {
  TfmRecordWindow::TOptions o;
  o.objectName = QStringLiteral("fmPurchase");
  o.caption = QCoreApplication::translate("TfmPurchase", "Purchase Information");
  o.helpContext = 59;
  o.newAndDelete = false;
  o.vehicleListHint =
      QCoreApplication::translate("TfmPurchase", "Select the Vehicle that you want to work with");
  o.vehicleSelectorName = QStringLiteral("ViewComboBox1");
  o.vehicleSelectorHint = QCoreApplication::translate(
      "TfmPurchase", "Select a different way to view the list of your Vehicles");
  o.vehicleSelectorLocks = false;
  return o;
}

} // namespace

// The fields, the accessories dialog and the button's connection are all made before
// EntryBlockDone closes the entry block.
TfmPurchase::TfmPurchase(QWidget* parent) : TfmRecordWindow(PurchaseOptions(), parent) {
  RequireTables().ClearBuffers();
  accessoriesChanged = false;

  // Controls in tab order, laid out to read in the same order: left to right, top to bottom.
  cbPurchasedFrom = new TLabelCombo;
  AddLabelEntry(cbPurchasedFrom, lkPurchasedFrom, "cbPurchasedFrom", tr("Pur.From"),
                tr("Select whom you purchased the Vehicle from or enter a new name"), 60, 0, 0, 2);
  osmpAddress = TextField(kAddressChars);
  AddEntry(osmpAddress, "osmpAddress", tr("Address"), tr("Enter the Address"), 61, 0, 2, 1, 2);
  osmpCity = TextField(kCityChars);
  AddEntry(osmpCity, "osmpCity", tr("City"), tr("Enter the City"), 62, 1, 0);
  cbState = new TLabelCombo;
  AddLabelEntry(cbState, lkState, "cbState", tr("State"), tr("Select the State"), 63, 1, 1);
  opicZipCode = new TCodeField(kZipChars);
  AddEntry(opicZipCode, "opicZipCode", tr("Zip"), tr("Enter the Zip Code"), 64, 1, 2);
  opicTelephone = new TCodeField(kTelephoneChars);
  AddEntry(opicTelephone, "opicTelephone", tr("Telephone"), tr("Enter the Telephone Number"), 65, 1,
           3);
  oDatePurchased = new TDateField;
  AddEntry(oDatePurchased, "oDatePurchased", tr("Pur.Date"), DateHint(), 15, 2, 0);
  // This picture is only a start: FillEntry replaces it with the one for the vehicle's currency,
  // here and for the tax.
  onumPrice = new TNumericField(QStringLiteral("$######.##"), nullptr);
  AddEntry(onumPrice, "onumPrice", tr("Price"), tr("Enter the Total Price"), 66, 2, 1);
  onumTax = new TNumericField(QStringLiteral("$######.##"), nullptr);
  AddEntry(onumTax, "onumTax", tr("Tax"), tr("Enter the Tax"), 67, 2, 2);
  BitBtn1 = new QPushButton(tr("Accessories"));
  BitBtn1->setAutoDefault(false);
  AddEntry(BitBtn1, "BitBtn1", tr("Accessories"), tr("Click to add Accessories"), 73, 2, 3);
  osmpPerson = TextField(kPersonChars);
  AddEntry(osmpPerson, "osmpPerson", tr("Sales Person"), tr("Enter the Sales Person"), 68, 3, 0);
  osmpEmail = TextField(kEmailChars);
  AddEntry(osmpEmail, "osmpEmail", tr("Email Address"), tr("Enter the Seller's email address"), 69,
           3, 1);
  osmpURL = TextField(kURLChars);
  AddEntry(osmpURL, "osmpURL", tr("URL Address"), tr("Enter the Seller's web site address"), 70, 3,
           2, 1, 2);
  memoComments = new TMemo;
  AddEntry(memoComments, "memoComments", tr("Notes / Warrenty"), tr("Enter notes and warranty"), 23,
           4, 0, 1, 4);
  // Without a record list below, the notes have room for three lines of their own.
  memoComments->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // Three text lines plus 12 pixels: a line spacing of 15 gives 15 * 3 + 12 = 57.
  memoComments->setFixedHeight(memoComments->fontMetrics().lineSpacing() * 3 + 12);
  for (int column = 0; column < 4; ++column)
    EntryGrid()->setColumnStretch(column, 1);

  SetButtonHint(btnSave, tr("Save Changes"), 71);
  SetButtonHint(btnUndo, tr("Undo Changes"), 72);
  SetButtonHint(btnHelp, tr("Help for Purchase Information"), 0);

  // One dialog serves the window for its whole life, so its list outlasts each closing; StoreEntry
  // reads the accessories from it long after OK.
  accessories = new TfmAccessories(this);
  ConnectGuarded(BitBtn1, &QPushButton::clicked, this, &TfmPurchase::BitBtn1Click);
  EntryBlockDone();
  pnlCaption->setEnabled(false); // switched with the entry block
}

// The base goes first, then the caption panel is enabled or disabled to suit whether a vehicle is
// current.
void TfmPurchase::ShowEntry(bool edit) {
  TfmRecordWindow::ShowEntry(edit);
  pnlCaption->setEnabled(CurrentVehicleID() != -1);
}

// False only when no vehicle is current. A vehicle without a purchase row gives true and a blank
// buffer, so its first purchase can be typed straight away.
bool TfmPurchase::PrepareBuffer(bool /*edit*/) {
  TfmTables& tables = RequireTables();
  const int32_t vehicleId = CurrentVehicleID();
  if (vehicleId == -1) {
    tables.ClearBuffers();
    return false;
  }
  // Blanking drops the former vehicle's values and row id, which a save would otherwise write back
  // under this vehicle.
  if (!tables.FindPurchaseOfVehicle(vehicleId))
    tables.ClearBuffers();
  return true;
}

void TfmPurchase::FillEntry() {
  const TPurchaseRecord& r = RequireTables().PurchaseRec;
  // Money in the vehicle's currency.
  const TVehicleRecord* vehicle = CurrentVehicle();
  // With no current vehicle, default units still give the money fields a valid picture.
  const TUnits units = vehicle ? UnitsOf(*vehicle) : TUnits();
  onumPrice->SetPicture(MoneyPicture(units));
  onumTax->SetPicture(MoneyPicture(units));
  SelectComboID(cbPurchasedFrom, r.FromIntID);
  SelectComboID(cbState, r.State);
  ShowText(osmpAddress, r.Address.ToQString(), kAddressChars);
  ShowText(osmpCity, r.City.ToQString(), kCityChars);
  ShowText(osmpPerson, r.Person.ToQString(), kPersonChars);
  ShowText(osmpEmail, r.Email.ToQString(), kEmailChars);
  ShowText(osmpURL, r.URL.ToQString(), kURLChars);
  opicZipCode->SetText(r.Zip.ToQString());
  opicTelephone->SetText(r.Telephone.ToQString());
  oDatePurchased->SetDateTime(DayNumberToDateTime(r.PurchaseDate));
  onumPrice->SetValue(r.Price);
  onumTax->SetValue(r.Tax);
  memoComments->SetText(QString::fromStdString(r.Comments));
}

// Fills everything the window edits but leaves InternalID untouched: that id tells a stored row
// from a new one.
void TfmPurchase::CollectEntry() {
  TPurchaseRecord& r = RequireTables().PurchaseRec;
  r.VehicleIntID = CurrentVehicleID();
  r.FromIntID = SelectedComboID(cbPurchasedFrom);
  r.State = SelectedComboID(cbState);
  r.Address = osmpAddress->text();
  r.City = osmpCity->text();
  r.Zip = opicZipCode->text();
  r.Telephone = opicTelephone->text();
  r.Person = osmpPerson->text();
  r.Email = osmpEmail->text();
  r.URL = osmpURL->text();
  r.PurchaseDate = DateTimeToDayNumber(oDatePurchased->DateTime());
  r.Price = onumPrice->Value();
  r.Tax = onumTax->Value();
  r.Comments = memoComments->Text().toStdString();
}

void TfmPurchase::StoreEntry() {
  TfmTables& tables = RequireTables();
  CollectEntry();
  // The check stands outside the try block, so an exception from it ends the save before a
  // transaction is opened or an accessory row is deleted.
  CheckPurchaseRecord(tables.PurchaseRec);
  const int32_t vehicleId = CurrentVehicleID();
  // The purchase row and the vehicle's new accessory rows are written together: an error on the
  // way keeps the accessories as they were instead of leaving them half deleted.
  const int32_t storedId = tables.PurchaseRec.InternalID;
  try {
    TTablesTransaction together(tables);
    int32_t newId = -1;
    tables.SaveRecord(rkPurchase, newId);
    // The vehicle's rows are replaced as a whole, not compared one by one. With three rows stored
    // and two left in the list, three are deleted and two written; an empty list leaves none. If
    // the dialog was not confirmed, the stored rows stay untouched.
    if (accessoriesChanged) {
      tables.DeleteAccessoriesOfVehicle(vehicleId);
      const int count = static_cast<int>(accessories->AccessoryList().size());
      for (int row = 0; row < count; ++row)
        accessories->StoreAccessory(row, vehicleId);
    }
    // The new id goes into the buffer only after the commit, when the row it names is certain to
    // exist.
    together.Commit();
    tables.PurchaseRec.InternalID = newId;
  } catch (...) {
    // Nothing was kept, so a purchase row appended on the way is no row to edit next time.
    tables.PurchaseRec.InternalID = storedId;
    // Passing the error on makes btnSaveClick stop before it keeps the labels or clears the flag,
    // so the confirmed accessories are still pending for another try.
    throw;
  }
}

// Storing comes first because it may throw; the steps after it treat the entry as saved.
void TfmPurchase::btnSaveClick() {
  StoreEntry();
  KeepNewLabels();
  accessoriesChanged = false;
  ShowEntry();
  SetEditState(false);
}

// Clearing the flag is what discards a confirmed accessory list: the next click on the button then
// loads the stored accessories instead of reusing the dialog's.
void TfmPurchase::btnUndoClick() {
  DropNewLabels();
  accessoriesChanged = false;
  ShowEntry();
  SetEditState(false);
}

// The dialog's list may still refer to labels that have just been dropped, so it is told their ids
// before they are passed on to the caller.
std::vector<int32_t> TfmPurchase::DropNewLabels() {
  const std::vector<int32_t> dropped = TfmRecordWindow::DropNewLabels();
  accessories->ForgetLabels(dropped);
  return dropped;
}

void TfmPurchase::rvAutosClick() {
  if (!VehicleList.empty() && CurrentVehicle())
    ShowEntry();
}

// Opens the dialog on either the pending list or the stored one, and takes the result over only on
// OK. Nothing is written to the accessory table here; StoreEntry does that.
void TfmPurchase::BitBtn1Click() {
  const int32_t vehicleId = CurrentVehicleID();
  if (vehicleId == -1)
    return;
  // A list confirmed with OK and not yet saved or undone is the one shown again; Cancel keeps it.
  std::vector<TAccessoryRecord> held;
  if (accessoriesChanged) {
    // A copy is needed because the user edits the dialog's own list, and Cancel must be able to
    // bring the pending one back.
    held = accessories->AccessoryList();
    accessories->SetAccessories(held);
  } else {
    accessories->LoadAccessories(vehicleId);
  }
  accessories->SetAddState(false);
  const TVehicleRecord* vehicle = CurrentVehicle();
  accessories->SetUnits(vehicle ? UnitsOf(*vehicle) : TUnits());
  // The dialog runs while events are still handled, so this window may be destroyed before Execute
  // returns. The pointer then turns null, and the method leaves without touching a member.
  QPointer<TfmPurchase> self(this);
  const bool confirmed = accessories->Execute();
  if (!self)
    return;
  if (confirmed) {
    // The accessories made in the dialog belong to this record now: its Save keeps them, its Undo
    // gives them up.
    NewLabels().Adopt(accessories->NewLabels());
    accessoriesChanged = true;
    SetEditState(true);
  } else if (accessoriesChanged) {
    // Cancel after an earlier OK restores that confirmed list, since Save will still write it.
    // Without an earlier OK there is nothing to restore: the next opening loads the stored rows
    // afresh.
    accessories->SetAccessories(held);
  }
  // The sales person is the field after the button in tab order, so typing goes on from there
  // after OK and Cancel alike.
  osmpPerson->setFocus(Qt::OtherFocusReason);
}
