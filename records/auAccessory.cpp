/*
 * Lets the user edit a vehicle's accessories in memory. The entries live in accessoryList, the
 * list box gets their text through RowText, and the shared AccessoryRec buffer carries one entry
 * between the entry fields and the list. Add appends what the fields hold; Edit takes the row out
 * of the list into the fields, so it is an entry again only after Add. Code that changes
 * accessoryList must also set the list box's item count. The owner fills the list, calls Execute,
 * and after OK stores the entries one by one.
 */
#include "records/auAccessory.h"

#include "core/IMainHost.h"
#include "core/auFormats.h"
#include "core/auLabelList.h"
#include "core/auTables.h"
#include "core/auTools.h"
#include "views/auLabelCombos.h"
#include "views/auUnitFields.h"
#include "widgets/TChildFrame.h"
#include "widgets/TEnterNavigator.h"
#include "widgets/TLabelCombo.h"
#include "widgets/TNumericField.h"
#include "widgets/TTabListBox.h"
#include "widgets/guardedConnect.h"

#include <QApplication>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kPriceTabStop = 200;
constexpr int kRowHeight = 13;
constexpr int kHelpContext = 73;

QLabel* Caption(QWidget* parent, const QString& text, QWidget* buddy) {
  auto* label = new QLabel(text, parent);
  QFont font = label->font();
  font.setBold(true);
  // A size in pixels keeps the caption at this height whatever point size the dialog's font has.
  font.setPixelSize(13);
  label->setFont(font);
  label->setBuddy(buddy);
  return label;
}

// An empty hint sets no tooltip, and a help context of 0 leaves the property unset.
QPushButton* Button(QWidget* parent, const char* name, const QString& caption, const QString& hint,
                    int helpContext = 0) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  if (!hint.isEmpty())
    button->setToolTip(hint);
  if (helpContext > 0)
    button->setProperty("helpContext", helpContext);
  // Enter in a field moves on to the next field; it must never close the dialog.
  button->setAutoDefault(false);
  return button;
}

} // namespace

// The controls must exist before the combo is filled and before SetAddState reads the selection.
// With an empty list and nothing being added, Add, Edit and Remove start disabled.
TfmAccessories::TfmAccessories(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmAccessories"));
  setWindowTitle(tr("Accessories"));
  setModal(true);
  BuildControls();
  FillLabelCombo(lkAccessory, cbAccessory);
  lbAccessories->SetItemCount(0);
  SetAddState(false);
}

// The child widgets outlive this class's members, because the QWidget base deletes them later. A
// signal handled in between could reach an accessoryList that is already destroyed.
TfmAccessories::~TfmAccessories() {
  EndChildSignals(this);
}

