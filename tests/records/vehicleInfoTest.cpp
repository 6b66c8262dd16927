/*
 * Works the vehicle window as a person would and checks what it stores: the vehicle's fields and
 * labels, its units, its one or two tanks, and what a save or a delete does to the records that
 * belong to the vehicle. Start brings up the program and stores the labels the tests pick from.
 * Vehicles stored directly call for a window opened afterwards, since it lists the vehicles as
 * they were at its opening. Results are read from VehicleList, from the tables behind fmTables and
 * from the log of scripted dialogs, which several tests clear between steps.
 */
#include "app/auPreferences.h"
#include "core/auTablesInternals.h"
#include "core/auFormats.h"
#include "core/auUnits.h"
#include "records/auVehicleInfo.h"
#include "common/tablesDump.h"
#include "common/tankLogs.h"
#include "records/recordTestSupport.h"
#include "widgets/TDateField.h"
#include "widgets/TMemo.h"
#include "widgets/TNumericField.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <sqlite3.h>

using namespace rovanta::test;

namespace {

// Holds the ids of one make, model, year and driver, and the helpers that store vehicles, tanks
// and fill-ups without going through the window.
class VehicleWindow : public TRecordWindowTest {
protected:
  void SetUp() override { TRecordWindowTest::SetUp(); }
  // Runs once per test. After a restart StartProgram is called alone, because the four labels are
  // in the data folder by then and would be stored a second time.
  void Start() {
    StartProgram();
    make = AddLabel(lkMake, "Honda");
    model = AddLabel(lkModel, "Civic");
    year = AddLabel(lkYear, "2003");
    driver = AddLabel(lkDriver, "Pat");
  }
  TfmVehicleInfo* OpenWindow() { return Open<TfmVehicleInfo>(main->ActionList1.actInfoVehicle); }

  // New, a name and the three required labels typed in.
  void EnterNewVehicle(TfmVehicleInfo* w, const QString& name) {
    // Leaves the window editing, so the caller can fill in more before it saves. The make is typed
    // as \"honda\" and still picks the stored \"Honda\": the match ignores case, and no question
    // about a new label comes up.
    Click(w->btnNew);
    TypeInto(w->osmpName, name);
    PickLabel(w->cbMake, "honda");
    PickLabel(w->cbModel, "Civic");
    PickLabel(w->cbYear, "2003");
  }

  // Two fuel purchases, a service record, two accessories, insurance and purchase information.
  void AddRecordsOf(int32_t vehicle) {
    // Fuel and accessories get two rows each, so a delete that stops at the first match leaves one
    // behind.
    TFuelRecord f;
    f.VehicleIntID = vehicle;
    f.Date = 150000;
    Store(rkFuel, fmTables->FuelRec, f);
    // The same value may be stored twice: Store resets the id in the buffer to -1 before saving,
    // so each call makes a row of its own.
    Store(rkFuel, fmTables->FuelRec, f);
    TServiceRecord s;
    s.VehicleIntID = vehicle;
    Store(rkService, fmTables->ServiceRec, s);
    TAccessoryRecord a;
    a.VehicleIntID = vehicle;
    Store(rkAccessory, fmTables->AccessoryRec, a);
    Store(rkAccessory, fmTables->AccessoryRec, a);
    TInsuranceRecord i;
    i.VehicleIntID = vehicle;
    Store(rkInsurance, fmTables->InsuranceRec, i);
    TPurchaseRecord p;
    p.VehicleIntID = vehicle;
    Store(rkPurchase, fmTables->PurchaseRec, p);
  }

  // Picks an entry of a list by typing its start, as the keyboard does.
  static void Choose(QComboBox* combo, const QString& start) {
    // Qt joins keys typed into a list within keyboardInputInterval into one search, so the whole
    // start is matched and not just its last letter. Two searches in the same list in quick
    // succession would be joined as well, which is why some tests wait in between. The check at
    // the end catches a start that matches no entry.
    combo->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(combo, start);
    ASSERT_TRUE(combo->currentText().startsWith(start)) << combo->currentText().toStdString();
  }
  // Takes the four lists one by one, so that it serves the vehicle window and the preferences
  // alike.
  static QStringList Shown(QComboBox* d, QComboBox* v, QComboBox* e, QComboBox* c) {
    return {d->currentText(), v->currentText(), e->currentText(), c->currentText()};
  }
  static QStringList ShownUnits(TfmVehicleInfo* w) {
    return Shown(w->cbDistUnit, w->cbVolUnit, w->cbEconUnit, w->cbCurrency);
  }
  // Asks the tables and not the fields, so a test can tell what was saved from what is merely
  // shown.
  TUnits StoredUnits(int32_t vehicle) { return UnitsOfVehicle(*fmTables, vehicle); }

  // A vehicle of these tanks, stored as an import would.
  int32_t AddVehicleOfTanks(const char* name, const TVehicleTanks& tanks) {
    // Works in two steps: AddVehicle makes the row with its labels, then the tanks are written
    // onto it. The list is loaded again at the end, because the load inside AddVehicle came before
    // the tanks.
    const int32_t id = AddVehicle(name, year, make, model);
    TVehicleRecord v;
    EXPECT_TRUE(fmTables->ReadVehicle(id, v));
    StoreTanks(v, tanks);
    fmTables->WriteVehicle(v);
    LoadVehicleList();
    return id;
  }
  // The day sets both the date and the odometer: day 0 runs from 10000 to 10300, day 1 from 10300
  // to 10600. Fill-ups on successive days therefore join without a gap, whichever tank they went
  // into. The tank is 1 or 2.
  int32_t AddFillUp(int32_t vehicle, int tank, double quantity, int day) {
    TFuelRecord f;
    f.VehicleIntID = vehicle;
    f.Date = 150000 + day;
    f.LastOdom = 10000 + 300 * day;
    f.ThisOdom = f.LastOdom + 300;
    f.Gallons = quantity;
    f.Amount = 50;
    f.Tank = tank;
    return Store(rkFuel, fmTables->FuelRec, f);
  }
  // Loads the row into the shared FuelRec, replacing whatever that buffer held before.
  double QuantityOf(int32_t fuel) {
    EXPECT_TRUE(fmTables->FindFuel(fuel));
    return fmTables->FuelRec.Gallons;
  }
  // The window opened afresh on the vehicle of that name.
  TfmVehicleInfo* OpenOn(const char* name) {
    // A window pointer taken before the call has to be replaced by the one returned, which knows
    // the vehicles stored in the meantime.
    main->actWindow();
    TfmVehicleInfo* w = OpenWindow();
    ClickRow(w->rvAutos, RowOf(w->rvAutos, TfmRecordWindow::rvfLabel, name));
    return w;
  }

  // Label ids, -1 until Start has run.
  int32_t make = -1, model = -1, year = -1, driver = -1;
};

// Kilometres, litres and L/100 km. Without an argument there is no currency of its own, which the
// window shows as \"System currency\".
TUnits Metric(const QString& currency = QString()) {
  return {duKilometres, vuLitres, euLitresPer100Km, currency};
}

// All entries a list offers, in order, for the tests where the choice of energy decides what may
// be picked.
QStringList Entries(const QComboBox* combo) {
  QStringList entries;
  for (int i = 0; i < combo->count(); ++i)
    entries << combo->itemText(i);
  return entries;
}

// Follows one vehicle from New to Delete. The delete has to take its rows from six tables, leave
// those of a second vehicle alone, and keep the reminder and the labels.
TEST_F(VehicleWindow, AddsEditsAndDeletesAVehicleWithAllItsRecordsButKeepsItsReminders) {
  Start();
  TfmVehicleInfo* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->osmpName->isEnabled()) << "nothing picked at opening";
  EXPECT_TRUE(w->btnNew->isEnabled());

  EnterNewVehicle(w, "Blue car");
  PickLabel(w->cbDriver, "Pat");
  TypeInto(w->oDateReg, "3/15/99");
  TypeInto(w->onumRegFee, "45.5");
  TypeInto(w->memoComments, "bought used");
  Click(w->btnSave);
  ASSERT_TRUE(dialogs.asked.empty()) << dialogs.Errors().join('\n').toStdString();

