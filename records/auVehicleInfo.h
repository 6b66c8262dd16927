// "Add/Edit Vehicle": adds, changes and deletes vehicles. Its vehicle list is also its record list,
// and it is the window that rebuilds the cached vehicle list after a change. Deleting a vehicle
// removes its fuel, service, accessory, insurance and purchase rows with it, all or nothing; its
// reminders and the labels it used stay. Delete acts only on the vehicle shown in the entry block.
#pragma once

#include "core/auUnits.h"
#include "records/auRecordWindow.h"

class QComboBox;
class QLineEdit;
class TDateField;
class TLabelCombo;
class TMemo;
class TNumericField;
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

  void btnSaveClick() override;
  void btnDeleteClick() override;
  void rvAutosClick() override;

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
  // Asked when a stored vehicle with records is given other distance or volume units: whether its
  // figures are converted or only relabelled. False when the user cancels.
  bool AskHowUnitsChange();

  enum class TUnitChange { Relabel, Convert };
  TUnitChange unitChange = TUnitChange::Relabel;

  int32_t shownId = -1; // InternalID of the vehicle the entry block shows, -1: none
};