// Creates the controls, lays them out, sets the tab order and connects the signals last, so that
// setting up the fields runs none of the handlers.
void TfmAccessories::BuildControls() {
  TChildFrame::PaintFace(this);

  cbAccessory = new TLabelCombo(this);
  cbAccessory->setObjectName(QStringLiteral("cbAccessory"));
  cbAccessory->setToolTip(tr("Select an Accessory from the list or enter a new one"));
  cbAccessory->setProperty("helpContext", 74);

  onumCost = new TNumericField(QStringLiteral("$######.##"), this);
  onumCost->setObjectName(QStringLiteral("onumCost"));
  onumCost->setToolTip(tr("Enter the cost of the Accessory"));
  onumCost->setProperty("helpContext", 75);

  btnAdd = Button(this, "btnAdd", tr("Add"), tr("Add the Accessory to the list"), 76);

  lbAccessories = new TTabListBox(this);
  lbAccessories->setObjectName(QStringLiteral("lbAccessories"));
  lbAccessories->setToolTip(tr("Click on the Accessory that you would like to edit or remove"));
  lbAccessories->setProperty("helpContext", 79);
  lbAccessories->SetHeader(tr("Accessory\tPrice"));
  lbAccessories->SetTabStops({kPriceTabStop});
  // The nominal row height is kept where the font allows it; larger fonts get their own.
  lbAccessories->SetRowHeight(std::max(kRowHeight, fontMetrics().height()));
  // The text is worked out from accessoryList when it is asked for, so a change of currency needs
  // a repaint and no refill.
  lbAccessories->SetItemText([this](int row) { return RowText(row); });

  btnEdit = Button(this, "btnEdit", tr("Edit"), tr("Edit the Selected Accessory in the list"));
  btnEdit->setFlat(true);
  btnDelete =
      Button(this, "btnDelete", tr("Remove"), tr("Remove the Selected Accessory from the list"));
  btnDelete->setFlat(true);

  btnOk = Button(this, "btnOk", tr("&OK"), tr("Save the changes made to Accessories"));
  btnCancel = Button(this, "btnCancel", tr("&Cancel"), tr("Cancel Changes made to Accessories"));
  // With click focus, a click on Cancel still takes the focus, which the combo's exited handler
  // below looks for.
  for (QPushButton* b : {btnOk, btnCancel})
    b->setFocusPolicy(Qt::ClickFocus); // no tab stops
  btnHelp = Button(this, "btnHelp", tr("&Help"), QString(), 32);
  btnOk->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  btnCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  btnHelp->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));

  // Entry row: accessory and cost with their captions above, Add beside them.
  auto* entry = new QGridLayout;
  entry->setHorizontalSpacing(8);
  entry->setVerticalSpacing(2);
  entry->addWidget(Caption(this, tr("Accessory"), cbAccessory), 0, 0);
  entry->addWidget(Caption(this, tr("Cost"), onumCost), 0, 1);
  entry->addWidget(cbAccessory, 1, 0);
  entry->addWidget(onumCost, 1, 1);
  entry->addWidget(btnAdd, 1, 2);
  entry->setColumnStretch(0, 3);
  entry->setColumnStretch(1, 1);
  cbAccessory->setMinimumWidth(180);
  onumCost->setMinimumWidth(90);

  auto* listButtons = new QHBoxLayout;
  listButtons->addStretch(1);
  listButtons->addWidget(btnEdit);
  listButtons->addWidget(btnDelete);

  auto* dialogButtons = new QHBoxLayout;
  dialogButtons->addStretch(1);
  for (QPushButton* b : {btnOk, btnCancel, btnHelp}) {
    b->setMinimumWidth(75);
    dialogButtons->addWidget(b);
  }

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(10, 10, 10, 10);
  outer->setSpacing(6);
  outer->addLayout(entry);
  outer->addWidget(lbAccessories, 1);
  outer->addLayout(listButtons);
  outer->addLayout(dialogButtons);
  resize(425, 313);

  // Help follows Remove directly, as OK and Cancel are not reached by Tab.
  setTabOrder(cbAccessory, onumCost);
  setTabOrder(onumCost, btnAdd);
  setTabOrder(btnAdd, lbAccessories);
  setTabOrder(lbAccessories, btnEdit);
  setTabOrder(btnEdit, btnDelete);
  setTabOrder(btnDelete, btnHelp);

  TEnterNavigator::Install(cbAccessory);
  TEnterNavigator::Install(onumCost);

  // A change in either field offers Add and disables Edit and Remove, so Edit cannot replace
  // something half typed. ClearEntryFields blocks these signals, and ShowAccessory sets the state
  // after filling the fields.
  ConnectGuarded(cbAccessory, &TLabelCombo::changed, this, [this] { SetAddState(true); });
  ConnectGuarded(onumCost, &TNumericField::changed, this, [this] { SetAddState(true); });
  // What CheckNewLabel returns is collected in newLabels, so that Execute can give up the labels
  // of a showing that ends without OK.
  ConnectGuarded(cbAccessory, &TLabelCombo::exited, this, [this] {
    // Leaving through Cancel (a click takes the focus first) gives the typed text up.
    if (QApplication::focusWidget() != btnCancel)
      newLabels.Add(CheckNewLabel(cbAccessory, lkAccessory));
  });
  ConnectGuarded(btnAdd, &QPushButton::clicked, this, &TfmAccessories::btnAddClick);
  ConnectGuarded(btnEdit, &QPushButton::clicked, this, &TfmAccessories::btnEditClick);
  ConnectGuarded(btnDelete, &QPushButton::clicked, this, &TfmAccessories::btnDeleteClick);
  ConnectGuarded(lbAccessories, &TTabListBox::itemClicked, this,
                 &TfmAccessories::lbAccessoriesClick);
  ConnectGuarded(btnHelp, &QPushButton::clicked, this, &TfmAccessories::btnHelpClick);
  connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The range check covers the moments when the list box's count and accessoryList differ, as
