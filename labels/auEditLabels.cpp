#include "labels/auEditLabels.h"

#include "core/auLabelList.h"
#include "core/auTables.h"
#include "views/auLabelCombos.h"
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

// The limit for typing; ShowSelectedLabel raises it for a label that is already longer.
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
      /* lkModel */ {
          {QT_TRANSLATE_NOOP("TfmEditLabels", "Model is being used in a Saved Vehicle")},
          QT_TRANSLATE_NOOP("TfmEditLabels", "Are you sure you want to delete this Model?")},
      /* lkMake */
      {{QT_TRANSLATE_NOOP("TfmEditLabels", "Make is being used in a Saved Vehicle")},
       QT_TRANSLATE_NOOP("TfmEditLabels", "Are you sure you want to delete this Make?")},
      /* lkYear */
      {{QT_TRANSLATE_NOOP("TfmEditLabels", "Year is being used in a saved Vehicle")},
       QT_TRANSLATE_NOOP("TfmEditLabels", "Are you sure you want to delete this Year?")},
      /* lkDriver */
      {{QT_TRANSLATE_NOOP("TfmEditLabels", "Driver is a primary driver in a saved Vehicle")},
       QT_TRANSLATE_NOOP("TfmEditLabels", "Are you sure you want to delete this Driver?")},
      /* lkPurchasedFrom */
      {{QT_TRANSLATE_NOOP("TfmEditLabels",
                          "You have purchased a vehicle from this Business/Person")},
       QT_TRANSLATE_NOOP("TfmEditLabels", "Are you sure you want to delete this Business/Person?")},
      /* lkState: purchase, then insurance */
      {{QT_TRANSLATE_NOOP("TfmEditLabels", "State is being used in a Purchase Record"),
        QT_TRANSLATE_NOOP("TfmEditLabels", "This State is being used in an Insurance Purchase")},
       QT_TRANSLATE_NOOP("TfmEditLabels", "Are you sure you want to delete this State?")},
      /* lkAccessory */
      {{QT_TRANSLATE_NOOP("TfmEditLabels", "Accessory is being used in a Saved Vehicle")},
       QT_TRANSLATE_NOOP("TfmEditLabels", "Are you sure you want to delete this Accessory?")},
      /* lkAgent */
      {{QT_TRANSLATE_NOOP("TfmEditLabels", "Agent is being used in a Saved Insurance Purchase")},
       QT_TRANSLATE_NOOP("TfmEditLabels", "Are you sure you want to delete this Agent?")},
      /* lkCarrier */
      {{QT_TRANSLATE_NOOP("TfmEditLabels", "Carrier is being used in a Saved Insurance Purchase")},
       QT_TRANSLATE_NOOP("TfmEditLabels", "Are you sure you want to delete this Carrier?")},
      /* lkStation: service, then fuel; a station of a fuel purchase is reported with the service
         wording too */
      {{QT_TRANSLATE_NOOP("TfmEditLabels", "Station is being used in a Saved Service Record"),
        QT_TRANSLATE_NOOP("TfmEditLabels", "Station is being used in a Saved Service Record")},
       QT_TRANSLATE_NOOP("TfmEditLabels", "Are you sure you want to delete this Station?")},
      /* lkTechnician */
      {{QT_TRANSLATE_NOOP("TfmEditLabels", "Technician is being used in a Saved Service Record")},
       QT_TRANSLATE_NOOP("TfmEditLabels", "Are you sure you want to delete this Technician?")},
      /* lkServiceItem */
      {{QT_TRANSLATE_NOOP("TfmEditLabels", "Item is being used in a Saved Service Record")},
       QT_TRANSLATE_NOOP("TfmEditLabels", "Are you sure you want to delete this Item?")},
      /* lkNone: never edited */ {{}, ""},
      /* lkFuelGrade */
      {{QT_TRANSLATE_NOOP("TfmEditLabels", "Fuel Grade is being used in a Saved Fuel Purchase")},
       QT_TRANSLATE_NOOP("TfmEditLabels", "Are you sure you want to delete this Fuel Grade?")},
  };
  static_assert(std::size(rules) == LabelKindEnd);
  return rules[IsLabelKind(kind) ? kind : lkModel];
}

