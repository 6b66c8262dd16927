/*
 * Drives the label editor window with mouse clicks, key presses and direct handler calls, then
 * checks what it stores, lists, asks and tells the main window. A test adds its labels, opens the
 * editor on one kind, queues the answer to a coming question where one is expected, and then acts.
 * Calls to the main window land in a recording host, and questions and error boxes in the
 * fixture's dialogs. Deleting runs as one test body over a table of cases, each saving a record
 * that uses the label. The last tests repeat the naming, refusal and merge question with the
 * German translations installed.
 */
#include "core/IMainHost.h"
#include "core/auLanguage.h"
#include "core/auTablesInternals.h"
#include "labels/auEditLabels.h"
#include "common/localeScope.h"
#include "common/testSupport.h"
#include "common/translationScope.h"
#include "core/labelTestData.h"
#include "views/auLabelCombos.h"
#include "widgets/TTabListBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Stands in for the main window and records what the editor asks of it.
class TFakeHost : public IMainHost {
public:
  // Keeps the whole history rather than the last value, so a test can check the first call after
  // an action (front) as well as the state left at the end (back).
  void SetCommandsEnabled(bool enabled) override { commands.push_back(enabled); }
  // Only counts the request. The editor is not closed by it, so a test can go on reading the
  // window's controls after clicking Close.
  void actWindow() override { ++closeRuns; }
  void ShowHelp(int context) override { helpContexts.push_back(context); }

  // What the editor last told the main window; a window that never told it answers false.
  bool CommandsEnabled() const { return !commands.empty() && commands.back(); }
  std::vector<bool> commands;
  int closeRuns = 0;
  std::vector<int> helpContexts;
};

// The message of the error a handler raises; empty when it raises none.
std::string ErrorOf(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const ERovanta& e) {
    // Only ERovanta becomes text. An exception of another type passes through and fails the test
    // instead of being mistaken for a refusal.
    return e.what();
  }
  return std::string();
}

// Puts the editor and the recording host on top of the base fixture's label tables and dialogs.
// The host is declared before the editor, so it outlives it even when the members are destroyed in
// their normal reverse order.
class LabelEditor : public rovanta::test::TLabelDataTest {
protected:
  void SetUp() override {
    TLabelDataTest::SetUp();
    // Registered before a test can open an editor, because Open keeps what the editor tells the
    // main window while it is being opened.
    SetMainHost(&host);
  }
  void TearDown() override {
    // Taken down in the reverse of the order of use: the editor goes while its host is still
    // registered and the base fixture still stands, then the pointer to the host is withdrawn,
    // since the host dies with this fixture.
    editor.reset();
    SetMainHost(nullptr);
    TLabelDataTest::TearDown();
  }

  // Reads the stored row, not the cache that LabelText answers from. The two differ between a save
  // and the editor's close step, so a test of saving must use this one.
  std::string StoredText(int32_t id) { return StoredLabel(id).Label.str(); }

  // What a "Labels" command does: a new editor, its kind, shown, the first label shown.
  void Open(int kind) {
    // Without this the assignment below would build the new editor while the old one still exists,
    // since the right-hand side is evaluated before the old object is deleted.
    editor.reset();
    editor = std::make_unique<TfmEditLabels>();
    editor->resize(520, 300);
    editor->SetLabelKind(kind);
    editor->show();
    QApplication::setActiveWindow(editor.get());
    // A Qt widget has keyboard focus only while its window is active, so the tests that check
    // hasFocus depend on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    editor->ShowSelectedLabel();
    // Splits the record in two. The calls made while opening are kept aside and host.commands
    // starts empty, so its front is the first call caused by the test's own action. Until the
    // editor speaks again, CommandsEnabled answers false.
    commandsAtOpening = host.commands;
    host.commands.clear();
  }
  QStringList ListTexts() const {
    QStringList texts;
    for (int i = 0; i < editor->lbLabelList->ItemCount(); ++i)
      texts << editor->lbLabelList->ItemText(i);
    return texts;
  }
  void ClickRow(int row) {
    TTabListBox* list = editor->lbLabelList;
    // The row counts from 0 in the order shown, not the order added: with Aral, Shel and Shell
    // listed, row 1 is Shel. visualRect answers in the viewport's coordinates, which is why the
    // click goes to the viewport and not to the list itself.
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
  }
  // Types over the field's text, one key press per character (letters outside ASCII included).
  void TypeInEdit(const QString& text) {
    editor->osmpEdit->setFocus();
    // With everything selected, the first character typed replaces the old text. An empty text
    // sends no key at all and so leaves the field as it was; a test that needs an empty field has
    // to delete its way there.
    editor->osmpEdit->selectAll();
    for (const QChar ch : text) {
      // The field takes the letter from the event's text and not from the key code, so one unknown
      // key code serves for every letter. The press alone is enough, as a line edit inserts on the
      // press and not on the release.
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(editor->osmpEdit, &press);
    }
  }

