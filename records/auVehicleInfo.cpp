#include "records/auVehicleInfo.h"

#include "core/auFormats.h"
#include "core/auLabelList.h"
#include "core/auRecordChecks.h"
#include "core/auSettings.h"
#include "core/auTables.h"
#include "core/auTools.h"
#include "views/auLabelCombos.h"
#include "views/auUnitFields.h"
#include "widgets/TDateField.h"
#include "widgets/TLabelCombo.h"
#include "widgets/TMemo.h"
#include "widgets/TNumericField.h"
#include "widgets/TReportListView.h"
#include "widgets/busyCursor.h"
#include "widgets/dialogService.h"
#include "widgets/guardedConnect.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {

TfmRecordWindow::TOptions VehicleOptions() {
  TfmRecordWindow::TOptions o;
  o.objectName = QStringLiteral("fmVehicleInfo");
  o.caption = QCoreApplication::translate("TfmVehicleInfo", "Add/Edit Vehicle");
  o.helpContext = 5;
  o.vehicleListHint = QCoreApplication::translate("TfmVehicleInfo",
                                                  "Select the Vehicle that you want to work with");
  o.vehicleSelectorName = QStringLiteral("cbView");
  o.vehicleSelectorHint = QCoreApplication::translate(
      "TfmVehicleInfo", "Select a different way to view the list of your Vehicles");
  return o;
}

// The limit holds for text set from code as well as for typed text: QLineEdit cuts a longer value
// to maxChars when FillEntry sets it.
QLineEdit* TextField(int maxChars) {
  auto* edit = new QLineEdit;
  edit->setMaxLength(maxChars);
  return edit;
}

// Whether the vehicle has rows whose figures are in its units: fuel purchases, service records or
// reminders.
bool HasRecordsInUnits(TfmTables& tables, int32_t vehicleId) {
  const TKeyRange ofVehicle = TKeyRange::Equal({IdKey(vehicleId)});
  if (tables.HasRows(ixFuelVehicle, ofVehicle) || tables.HasRows(ixServiceVehicle, ofVehicle))
    return true;
  bool found = false;
  // The reminders have no index by vehicle.
  tables.Walk(ixReminderId, TKeyRange::All(), true, [&](const TReminderRecord& r) {
    found = r.VehicleIntID == vehicleId;
    return !found;
  });
  return found;
}

struct TFillUpsPerTank {
  int first = 0, second = 0;
};

// The vehicle's fill-ups of each tank, as the tanks count them.
TFillUpsPerTank CountFillUps(TfmTables& tables, int32_t vehicleId, const TVehicleTanks& tanks) {
  TFillUpsPerTank count;
  tables.Walk(ixFuelVehicle, TKeyRange::Equal({IdKey(vehicleId)}), true, [&](const TFuelRecord& r) {
    ++(tanks.TankOf(r) == 2 ? count.second : count.first);
    return true;
  });
  return count;
}

// The first energy whose fill-ups are counted in the unit's measure.
TEnergy EnergyCountedIn(TVolumeUnit unit) {
  for (const TEnergy e : {enPetrol, enCNG, enElectricity})
    if (Allows(e, unit))
      return e;
  return enPetrol;
}

// "1 fill-up", "2 fill-ups".
QString FillUpsInWords(int count) {
  return count == 1 ? QCoreApplication::translate("TfmVehicleInfo", "1 fill-up")
                    : QCoreApplication::translate("TfmVehicleInfo", "%1 fill-ups").arg(count);
}

// "A", "A and B", "A, B and C".
QString ListInWords(const QStringList& names) {
  if (names.size() < 2)
    return names.join(QString());
  return QCoreApplication::translate("TfmVehicleInfo", "%1 and %2")
      .arg(names.mid(0, names.size() - 1).join(QStringLiteral(", ")), names.back());
}

} // namespace

