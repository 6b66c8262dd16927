/*
 * Builds the common record window, with an entry block over the vehicle list (and an optional
 * record list) and a button column at the right, and moves it between browsing and editing. The
 * constructor makes the frame and the vehicle list; after that the entries and any record list are
 * added, and EntryBlockDone closes the setup, since the tab order is taken from what exists by
 * then. The first change in a field passes through EntryChanged to SetEditState(true), which locks
 * the lists and offers Save and Undo. Both of those return through ShowEntry, which prepares the
 * buffer, fills the fields and ends in browsing. The shared filling counter tells the window's own
 * writes to its controls from the user's.
 */
#include "records/auRecordWindow.h"

#include "core/auLabelList.h"
#include "core/auTools.h"
#include "views/auLabelCombos.h"
#include "views/auListViews.h"
#include "widgets/TChildFrame.h"
#include "widgets/TDateField.h"
#include "widgets/TEnterNavigator.h"
#include "widgets/TLabelCombo.h"
#include "widgets/TMemo.h"
#include "widgets/TNumericField.h"
#include "widgets/TPictureField.h"
#include "widgets/TReportListView.h"
#include "widgets/TTitleStrip.h"
#include "widgets/TViewSelector.h"
#include "widgets/guardedConnect.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kCaptionPixels = 13;
constexpr int kVehicleListHelp = 26;
constexpr int kVehicleSelectorHelp = 24;

// Counts a nesting of the window's own filling of its controls.
class TFilling {
public:
  // A counter instead of a flag, because fillings nest: ShowEntry raises it to 1, EnableEntryBlock
  // inside it to 2, and on return it is 1 again, so the outer filling still counts. The destructor
  // lowers it on an exception too. The counter is held by reference and must outlive this object.
  explicit TFilling(int& counter) : count(counter) { ++count; }
  ~TFilling() { --count; }
  TFilling(const TFilling&) = delete;
  TFilling& operator=(const TFilling&) = delete;

private:
  int& count;
};

QLabel* MakeCaption(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setFont(recordLook::CaptionFont(label->font()));
  QPalette pal = label->palette();
  // The caption text is black whatever the palette of the desktop says.
  pal.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(pal);
  return label;
}

// A list's caption at the left and its "View By" selector at the right, above the list (or all
// three in one row).
QWidget* MakeListGroup(QWidget* parent, const QString& caption, TReportListView* list,
                       TViewSelector* selector, bool captionsAtLeft) {
  auto* group = new QWidget(parent);
  QLabel* listCaption = MakeCaption(caption, group);
  QLabel* viewCaption =
      MakeCaption(QCoreApplication::translate("TfmRecordWindow", "View By"), group);
  viewCaption->setBuddy(selector);
  listCaption->setBuddy(list);
  // The group becomes the parent of selector and list, so both live and die with it, although the
  // callers made them under another parent.
  selector->setParent(group);
  list->setParent(group);
  if (captionsAtLeft) {
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    grid->addWidget(viewCaption, 0, 0);
    grid->addWidget(selector, 0, 1, Qt::AlignLeft);
    grid->addWidget(listCaption, 1, 0, Qt::AlignTop);
    grid->addWidget(list, 1, 1);
    // Only the cell of the list stretches; the selector row and the caption column keep their
    // natural size.
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(1, 1);
    return group;
  }
  auto* head = new QHBoxLayout;
  head->setSpacing(6);
  head->addWidget(listCaption);
  head->addStretch(1);
  head->addWidget(viewCaption);
  head->addWidget(selector);
  auto* column = new QVBoxLayout(group);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(3);
  column->addLayout(head);
  column->addWidget(list, 1);
  return group;
}

} // namespace

namespace recordLook {
QFont CaptionFont(const QFont& base) {
  QFont font = base;
  font.setBold(true);
  // The pixel size replaces the size of the base font, so only its family and remaining traits
  // carry over.
  font.setPixelSize(kCaptionPixels);
  return font;
}
} // namespace recordLook