  std::vector<bool> commandsAtOpening; // what the editor told the main window while opening
  TFakeHost host;
  std::unique_ptr<TfmEditLabels> editor;
};

// ---------- deleting: the in-use checks of every kind ----------

struct TInUseCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold no spaces
  // or punctuation, or GoogleTest refuses it.
  const char* name;
  TLabelKind kind;
  // Saves rows that refer to the label.
  std::function<void(TfmTables&, int32_t label)> use;
  // The whole message, compared exactly, as is the question below. A change of wording in the
  // editor has to be made here too.
  const char* error;
  const char* question;
};

void SaveVehicleWith(TfmTables& t, const std::function<void(TVehicleRecord&)>& set) {
  // The record buffer belongs to the tables and is used again by later saves. Clearing it first
  // keeps fields of an earlier row out of this one; the callback then sets the reference under
  // test, and SaveRecord stores the buffer as it stands.
  t.VehicleRec.Clear();
  t.VehicleRec.Name = "Car";
  set(t.VehicleRec);
  int32_t id;
  t.SaveRecord(rkVehicle, id);
}
void SavePurchaseWith(TfmTables& t, const std::function<void(TPurchaseRecord&)>& set) {
  t.PurchaseRec.Clear();
  t.PurchaseRec.VehicleIntID = 1;
  set(t.PurchaseRec);
  int32_t id;
  t.SaveRecord(rkPurchase, id);
}
void SaveInsuranceWith(TfmTables& t, const std::function<void(TInsuranceRecord&)>& set) {
  t.InsuranceRec.Clear();
  t.InsuranceRec.VehicleIntID = 1;
  set(t.InsuranceRec);
  int32_t id;
  t.SaveRecord(rkInsurance, id);
}
void SaveServiceWith(TfmTables& t, const std::function<void(TServiceRecord&)>& set) {
  t.ServiceRec.Clear();
  t.ServiceRec.VehicleIntID = 1;
  set(t.ServiceRec);
  int32_t id;
  t.SaveRecord(rkService, id);
}

// One row for each way of holding a label that is tried. State and station have several, because
// records of two sorts can refer to them and each sort has to block the deletion by itself.
const TInUseCase kInUseCases[] = {
    {"Model", lkModel,
     [](TfmTables& t, int32_t l) { SaveVehicleWith(t, [l](auto& r) { r.Model = l; }); },
     "Model is being used in a Saved Vehicle", "Are you sure you want to delete this Model?"},
    {"Make", lkMake,
     [](TfmTables& t, int32_t l) { SaveVehicleWith(t, [l](auto& r) { r.Make = l; }); },
     "Make is being used in a Saved Vehicle", "Are you sure you want to delete this Make?"},
    {"Year", lkYear,
     [](TfmTables& t, int32_t l) { SaveVehicleWith(t, [l](auto& r) { r.Year = l; }); },
     "Year is being used in a saved Vehicle", "Are you sure you want to delete this Year?"},
    {"Driver", lkDriver,
     [](TfmTables& t, int32_t l) { SaveVehicleWith(t, [l](auto& r) { r.Driver = l; }); },
     "Driver is a primary driver in a saved Vehicle",
     "Are you sure you want to delete this Driver?"},
    {"Seller", lkPurchasedFrom,
     [](TfmTables& t, int32_t l) { SavePurchaseWith(t, [l](auto& r) { r.FromIntID = l; }); },
     "You have purchased a vehicle from this Business/Person",
     "Are you sure you want to delete this Business/Person?"},
    {"StateOfPurchase", lkState,
     [](TfmTables& t, int32_t l) { SavePurchaseWith(t, [l](auto& r) { r.State = l; }); },
     "State is being used in a Purchase Record", "Are you sure you want to delete this State?"},
    {"StateOfInsuranceOnly", lkState,
     [](TfmTables& t, int32_t l) { SaveInsuranceWith(t, [l](auto& r) { r.State = l; }); },
     "This State is being used in an Insurance Purchase",
     "Are you sure you want to delete this State?"},
    {"StateOfBoth", lkState,
     [](TfmTables& t, int32_t l) {
       // The insurance is saved first, yet the purchase's message is the one expected: when both
       // hold the state, the purchase is reported, whatever the order of saving.
       SaveInsuranceWith(t, [l](auto& r) { r.State = l; });
       SavePurchaseWith(t, [l](auto& r) { r.State = l; });
     },
     "State is being used in a Purchase Record", "Are you sure you want to delete this State?"},
    {"Accessory", lkAccessory,
     [](TfmTables& t, int32_t l) {
       t.AccessoryRec.Clear();
       t.AccessoryRec.VehicleIntID = 1;
       t.AccessoryRec.ACCIntID = l;
       int32_t id;
       t.SaveRecord(rkAccessory, id);
     },
     "Accessory is being used in a Saved Vehicle",
     "Are you sure you want to delete this Accessory?"},
    {"Agent", lkAgent,
     [](TfmTables& t, int32_t l) { SaveInsuranceWith(t, [l](auto& r) { r.AgentIntID = l; }); },
     "Agent is being used in a Saved Insurance Purchase",
     "Are you sure you want to delete this Agent?"},
    {"Carrier", lkCarrier,
     [](TfmTables& t, int32_t l) { SaveInsuranceWith(t, [l](auto& r) { r.CarrierIntID = l; }); },
     "Carrier is being used in a Saved Insurance Purchase",
     "Are you sure you want to delete this Carrier?"},
    {"StationOfService", lkStation,
     [](TfmTables& t, int32_t l) { SaveServiceWith(t, [l](auto& r) { r.StationIntID = l; }); },
     "Station is being used in a Saved Service Record",
     "Are you sure you want to delete this Station?"},
    {"StationOfFuelOnly", lkStation,
     [](TfmTables& t, int32_t l) {
       // No service record holds this station, so the case passes only if the check looks through
       // the fill-ups as well.
       t.FuelRec.Clear();
       t.FuelRec.VehicleIntID = 1;
       t.FuelRec.StationIntID = l;
       int32_t id;
       t.SaveRecord(rkFuel, id);
     },
     "Station is being used in a Saved Service Record",
     "Are you sure you want to delete this Station?"},
    {"Technician", lkTechnician,
     [](TfmTables& t, int32_t l) { SaveServiceWith(t, [l](auto& r) { r.TechIntID = l; }); },
     "Technician is being used in a Saved Service Record",
     "Are you sure you want to delete this Technician?"},
    {"ServiceItem", lkServiceItem,
     [](TfmTables& t, int32_t l) { SaveServiceWith(t, [l](auto& r) { r.ItemIntId = l; }); },
     "Item is being used in a Saved Service Record", "Are you sure you want to delete this Item?"},
    // On the second tank: the grade is in use whichever tank its fill-up is of.
    {"FuelGrade", lkFuelGrade,
     [](TfmTables& t, int32_t l) {
       TFuelRecord fill;
       fill.VehicleIntID = 1;
       fill.Tank = 2;
       fill.GradeIntID = l;
       t.Write(fill);
     },
     "Fuel Grade is being used in a Saved Fuel Purchase",
     "Are you sure you want to delete this Fuel Grade?"},
};

