// The main window: its commands and menu, which commands are enabled when, the child container,
// the vehicle check, the close query and the due-reminders hook, start-up errors and help.
#include "app/auAbout.h"
#include "app/auMain.h"
#include "common/testSupport.h"
#include "core/auLabelList.h"
#include "core/auSchema.h"
#include "core/auTables.h"
#include "core/auTablesInternals.h"
#include "labels/auEditLabels.h"
#include "records/auFuel.h"
#include "records/auRecordWindow.h"
#include "records/auVehicleInfo.h"
#include "views/auListViews.h"
#include "widgets/TLabelCombo.h"
#include "widgets/TReportListView.h"
#include "widgets/TTabListBox.h"
#include "widgets/THelp.h"
#include "widgets/THelpViewer.h"
#include "widgets/TRovantaApplication.h"
#include "widgets/TSlideContainer.h"
#include "widgets/TTitleStrip.h"
#include "common/scriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

using rovanta::test::TTempDir;
using rovanta::test::WriteFileBytes;

namespace {

// Compared with the dialogs' texts word for word; the bar between menu and entry is part of the
// message.
const QString kNoVehicle = "You must enter a Vehicle. Select Vehicle|Add/Edit Vehicle";
const QString kChildEditing = "Click Undo or Save your changes in order to close";

// Counts what the main window asks of the due-reminders check.
struct TDueLog {
  // Set by a test before the window asks, this is the number of reminders the fake reports. The
  // two counters below go the other way and record the calls.
  int due = 0;
  int collected = 0;
  int shown = 0;
};

// Keeps a reference to the log, not counts of its own: the window owns the fake and may destroy
// it, while the counts must remain for the test to read. The log therefore has to outlive the
// window.
class TFakeDueReminders : public IDueReminders {
public:
  explicit TFakeDueReminders(TDueLog& log) : log(log) {}
  int CollectDue() override {
    ++log.collected;
    return log.due;
  }
  void ShowModal() override { ++log.shown; }

private:
  TDueLog& log;
};

// Objects released with deleteLater are freed only when the event loop gets to it. Sending these
// events by hand frees them now, which the tests need before they ask whether a QPointer has
// become null.
void FlushDeferredDeletes() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Each test gets a new data folder with a main window over it, canned dialog answers and a fake
// reminders check. Tests that need another start of the program destroy the window and build one
// again over the same folder.
class MainWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    LastVehicleID = -1; // no vehicle worked on yet, whatever a test before did
    Open();
  }

  void TearDown() override {
    // The window goes first, while the folder with its tables still exists. The help viewer and
    // the help file belong to the process, so they are reset here for the next test.
    main.reset();
    THelp::CloseViewer();
    THelp::SetHelpFile(QString());
  }

  // Before it is called a second time the old window must be reset. The assignment builds the new
  // window before it frees the one held, so otherwise two windows would share the global tables
  // for a moment.
  void Open() {
    main = std::make_unique<TfmMain>(QString::fromStdString(folder.str()));
    // Without the animation a child is in place as soon as its command returns. Tests about the
    // transition switch it on again.
    main->fmContainer->SetAnimationEnabled(false);
    // Has to be set before the window is shown, because the show handler already collects the due
    // reminders. Each call makes a new fake, and all of them count into the same log.
    main->SetDueRemindersFactory(
        [this](QWidget*) { return std::make_unique<TFakeDueReminders>(dueLog); });
  }

  // The window as the user gets it: shown, with its show handler run.
  void ShowWindow() {
    main->show();
    // Lets the events posted by show() run, so that the tests see the window after its start-up
    // work.
    QCoreApplication::processEvents();
  }

  // Writes to the table through the shared record buffer, which is cleared first so that nothing
  // of the record before stays in it. Tests that read the cached label list load it themselves
  // afterwards.
  void AddLabel(TLabelKind kind, const char* text) {
    fmTables->LabelRec.Clear();
    fmTables->LabelRec.Kind = kind;
    fmTables->LabelRec.Label = text;
    int32_t id = -1;
    fmTables->SaveRecord(rkLabel, id);
  }

  void AddVehicle(const char* name) {
    fmTables->VehicleRec.Clear();
    fmTables->VehicleRec.Name = name;
    // Starting from -1, each call stores a further vehicle and does not change one already there.
    int32_t id = -1;
    fmTables->SaveRecord(rkVehicle, id);
  }

  // Runs a command as the menu does, errors shown the way the application shows them.
  void Run(QAction* command) {
    RunGuarded([command] { command->trigger(); });
    // Frees the child that the command replaced or closed, so that a test can check right after
    // Run that it is gone.
    FlushDeferredDeletes();
  }

  // Null when no child is shown and also when the child is another kind of window, so tests check
  // it before they use it.
  TfmEditLabels* Editor() const { return qobject_cast<TfmEditLabels*>(main->CurrentChild()); }

  // The names of the enabled commands.
  QStringList Enabled() const {
    // Follows the order of Commands(), as AllBut does, so the two lists can be compared directly.
    // Actions outside Commands(), such as Exit1 and Contents1, are not covered and are checked by
    // themselves.
    QStringList names;
    for (QAction* command : main->Commands())
      if (command->isEnabled())
        names << command->objectName();
    return names;
  }
  // AllBut({}) gives every command. A misspelled name excludes nothing, so the list comes out one
  // too long and the comparison fails instead of passing unnoticed.
  QStringList AllBut(std::initializer_list<const char*> excluded) const {
    QStringList names;
    for (QAction* command : main->Commands())
      if (std::find_if(excluded.begin(), excluded.end(), [&](const char* name) {
            return command->objectName() == QLatin1String(name);
          }) == excluded.end())
        names << command->objectName();
    return names;
  }

  // The order of these members matters: they are destroyed from the last to the first, so the
  // window goes before the log, the dialogs and the folder it uses.
  TTempDir folder;
  TScriptedDialogs dialogs;
  TDueLog dueLog;
  std::unique_ptr<TfmMain> main;
};

