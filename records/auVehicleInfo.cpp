#include "records/auVehicleInfo.h"

#include "core/auLabelList.h"
#include "core/auTables.h"
#include "core/auTools.h"
#include "records/auRecordChecks.h"
#include "widgets/TDateField.h"
#include "widgets/TLabelCombo.h"
#include "widgets/TMemo.h"
#include "widgets/TNumericField.h"
#include "widgets/TReportListView.h"
#include "widgets/busyCursor.h"
#include "widgets/dialogService.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

TfmRecordWindow::TOptions VehicleOptions() {
  TfmRecordWindow::TOptions o;
  o.objectName = QStringLiteral("fmVehicleInfo");
  o.caption = QStringLiteral("Add/Edit Vehicle");
  o.helpContext = 5;
  o.vehicleListHint = QStringLiteral("Select the Vehicle that you want to work with");
  o.vehicleSelectorName = QStringLiteral("cbView");
  o.vehicleSelectorHint =
      QStringLiteral("Select a different way to view the list of your Vehicles");
  return o;
}

const char* const dateHint = "Select a date by clicking on the button or enter \"/\" and press "
                             "enter for the current date";

QLineEdit* TextField(int maxChars) {
  auto* edit = new QLineEdit;
  edit->setMaxLength(maxChars);
  return edit;
}

} // namespace

TfmVehicleInfo::TfmVehicleInfo(QWidget* parent) : TfmRecordWindow(VehicleOptions(), parent) {
  TfmTables& tables = RequireTables();
  tables.ClearBuffers();
  SetNewRecord(false);

  osmpName = TextField(30);
  AddEntry(osmpName, "osmpName", QStringLiteral("Name"), QStringLiteral("Give your Vehicle a name"),
           6, 0, 0, 1, 2);
  cbMake = new TLabelCombo;
  AddLabelEntry(cbMake, lkMake, "cbMake", QStringLiteral("Make"),
                QStringLiteral("Select the make of the Vehicle or enter a new make by typing in "
                               "the name"),
                7, 0, 2);
  cbModel = new TLabelCombo;
  AddLabelEntry(cbModel, lkModel, "cbModel", QStringLiteral("Model"),
                QStringLiteral("Select the model of the Vehicle or enter a new model by typing in "
                               "the name"),
                8, 0, 3);
  cbYear = new TLabelCombo;
  AddLabelEntry(cbYear, lkYear, "cbYear", QStringLiteral("Year"),
                QStringLiteral("Select the Year of the Vehicle"), 9, 1, 0);
  // As many characters as their columns hold: a 17-character VIN fits, and a stored text is shown
  // and saved whole.
  osmpIDNr = TextField(decltype(TVehicleRecord::IDNr)::Capacity);
  AddEntry(osmpIDNr, "osmpIDNr", QStringLiteral("ID #"), QStringLiteral("Enter the Vehicle ID"), 11,
           1, 1);
  osmpLicenseNr = TextField(decltype(TVehicleRecord::LicenseNr)::Capacity);
  AddEntry(osmpLicenseNr, "osmpLicenseNr", QStringLiteral("License #"),
           QStringLiteral("Enter the License Number of the Vehicle"), 12, 1, 2);
  oDateReg = new TDateField;
  AddEntry(oDateReg, "oDateReg", QStringLiteral("Reg.Date"), QString::fromLatin1(dateHint), 15, 1,
           3);
  onumRegFee = new TNumericField(QStringLiteral("$######.##"), nullptr);
  AddEntry(onumRegFee, "onumRegFee", QStringLiteral("Reg.Fee"),
           QStringLiteral("Enter the Registration Fee"), 21, 2, 0);
  cbDriver = new TLabelCombo;
  AddLabelEntry(cbDriver, lkDriver, "cbDriver", QStringLiteral("Primary Driver"),
                QStringLiteral("Select the Primary Driver or enter a new name "), 22, 2, 1);
  memoComments = new TMemo;
  AddEntry(memoComments, "memoComments", QStringLiteral("Notes"),
           QStringLiteral("Enter any notes concerning this Vehicle"), 23, 2, 2, 1, 2);

  SetButtonHint(btnNew, QStringLiteral("Add a new Vehicle"), 28);
  SetButtonHint(btnSave, QStringLiteral("Save current changes"), 30);
  SetButtonHint(btnUndo, QStringLiteral("Undo Changes"), 29);
  SetButtonHint(btnDelete, QStringLiteral("Delete the Vehicle"), 31);
  SetButtonHint(btnHelp, QStringLiteral("Help for Vehicles"), 0);
  EntryBlockDone();
}

QWidget* TfmVehicleInfo::EntryFocus() const {
  return osmpName;
}

bool TfmVehicleInfo::DeleteAllowed() const {
  return !IsNewRecord() && shownId != -1 && CurrentVehicleID() == shownId;
}