// between the erase and SetItemCount in RemoveRow.
QString TfmAccessories::RowText(int row) const {
  if (row < 0 || row >= static_cast<int>(accessoryList.size()))
    return QString();
  const TAccessoryRecord& entry = accessoryList[static_cast<size_t>(row)];
  return LabelText(entry.ACCIntID) + QLatin1Char('\t') + FormatMoney(entry.Price, units);
}

// Changes how prices are shown and typed; the numbers in accessoryList are not converted.
void TfmAccessories::SetUnits(const TUnits& vehicleUnits) {
  units = vehicleUnits;
  onumCost->SetPicture(MoneyPicture(units));
  lbAccessories->update();
}

// Gives -1 for no usable row, also when the box's index is past the end of accessoryList: with 3
// entries, 0 to 2 pass and 3 gives -1.
int TfmAccessories::SelectedRow() const {
  const int row = lbAccessories->ItemIndex();
  return row >= 0 && row < static_cast<int>(accessoryList.size()) ? row : -1;
}

void TfmAccessories::LoadAccessories(int32_t vehicleId) {
  TfmTables& tables = RequireTables();
  lbAccessories->BeginUpdate();
  // Runs on every way out, also when Rows throws, so that the item count matches accessoryList and
  // BeginUpdate gets its EndUpdate.
  TAtExit listReady([this] {
    lbAccessories->SetItemCount(static_cast<int>(accessoryList.size()));
    lbAccessories->EndUpdate();
  });
  // Emptied before the read, so that a failed read leaves an empty list and not the accessories of
  // the vehicle shown before.
  accessoryList.clear();
  lbAccessories->SetItemIndex(-1);
  lbAccessories->SetItemCount(0);
  ClearEntryFields();

  accessoryList = tables.Rows(ixAccessoryVehicle, TKeyRange::Equal({IdKey(vehicleId)}));
}

void TfmAccessories::SetAccessories(const std::vector<TAccessoryRecord>& entries) {
  ClearEntryFields();
  accessoryList = entries;
  // The selection goes first, since the old row number means nothing in the new list.
  lbAccessories->SetItemIndex(-1);
  lbAccessories->SetItemCount(static_cast<int>(accessoryList.size()));
  lbAccessories->Repaint();
}

// The selection is read at the time of the call, so a change of row or of the list needs another
// call.
void TfmAccessories::SetAddState(bool adding) {
  btnAdd->setEnabled(adding);
  const bool selected = !adding && SelectedRow() >= 0;
  btnEdit->setEnabled(selected);
  btnDelete->setEnabled(selected);
}

// SetAddState comes last because filling the controls can report a change, which would switch to
// adding.
void TfmAccessories::ShowAccessory() {
  const TAccessoryRecord& rec = RequireTables().AccessoryRec;
  SelectComboID(cbAccessory, rec.ACCIntID);
  onumCost->SetValue(rec.Price);
  cbAccessory->setFocus(Qt::OtherFocusReason);
  SetAddState(false);
}

void TfmAccessories::CollectAccessory() {
  TAccessoryRecord& rec = RequireTables().AccessoryRec;
  rec.ACCIntID = SelectedComboID(cbAccessory);
  rec.Price = onumCost->Value();
}