TEST_F(MainWindowTest, CommandsAndMenuEntriesAreListedInOrderWithTheirCaptions) {
  // The order is part of the check. A new command needs its row at the position it has in
  // Commands().
  const std::vector<std::pair<QString, QString>> commands = {
      {"actInfoVehicle", "&Add/Edit Vehicle"},
      {"actWindow", "&Close"},
      {"actPurchase", "&Purchase Information"},
      {"actInsurance", "&Insurance Information"},
      {"actFuel", "&Fuel Purchases"},
      {"actService", "&Service Information"},
      {"actVehicleRpts", "&Vehicle Information"},
      {"actFuelRpts", "&Fuel"},
      {"actServiceRpts", "&Service"},
      {"actAccessory", "&Accessory"},
      {"actAbout", "&About"},
      {"actAgent", "A&gent"},
      {"actCarrier", "&Carrier"},
      {"actDriver", "&Driver"},
      {"actPFrom", "&Purchased From"},
      {"actItems", "Service &Items"},
      {"actStates", "&States"},
      {"actStation", "S&tation"},
      {"actTech", "Tec&hnician"},
      {"actMake", "&Vehicle Make"},
      {"actModel", "Vehicle M&odel"},
      {"actYears", "&Years"},
      {"actReminder", "&Manage"},
      {"actPackTables", "&Pack Tables"},
      {"actRestore", "&Restore Data"},
      {"actBackup", "&Backup Data"},
      {"actCharts", "&Charts"},
      {"actGrades", "&Fuel Grades"},
  };
  const auto actual = main->Commands();
  // Stops the test on a different count, as the loop uses one index for both lists.
  ASSERT_EQ(actual.size(), commands.size());
  for (size_t i = 0; i < commands.size(); ++i) {
    EXPECT_EQ(actual[i]->objectName(), commands[i].first) << "position " << i;
    EXPECT_EQ(actual[i]->text(), commands[i].second) << commands[i].first.toStdString();
  }

  // Menu, then its entries (name and caption) top to bottom.
  const std::vector<std::pair<QString, std::vector<std::pair<QString, QString>>>> menus = {
      {"&File",
       {{"Import1", "&Import..."},
        {"Export1", "E&xport..."},
        {"", ""},
        {"Preferences1", "&Preferences..."},
        {"", ""},
        {"Exit1", "&Exit"}}},
      {"&Vehicle",
       {{"GeneralInfo1", "&Add/Edit Vehicle"},
        {"GasPurchase1", "&Fuel Purchases"},
        {"Insurance2", "&Insurance Information"},
        {"Purchase1", "&Purchase Information"},
        {"Service1", "&Service Information"}}},
      {"&Labels",
       {{"Accessories1", "&Accessory"},
        {"Agent1", "A&gent"},
        {"Carrier1", "&Carrier"},
        {"Driver1", "&Driver"},
        {"FuelGrades1", "&Fuel Grades"},
        {"PurchasedFrom1", "&Purchased From"},
        {"ServiceItems1", "Service &Items"},
        {"States1", "&States"},
        {"Station1", "S&tation"},
        {"Technician1", "Tec&hnician"},
        {"VehicleMake1", "&Vehicle Make"},
        {"VehicleModel1", "Vehicle M&odel"},
        {"Years1", "&Years"}}},
      {"&Reports",
       {{"Fuel1", "&Fuel"},
        {"Service2", "&Service"},
        {"VehicleInformation1", "&Vehicle Information"},
        {"Charts1", "&Charts"}}},
      {"R&eminders", {{"Reminders2", "&Manage"}}},
      {"&Tools",
       {{"RebuildData1", "&Pack Tables"},
        {"BackupData1", "&Backup Data"},
        {"RestoreData1", "&Restore Data"}}},
      {"&Window", {{"Close1", "&Close"}}},
      {"&Help", {{"Contents1", "&Contents"}, {"About1", "&About"}}},
  };
  const QList<QAction*> bar = main->MainMenu1->actions();
  ASSERT_EQ(bar.size(), qsizetype(menus.size()));
  for (size_t m = 0; m < menus.size(); ++m) {
    EXPECT_EQ(bar[m]->text(), menus[m].first);
    QMenu* menu = bar[m]->menu();
    ASSERT_NE(menu, nullptr);
    // Separators count as actions with an empty name and text, hence the empty pairs in the table:
    // the File menu has four commands and two separators, six entries in all.
    const QList<QAction*> entries = menu->actions();
    ASSERT_EQ(entries.size(), qsizetype(menus[m].second.size())) << menus[m].first.toStdString();
    for (qsizetype e = 0; e < entries.size(); ++e) {
      EXPECT_EQ(entries[e]->objectName(), menus[m].second[e].first);
      EXPECT_EQ(entries[e]->text(), menus[m].second[e].second);
    }
  }
}

TEST_F(MainWindowTest, MenuEntriesRunTheirCommandsAndFollowTheirEnabledState) {
  AddLabel(lkMake, "Honda");
  // The menu entry is an action of its own beside the command actMake. Triggering it and reading
  // its state proves the link in both directions.
  auto* entry = main->findChild<QAction*>("VehicleMake1");
  ASSERT_NE(entry, nullptr);
  entry->trigger();
  ASSERT_NE(Editor(), nullptr);
  EXPECT_EQ(Editor()->LabelKind(), lkMake);
  // The command of the window shown is disabled, and its menu entry with it, while Close becomes
  // available.
  EXPECT_FALSE(entry->isEnabled());
  EXPECT_TRUE(main->findChild<QAction*>("Close1")->isEnabled());

  main->findChild<QAction*>("Close1")->trigger();
  EXPECT_EQ(main->CurrentChild(), nullptr);
  EXPECT_TRUE(entry->isEnabled());
  EXPECT_FALSE(main->findChild<QAction*>("Close1")->isEnabled());
}

TEST_F(MainWindowTest, CommandEnablingFollowsTheChildWindowAndItsEditing) {
  AddLabel(lkModel, "Civic");
  ShowWindow();
  // Walks through the states of the commands: idle leaves out Close, a shown editor leaves out its
  // own command, and editing leaves out all of them.
  EXPECT_EQ(Enabled(), AllBut({"actWindow"})) << "idle";

  Run(main->ActionList1.actModel);
  ASSERT_NE(Editor(), nullptr);
  EXPECT_EQ(Enabled(), AllBut({"actModel"})) << "showing the model editor";

  // The editor starts editing at the first change and locks every command, Close included.
  QTest::keyClicks(Editor()->osmpEdit, "x");
  EXPECT_TRUE(Enabled().isEmpty()) << Enabled().join(' ').toStdString();
  // Leaving the program and reading the help are not among the locked commands. Leaving stays
  // possible because the close query itself refuses while a child edits.
  EXPECT_TRUE(main->Exit1->isEnabled());
  EXPECT_TRUE(main->Contents1->isEnabled());
  EXPECT_FALSE(main->findChild<QAction*>("GeneralInfo1")->isEnabled());

  // Help contents while editing must not lift the lock: another command would throw the
  // unsaved change away.
  main->Contents1->trigger();
  EXPECT_TRUE(Enabled().isEmpty());

  // Undo unlocks with what Contents marked last: every command, Close because a child is shown.
  QTest::mouseClick(Editor()->btnUndo, Qt::LeftButton);
  // This differs from the state just after opening: actModel is enabled too, although the model
  // editor is still shown.
  EXPECT_EQ(Enabled(), AllBut({}));

  Run(main->ActionList1.actWindow);
  EXPECT_EQ(main->CurrentChild(), nullptr);
  EXPECT_EQ(Enabled(), AllBut({"actWindow"})) << "idle again";
  main->Contents1->trigger();
  EXPECT_EQ(Enabled(), AllBut({"actWindow"})) << "contents with no child";

  // Unlocking with nothing shown keeps Close disabled.
  main->SetCommandsEnabled(false);
  // Switching everything on is not enough by itself: the window also has to look whether there is
  // a child for Close to act on.
  main->SetCommandsEnabled(true);
  EXPECT_EQ(Enabled(), AllBut({"actWindow"}));
}