bool TfmVehicleInfo::PrepareBuffer(bool /*edit*/) {
  TfmTables& tables = RequireTables();
  shownId = -1;
  if (IsNewRecord()) {
    tables.ClearBuffers();
    return true;
  }
  const TVehicleRecord* vehicle = CurrentVehicle();
  if (!vehicle) {
    tables.ClearBuffers();
    return false;
  }
  if (vehicle->InternalID == -1)
    throw ERovanta("Vehicle Information Not Found");
  if (!tables.FindVehicle(vehicle->InternalID))
    throw ERovanta("Vehicle Record not found. Contact Support");
  shownId = vehicle->InternalID;
  return true;
}

void TfmVehicleInfo::FillEntry() {
  const TVehicleRecord& v = RequireTables().VehicleRec;
  SelectComboID(cbModel, v.Model);
  SelectComboID(cbMake, v.Make);
  SelectComboID(cbYear, v.Year);
  SelectComboID(cbDriver, v.Driver);
  osmpIDNr->setText(v.IDNr.ToQString());
  osmpLicenseNr->setText(v.LicenseNr.ToQString());
  osmpName->setText(v.Name.ToQString());
  // A text longer than its field shows its start, as the user reads it.
  for (QLineEdit* field : {osmpIDNr, osmpLicenseNr, osmpName})
    field->setCursorPosition(0);
  oDateReg->SetDateTime(DayNumberToDateTime(v.RegDate));
  onumRegFee->SetValue(v.RegFee);
  memoComments->SetText(QString::fromStdString(v.Comments));
}

void TfmVehicleInfo::CollectEntry() {
  TVehicleRecord& v = RequireTables().VehicleRec;
  v.Make = SelectedComboID(cbMake);
  v.Model = SelectedComboID(cbModel);
  v.Year = SelectedComboID(cbYear);
  v.Driver = SelectedComboID(cbDriver);
  v.IDNr = osmpIDNr->text();
  v.LicenseNr = osmpLicenseNr->text();
  v.Name = osmpName->text();
  v.RegDate = DateTimeToDayNumber(oDateReg->DateTime());
  v.RegFee = onumRegFee->Value();
  v.Comments = memoComments->Text().toStdString();
}

void TfmVehicleInfo::StoreEntry() {
  TfmTables& tables = RequireTables();
  CollectEntry();
  CheckVehicleRecord(tables.VehicleRec);
  int32_t newId = -1;
  tables.SaveRecord(rkVehicle, newId);
  if (IsNewRecord())
    tables.VehicleRec.InternalID = newId;
  ReloadVehicles(newId);
}

void TfmVehicleInfo::ReloadVehicles(int32_t current) {
  LoadVehicleList();
  RefillVehicleList();
  for (TVehicleRecord& vehicle : VehicleList)
    if (vehicle.InternalID == current && current != -1) {
      rvAutos->SetCurrentRow(&vehicle);
      break;
    }
}

void TfmVehicleInfo::btnSaveClick() {
  // Make, model and year are checked before anything is stored (StoreEntry checks again, for the
  // rules beyond them).
  CollectEntry();
  CheckVehicleRecord(RequireTables().VehicleRec);
  TfmRecordWindow::btnSaveClick();
}

void TfmVehicleInfo::rvAutosClick() {
  if (!VehicleList.empty() && CurrentVehicle())
    ShowEntry();
}

void TfmVehicleInfo::btnDeleteClick() {
  if (!DeleteAllowed())
    return;
  const int32_t vehicleId = shownId;
  const TVehicleRecord* vehicle = CurrentVehicle();
  QString name = vehicle->Name.ToQString();
  if (name.trimmed().isEmpty())
    name = VehicleComboText(*vehicle).trimmed();
  if (!Dialogs().ConfirmDefaultNo(
          QStringLiteral("Are you sure you want to delete the Vehicle \"%1\" and all its Records?")
              .arg(name)))
    return;
  TfmTables& tables = RequireTables();
  auto finish = [this] {
    ReloadVehicles(-1);
    SetNewRecord(false);
    ShowEntry();
    SetEditState(false);
  };
  try {
    TBusyCursor busy;
    // The vehicle and everything that belongs to it go together or not at all.
    TTablesTransaction together(
        tables, {rkFuel, rkService, rkAccessory, rkInsurance, rkPurchase, rkVehicle});
    tables.DeleteFuelOfVehicle(vehicleId);
    tables.DeleteServiceOfVehicle(vehicleId);
    tables.DeleteAccessoriesOfVehicle(vehicleId);
    tables.DeleteInsuranceOfVehicle(vehicleId);
    tables.DeletePurchaseOfVehicle(vehicleId);
    tables.DeleteVehicle(vehicleId);
    together.Commit();
  } catch (...) {
    finish();
    throw;
  }
  finish();
}