TfmVehicleInfo::TfmVehicleInfo(QWidget* parent) : TfmRecordWindow(VehicleOptions(), parent) {
  TfmTables& tables = RequireTables();
  tables.ClearBuffers();
  SetNewRecord(false);

  osmpName = TextField(30);
  AddEntry(osmpName, "osmpName", tr("Name"), tr("Give your Vehicle a name"), 6, 0, 0, 1, 2);
  cbMake = new TLabelCombo;
  AddLabelEntry(cbMake, lkMake, "cbMake", tr("Make"),
                tr("Select the make of the Vehicle or enter a new make by typing in "
                   "the name"),
                7, 0, 2);
  cbModel = new TLabelCombo;
  AddLabelEntry(cbModel, lkModel, "cbModel", tr("Model"),
                tr("Select the model of the Vehicle or enter a new model by typing in "
                   "the name"),
                8, 0, 3);
  cbYear = new TLabelCombo;
  AddLabelEntry(cbYear, lkYear, "cbYear", tr("Year"), tr("Select the Year of the Vehicle"), 9, 1,
                0);
  // As many characters as their columns hold: a 17-character VIN fits, and a stored text is shown
  // and saved whole.
  osmpIDNr = TextField(decltype(TVehicleRecord::IDNr)::Capacity);
  AddEntry(osmpIDNr, "osmpIDNr", tr("ID #"), tr("Enter the Vehicle ID"), 11, 1, 1);
  osmpLicenseNr = TextField(decltype(TVehicleRecord::LicenseNr)::Capacity);
  AddEntry(osmpLicenseNr, "osmpLicenseNr", tr("License #"),
           tr("Enter the License Number of the Vehicle"), 12, 1, 2);
  oDateReg = new TDateField;
  AddEntry(oDateReg, "oDateReg", tr("Reg.Date"),
           tr("Select a date by clicking on the button or enter \"/\" and press enter for the "
              "current date"),
           15, 1, 3);
  // The units the figures of the Vehicle's records are kept in.
  const TUnitFields fields = TUnitFields::Create();
  cbDistUnit = fields.distance;
  AddEntry(cbDistUnit, "cbDistUnit", tr("Distance"),
           tr("Select the unit the odometer of the Vehicle counts in"), 5, 2, 0);
  cbVolUnit = fields.volume;
  AddEntry(cbVolUnit, "cbVolUnit", tr("Fuel Volume"),
           tr("Select the unit the fuel of the Vehicle is bought in"), 5, 2, 1);
  cbEconUnit = fields.economy;
  AddEntry(cbEconUnit, "cbEconUnit", tr("Economy Shown As"),
           tr("Select how the fuel economy of the Vehicle is shown"), 5, 2, 2);
  cbCurrency = fields.currency;
  AddEntry(cbCurrency, "cbCurrency", tr("Currency"),
           tr("Select the currency of the Vehicle's costs or type its three-letter "
              "code (EUR)"),
           5, 2, 3);
  onumRegFee = new TNumericField(QStringLiteral("$######.##"), nullptr);
  AddEntry(onumRegFee, "onumRegFee", tr("Reg.Fee"), tr("Enter the Registration Fee"), 21, 3, 0);
  cbDriver = new TLabelCombo;
  AddLabelEntry(cbDriver, lkDriver, "cbDriver", tr("Primary Driver"),
                tr("Select the Primary Driver or enter a new name "), 22, 3, 1);
  memoComments = new TMemo;
  AddEntry(memoComments, "memoComments", tr("Notes"), tr("Enter any notes concerning this Vehicle"),
           23, 3, 2, 1, 2);
  // What the tanks hold. Tank 1's units are the volume and economy above, which offer what its
  // energy allows; a second tank's fields stand in the row below, under the columns of the units.
  const TTankFields first = TTankFields::Create(cbVolUnit, cbEconUnit);
  cbEnergy = first.energy;
  AddEntry(cbEnergy, "cbEnergy", tr("Energy"),
           tr("Select what the Vehicle runs on: the fuel volume and economy follow"), 5, 4, 0);
  onumBattery = new TNumericField(QStringLiteral("####.##"), nullptr);
  AddEntry(onumBattery, "onumBattery", tr("Battery (kWh)"),
           tr("Enter the capacity of the battery, so that a partial charge is counted "
              "from the charge before and after it"),
           5, 4, 1);
  chkTank2 = new QCheckBox(tr("Second tan&k"));
  AddEntry(chkTank2, "chkTank2", QString(),
           tr("Check when the Vehicle has a second tank, such as LPG beside petrol or "
              "the battery of a plug-in hybrid"),
           5, 4, 2);
  const TTankFields second = TTankFields::Create();
  cbTank2Energy = second.energy;
  AddEntry(cbTank2Energy, "cbTank2Energy", tr("Tank 2 Energy"),
           tr("Select what the second tank holds: its units follow"), 5, 5, 0);
  cbTank2VolUnit = second.quantity;
  AddEntry(cbTank2VolUnit, "cbTank2VolUnit", tr("Tank 2 Quantity"),
           tr("Select the unit the second tank's fill-ups are counted in"), 5, 5, 1);
  cbTank2EconUnit = second.economy;
  AddEntry(cbTank2EconUnit, "cbTank2EconUnit", tr("Tank 2 Economy"),
           tr("Select how the economy of the second tank is shown"), 5, 5, 2);
  for (const int tank : {1, 2})
    ConnectGuarded(TankFields(tank).energy, &QComboBox::currentIndexChanged, this, [this, tank] {
      TankFields(tank).FollowEnergy();
      EnableTankFields();
    });
  ConnectGuarded(chkTank2, &QCheckBox::toggled, this, [this](bool checked) {
    // A tank given to the vehicle starts as its stored second tank, or as a copy of tank 1 as it
    // is chosen now.
    if (checked && !Filling())
      TankFields(2).Show(shownTank2.value_or(TankFields(1).Chosen()));
    EnableTankFields();
  });

  SetButtonHint(btnNew, tr("Add a new Vehicle"), 28);
  SetButtonHint(btnSave, tr("Save current changes"), 30);
  SetButtonHint(btnUndo, tr("Undo Changes"), 29);
  SetButtonHint(btnDelete, tr("Delete the Vehicle"), 31);
  SetButtonHint(btnHelp, tr("Help for Vehicles"), 0);
  EntryBlockDone();
}

