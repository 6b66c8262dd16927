// "Add/Edit Vehicle": adds, changes and deletes vehicles. Its vehicle list is also its record list,
// and it is the window that rebuilds the cached vehicle list after a change. Deleting a vehicle
// removes its fuel, service, accessory, insurance and purchase rows with it, all or nothing; its
// reminders and the labels it used stay. Delete acts only on the vehicle shown in the entry block.
#pragma once

#include "records/auRecordWindow.h"

class QLineEdit;
class TDateField;
class TLabelCombo;
class TMemo;
class TNumericField;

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

  int32_t shownId = -1; // InternalID of the vehicle the entry block shows, -1: none
};