TEST_F(MainWindowTest, VehicleCommandsNeedAVehicleAndLeaveTheCurrentChildWhenThereIsNone) {
  AddLabel(lkModel, "Civic");
  Run(main->ActionList1.actModel);
  // A QPointer becomes null if the editor is freed, so the comparison in the loop cannot succeed
  // with a stale address.
  QPointer<QWidget> editor = main->CurrentChild();
  ASSERT_NE(editor, nullptr);

  for (QAction* command : {main->ActionList1.actFuel, main->ActionList1.actService,
                           main->ActionList1.actInsurance, main->ActionList1.actPurchase}) {
    // Emptied for each command, so that the list compared below holds the one message of this
    // command.
    dialogs.asked.clear();
    Run(command);
    EXPECT_EQ(dialogs.Errors(), QStringList{kNoVehicle}) << command->objectName().toStdString();
    // The vehicle check has to come before the current child is closed. A refused command leaves
    // the editor and the enabled commands as they were.
    EXPECT_EQ(main->CurrentChild(), editor.data());
    EXPECT_EQ(Enabled(), AllBut({"actModel"}));
  }

  dialogs.asked.clear();
  // The vehicle window is where the first vehicle is entered, and the reports open without one as
  // well, so none of the four may ask for a vehicle.
  for (QAction* command : {main->ActionList1.actInfoVehicle, main->ActionList1.actFuelRpts,
                           main->ActionList1.actServiceRpts, main->ActionList1.actVehicleRpts})
    Run(command);
  EXPECT_TRUE(dialogs.asked.empty());

  // One vehicle in the table is enough for the same four commands to open their windows without a
  // message.
  AddVehicle("Blue car");
  for (QAction* command : {main->ActionList1.actFuel, main->ActionList1.actService,
                           main->ActionList1.actInsurance, main->ActionList1.actPurchase})
    Run(command);
  EXPECT_TRUE(dialogs.asked.empty()) << dialogs.Errors().join('\n').toStdString();
}

TEST_F(MainWindowTest, ALabelCommandReplacesTheShownEditorWithOneForItsKind) {
  AddLabel(lkModel, "Civic");
  AddLabel(lkMake, "Toyota");
  AddLabel(lkMake, "honda");
  ShowWindow();

  Run(main->ActionList1.actModel);
  QPointer<TfmEditLabels> models = Editor();
  ASSERT_NE(models, nullptr);
  EXPECT_EQ(models->osmpEdit->text(), "Civic");

  Run(main->ActionList1.actMake);
  TfmEditLabels* makes = Editor();
  ASSERT_NE(makes, nullptr);
  EXPECT_TRUE(models.isNull()) << "the model editor is freed";
  EXPECT_EQ(makes->LabelKind(), lkMake);
  // The first label shown comes from an order that ignores case. "Toyota" was stored first, and by
  // character codes its capital T also comes before the small h, so either of those orders would
  // show "Toyota".
  EXPECT_EQ(makes->osmpEdit->text(), "honda");
  EXPECT_EQ(Enabled(), AllBut({"actMake"}));

  // Every label command opens the editor with its own kind.
  const std::vector<std::pair<QAction*, TLabelKind>> kinds = {
      {main->ActionList1.actModel, lkModel},         {main->ActionList1.actMake, lkMake},
      {main->ActionList1.actYears, lkYear},          {main->ActionList1.actDriver, lkDriver},
      {main->ActionList1.actPFrom, lkPurchasedFrom}, {main->ActionList1.actStates, lkState},
      {main->ActionList1.actAccessory, lkAccessory}, {main->ActionList1.actAgent, lkAgent},
      {main->ActionList1.actCarrier, lkCarrier},     {main->ActionList1.actStation, lkStation},
      {main->ActionList1.actTech, lkTechnician},     {main->ActionList1.actItems, lkServiceItem},
      {main->ActionList1.actGrades, lkFuelGrade},
  };
  // Each command follows a different one, so each Run really replaces the editor. Triggering the
  // command of the editor already shown would do nothing, because it is disabled.
  for (const auto& [command, kind] : kinds) {
    Run(command);
    ASSERT_NE(Editor(), nullptr) << command->objectName().toStdString();
    EXPECT_EQ(Editor()->LabelKind(), kind) << command->objectName().toStdString();
    EXPECT_FALSE(command->isEnabled());
  }
  EXPECT_TRUE(dialogs.asked.empty());
}