QWidget* TfmVehicleInfo::EntryFocus() const {
  return osmpName;
}

// The picked row must still be the vehicle in the entry block, so that the user deletes what is on
// view and not another row picked since. btnDeleteClick relies on this before it uses
// CurrentVehicle() without a null check.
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
    throw ERovanta(tr("Vehicle Information Not Found"));
  if (!tables.FindVehicle(vehicle->InternalID))
    throw ERovanta(tr("Vehicle Record not found. Contact Support"));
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
  TVehicleTanks tanks;
  if (IsNewRecord())
    tanks.units = NewVehicleUnits(SettingsFilePath(RequireTables()));
  else
    tanks = TanksOf(v);
  // A row whose tank 1 is counted in a unit its energy does not allow (kilograms of petrol) keeps
  // the unit, which says what its figures mean: the energy shown is one of the unit's measure.
  if (!Allows(tanks.energy, tanks.units.volume))
    tanks.energy = EnergyCountedIn(tanks.units.volume);
  const TUnits& units = tanks.units;
  // The fee is money of the vehicle's currency.
  onumRegFee->SetPicture(MoneyPicture(units));
  onumRegFee->SetValue(v.RegFee);
  memoComments->SetText(QString::fromStdString(v.Comments));
  UnitFields().Show(units);
  TankFields(1).Show(tanks.Tank(1));
  shownTank2 = tanks.second;
  chkTank2->setChecked(tanks.second.has_value());
  TankFields(2).Show(tanks.Tank(2));
  if (tanks.batteryKWh > 0)
    onumBattery->SetValue(tanks.batteryKWh);
  else
    onumBattery->SetBlank();
}

void TfmVehicleInfo::ShowEntry(bool edit) {
  TfmRecordWindow::ShowEntry(edit);
  EnableTankFields();
}

void TfmVehicleInfo::EnableTankFields() {
  // The entry block is switched as a whole; within it, what the vehicle lacks stays closed.
  const bool open = chkTank2->isEnabledTo(this);
  const bool second = open && chkTank2->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{cbTank2Energy, cbTank2VolUnit, cbTank2EconUnit})
    w->setEnabled(second);
  const bool electric = TankFields(1).Chosen().energy == enElectricity ||
                        (second && TankFields(2).Chosen().energy == enElectricity);
  onumBattery->setEnabled(open && electric);
}