// Labels of one kind are listed by their text, letter case ignored; equal texts keep their order.
void SortLabels(std::vector<TLabelRecord>& labels) {
  // Sorting moves labels to other rows, so a row number kept from before no longer fits
  // afterwards.
  std::stable_sort(labels.begin(), labels.end(), [](const TLabelRecord& a, const TLabelRecord& b) {
    return a.Label.ToQString().compare(b.Label.ToQString(), Qt::CaseInsensitive) < 0;
  });
}

} // namespace

TfmEditLabels::TfmEditLabels(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("fmEditLabels"));
  setWindowTitle(tr("Edit Labels"));
  BuildControls();
}

TfmEditLabels::~TfmEditLabels() {
  // QWidget deletes the child widgets after this class's own members are gone. A signal sent by a
  // child at that point would reach a handler that uses labels or other members that no longer
  // exist.
  EndChildSignals(this);
}

void TfmEditLabels::BuildControls() {
  TChildFrame frame(this, {.caption = tr("Edit Labels")});
  pnlCaption = frame.Strip();

  lblLabel = new QLabel(tr("Label"), this);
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
  lbLabelList->setToolTip(tr("Click on Inventory to Edit Definitions"));
  lbLabelList->setProperty("helpContext", 122);
  lbLabelList->SetItemText([this](int row) {
    return row >= 0 && row < int(labels.size()) ? labels[row].Label.ToQString() : QString();
  });

  // The column widens to the longest caption of the language rather than cut it ("Rückgängig").
  auto* buttonPanel = new TButtonColumn(this, TButtonColumn::TFit::Grow);
  btnSave = buttonPanel->AddButton("btnSave", tr("&Save"), QStyle::SP_DialogSaveButton);
  btnSave->setProperty("helpContext", 123);
  btnUndo = buttonPanel->AddButton("btnUndo", tr("&Undo"), QStyle::SP_ArrowBack);
  btnUndo->setProperty("helpContext", 124);
  btnDelete = buttonPanel->AddButton("btnDelete", tr("&Delete"), QStyle::SP_TrashIcon);
  btnDelete->setProperty("helpContext", 125);
  btnHelp = buttonPanel->AddButton("btnHelp", tr("&Help"), QStyle::SP_DialogHelpButton);
  btnClose = buttonPanel->AddButton("btnClose", tr("&Close"), QStyle::SP_DialogCloseButton);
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
  // The list's row is checked against labels, so callers can index the vector with whatever is not
  // -1.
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
      throw ERovanta(tr("Item Not Found"));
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
  // An edit has to be saved or undone before the window may close.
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
  // Delete needs a selected label as well as no edit in progress.
  btnDelete->setEnabled(!nowEditing && SelectedIndex() >= 0);
  // A click on another row would replace the text being typed, so the list is locked during an
  // edit.
  lbLabelList->setEnabled(!nowEditing && !labels.empty());
  btnClose->setEnabled(!nowEditing);
  if (IMainHost* host = MainHost())
    host->SetCommandsEnabled(!nowEditing);
}

void TfmEditLabels::OnEditChanged() {
  // A change by the user starts an edit, and typing the old text back does not end it; that takes
  // Save or Undo.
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
    throw ERovanta(tr("You must enter a label name"));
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
      tr("%1 \"%2\" already exists. Merge \"%3\" into it? Every record that uses \"%3\" "
         "will then use \"%2\", and \"%3\" is deleted.")
          .arg(LabelKindName(kind), into.Label.ToQString(), from.Label.ToQString());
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
  // Typing changes the edit field but not the record, so showing the label afresh brings back the
  // saved text.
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
      throw ERovanta(tr(rules.messages[i]));

  if (!Dialogs().Confirm(tr(rules.question)))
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