// Switching label editors and renaming without touching the list must rename the label shown, not
// whichever row the editor that went last left the table on.
TEST_F(MainWindowTest, RenamingInALabelEditorThatReplacedAnotherChangesOnlyItsOwnLabel) {
  AddLabel(lkMake, "Zephyr");
  AddLabel(lkModel, "Breeze");
  ShowWindow();
  QMenu* labels = main->findChild<QMenu*>("Labels1");
  ASSERT_NE(labels, nullptr);
  // Picks the entry from the Labels menu as a user does. A failed ASSERT leaves only this lambda,
  // not the test, so the editor is checked again after the two calls.
  auto choose = [&](const char* entry) {
    QAction* action = labels->findChild<QAction*>(entry);
    ASSERT_NE(action, nullptr) << entry;
    RunGuarded([action] { action->trigger(); });
    FlushDeferredDeletes();
  };

  choose("VehicleMake1");
  choose("VehicleModel1");
  TfmEditLabels* editor = Editor();
  ASSERT_NE(editor, nullptr);
  // Stops here if another label is shown, since the text typed below is added to this one and the
  // result is compared as a whole.
  ASSERT_EQ(editor->osmpEdit->text(), "Breeze");
  QTest::mouseClick(editor->osmpEdit, Qt::LeftButton);
  // The click can put the cursor anywhere in the text; End makes sure that " X" is added after
  // "Breeze". The list is left alone on purpose, as clicking a row would move the table to it.
  QTest::keyClick(editor->osmpEdit, Qt::Key_End);
  QTest::keyClicks(editor->osmpEdit, " X");
  QTest::mouseClick(editor->btnSave, Qt::LeftButton);
  EXPECT_FALSE(editor->Editing());
  EXPECT_TRUE(dialogs.Errors().isEmpty()) << dialogs.Errors().join('\n').toStdString();

  std::map<int, std::string> stored;
  // Reads the stored rows past the editor and the cached list. The kind can serve as the key
  // because each kind has one label here, and the make is read too so that a rename of the wrong
  // row shows.
  ff2::TTable& t = TTablesInternals::Table(*fmTables, rkLabel);
  for (t.First(); t.HasCurrentRow(); t.Next())
    stored[t.AsInteger("Kind")] = t.AsString("Label");
  EXPECT_EQ(stored, (std::map<int, std::string>{{lkModel, "Breeze X"}, {lkMake, "Zephyr"}}));

  // The rename reaches the pick lists once the editor closes.
  Run(main->ActionList1.actWindow);
  EXPECT_EQ(main->CurrentChild(), nullptr);
  std::vector<std::string> cached;
  for (const TLabelRecord& label : LabelList)
    cached.push_back(label.Label.str());
  // The order counts as well: "Breeze X" comes first although "Zephyr" was stored first.
  EXPECT_EQ(cached, (std::vector<std::string>{"Breeze X", "Zephyr"}));
}

// The label editor's close step reloads the labels; every record window opened after it lists
// what was saved there, a renamed station under its new text and a deleted one no more.
TEST_F(MainWindowTest, RecordWindowsOpenAfterTheLabelEditorsCloseStep) {
  AddVehicle("Blue car");
  ShowWindow();
  const std::pair<QAction*, const char*> commands[] = {
      {main->ActionList1.actInfoVehicle, "TfmVehicleInfo"},
      {main->ActionList1.actFuel, "TfmFuel"},
      {main->ActionList1.actService, "TfmService"},
      {main->ActionList1.actInsurance, "TfmInsurance"},
      {main->ActionList1.actPurchase, "TfmPurchase"},
  };
  int round = 0;
  for (const auto& [command, window] : commands) {
    SCOPED_TRACE(window);
    // The number gives each round its own text, from "Corner Gas 1" to "Corner Gas 5". Renamed
    // stations stay in the table, so a repeated text could be found from an earlier round.
    const QString renamed = QStringLiteral("Corner Gas %1").arg(++round);
    AddLabel(lkStation, "Shell");
    AddLabel(lkStation, "Texaco");
    // The labels were written straight to the table. Loading the list brings the cache up to date
    // before the editor opens.
    LoadLabelList();
    Run(main->ActionList1.actStation);
    ASSERT_NE(Editor(), nullptr);
    // The label of that text, shown as a click on its row shows it; its id.
    auto select = [this](const QString& text) {
      // The editor's labels and the rows of its list box share their numbering, so the index found
      // in one selects in the other.
      const std::vector<TLabelRecord>& labels = Editor()->Labels();
      for (size_t row = 0; row < labels.size(); ++row)
        if (labels[row].Label.ToQString() == text) {
          Editor()->lbLabelList->SetItemIndex(int(row));
          Editor()->ShowSelectedLabel();
          return labels[row].InternalID;
        }
      ADD_FAILURE() << text.toStdString() << " is not listed";
      return -1;
    };
    const int32_t shell = select("Shell");
    // With the whole text selected, typing replaces "Shell" and does not add to it.
    Editor()->osmpEdit->selectAll();
    QTest::keyClicks(Editor()->osmpEdit, renamed);
    QTest::mouseClick(Editor()->btnSave, Qt::LeftButton);
    const int32_t texaco = select("Texaco");
    // The answer has to be queued before the click, because the question is asked and answered
    // inside it.
    dialogs.QueueAnswer(TDlgResult::Yes);
    QTest::mouseClick(Editor()->btnDelete, Qt::LeftButton);

    // The record window is opened straight over the label editor, with no Close in between. The
    // command itself must finish the editor's close step, and with it the reload, before the new
    // window fills its lists.
    Run(command);
    QWidget* child = main->CurrentChild();
    ASSERT_NE(child, nullptr);
    EXPECT_STREQ(child->metaObject()->className(), window);
    // Looked up by the ids noted before the changes: the id of "Shell" now gives the new text, and
    // the deleted one gives an empty text.
    EXPECT_EQ(LabelText(shell), renamed);
    EXPECT_EQ(LabelText(texaco), QString());
    // Of the five windows this one has its station list checked, where a text that is not listed
    // has a negative index. For the others the cast gives null and the block is skipped.
    if (auto* fuel = qobject_cast<TfmFuel*>(child)) {
      EXPECT_GE(fuel->cbStation->IndexOfText(renamed), 0);
      EXPECT_LT(fuel->cbStation->IndexOfText("Shell"), 0);
      EXPECT_LT(fuel->cbStation->IndexOfText("Texaco"), 0);
    }
    EXPECT_TRUE(dialogs.Errors().isEmpty()) << dialogs.Errors().join('\n').toStdString();
    Run(main->ActionList1.actWindow);
  }
}

// A command that brings in a child returns at once while the child still grows: nothing else runs
// inside the command, so a close arriving during the transition finds the command finished and the
// child whole.
TEST_F(MainWindowTest, ACommandEndsBeforeItsTransitionAndAChildClosedMeanwhileGoesCleanly) {
  AddLabel(lkModel, "Civic");
  ShowWindow();
  main->fmContainer->SetAnimationEnabled(true);
  bool closeRan = false;
  // The timer can fire only while an event loop runs. If the command ran a loop of its own to wait
  // for the animation, the close would happen inside it and the flag would already be set when Run
  // returns.
  QTimer::singleShot(20, main.get(), [&] {
    main->actWindow();
    closeRan = true;
  });
  Run(main->ActionList1.actModel);
  EXPECT_FALSE(closeRan) << "the close ran inside the command";
  ASSERT_NE(Editor(), nullptr);
  EXPECT_EQ(Editor()->osmpEdit->text(), "Civic");

  // These waits run the event loop. First the close has to arrive, then the container has to come
  // to rest, and only after that are the released windows freed and the final state checked.
  EXPECT_TRUE(QTest::qWaitFor([&] { return closeRan; }, 5000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !main->fmContainer->Transitioning(); }, 5000));
  FlushDeferredDeletes();
  EXPECT_EQ(main->CurrentChild(), nullptr);
  EXPECT_FALSE(main->ActionList1.actWindow->isEnabled());
  EXPECT_TRUE(main->ActionList1.actModel->isEnabled());
  EXPECT_TRUE(dialogs.asked.empty()) << dialogs.Errors().join('\n').toStdString();
}