// The order must match the members of TUnitFields: distance, volume, economy, currency. All four
// have the same pointer type, so the compiler would accept two of them swapped.
TUnitFields TfmVehicleInfo::UnitFields() const {
  return {cbDistUnit, cbVolUnit, cbEconUnit, cbCurrency};
}

TTankFields TfmVehicleInfo::TankFields(int tank) const {
  if (tank == 2)
    return {cbTank2Energy, cbTank2VolUnit, cbTank2EconUnit};
  return {cbEnergy, cbVolUnit, cbEconUnit};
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
  TVehicleTanks tanks;
  tanks.units = UnitFields().Chosen();
  tanks.energy = TankFields(1).Chosen().energy;
  if (chkTank2->isChecked())
    tanks.second = TankFields(2).Chosen();
  // Kept while no tank is electric, so that a tank changed back finds it again.
  tanks.batteryKWh = onumBattery->Value();
  StoreTanks(v, tanks);
}

void TfmVehicleInfo::StoreEntry() {
  TfmTables& tables = RequireTables();
  CollectEntry();
  CheckVehicleRecord(tables.VehicleRec);
  const TVehicleTanks chosen = TanksOf(tables.VehicleRec);
  const bool convert = !IsNewRecord() && shownId != -1 && unitChange == TUnitChange::Convert;
  const TVehicleTanks stored = convert ? TanksOfVehicle(tables, shownId) : chosen;
  // The record is saved in the units its figures are in, then the conversion stores the converted
  // figures and the new units: both in one transaction, so that a conversion that fails leaves the
  // vehicle and its records exactly as they were stored.
  if (convert)
    StoreTanks(tables.VehicleRec, stored);
  int32_t newId = -1;
  const int32_t storedId = tables.VehicleRec.InternalID;
  try {
    TTablesTransaction together(tables);
    tables.SaveRecord(rkVehicle, newId);
    if (convert) {
      TBusyCursor busy;
      ConvertVehicleRecords(tables, shownId, stored, chosen);
    }
    together.Commit();
  } catch (...) {
    // Nothing was kept: a vehicle appended on the way is no row to edit next time.
    tables.VehicleRec.InternalID = storedId;
    throw;
  }
  if (IsNewRecord())
    tables.VehicleRec.InternalID = newId;
  if (convert) {
    const int32_t vehicleId = shownId;
    StoreTanks(tables.VehicleRec, chosen);
    // The cached fuel and service rows hold the figures as they were; the windows that list them
    // read them again.
    FreeFuelList();
    FreeServiceList();
    newId = vehicleId;
  }
  ReloadVehicles(newId);
}

