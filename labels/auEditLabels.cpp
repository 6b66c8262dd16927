#include "labels/auEditLabels.h"

#include "core/auLabelList.h"
#include "core/auTables.h"
#include "views/auListViews.h"
#include "widgets/TChildFrame.h"
#include "widgets/TEnterNavigator.h"
#include "widgets/TTabListBox.h"
#include "widgets/dialogService.h"
#include "widgets/guardedConnect.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <list>

namespace {

constexpr int kEditMaxLength = 30;
constexpr int kHelpContext = 120;

// The message of each place a label of the kind may be in use (LabelPlaces, in its order), and
// the question before a delete.
struct TKindRules {
  std::vector<const char*> messages;
  const char* question;
};

const TKindRules& RulesOf(TLabelKind kind) {
  static const TKindRules rules[] = {
      /* lkModel */ {{"Model is being used in a Saved Vehicle"},
                     "Are you sure you want to delete this Model?"},
      /* lkMake */
      {{"Make is being used in a Saved Vehicle"}, "Are you sure you want to delete this Make?"},
      /* lkYear */
      {{"Year is being used in a saved Vehicle"}, "Are you sure you want to delete this Year?"},
      /* lkDriver */
      {{"Driver is a primary driver in a saved Vehicle"},
       "Are you sure you want to delete this Driver?"},
      /* lkPurchasedFrom */
      {{"You have purchased a vehicle from this Business/Person"},
       "Are you sure you want to delete this Business/Person?"},
      /* lkState: purchase, then insurance */
      {{"State is being used in a Purchase Record",
        "This State is being used in an Insurance Purchase"},
       "Are you sure you want to delete this State?"},
      /* lkAccessory */
      {{"Accessory is being used in a Saved Vehicle"},
       "Are you sure you want to delete this Accessory?"},
      /* lkAgent */
      {{"Agent is being used in a Saved Insurance Purchase"},
       "Are you sure you want to delete this Agent?"},
      /* lkCarrier */
      {{"Carrier is being used in a Saved Insurance Purchase"},
       "Are you sure you want to delete this Carrier?"},
      /* lkStation: service, then fuel; a station of a fuel purchase is reported with the service
         wording too */
      {{"Station is being used in a Saved Service Record",
        "Station is being used in a Saved Service Record"},
       "Are you sure you want to delete this Station?"},
      /* lkTechnician */
      {{"Technician is being used in a Saved Service Record"},
       "Are you sure you want to delete this Technician?"},
      /* lkServiceItem */
      {{"Item is being used in a Saved Service Record"},
       "Are you sure you want to delete this Item?"},
      /* lkNone: never edited */ {{}, ""},
      /* lkFuelGrade */
      {{"Fuel Grade is being used in a Saved Fuel Purchase"},
       "Are you sure you want to delete this Fuel Grade?"},
  };
  static_assert(std::size(rules) == LabelKindEnd);
  return rules[IsLabelKind(kind) ? kind : lkModel];
}

// Labels of one kind are listed by their text, letter case ignored; equal texts keep their order.
void SortLabels(std::vector<TLabelRecord>& labels) {
  std::stable_sort(labels.begin(), labels.end(), [](const TLabelRecord& a, const TLabelRecord& b) {
    return a.Label.ToQString().compare(b.Label.ToQString(), Qt::CaseInsensitive) < 0;
  });
}

} // namespace

TfmEditLabels::TfmEditLabels(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("fmEditLabels"));
  setWindowTitle(QStringLiteral("Edit Labels"));
  BuildControls();
}

TfmEditLabels::~TfmEditLabels() {
  EndChildSignals(this);
}