TEST_F(MainWindowTest, ClosingIsRefusedWhileAChildEdits) {
  AddLabel(lkModel, "Civic");
  ShowWindow();
  EXPECT_EQ(dueLog.collected, 1) << "the show handler checks the reminders";

  Run(main->ActionList1.actModel);
  QTest::keyClicks(Editor()->osmpEdit, "x");

  // close() returns false when the window refuses the close event.
  EXPECT_FALSE(main->close());
  EXPECT_TRUE(main->isVisible());
  EXPECT_EQ(dialogs.Messages(), QStringList{kChildEditing});
  ASSERT_NE(Editor(), nullptr);
  EXPECT_EQ(Editor()->osmpEdit->text(), "Civicx") << "the change is kept";
  // The refusal comes before the reminders are collected. Asking for them first would count a
  // check for a window that stays open.
  EXPECT_EQ(dueLog.collected, 1) << "no reminders while the window stays";

  QTest::mouseClick(Editor()->btnUndo, Qt::LeftButton);
  EXPECT_TRUE(main->close());
  FlushDeferredDeletes();
  EXPECT_EQ(main->CurrentChild(), nullptr) << "the close handler closed the child";
  // One check at showing and one at the accepted close make two; the refused close added none.
  EXPECT_EQ(dueLog.collected, 2);
  EXPECT_EQ(dueLog.shown, 0) << "nothing due, nothing shown";
}

TEST_F(MainWindowTest, DueRemindersAreShownAtOpeningAndAgainAtClosing) {
  // Has to be set before the window is shown, as the first check runs during that.
  dueLog.due = 2;
  ShowWindow();
  EXPECT_EQ(dueLog.shown, 1);
  EXPECT_EQ(Enabled(), AllBut({"actWindow"}));
  // A child without unsaved changes does not keep the window from closing, so the reminders still
  // get their second turn.
  Run(main->ActionList1.actAbout);
  EXPECT_TRUE(main->close());
  EXPECT_EQ(dueLog.collected, 2);
  EXPECT_EQ(dueLog.shown, 2);
}

TEST_F(MainWindowTest, AboutWindowShowsTheProductAndClosesFromItsButton) {
  ShowWindow();
  Run(main->ActionList1.actAbout);
  auto* about = qobject_cast<TfmAbout*>(main->CurrentChild());
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->windowTitle(), "About Rovanta");
  EXPECT_EQ(about->lblProduct->text(), "Rovanta");
  EXPECT_TRUE(about->lblProduct->font().bold());
  EXPECT_EQ(about->lblVersion->text(), "Version 2.0");
  EXPECT_EQ(about->lblDataFolder->text(), "Data folder: " + QString::fromStdString(folder.str()));
  EXPECT_TRUE(about->lblDataFolder->isVisibleTo(about));
  EXPECT_EQ(about->lblWebSite->toolTip(), "Click to go to your favorite website");
  EXPECT_TRUE(about->lblEmail->text().contains("mailto:"));
  EXPECT_EQ(about->lblLegal->text().count('\n'), 4) << "five lines";
  EXPECT_FALSE(about->imgLogo->pixmap().isNull());
  EXPECT_EQ(Enabled(), AllBut({"actAbout"}));

  QTest::mouseClick(about->btnClose, Qt::LeftButton);
  // The click does not go through Run, so the closed window has to be freed here.
  FlushDeferredDeletes();
  EXPECT_EQ(main->CurrentChild(), nullptr);
  EXPECT_EQ(Enabled(), AllBut({"actWindow"}));

  // Enter on the focused button presses it, as Space does.
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    Run(main->ActionList1.actAbout);
    about = qobject_cast<TfmAbout*>(main->CurrentChild());
    ASSERT_NE(about, nullptr);
    // Qt has separate key codes for Return on the main keyboard and Enter on the keypad, so both
    // are tried, each on a newly opened window.
    about->btnClose->setFocus(Qt::TabFocusReason);
    QTest::keyClick(about->btnClose, key);
    FlushDeferredDeletes();
    EXPECT_EQ(main->CurrentChild(), nullptr) << key;
  }
}