  ASSERT_EQ(VehicleList.size(), 1u);
  // A copy and not a reference, because the list is loaded again further down while these values
  // are still needed.
  const TVehicleRecord saved = VehicleList.front();
  EXPECT_EQ(saved.Name, "Blue car");
  EXPECT_EQ(saved.Make, make);
  EXPECT_EQ(saved.Model, model);
  EXPECT_EQ(saved.Year, year);
  EXPECT_EQ(saved.Driver, driver);
  EXPECT_EQ(DayNumberToQDate(saved.RegDate), QDate(1999, 3, 15));
  EXPECT_DOUBLE_EQ(saved.RegFee, 45.5);
  EXPECT_EQ(saved.Comments, "bought used");
  ASSERT_EQ(w->rvAutos->RowCount(), 1);
  // The rows of the list are the elements of VehicleList themselves, which is why addresses can be
  // compared here. It also ties an open window to the list as it was loaded when the window
  // opened.
  EXPECT_EQ(w->rvAutos->CurrentRow(), &VehicleList.front()) << "the saved vehicle stays shown";
  EXPECT_EQ(w->osmpName->text(), "Blue car");
  EXPECT_FALSE(w->Editing());

  // Edit: the changed name is stored in the same row.
  ClickRow(w->rvAutos, 0);
  TypeInto(w->osmpName, "Red car");
  Click(w->btnSave);
  ASSERT_TRUE(fmTables->FindVehicle(saved.InternalID));
  EXPECT_EQ(fmTables->VehicleRec.Name, "Red car");
  // One row still: the new name was written over the old one.
  EXPECT_EQ(fmTables->Count(rkVehicle), 1);
  EXPECT_EQ(w->cbDriver->Text(), "Pat") << "the driver is shown again";

  // Its records in every table, and a reminder.
  const int32_t v = saved.InternalID;
  // The second vehicle gets the same set of records, so a delete that does not look at the
  // vehicle's id would show up in its counts.
  const int32_t other = AddVehicle("Other");
  AddRecordsOf(v);
  AddRecordsOf(other);
  TReminderRecord r;
  r.VehicleIntID = v;
  r.VehicleName = "Red car";
  Store(rkReminder, fmTables->ReminderRec, r);
  // The window lists the vehicles as they were when it was opened: open it afresh.
  main->actWindow();
  w = OpenWindow();
  ClickRow(w->rvAutos, RowOf(w->rvAutos, TfmRecordWindow::rvfLabel, "Red car"));

  // No first, then Yes, on the same vehicle: the second click also shows that a refused delete
  // leaves the vehicle picked.
  dialogs.QueueAnswer(TDlgResult::No);
  Click(w->btnDelete);
  EXPECT_EQ(RowsOfVehicle(rkVehicle, v), 1) << "No keeps the vehicle";

  dialogs.QueueAnswer(TDlgResult::Yes);
  Click(w->btnDelete);
  EXPECT_EQ(dialogs.Questions().last(),
            "Are you sure you want to delete the Vehicle \"Red car\" and all its Records?");
  EXPECT_TRUE(dialogs.Errors().isEmpty()) << dialogs.Errors().join('\n').toStdString();
  // RowsOfVehicle compares InternalID in the vehicle table and VehicleIntID in the others, so one
  // loop covers all six.
  for (TRecordKind kind : {rkVehicle, rkFuel, rkService, rkAccessory, rkInsurance, rkPurchase}) {
    EXPECT_EQ(RowsOfVehicle(kind, v), 0) << TableName(kind);
    EXPECT_GT(RowsOfVehicle(kind, other), 0) << TableName(kind) << " of the other vehicle";
  }
  EXPECT_EQ(RowsOfVehicle(rkReminder, v), 1) << "reminders stay";
  // The four labels Start stored. A fifth would mean that typing \"honda\" had added a make.
  EXPECT_EQ(fmTables->Count(rkLabel), 4) << "labels stay";
  EXPECT_EQ(Column(w->rvAutos, TfmRecordWindow::rvfLabel), QStringList{"Other"});
  EXPECT_FALSE(w->Editing());
}

