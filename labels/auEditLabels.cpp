/*
 * Lets the user rename and delete the labels of one kind. SetLabelKind loads them from the label
 * table into the labels vector, whose order is that of the list box rows; ShowSelectedLabel then
 * brings the selected one into the shared LabelRec buffer and the edit field, and must follow each
 * load. Typing switches the window to editing, which locks the list, Delete, Close and the main
 * window's commands until Save or Undo. Save writes LabelRec back, while Delete first searches the
 * tables that may use the label.
 */
#include "labels/auEditLabels.h"

#include "core/auLabelList.h"
#include "core/auTables.h"
#include "widgets/TEnterNavigator.h"
#include "widgets/TTabListBox.h"
#include "widgets/TTitleStrip.h"
#include "widgets/dialogService.h"
#include "widgets/guardedConnect.h"

#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <list>

namespace {

constexpr const char* KeyIndex = "InternalID";
// The limit for typing; ShowSelectedLabel raises it for a label that is already longer.
constexpr int kEditMaxLength = 30;
constexpr int kHelpContext = 120;

// Where a label of one kind may be in use, checked in this order before it is deleted.
struct TInUseCheck {
  // The index must be one over the field that holds the label's ID, because btnDeleteClick
  // searches it with that ID.
  TRecordKind table;
  const char* index;
  // Thrown as the error text when a record is found, which ends the deletion before the question
  // is asked.
  const char* message;
};

struct TKindRules {
  std::vector<TInUseCheck> checks;
  const char* question;
};

const TKindRules& RulesOf(TLabelKind kind) {
  // The rows are picked by the number of the kind, so they must stand in the order of TLabelKind,
  // starting with lkModel. A new kind needs its row at the matching place.
  static const TKindRules rules[] = {
      /* lkModel */ {{{rkVehicle, "ModelIndex", "Model is being used in a Saved Vehicle"}},
                     "Are you sure you want to delete this Model?"},
      /* lkMake */
      {{{rkVehicle, "MakeIndex", "Make is being used in a Saved Vehicle"}},
       "Are you sure you want to delete this Make?"},
      /* lkYear */
      {{{rkVehicle, "YearIndex", "Year is being used in a saved Vehicle"}},
       "Are you sure you want to delete this Year?"},
      /* lkDriver */
      {{{rkVehicle, "DriverIndex", "Driver is a primary driver in a saved Vehicle"}},
       "Are you sure you want to delete this Driver?"},
      /* lkPurchasedFrom */
      {{{rkPurchase, "FromIndex", "You have purchased a vehicle from this Business/Person"}},
       "Are you sure you want to delete this Business/Person?"},
      /* lkState */
      {{{rkPurchase, "StateIndex", "State is being used in a Purchase Record"},
        {rkInsurance, "StateIndex", "This State is being used in an Insurance Purchase"}},
       "Are you sure you want to delete this State?"},
      /* lkAccessory */
      {{{rkAccessory, "ACCIndex", "Accessory is being used in a Saved Vehicle"}},
       "Are you sure you want to delete this Accessory?"},
      /* lkAgent */
      {{{rkInsurance, "AgentIndex", "Agent is being used in a Saved Insurance Purchase"}},
       "Are you sure you want to delete this Agent?"},
      /* lkCarrier */
      {{{rkInsurance, "CarrierIndex", "Carrier is being used in a Saved Insurance Purchase"}},
       "Are you sure you want to delete this Carrier?"},
      /* lkStation: a station of a fuel purchase is reported with the service wording too */
      {{{rkService, "StationIndex", "Station is being used in a Saved Service Record"},
        {rkFuel, "StationIndex", "Station is being used in a Saved Service Record"}},
       "Are you sure you want to delete this Station?"},
      /* lkTechnician */
      {{{rkService, "TechIndex", "Technician is being used in a Saved Service Record"}},
       "Are you sure you want to delete this Technician?"},
      /* lkServiceItem */
      {{{rkService, "ItemIndex", "Item is being used in a Saved Service Record"}},
       "Are you sure you want to delete this Item?"},
  };
  // A kind past the last row falls back to the rules for models instead of reading beyond the
  // array.
  return rules[kind <= lkServiceItem ? kind : lkModel];
}

// Labels of one kind are listed by their text, letter case ignored; equal texts keep their order.
void SortLabels(std::vector<TLabelRecord>& labels) {
  // Sorting moves labels to other rows, so a row number kept from before no longer fits
  // afterwards.
  std::stable_sort(labels.begin(), labels.end(), [](const TLabelRecord& a, const TLabelRecord& b) {
    return a.Label.ToQString().compare(b.Label.ToQString(), Qt::CaseInsensitive) < 0;
  });
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption,
                        QStyle::StandardPixmap picture) {
  auto* button = new QPushButton(parent->style()->standardIcon(picture), caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setFixedSize(75, 25);
  return button;
}

} // namespace

TfmEditLabels::TfmEditLabels(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("fmEditLabels"));
  setWindowTitle(QStringLiteral("Edit Labels"));
  BuildControls();
}