// GoogleTest finds this by the type of its argument and uses it to describe the parameter; without
// it, a failure would show the struct as raw bytes.
void PrintTo(const TInUseCase& c, std::ostream* os) {
  *os << c.name;
}

// Adds the case to the fixture, so that each TEST_P written for this class runs once for every row
// of the table, with a fresh editor, host and tables each time.
class LabelEditorDelete : public LabelEditor, public ::testing::WithParamInterface<TInUseCase> {};

TEST_P(LabelEditorDelete, ALabelInUseStaysAndAFreeOneGoesOnlyOnYes) {
  const TInUseCase& c = GetParam();
  // The leading letters fix the order of the list: the used label is row 0, on which the editor
  // opens, and the spare one is row 1.
  const int32_t used = AddLabel(c.kind, "A used");
  const int32_t spare = AddLabel(c.kind, "B spare");
  // A label of some kind other than the one tested: Model when that is Make, otherwise Make. It
  // has the same text as the spare label, so a list or a deletion that went by text alone would
  // show three rows or remove the wrong one.
  const int32_t otherKind = AddLabel(c.kind == lkMake ? lkModel : lkMake, "B spare");
  c.use(*tables, used);
  // Rows of the other kind's tables that use a different label must not count.
  SaveServiceWith(*tables, [otherKind](auto& r) { r.StationIntID = otherKind; });
  Open(c.kind);
  ASSERT_EQ(ListTexts(), (QStringList{"A used", "B spare"}));

  // The label in use: the error, no question, nothing changed, everything put back.
  EXPECT_EQ(ErrorOf([&] { editor->btnDeleteClick(); }), c.error);
  // The use is checked before the user is asked. A question here would invite a Yes that could not
  // be carried out.
  EXPECT_TRUE(dialogs.asked.empty());
  EXPECT_TRUE(LabelStored(used));
  EXPECT_TRUE(editor->lbLabelList->isEnabled());
  // The refusal leaves the handler as an exception, which would skip any restoring done only at
  // the handler's end. So the index of each table is checked on this path, and again after a
  // deletion that succeeds.
  for (ff2::TTable* t : TTablesInternals::TableList(*tables))
    EXPECT_TRUE(OnKeyIndex(*t)) << t->TableName();

  // The free label: No keeps it ...
  ClickRow(1);
  ASSERT_EQ(editor->osmpEdit->text(), "B spare");
  // Queued before the handler runs, because the question is asked and answered inside the call.
  dialogs.QueueAnswer(TDlgResult::No);
  // The handler is called directly here, so an error would reach ErrorOf. Through a click on the
  // button it would end in the error box instead.
  EXPECT_EQ(ErrorOf([&] { editor->btnDeleteClick(); }), "");
  EXPECT_EQ(dialogs.Questions(), QStringList{c.question});
  EXPECT_TRUE(LabelStored(spare));
  EXPECT_EQ(ListTexts().size(), 2);
  EXPECT_EQ(editor->lbLabelList->ItemIndex(), 1);

  // ... Yes deletes it and reloads the kind.
  dialogs.QueueAnswer(TDlgResult::Yes);
  EXPECT_EQ(ErrorOf([&] { editor->btnDeleteClick(); }), "");
  EXPECT_FALSE(LabelStored(spare));
  EXPECT_TRUE(LabelStored(otherKind));
  EXPECT_EQ(ListTexts(), QStringList{"A used"});
  EXPECT_EQ(editor->osmpEdit->text(), "A used");
  EXPECT_TRUE(editor->lbLabelList->isEnabled());
  for (ff2::TTable* t : TTablesInternals::TableList(*tables))
    EXPECT_TRUE(OnKeyIndex(*t)) << t->TableName();
}