TEST_F(VehicleWindow, ADeleteThatFailsPartWayKeepsEveryRecord) {
  // The purchase table refuses every delete, after fuel, service, accessories and insurance went.
  {
    // Done before Start, so the program finds the trigger in place when it opens the table.
    sqlite3* db = nullptr;
    const std::string file = (folder.path() / "data" / "kxtbl105.FF2").string();
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // A trigger is kept in the database file, so it outlasts this connection. RAISE(ABORT) makes
    // the DELETE statement fail with an error, which is the failure the window has to deal with.
    // In a file without the table Records the CREATE itself would fail, so the check also proves
    // that the right file was opened.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TRIGGER refuse BEFORE DELETE ON \"Records\" BEGIN "
                           "SELECT RAISE(ABORT, 'refused'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  Start();
  const int32_t v = AddVehicle("Car", year, make, model);
  AddRecordsOf(v);

  TfmVehicleInfo* w = OpenWindow();
  ClickRow(w->rvAutos, 0);
  dialogs.QueueAnswer(TDlgResult::Yes);
  Click(w->btnDelete);
  EXPECT_EQ(dialogs.Errors().size(), 1) << "the failure is shown";
  // The numbers are those AddRecordsOf stored, plus the vehicle itself. Tables that had given up
  // their rows before the purchase table refused must have them back. The first element spells out
  // std::pair and so fixes the type of the others.
  for (const auto& [kind, rows] : {std::pair{rkVehicle, 1},
                                   {rkFuel, 2},
                                   {rkService, 1},
                                   {rkAccessory, 2},
                                   {rkInsurance, 1},
                                   {rkPurchase, 1}})
    EXPECT_EQ(RowsOfVehicle(kind, v), rows) << TableName(kind);
  EXPECT_EQ(w->rvAutos->RowCount(), 1) << "the list is rebuilt from the table";
  EXPECT_FALSE(w->Editing());
}

// Each case leaves out some of the three labels. The first leaves out all of them and gets the
// message about the make, the third has a make and gets the one about the model, which together
// show the order of the checks.
TEST_F(VehicleWindow, SaveChecksMakeModelAndYearInThatOrder) {
  Start();
  struct TCase {
    bool make, model, year;
    const char* error;
    const char* focus; // where the person goes on after the message
  } const cases[] = {
      {false, false, false, "You must enter a Vehicle Make", "cbMake"},
      {false, true, true, "You must enter a Vehicle Make", "cbMake"},
      {true, false, false, "You must enter a Vehicle Model", "cbModel"},
      {true, true, false, "You must enter a the Year of the Vehicle", "cbYear"},
  };
  TfmVehicleInfo* w = OpenWindow();
  for (const TCase& c : cases) {
    // Errors of the round before would otherwise be counted in this one.
    dialogs.asked.clear();
    Click(w->btnNew);
    TypeInto(w->osmpName, "Car");
    if (c.make)
      PickLabel(w->cbMake, "Honda");
    if (c.model)
      PickLabel(w->cbModel, "Civic");
    if (c.year)
      PickLabel(w->cbYear, "2003");
    Click(w->btnSave);
    EXPECT_EQ(dialogs.Errors(), QStringList{c.error});
    // The focus may sit in the line edit inside the combo, which need not carry the combo's name,
    // so the parent's name is accepted too.
    const QWidget* focused = QApplication::focusWidget();
    EXPECT_TRUE(focused &&
                (focused->objectName() == c.focus ||
                 (focused->parentWidget() && focused->parentWidget()->objectName() == c.focus)))
        << c.error << ": the focus is in "
        << (focused ? qPrintable(focused->objectName()) : "none");
    EXPECT_TRUE(w->Editing()) << "still editing, input in place";
    EXPECT_EQ(w->osmpName->text(), "Car");
    // Nothing was stored in any round, even though a name was typed each time.
    EXPECT_EQ(fmTables->Count(rkVehicle), 0);
    // Ends the editing. New is disabled until then, and the next round starts with a click on it.
    Click(w->btnUndo);
  }

  // A make typed and then refused as a new label counts as none.
  dialogs.asked.clear();
  Click(w->btnNew);
  dialogs.QueueAnswer(TDlgResult::No);
  // Tab at the end of PickLabel brings up the question, and the No queued above empties the choice
  // again, so Save finds no make.
  PickLabel(w->cbMake, "Toyota");
  EXPECT_EQ(dialogs.Questions(), QStringList{"Add New Make \"Toyota\""});
  PickLabel(w->cbModel, "Civic");
  PickLabel(w->cbYear, "2003");
  Click(w->btnSave);
  EXPECT_EQ(dialogs.Errors(), QStringList{"You must enter a Vehicle Make"});
}

// One changed field of any of the kinds tried here puts the whole window into editing: the lists,
// Close, New, Delete and the program's commands stay locked until Undo.
TEST_F(VehicleWindow, TypingOneCharacterLocksListsCloseAndCommandsUntilUndo) {
  Start();
  AddVehicle("Car", year, make, model);
  TfmVehicleInfo* w = OpenWindow();
  // The commands enabled while browsing, as the set Undo must bring back.
  const QStringList browsing = EnabledCommands();
  ClickRow(w->rvAutos, 0);
  EXPECT_FALSE(w->Editing()) << "a loaded vehicle is browsed until changed";

  // Text, number, notes and date fields each take a \"1\", so the same key serves them all.
  for (QWidget* field : std::initializer_list<QWidget*>{w->osmpName, w->osmpIDNr, w->onumRegFee,
                                                        w->memoComments, w->oDateReg}) {
    TypeInto(field, "1");
    EXPECT_TRUE(w->Editing()) << field->objectName().toStdString();
    for (QWidget* locked : std::initializer_list<QWidget*>{w->rvAutos, w->cbVehicleView,
                                                           w->btnClose, w->btnNew, w->btnDelete})
      EXPECT_FALSE(locked->isEnabled()) << locked->objectName().toStdString();
    EXPECT_TRUE(EnabledCommands().isEmpty());
    EXPECT_FALSE(w->CanClose());
    // Cleared so that the message checked below can come only from the attempt to close.
    dialogs.asked.clear();
    // QWidget::close returns false when the close is refused, so the main window respects the
    // changes in the window inside it.
    EXPECT_FALSE(main->close()) << "the program stays open with the changes";
    EXPECT_EQ(dialogs.Messages(), QStringList{"Click Undo or Save your changes in order to close"});

    Click(w->btnUndo);
    // Checked after each field, also when the name was not the one changed: Undo puts the stored
    // vehicle back into all fields.
    EXPECT_EQ(w->osmpName->text(), "Car") << "the stored values are shown again";
    EXPECT_EQ(w->osmpIDNr->text(), "");
    EXPECT_TRUE(w->osmpName->isEnabled());
    for (QWidget* free : std::initializer_list<QWidget*>{w->rvAutos, w->cbVehicleView, w->btnClose,
                                                         w->btnNew, w->btnDelete})
      EXPECT_TRUE(free->isEnabled()) << free->objectName().toStdString();
    EXPECT_EQ(EnabledCommands(), browsing);
    EXPECT_TRUE(w->CanClose());
  }
  // The member is cbVehicleView, but the widget's object name is cbView. Code that looks the list
  // up by name depends on that.
  EXPECT_EQ(w->cbVehicleView->objectName(), "cbView");
}

// The vehicles are stored as d, c, b, a, which none of the expected orders repeats, so every order
// checked comes from the view.
TEST_F(VehicleWindow, YearViewOrdersYearsAsTextAndOtherViewsFollowTheirColumns) {
  Start();
  const int32_t y99 = AddLabel(lkYear, "99");
  const int32_t y1999 = AddLabel(lkYear, "1999");
  const int32_t y2001 = AddLabel(lkYear, "2001");
  const int32_t toyota = AddLabel(lkMake, "toyota");
  AddVehicle("d", y99, make, model);
  AddVehicle("c", year, make, model);
  AddVehicle("b", y2001, toyota, model);
  AddVehicle("a", y1999, make, model);
  TfmVehicleInfo* w = OpenWindow();
  EXPECT_EQ(w->cbVehicleView->currentText(), "Year");
  // Compared as text, character by character: \"1999\" starts with 1, \"2001\" and \"2003\" with
  // 2, and \"99\" comes last because it starts with 9, although it may mean 1999.
  EXPECT_EQ(Column(w->rvAutos, TfmRecordWindow::rvfYear),
            (QStringList{"1999", "2001", "2003", "99"}));
  QStringList titles;
  for (int i = 0; i < w->cbVehicleView->count(); ++i)
    titles << w->cbVehicleView->itemText(i);
  EXPECT_EQ(titles, (QStringList{"Name", "Make", "Model", "Year"}));

  // Picked with the keys: "Year", up to "Model", up to "Make".
  w->cbVehicleView->setFocus();
  // The titles run Name, Make, Model, Year, so two steps up from Year lead past Model to Make.
  QTest::keyClick(w->cbVehicleView, Qt::Key_Up);
  QTest::keyClick(w->cbVehicleView, Qt::Key_Up);
  EXPECT_EQ(w->rvAutos->ActiveViewName(), "Make_View");
  // The three Hondas come first with the years 1999, 2003 and 99 as text, which are a, c and d,
  // then the toyota b.
  EXPECT_EQ(Column(w->rvAutos, TfmRecordWindow::rvfLabel), (QStringList{"a", "c", "d", "b"}))
      << "Honda before toyota ignoring case, then by year text";
  EXPECT_EQ(w->cbVehicleView->currentText(), "Make");
}

// Covers three limits in one vehicle: a name cut at 30 characters, a fee that drops letters, and
// notes that are not cut at 5003 characters.
TEST_F(VehicleWindow, BadInputIsRefusedOrCutAndLongNotesAreKeptWhole) {
  Start();
  TfmVehicleInfo* w = OpenWindow();
  EnterNewVehicle(w, QString(31, QLatin1Char('n')));
  EXPECT_EQ(w->osmpName->text().size(), 30);
  // The a, b and x are refused one by one and the remaining keys make 12.50, stored as 12.5.
  TypeInto(w->onumRegFee, "1a2b.5x0");
  EXPECT_EQ(w->onumRegFee->text(), "12.50") << "letters are refused";
  const QString note = QString(5000, QLatin1Char('x')) + QStringLiteral("end");
  // Goes through the clipboard, which spares thousands of single key events and tries pasting as
  // well.
  QApplication::clipboard()->setText(note);
  w->memoComments->setFocus();
  w->memoComments->selectAll();
  QTest::keySequence(w->memoComments, QKeySequence::Paste);
  // Enter in the notes moves on and adds no line break.
  QTest::keyClick(w->memoComments, Qt::Key_Return);
  // Return moved the focus on. The comparison of the notes at the end shows that it left no line
  // break in the text either.
  EXPECT_FALSE(w->memoComments->hasFocus());
  Click(w->btnSave);
  ASSERT_EQ(VehicleList.size(), 1u);
  EXPECT_EQ(VehicleList.front().Name.str(), std::string(30, 'n'));
  EXPECT_DOUBLE_EQ(VehicleList.front().RegFee, 12.5);
  EXPECT_EQ(QString::fromStdString(VehicleList.front().Comments), note);
}

// The question always has to name the vehicle that is shown, whether it was picked by the window
// at opening or by a click.
TEST_F(VehicleWindow, DeleteNeedsAShownVehicleAndNamesIt) {
  Start();
  AddVehicle("Blue car", year, make, model);
  // LastVehicleID decides which vehicle the window picks when it opens. It is set to the second
  // vehicle stored, so that a window which simply took the first would fail.
  LastVehicleID = AddVehicle("Red car", year, make, model);
  // A vehicle without a name, for the question that falls back on year, make and model.
  AddVehicle("", year, make, model);
  // Opened, the list has the focus and the vehicle worked on last, shown in the fields: Delete
  // asks about that one.
  TfmVehicleInfo* w = OpenWindow();
  EXPECT_EQ(QApplication::focusWidget(), w->rvAutos);
  EXPECT_EQ(w->osmpName->text(), "Red car");
  dialogs.QueueAnswer(TDlgResult::No);
  Click(w->btnDelete);
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].text,
            "Are you sure you want to delete the Vehicle \"Red car\" and all its Records?");

  // Picked, the vehicle is named in the question (a vehicle without a name by its year, make
  // and model), and No is the default.
  struct TCase {
    const char* name;
    QString question;
  } const cases[] = {
      {"Blue car", "Are you sure you want to delete the Vehicle \"Blue car\" and all its Records?"},
      {"", "Are you sure you want to delete the Vehicle \"2003 Honda Civic\" and all its "
           "Records?"},
  };
  for (const TCase& c : cases) {
    dialogs.asked.clear();
    // An empty name finds the row whose name cell is empty.
    ClickRow(w->rvAutos, RowOf(w->rvAutos, TfmRecordWindow::rvfLabel, c.name));
    // Each round answers No, so all three vehicles are still there for the count after the loop.
    dialogs.QueueAnswer(TDlgResult::No);
    Click(w->btnDelete);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, c.question);
    EXPECT_EQ(dialogs.asked[0].buttons, TDlgButtons::YesNoDefaultNo);
  }
  EXPECT_EQ(fmTables->Count(rkVehicle), 3);

  // New, then Undo: the picked vehicle is shown again and may be deleted; while a new vehicle is
  // being entered it may not.
  Click(w->btnNew);
  EXPECT_FALSE(w->btnDelete->isEnabled());
  Click(w->btnUndo);
  EXPECT_TRUE(w->btnDelete->isEnabled());
}