// An index out of range stores nothing. Only the label and the price come from the entry; the id
// it was loaded with is not used, so storing the same list twice asks for its rows twice.
void TfmAccessories::StoreAccessory(int index, int32_t vehicleId) {
  if (index < 0 || index >= static_cast<int>(accessoryList.size()))
    return;
  TfmTables& tables = RequireTables();
  const TAccessoryRecord& entry = accessoryList[static_cast<size_t>(index)];
  TAccessoryRecord& rec = tables.AccessoryRec;
  rec.InternalID = -1; // appended as a new row
  rec.VehicleIntID = vehicleId;
  rec.ACCIntID = entry.ACCIntID;
  rec.Price = entry.Price;
  int32_t newId = -1;
  tables.SaveRecord(rkAccessory, newId);
}

// The event loop of exec() can run code that deletes the dialog. The QPointer tells whether it
// still exists, and the members are touched only if it does; the result is a local and can be
// returned either way.
bool TfmAccessories::Execute() {
  QPointer<TfmAccessories> self(this);
  const bool confirmed = exec() == QDialog::Accepted;
  if (self && !confirmed)
    ForgetLabels(newLabels.Drop());
  return confirmed;
}

void TfmAccessories::ForgetLabels(const std::vector<int32_t>& labelIds) {
  for (int32_t id : labelIds)
    cbAccessory->RemoveId(id);
}

// The row must be a valid one, as erase does not check it. Afterwards nothing is selected, and the
// caller sets the buttons.
void TfmAccessories::RemoveRow(int row) {
  accessoryList.erase(accessoryList.begin() + row);
  lbAccessories->SetItemIndex(-1);
  lbAccessories->SetItemCount(static_cast<int>(accessoryList.size()));
  lbAccessories->Repaint();
}

void TfmAccessories::ClearEntryFields() {
  // Emptying them is no change that offers Add.
  const QSignalBlocker quietCombo(cbAccessory), quietCost(onumCost);
  SelectComboID(cbAccessory, -1);
  onumCost->SetBlank();
}

// New entries go to the end, so an edited one moves there too: editing A in A, B, C and adding it
// again gives B, C, A.
void TfmAccessories::btnAddClick() {
  CollectAccessory();
  accessoryList.push_back(RequireTables().AccessoryRec);
  lbAccessories->SetItemCount(static_cast<int>(accessoryList.size()));
  ClearEntryFields();
  // The focus leaves Add before Add is disabled, or it would fall to the list, which selects a
  // row when it gets the focus.
  cbAccessory->setFocus(Qt::OtherFocusReason);
  SetAddState(false);
}

// Label and price are copied to AccessoryRec before RemoveRow destroys the entry. ShowAccessory
// leaves the adding state, so SetAddState(true) has to follow it, or Add could not put the entry
// back.
void TfmAccessories::btnEditClick() {
  const int row = SelectedRow();
  if (row < 0)
    return;
  TAccessoryRecord& rec = RequireTables().AccessoryRec;
  rec.ACCIntID = accessoryList[static_cast<size_t>(row)].ACCIntID;
  rec.Price = accessoryList[static_cast<size_t>(row)].Price;
  RemoveRow(row);
  ShowAccessory();
  SetAddState(true);
}

// The buffer is cleared before ShowAccessory, so the fields show a cleared record and not the
// entry just removed.
void TfmAccessories::btnDeleteClick() {
  const int row = SelectedRow();
  if (row < 0)
    return;
  RemoveRow(row);
  RequireTables().AccessoryRec.Clear();
  ShowAccessory();
  SetAddState(false);
}

// Choosing a row ends the adding state but leaves the fields as they are; the next change in them
// offers Add again.
void TfmAccessories::lbAccessoriesClick() {
  if (!accessoryList.empty() && SelectedRow() >= 0)
    SetAddState(false);
}

void TfmAccessories::btnHelpClick() {
  ShowHelpContext(kHelpContext);
}