TfmEditLabels::~TfmEditLabels() {
  // QWidget deletes the child widgets after this class's own members are gone. A signal sent by a
  // child at that point would reach a handler that uses labels or other members that no longer
  // exist.
  EndChildSignals(this);
}

void TfmEditLabels::BuildControls() {
  // A plain child widget does not paint its palette's window colour unless this is on.
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(240, 202, 166));
  setPalette(pal);

  pnlCaption = new TTitleStrip(QStringLiteral("Edit Labels"), this);
  pnlCaption->setObjectName(QStringLiteral("pnlCaption"));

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
  // The list box holds no texts of its own but asks for them by row, so its item count must follow
  // the size of labels. A row outside the vector gives an empty text.
  lbLabelList->SetItemText([this](int row) {
    return row >= 0 && row < int(labels.size()) ? labels[row].Label.ToQString() : QString();
  });

  auto* buttonPanel = new QFrame(this);
  buttonPanel->setObjectName(QStringLiteral("pnlButtons"));
  // The width is the button's 75 plus the layout's side margins of 5 and 6; a change to one of
  // them needs a change here.
  buttonPanel->setFixedWidth(86);
  btnSave =
      MakeButton(buttonPanel, "btnSave", QStringLiteral("&Save"), QStyle::SP_DialogSaveButton);
  btnSave->setProperty("helpContext", 123);
  btnUndo = MakeButton(buttonPanel, "btnUndo", QStringLiteral("&Undo"), QStyle::SP_ArrowBack);
  btnUndo->setProperty("helpContext", 124);
  btnDelete = MakeButton(buttonPanel, "btnDelete", QStringLiteral("&Delete"), QStyle::SP_TrashIcon);
  btnDelete->setProperty("helpContext", 125);
  btnHelp =
      MakeButton(buttonPanel, "btnHelp", QStringLiteral("&Help"), QStyle::SP_DialogHelpButton);
  btnClose =
      MakeButton(buttonPanel, "btnClose", QStringLiteral("&Close"), QStyle::SP_DialogCloseButton);

  auto* buttons = new QVBoxLayout(buttonPanel);
  buttons->setContentsMargins(5, 8, 6, 8);
  buttons->setSpacing(6);
  for (QPushButton* b : {btnSave, btnUndo, btnDelete, btnHelp, btnClose})
    buttons->addWidget(b);
  buttons->addStretch(1);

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
  // The edit field and the list share the width equally, while the button panel keeps its fixed
  // width.
  body->addLayout(entry, 1);
  body->addWidget(lbLabelList, 1);
  body->addWidget(buttonPanel);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  outer->addWidget(pnlCaption);
  outer->addLayout(body, 1);

  // Each call places its second widget right after its first, so the calls must run from the first
  // widget to the last.
  setTabOrder(osmpEdit, lbLabelList);
  setTabOrder(lbLabelList, btnSave);
  setTabOrder(btnSave, btnUndo);
  setTabOrder(btnUndo, btnDelete);
  setTabOrder(btnDelete, btnHelp);
  setTabOrder(btnHelp, btnClose);

  // textChanged is also sent when the program sets the text, which is why OnEditChanged looks at
  // the filling flag.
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