// Two ways into the same columns: texts stored directly at full length must pass through the
// fields unharmed, and typed texts must stop at that length.
TEST_F(VehicleWindow, IdAndLicenseTakeWhatTheirColumnsHoldAndKeepStoredTextsWhole) {
  Start();
  const QString vin = "1HGCM82633A004352";
  // 50 characters for the id and 30 for the license are what the fields accept, as the one extra
  // character typed further down shows.
  const QString longId = QString(50, QLatin1Char('I'));
  const QString longLicense = QString(30, QLatin1Char('L'));
  TVehicleRecord v;
  v.Name = "Stored";
  v.Make = make;
  v.Model = model;
  v.Year = year;
  v.IDNr = longId;
  v.LicenseNr = longLicense;
  // Stored directly, so the limits of the input fields play no part in getting the long texts in.
  Store(rkVehicle, fmTables->VehicleRec, v);
  LoadVehicleList();
  TfmVehicleInfo* w = OpenWindow();

  // A stored vehicle with only its notes changed keeps both texts whole.
  ClickRow(w->rvAutos, RowOf(w->rvAutos, TfmRecordWindow::rvfLabel, "Stored"));
  EXPECT_EQ(w->osmpIDNr->text(), longId);
  EXPECT_EQ(w->osmpLicenseNr->text(), longLicense);
  // Longer than their fields, both show their start.
  EXPECT_EQ(w->osmpIDNr->cursorPosition(), 0);
  EXPECT_EQ(w->osmpLicenseNr->cursorPosition(), 0);
  // The texts themselves are not touched. A field that held fewer characters than its column would
  // cut them on the way through this save.
  TypeInto(w->memoComments, "new tyres");
  Click(w->btnSave);
  ASSERT_TRUE(dialogs.asked.empty()) << dialogs.Errors().join('\n').toStdString();
  ASSERT_TRUE(fmTables->FindVehicle(VehicleList.front().InternalID));
  EXPECT_EQ(fmTables->VehicleRec.IDNr.ToQString(), longId);
  EXPECT_EQ(fmTables->VehicleRec.LicenseNr.ToQString(), longLicense);

  // Typed: a VIN fits; the fields stop at what the columns hold.
  EnterNewVehicle(w, "Typed");
  TypeInto(w->osmpIDNr, vin);
  // Types 31 characters, of which the X no longer fits.
  TypeInto(w->osmpLicenseNr, longLicense + "X");
  Click(w->btnSave);
  ASSERT_TRUE(dialogs.asked.empty()) << dialogs.Errors().join('\n').toStdString();
  // Two vehicles are stored by now, so the id is taken from the window and not from the front of
  // the list.
  ASSERT_TRUE(fmTables->FindVehicle(w->CurrentVehicleID()));
  EXPECT_EQ(fmTables->VehicleRec.IDNr.ToQString(), vin);
  EXPECT_EQ(fmTables->VehicleRec.LicenseNr.ToQString(), longLicense);
  // Types into the vehicle just saved and checks only the field. Nothing is saved after it.
  TypeInto(w->osmpIDNr, longId + "X");
  EXPECT_EQ(w->osmpIDNr->text(), longId);
}

// The century turns between 49 and 50: a year typed as 26 or 49 becomes 2026 or 2049, while 50 and
// 99 become 1950 and 1999.
TEST_F(VehicleWindow, RegDateReadsTwoDigitYearsLikeTheOtherDateFields) {
  Start();
  TfmVehicleInfo* w = OpenWindow();
  Click(w->btnNew);
  const std::pair<const char*, QDate> cases[] = {{"3/1/26", QDate(2026, 3, 1)},
                                                 {"3/15/99", QDate(1999, 3, 15)},
                                                 {"12/31/49", QDate(2049, 12, 31)},
                                                 {"1/1/50", QDate(1950, 1, 1)}};
  for (const auto& [typed, date] : cases) {
    TypeInto(w->oDateReg, typed);
    // Return leaves the field, and the date is read after that, when the typed text has been taken
    // over.
    QTest::keyClick(w->oDateReg, Qt::Key_Return);
    EXPECT_EQ(w->oDateReg->Date(), date) << typed;
  }
}