void TfmEditLabels::BuildControls() {
  TChildFrame frame(this, {.caption = QStringLiteral("Edit Labels")});
  pnlCaption = frame.Strip();

  lblLabel = new QLabel(QStringLiteral("Label"), this);
  lblLabel->setObjectName(QStringLiteral("lblLabel"));
  QFont captionFont = lblLabel->font();
  captionFont.setBold(true);
  captionFont.setPixelSize(13);
  lblLabel->setFont(captionFont);

  osmpEdit = new QLineEdit(this);
  osmpEdit->setObjectName(QStringLiteral("osmpEdit"));
  osmpEdit->setMaxLength(kEditMaxLength);
  osmpEdit->setProperty("helpContext", 121);
  lblLabel->setBuddy(osmpEdit);
  TEnterNavigator::Install(osmpEdit);

  lbLabelList = new TTabListBox(this);
  lbLabelList->setObjectName(QStringLiteral("lbLabelList"));
  lbLabelList->setToolTip(QStringLiteral("Click on Inventory to Edit Definitions"));
  lbLabelList->setProperty("helpContext", 122);
  lbLabelList->SetItemText([this](int row) {
    return row >= 0 && row < int(labels.size()) ? labels[row].Label.ToQString() : QString();
  });

  auto* buttonPanel = new TButtonColumn(this, TButtonColumn::TFit::Fixed);
  btnSave = buttonPanel->AddButton("btnSave", QStringLiteral("&Save"), QStyle::SP_DialogSaveButton);
  btnSave->setProperty("helpContext", 123);
  btnUndo = buttonPanel->AddButton("btnUndo", QStringLiteral("&Undo"), QStyle::SP_ArrowBack);
  btnUndo->setProperty("helpContext", 124);
  btnDelete = buttonPanel->AddButton("btnDelete", QStringLiteral("&Delete"), QStyle::SP_TrashIcon);
  btnDelete->setProperty("helpContext", 125);
  btnHelp = buttonPanel->AddButton("btnHelp", QStringLiteral("&Help"), QStyle::SP_DialogHelpButton);
  btnClose =
      buttonPanel->AddButton("btnClose", QStringLiteral("&Close"), QStyle::SP_DialogCloseButton);
  buttonPanel->Done();

  auto* entry = new QVBoxLayout;
  entry->setSpacing(3);
  entry->addWidget(lblLabel);
  entry->addWidget(osmpEdit);
  entry->addStretch(1);
  osmpEdit->setMinimumWidth(220);
  // However small the window, the list shows as much of a label as the field it is edited in.
  lbLabelList->setMinimumWidth(osmpEdit->minimumWidth());

  auto* body = new QHBoxLayout;
  body->setContentsMargins(12, 12, 0, 12);
  body->setSpacing(16);
  body->addLayout(entry, 1);
  body->addWidget(lbLabelList, 1);
  body->addWidget(buttonPanel);
  frame.SetBody(body);

  setTabOrder(osmpEdit, lbLabelList);
  setTabOrder(lbLabelList, btnSave);
  setTabOrder(btnSave, btnUndo);
  setTabOrder(btnUndo, btnDelete);
  setTabOrder(btnDelete, btnHelp);
  setTabOrder(btnHelp, btnClose);

  ConnectGuarded(osmpEdit, &QLineEdit::textChanged, this, [this] { OnEditChanged(); });
  ConnectGuarded(lbLabelList, &TTabListBox::itemClicked, this,
                 [this](int row) { OnListClicked(row); });
  ConnectGuarded(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
  ConnectGuarded(btnUndo, &QPushButton::clicked, this, [this] { btnUndoClick(); });
  ConnectGuarded(btnDelete, &QPushButton::clicked, this, [this] { btnDeleteClick(); });
  ConnectGuarded(btnHelp, &QPushButton::clicked, this, [this] { btnHelpClick(); });
  ConnectGuarded(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });

  // Until a kind is loaded there is nothing to edit. The main window's commands are left alone
  // here: it sets them itself when it shows this window.
  for (QWidget* w :
       std::initializer_list<QWidget*>{osmpEdit, lbLabelList, btnSave, btnUndo, btnDelete})
    w->setEnabled(false);
}

void TfmEditLabels::SetLabelKind(int newKind) {
  kind = IsLabelKind(newKind) ? static_cast<TLabelKind>(newKind) : lkModel;
  TfmTables& tables = RequireTables();

  // The list box is held while the kind loads and comes back with the first label selected,
  // also when loading fails halfway.
  lbLabelList->BeginUpdate();
  TAtExit listReady([this] {
    lbLabelList->SetItemCount(int(labels.size()));
    lbLabelList->SetItemIndex(labels.empty() ? -1 : 0);
    lbLabelList->EndUpdate();
  });
  lbLabelList->SetItemCount(0);
  labels.clear();

  labels = tables.Rows(ixLabelKind, TKeyRange::Equal({int64_t{kind}}));
  SortLabels(labels);
}

int TfmEditLabels::SelectedIndex() const {
  const int row = lbLabelList->ItemIndex();
  return row >= 0 && row < int(labels.size()) ? row : -1;
}

void TfmEditLabels::ShowSelectedLabel() {
  TfmTables& tables = RequireTables();
  const int row = SelectedIndex();
  bool selected = false;
  if (row < 0) {
    tables.ClearBuffers();
  } else {
    const int32_t id = labels[row].InternalID;
    if (id == -1)
      throw ERovanta("Item Not Found");
    tables.FindRecord(rkLabel, id);
    selected = true;
  }

  const QString text = tables.LabelRec.Label.ToQString();
  filling = true;
  // Labels added from a combo may be longer than what may be typed here; such a label is shown
  // whole, so that renaming it can never cut it behind the user's back.
  osmpEdit->setMaxLength(std::max<int>(kEditMaxLength, text.size()));
  osmpEdit->setText(text);
  filling = false;

  osmpEdit->setEnabled(selected);
  if (selected)
    osmpEdit->setFocus(Qt::OtherFocusReason);
  SetEditState(false);
}

bool TfmEditLabels::Editing() const {
  return editing;
}

bool TfmEditLabels::CanClose() {
  return !Editing();
}

