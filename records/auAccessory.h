// The accessories dialog: the list of accessories bought with a vehicle, each an accessory label
// and its price. The purchase window owns one, fills it from the table before a showing (or with
// the list it holds from an earlier OK not yet saved), and writes the list back (StoreAccessory per
// entry) on its next Save after the dialog was closed with OK. The dialog itself never writes to
// the table.
#pragma once

#include "core/auLabelList.h"
#include "core/auTypes.h"
#include "core/auUnits.h"

#include <QDialog>
#include <cstdint>
#include <vector>

class QLabel;
class QPushButton;
class TLabelCombo;
class TNumericField;
class TTabListBox;

class TfmAccessories : public QDialog {
  Q_OBJECT

public:
  explicit TfmAccessories(QWidget* parent = nullptr);
  ~TfmAccessories() override;

  // Reads the vehicle's accessories from the table into the list, in VehicleIndex order, the entry
  // fields empty; the table is back on its key index on every exit.
  void LoadAccessories(int32_t vehicleId);
  // Shows the given entries as the list, none selected, the entry fields empty.
  void SetAccessories(const std::vector<TAccessoryRecord>& entries);
  // Add is enabled while adding; Edit and Remove while not adding and a row is selected.
  void SetAddState(bool adding);
  // Prices in the currency of these units (the vehicle's).
  void SetUnits(const TUnits& vehicleUnits);
  // AccessoryRec into the entry controls; leaves the adding state; focus to the accessory combo.
  void ShowAccessory();
  // The entry controls into AccessoryRec.
  void CollectAccessory();
  // Appends entry `index` as a new accessory row of the vehicle, through AccessoryRec.
  void StoreAccessory(int index, int32_t vehicleId);

  // Shows the dialog modally; true when it was closed with OK. Closed any other way, the labels
  // made in this showing are given up again (where nothing stored uses them); after OK they wait
  // in NewLabels for the window that owns the record.
  bool Execute();
  TNewLabels& NewLabels() { return newLabels; }
  // Labels deleted elsewhere leave the accessory combo.
  void ForgetLabels(const std::vector<int32_t>& labelIds);

  const std::vector<TAccessoryRecord>& AccessoryList() const { return accessoryList; }
  // The text of a list row: the accessory's label, a tab, its price as money.
  QString RowText(int row) const;

  TLabelCombo* cbAccessory = nullptr;
  TNumericField* onumCost = nullptr;
  QPushButton* btnAdd = nullptr;
  TTabListBox* lbAccessories = nullptr;
  QPushButton* btnEdit = nullptr;
  QPushButton* btnDelete = nullptr;
  QPushButton* btnOk = nullptr;
  QPushButton* btnCancel = nullptr;
  QPushButton* btnHelp = nullptr;

public slots:
  void btnAddClick();
  void btnEditClick();
  void btnDeleteClick();
  void lbAccessoriesClick();
  void btnHelpClick();

private:
  void BuildControls();
  // Empty fields for the next accessory: after Add, and for every list loaded or shown again, so
  // that nothing typed for an earlier one is added to what is typed next.
  void ClearEntryFields();
  int SelectedRow() const;
  void RemoveRow(int row);

  std::vector<TAccessoryRecord> accessoryList;
  TUnits units;
  TNewLabels newLabels; // made in the showing under way, or confirmed and not yet taken
};