// Checks the order in which Enter and Tab lead through the fields. A new field placed between the
// date and the fee changes it and has to be added to the list below.
TEST_F(VehicleWindow, EnterMovesOnAndSlashEnterGivesTodayInTheDateField) {
  Start();
  TfmVehicleInfo* w = OpenWindow();
  Click(w->btnNew);
  // New puts the focus into the name by itself, the test does not set it.
  EXPECT_TRUE(w->osmpName->hasFocus());
  QTest::keyClick(w->osmpName, Qt::Key_Return);
  EXPECT_TRUE(w->cbMake->hasFocus());
  // A lone slash followed by Enter stands for today's date.
  TypeInto(w->oDateReg, "/");
  QTest::keyClick(w->oDateReg, Qt::Key_Return);
  EXPECT_EQ(w->oDateReg->Date(), QDate::currentDate());
  // The units next, in their row, then the row of the fee.
  for (QWidget* next : std::initializer_list<QWidget*>{w->cbDistUnit, w->cbVolUnit, w->cbEconUnit,
                                                       w->cbCurrency, w->onumRegFee}) {
    // Enter in the date field has already moved the focus on, so each round checks first and sends
    // Tab afterwards. A combo may hold the focus in a widget inside it, hence the look at its
    // descendants.
    EXPECT_TRUE(next->hasFocus() || next->isAncestorOf(QApplication::focusWidget()))
        << next->objectName().toStdString();
    // Sent to the widget that really has the focus, as a keyboard would do it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
}

// Goes out through the window and back in through a second start, so both the vehicle and the
// labels it refers to are read from the data folder.
TEST_F(VehicleWindow, WhatIsEnteredSurvivesARestart) {
  Start();
  TfmVehicleInfo* w = OpenWindow();
  EnterNewVehicle(w, "Kept");
  TypeInto(w->osmpLicenseNr, "ABC-123");
  Click(w->btnSave);
  main.reset();
  // VehicleList is global and outlives the main window. Emptied here, it can be filled only by the
  // next start.
  VehicleList.clear();

  StartProgram();
  w = OpenWindow();
  ASSERT_EQ(w->rvAutos->RowCount(), 1);
  ClickRow(w->rvAutos, 0);
  EXPECT_EQ(w->osmpName->text(), "Kept");
  EXPECT_EQ(w->osmpLicenseNr->text(), "ABC-123");
  EXPECT_EQ(w->cbMake->Text(), "Honda");
  EXPECT_EQ(w->cbYear->Text(), "2003");
}

// The units go through the window twice, the second time after a restart, and the currency is
// tried with wrong, listed and unlisted codes.
TEST_F(VehicleWindow, UnitsAreSavedAndShownAgainAndACurrencyIsThreeLetters) {
  Start();
  TfmVehicleInfo* w = OpenWindow();
  EnterNewVehicle(w, "Van");
  EXPECT_EQ(ShownUnits(w),
            (QStringList{"Miles", "US Gallons", "Miles per US Gallon", "System currency"}))
      << "a new installation in the United States";
  // The start typed has to be long enough to tell the entries apart: \"L/\" is enough for L/100
  // km.
  Choose(w->cbDistUnit, "Kilo");
  Choose(w->cbVolUnit, "Lit");
  Choose(w->cbEconUnit, "L/");
  // Three ways to be wrong: a digit among the letters, four letters, and three characters of which
  // one is a space.
  for (const char* bad : {"E1", "EURO", "E R"}) {
    dialogs.asked.clear();
    TypeInto(w->cbCurrency, QString::fromUtf8(bad));
    Click(w->btnSave);
    EXPECT_EQ(dialogs.Errors(), QStringList{"The Currency must be a three-letter code such as EUR"})
        << bad;
    // No vehicle was stored and the input is still in place, so the next code can be typed over
    // the last one.
    EXPECT_TRUE(VehicleList.empty());
    EXPECT_TRUE(w->Editing());
  }
  dialogs.asked.clear();
  // Typed in small letters and stored as EUR: capitals are made of it, and not an error.
  TypeInto(w->cbCurrency, "eur");
  Click(w->btnSave);
  ASSERT_TRUE(dialogs.asked.empty()) << dialogs.Errors().join('\n').toStdString();
  ASSERT_EQ(VehicleList.size(), 1u);
  const int32_t van = VehicleList.front().InternalID;
  // The three units chosen before the refused saves are still the ones stored.
  EXPECT_EQ(StoredUnits(van), Metric("EUR"));

  main.reset();
  VehicleList.clear();
  StartProgram();
  w = OpenWindow();
  ClickRow(w->rvAutos, 0);
  EXPECT_EQ(ShownUnits(w), (QStringList{"Kilometres", "Litres", "L/100 km", "EUR"}));
  // A code not in the list is kept as typed; the system's currency again is stored as none.
  Choose(w->cbEconUnit, "km");
  TypeInto(w->cbCurrency, "isk");
  Click(w->btnSave);
  // Distance and volume were not touched and keep their values, while ISK is again stored in
  // capitals.
  EXPECT_EQ(StoredUnits(van), (TUnits{duKilometres, vuLitres, euKmPerLitre, "ISK"}));
  ClickRow(w->rvAutos, 0);
  EXPECT_EQ(w->cbCurrency->currentText(), "ISK");
  Choose(w->cbCurrency, "System");
  Click(w->btnSave);
  EXPECT_EQ(StoredUnits(van).currency, QString());
  // Covers all saves since the code was accepted. The vehicle has no fill-ups, services or
  // reminders whose figures could need converting.
  EXPECT_TRUE(dialogs.asked.empty()) << "no records: nothing to ask";
}

// The same change of units with each of the three answers. Each case has a vehicle and records of
// its own, so the figures of one say nothing about another.
TEST_F(VehicleWindow, NewDistanceOrVolumeOfAVehicleWithRecordsConvertsOrRelabelsAsAnswered) {
  Start();
  struct TCase {
    const char* name;
    // The position of the button in the question's choices, 0 or 1, and -1 for leaving the
    // question without a choice.
    int answer; // Convert, Relabel, Cancel (-1)
    double thisOdom, gallons, serviceOdom;
    // A whole number: 2000 miles are 3218.688 km, stored as 3219 when converted. The odometers are
    // doubles and keep their fractions.
    int reminderMileage;
    bool stored; // the new units
  } const cases[] = {
      {"Converted", 0, 200 * KilometresPerMile, 10 * LitresPerUSGallon, 1000 * KilometresPerMile,
       3219, true},
      {"Relabelled", 1, 200, 10, 1000, 2000, true},
      {"Cancelled", -1, 200, 10, 1000, 2000, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Takes the default units, miles and US gallons, which are what the question names as the old
    // ones.
    const int32_t car = AddVehicle(c.name, year, make, model);
    TFuelRecord f;
    f.VehicleIntID = car;
    f.Date = 150000;
    f.LastOdom = 100;
    f.ThisOdom = 200;
    f.Gallons = 10;
    f.Amount = 25;
    const int32_t fuel = Store(rkFuel, fmTables->FuelRec, f);
    TServiceRecord s;
    s.VehicleIntID = car;
    s.Odom = 1000;
    const int32_t service = Store(rkService, fmTables->ServiceRec, s);
    TReminderRecord r;
    r.VehicleIntID = car;
    r.Mileage = 2000;
    const int32_t reminder = Store(rkReminder, fmTables->ReminderRec, r);

    main->actWindow();
    TfmVehicleInfo* w = OpenWindow();
    ClickRow(w->rvAutos, RowOf(w->rvAutos, TfmRecordWindow::rvfLabel, c.name));
    Choose(w->cbDistUnit, "Kilo");
    Choose(w->cbVolUnit, "Lit");
    dialogs.asked.clear();
    // Queued before Save, because the question comes up while the click is being handled.
    dialogs.QueueChoice(c.answer);
    Click(w->btnSave);
    ASSERT_EQ(dialogs.asked.size(), 1u) << dialogs.Errors().join('\n').toStdString();
    const auto& asked = dialogs.asked.front();
    EXPECT_EQ(asked.kind, "choose");
    EXPECT_EQ(asked.text, "The records of this Vehicle are kept in Miles and Gallons. Convert "
                          "their figures to Kilometres and Litres, or relabel them (keep the "
                          "figures, as entered in the new units)?");
    EXPECT_EQ(asked.choices, (QStringList{"Con&vert", "&Relabel"}));
    EXPECT_EQ(asked.defaultChoice, -1) << "Enter changes nothing";

    // Only distance and volume were chosen anew, so the economy stays at miles per US gallon even
    // in a vehicle kept in kilometres.
    const TUnits kmAndLitres{duKilometres, vuLitres, euMilesPerUSGallon, QString()};
    // A cancelled save leaves the default units of a vehicle stored without any.
    EXPECT_EQ(StoredUnits(car), c.stored ? kmAndLitres : TUnits());
    // Cancel goes back to the changed fields and does not undo them. The other two answers finish
    // the save.
    EXPECT_EQ(w->Editing(), !c.stored);
    ASSERT_TRUE(fmTables->FindFuel(fuel));
    // Compared with a small tolerance, since the expected figure is a product of doubles.
    EXPECT_NEAR(fmTables->FuelRec.ThisOdom, c.thisOdom, 1e-9);
    EXPECT_NEAR(fmTables->FuelRec.Gallons, c.gallons, 1e-9);
    EXPECT_DOUBLE_EQ(fmTables->FuelRec.Amount, 25) << "money is never converted";
    ASSERT_TRUE(fmTables->FindService(service));
    EXPECT_NEAR(fmTables->ServiceRec.Odom, c.serviceOdom, 1e-9);
    // Walks the reminder table to the row with the id. The cursor then stands on that row, and
    // Mileage is read from there.
    TTablesInternals::Table(*fmTables, rkReminder).First();
    while (TTablesInternals::Table(*fmTables, rkReminder).AsInteger("InternalID") != reminder)
      TTablesInternals::Table(*fmTables, rkReminder).Next();
    EXPECT_EQ(TTablesInternals::Table(*fmTables, rkReminder).AsInteger("Mileage"),
              c.reminderMileage);
    if (!c.stored) {
      // Ends the editing, as the window is to be opened afresh for the next case. The checks below
      // are for saved units.
      Click(w->btnUndo);
      continue;
    }
    // The list and the fields show what is stored now.
    EXPECT_EQ(ShownUnits(w),
              (QStringList{"Kilometres", "Litres", "Miles per US Gallon", "System currency"}));
    // The row has to carry the new unit too, because the list gives its record to whatever picks
    // the vehicle next.
    EXPECT_EQ(static_cast<TVehicleRecord*>(w->rvAutos->CurrentRow())->DistUnit, duKilometres);

    // A new currency or economy display alone only relabels: nothing is asked.
    dialogs.asked.clear();
    ClickRow(w->rvAutos, RowOf(w->rvAutos, TfmRecordWindow::rvfLabel, c.name));
    // Neither choice changes what an odometer or a fill-up figure means, so the records stay as
    // they are.
    Choose(w->cbEconUnit, "km");
    TypeInto(w->cbCurrency, "GBP");
    Click(w->btnSave);
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_EQ(StoredUnits(car), (TUnits{duKilometres, vuLitres, euKmPerLitre, "GBP"}));
  }
}

// A vehicle kept in kilometres and litres, converted to miles and US gallons in the window and
// back again: every figure stored is what it was, the reminder due at 28,100 km too.
TEST_F(VehicleWindow, ConvertingThereAndBackGivesBackEveryStoredValue) {
  // Readings and volumes with fractions are used on purpose of the comparison: it is made on the
  // dumped text, where a last digit that drifted would show.
  Start();
  const int32_t car = AddVehicle("Kombi", year, make, model);
  TVehicleRecord v;
  ASSERT_TRUE(fmTables->ReadVehicle(car, v));
  StoreUnits(v, Metric("EUR"));
  fmTables->WriteVehicle(v);
  LoadVehicleList();
  const double readings[] = {27012.4, 27555.1, 28093.7, 28631.2};
  // Four readings make three fill-ups. Each starts where the one before ended, the first running
  // from 27012.4 to 27555.1 with 38.51 litres.
  for (size_t i = 1; i < std::size(readings); ++i) {
    TFuelRecord f;
    f.VehicleIntID = car;
    f.Date = 150000 + int32_t(i) * 20;
    f.LastOdom = readings[i - 1];
    f.ThisOdom = readings[i];
    f.Gallons = 38.41 + double(i) / 10;
    f.Amount = 61.5;
    Store(rkFuel, fmTables->FuelRec, f);
  }
  TServiceRecord s;
  s.VehicleIntID = car;
  s.Odom = 28093.7;
  Store(rkService, fmTables->ServiceRec, s);
  // The mileage is a whole number, so plain arithmetic would lose it: 28100 km are about 17460.53
  // miles, stored as 17461, and 17461 miles are about 28100.76 km, which would come back as 28101.
  // The interval and the lead are distances as well and have to return too.
  for (const int32_t due : {28100, 30001, 45223}) {
    TReminderRecord r;
    r.VehicleIntID = car;
    r.RemindText = "Service";
    r.Mileage = due;
    r.IntervalDist = 15000;
    r.LeadDist = 500;
    Store(rkReminder, fmTables->ReminderRec, r);
  }
  // What the user sees of the tables: the figures kept for a conversion back are not among them.
  auto stored = [this] {
    // Cuts each field whose name starts with Prev, with its value, out of the dump. Those fields
    // may well differ after two conversions, while the rest has to match.
    static const QRegularExpression kept(QStringLiteral("Prev[A-Za-z]+=[^;]*;"));
    return QString::fromStdString(DumpTables(*fmTables)).remove(kept);
  };
  // Taken before the window opens, with everything stored.
  const QString before = stored();

  TfmVehicleInfo* w = OpenWindow();
  // First to miles and US gallons, then back to kilometres and litres.
  for (const auto& [distance, volume] : {std::pair{"Miles", "US"}, std::pair{"Kilo", "Lit"}}) {
    ClickRow(w->rvAutos, RowOf(w->rvAutos, TfmRecordWindow::rvfLabel, "Kombi"));
    // Typed apart from what was typed into the lists before, as a person does.
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    Choose(w->cbDistUnit, distance);
    Choose(w->cbVolUnit, volume);
    dialogs.QueueChoice(0); // Convert
    Click(w->btnSave);
    // The log is not cleared between the rounds, so it holds one question after the first and two
    // after the second. std::string makes the comparison one of texts, where two plain pointers
    // would be compared by address.
    EXPECT_EQ(dialogs.Texts("choose").size(), distance == std::string("Miles") ? 1 : 2);
  }
  EXPECT_EQ(StoredUnits(car), Metric("EUR"));
  EXPECT_EQ(stored(), before);
  EXPECT_EQ(dialogs.unanswered, 0);
}

// Follows where the units of a new vehicle come from: the system's locale as long as nothing was
// chosen, the preferences afterwards. A vehicle once stored is not touched by either.
TEST_F(VehicleWindow, PreferencesGiveNewVehiclesTheirUnitsAndANewInstallationTheLocales) {
  Start();
  TfmVehicleInfo* w = OpenWindow();
  {
    // Nothing chosen yet: the system's measures decide.
    const QLocale saved;
    // The default locale holds for the whole process. It is changed just for the click on New,
    // which is when the units are filled in, and put back at once so the later checks see the
    // usual one.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Click(w->btnNew);
    QLocale::setDefault(saved);
    EXPECT_EQ(ShownUnits(w), (QStringList{"Kilometres", "Litres", "L/100 km", "System currency"}));
    // Gives up the new vehicle, so the one entered after the preferences starts afresh.
    Click(w->btnUndo);
  }

  main->Preferences1->trigger();
  auto* prefs = main->findChild<TfmPreferences*>();
  ASSERT_NE(prefs, nullptr);
  // The German locale was a passing one and chose nothing: the preferences show the measures of
  // the restored locale.
  EXPECT_EQ(Shown(prefs->cbDistUnit, prefs->cbVolUnit, prefs->cbEconUnit, prefs->cbCurrency),
            (QStringList{"Miles", "US Gallons", "Miles per US Gallon", "System currency"}));
  Choose(prefs->cbVolUnit, "Imp");
  // The start has to reach as far as \"Imp\", because the economy in US gallons begins with
  // \"Miles per\" too.
  Choose(prefs->cbEconUnit, "Miles per Imp");
  // Two letters, refused with the same message the vehicle window gives.
  TypeInto(prefs->cbCurrency, "gb");
  Click(prefs->btnOK);
  EXPECT_EQ(dialogs.Errors(), QStringList{"The Currency must be a three-letter code such as EUR"});
  EXPECT_TRUE(prefs->isVisible()) << "stays open to be put right";
  TypeInto(prefs->cbCurrency, "gbp");
  Click(prefs->btnOK);
  EXPECT_FALSE(prefs->isVisible());
  // Carries out a deletion that was put off to the event loop, which the test does not enter.
  // Without it the closed dialog could still be found by the next line.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(main->findChild<TfmPreferences*>(), nullptr);
  QFile settings(QString::fromStdString(folder.str() + "/kxConfig.ini"));
  ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
  // The code was typed as \"gbp\", so the settings hold it in capitals as well.
  EXPECT_TRUE(settings.readAll().contains("Currency=GBP"));

  // Miles come from the locale, since the distance was left alone. The other three are what was
  // picked.
  const TUnits uk{duMiles, vuImperialGallons, euMilesPerImperialGallon, "GBP"};
  EnterNewVehicle(w, "Mini");
  EXPECT_EQ(ShownUnits(w),
            (QStringList{"Miles", "Imperial Gallons", "Miles per Imperial Gallon", "GBP"}));
  Click(w->btnSave);
  ASSERT_EQ(VehicleList.size(), 1u);
  EXPECT_EQ(StoredUnits(VehicleList.front().InternalID), uk);

  // Read again at the next start; a stored vehicle keeps its own units whatever is preferred.
  main.reset();
  VehicleList.clear();
  // The preferences are read from the settings file again, as the main window that held them is
  // gone.
  StartProgram();
  main->Preferences1->trigger();
  prefs = main->findChild<TfmPreferences*>();
  ASSERT_NE(prefs, nullptr);
  EXPECT_EQ(prefs->cbCurrency->currentText(), "GBP");
  // Changes the preferred distance while a vehicle in miles is stored. The vehicle has to go on
  // showing miles.
  Choose(prefs->cbDistUnit, "Kilo");
  Click(prefs->btnOK);
  w = OpenWindow();
  ClickRow(w->rvAutos, 0);
  EXPECT_EQ(ShownUnits(w),
            (QStringList{"Miles", "Imperial Gallons", "Miles per Imperial Gallon", "GBP"}));
}

} // namespace

// A vehicle whose tank is of gas, in kilograms, set where the window does not offer it (an
// import): shown, it keeps its units when saved, and the next vehicle has the lists as before.
TEST_F(VehicleWindow, AGasVehiclesUnitsAreShownAndKeptAndTheListsStayAsTheyWere) {
  // The volume and economy lists do not offer a gas unit for a petrol tank, so showing such a
  // vehicle changes the lists. The vehicle shown after it must find them as they were.
  Start();
  TVehicleRecord gas;
  gas.Name = "A gas car";
  gas.Make = make;
  gas.Model = model;
  gas.Year = year;
  TVehicleTanks tanks;
  // These units are those of the first tank, and the distance and the currency hold for the
  // vehicle. The second tank brings a quantity and an economy of its own.
  tanks.units = {duKilometres, vuKilograms, euKmPerKg, "EUR"};
  tanks.energy = enCNG;
  tanks.second = TTank{enPetrol, vuLitres, euLitresPer100Km};
  StoreTanks(gas, tanks);
  const int32_t id = Store(rkVehicle, fmTables->VehicleRec, gas);
  // Stores a copy of the same vehicle with the default tanks. Store gives it a new row, so the gas
  // car stays. The names start with A and B, as the rows clicked below are 0 and 1.
  Store(rkVehicle, fmTables->VehicleRec, [&] {
    TVehicleRecord petrol = gas;
    petrol.Name = "B petrol car";
    StoreTanks(petrol, TVehicleTanks());
    return petrol;
  }());
  LoadVehicleList();
  TfmVehicleInfo* w = OpenWindow();
  ClickRow(w->rvAutos, 0);
  EXPECT_EQ(ShownUnits(w), (QStringList{"Kilometres", "Kilograms", "km/kg", "EUR"}));
  // A change that has nothing to do with tanks, made so that there is something to save.
  TypeInto(w->osmpLicenseNr, "CNG 1");
  Click(w->btnSave);
  ASSERT_TRUE(dialogs.asked.empty()) << dialogs.Errors().join('\n').toStdString();
  TVehicleRecord saved;
  ASSERT_TRUE(fmTables->ReadVehicle(id, saved));
  EXPECT_EQ(saved.LicenseNr, "CNG 1");
  // Compares both tanks, so a second tank dropped or altered by the save would show as well.
  EXPECT_EQ(TanksOf(saved), tanks);
  ClickRow(w->rvAutos, 1);
  EXPECT_EQ(ShownUnits(w),
            (QStringList{"Miles", "US Gallons", "Miles per US Gallon", "System currency"}));
  // US gallons, imperial gallons and litres, without the kilograms of the car shown before. The
  // four economies are likewise those of a volume.
  EXPECT_EQ(w->cbVolUnit->count(), 3);
  EXPECT_EQ(w->cbEconUnit->count(), 4);
}

// Each kind of vehicle set through the window as a person does, stored as chosen, and shown again
// as stored: saved once more without a change to its tanks, it reads back the same. The figures
// are those of the worked cases of the tanks' history.
TEST_F(VehicleWindow, EachTankIsSetWithTheUnitsItsEnergyAllowsAndShownAgainAsStored) {
  // Choices are made from the top down, since each narrows the next: the energy decides which
  // quantities and economies are offered, and electricity in either tank opens the battery field.
  Start();
  const QStringList volumes{"US Gallons", "Imperial Gallons", "Litres"};
  struct TCase {
    const char* name;
    const char* energy;      // typed into tank 1's energy; nullptr: petrol as given
    const char* economy;     // typed into tank 1's economy; nullptr: as the energy chose
    const char* tank2Energy; // nullptr: no second tank
    const char* tank2Quantity;
    const char* battery;                     // nullptr: the field stays closed
    QStringList quantities, tank2Quantities; // what the lists offer (tank 2's where it is one)
    TVehicleTanks stored;
  } const cases[] = {
      {"A petrol car of today", nullptr, "L/", nullptr, nullptr, nullptr, volumes, volumes,
       Tanks(Metric(), enPetrol)},
      {"LPG and petrol", nullptr, "L/", "LPG", "Lit", nullptr, volumes, volumes,
       Tanks(Metric(), enPetrol, TTank{enLPG, vuLitres, euLitresPer100Km})},
      {"Plug-in hybrid",
       nullptr,
       "L/",
       "Elec",
       nullptr,
       "10",
       volumes,
       {"Kilowatt-hours"},
       Tanks(Metric(), enPetrol, TTank{enElectricity, vuKilowattHours, euKWhPer100Km}, 10)},
      {"Electric car",
       "Elec",
       "km",
       nullptr,
       nullptr,
       "50",
       {"Kilowatt-hours"},
       {"Kilowatt-hours"},
       Tanks({duKilometres, vuKilowattHours, euKmPerKWh, QString()}, enElectricity, std::nullopt,
             50)},
      {"CNG car",
       "CNG",
       nullptr,
       nullptr,
       nullptr,
       nullptr,
       {"Kilograms"},
       {"Kilograms"},
       Tanks({duKilometres, vuKilograms, euKgPer100Km, QString()}, enCNG)},
  };
  TfmVehicleInfo* w = OpenWindow();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EnterNewVehicle(w, c.name);
    // Checked at the start of each round, so that neither the energy nor the second tank of the
    // vehicle before is carried over into a new one.
    EXPECT_EQ(w->cbEnergy->currentText(), "Petrol") << "a new vehicle runs on petrol";
    EXPECT_FALSE(w->chkTank2->isChecked());
    EXPECT_FALSE(w->cbTank2Energy->isEnabled());
    EXPECT_FALSE(w->onumBattery->isEnabled());
    Choose(w->cbDistUnit, "Kilo");
    // Chosen while the tank is still petrol. For the electric and the CNG car the energy picked
    // next replaces the litres by kilowatt-hours or kilograms.
    Choose(w->cbVolUnit, "Lit");
    // The energy goes before the economy, because \"km\" means km/kWh only when the list is that
    // of electricity. Where no economy is given, the one that came with the energy is stored,
    // kg/100 km for the CNG car.
    if (c.energy)
      Choose(w->cbEnergy, c.energy);
    if (c.economy)
      Choose(w->cbEconUnit, c.economy);
    if (c.tank2Energy) {
      // Ticking the box opens the fields of the second tank, which Choose then needs.
      Click(w->chkTank2);
      EXPECT_TRUE(w->cbTank2Energy->isEnabled());
      EXPECT_TRUE(w->cbTank2EconUnit->isEnabled());
      Choose(w->cbTank2Energy, c.tank2Energy);
      if (c.tank2Quantity)
        Choose(w->cbTank2VolUnit, c.tank2Quantity);
    }
    EXPECT_EQ(Entries(w->cbVolUnit), c.quantities);
    // Looked at only where a second tank was set.
    if (c.tank2Energy) {
      EXPECT_EQ(Entries(w->cbTank2VolUnit), c.tank2Quantities);
    }
    // Open for the plug-in hybrid and the electric car, closed for the cases without electricity.
    EXPECT_EQ(w->onumBattery->isEnabled(), c.battery != nullptr);
    if (c.battery)
      TypeInto(w->onumBattery, c.battery);
    Click(w->btnSave);
    ASSERT_TRUE(dialogs.asked.empty()) << dialogs.Errors().join('\n').toStdString();
    // The vehicle just entered is the last in the list.
    const int32_t id = VehicleList.back().InternalID;
    EXPECT_EQ(TanksOfVehicle(*fmTables, id), c.stored);

    // A window opened afresh has to fill its fields from the stored vehicle, so nothing typed
    // before can help it.
    w = OpenOn(c.name);
    EXPECT_EQ(w->chkTank2->isChecked(), c.stored.second.has_value());
    EXPECT_EQ(w->cbTank2Energy->isEnabled(), c.stored.second.has_value());
    EXPECT_EQ(w->onumBattery->isEnabled(), c.battery != nullptr);
    // Changes the license to make a save possible. The tanks go through the fields and back and
    // must come out equal.
    TypeInto(w->osmpLicenseNr, "X 1");
    Click(w->btnSave);
    ASSERT_TRUE(dialogs.asked.empty()) << dialogs.Errors().join('\n').toStdString();
    EXPECT_EQ(TanksOfVehicle(*fmTables, id), c.stored);
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
  }
}