// The case's name replaces the running number, giving names such as
// EveryKind/LabelEditorDelete.ALabelInUseStaysAndAFreeOneGoesOnlyOnYes/Model, by which a single
// case can be picked out.
INSTANTIATE_TEST_SUITE_P(EveryKind, LabelEditorDelete, ::testing::ValuesIn(kInUseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------- browsing and editing ----------

TEST_F(LabelEditor, AKindWithoutLabelsOffersNothingToEdit) {
  AddLabel(lkMake, "Ford");
  // Dirties the shared buffer on purpose. If it were empty from the start, the comparison with a
  // default TLabelRecord below would pass even if the editor cleared nothing.
  tables->LabelRec.Label = "left over";
  Open(lkAgent);

  EXPECT_EQ(editor->lbLabelList->ItemCount(), 0);
  EXPECT_FALSE(editor->lbLabelList->isEnabled());
  EXPECT_EQ(editor->osmpEdit->text(), "");
  EXPECT_FALSE(editor->osmpEdit->isEnabled());
  EXPECT_FALSE(editor->btnSave->isEnabled());
  EXPECT_FALSE(editor->btnUndo->isEnabled());
  EXPECT_FALSE(editor->btnDelete->isEnabled());
  EXPECT_TRUE(editor->btnClose->isEnabled());
  EXPECT_EQ(tables->LabelRec, TLabelRecord()); // all buffers cleared
  EXPECT_TRUE(editor->CanClose());
}

// At its smallest the editor still shows a label of ordinary length whole in its list.
TEST_F(LabelEditor, AtItsSmallestTheListShowsALabelWhole) {
  AddLabel(lkStation, "Highway 9 Fuel Stop");
  Open(lkStation);
  editor->resize(editor->minimumSizeHint());
  // Lets the layout work posted by the resize finish, so that the width read next belongs to the
  // new size.
  QCoreApplication::processEvents();
  const QWidget* rows = editor->lbLabelList->viewport();
  EXPECT_GE(rows->width(), rows->fontMetrics().horizontalAdvance("Highway 9 Fuel Stop") + 8);
}

TEST_F(LabelEditor, OpensOnTheFirstLabelInTextOrderIgnoringCase) {
  // Added in the reverse of the expected order, so the order of adding cannot pass for sorting. A
  // comparison that minds the case would put Bravo before alpha.
  AddLabel(lkDriver, "charlie");
  AddLabel(lkDriver, "Bravo");
  AddLabel(lkDriver, "alpha");
  AddLabel(lkModel, "Aardvark"); // another kind
  Open(lkDriver);

  EXPECT_EQ(editor->findChild<QWidget*>("pnlCaption") != nullptr, true);
  EXPECT_EQ(ListTexts(), (QStringList{"alpha", "Bravo", "charlie"}));
  EXPECT_EQ(editor->lbLabelList->ItemIndex(), 0);
  EXPECT_EQ(editor->osmpEdit->text(), "alpha");
  EXPECT_TRUE(editor->osmpEdit->hasFocus());
  EXPECT_TRUE(editor->btnDelete->isEnabled());
  EXPECT_FALSE(editor->btnSave->isEnabled());
  ASSERT_FALSE(commandsAtOpening.empty()) << "the editor never told the main window";
  EXPECT_TRUE(commandsAtOpening.back()) << "opened with the commands off";

  ClickRow(2);
  EXPECT_EQ(editor->osmpEdit->text(), "charlie");

  // An unknown kind number means models.
  Open(42);
  EXPECT_EQ(editor->LabelKind(), lkModel);
  EXPECT_EQ(ListTexts(), QStringList{"Aardvark"});
}

TEST_F(LabelEditor, TypingEntersEditingAndUndoLeavesIt) {
  AddLabel(lkMake, "Ford");
  AddLabel(lkMake, "Opel");
  Open(lkMake);

  QTest::keyClicks(editor->osmpEdit, "x");
  EXPECT_TRUE(editor->Editing());
  EXPECT_FALSE(editor->CanClose());
  EXPECT_TRUE(editor->btnSave->isEnabled());
  EXPECT_TRUE(editor->btnUndo->isEnabled());
  EXPECT_FALSE(editor->btnDelete->isEnabled());
  EXPECT_FALSE(editor->btnClose->isEnabled());
  EXPECT_FALSE(editor->lbLabelList->isEnabled());
  // Guards the line below, since front of an empty vector is undefined. Open emptied the record,
  // so the first entry is the answer to the key just typed: the commands go off as soon as editing
  // starts.
  ASSERT_FALSE(host.commands.empty());
  EXPECT_FALSE(host.commands.front());

  QTest::mouseClick(editor->btnUndo, Qt::LeftButton);
  EXPECT_FALSE(editor->Editing());
  EXPECT_TRUE(editor->CanClose());
  EXPECT_EQ(editor->osmpEdit->text(), "Ford");
  EXPECT_TRUE(editor->btnClose->isEnabled());
  EXPECT_TRUE(editor->btnDelete->isEnabled());
  EXPECT_TRUE(editor->lbLabelList->isEnabled());
  EXPECT_TRUE(host.CommandsEnabled());
  EXPECT_EQ(StoredText(editor->Labels()[0].InternalID), "Ford");
}

TEST_F(LabelEditor, RenamingSavesInPlaceAndReachesThePickListsOnClose) {
  const int32_t alpha = AddLabel(lkStation, "Alpha");
  AddLabel(lkStation, "Mobil");
  // Fills the label cache before the rename, so that it holds the old text and the checks below
  // can tell the save from the later refresh.
  LoadLabelList();
  Open(lkStation);

  TypeInEdit("Zeta");
  QTest::mouseClick(editor->btnSave, Qt::LeftButton);
  EXPECT_FALSE(editor->Editing());
  EXPECT_TRUE(host.CommandsEnabled());
  EXPECT_EQ(StoredText(alpha), "Zeta");
  // It moves to its place in text order and stays selected.
  EXPECT_EQ(ListTexts(), (QStringList{"Mobil", "Zeta"}));
  // Alpha was row 0; as Zeta it sorts after Mobil and becomes row 1. The selection follows the
  // label and does not stay at the old row number.
  EXPECT_EQ(editor->lbLabelList->ItemIndex(), 1);
  EXPECT_EQ(editor->osmpEdit->text(), "Zeta");
  EXPECT_EQ(tables->Count(rkLabel), 2); // edited, not appended

  // The cache still has the old text until the editor's close step.
  EXPECT_EQ(LabelText(alpha), "Alpha");
  editor->FormClose();
  EXPECT_EQ(LabelText(alpha), "Zeta");
  EXPECT_TRUE(OnKeyIndex(TTablesInternals::Table(*tables, rkLabel)));
  // A range left on the label table would limit which rows its next user sees.
  EXPECT_FALSE(TTablesInternals::Table(*tables, rkLabel).HasRange());

  Open(lkStation);
  EXPECT_EQ(ListTexts(), (QStringList{"Mobil", "Zeta"}));
}

// Two labels of one kind may not share a text, whatever its letter case: a rename to another
// label's text offers to merge the two, and No changes nothing. The label's own text in other
// letters, and a text of another kind, are taken.
TEST_F(LabelEditor, ARenameToAnotherLabelsTextOfTheKindAsksToMergeAndNoKeepsBoth) {
  const int32_t shell = AddLabel(lkStation, "Shell");
  AddLabel(lkStation, "Corner Gas");
  AddLabel(lkMake, "Texaco");
  Open(lkStation);
  ClickRow(1);
  ASSERT_EQ(editor->osmpEdit->text(), "Shell");

  for (const char* typed : {"Corner Gas", "corner GAS"}) {
    SCOPED_TRACE(typed);
    // Each pass expects exactly one question, so the one asked in the pass before has to go first.
    dialogs.asked.clear();
    TypeInEdit(typed);
    dialogs.QueueAnswer(TDlgResult::No);
    QTest::mouseClick(editor->btnSave, Qt::LeftButton);
    EXPECT_EQ(dialogs.Questions(),
              QStringList{"Station \"Corner Gas\" already exists. Merge \"Shell\" into it? Every "
                          "record that uses \"Shell\" will then use \"Corner Gas\", and \"Shell\" "
                          "is deleted."});
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].buttons, TDlgButtons::YesNoDefaultNo);
    EXPECT_TRUE(dialogs.Errors().isEmpty());
    // No returns to the field with the typed text still unsaved. That is why each pass ends with
    // Undo, which brings back Shell for the next one.
    EXPECT_TRUE(editor->Editing());
    EXPECT_EQ(StoredText(shell), "Shell");
    EXPECT_EQ(tables->Count(rkLabel), 3);
    QTest::mouseClick(editor->btnUndo, Qt::LeftButton);
  }

  dialogs.asked.clear();
  // Three texts that no other station has: its own in capitals, one that only a make has, and a
  // new one. Each save starts from the name the one before left, and Amoco finally sorts before
  // Corner Gas, so the label ends at row 0.
  for (const char* typed : {"SHELL", "Texaco", "Amoco"}) {
    TypeInEdit(typed);
    QTest::mouseClick(editor->btnSave, Qt::LeftButton);
    EXPECT_FALSE(editor->Editing()) << typed;
    EXPECT_EQ(StoredText(shell), typed);
  }
  EXPECT_TRUE(dialogs.Errors().isEmpty()) << dialogs.Errors().join('\n').toStdString();
  EXPECT_EQ(ListTexts(), (QStringList{"Amoco", "Corner Gas"}));
  EXPECT_EQ(editor->lbLabelList->ItemIndex(), 0);
}