// Typing goes into the window a command opens: its first control, or its vehicle list with the
// vehicle worked on last picked. One window after another, so that no focus stays behind in the
// window replaced.
TEST_F(MainWindowTest, EveryWindowOpensWithTheFocusWhereTypingStarts) {
  ShowWindow();
  QApplication::setActiveWindow(main.get());
  // The application reports no focus widget while none of its windows is active, so the checks
  // below would fail if they ran too early.
  ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
  // No vehicle yet: the vehicle window offers New.
  Run(main->ActionList1.actInfoVehicle);
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), "btnNew");
  Run(main->ActionList1.actWindow);

  AddVehicle("Blue car");
  AddVehicle("Red car");
  AddLabel(lkStation, "Shell");
  AddLabel(lkYear, "2004");
  // The records went straight into the tables, while the search below goes through the cached
  // vehicle list.
  LoadVehicleList();
  LoadLabelList();
  // The second vehicle is made the last one worked on. A window that simply picked its first
  // vehicle would show "Blue car" and be found out.
  for (const TVehicleRecord& vehicle : VehicleList)
    if (vehicle.Name.ToQString() == "Red car")
      LastVehicleID = vehicle.InternalID;
  const TfmMain::TActionList& a = main->ActionList1;
  // The vehicle window comes twice, first after the start and again after the reminders window, so
  // it is also opened over a window without a vehicle list. No command follows itself, as it would
  // be disabled.
  const std::pair<QAction*, const char*> cases[] = {
      {a.actInfoVehicle, "rvAutos"},   {a.actFuel, "rvAutos"},
      {a.actInsurance, "rvAutos"},     {a.actPurchase, "rvAutos"},
      {a.actService, "rvAutos"},       {a.actStation, "osmpEdit"},
      {a.actYears, "osmpEdit"},        {a.actFuelRpts, "cbVehicle"},
      {a.actServiceRpts, "cbVehicle"}, {a.actVehicleRpts, "cbVehicle"},
      {a.actReminder, "lbList"},       {a.actInfoVehicle, "rvAutos"},
      {a.actBackup, "osmpFolder"},     {a.actRestore, "osmpFolder"},
      {a.actPackTables, "cboxBackup"}, {a.actAbout, "btnClose"},
  };
  for (const auto& [command, expected] : cases) {
    SCOPED_TRACE(command->objectName().toStdString());
    Run(command);
    QWidget* child = main->CurrentChild();
    ASSERT_NE(child, nullptr);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // The name alone is not enough. "rvAutos" occurs in several windows, so the focus must also
    // lie inside the child shown now and not in the one it replaced.
    EXPECT_TRUE(child->isAncestorOf(focus)) << focus->objectName().toStdString();
    EXPECT_EQ(focus->objectName().toStdString(), expected);
    if (auto* record = qobject_cast<TfmRecordWindow*>(child)) {
      ASSERT_NE(record->CurrentVehicle(), nullptr);
      EXPECT_EQ(record->CurrentVehicle()->Name.ToQString(), "Red car");
    }
  }
  // Brought in by the transition, over a window whose focused control goes with it.
  main->fmContainer->SetAnimationEnabled(true);
  main->fmContainer->SetDuration(50);
  Run(main->ActionList1.actFuel);
  auto* fuel = qobject_cast<TfmFuel*>(main->CurrentChild());
  ASSERT_NE(fuel, nullptr);
  // Checked twice: at once, while the old window may still be there, and again after the
  // transition when it has been freed. Freeing a window that held the focus could otherwise move
  // it elsewhere.
  EXPECT_EQ(QApplication::focusWidget(), fuel->rvAutos);
  // Waits at most 100 times 10 ms, about a second, for a transition of 50 ms.
  for (int wait = 0; wait < 100 && main->fmContainer->Transitioning(); ++wait)
    QTest::qWait(10);
  FlushDeferredDeletes();
  EXPECT_EQ(QApplication::focusWidget(), fuel->rvAutos);
  EXPECT_TRUE(dialogs.asked.empty()) << dialogs.Errors().join('\n').toStdString();
}

TEST_F(MainWindowTest, MaintenanceCommandsCloseTheCurrentChildFirst) {
  // The window each command shows afterwards ("" while it has none yet).
  const std::pair<QAction*, const char*> commands[] = {
      {main->ActionList1.actReminder, "TfmReminders"},
      {main->ActionList1.actPackTables, "TfmPackTables"},
      {main->ActionList1.actBackup, "TfmBackup"},
      {main->ActionList1.actRestore, "TfmRestore"},
  };
  for (const auto& [command, window] : commands) {
    Run(main->ActionList1.actAbout);
    // About is opened anew in each round, so each command finds a child to close; the QPointer
    // shows that it was freed and not just hidden.
    QPointer<QWidget> about = main->CurrentChild();
    ASSERT_NE(about, nullptr);
    Run(command);
    FlushDeferredDeletes();
    EXPECT_TRUE(about.isNull()) << command->objectName().toStdString();
    QWidget* child = main->CurrentChild();
    EXPECT_STREQ(child ? child->metaObject()->className() : "", window)
        << command->objectName().toStdString();
  }
  EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(MainWindowTest, AboutWindowNamesALongDataFolderWithoutWideningTheWindow) {
  main.reset();
  // Two names of 120 characters make a path of more than 240, while each name stays below the 255
  // that common file systems allow.
  const auto deep = folder / std::string(120, 'd') / std::string(120, 'e');
  std::filesystem::create_directories(deep);
  main = std::make_unique<TfmMain>(QString::fromStdString(deep.string()));
  main->fmContainer->SetAnimationEnabled(false);
  main->SetDueRemindersFactory(
      [this](QWidget*) { return std::make_unique<TFakeDueReminders>(dueLog); });
  ShowWindow();
  // Measured before About opens. The limit below is the larger of this and 700, so the test does
  // not fail when the main window needs more than 700 by itself.
  const int widthBefore = main->minimumSizeHint().width();
  Run(main->ActionList1.actAbout);
  auto* about = qobject_cast<TfmAbout*>(main->CurrentChild());
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->lblDataFolder->toolTip(), QString::fromStdString(deep.string()));
  // The label keeps the whole path as its text, so the limit on the width must come from how the
  // label reports its size and not from a shortened text.
  EXPECT_EQ(about->lblDataFolder->text(), "Data folder: " + QString::fromStdString(deep.string()));
  EXPECT_LT(about->minimumSizeHint().width(), 700);
  EXPECT_LE(main->minimumSizeHint().width(), std::max(widthBefore, 700));
}

TEST_F(MainWindowTest, HelpFileIsReadFromTheFolderGivenForIt) {
  // An installed program reads its help from a folder of its own, not from the data folder.
  main.reset();
  TTempDir share;
  // Built without the helper, which passes only the data folder. With two different folders the
  // test can tell which of them each file is taken from.
  main = std::make_unique<TfmMain>(QString::fromStdString(folder.str()),
                                   QString::fromStdString(share.str()));
  EXPECT_EQ(THelp::HelpFile(), QString::fromStdString((share / "Rovanta.hlp").string()));
  EXPECT_TRUE(std::filesystem::exists(folder / "data" / "kxtbl101.FF2"));
}

