// "Add/Edit Vehicle": adds, changes and deletes vehicles. Its vehicle list is also its record list,
// and it is the window that rebuilds the cached vehicle list after a change. Deleting a vehicle
// removes its fuel, service, accessory, insurance and purchase rows with it, all or nothing; its
// reminders and the labels it used stay. Delete acts only on the vehicle shown in the entry block.
#pragma once

#include "core/auUnits.h"
#include "records/auRecordWindow.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class TDateField;
class TLabelCombo;
class TMemo;
class TNumericField;
struct TTankFields;
struct TUnitFields;

class TfmVehicleInfo : public TfmRecordWindow {
  Q_OBJECT

public:
  explicit TfmVehicleInfo(QWidget* parent = nullptr);

  QLineEdit* osmpName = nullptr;
  TLabelCombo* cbMake = nullptr;
  TLabelCombo* cbModel = nullptr;
  TLabelCombo* cbYear = nullptr;
  QLineEdit* osmpIDNr = nullptr;
  QLineEdit* osmpLicenseNr = nullptr;
  TDateField* oDateReg = nullptr;
  TNumericField* onumRegFee = nullptr;
  TLabelCombo* cbDriver = nullptr;
  TMemo* memoComments = nullptr;
  // The units the vehicle's records are kept in; a new vehicle starts with the preferences'.
  QComboBox* cbDistUnit = nullptr;
  QComboBox* cbVolUnit = nullptr;
  QComboBox* cbEconUnit = nullptr;
  QComboBox* cbCurrency = nullptr; // "System currency", a listed code or any typed code
  // What tank 1 holds (its units are the volume and economy above), and a second tank's energy and
  // units, open to change only while the vehicle has one. The battery's capacity lets a partial
  // charge close a stretch, so it is open while either tank is electric.
  QComboBox* cbEnergy = nullptr;
  QCheckBox* chkTank2 = nullptr;
  QComboBox* cbTank2Energy = nullptr;
  QComboBox* cbTank2VolUnit = nullptr;
  QComboBox* cbTank2EconUnit = nullptr;
  TNumericField* onumBattery = nullptr;

  void btnSaveClick() override;
  void btnDeleteClick() override;
  void rvAutosClick() override;
  void ShowEntry(bool edit = false) override;

protected:
  bool PrepareBuffer(bool edit) override;
  void FillEntry() override;
  void CollectEntry() override;
  void StoreEntry() override;
  QWidget* EntryFocus() const override;
  bool DeleteAllowed() const override;

private:
  // The vehicle list rebuilt from the table, with the vehicle of the id current when it is listed.
  void ReloadVehicles(int32_t current);
  TUnitFields UnitFields() const;
  TTankFields TankFields(int tank) const;
  // The second tank's fields and the battery's open or closed for what the vehicle has now.
  void EnableTankFields();
  // Asked when a stored vehicle with records is given other distance or volume units: whether its
  // figures are converted or only relabelled. A tank given an energy of another measure while it
  // has fill-ups is confirmed first, and a second tank with fill-ups is not removed (ERovanta).
  // False when the user cancels.
  bool AskHowUnitsChange();

  enum class TUnitChange { Relabel, Convert };
  TUnitChange unitChange = TUnitChange::Relabel;

  int32_t shownId = -1; // InternalID of the vehicle the entry block shows, -1: none
  // The second tank as stored with the vehicle shown, where it has one.
  std::optional<TTank> shownTank2;
};