// Loads the labels of one kind and selects the first; a number outside the known kinds is taken as
// lkModel. The edit field and the buttons are not touched here, so ShowSelectedLabel has to be
// called afterwards.
void TfmEditLabels::SetLabelKind(int newKind) {
  kind =
      (newKind >= lkMake && newKind <= lkServiceItem) ? static_cast<TLabelKind>(newKind) : lkModel;
  TfmTables& tables = RequireTables();

  // The list box is held while the kind loads and comes back with the first label selected,
  // also when loading fails halfway.
  lbLabelList->BeginUpdate();
  // Being declared before byKind, this runs after the index scope has ended. The list then shows
  // as many rows as were loaded, or no selection when there are none.
  TAtExit listReady([this] {
    lbLabelList->SetItemCount(int(labels.size()));
    lbLabelList->SetItemIndex(labels.empty() ? -1 : 0);
    lbLabelList->EndUpdate();
  });
  // The count goes to 0 before the vector is emptied, so that the list has no rows left whose
  // labels are gone.
  lbLabelList->SetItemCount(0);
  labels.clear();

  ff2::TTable& t = tables.tblLabels_;
  TIndexScope byKind(t, "KindIndex");
  // The same value as lower and upper bound limits the walk to this one kind.
  t.SetRange({int64_t(kind)}, {int64_t(kind)});
  for (bool more = tables.FirstLabel(); more; more = tables.NextLabel()) {
    // Each record passes through the shared LabelRec and is copied from there. After the loop the
    // buffer holds the last one read, not the selected one.
    tables.LoadRecord(rkLabel);
    labels.push_back(tables.LabelRec);
  }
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
    // With nothing selected the buffers are emptied, so the text taken from LabelRec below does
    // not belong to a label shown earlier.
    tables.ClearBuffers();
  } else {
    const int32_t id = labels[row].InternalID;
    if (id == -1)
      throw ERovanta("Item Not Found");
    // The record is fetched from the table again, and it is this copy in LabelRec that
    // btnSaveClick later changes and saves.
    tables.FindRecord(rkLabel, id);
    selected = true;
  }

  const QString text = tables.LabelRec.Label.ToQString();
  // Both setMaxLength, which cuts a text that is too long, and setText can change the field. The
  // flag keeps OnEditChanged from taking that for typing. A label of 42 characters raises the
  // limit to 42, one of 12 leaves it at 30.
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
  if (!tables.tblLabels_.Active())
    return;
  // The label table is shared, so it goes back to its InternalID index and loses any range before
  // LoadLabelList runs; a range left on it would hide the labels of other kinds.
  tables.tblLabels_.SetIndexName(KeyIndex);
  tables.tblLabels_.CancelRange();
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
    throw ERovanta("You must enter a label name");
  TfmTables& tables = RequireTables();
  // Two labels of one kind with the same text could not be told apart in a pick list; the text
  // is compared as it would be stored, letter case ignored, as a new label typed into a pick list
  // is.
  TLabelRecord renamed = tables.LabelRec;
  // The new text goes into a copy first, so that LabelRec still holds the old one if the name is
  // refused. Reading it back from the copy gives the text in its stored form.
  renamed.Label = text;
  const QString stored = renamed.Label.ToQString();
  // The label itself is passed over by its ID, so changing only the case, from "ford" to "Ford",
  // is allowed.
  for (const TLabelRecord& label : labels)
    if (label.InternalID != renamed.InternalID &&
        label.Label.ToQString().compare(stored, Qt::CaseInsensitive) == 0)
      throw ERovanta(QString::fromUtf8(LabelKindCaption(kind)) + " \"" + label.Label.ToQString() +
                     "\" already exists");
  // From here on the shared buffer is changed. An error thrown above leaves the window in its
  // editing state with the typed text still in the field.
  tables.LabelRec.Label = text;
  int32_t id = -1;
  tables.SaveRecord(rkLabel, id);
  // The renamed entry takes its place in text order and stays selected.
  const int32_t savedId = tables.LabelRec.InternalID;
  // The copy in labels is replaced before sorting, because both the sort and the list box work
  // from it.
  for (TLabelRecord& label : labels)
    if (label.InternalID == savedId) {
      label = tables.LabelRec;
      break;
    }
  SortLabels(labels);
  // The row has to be looked up again by ID: renaming "Audi" to "Volvo" among Audi, BMW and Ford
  // moves it from row 0 to row 2.
  for (size_t row = 0; row < labels.size(); ++row)
    if (labels[row].InternalID == savedId) {
      lbLabelList->SetItemIndex(int(row));
      break;
    }
  lbLabelList->Repaint();
  ShowSelectedLabel();
  SetEditState(false);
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
  // A copy, because the vector may be reloaded while its label is still needed here.
  const TLabelRecord label = labels[row];
  const TKindRules& rules = RulesOf(kind);

  // The question below runs a local event loop; the window may be gone when it returns.
  QPointer<TfmEditLabels> self(this);
  lbLabelList->setEnabled(false);
  // Runs on every way out, also when an error is thrown, and touches the list only while the
  // window still exists.
  TAtExit listBack([self] {
    if (self)
      self->lbLabelList->setEnabled(!self->editing && !self->labels.empty());
  });
  // The lookup before the deletion searches for an InternalID, so the label table must be on that
  // index.
  tables.tblLabels_.SetIndexName(KeyIndex);
  // The list is declared outside the loop so that the scopes last until the method ends, and it
  // does not move a scope when another is added.
  std::list<TIndexScope> searched; // each table checked is back on InternalID on every exit

  for (const TInUseCheck& check : rules.checks) {
    ff2::TTable& t = tables.Table(check.table);
    searched.emplace_back(t, check.index);
    // One record that uses the label is enough to refuse. The later checks and the question are
    // then not reached.
    if (t.RecordCount() > 0 && t.FindKey(int64_t(label.InternalID)))
      throw ERovanta(check.message);
  }

  if (!Dialogs().Confirm(QString::fromLatin1(rules.question)))
    return;
  ff2::TTable& labelsTable = tables.tblLabels_;
  // The label is looked up again after the question, since Delete acts on the record the table
  // stands on and the label may be gone by then.
  if (labelsTable.RecordCount() > 0 && labelsTable.FindKey(int64_t(label.InternalID))) {
    labelsTable.Delete();
    // Nothing of the window may be used past this point if it was destroyed meanwhile.
    if (!self)
      return;
    // Reloading selects the first remaining label, and ShowSelectedLabel then fills the field and
    // sets the buttons to match, or disables them when none is left.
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