TEST_F(MainWindowTest, HelpFileBesideTheProgramIsUsedWhenItExists) {
  // Without the file, help says where it was looked for.
  const auto helpPath = folder / "Rovanta.hlp";
  EXPECT_EQ(THelp::HelpFile(), QString::fromStdString(helpPath.string()));
  main->Contents1->trigger();
  EXPECT_EQ(THelp::Viewer(), nullptr) << "no help file, no help window";
  // The message names the full path, which must be the same one the window gave to THelp at its
  // start.
  EXPECT_EQ(dialogs.Messages(), QStringList{"The help file was not found. It was looked for at \"" +
                                            QString::fromStdString(helpPath.string()) + "\"."});

  main.reset();
  // A small help file: a contents page with its title, then topics that each start with a context
  // number and a title. The numbers 120 and 121 are the ones the Labels menu and the label's text
  // field ask for.
  WriteFileBytes(helpPath, "@contents Rovanta Help\nWelcome.\n@context 120 Labels\nPick lists.\n"
                           "@context 121 Label\nThe text.\n");
  Open();
  EXPECT_EQ(THelp::HelpFile(), QString::fromStdString(helpPath.string()));
  main->Contents1->trigger();
  ASSERT_NE(THelp::Viewer(), nullptr);
  // The contents page has no context number, which the viewer reports as -1.
  EXPECT_EQ(THelp::Viewer()->CurrentContext(), -1);

  // F1 on an open menu opens its help context.
  QMenu* labels = main->findChild<QMenu*>("Labels1");
  ASSERT_NE(labels, nullptr);
  QTest::keyClick(labels, Qt::Key_F1);
  EXPECT_EQ(THelp::Viewer()->CurrentContext(), 120);

  // F1 in a child window opens the topic of the control with the focus.
  AddLabel(lkModel, "Civic");
  ShowWindow();
  Run(main->ActionList1.actModel);
  main->activateWindow();
  Editor()->osmpEdit->setFocus();
  QTest::keyClick(Editor()->osmpEdit, Qt::Key_F1);
  // The topic changes from 120 to 121, so the field's own context was used and not the one left
  // from the menu.
  EXPECT_EQ(THelp::Viewer()->CurrentContext(), 121);
}

// The first-start guide in the empty container: there with no vehicle, never with one; whenever a
// child window is shown it is out of the way.
TEST_F(MainWindowTest, FirstStartGuideShowsInTheEmptyWindowOnlyWithoutAVehicle) {
  // The order matters: the vehicle added in the second pass stays in the folder, so the pass
  // without one has to come first.
  for (const bool withVehicle : {false, true}) {
    SCOPED_TRACE(withVehicle ? "a vehicle" : "no vehicle");
    if (withVehicle)
      AddVehicle("Blue car");
    // The window is built again so that the guide is decided on from the tables at start-up, as on
    // a new start of the program.
    main.reset();
    Open();
    ShowWindow();
    QWidget* guide = main->findChild<QWidget*>("fmWelcome");
    if (withVehicle) {
      // With a vehicle the guide may be missing or hidden; both are accepted.
      EXPECT_TRUE(!guide || !guide->isVisible());
    } else {
      ASSERT_NE(guide, nullptr);
      EXPECT_TRUE(guide->isVisible());
      EXPECT_EQ(guide->geometry(), main->fmContainer->rect());
      auto* heading = guide->findChild<TTitleStrip*>("pnlCaption");
      ASSERT_NE(heading, nullptr);
      EXPECT_EQ(heading->Caption(), "Welcome to Rovanta");
    }
    for (QAction* command :
         {main->ActionList1.actAbout, main->ActionList1.actModel, main->ActionList1.actReminder}) {
      Run(command);
      ASSERT_NE(main->CurrentChild(), nullptr);
      EXPECT_TRUE(!guide || !guide->isVisible()) << command->objectName().toStdString();
      Run(main->ActionList1.actWindow);
      // The same rule for both passes: after a child is closed the guide is visible exactly when
      // there is no vehicle.
      EXPECT_EQ(guide && guide->isVisible(), !withVehicle) << command->objectName().toStdString();
    }
  }

  // A restore replaces the tables under its window and reloads the cached lists: a data set
  // without vehicles brings the guide back once the window is closed.
  Run(main->ActionList1.actAbout);
  ASSERT_EQ(VehicleList.size(), 1u);
  // Deletes in the tables while About covers the container, the way a restore would change them.
  // The reload updates the cached list, and closing the child is the moment when the guide is
  // decided on again.
  ASSERT_TRUE(fmTables->DeleteVehicle(VehicleList.front().InternalID));
  ReloadCachedLists();
  Run(main->ActionList1.actWindow);
  QWidget* guide = main->findChild<QWidget*>("fmWelcome");
  ASSERT_NE(guide, nullptr);
  EXPECT_TRUE(guide->isVisible());
  EXPECT_TRUE(dialogs.asked.empty()) << dialogs.Errors().join('\n').toStdString();
}