void TfmEditLabels::FormClose() {
  TfmTables& tables = RequireTables();
  if (!tables.TablesActive())
    return;
  LoadLabelList();
}

void TfmEditLabels::SetEditState(bool nowEditing) {
  editing = nowEditing;
  btnSave->setEnabled(nowEditing);
  btnUndo->setEnabled(nowEditing);
  btnDelete->setEnabled(!nowEditing && SelectedIndex() >= 0);
  lbLabelList->setEnabled(!nowEditing && !labels.empty());
  btnClose->setEnabled(!nowEditing);
  if (IMainHost* host = MainHost())
    host->SetCommandsEnabled(!nowEditing);
}

void TfmEditLabels::OnEditChanged() {
  if (!filling)
    SetEditState(true);
}

void TfmEditLabels::OnListClicked(int row) {
  if (row >= 0 && SelectedIndex() >= 0)
    ShowSelectedLabel();
}

void TfmEditLabels::btnSaveClick() {
  const QString text = osmpEdit->text();
  if (text.isEmpty())
    throw ERovanta("You must enter a label name");
  TfmTables& tables = RequireTables();
  // Two labels of one kind with the same text could not be told apart in a pick list; the text
  // is compared as it would be stored, letter case ignored, as a new label typed into a pick list
  // is.
  TLabelRecord renamed = tables.LabelRec;
  renamed.Label = text;
  const QString stored = renamed.Label.ToQString();
  for (const TLabelRecord& label : labels)
    if (label.InternalID != renamed.InternalID &&
        label.Label.ToQString().compare(stored, Qt::CaseInsensitive) == 0)
      return MergeInto(label);
  tables.LabelRec.Label = text;
  int32_t id = -1;
  tables.SaveRecord(rkLabel, id);
  // The renamed entry takes its place in text order and stays selected.
  const int32_t savedId = tables.LabelRec.InternalID;
  for (TLabelRecord& label : labels)
    if (label.InternalID == savedId) {
      label = tables.LabelRec;
      break;
    }
  SortLabels(labels);
  for (size_t row = 0; row < labels.size(); ++row)
    if (labels[row].InternalID == savedId) {
      lbLabelList->SetItemIndex(int(row));
      break;
    }
  lbLabelList->Repaint();
  ShowSelectedLabel();
  SetEditState(false);
}

void TfmEditLabels::MergeInto(TLabelRecord into) {
  TfmTables& tables = RequireTables();
  // The buffer still holds the label as stored; only the edit field has the new text.
  const TLabelRecord from = tables.LabelRec;
  const QString question =
      QStringLiteral(
          "%1 \"%2\" already exists. Merge \"%3\" into it? Every record that uses \"%3\" "
          "will then use \"%2\", and \"%3\" is deleted.")
          .arg(QString::fromUtf8(LabelKindCaption(kind)), into.Label.ToQString(),
               from.Label.ToQString());
  // The question runs a local event loop; the window may be gone when it returns.
  QPointer<TfmEditLabels> self(this);
  if (!Dialogs().ConfirmDefaultNo(question))
    return; // still editing: the text can be changed or undone
  tables.MergeLabel(from.InternalID, into.InternalID);
  // The cached vehicles and records hold label ids.
  ReloadCachedLists();
  if (!self)
    return;
  SetLabelKind(kind);
  for (size_t row = 0; row < labels.size(); ++row)
    if (labels[row].InternalID == into.InternalID)
      lbLabelList->SetItemIndex(int(row));
  ShowSelectedLabel();
}

void TfmEditLabels::btnUndoClick() {
  ShowSelectedLabel();
  SetEditState(false);
}

void TfmEditLabels::btnDeleteClick() {
  const int row = SelectedIndex();
  if (row < 0)
    return;
  TfmTables& tables = RequireTables();
  const TLabelRecord label = labels[row];
  const TKindRules& rules = RulesOf(kind);

  // The question below runs a local event loop; the window may be gone when it returns.
  QPointer<TfmEditLabels> self(this);
  lbLabelList->setEnabled(false);
  TAtExit listBack([self] {
    if (self)
      self->lbLabelList->setEnabled(!self->editing && !self->labels.empty());
  });
  const std::vector<TLabelPlace>& places = LabelPlaces(kind);
  for (size_t i = 0; i < places.size(); ++i)
    if (tables.LabelUsedAt(places[i], label.InternalID))
      throw ERovanta(rules.messages[i]);

  if (!Dialogs().Confirm(QString::fromLatin1(rules.question)))
    return;
  if (tables.Remove<TLabelRecord>(label.InternalID)) {
    if (!self)
      return;
    SetLabelKind(kind);
    ShowSelectedLabel();
  }
}

void TfmEditLabels::btnHelpClick() {
  ShowHelpContext(kHelpContext);
}

void TfmEditLabels::btnCloseClick() {
  CloseCurrentWindow();
}