TEST_F(LabelEditor, SavingAnEmptyNameIsRefused) {
  const int32_t id = AddLabel(lkYear, "1998");
  Open(lkYear);
  // Types a letter and deletes it again, because typing an empty text would send no key and leave
  // 1998 in the field.
  TypeInEdit("x");
  QTest::keyClick(editor->osmpEdit, Qt::Key_Backspace);
  ASSERT_EQ(editor->osmpEdit->text(), "");

  EXPECT_EQ(ErrorOf([&] { editor->btnSaveClick(); }), "You must enter a label name");
  EXPECT_TRUE(editor->Editing());
  EXPECT_FALSE(host.CommandsEnabled());
  EXPECT_EQ(StoredText(id), "1998");

  // Clicked, the error ends at the button's handler and is shown in the error box; it never
  // travels back through the click's dispatch.
  EXPECT_NO_THROW(QTest::mouseClick(editor->btnSave, Qt::LeftButton));
  EXPECT_EQ(dialogs.Errors(), QStringList{"You must enter a label name"});
  EXPECT_TRUE(editor->Editing());
  EXPECT_EQ(StoredText(id), "1998");
}

TEST_F(LabelEditor, TheFieldTakesThirtyCharactersAndAnyLetters) {
  const int32_t id = AddLabel(lkMake, "Ford");
  Open(lkMake);

  // Ten of the forty characters are dropped by the field. The thirty left are never saved: the
  // next text is typed over them.
  TypeInEdit(QString(40, QLatin1Char('k')));
  EXPECT_EQ(editor->osmpEdit->text(), QString(30, QLatin1Char('k')));

  for (const char* text : {"Citroën", "Škoda"}) {
    TypeInEdit(QString::fromUtf8(text));
    editor->btnSaveClick();
    EXPECT_EQ(StoredText(id), text);
    EXPECT_EQ(ListTexts(), QStringList{QString::fromUtf8(text)});
  }
}

