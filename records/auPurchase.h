// "Purchase Information": how a vehicle was bought, one purchase record per vehicle (the seller,
// the seller's address and contacts, date, price, tax, sales person and notes), and the list of
// accessories bought with it, edited in the accessories dialog. Save appends the purchase row the
// first time and edits it afterwards; when the dialog was closed with OK since the last Save or
// Undo, the same Save replaces the vehicle's accessory rows with the dialog's list.
#pragma once

#include "core/auTypes.h"
#include "records/auRecordWindow.h"

class QLineEdit;
class QPushButton;
class TCodeField;
class TDateField;
class TLabelCombo;
class TMemo;
class TNumericField;
class TfmAccessories;

class TfmPurchase : public TfmRecordWindow {
  Q_OBJECT

public:
  explicit TfmPurchase(QWidget* parent = nullptr);

  void ShowEntry(bool edit = false) override;

  // The dialog's list waits to be written at the next Save.
  bool AccessoriesChanged() const { return accessoriesChanged; }
  TfmAccessories* Accessories() const { return accessories; }

  TLabelCombo* cbPurchasedFrom = nullptr;
  QLineEdit* osmpAddress = nullptr;
  QLineEdit* osmpCity = nullptr;
  TLabelCombo* cbState = nullptr;
  TCodeField* opicZipCode = nullptr;
  TCodeField* opicTelephone = nullptr;
  TDateField* oDatePurchased = nullptr;
  TNumericField* onumPrice = nullptr;
  TNumericField* onumTax = nullptr;
  QPushButton* BitBtn1 = nullptr; // "Accessories"
  QLineEdit* osmpPerson = nullptr;
  QLineEdit* osmpEmail = nullptr;
  QLineEdit* osmpURL = nullptr;
  TMemo* memoComments = nullptr;

  void btnSaveClick() override;
  void btnUndoClick() override;
  void rvAutosClick() override;
  void BitBtn1Click();

protected:
  bool PrepareBuffer(bool edit) override;
  void FillEntry() override;
  void CollectEntry() override;
  void StoreEntry() override;
  QWidget* EntryFocus() const override { return nullptr; }
  // The accessories dialog's combo lists the labels given up too.
  std::vector<int32_t> DropNewLabels() override;

private:
  TfmAccessories* accessories = nullptr; // owned through the widget tree
  bool accessoriesChanged = false;
};