// A second tank with fill-ups is kept: without it they would be counted as the first tank's.
// One whose fill-ups are none goes without a word.
TEST_F(VehicleWindow, ASecondTankWithFillUpsIsNotRemoved) {
  // The same vehicle and the same click on the box, with two fill-ups in the second tank and with
  // none.
  Start();
  const TVehicleTanks lpg = Tanks(Metric(), enPetrol, TTank{enLPG, vuLitres, euLitresPer100Km});
  struct TCase {
    const char* name;
    int tank2FillUps;
  } const cases[] = {{"Refused", 2}, {"Removed", 0}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t car = AddVehicleOfTanks(c.name, lpg);
    // The first tank has a fill-up in both cases, so it is the second tank's that decide.
    AddFillUp(car, 1, 30, 0);
    for (int i = 0; i < c.tank2FillUps; ++i)
      AddFillUp(car, 2, 40, 1 + i);
    TfmVehicleInfo* w = OpenOn(c.name);
    dialogs.asked.clear();
    // The box is ticked when the vehicle is shown, so the click takes the tank away in the fields.
    // The table is not concerned until Save.
    Click(w->chkTank2);
    EXPECT_FALSE(w->cbTank2Energy->isEnabled());
    Click(w->btnSave);
    if (c.tank2FillUps > 0) {
      // The message says 2, not 3: the fill-up of the first tank is left out of the count.
      EXPECT_EQ(dialogs.Errors(),
                QStringList{"The second tank has 2 fill-ups, which would be counted as the first "
                            "tank's without it. Move them to the first tank or delete them in "
                            "Fuel Purchases before the tank is removed."});
      EXPECT_TRUE(w->Editing());
      // The focus goes to the box that has to be put right.
      EXPECT_TRUE(w->chkTank2->hasFocus());
      EXPECT_EQ(TanksOfVehicle(*fmTables, car), lpg);
      Click(w->btnUndo);
      // Undo shows the tank again, as it is still stored.
      EXPECT_TRUE(w->chkTank2->isChecked());
    } else {
      EXPECT_TRUE(dialogs.asked.empty()) << dialogs.Errors().join('\n').toStdString();
      // What is left is the first tank with its units as they were.
      EXPECT_EQ(TanksOfVehicle(*fmTables, car), Tanks(Metric(), enPetrol));
    }
  }
}