// ---------------------------------------------------------------------------------------------
// Building

TfmRecordWindow::TfmRecordWindow(const TOptions& windowOptions, QWidget* parent)
    : QWidget(parent), options(windowOptions) {
  setObjectName(options.objectName);
  setWindowTitle(options.caption);
  // The frame comes first: the vehicle list is put into pnlLists, and filling it can reach
  // FollowCurrentRows, which looks at the buttons.
  BuildFrame();
  BuildVehicleList();
}

TfmRecordWindow::~TfmRecordWindow() {
  // Qt deletes the child widgets in the base class destructor, when this class's members are
  // already gone. A signal sent by a child at that point would run a handler on a half destroyed
  // window, so the signals are ended here.
  EndChildSignals(this);
}

void TfmRecordWindow::BuildFrame() {
  TChildFrame frame(this, {.caption = options.caption});
  pnlCaption = frame.Strip();

  pnlEntry = new QWidget(this);
  // Maximum keeps the entry block from growing beyond its size hint; extra height goes to the
  // lists, which have the stretch in the left column.
  pnlEntry->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  pnlEntry->setObjectName(QStringLiteral("pnlEntry"));
  entryGrid = new QGridLayout(pnlEntry);
  entryGrid->setContentsMargins(0, 0, 0, 0);
  entryGrid->setHorizontalSpacing(10);
  entryGrid->setVerticalSpacing(1);

  auto* separator = new QFrame(this);
  separator->setObjectName(QStringLiteral("bvlSeparator"));
  separator->setFrameShape(QFrame::HLine);
  separator->setFrameShadow(QFrame::Sunken);

  pnlLists = new QWidget(this);
  pnlLists->setObjectName(QStringLiteral("pnlLists"));
  auto* lists = new QHBoxLayout(pnlLists);
  lists->setContentsMargins(0, 0, 0, 0);
  lists->setSpacing(10);

  // At least the classic button size; a larger system font widens the column rather than cutting
  // a caption.
  pnlButtons = new TButtonColumn(this, TButtonColumn::TFit::Grow);
  // Without this option btnNew and btnDelete stay null, so code that uses them has to test them
  // first.
  if (options.newAndDelete)
    btnNew = pnlButtons->AddButton("btnNew", tr("&New"), QStyle::SP_FileIcon);
  btnSave = pnlButtons->AddButton("btnSave", tr("&Save"), QStyle::SP_DialogSaveButton);
  btnUndo = pnlButtons->AddButton("btnUndo", tr("&Undo"), QStyle::SP_ArrowBack);
  if (options.newAndDelete)
    btnDelete = pnlButtons->AddButton("btnDelete", tr("&Delete"), QStyle::SP_TrashIcon);
  btnHelp = pnlButtons->AddButton("btnHelp", tr("&Help"), QStyle::SP_DialogHelpButton);
  btnClose = pnlButtons->AddButton("btnClose", tr("&Close"), QStyle::SP_DialogCloseButton);
  pnlButtons->Done();
  // The column's own least width stands in for its buttons' in the window's layout: a squeezed
  // window would take its room from the captions ("Rückgängig" losing its last letters) before the
  // lists. The widest caption's width is the least.
  pnlButtons->setMinimumWidth(std::max(pnlButtons->minimumWidth(), pnlButtons->sizeHint().width()));

  auto* left = new QVBoxLayout;
  left->setContentsMargins(10, 8, 0, 10);
  left->setSpacing(6);
  left->addWidget(pnlEntry);
  left->addWidget(separator);
  left->addWidget(pnlLists, 1);

  auto* body = new QHBoxLayout;
  body->setContentsMargins(0, 0, 0, 0);
  body->setSpacing(4);
  body->addLayout(left, 1);
  body->addWidget(pnlButtons);
  frame.SetBody(body);

  if (btnNew)
    ConnectGuarded(btnNew, &QPushButton::clicked, this, [this] { btnNewClick(); });
  // The lambdas call the handlers through this at the time of the click, so an override such as
  // TfmPurchase::btnSaveClick is reached even though the connection is made in the base
  // constructor.
  ConnectGuarded(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
  ConnectGuarded(btnUndo, &QPushButton::clicked, this, [this] { btnUndoClick(); });
  if (btnDelete)
    ConnectGuarded(btnDelete, &QPushButton::clicked, this, [this] { btnDeleteClick(); });
  ConnectGuarded(btnHelp, &QPushButton::clicked, this, [this] { btnHelpClick(); });
  ConnectGuarded(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
}

void TfmRecordWindow::BuildVehicleList() {
  rvAutos = new TReportListView(pnlLists);
  rvAutos->setObjectName(QStringLiteral("rvAutos"));
  rvAutos->setToolTip(options.vehicleListHint);
  rvAutos->setProperty("helpContext", kVehicleListHelp);
  rvAutos->AddField(rvfLabel, tr("Name"), 150);
  rvAutos->AddField(rvfModel, tr("Model"), 100);
  rvAutos->AddField(rvfYear, tr("Year"));
  rvAutos->AddField(rvfMake, tr("Make"), 100);
  rvAutos->AddView(QStringLiteral("Name__View"), tr("Name"),
                   {rvfLabel, rvfYear, rvfMake, rvfModel});
  rvAutos->AddView(QStringLiteral("Make_View"), tr("Make"), {rvfMake, rvfYear, rvfModel, rvfLabel});
  rvAutos->AddView(QStringLiteral("Model_View"), tr("Model"),
                   {rvfModel, rvfYear, rvfMake, rvfLabel});
  rvAutos->AddView(QStringLiteral("Year_View"), tr("Year"), {rvfYear, rvfModel, rvfMake, rvfLabel});
  rvAutos->SetColumnsResizable(false);
  rvAutos->SetColumnsFitWidth(true);
  // The list knows its rows only as void pointers; the cast holds because this list is filled with
  // TVehicleRecord rows. A field not named here gives an empty cell.
  rvAutos->SetCellText([](void* row, int field) -> QString {
    const auto* vehicle = static_cast<const TVehicleRecord*>(row);
    switch (field) {
    case rvfLabel:
      return vehicle->Name.ToQString();
    case rvfModel:
      return LabelText(vehicle->Model);
    case rvfYear:
      return LabelText(vehicle->Year);
    case rvfMake:
      return LabelText(vehicle->Make);
    default:
      return QString();
    }
  });
  rvAutos->SetActiveView(QStringLiteral("Year_View"));

  cbVehicleView = new TViewSelector(pnlLists);
  cbVehicleView->setObjectName(options.vehicleSelectorName);
  cbVehicleView->setToolTip(options.vehicleSelectorHint);
  cbVehicleView->setProperty("helpContext", kVehicleSelectorHelp);
  cbVehicleView->SetListView(rvAutos);
  TEnterNavigator::Install(cbVehicleView);

  pnlLists->layout()->addWidget(
      MakeListGroup(pnlLists, tr("Vehicles"), rvAutos, cbVehicleView, options.listCaptionsAtLeft));
  ConnectGuarded(rvAutos, &TReportListView::rowClicked, this, [this] { rvAutosClick(); });
  connect(rvAutos, &TReportListView::currentRowChanged, this, [this] { FollowCurrentRows(); });
  // LastVehicleID belongs to no single window: TakeOpeningFocus reads it to open on the vehicle
  // picked last. A null row is passed over, so emptying or refilling a list does not forget the
  // pick.
  connect(rvAutos, &TReportListView::currentRowChanged, this, [](void* row) {
    if (row)
      LastVehicleID = static_cast<const TVehicleRecord*>(row)->InternalID;
  });
  // Filled last, when the views, the cell text and the connections are in place, so that a current
  // row set by the filling is noticed.
  FillVehicleView(rvAutos);
}

TReportListView* TfmRecordWindow::CreateRecordList(const char* name, const QString& caption,
                                                   const QString& hint, int helpContext,
                                                   const char* selectorName,
                                                   const QString& selectorHint,
                                                   int selectorHelpContext) {
  // To be called before EntryBlockDone, which adds the record list to the tab order only if it
  // exists. The caller gets the list back without columns and adds its own.
  rvRecords = new TReportListView(pnlLists);
  rvRecords->setObjectName(QString::fromLatin1(name));
  rvRecords->setToolTip(hint);
  rvRecords->setProperty("helpContext", helpContext);
  rvRecords->SetColumnsFitWidth(true);
  cbRecordView = new TViewSelector(pnlLists);
  cbRecordView->setObjectName(QString::fromLatin1(selectorName));
  cbRecordView->setToolTip(selectorHint);
  cbRecordView->setProperty("helpContext", selectorHelpContext);
  cbRecordView->SetListView(rvRecords);
  TEnterNavigator::Install(cbRecordView);
  pnlLists->layout()->addWidget(
      MakeListGroup(pnlLists, caption, rvRecords, cbRecordView, options.listCaptionsAtLeft));
  ConnectGuarded(rvRecords, &TReportListView::rowClicked, this, [this] {
    // UpdateRecordList holds record clicks while it changes rows. Without this test a click
    // reported for the row it makes current would load the entry block again in the middle of a
    // save.
    if (recordClickHeld == 0)
      rvRecordsClick();
  });
  connect(rvRecords, &TReportListView::currentRowChanged, this, [this] { FollowCurrentRows(); });
  return rvRecords;
}

QLabel* TfmRecordWindow::AddEntry(QWidget* control, const char* name, const QString& caption,
                                  const QString& hint, int helpContext, int row, int column,
                                  int rowSpan, int columnSpan) {
  control->setParent(pnlEntry);
  control->setObjectName(QString::fromLatin1(name));
  if (!hint.isEmpty())
    control->setToolTip(hint);
  if (helpContext > 0)
    control->setProperty("helpContext", helpContext);
  QLabel* label = MakeCaption(caption, pnlEntry);
  label->setObjectName(QStringLiteral("lbl") + QString::fromLatin1(name));
  label->setBuddy(control);
  // An entry row takes two grid rows, the caption above and the control below. With row 1 and
  // rowSpan 2 the caption is in grid row 2 and the control starts in row 3 and spans 2 * 2 - 1 = 3
  // rows, to row 5, which is where the control of entry row 2 beside it ends too.
  entryGrid->addWidget(label, 2 * row, column, 1, columnSpan, Qt::AlignBottom);
  entryGrid->addWidget(control, 2 * row + 1, column, 2 * rowSpan - 1, columnSpan);
  // The order of the calls counts: it becomes the tab order, and the first control added is the
  // default for EntryFocus.
  entryControls.push_back(control);
  TEnterNavigator::Install(control);
  if (auto* memo = qobject_cast<TMemo*>(control)) {
    // The notes take the cells given them and no more (two lines at least): the lists below get
    // the height.
    const int twoLines = memo->fontMetrics().lineSpacing() * 2 + 10;
    if (rowSpan > 1) {
      // Ignored leaves the memo's own height wish out of the grid, so the neighbouring entries
      // decide the height of the rows it spans.
      memo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
      memo->setMinimumHeight(twoLines);
    } else {
      memo->setFixedHeight(twoLines);
    }
  }

  // qobject_cast also accepts derived classes, so the program's own field types are tried before
  // QComboBox and QLineEdit; ClearEntry keeps the same order. A control of a type not listed is
  // accepted, but changing it does not start an edit.
  auto changed = [this] { EntryChanged(); };
  if (auto* date = qobject_cast<TDateField*>(control))
    ConnectGuarded(date, &TDateField::changed, this, changed);
  else if (auto* number = qobject_cast<TNumericField*>(control))
    ConnectGuarded(number, &TNumericField::changed, this, changed);
  else if (auto* picture = qobject_cast<TPictureField*>(control))
    ConnectGuarded(picture, &TPictureField::changed, this, changed);
  else if (auto* memo = qobject_cast<TMemo*>(control))
    ConnectGuarded(memo, &TMemo::changed, this, changed);
  else if (auto* combo = qobject_cast<TLabelCombo*>(control))
    ConnectGuarded(combo, &TLabelCombo::changed, this, changed);
  else if (auto* choice = qobject_cast<QComboBox*>(control)) {
    // Picking an item and typing into an editable combo are reported by different signals. When
    // both arrive for one action, the second finds the window already editing and does nothing.
    ConnectGuarded(choice, &QComboBox::currentIndexChanged, this, changed);
    ConnectGuarded(choice, &QComboBox::editTextChanged, this, changed);
  } else if (auto* check = qobject_cast<QCheckBox*>(control))
    ConnectGuarded(check, &QCheckBox::toggled, this, changed);
  else if (auto* edit = qobject_cast<QLineEdit*>(control))
    ConnectGuarded(edit, &QLineEdit::textChanged, this, changed);
  return label;
}

QLabel* TfmRecordWindow::AddLabelEntry(TLabelCombo* combo, TLabelKind kind, const char* name,
                                       const QString& caption, const QString& hint, int helpContext,
                                       int row, int column, int columnSpan) {
  QLabel* label = AddEntry(combo, name, caption, hint, helpContext, row, column, 1, columnSpan);
  FillLabelCombo(kind, combo);
  // DropNewLabels goes through this list, so a label combo added with plain AddEntry would keep
  // offering labels that were given up.
  labelCombos.push_back(combo);
  ConnectGuarded(combo, &TLabelCombo::exited, this, [this, combo, kind] {
    // Leaving towards Undo or Close (a click takes the focus first) gives the typed text up.
    QWidget* next = QApplication::focusWidget();
    // Disabling a combo that has the focus makes it lose it, which is no leaving by the user,
    // hence the Filling test. What CheckNewLabel returns waits in newLabels until Save keeps it or
    // Undo drops it.
    if (!Filling() && next != btnUndo && next != btnClose)
      newLabels.Add(CheckNewLabel(combo, kind));
  });
  return label;
}

// A null button is accepted, so a window can set hints for New and Delete without asking whether
// it has them.
void TfmRecordWindow::SetButtonHint(QPushButton* button, const QString& hint, int helpContext) {
  if (!button)
    return;
  button->setToolTip(hint);
  if (helpContext > 0)
    button->setProperty("helpContext", helpContext);
}

void TfmRecordWindow::EntryBlockDone() {
  // Tab goes through the entries, then the buttons, then the lists with the selector before its
  // list. Qt takes the order in pairs, so a control left out here would break into the chain at an
  // unplanned place.
  std::vector<QWidget*> order = entryControls;
  for (QPushButton* b : {btnNew, btnSave, btnUndo, btnDelete, btnHelp, btnClose})
    if (b)
      order.push_back(b);
  order.push_back(cbVehicleView);
  order.push_back(rvAutos);
  if (rvRecords) {
    order.push_back(cbRecordView);
    order.push_back(rvRecords);
  }
  for (size_t i = 1; i < order.size(); ++i)
    setTabOrder(order[i - 1], order[i]);

  // Browsing, nothing loaded. The main window's commands are the main window's business here.
  {
    TFilling quiet(filling);
    ClearEntry();
  }
  EnableEntryBlock(false);
  btnSave->setEnabled(false);
  btnUndo->setEnabled(false);
  if (btnNew)
    btnNew->setEnabled(NewAllowed());
  if (btnDelete)
    btnDelete->setEnabled(DeleteAllowed());
}

// ---------------------------------------------------------------------------------------------
// State

bool TfmRecordWindow::Editing() const {
  // There is no separate flag: the Undo button's enabled state is the edit state. Switching that
  // button anywhere else also changes what CanClose, EntryChanged and TakeOpeningFocus decide.
  return btnUndo->isEnabled();
}

bool TfmRecordWindow::CanClose() {
  // An unfinished edit keeps the window open until it is saved or undone.
  return !Editing();
}

bool TfmRecordWindow::TakeOpeningFocus() {
  // The first row is the fallback. With vehicles 4, 7 and 9 listed, a LastVehicleID of 7 picks the
  // second row, while 12, which is not listed, leaves the pick at vehicle 4.
  void* pick = rvAutos->RowAt(0);
  for (int i = 0; i < rvAutos->RowCount(); ++i)
    if (static_cast<const TVehicleRecord*>(rvAutos->RowAt(i))->InternalID == LastVehicleID) {
      pick = rvAutos->RowAt(i);
      break;
    }
  if (!pick || Editing() || !rvAutos->isEnabled())
    return false;
  rvAutos->SetCurrentRow(pick);
  // Setting the current row alone does not load the vehicle's data, so the click handler is called
  // as if the user had clicked. The focus is set after it, because showing an entry can move the
  // focus to a field.
  rvAutosClick();
  rvAutos->setFocus(Qt::OtherFocusReason);
  return true;
}

std::vector<QWidget*> TfmRecordWindow::SwitchedControls() const {
  // Locked while editing: another vehicle or record picked then would change what the typed values
  // belong to.
  std::vector<QWidget*> switched{rvAutos, btnClose};
  if (options.vehicleSelectorLocks)
    switched.push_back(cbVehicleView);
  if (rvRecords) {
    switched.push_back(rvRecords);
    switched.push_back(cbRecordView);
  }
  return switched;
}

// Save and Undo are on exactly when New and Delete are off. The latter two also depend on the
// current rows, so leaving the edit asks NewAllowed and DeleteAllowed again instead of restoring
// an earlier state.
void TfmRecordWindow::SetEditState(bool editing) {
  btnSave->setEnabled(editing);
  btnUndo->setEnabled(editing);
  if (btnNew)
    btnNew->setEnabled(!editing && NewAllowed());
  if (btnDelete)
    btnDelete->setEnabled(!editing && DeleteAllowed());
  if (IMainHost* host = MainHost())
    host->SetCommandsEnabled(!editing);
  for (QWidget* w : SwitchedControls())
    w->setEnabled(!editing);
}

// During an edit nothing is done, since both buttons are off and SetEditState(false) works them
// out again at its end.
void TfmRecordWindow::FollowCurrentRows() {
  // A list emptied or refilled from elsewhere (a cached list reloaded) takes its current row with
  // it; New and Delete must not go on offering what that row allowed.
  if (!btnUndo || Editing())
    return;
  if (btnNew)
    btnNew->setEnabled(NewAllowed());
  if (btnDelete)
    btnDelete->setEnabled(DeleteAllowed());
}

void TfmRecordWindow::EntryChanged() {
  // Only the first change by the user gets past this test; later keystrokes find the window
  // already editing.
  if (Filling() || Editing())
    return;
  SetEditState(true);
}

void TfmRecordWindow::EnableEntryBlock(bool enable) {
  // Switching a control can take its focus away and make it send signals; counted as filling, they
  // neither start an edit nor register a label.
  TFilling quiet(filling);
  for (QWidget* w : entryControls)
    w->setEnabled(enable);
}

TVehicleRecord* TfmRecordWindow::CurrentVehicle() const {
  return static_cast<TVehicleRecord*>(rvAutos->CurrentRow());
}

int32_t TfmRecordWindow::CurrentVehicleID() const {
  const TVehicleRecord* vehicle = CurrentVehicle();
  // -1 means no vehicle; it is also the InternalID of a record that has not been stored.
  return vehicle ? vehicle->InternalID : -1;
}

bool TfmRecordWindow::DeleteAllowed() const {
  // Delete refers to the record list where there is one, otherwise to the vehicle list.
  // TRecordListWindow narrows this to the record shown in the entry block.
  return (rvRecords ? rvRecords : rvAutos)->CurrentRow() != nullptr;
}

QWidget* TfmRecordWindow::EntryFocus() const {
  // A null result makes ShowEntry leave the focus where it is.
  return entryControls.empty() ? nullptr : entryControls.front();
}

void TfmRecordWindow::RefillVehicleList() {
  FillVehicleView(rvAutos);
}

// ---------------------------------------------------------------------------------------------
// The entry block

void TfmRecordWindow::ShowEntry(bool edit) {
  // Runs on the way out even when PrepareBuffer throws, for instance for a record that is not
  // found, so the window is not left locked. It also means that ShowEntry(true) ends in browsing:
  // a loaded record can be typed into, but Save stays off until the first change.
  TAtExit browsing([this] { SetEditState(false); });
  bool enable = false;
  {
    TFilling quiet(filling);
    // The buffer must be ready before FillEntry copies it into the fields. The result says whether
    // the fields may be used, which can differ from edit.
    enable = PrepareBuffer(edit);
    FillEntry();
    EnableEntryBlock(enable);
  }
  if (enable)
    if (QWidget* focus = EntryFocus())
      focus->setFocus(Qt::OtherFocusReason);
}

void TfmRecordWindow::ClearEntry() {
  TFilling quiet(filling);
  for (QWidget* w : entryControls) {
    // A label combo is left with no selection, but a plain combo returns to its first item.
    // Controls of other types, such as a push button, are left as they are.
    if (auto* date = qobject_cast<TDateField*>(w))
      date->SetDateTime(0);
    else if (auto* number = qobject_cast<TNumericField*>(w))
      number->SetValue(0);
    else if (auto* picture = qobject_cast<TPictureField*>(w))
      picture->SetText(QString());
    else if (auto* memo = qobject_cast<TMemo*>(w))
      memo->SetText(QString());
    else if (auto* combo = qobject_cast<TLabelCombo*>(w))
      combo->SetSelectedIndex(-1);
    else if (auto* choice = qobject_cast<QComboBox*>(w))
      choice->setCurrentIndex(0);
    else if (auto* check = qobject_cast<QCheckBox*>(w))
      check->setChecked(false);
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
      edit->clear();
  }
}

// ---------------------------------------------------------------------------------------------
// Buttons

std::vector<int32_t> TfmRecordWindow::DropNewLabels() {
  const std::vector<int32_t> dropped = newLabels.Drop();
  // Removing the selected label can change a combo's text; without this guard that would count as
  // the user's change. The ids are returned so that an override can clear combos that are not in
  // labelCombos.
  TFilling quiet(filling);
  for (int32_t id : dropped)
    for (TLabelCombo* combo : labelCombos)
      combo->RemoveId(id);
  return dropped;
}

void TfmRecordWindow::btnNewClick() {
  // Set before ShowEntry, because PrepareBuffer asks for it to choose between cleared buffers and
  // the current record.
  isNewRecord = true;
  ShowEntry(true);
  // ShowEntry has just ended in browsing. A new record counts as being edited from the start, so
  // that Undo is offered before anything is typed.
  SetEditState(true);
}

void TfmRecordWindow::btnSaveClick() {
  // A failed check or write throws here and skips the rest: the window stays in the edit with the
  // typed values, and the new labels stay pending. StoreEntry still needs isNewRecord to tell an
  // added row from a changed one, so it is reset only afterwards, and before ShowEntry, which
  // would otherwise prepare another new record.
  StoreEntry();
  KeepNewLabels();
  isNewRecord = false;
  ShowEntry(false);
  SetEditState(false);
}

void TfmRecordWindow::btnUndoClick() {
  // The labels go first, so that the refilled combos no longer offer them. isNewRecord must be off
  // before ShowEntry, or PrepareBuffer would still treat the entry as a new record.
  DropNewLabels();
  isNewRecord = false;
  ShowEntry(false);
  SetEditState(false);
}

void TfmRecordWindow::btnHelpClick() {
  ShowHelpContext(options.helpContext);
}

void TfmRecordWindow::btnCloseClick() {
  CloseCurrentWindow();
}