// Its button opens the vehicle window on a new vehicle, pressed by the keys of a focused button
// and its accelerator, the name ready for typing; the guide goes with the first vehicle saved and
// comes back when the last one is deleted.
TEST_F(MainWindowTest, FirstStartGuideOpensTheVehicleWindowAndGoesOnceAVehicleExists) {
  // These are the texts typed into the make, model and year fields when the vehicle is saved
  // further down.
  AddLabel(lkMake, "Honda");
  AddLabel(lkModel, "Civic");
  AddLabel(lkYear, "2003");
  LoadLabelList();
  ShowWindow();
  QApplication::setActiveWindow(main.get());
  QWidget* guide = main->findChild<QWidget*>("fmWelcome");
  ASSERT_NE(guide, nullptr);
  auto* add = guide->findChild<QPushButton*>("btnInfoVehicle");
  ASSERT_NE(add, nullptr);
  EXPECT_EQ(add->text(), "&Add Your First Vehicle");

  // Each row is one way to press the button; Alt+A comes from the & before "Add" in its caption.
  // The round ends with Undo and Close, which brings the guide and its focused button back for the
  // next key.
  const std::pair<int, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Return, Qt::NoModifier},
                                                        {Qt::Key_Enter, Qt::KeypadModifier},
                                                        {Qt::Key_Space, Qt::NoModifier},
                                                        {Qt::Key_A, Qt::AltModifier}};
  for (const auto& [key, modifiers] : keys) {
    SCOPED_TRACE(QKeySequence(key | modifiers).toString().toStdString());
    ASSERT_TRUE(guide->isVisible());
    // The window's own focus widget is asked for, which is known even while the window is not the
    // active one.
    EXPECT_EQ(main->focusWidget(), add);
    QTest::keyClick(add, Qt::Key(key), modifiers);
    // An accelerator presses its button after a short flash.
    EXPECT_TRUE(QTest::qWaitFor([&] { return main->CurrentChild() != nullptr; }, 2000));
    auto* vehicles = qobject_cast<TfmVehicleInfo*>(main->CurrentChild());
    ASSERT_NE(vehicles, nullptr);
    EXPECT_FALSE(guide->isVisible());
    // New is pressed: editing a new vehicle, every command held until it is saved or undone.
    EXPECT_TRUE(vehicles->IsNewRecord());
    EXPECT_TRUE(vehicles->btnSave->isEnabled());
    EXPECT_FALSE(vehicles->btnNew->isEnabled());
    EXPECT_TRUE(vehicles->osmpName->isEnabled());
    EXPECT_EQ(main->focusWidget(), vehicles->osmpName);
    EXPECT_EQ(Enabled(), QStringList());
    QTest::mouseClick(vehicles->btnUndo, Qt::LeftButton);
    // Undo ends the editing but leaves the vehicle window open, so its own command stays disabled.
    EXPECT_EQ(Enabled(), AllBut({"actInfoVehicle"}));
    Run(main->ActionList1.actWindow);
  }

  add->click();
  auto* vehicles = qobject_cast<TfmVehicleInfo*>(main->CurrentChild());
  ASSERT_NE(vehicles, nullptr);
  // What is typed goes into the name at once.
  QTest::keyClicks(main->focusWidget(), "Blue car");
  EXPECT_EQ(vehicles->osmpName->text(), "Blue car");
  for (const auto& [combo, text] :
       {std::pair{vehicles->cbMake, "Honda"}, std::pair{vehicles->cbModel, "Civic"},
        std::pair{vehicles->cbYear, "2003"}}) {
    // Each field is filled the way a user does it, with Tab to leave it, and the vehicle is saved
    // after the last one.
    combo->setFocus();
    QTest::keyClicks(combo->lineEdit(), text);
    QTest::keyClick(combo->lineEdit(), Qt::Key_Tab);
  }
  QTest::mouseClick(vehicles->btnSave, Qt::LeftButton);
  // Stops here with the dialogs' errors if the save was refused, since the rest of the test needs
  // the one vehicle.
  ASSERT_EQ(VehicleList.size(), 1u) << dialogs.Errors().join('\n').toStdString();
  EXPECT_FALSE(guide->isVisible());
  Run(main->ActionList1.actWindow);
  EXPECT_EQ(main->CurrentChild(), nullptr);
  EXPECT_FALSE(guide->isVisible());

  Run(main->ActionList1.actInfoVehicle);
  // Fetched again because closing freed the window that the pointer referred to before.
  vehicles = qobject_cast<TfmVehicleInfo*>(main->CurrentChild());
  ASSERT_NE(vehicles, nullptr);
  // The rectangle of a row is given in coordinates of the viewport, so the click has to be sent to
  // the viewport and not to the list itself.
  const QRect row = vehicles->rvAutos->visualRect(vehicles->rvAutos->model()->index(0, 0));
  QTest::mouseClick(vehicles->rvAutos->viewport(), Qt::LeftButton, {}, row.center());
  dialogs.QueueAnswer(TDlgResult::Yes);
  QTest::mouseClick(vehicles->btnDelete, Qt::LeftButton);
  ASSERT_TRUE(VehicleList.empty());
  // Deleting the last vehicle does not bring the guide back over a window still open; that happens
  // when the window is closed.
  EXPECT_FALSE(guide->isVisible());
  Run(main->ActionList1.actWindow);
  EXPECT_TRUE(guide->isVisible());
  EXPECT_EQ(main->focusWidget(), add);
}

// Opening the tables fails when a table file of an existing data folder is gone: the error names
// the engine's problem, nothing is created in its place and nothing stays open.
TEST(MainWindowStartTest, AMissingTableFileStopsTheStartAndIsNotRecreated) {
  TTempDir folder;
  // Creates complete tables first. With the data folder already there, the start counts as one on
  // existing data, where a lost table is an error and not something to create.
  ASSERT_TRUE(CreateDataOnNewInstallation(folder.path()));
  const auto lost = folder / "data" / "kxtbl108.FF2";
  std::filesystem::remove(lost);

  std::string message;
  try {
    TfmMain window(QString::fromStdString(folder.str()));
    // Reached only when the constructor did not throw.
    ADD_FAILURE() << "the main window opened without its vehicles table";
  } catch (const std::exception& e) {
    message = e.what();
  }
  EXPECT_NE(message.find("kxtbl108"), std::string::npos) << message;
  EXPECT_FALSE(std::filesystem::exists(lost));
  // A constructor that throws never gets its destructor run, so the globals have to be taken back
  // while the failed start is undone. A pointer left behind would refer to a window that does not
  // exist.
  EXPECT_EQ(fmTables, nullptr);
  EXPECT_EQ(fmMain, nullptr);
  EXPECT_EQ(MainHost(), nullptr);
}

// A new installation: the data folder and its empty tables are made on the first start.
TEST(MainWindowStartTest, FirstStartCreatesTheDataFolder) {
  TTempDir folder;
  {
    // The inner block ends the window's life before the last two checks: the files stay on disk,
    // while the global pointer to the tables is null again.
    TfmMain window(QString::fromStdString(folder.str()));
    EXPECT_EQ(fmMain, &window);
    EXPECT_EQ(MainHost(), &window);
    ASSERT_NE(fmTables, nullptr);
    EXPECT_EQ(fmTables->Count(rkVehicle), 0);
    EXPECT_EQ(window.size(), QSize(667, 510));
    EXPECT_EQ(window.windowTitle(), "Rovanta");
  }
  EXPECT_TRUE(std::filesystem::exists(folder / "data" / "kxtbl101.FF2"));
  EXPECT_EQ(fmTables, nullptr);
}

} // namespace

// "File" > "Import..." and "Export..." open their windows in the container, are held with the
// commands while a window edits, and the first-start guide offers the import.
TEST_F(MainWindowTest, FileMenuOpensImportAndExport) {
  ShowWindow();
  QWidget* guide = main->findChild<QWidget*>("fmWelcome");
  ASSERT_NE(guide, nullptr);
  auto* offer = guide->findChild<QPushButton*>("btnImport");
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->text(), "&Import Records from Another Program");
  // These two actions are not in Commands(), so the lists of enabled commands say nothing about
  // them and their state has to be checked directly.
  const std::pair<QAction*, const char*> windows[] = {{main->actImport, "fmImport"},
                                                      {main->actExport, "fmExport"}};
  for (const auto& [command, name] : windows) {
    Run(command);
    ASSERT_NE(main->CurrentChild(), nullptr) << name;
    EXPECT_EQ(main->CurrentChild()->objectName(), name);
  }
  // Stands for a window that starts and ends editing. Import and Export must follow the same lock,
  // as opening either would replace the child with the unsaved change.
  main->SetCommandsEnabled(false);
  EXPECT_FALSE(main->actImport->isEnabled());
  EXPECT_FALSE(main->actExport->isEnabled());
  main->SetCommandsEnabled(true);
  EXPECT_TRUE(main->actImport->isEnabled());
  EXPECT_TRUE(dialogs.asked.empty()) << dialogs.Errors().join('\n').toStdString();
}