// A tank given an energy of another measure cannot have its fill-ups converted (litres are no
// kWh): the person is asked first, and No leaves everything as stored. A tank without fill-ups,
// or a change within the measure (petrol to LPG), asks nothing.
TEST_F(VehicleWindow, ATankWithFillUpsChangingToAnotherMeasureAsksBeforeItSaves) {
  // Litres can become gallons but not kilowatt-hours or kilograms. Each case changes the energy of
  // one tank, and the other tank has to stay as it was.
  Start();
  const TVehicleTanks lpg = Tanks(Metric(), enPetrol, TTank{enLPG, vuLitres, euLitresPer100Km});
  struct TCase {
    const char* name;
    int tank;           // whose energy changes
    const char* energy; // typed
    TDlgResult answer;
    const char* question; // nullptr: none is asked
    TVehicleTanks stored;
  } const cases[] = {
      {"First tank, no", 1, "Elec", TDlgResult::No,
       "The first tank has 1 fill-up counted in Litres, which cannot be converted into kWh: the "
       "figures would be kept as entered and read as kWh. Save the change?",
       lpg},
      {"First tank, yes", 1, "Elec", TDlgResult::Yes,
       "The first tank has 1 fill-up counted in Litres, which cannot be converted into kWh: the "
       "figures would be kept as entered and read as kWh. Save the change?",
       Tanks({duKilometres, vuKilowattHours, euKWhPer100Km, QString()}, enElectricity,
             TTank{enLPG, vuLitres, euLitresPer100Km})},
      {"Second tank, yes", 2, "CNG", TDlgResult::Yes,
       "The second tank has 2 fill-ups counted in Litres, which cannot be converted into kg: the "
       "figures would be kept as entered and read as kg. Save the change?",
       Tanks(Metric(), enPetrol, TTank{enCNG, vuKilograms, euKgPer100Km})},
      {"Within the measure", 1, "Dies", TDlgResult::No, nullptr,
       Tanks(Metric(), enDiesel, TTank{enLPG, vuLitres, euLitresPer100Km})},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t car = AddVehicleOfTanks(c.name, lpg);
    // One fill-up in the first tank and two in the second, so the question has to count by tank
    // and to say \"1 fill-up\" but \"2 fill-ups\".
    const int32_t fuel = AddFillUp(car, 1, 30, 0);
    AddFillUp(car, 2, 40, 1);
    AddFillUp(car, 2, 35, 2);
    TfmVehicleInfo* w = OpenOn(c.name);
    Choose(c.tank == 1 ? w->cbEnergy : w->cbTank2Energy, c.energy);
    dialogs.asked.clear();
    // Queued only where a question is expected. An answer left over would go to the question of
    // the next case.
    if (c.question)
      dialogs.QueueAnswer(c.answer);
    Click(w->btnSave);
    if (c.question) {
      ASSERT_EQ(dialogs.asked.size(), 1u) << dialogs.Errors().join('\n').toStdString();
      EXPECT_EQ(dialogs.asked.front().text, c.question);
      EXPECT_EQ(dialogs.asked.front().buttons, TDlgButtons::YesNoDefaultNo);
    } else {
      EXPECT_TRUE(dialogs.asked.empty()) << dialogs.Errors().join('\n').toStdString();
    }
    // After a Yes the quantity and the economy have changed along with the energy: a first tank in
    // L/100 km is now in kWh/100 km.
    EXPECT_EQ(TanksOfVehicle(*fmTables, car), c.stored);
    // The stored tanks equal the ones at the start only in the case answered No, and that is the
    // one still being edited.
    EXPECT_EQ(w->Editing(), c.stored == lpg);
    // Holds in all four cases: even a Yes leaves the figure at 30, to be read in the new unit.
    EXPECT_DOUBLE_EQ(QuantityOf(fuel), 30) << "kept as entered";
    // A window with changes cannot be closed, so the edit is ended before the next round opens its
    // own.
    if (w->Editing())
      Click(w->btnUndo);
  }
}