TEST_F(LabelEditor, ALongerLabelFromAComboIsShownWholeAndNotCutBySavingIt) {
  const std::string longName(45, 'w');
  // Stored directly and so not held to the field's thirty characters; 45 are there when the editor
  // opens.
  const int32_t id = AddLabel(lkPurchasedFrom, longName);
  Open(lkPurchasedFrom);
  EXPECT_EQ(editor->osmpEdit->text().toStdString(), longName);

  // Changing one character keeps the rest.
  editor->osmpEdit->setFocus();
  // Moves the caret to the end without selecting, so Backspace takes one letter. From 45 letters,
  // 44 stay and the new one makes 45 again, although that is past the limit for typing.
  editor->osmpEdit->end(false);
  QTest::keyClick(editor->osmpEdit, Qt::Key_Backspace);
  QTest::keyClicks(editor->osmpEdit, "v");
  editor->btnSaveClick();
  EXPECT_EQ(StoredText(id), std::string(44, 'w') + "v");
}

TEST_F(LabelEditor, EnterMovesOnAndTheButtonsReachTheMainWindow) {
  AddLabel(lkCarrier, "Acme");
  Open(lkCarrier);
  ASSERT_TRUE(editor->osmpEdit->hasFocus());
  QTest::keyClick(editor->osmpEdit, Qt::Key_Return);
  EXPECT_FALSE(editor->osmpEdit->hasFocus());
  EXPECT_EQ(editor->osmpEdit->text(), "Acme");
  EXPECT_FALSE(editor->Editing());

  QTest::mouseClick(editor->btnHelp, Qt::LeftButton);
  EXPECT_EQ(host.helpContexts, std::vector<int>{120});
  QTest::mouseClick(editor->btnClose, Qt::LeftButton);
  EXPECT_EQ(host.closeRuns, 1);

  // The controls carry the names and captions the rest of the program looks for.
  for (const char* name :
       {"osmpEdit", "lbLabelList", "btnSave", "btnUndo", "btnDelete", "btnHelp", "btnClose"})
    EXPECT_NE(editor->findChild<QWidget*>(name), nullptr) << name;
  EXPECT_EQ(editor->btnSave->text(), "&Save");
  EXPECT_EQ(editor->btnClose->text(), "&Close");
  EXPECT_EQ(editor->lbLabelList->toolTip(), "Click on Inventory to Edit Definitions");
}