bool TfmVehicleInfo::AskHowUnitsChange() {
  unitChange = TUnitChange::Relabel;
  if (IsNewRecord() || shownId == -1)
    return true;
  TfmTables& tables = RequireTables();
  const TVehicleTanks stored = TanksOfVehicle(tables, shownId);
  const TVehicleTanks chosen = TanksOf(tables.VehicleRec);
  const bool both = stored.second && chosen.second;
  std::optional<TFillUpsPerTank> fillUps;
  auto fillUpsOf = [&](int tank) {
    if (!fillUps)
      fillUps = CountFillUps(tables, shownId, stored);
    return tank == 2 ? fillUps->second : fillUps->first;
  };
  if (stored.second && !chosen.second && fillUpsOf(2) > 0) {
    chkTank2->setFocus(Qt::OtherFocusReason);
    throw ERovanta(tr("The second tank has %1, which would be counted as the first "
                      "tank's without it. Move them to the first tank or delete them "
                      "in Fuel Purchases before the tank is removed.")
                       .arg(FillUpsInWords(fillUpsOf(2))));
  }
  // Figures of one measure cannot be converted into another (litres into kWh): they would be read
  // as entered, so the person says so first.
  for (const int tank : {1, 2}) {
    if (tank == 2 && !both)
      continue;
    const TUnits was = stored.UnitsOf(tank), will = chosen.UnitsOf(tank);
    if (MeasureOf(was.volume) == MeasureOf(will.volume) || fillUpsOf(tank) == 0)
      continue;
    const QString question =
        tr("%1 has %2 counted in %3, which cannot be converted into %4: the "
           "figures would be kept as entered and read as %4. Save the change?")
            .arg(tank == 2       ? tr("The second tank")
                 : chosen.second ? tr("The first tank")
                                 : tr("This Vehicle"),
                 FillUpsInWords(fillUpsOf(tank)), VolumeUnit(was), VolumeUnit(will));
    if (!Dialogs().ConfirmDefaultNo(question, tr("Change of Energy")))
      return false;
  }
  const TUnits& was = stored.units;
  const TUnits& will = chosen.units;
  auto convertible = [](TVolumeUnit from, TVolumeUnit to) {
    return from != to && MeasureOf(from) == TMeasure::Volume && MeasureOf(to) == TMeasure::Volume;
  };
  const bool firstConverts =
      (was.distance != will.distance || convertible(was.volume, will.volume)) &&
      HasRecordsInUnits(tables, shownId);
  const bool secondConverts =
      both && convertible(stored.second->quantity, chosen.second->quantity) && fillUpsOf(2) > 0;
  if (!firstConverts && !secondConverts)
    return true;
  QString question;
  if (!stored.second && !chosen.second && MeasureOf(was.volume) == MeasureOf(will.volume)) {
    question = tr("The records of this Vehicle are kept in %1 and %2. Convert their figures "
                  "to %3 and %4, or relabel them (keep the figures, as entered in the new "
                  "units)?")
                   .arg(DistanceUnit(was), VolumeUnit(was), DistanceUnit(will), VolumeUnit(will));
  } else {
    // Each tank's quantity by its name, and only where it has one to convert into.
    auto unitsOf = [&](const TVehicleTanks& tanks) {
      QStringList names{DistanceUnit(tanks.units)};
      if (MeasureOf(was.volume) == MeasureOf(will.volume))
        names << (both ? tr("%1 (first tank)") : QStringLiteral("%1")).arg(VolumeUnit(tanks.units));
      if (both && MeasureOf(stored.second->quantity) == MeasureOf(chosen.second->quantity))
        names << tr("%1 (second tank)").arg(VolumeUnit(tanks.UnitsOf(2)));
      return ListInWords(names);
    };
    question = tr("The records of this Vehicle are kept in %1. Convert their figures "
                  "to %2, or relabel them (keep the figures, as entered in the new "
                  "units)?")
                   .arg(unitsOf(stored), unitsOf(chosen));
  }
  switch (Dialogs().Choose(question, {tr("Con&vert"), tr("&Relabel")}, -1, tr("Change of Units"))) {
  case 0:
    unitChange = TUnitChange::Convert;
    return true;
  case 1:
    return true;
  default:
    return false;
  }
}

void TfmVehicleInfo::ReloadVehicles(int32_t current) {
  LoadVehicleList();
  RefillVehicleList();
  // The loop takes references because SetCurrentRow is given the address of the list's own
  // element; a copy would be gone after the loop. An id of -1 picks no row.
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
  try {
    CheckVehicleRecord(RequireTables().VehicleRec);
  } catch (const ERovanta&) {
    // The person goes on where the message points: the first of the three that has no entry.
    for (TLabelCombo* combo : {cbMake, cbModel, cbYear})
      if (SelectedComboID(combo) == -1) {
        combo->setFocus(Qt::OtherFocusReason);
        break;
      }
    throw;
  }
  // Cancelled: the window goes on editing, nothing stored.
  if (!AskHowUnitsChange())
    return;
  TAtExit once([this] { unitChange = TUnitChange::Relabel; });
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
          tr("Are you sure you want to delete the Vehicle \"%1\" and all its Records?").arg(name)))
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
    tables.DeleteVehicleAndRecords(vehicleId);
  } catch (...) {
    finish();
    throw;
  }
  finish();
}