// A second tank's volume unit changing converts its fill-ups as the first tank's do, asked once for
// both; there and back gives back every figure, and the first tank's stay as they are.
TEST_F(VehicleWindow, ASecondTanksFillUpsConvertBetweenVolumesThereAndBack) {
  // Three saves on one vehicle: litres to US gallons, back to litres, then a relabelling to
  // imperial gallons.
  Start();
  const TVehicleTanks lpg =
      Tanks(Metric("EUR"), enPetrol, TTank{enLPG, vuLitres, euLitresPer100Km});
  const int32_t car = AddVehicleOfTanks("Dual", lpg);
  const int32_t petrol = AddFillUp(car, 1, 31.27, 0);
  // Both fill-ups belong to the second tank. The one above is the first tank's and must not move
  // in any of the saves.
  const int32_t gas[] = {AddFillUp(car, 2, 40.13, 1), AddFillUp(car, 2, 35.55, 2)};
  TfmVehicleInfo* w = OpenOn("Dual");
  // Picks the vehicle again before each change, queues the answer and saves. The answer is the
  // position of the button: 0 converts, 1 relabels.
  auto change = [&](const char* unit, int answer) {
    ClickRow(w->rvAutos, RowOf(w->rvAutos, TfmRecordWindow::rvfLabel, "Dual"));
    // Typed apart from what was typed into the list before, as a person does.
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    Choose(w->cbTank2VolUnit, unit);
    dialogs.QueueChoice(answer);
    Click(w->btnSave);
  };
  change("US", 0); // Convert
  // With two tanks the question names a unit for each, even though just the second one changes.
  EXPECT_EQ(dialogs.Texts("choose"),
            QStringList{"The records of this Vehicle are kept in Kilometres, Litres (first tank) "
                        "and Litres (second tank). Convert their figures to Kilometres, Litres "
                        "(first tank) and Gallons (second tank), or relabel them (keep the "
                        "figures, as entered in the new units)?"});
  // The quantity is the single difference expected. The economy of the tank stays at L/100 km.
  TVehicleTanks inGallons = lpg;
  inGallons.second->quantity = vuUSGallons;
  EXPECT_EQ(TanksOfVehicle(*fmTables, car), inGallons);
  // 40.13 litres come to about 10.60 US gallons.
  EXPECT_NEAR(QuantityOf(gas[0]), 40.13 / LitresPerUSGallon, 1e-12);
  EXPECT_NEAR(QuantityOf(gas[1]), 35.55 / LitresPerUSGallon, 1e-12);
  // Compared exactly, as this figure may not have been through any arithmetic.
  EXPECT_EQ(QuantityOf(petrol), 31.27);

  change("Lit", 0);
  EXPECT_EQ(TanksOfVehicle(*fmTables, car), lpg);
  // Exact again: the conversion back has to give the very figure entered, where multiplying the
  // gallons out could be off in the last digit.
  EXPECT_EQ(QuantityOf(gas[0]), 40.13);
  EXPECT_EQ(QuantityOf(gas[1]), 35.55);
  EXPECT_EQ(QuantityOf(petrol), 31.27);

  // Relabelled, the figures stay and only the unit is new.
  change("Imp", 1);
  // Relabelling changes what 40.13 means, from litres to imperial gallons, and leaves the number
  // alone.
  EXPECT_EQ(TanksOfVehicle(*fmTables, car).second->quantity, vuImperialGallons);
  EXPECT_EQ(QuantityOf(gas[0]), 40.13);
  EXPECT_EQ(dialogs.unanswered, 0);
}

// A row whose tank is counted in a unit its energy does not allow keeps the unit, which says what
// its figures mean: shown, the energy is one of the unit's measure, and a save keeps the unit.
TEST_F(VehicleWindow, ATankCountedInAUnitItsEnergyDoesNotAllowKeepsTheUnit) {
  // Such rows are stored directly here. Each says petrol while it counts in kilograms or
  // kilowatt-hours.
  Start();
  struct TCase {
    const char* name;
    TVolumeUnit stored;
    const char* energy; // shown
  } const cases[] = {{"In kilograms", vuKilograms, "CNG"},
                     {"In kWh", vuKilowattHours, "Electricity"}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TVehicleTanks petrol;
    // Sets the units and leaves the energy at its default, which is what makes the two disagree.
    petrol.units = {duKilometres, c.stored, euLitresPer100Km, QString()};
    const int32_t car = AddVehicleOfTanks(c.name, petrol);
    // A fill-up whose 20 would change its meaning if the unit were replaced by litres.
    AddFillUp(car, 1, 20, 0);
    TfmVehicleInfo* w = OpenOn(c.name);
    // The unit wins over the energy: kilograms are shown as CNG and kilowatt-hours as electricity.
    EXPECT_EQ(w->cbEnergy->currentText(), c.energy);
    TypeInto(w->osmpLicenseNr, "K 1");
    Click(w->btnSave);
    // Although the tank has a fill-up and another energy is shown than the one stored, no question
    // comes up, because the measure is the same as before.
    ASSERT_TRUE(dialogs.asked.empty()) << dialogs.Errors().join('\n').toStdString();
    // Only the unit is compared, since the energy in the fields is no longer the one the row began
    // with.
    EXPECT_EQ(TanksOfVehicle(*fmTables, car).units.volume, c.stored);
  }
}