// Yes merges: every fill-up and service record of the station uses the other one, in one
// transaction, and the label goes; the list then selects the label kept.
TEST_F(LabelEditor, AMergeMovesEveryRecordToTheLabelKeptAndDeletesTheOther) {
  const int32_t shel = AddLabel(lkStation, "Shel");
  const int32_t shell = AddLabel(lkStation, "Shell");
  const int32_t other = AddLabel(lkStation, "Aral");
  TFuelRecord fill;
  fill.VehicleIntID = 1;
  fill.Date = 150000;
  fill.StationIntID = shel;
  tables->Write(fill);
  TFuelRecord elsewhere = fill;
  // Writing gave the first record its InternalID, which the copy has taken over. Set to -1, the
  // copy is stored as a row of its own and not over the first.
  elsewhere.InternalID = -1;
  elsewhere.StationIntID = other;
  tables->Write(elsewhere);
  TServiceRecord service;
  service.VehicleIntID = 1;
  service.StationIntID = shel;
  tables->Write(service);
  Open(lkStation);
  ClickRow(1);
  ASSERT_EQ(editor->osmpEdit->text(), "Shel");

  // Typed in capitals, which still matches Shell. The last check shows that the label kept retains
  // its own spelling and does not take on the typed one.
  TypeInEdit("SHELL");
  dialogs.QueueAnswer(TDlgResult::Yes);
  QTest::mouseClick(editor->btnSave, Qt::LeftButton);
  EXPECT_TRUE(dialogs.Errors().isEmpty()) << dialogs.Errors().join('\n').toStdString();
  EXPECT_FALSE(editor->Editing());
  EXPECT_FALSE(LabelStored(shel));
  EXPECT_EQ(tables->Row<TFuelRecord>(fill.InternalID)->StationIntID, shell);
  EXPECT_EQ(tables->Row<TFuelRecord>(elsewhere.InternalID)->StationIntID, other);
  EXPECT_EQ(tables->Row<TServiceRecord>(service.InternalID)->StationIntID, shell);
  EXPECT_EQ(ListTexts(), (QStringList{"Aral", "Shell"}));
  EXPECT_EQ(editor->osmpEdit->text(), "Shell");
  EXPECT_EQ(StoredText(shell), "Shell");
}

// Fuel grades are listed and merged like the other kinds: the question names the kind, and the
// fill-ups of both tanks move to the grade kept.
TEST_F(LabelEditor, FuelGradesAreListedAndAMergeMovesTheFillUpsOfBothTanks) {
  const int32_t e10 = AddLabel(lkFuelGrade, "e10");
  const int32_t premium = AddLabel(lkFuelGrade, "Super 95");
  // The space makes this a different text from e10, so the two can stand side by side, and it
  // sorts first. Typing it over e10 is what brings up the merge.
  const int32_t kept = AddLabel(lkFuelGrade, "E 10");
  AddLabel(lkStation, "Aral");
  std::vector<int32_t> fills;
  for (const auto& [tank, grade] : {std::pair{1, e10}, {2, e10}, {1, premium}}) {
    // A new record in each pass, so that no InternalID is carried over and three separate rows are
    // stored.
    TFuelRecord fill;
    fill.VehicleIntID = 1;
    fill.Tank = tank;
    fill.GradeIntID = grade;
    tables->Write(fill);
    fills.push_back(fill.InternalID);
  }
  Open(lkFuelGrade);
  EXPECT_EQ(editor->LabelKind(), lkFuelGrade);
  ASSERT_EQ(ListTexts(), (QStringList{"E 10", "e10", "Super 95"}));

  ClickRow(1);
  TypeInEdit("E 10");
  dialogs.QueueAnswer(TDlgResult::Yes);
  QTest::mouseClick(editor->btnSave, Qt::LeftButton);
  EXPECT_TRUE(dialogs.Errors().isEmpty()) << dialogs.Errors().join('\n').toStdString();
  EXPECT_EQ(dialogs.Questions(),
            QStringList{"Fuel Grade \"E 10\" already exists. Merge \"e10\" into it? Every record "
                        "that uses \"e10\" will then use \"E 10\", and \"e10\" is deleted."});
  EXPECT_FALSE(LabelStored(e10));
  EXPECT_EQ(tables->Row<TFuelRecord>(fills[0])->GradeIntID, kept);
  EXPECT_EQ(tables->Row<TFuelRecord>(fills[1])->GradeIntID, kept);
  EXPECT_EQ(tables->Row<TFuelRecord>(fills[2])->GradeIntID, premium);
  EXPECT_EQ(ListTexts(), (QStringList{"E 10", "Super 95"}));
  EXPECT_EQ(editor->osmpEdit->text(), "E 10");
}

// ---------- in German ----------

// The German translations installed while the scope lasts, with the German locale.
struct TGermanScope {
  rovanta::test::TLocaleScope locale{rovanta::test::German()};
  rovanta::test::TTranslationScope translations{QStringLiteral("de")};
  // Copied from the member above, which must therefore be declared first. Tests assert it at once,
  // so translations that cannot be loaded fail there and not as a string of wrong texts.
  const bool installed = translations.installed;
};

TEST(LabelKindsInGerman, EveryKindIsNamedInGermanAndFilesKeepTheEnglishName) {
  const std::pair<TLabelKind, const char*> kinds[] = {{lkModel, "Modell"},
                                                      {lkMake, "Marke"},
                                                      {lkYear, "Baujahr"},
                                                      {lkDriver, "Fahrer"},
                                                      {lkPurchasedFrom, "Gekauft bei"},
                                                      {lkState, "Bundesland"},
                                                      {lkAccessory, "Zubehörteil"},
                                                      {lkAgent, "Vertreter"},
                                                      {lkCarrier, "Versicherer"},
                                                      {lkStation, "Tankstelle"},
                                                      {lkTechnician, "Mechaniker"},
                                                      {lkServiceItem, "Wartungsposition"},
                                                      {lkFuelGrade, "Kraftstoffsorte"}};
  // Thirteen kinds are listed now. A new kind raises LabelKindEnd and stops the build here until
  // its German name is added to the table.
  static_assert(std::size(kinds) == LabelKindEnd - 1, "every kind but lkNone");
  TGermanScope german;
  ASSERT_TRUE(german.installed);
  for (const auto& [kind, name] : kinds) {
    EXPECT_EQ(LabelKindName(kind), QString::fromUtf8(name)) << LabelKindCaption(kind);
    // Exported files and their importers know the kind by its English name.
    EXPECT_NE(QString::fromLatin1(LabelKindCaption(kind)), QString::fromUtf8(name));
  }
  EXPECT_EQ(LabelKindName(lkNone), QString());
}

TEST_F(LabelEditor, InGermanTheEditorItsRefusalAndItsMergeQuestionNameTheKind) {
  // Set up before Open, so that the editor is built with the translations already in place.
  TGermanScope german;
  ASSERT_TRUE(german.installed);
  const int32_t shell = AddLabel(lkStation, "Shell");
  AddLabel(lkStation, "Corner Gas");
  // Puts the station in use, so that the deletion below is refused. The merge question that
  // follows is answered with No, which leaves this record's station as it is.
  SaveServiceWith(*tables, [shell](auto& r) { r.StationIntID = shell; });
  Open(lkStation);
  EXPECT_EQ(editor->windowTitle(), "Bezeichnungen bearbeiten");
  EXPECT_EQ(editor->lblLabel->text(), "Bezeichnung");
  QStringList buttons;
  for (QPushButton* b :
       {editor->btnSave, editor->btnUndo, editor->btnDelete, editor->btnHelp, editor->btnClose})
    buttons << b->text();
  EXPECT_EQ(buttons, (QStringList{"&Speichern", "&Rückgängig", "&Löschen", "&Hilfe",
                                  QString::fromUtf8("Schl&ießen")}));

  ClickRow(1);
  ASSERT_EQ(editor->osmpEdit->text(), "Shell");
  EXPECT_EQ(ErrorOf([&] { editor->btnDeleteClick(); }),
            "Die Tankstelle wird in einem gespeicherten Wartungseintrag verwendet");
  EXPECT_TRUE(LabelStored(shell));

  TypeInEdit("Corner Gas");
  dialogs.QueueAnswer(TDlgResult::No);
  QTest::mouseClick(editor->btnSave, Qt::LeftButton);
  EXPECT_EQ(dialogs.Questions(),
            QStringList{QString::fromUtf8(
                "Tankstelle „Corner Gas“ gibt es bereits. „Shell“ damit zusammenführen? Jeder "
                "Eintrag, der „Shell“ verwendet, verwendet dann „Corner Gas“, und „Shell“ wird "
                "gelöscht.")});
  EXPECT_EQ(StoredText(shell), "Shell");
}

} // namespace
