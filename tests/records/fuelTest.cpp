/*
 * Drives the fuel purchase window with typed keys and clicks, then compares what it shows with
 * what the fuel table holds. Start() brings up the program with a station and two vehicles;
 * purchases are then written straight to the table or entered through New, the fields and Save.
 * FindFuel() reads a stored record into the shared fmTables->FuelRec, so its values have to be
 * used or copied before the next lookup. Answers to questions are queued in dialogs before the
 * action that raises them. An entry begun has to be saved or undone before the lists can be used
 * again.
 */
#include "core/auFormats.h"
#include "core/auRecordChecks.h"
#include "core/auTablesInternals.h"
#include "core/auUnits.h"
#include "records/auFuel.h"
#include "common/localeScope.h"
#include "common/vehicleTanks.h"
#include "records/recordTestSupport.h"
#include "views/auLabelCombos.h"
#include "widgets/TDateField.h"
#include "widgets/TMemo.h"
#include "widgets/TNumericField.h"

#include <QCheckBox>
#include <QLabel>

using namespace rovanta::test;

namespace {

// Dates are stored as day numbers, so expected values go through the same conversion as the
// program's own dates and can be compared as integers.
int32_t Day(int y, int m, int d) {
  return QDateToDayNumber(QDate(y, m, d));
}

// The ids below are valid only after Start(), and so are main and the tables the helpers use.
// Helpers that write records go round the window, while those that take a TfmFuel work through its
// controls.
class FuelWindow : public TRecordWindowTest {
protected:
  // The second vehicle exists so that tests can give it purchases of its own and show that they do
  // not leak into the first one's list or defaults. A test that needs another locale has to set it
  // before calling this.
  void Start() {
    StartProgram();
    station = AddLabel(lkStation, "Shell");
    car = AddVehicle("Car");
    truck = AddVehicle("Truck");
  }
  // Writes a purchase without the window's checks, so it can hold what the window would question,
  // such as a reading of 0. Amount is fixed at 20, which is where the "$20.00" in the delete
  // questions comes from. LastOdom stays as given; nothing here works it out from earlier
  // purchases. A stationId of -1 means no station.
  int32_t AddFuel(int32_t vehicle, int32_t date, double thisOdom, double gallons = 10,
                  double lastOdom = 0, int32_t stationId = -1) {
    TFuelRecord f;
    f.StationIntID = stationId;
    f.VehicleIntID = vehicle;
    f.Date = date;
    f.ThisOdom = thisOdom;
    f.LastOdom = lastOdom;
    f.Gallons = gallons;
    f.Amount = 20;
    return Store(rkFuel, fmTables->FuelRec, f);
  }
  TfmFuel* OpenWindow() { return Open<TfmFuel>(main->ActionList1.actFuel); }
  // The row is looked up by the vehicle's name, not by a fixed position, because tests add
  // vehicles of their own and the list's order is not the order of creation the test knows. The
  // vehicle list has to be enabled, so a purchase being edited must be saved or undone first.
  void PickVehicle(TfmFuel* w, const char* name) {
    const int row = RowOf(w->rvAutos, TfmRecordWindow::rvfLabel, name);
    w->rvAutos->scrollTo(w->rvAutos->model()->index(row, 0)); // a long list shows it first
    ClickRow(w->rvAutos, row);
  }
  // New with the date, gallons and amount typed in ("" leaves a field as New left it, "blank"
  // empties the date).
  void EnterPurchase(TfmFuel* w, const QString& date, const QString& gallons,
                     const QString& amount) {
    // New puts the window into editing and fills in its defaults; the caller ends the entry with
    // Save or Undo. Reading, station and comments are left to the caller, who types them after
    // this returns.
    Click(w->btnNew);
    // Typing an empty text sends no character that would replace the default date, so a Backspace
    // is needed to remove it. Without it the "blank" cases would be saved with today's date.
    if (date == "blank") {
      TypeInto(w->oDatePurchased, "");
      QTest::keyClick(w->oDatePurchased, Qt::Key_Backspace);
    } else if (!date.isEmpty()) {
      TypeInto(w->oDatePurchased, date);
    }
    if (!gallons.isEmpty())
      TypeInto(w->onumGallons, gallons);
    if (!amount.isEmpty())
      TypeInto(w->onumAmount, amount);
  }
  // Counts the purchases of all vehicles together, so a test that stores some for the truck has to
  // include them in the number it expects.
  int64_t StoredFuel() { return fmTables->Count(rkFuel); }
  // Which columns exist depends on the active view and on the vehicle's tanks, so the column is
  // found by its field and not by a fixed index. The text returned for an absent column differs
  // from an empty header, which lets a test expect the absence itself.
  static QString Header(TReportListView* list, int field) {
    for (int c = 0; c < list->model()->columnCount(); ++c)
      if (list->ColumnField(c) == field)
        return list->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    return QStringLiteral("(not shown)");
  }
  // A vehicle has to be current in the list, since the row is used without a null check.
  static int32_t CurrentVehicleOf(TfmFuel* w) {
    return static_cast<TVehicleRecord*>(w->rvAutos->CurrentRow())->InternalID;
  }
  // The tank picked from the keyboard: the first is up the list, the second down.
  static void PickTank(TfmFuel* w, int tank) {
    // One key is enough from either entry because the box holds two tanks: with tank 1 current
    // Down moves to 2, and with tank 2 current Down has nowhere further to go. A third tank would
    // break this.
    w->cbTank->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->cbTank, tank == 1 ? Qt::Key_Up : Qt::Key_Down);
  }
  // Finds a purchase by its id because the row changes with the view's sorting and with later
  // saves. Returns -1 when the purchase is not listed, which callers have to rule out before using
  // the row.
  static int RowOfId(TReportListView* list, int32_t id) {
    for (int i = 0; i < list->RowCount(); ++i)
      if (static_cast<TFuelRecord*>(list->RowAt(i))->InternalID == id)
        return i;
    return -1;
  }
  // Asks whether the field would be visible with its window on screen, so a field counts as hidden
  // only when it or a parent inside the window has been hidden, whatever the state of the window
  // itself.
  static bool Shown(QWidget* field) { return field->isVisibleTo(field->window()); }
  // Relies on the naming rule that a field's label is called "lbl" plus the field's object name:
  // onumGallons is captioned by lblonumGallons. Renaming one without the other gives "(none)",
  // which shows up in the failed comparison.
  static QString Caption(QWidget* field) {
    auto* label =
        field->parentWidget()->findChild<QLabel*>(QStringLiteral("lbl") + field->objectName());
    return label ? label->text() : QStringLiteral("(none)");
  }

  // -1 until Start() has run, the same value that stands for "no record" in the links of a
  // purchase.
  int32_t station = -1, car = -1, truck = -1;
};

// Opening chooses a vehicle but no purchase. With a purchase chosen as well, Delete would be on
// for a record the user has not picked, so the test checks the list's current row, the fields and
// the buttons together.
TEST_F(FuelWindow, OpensOnTheVehicleWorkedOnLastWithItsPurchasesListedAndNoneShown) {
  Start();
  AddFuel(car, Day(2004, 3, 10), 1500);
  AddFuel(truck, Day(2005, 1, 2), 800);
  AddFuel(truck, Day(2005, 2, 2), 900);
  // A null picked means that the first listed vehicle is expected, whichever that is; purchases is
  // then not compared. The id truck + 100 belongs to no vehicle and stands for a remembered one
  // that has since been deleted.
  struct TCase {
    int32_t lastUsed;
    const char* picked;
    int purchases;
  } const cases[] = {
      {-1, nullptr, -1},         // none worked on yet: the first one listed
      {truck, "Truck", 2},       // the one worked on last
      {car, "Car", 1},           //
      {truck + 100, nullptr, -1} // one that is gone: the first one listed
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.lastUsed);
    main->actWindow();
    // Has to be set before the window opens, which is when it is read. It is set anew in each
    // round because opening also writes back the vehicle settled on, as checked below; for the
    // stale id that replaces it with a real one.
    LastVehicleID = c.lastUsed;
    TfmFuel* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    const auto* current = static_cast<TVehicleRecord*>(w->rvAutos->CurrentRow());
    ASSERT_NE(current, nullptr);
    if (c.picked) {
      EXPECT_EQ(current->Name.ToQString(), c.picked);
      EXPECT_EQ(w->rvFuel->RowCount(), c.purchases);
    } else {
      EXPECT_EQ(current, w->rvAutos->RowAt(0));
    }
    EXPECT_EQ(LastVehicleID, current->InternalID);
    EXPECT_EQ(QApplication::focusWidget(), w->rvAutos);
    // The purchases are listed; none is picked, shown or offered for deletion.
    EXPECT_EQ(w->rvFuel->CurrentRow(), nullptr);
    EXPECT_EQ(w->oDatePurchased->text(), "");
    EXPECT_FALSE(w->oDatePurchased->isEnabled());
    EXPECT_FALSE(w->btnDelete->isEnabled());
    EXPECT_TRUE(w->btnNew->isEnabled());
    EXPECT_FALSE(w->Editing());
  }
  TfmFuel* w = Open<TfmFuel>(main->ActionList1.actFuel);
  // With no purchase shown the numeric field reads as a formatted zero, while the date field is
  // empty.
  EXPECT_EQ(w->onumGallons->text(), "0.00");
  EXPECT_EQ(w->cbRecordView->currentText(), "Date");
  // The object names differ from the members' names, so a lookup by object name has to use cbView1
  // for the purchase list's selector and cbView2 for the vehicle list's.
  EXPECT_EQ(w->cbRecordView->objectName(), "cbView1");
  EXPECT_EQ(w->cbVehicleView->objectName(), "cbView2");
  // Tabbed into, the purchase list still picks none: Delete stays off.
  for (int tabs = 0; tabs < 5 && !w->rvFuel->hasFocus(); ++tabs)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  // The loop above gives up after five tabs, so the focus is asserted here; otherwise the checks
  // that follow would pass without the list ever having been entered.
  ASSERT_TRUE(w->rvFuel->hasFocus());
  EXPECT_EQ(w->rvFuel->CurrentRow(), nullptr);
  EXPECT_FALSE(w->btnDelete->isEnabled());
  EXPECT_EQ(StoredFuel(), 3);
}

// Expecting exactly one error per attempt proves that the checks stop at the first failure. In the
// third case both gallons and amount are left out, yet only the gallons are reported; in the
// second both are good and the date alone stops the save.
TEST_F(FuelWindow, SaveChecksDateGallonsAndAmountInThatOrderAndStoresAGoodPurchase) {
  Start();
  TfmFuel* w = OpenWindow();
  PickVehicle(w, "Car");
  struct TCase {
    const char *date, *gallons, *amount, *error;
  } const cases[] = {
      {"blank", "", "", "You must enter a valid date"},
      {"blank", "12", "30", "You must enter a valid date"},
      {"03/10/2004", "", "", "You must enter the Number of Gallons"},
      {"03/10/2004", "", "30", "You must enter the Number of Gallons"},
      {"03/10/2004", "12", "", "You must enter a Dollar Amount"},
  };
  for (const TCase& c : cases) {
    // The log of dialogs grows from round to round, so it is cleared to leave just this round's
    // error for the comparison.
    dialogs.asked.clear();
    EnterPurchase(w, c.date, c.gallons, c.amount);
    Click(w->btnSave);
    EXPECT_EQ(dialogs.Errors(), QStringList{c.error}) << c.date << "|" << c.gallons;
    EXPECT_TRUE(w->Editing());
    EXPECT_EQ(StoredFuel(), 0);
    // A refused save leaves the window in editing, where New is disabled. The next round's click
    // on New needs this Undo.
    Click(w->btnUndo);
  }

  dialogs.asked.clear();
  // The short date is read month first with a two-digit year: "3/10/04" is stored as 10 March 2004
  // and shown again as 03/10/2004. The station is typed in lower case and must match the existing
  // "Shell", so no question about a new station is asked and the stored id is the one from
  // Start().
  EnterPurchase(w, "3/10/04", "12.5", "30.25");
  TypeInto(w->onumThis, "1500.5");
  PickLabel(w->cbStation, "shell");
  TypeInto(w->memoComments, "full tank");
  Click(w->btnSave);
  EXPECT_TRUE(dialogs.asked.empty()) << dialogs.Errors().join('\n').toStdString();
  ASSERT_EQ(w->rvFuel->RowCount(), 1);
  const auto* row = static_cast<TFuelRecord*>(w->rvFuel->RowAt(0));
  // The id comes from the listed row, but the values are then read from the table, so a save that
  // changed only the list would fail here.
  ASSERT_TRUE(fmTables->FindFuel(row->InternalID));
  const TFuelRecord stored = fmTables->FuelRec;
  EXPECT_EQ(stored.VehicleIntID, car);
  EXPECT_EQ(stored.Date, Day(2004, 3, 10));
  EXPECT_DOUBLE_EQ(stored.ThisOdom, 1500.5);
  EXPECT_DOUBLE_EQ(stored.Gallons, 12.5);
  EXPECT_DOUBLE_EQ(stored.Amount, 30.25);
  EXPECT_EQ(stored.StationIntID, station);
  EXPECT_EQ(stored.Comments, "full tank");
  EXPECT_EQ(w->rvFuel->CellText(w->rvFuel->RowAt(0), TfmFuel::rvDate), "03/10/2004");
  EXPECT_EQ(w->rvFuel->CellText(w->rvFuel->RowAt(0), TfmFuel::rvGallons), "12.50");
  EXPECT_EQ(w->rvFuel->CellText(w->rvFuel->RowAt(0), TfmFuel::rvCost), "30.25");
  EXPECT_EQ(w->rvFuel->CellText(w->rvFuel->RowAt(0), TfmFuel::rvStation), "Shell");
  EXPECT_FALSE(w->oDatePurchased->isEnabled()) << "the saved purchase is shown, disabled";
  EXPECT_EQ(w->oDatePurchased->text(), "03/10/2004");
}

// New takes its defaults from one purchase of the same vehicle: the latest date first, and among
// equal dates the highest reading. Reading and station come from that same purchase and are not
// searched for separately.
TEST_F(FuelWindow, NewStartsTodayWithTheReadingAndStationOfTheLatestDatesHighestReading) {
  Start();
  const int32_t texaco = AddLabel(lkStation, "Texaco");
  const QString today = QDate::currentDate().toString("MM/dd/yyyy");
  struct TPurchase {
    int32_t date;
    double thisOdom;
    int32_t station;
  };
  // In the second case 1500 and 1450 share the latest date, and 1500 with Shell wins although 1450
  // was stored last. In the third, 900 on 12 March beats 1500 on 10 March because the date counts
  // before the reading. In the last, the newest purchase has no station, so the field stays empty
  // and does not fall back to the earlier Texaco.
  struct TCase {
    const char* name;
    std::vector<TPurchase> purchases; // in the order stored
    double odometer;
    QString station;
  } const cases[] = {
      {"none", {}, 0, ""},
      {"latest date, highest reading",
       {{Day(2004, 3, 3), 1200, texaco},
        {Day(2004, 3, 10), 1500, station},
        {Day(2004, 3, 10), 1450, texaco}},
       1500,
       "Shell"},
      {"earlier higher reading ignored",
       {{Day(2004, 3, 12), 900, texaco}, {Day(2004, 3, 10), 1500, station}},
       900,
       "Texaco"},
      {"latest without a station",
       {{Day(2004, 3, 3), 1200, texaco}, {Day(2004, 3, 4), 1300, -1}},
       1300,
       ""},
  };
  for (const TCase& c : cases) {
    const int32_t v = AddVehicle(c.name);
    // Its date and reading exceed those in the cases, so a search not limited to the picked
    // vehicle would offer 99999 at once.
    AddFuel(truck, Day(2010, 1, 1), 99999); // another vehicle's fill-ups play no part
    for (const TPurchase& p : c.purchases)
      AddFuel(v, p.date, p.thisOdom, 10, 0, p.station);
    main->actWindow();
    TfmFuel* w = OpenWindow();
    PickVehicle(w, c.name);
    Click(w->btnNew);
    EXPECT_DOUBLE_EQ(w->onumLast->Value(), c.odometer) << c.name;
    EXPECT_EQ(w->cbStation->Text(), c.station) << c.name;
    EXPECT_EQ(w->oDatePurchased->text(), today);
    EXPECT_TRUE(w->oDatePurchased->hasFocus());
    // Looking up the latest purchase must not leave the shared fuel table on another index or
    // limited to a range. Code that uses the table afterwards would otherwise see other records,
    // or the same ones in another order.
    EXPECT_EQ(TTablesInternals::Table(*fmTables, rkFuel).IndexName(), "InternalID");
    EXPECT_FALSE(TTablesInternals::Table(*fmTables, rkFuel).HasRange());
    Click(w->btnUndo);
    EXPECT_EQ(w->oDatePurchased->text(), "") << "Undo gives the defaults up";
  }
  // Saved as it starts, the purchase is dated today.
  TfmFuel* w = OpenWindow();
  PickVehicle(w, "Car");
  EnterPurchase(w, "", "10", "20");
  Click(w->btnSave);
  EXPECT_TRUE(dialogs.asked.empty()) << dialogs.Errors().join('\n').toStdString();
  ASSERT_EQ(w->rvFuel->RowCount(), 1);
  ASSERT_TRUE(fmTables->FindFuel(static_cast<TFuelRecord*>(w->rvFuel->RowAt(0))->InternalID));
  EXPECT_EQ(fmTables->FuelRec.Date, TodayDayNumber());
}

// A new user's first fill-up: 45,210 on the odometer and 12 gallons is a full tank to start from,
// not 45,210 miles driven on them.
TEST_F(FuelWindow, AVehiclesFirstFillUpStartsFromItsOwnReadingAndShowsNoEconomy) {
  Start();
  AddFuel(truck, Day(2010, 1, 1), 99999); // another vehicle's fill-ups make none of these later
  // A null last leaves the field untouched, while "blank" empties it; both must end in the same
  // stored value. storedLast is what the table holds after the save, and an empty economy means
  // that no figure is shown.
  struct TCase {
    const char* name;
    const char* last; // typed into "Odom. Last Fill" before the reading; "blank" empties it
    double storedLast;
    const char* economy;
  } const cases[] = {
      {"the reading only", nullptr, 45210, ""},
      {"reading before given", "45000", 45000, "17.50"}, // 210 miles on 12 gallons
      {"reading before cleared", "blank", 45210, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t v = AddVehicle(c.name);
    main->actWindow();
    TfmFuel* w = OpenWindow();
    PickVehicle(w, c.name);
    Click(w->btnNew);
    // The hint mentions the "own reading" just while the vehicle has no purchase yet; once the
    // first is saved, the next New must no longer show it, as checked further down.
    EXPECT_TRUE(w->onumLast->toolTip().contains("own reading"));
    if (c.last)
      TypeInto(w->onumLast, QString(c.last) == "blank" ? "" : c.last);
    if (c.last && QString(c.last) == "blank")
      QTest::keyClick(w->onumLast, Qt::Key_Backspace);
    TypeInto(w->onumThis, "45210");
    // With no reading given before, the field follows what is typed into "Odom. This Fill": both
    // become 45210, the distance is 0 and there is no economy. With 45000 given, the typed value
    // stays and the distance is 210.
    EXPECT_DOUBLE_EQ(w->onumLast->Value(), c.storedLast) << "shown as it will be stored";
    TypeInto(w->onumGallons, "12");
    TypeInto(w->onumAmount, "40");
    Click(w->btnSave);
    EXPECT_TRUE(dialogs.asked.empty()) << dialogs.Errors().join('\n').toStdString();
    ASSERT_EQ(w->rvFuel->RowCount(), 1);
    ASSERT_TRUE(fmTables->FindFuel(static_cast<TFuelRecord*>(w->rvFuel->RowAt(0))->InternalID));
    EXPECT_DOUBLE_EQ(fmTables->FuelRec.LastOdom, c.storedLast);
    EXPECT_DOUBLE_EQ(fmTables->FuelRec.ThisOdom, 45210);
    EXPECT_EQ(w->rvFuel->CellText(w->rvFuel->RowAt(0), TfmFuel::rvEconomy), c.economy);
    // Reads the history from the table again, apart from the window, so the average is checked on
    // what was stored. It has a value exactly when the case expects an economy.
    const std::optional<double> average =
        TFuelHistory::Read(*fmTables, v).Sums().AverageEconomy(UnitsOfVehicle(*fmTables, v));
    EXPECT_EQ(average.has_value(), *c.economy != '\0') << "in no average or chart either";

    // The next one goes on from it, whatever reading is typed for it.
    Click(w->btnNew);
    EXPECT_FALSE(w->onumLast->toolTip().contains("own reading"));
    TypeInto(w->onumThis, "45500");
    // A purchase now exists, so the field holds that one's reading and no longer follows the
    // typing: 45500 leaves it at 45210.
    EXPECT_DOUBLE_EQ(w->onumLast->Value(), 45210);
    Click(w->btnUndo);
  }
}

// The default reading is meant for new purchases alone. The earlier of the two is edited here,
// where a fresh search would offer 1500; its stored 1000 must survive the save, or its distance
// would change with an edit of the gallons.
TEST_F(FuelWindow, EditingKeepsTheStoredOdomLastFill) {
  Start();
  AddFuel(car, Day(2004, 3, 3), 1200, 10, 1000);
  AddFuel(car, Day(2004, 3, 10), 1500, 10, 1200);
  TfmFuel* w = OpenWindow();
  PickVehicle(w, "Car");
  ClickRow(w->rvFuel, RowOf(w->rvFuel, TfmFuel::rvDate, "03/03/2004"));
  EXPECT_DOUBLE_EQ(w->onumLast->Value(), 1000);
  EXPECT_TRUE(w->oDatePurchased->isEnabled());
  EXPECT_FALSE(w->Editing()) << "loaded for change, still browsing";
  TypeInto(w->onumGallons, "11");
  Click(w->btnSave);
  ASSERT_TRUE(dialogs.asked.empty()) << dialogs.Errors().join('\n').toStdString();
  EXPECT_EQ(StoredFuel(), 2);
  // The row is looked up again after the save, since the pointer and position from before it may
  // no longer hold. Both the table and the listed record are compared, because the list keeps
  // records of its own that could lag behind.
  const auto* row =
      static_cast<TFuelRecord*>(w->rvFuel->RowAt(RowOf(w->rvFuel, TfmFuel::rvDate, "03/03/2004")));
  ASSERT_TRUE(fmTables->FindFuel(row->InternalID));
  EXPECT_DOUBLE_EQ(fmTables->FuelRec.LastOdom, 1000);
  EXPECT_DOUBLE_EQ(fmTables->FuelRec.Gallons, 11);
  EXPECT_DOUBLE_EQ(row->Gallons, 11) << "the listed record follows";
}

// The values are chosen so that sorting by text gives another order: as text "12/01/2003" would
// come before "01/15/2004" when the latest is first, and "100.00" would come before "9.50".
TEST_F(FuelWindow, RecordListOrdersDatesLatestFirstAndGallonsByValue) {
  Start();
  AddFuel(car, Day(2004, 1, 15), 0, 9.5);
  AddFuel(car, Day(2003, 12, 1), 0, 10);
  AddFuel(car, Day(2003, 2, 1), 0, 9.5);
  AddFuel(car, Day(2004, 1, 5), 0, 100);
  TfmFuel* w = OpenWindow();
  PickVehicle(w, "Car");
  EXPECT_EQ(Column(w->rvFuel, TfmFuel::rvDate),
            (QStringList{"01/15/2004", "01/05/2004", "12/01/2003", "02/01/2003"}))
      << "by the date, latest first, not by the text";
  w->rvFuel->SetActiveView(QStringLiteral("Gallon_View"));
  EXPECT_EQ(Column(w->rvFuel, TfmFuel::rvGallons), (QStringList{"9.50", "9.50", "10.00", "100.00"}))
      << "by value, not as text; equal gallons then by date, latest first";
  EXPECT_EQ(Column(w->rvFuel, TfmFuel::rvDate).first(2), (QStringList{"01/15/2004", "02/01/2003"}));
}

// A delete has to reach the table as well as the records the list is filled from. Going to the
// truck and back fills the list again, so a purchase removed from the view alone would reappear.
TEST_F(FuelWindow, ADeletedPurchaseStaysGoneWhenTheVehicleIsPickedAgain) {
  Start();
  AddFuel(car, Day(2004, 1, 15), 100);
  AddFuel(car, Day(2004, 2, 15), 200);
  TfmFuel* w = OpenWindow();
  PickVehicle(w, "Car");
  ClickRow(w->rvFuel, RowOf(w->rvFuel, TfmFuel::rvDate, "01/15/2004"));
  // The answer has to be queued before the click, because the question is raised and answered
  // while the click is being handled.
  dialogs.QueueAnswer(TDlgResult::Yes);
  Click(w->btnDelete);
  EXPECT_EQ(dialogs.Questions(),
            QStringList{"Are you sure you want to delete the Fuel Purchase of 01/15/2004 for "
                        "$20.00?"});
  EXPECT_EQ(StoredFuel(), 1);
  EXPECT_EQ(Column(w->rvFuel, TfmFuel::rvDate), QStringList{"02/15/2004"});
  EXPECT_EQ(w->oDatePurchased->text(), "") << "the cleared buffer is shown";
  EXPECT_FALSE(w->oDatePurchased->isEnabled());
  PickVehicle(w, "Truck");
  EXPECT_EQ(w->rvFuel->RowCount(), 0);
  PickVehicle(w, "Car");
  EXPECT_EQ(Column(w->rvFuel, TfmFuel::rvDate), QStringList{"02/15/2004"});
}

// Delete depends on a purchase being picked, not on the list having the focus. The second part
// also makes sure that the row picked before New is not the one deleted after the save: the
// January purchase must remain.
TEST_F(FuelWindow, DeleteActsOnlyOnThePurchaseShownAndAsksWithNoTheDefault) {
  Start();
  AddFuel(car, Day(2004, 1, 15), 100);
  TfmFuel* w = OpenWindow();
  PickVehicle(w, "Car");
  // The fields show nothing: the list reached by Tab picks no row, and Delete stays off.
  for (int tabs = 0; tabs < 30 && !w->rvFuel->hasFocus(); ++tabs)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_TRUE(w->rvFuel->hasFocus());
  EXPECT_EQ(w->rvFuel->CurrentRow(), nullptr);
  EXPECT_FALSE(w->btnDelete->isEnabled());

  // A row picked, then a new purchase saved: the list's current row is the saved purchase, and
  // Delete removes that one.
  ClickRow(w->rvFuel, 0);
  EnterPurchase(w, "3/10/04", "12.5", "30.25");
  TypeInto(w->onumThis, "400");
  Click(w->btnSave);
  ASSERT_NE(w->rvFuel->CurrentRow(), nullptr);
  EXPECT_EQ(w->rvFuel->CellText(w->rvFuel->CurrentRow(), TfmFuel::rvDate), "03/10/2004");
  dialogs.QueueAnswer(TDlgResult::Yes);
  Click(w->btnDelete);
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].text,
            "Are you sure you want to delete the Fuel Purchase of 03/10/2004 for $30.25?");
  EXPECT_EQ(dialogs.asked[0].buttons, TDlgButtons::YesNoDefaultNo);
  EXPECT_EQ(Column(w->rvFuel, TfmFuel::rvDate), QStringList{"01/15/2004"});
  EXPECT_EQ(StoredFuel(), 1);
  EXPECT_FALSE(w->btnDelete->isEnabled()) << "nothing is shown after the delete";
}

// A reading below "Odom. Last Fill" is asked about; one that would take the odometer back against
// the fill-up after it is refused, naming both readings.
TEST_F(FuelWindow, AReadingBelowTheLastFillIsStoredOnlyWhenTheUserSaysSo) {
  Start();
  AddFuel(car, Day(2004, 1, 15), 1500);
  TfmFuel* w = OpenWindow();
  PickVehicle(w, "Car");
  const QString question = "Odom. This Fill is lower than Odom. Last Fill. Save anyway?";
  // The rounds build on one another, so stored is a running total: 1 from the setup, still 1 after
  // the two answers of No, 2 after the Yes, 3 after the equal reading and still 3 after the
  // refusal. Reordering the cases changes these numbers.
  struct TCase {
    const char* reading;
    std::vector<TDlgResult> answers;
    int64_t stored; // purchases in the table afterwards
    const char* error = "";
  } const cases[] = {
      {"1499.9", {TDlgResult::No}, 1}, // lower: No keeps it unsaved
      {"", {TDlgResult::No}, 1},       // no reading typed is 0
      {"1400", {TDlgResult::Yes}, 2},  // lower: Yes stores it
      {"1500", {}, 3},                 // equal: nothing asked
      // higher than the fill-up of a later day
      {"1600",
       {},
       3,
       "The odometer reading 1,600.0 mi is above the reading 1,500.0 mi of the "
       "fill-up after it, of 01/15/2004: the odometer cannot go back."},
  };
  for (const TCase& c : cases) {
    dialogs.asked.clear();
    EnterPurchase(w, "1/1/04", "10", "25"); // before the latest fill-up, which stays the last
    EXPECT_DOUBLE_EQ(w->onumLast->Value(), 1500);
    if (*c.reading)
      TypeInto(w->onumThis, c.reading);
    for (TDlgResult answer : c.answers)
      dialogs.QueueAnswer(answer);
    Click(w->btnSave);
    // The question is expected exactly in the rounds that queue an answer. The reading of 1600 is
    // not below 1500, so it raises no question, but it breaks the order against the later fill-up
    // and ends in an error.
    const QStringList asked = c.answers.empty() ? QStringList() : QStringList{question};
    ASSERT_EQ(dialogs.Questions(), asked) << c.reading;
    EXPECT_EQ(dialogs.Errors(), *c.error ? QStringList{c.error} : QStringList()) << c.reading;
    EXPECT_EQ(StoredFuel(), c.stored) << c.reading;
    if (!c.answers.empty()) {
      EXPECT_EQ(dialogs.asked[0].buttons, TDlgButtons::YesNoDefaultNo);
    }
    // Both a No and a refusal keep the entry open with the focus on the reading. Undo then clears
    // the way for the next round's New.
    if (w->Editing()) {
      EXPECT_TRUE(w->onumThis->hasFocus()) << "No goes back to the reading";
      Click(w->btnUndo);
    }
  }
  EXPECT_EQ(dialogs.unanswered, 0);
}

// Leaving the station field raises the question in the middle of a focus change. Whichever answer
// is given and whether Tab or Return was used, the text must stay in the station field and the
// focus must arrive at the gallons.
TEST_F(FuelWindow, AfterTheNewStationQuestionTheTabGoesOnAndUndoAsksNothing) {
  Start();
  TfmFuel* w = OpenWindow();
  PickVehicle(w, "Car");
  // The question is a box of its own, which takes the focus out of the window while it is up.
  AskInABoxOfItsOwn();
  const struct {
    TDlgResult answer;
    QString name;
    Qt::Key leaveBy;
  } cases[] = {{TDlgResult::Yes, "Corner Gas", Qt::Key_Tab},
               {TDlgResult::No, "Gas Stop", Qt::Key_Tab},
               {TDlgResult::Yes, "Fuel Barn", Qt::Key_Return}};
  for (const auto& [answer, name, leaveBy] : cases) {
    dialogs.asked.clear();
    EnterPurchase(w, "3/10/04", "", "");
    dialogs.QueueAnswer(answer);
    TypeInto(w->cbStation, name);
    QTest::keyClick(w->cbStation->lineEdit(), leaveBy);
    GiveActivationBack(main.get());
    EXPECT_EQ(dialogs.Questions(), QStringList{"Add New Station \"" + name + "\""});
    EXPECT_TRUE(w->onumGallons->hasFocus()) << "where the Tab was going";
    EXPECT_FALSE(w->onumGallons->text().isEmpty());
    EXPECT_EQ(w->onumGallons->selectedText(), w->onumGallons->text())
        << "selected, as after a plain Tab";
    // The keys go to whatever widget has the focus, not to the gallons field by name. Had the
    // focus stayed on the station, its text would become "Corner Gas10.5" and the gallons would
    // remain unchanged.
    QTest::keyClicks(QApplication::focusWidget(), "10.5");
    EXPECT_EQ(w->cbStation->Text(), name) << "nothing typed after the answer is added to it";
    EXPECT_DOUBLE_EQ(w->onumGallons->Value(), 10.5) << name.toStdString();
    Click(w->btnUndo);
  }
  dialogs.onAsked = nullptr;
  // A new text given up through Undo is not offered.
  dialogs.asked.clear();
  // Counted before the entry so that a label created silently, without a question, is noticed as
  // well.
  const int64_t labels = fmTables->Count(rkLabel);
  EnterPurchase(w, "3/10/04", "", "");
  TypeInto(w->cbStation, "Fill Up");
  Click(w->btnUndo);
  EXPECT_TRUE(dialogs.asked.empty());
  EXPECT_FALSE(w->Editing());
  EXPECT_EQ(fmTables->Count(rkLabel), labels);
}

// A station made through "Add New" for a purchase that is then undone goes again, unless something
// stored uses it by then; one saved with its purchase stays.
TEST_F(FuelWindow, AStationMadeForAPurchaseThatIsUndoneGoesAgainUnlessItIsUsed) {
  // Answering Yes creates the label at once, before the purchase is saved, so Undo has to remove
  // it again. The cases cover the three ways this can end: undone and unused, undone but used by
  // another record, and saved.
  Start();
  TfmFuel* w = OpenWindow();
  PickVehicle(w, "Car");
  struct TCase {
    const char* station;
    bool usedElsewhere; // a service record stored meanwhile names it
    bool save;
    bool stays;
  } const cases[] = {
      {"Corner Gas", false, false, false},
      {"Fuel Barn", true, false, true},
      {"Gas Stop", false, true, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.station);
    EnterPurchase(w, "3/10/04", "10", "20");
    dialogs.QueueAnswer(TDlgResult::Yes);
    PickLabel(w->cbStation, c.station);
    const int32_t id = SelectedComboID(w->cbStation);
    ASSERT_NE(id, -1);
    // The service record belongs to another vehicle and is of another kind, so a check for use
    // that looked at this vehicle or at fuel purchases alone would delete a station still referred
    // to.
    if (c.usedElsewhere) {
      TServiceRecord service;
      service.VehicleIntID = truck;
      service.StationIntID = id;
      Store(rkService, fmTables->ServiceRec, service);
    }
    Click(c.save ? w->btnSave : w->btnUndo);
    // Once saved, the station no longer counts as made for an open entry. If it were still
    // remembered as such, undoing this later edit would delete a label that the stored purchase
    // names.
    if (c.save) { // a later change undone leaves it alone
      ClickRow(w->rvFuel, 0);
      TypeInto(w->memoComments, "x");
      Click(w->btnUndo);
    }
    // The label table, the text lookup and the combo's list are checked separately, since a label
    // removed from one could linger in another and be picked without a record behind it.
    EXPECT_EQ(fmTables->Row<TLabelRecord>(id).has_value(), c.stays);
    EXPECT_EQ(LabelText(id).isEmpty(), !c.stays);
    EXPECT_EQ(w->cbStation->IndexOfId(id) >= 0, c.stays);
  }
  // The other labels are untouched.
  EXPECT_EQ(LabelText(station), "Shell");
  EXPECT_GE(w->cbStation->IndexOfId(station), 0);
}

TEST_F(FuelWindow, TypingOneCharacterLocksBothListsSelectorsCloseAndCommandsUntilUndo) {
  Start();
  AddFuel(car, Day(2004, 1, 15), 100);
  TfmFuel* w = OpenWindow();
  // Taken before editing starts, to be compared after Undo: the commands must come back as they
  // were, not simply all be switched on.
  const QStringList browsing = EnabledCommands();
  PickVehicle(w, "Car");
  ClickRow(w->rvFuel, 0);
  TypeInto(w->memoComments, "x");
  const std::initializer_list<QWidget*> locked{w->rvAutos,      w->rvFuel,   w->cbVehicleView,
                                               w->cbRecordView, w->btnClose, w->btnNew,
                                               w->btnDelete};
  for (QWidget* control : locked)
    EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
  EXPECT_TRUE(EnabledCommands().isEmpty());
  EXPECT_FALSE(w->CanClose());
  Click(w->btnUndo);
  // Undo gives back the Delete button too, so the purchase is still the list's current row even
  // though its fields are disabled again. Changing it further takes a new click on the row.
  for (QWidget* control : locked)
    EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
  EXPECT_EQ(EnabledCommands(), browsing);
  EXPECT_EQ(w->memoComments->Text(), "") << "the record as loaded, disabled";
  EXPECT_FALSE(w->memoComments->isEnabled());
}

TEST_F(FuelWindow, APurchaseEnteredSurvivesARestart) {
  Start();
  TfmFuel* w = OpenWindow();
  PickVehicle(w, "Truck");
  EnterPurchase(w, "07/04/2005", "15.2", "40");
  Click(w->btnSave);
  main.reset();

  // Starts the program without the fixture's Start(), which would add the station and both
  // vehicles a second time. The old window went with main, so w is fetched anew before it is used.
  StartProgram();
  w = OpenWindow();
  PickVehicle(w, "Truck");
  ASSERT_EQ(w->rvFuel->RowCount(), 1);
  ClickRow(w->rvFuel, 0);
  EXPECT_EQ(w->oDatePurchased->text(), "07/04/2005");
  EXPECT_EQ(w->onumGallons->text(), "15.20");
  EXPECT_EQ(w->onumAmount->text(), "$40.00");
}

// Car, with no units set, gets the plain US texts such as "Dollar Amount"; a vehicle with units of
// its own gets texts that name them. Car comes back at the end to show that texts from the UK
// vehicle do not remain.
TEST_F(FuelWindow, CaptionsHintsAndColumnsNameTheVehiclesUnits) {
  Start();
  const int32_t metric = AddVehicle("Metric");
  SetUnits(metric, {duKilometres, vuLitres, euLitresPer100Km, "EUR"});
  const int32_t uk = AddVehicle("UK");
  // The empty currency stands for the system's own, which is why this vehicle's caption reads
  // "Amount (USD)" without USD being stored for it.
  SetUnits(uk, {duMiles, vuImperialGallons, euMilesPerImperialGallon, QString()});
  struct TCase {
    const char* vehicle;
    QStringList captions; // volume, amount, odometer
    QStringList hints;    // volume, amount, odometer this fill
    QStringList headers;  // volume, economy, cost per distance
    const char* noVolume;
    const char* money; // in the question before a delete
  } const cases[] = {
      {"Car",
       {"Gallons", "Dollar Amount", "Odom. This Fill"},
       {"Enter the amount of Fuel purchased in Gallons",
        "Enter the dollar amount of this fuel purchase",
        "Enter the Odometer reading for this fill"},
       {"Gallons", "MPG", "Cost/Mile"},
       "You must enter the Number of Gallons",
       "$20.00"},
      {"Metric",
       {"Litres", "Amount (EUR)", "Odom. This Fill"},
       {"Enter the amount of Fuel purchased in Litres",
        "Enter the amount in EUR of this fuel purchase",
        "Enter the Odometer reading for this fill, in Kilometres"},
       {"Litres", "L/100 km", "Cost/km"},
       "You must enter the Number of Litres",
       "€20.00"},
      {"UK",
       {"Imperial Gallons", "Amount (USD)", "Odom. This Fill"},
       {"Enter the amount of Fuel purchased in Imperial Gallons",
        "Enter the amount in USD of this fuel purchase",
        "Enter the Odometer reading for this fill, in Miles"},
       {"Imperial Gallons", "MPG (Imp.)", "Cost/Mile"},
       "You must enter the Number of Imperial Gallons",
       "$20.00"},
      {"Car", // and back: the US texts again
       {"Gallons", "Dollar Amount", "Odom. This Fill"},
       {"Enter the amount of Fuel purchased in Gallons",
        "Enter the dollar amount of this fuel purchase",
        "Enter the Odometer reading for this fill"},
       {"Gallons", "MPG", "Cost/Mile"},
       "You must enter the Number of Gallons",
       "$20.00"},
  };
  TfmFuel* w = OpenWindow();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.vehicle);
    PickVehicle(w, c.vehicle);
    EXPECT_EQ((QStringList{Caption(w->onumGallons), Caption(w->onumAmount), Caption(w->onumThis)}),
              c.captions);
    EXPECT_EQ(
        (QStringList{w->onumGallons->toolTip(), w->onumAmount->toolTip(), w->onumThis->toolTip()}),
        c.hints);
    // No single view is relied on for all three headers, so volume and economy are read under one
    // view and the cost per distance under another. Date_View is restored afterwards for the steps
    // that follow.
    w->rvFuel->SetActiveView(QStringLiteral("Economy_View"));
    const QString gallons = Header(w->rvFuel, TfmFuel::rvGallons);
    const QString economy = Header(w->rvFuel, TfmFuel::rvEconomy);
    w->rvFuel->SetActiveView(QStringLiteral("Cost_View"));
    EXPECT_EQ((QStringList{gallons, economy, Header(w->rvFuel, TfmFuel::rvCostPerDistance)}),
              c.headers);
    w->rvFuel->SetActiveView(QStringLiteral("Date_View"));
    EXPECT_EQ(w->cbRecordView->itemText(0), c.headers[0]) << "the view by volume";
    dialogs.asked.clear();
    EnterPurchase(w, "03/10/2004", "", "30");
    Click(w->btnSave);
    EXPECT_EQ(dialogs.Errors(), QStringList{c.noVolume});
    Click(w->btnUndo);
    // A vehicle's first round finds no purchase to delete, so one is written to the table and the
    // window is opened again to list it. In Car's second round the purchase is already there,
    // which is why four rounds leave three purchases.
    if (w->rvFuel->RowCount() == 0) {
      main->actWindow();
      AddFuel(CurrentVehicleOf(w), Day(2004, 3, 10), 100);
      w = OpenWindow();
      PickVehicle(w, c.vehicle);
    }
    ClickRow(w->rvFuel, 0);
    dialogs.asked.clear();
    dialogs.QueueAnswer(TDlgResult::No);
    Click(w->btnDelete);
    EXPECT_EQ(dialogs.Questions(),
              QStringList{QString::fromUtf8("Are you sure you want to delete the Fuel Purchase of "
                                            "03/10/2004 for %1?")
                              .arg(QString::fromUtf8(c.money))});
  }
  EXPECT_EQ(StoredFuel(), 3) << "one for each vehicle, none deleted";
}

// Under a German locale a person types "40,5" litres and "10.3.04": the comma is the decimal mark,
// the point groups thousands, the day comes first, and money is in euros with its sign after the
// figure, also for a vehicle kept in miles and gallons.
TEST_F(FuelWindow, TypedTheGermanWayFiguresAndDatesAreKeptAsMeant) {
  // Set before the program starts so that fields, formats and the default currency are taken from
  // the German locale from the beginning; the scope lasts until the test ends.
  TLocaleScope german(German());
  Start();
  const int32_t metric = AddVehicle("Metric");
  SetUnits(metric, {duKilometres, vuLitres, euLitresPer100Km, "EUR"});
  TfmFuel* w = OpenWindow();
  PickVehicle(w, "Car");
  EXPECT_EQ(Caption(w->onumAmount), "Amount (EUR)") << "the system's currency is the euro";
  PickVehicle(w, "Metric");
  EnterPurchase(w, "10.3.04", "40,5", "52,75");
  // Leaving the field rewrites the typed text with two decimals and the comma: "40,5" becomes
  // "40,50". The reading "1.500,5" must be stored as 1500.5, so the point may not be taken for a
  // decimal mark.
  EXPECT_EQ(w->onumGallons->text(), "40,50");
  TypeInto(w->onumThis, "1.500,5");
  Click(w->btnSave);
  EXPECT_TRUE(dialogs.asked.empty()) << dialogs.Errors().join('\n').toStdString();
  ASSERT_EQ(w->rvFuel->RowCount(), 1);
  const auto* row = static_cast<TFuelRecord*>(w->rvFuel->RowAt(0));
  ASSERT_TRUE(fmTables->FindFuel(row->InternalID));
  EXPECT_EQ(fmTables->FuelRec.Date, Day(2004, 3, 10));
  EXPECT_DOUBLE_EQ(fmTables->FuelRec.Gallons, 40.5);
  EXPECT_DOUBLE_EQ(fmTables->FuelRec.Amount, 52.75);
  EXPECT_DOUBLE_EQ(fmTables->FuelRec.ThisOdom, 1500.5);
  EXPECT_EQ(w->rvFuel->CellText(w->rvFuel->RowAt(0), TfmFuel::rvDate), "10.03.2004");
  EXPECT_EQ(w->rvFuel->CellText(w->rvFuel->RowAt(0), TfmFuel::rvGallons), "40,50");
  // The sign follows a no-break space, U+00A0; an ordinary space in the expected text would not
  // compare equal.
  EXPECT_EQ(w->onumAmount->text(), QString::fromUtf8("52,75\u00A0€"));
  Click(w->btnNew);
  EXPECT_EQ(w->onumAmount->text(), QString::fromUtf8("0,00\u00A0€"));
  Click(w->btnUndo);
}

// A purchase saved between two others: the one after it goes on from its reading, stored in the
// same transaction and shown at once.
TEST_F(FuelWindow, APurchaseSavedBetweenTwoOthersRechainsTheOneAfterIt) {
  // Before the save the March purchase counts 1000 miles from 1000 to 2000. The new one ends at
  // 1500, so March's last reading must become 1500, giving 500 miles on 20 gallons, 25.00. The new
  // one has 500 miles on 10 gallons, 50.00, and the first has no distance and so no economy.
  Start();
  StoreFill(car, Day(2004, 1, 1), 1000, 1000, 10, 30);
  const int32_t later = StoreFill(car, Day(2004, 3, 1), 1000, 2000, 20, 60);
  TfmFuel* w = OpenWindow();
  PickVehicle(w, "Car");
  EnterPurchase(w, "02/01/2004", "10", "30");
  // Typed over because New offers the reading of the latest date, 2000 of March, which lies after
  // the date of this entry.
  TypeInto(w->onumLast, "1000");
  TypeInto(w->onumThis, "1500");
  Click(w->btnSave);
  EXPECT_TRUE(dialogs.Errors().isEmpty()) << dialogs.Errors().join('\n').toStdString();
  EXPECT_FALSE(w->Editing());
  ASSERT_TRUE(fmTables->FindFuel(later));
  EXPECT_DOUBLE_EQ(fmTables->FuelRec.LastOdom, 1500);
  w->rvFuel->SetActiveView(QStringLiteral("Economy_View"));
  QStringList distances, economy;
  for (int row = 0; row < w->rvFuel->RowCount(); ++row) {
    distances << w->rvFuel->CellText(w->rvFuel->RowAt(row), TfmFuel::rvDistance);
    economy << w->rvFuel->CellText(w->rvFuel->RowAt(row), TfmFuel::rvEconomy);
  }
  // The latest first, as the list is sorted by date.
  EXPECT_EQ(distances, (QStringList{"500.0", "500.0", "0.0"}));
  EXPECT_EQ(economy, (QStringList{"25.00", "50.00", ""}));
}

TEST_F(FuelWindow, PartialAndMissedAreStoredAndShownAgain) {
  Start();
  TfmFuel* w = OpenWindow();
  PickVehicle(w, "Car");
  EnterPurchase(w, "03/10/2004", "8", "20");
  EXPECT_FALSE(w->chkPartial->isChecked());
  EXPECT_FALSE(w->chkMissed->isChecked());
  w->chkPartial->setFocus(Qt::TabFocusReason);
  QTest::keyClick(w->chkPartial, Qt::Key_Space);
  Click(w->btnSave);
  ASSERT_TRUE(dialogs.asked.empty()) << dialogs.Errors().join('\n').toStdString();
  // Read without a lookup first: this relies on the save leaving the record just written in the
  // shared buffer.
  EXPECT_EQ(fmTables->FuelRec.Partial, 1);
  EXPECT_EQ(fmTables->FuelRec.Missed, 0);

  EnterPurchase(w, "03/12/2004", "9", "21");
  EXPECT_FALSE(w->chkPartial->isChecked()) << "a new purchase starts unmarked";
  // Clicks near the left edge, where the box is drawn, since the middle of a wide check box can
  // lie beyond its text, where a click does not toggle it.
  QTest::mouseClick(w->chkMissed, Qt::LeftButton, {}, QPoint(5, w->chkMissed->height() / 2));
  EXPECT_TRUE(w->Editing());
  Click(w->btnSave);
  EXPECT_EQ(fmTables->FuelRec.Partial, 0);
  EXPECT_EQ(fmTables->FuelRec.Missed, 1);

  // The window is opened again so that the marks shown come from the stored purchases and not from
  // what was just clicked.
  main->actWindow();
  w = OpenWindow();
  PickVehicle(w, "Car");
  const QStringList marks[] = {{"missed"}, {"partial"}}; // latest first
  for (int row = 0; row < 2; ++row) {
    ClickRow(w->rvFuel, row);
    QStringList shown;
    if (w->chkPartial->isChecked())
      shown << "partial";
    if (w->chkMissed->isChecked())
      shown << "missed";
    EXPECT_EQ(shown, marks[row]) << row;
  }
}

// Economy is pooled over a stretch up to a full tank, while the cost per distance belongs to the
// single fill-up. So the partial one shows $10 over 100 miles, $0.10, but no economy, and the next
// full one shows $30 over its own 200 miles, $0.15, beside an economy taken over 300 miles.
TEST_F(FuelWindow, EconomyAndCostPerDistanceFollowPartialAndMissedFillUps) {
  Start();
  // Stored out of order: the economy follows the dates, not the order of entry.
  const int32_t full2 = StoreFill(car, Day(2004, 3, 20), 1100, 1300, 8, 30);
  const int32_t full1 = StoreFill(car, Day(2004, 3, 1), 0, 1000, 10, 20);
  const int32_t partial = StoreFill(car, Day(2004, 3, 10), 1000, 1100, 2, 10, true);
  const int32_t missed = StoreFill(car, Day(2004, 4, 1), 1500, 1600, 4, 16, false, true);
  const int32_t full3 = StoreFill(car, Day(2004, 4, 9), 1600, 1800, 5, 20);
  struct TCase {
    int32_t id;
    const char* economy;
    const char* cost;
  } const cases[] = {
      {full1, "100.00", "$0.02"}, {partial, "", "$0.10"}, // waits for the full one
      {full2, "30.00", "$0.15"},                          // 300 miles on 2 + 8 gallons
      {missed, "", "$0.16"},     // fuel of the fill-up not recorded is unknown
      {full3, "40.00", "$0.10"}, // a full one after it starts afresh
  };
  TfmFuel* w = OpenWindow();
  PickVehicle(w, "Car");
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.id);
    // The ids were stored out of date order, so the row has to be searched for; the assertion
    // below stops the test before a row of -1 is used.
    int row = -1;
    for (int i = 0; i < w->rvFuel->RowCount(); ++i)
      if (static_cast<TFuelRecord*>(w->rvFuel->RowAt(i))->InternalID == c.id)
        row = i;
    ASSERT_NE(row, -1);
    EXPECT_EQ(w->rvFuel->CellText(w->rvFuel->RowAt(row), TfmFuel::rvEconomy), c.economy);
    EXPECT_EQ(w->rvFuel->CellText(w->rvFuel->RowAt(row), TfmFuel::rvCostPerDistance), c.cost);
    ClickRow(w->rvFuel, row);
    EXPECT_EQ(w->lblEconomy->text(), *c.economy ? QString(c.economy) + " MPG" : QString());
    EXPECT_EQ(w->lblCostPerDistance->text(), QString(c.cost) + "/Mile");
  }
  // Marked partial, the latest one closes nothing; the list follows at once.
  ClickRow(w->rvFuel, 0);
  w->chkPartial->setFocus(Qt::TabFocusReason);
  QTest::keyClick(w->chkPartial, Qt::Key_Space);
  ASSERT_TRUE(w->chkPartial->isChecked());
  Click(w->btnSave);
  EXPECT_EQ(w->rvFuel->CellText(w->rvFuel->RowAt(0), TfmFuel::rvEconomy), "");
  EXPECT_EQ(w->lblEconomy->text(), "");
  Click(w->btnNew);
  EXPECT_EQ(w->lblCostPerDistance->text(), "") << "no figures for a purchase not stored";

  // In L/100 km the same stretch: 10 gallons over 300 miles.
  Click(w->btnUndo);
  main->actWindow();
  // Changes just the economy's unit and keeps miles and gallons, so distance and quantity have to
  // be converted for this one figure. Row 2 is the fill-up of 20 March, as the rows run from the
  // latest date down.
  SetUnits(car, {duMiles, vuUSGallons, euLitresPer100Km, QString()});
  w = OpenWindow();
  PickVehicle(w, "Car");
  w->rvFuel->SetActiveView(QStringLiteral("Economy_View"));
  EXPECT_EQ(Header(w->rvFuel, TfmFuel::rvEconomy), "L/100 km");
  EXPECT_EQ(w->rvFuel->CellText(w->rvFuel->RowAt(2), TfmFuel::rvEconomy),
            FormatFixed(10 * LitresPerUSGallon / (300 * KilometresPerMile) * 100));
}

// Vehicles of two tanks and an electric car, each fill-up entered as a person does: picking the
// tank, the grade and the battery's charge. The figures are the hand-worked ones of the fuel
// history's own tests, so the window, the history and everything reading it agree.
TEST_F(FuelWindow, EachTanksFillUpsAreEnteredInTheirUnitsAndAgreeWithTheHistory) {
  // Enters each fill-up through the window, then compares three views of it: the stored record,
  // the history read from the table, and the cells and figures the window shows. A difference in
  // how tanks or units are treated would split them.
  Start();
  struct TRow {
    int day, tank;
    // The odometer is shared by both tanks, and the distance between the two figures counts for
    // the tank filled at its end. The LPG fill-up of day 10 has 1600 to 2000, so 36 litres over
    // 400 km give 9.00. The petrol ones have 100 km each, the first of them partial, so 10 + 7
    // litres over 200 km give 8.50.
    double last, reading; // "Odom. Last Fill" as the window offers it, and the reading typed
    const char *quantity, *cost;
    bool partial;
    // Charge figures correct the energy for what the battery holds, here 50 kWh. Day 2: full at
    // the start and 70 % at the end is 15 kWh drawn from it, so 15 + 15 over 200 km give 15.00.
    // Day 5: 5 + 25 charged, less the 5 kWh gained from 70 to 80 %, is 25 over 200 km, 12.50. On
    // day 9 the stated 90 % replaces the full battery otherwise assumed: 22 + 5 over 200 km give
    // 13.50.
    const char *before, *after; // the battery's charge typed; "" leaves it empty
    const char* grade;          // "": none
    const char *quantityCell, *economyCell;
  };
  // row counts from 0 in the order of entry, not in the order of the list. The price is cost by
  // quantity: 31.5 for 45 litres is €0.70.
  struct TShown {
    int row;
    const char *economy, *price; // "This Fill-up"
  };
  struct TCase {
    const char* name;
    TVehicleTanks tanks;
    std::vector<TRow> rows;
    // An empty value means no figure yet: a tank's first fill-up, or a partial one that cannot
    // close its stretch. The hybrid's partial charge of 5 kWh over 40 km waits for the next full
    // one, 6 kWh over 40 km, and together they give 11 over 80 km, 13.75.
    std::vector<std::optional<double>> economy; // of the history, per row, in its tank's units
    QStringList tankNames;                      // as picked; empty: no tank shown
    QStringList listedTanks;                    // in the list's column
    QStringList captions;                       // of the quantity, by tank
    QStringList headers;                        // of the quantity and economy columns
    TShown shown;
  };
  const TUnits metric{duKilometres, vuLitres, euLitresPer100Km, "EUR"};
  const TUnits electric{duKilometres, vuKilowattHours, euKWhPer100Km, "EUR"};
  const std::optional<double> none;
  const TCase cases[] = {
      {"LPG and petrol",
       Tanks(metric, enPetrol, TTank{enLPG, vuLitres, euLitresPer100Km}),
       {{0, 1, 1000, 1000, "40", "60", false, "", "", "Super 95", "40.00", ""},
        {1, 2, 1000, 1000, "50", "35", false, "", "", "Autogas", "50.00", ""},
        {5, 2, 1000, 1500, "45", "31.5", false, "", "", "Autogas", "45.00", "9.00"},
        {8, 1, 1500, 1600, "10", "15", true, "", "", "", "10.00", ""},
        {10, 2, 1600, 2000, "36", "25.2", false, "", "", "Autogas", "36.00", "9.00"},
        {12, 1, 2000, 2100, "7", "10.5", false, "", "", "Super 95", "7.00", "8.50"}},
       {none, none, 9.0, none, 9.0, 8.5},
       {QString::fromUtf8("1 · Petrol"), QString::fromUtf8("2 · LPG")},
       {"Petrol", "LPG"},
       {"Litres", "Litres"},
       {"Litres", "L/100 km"},
       {2, "9.00 L/100 km", "€0.70/Litre"}},
      // Litres and kWh: each cell names its unit.
      {"plug-in hybrid",
       Tanks(metric, enPetrol, TTank{enElectricity, vuKilowattHours, euKWhPer100Km}, 10),
       {{0, 1, 2000, 2000, "30", "45", false, "", "", "E10", "30.00 L", ""},
        {0, 2, 2000, 2000, "8", "2.4", false, "", "", "", "8.00 kWh", ""},
        {1, 2, 2000, 2050, "9", "2.7", false, "", "", "", "9.00 kWh", "18.00 kWh/100 km"},
        {2, 2, 2050, 2090, "5", "1.5", true, "", "", "", "5.00 kWh", ""},
        {3, 2, 2090, 2130, "6", "1.8", false, "", "", "", "6.00 kWh", "13.75 kWh/100 km"},
        {4, 1, 2130, 2430, "18", "27", false, "", "", "E10", "18.00 L", "6.00 L/100 km"}},
       {none, none, 18.0, none, 13.75, 6.0},
       {QString::fromUtf8("1 · Petrol"), QString::fromUtf8("2 · Electricity")},
       {"Petrol", "Electricity"},
       {"Litres", "kWh"},
       {"Quantity", "Economy"},
       {4, "13.75 kWh/100 km", "€0.30/kWh"}},
      // A 50 kWh battery: the partial charges with both figures close their stretches.
      {"electric car",
       Tanks(electric, enElectricity, std::nullopt, 50),
       {{0, 1, 10000, 10000, "20", "6", false, "", "", "", "20.00", ""},
        {2, 1, 10000, 10200, "15", "4.5", true, "40", "70", "", "15.00", "15.00"},
        {4, 1, 10200, 10300, "5", "1.5", true, "", "", "", "5.00", ""},
        {5, 1, 10300, 10400, "25", "7.5", true, "30", "80", "", "25.00", "12.50"},
        {7, 1, 10400, 10600, "30", "9", false, "", "", "", "30.00", "10.00"},
        {9, 1, 10600, 10800, "22", "6.6", false, "", "90", "", "22.00", "13.50"}},
       {none, 15.0, none, 12.5, 10.0, 13.5},
       {},
       {},
       {"kWh"},
       {"kWh", "kWh/100 km"},
       {3, "12.50 kWh/100 km", "€0.30/kWh"}},
  };
  // Kept across the vehicles because grades are shared by them: the question for a new grade is
  // expected the first time a name is typed and not again.
  QStringList gradesMade;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t v = AddVehicle(c.name);
    StoreVehicleTanks(*fmTables, v, c.tanks);
    main->actWindow();
    TfmFuel* w = OpenWindow();
    PickVehicle(w, c.name);
    // Holds the ids in the order of entry, which ties each stored purchase back to its row in the
    // case once the list has sorted them by date.
    std::vector<int32_t> ids;
    // Offered grades are tracked per tank, and an empty one counts too: the petrol fill-up of day
    // 8 clears "Super 95", so the next petrol entry must offer nothing and the name is typed
    // again, this time without a question.
    QString lastGrade[2]; // of each tank, which a new purchase of it offers
    for (const TRow& r : c.rows) {
      SCOPED_TRACE(ids.size() + 1);
      dialogs.asked.clear();
      Click(w->btnNew);
      ASSERT_EQ(Shown(w->cbTank), !c.tankNames.isEmpty());
      if (!c.tankNames.isEmpty()) {
        // The tank is picked before anything else is typed, since it decides the captions, the
        // charge fields and the grade offered that are checked next.
        PickTank(w, r.tank);
        EXPECT_EQ(w->cbTank->currentText(), c.tankNames[r.tank - 1]);
      }
      const bool charge = c.tanks.Tank(r.tank).energy == enElectricity;
      EXPECT_EQ(Caption(w->onumGallons), c.captions[r.tank - 1]);
      EXPECT_EQ(Shown(w->onumChargeBefore), charge);
      EXPECT_EQ(Shown(w->onumChargeAfter), charge);
      EXPECT_EQ(w->chkPartial->text(), charge ? "Not charged to full" : "Partial fill-up");
      EXPECT_TRUE(Shown(w->cbGrade));
      EXPECT_EQ(w->cbGrade->Text(), lastGrade[r.tank - 1]);
      TypeInto(w->oDatePurchased, QDate(2024, 5, 1).addDays(r.day).toString("MM/dd/yyyy"));
      TypeInto(w->onumThis, QString::number(r.reading));
      // Over both tanks the odometer goes on from the latest reading.
      EXPECT_DOUBLE_EQ(w->onumLast->Value(), r.last);
      TypeInto(w->onumGallons, r.quantity);
      TypeInto(w->onumAmount, r.cost);
      const bool made = *r.grade && !gradesMade.contains(r.grade);
      // Queued before the grade is typed, because the question comes up when Tab leaves the field.
      // For a grade already made no answer is queued, and the empty list of questions is what gets
      // checked.
      if (made) {
        dialogs.QueueAnswer(TDlgResult::Yes);
        gradesMade << r.grade;
      }
      // A grade already offered correctly is left alone, which also tests that the default is what
      // gets saved. An empty grade needs the Backspace, as typing nothing does not remove the one
      // offered.
      if (QString(r.grade) != w->cbGrade->Text()) {
        TypeInto(w->cbGrade, r.grade);
        if (!*r.grade)
          QTest::keyClick(w->cbGrade->lineEdit(), Qt::Key_Backspace);
        QTest::keyClick(w->cbGrade->lineEdit(), Qt::Key_Tab);
      }
      EXPECT_EQ(dialogs.Questions(), made ? QStringList{QStringLiteral("Add New Fuel Grade \"") +
                                                        r.grade + QLatin1Char('"')}
                                          : QStringList());
      lastGrade[r.tank - 1] = r.grade;
      if (r.partial) {
        w->chkPartial->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w->chkPartial, Qt::Key_Space);
      }
      if (*r.before)
        TypeInto(w->onumChargeBefore, r.before);
      if (*r.after)
        TypeInto(w->onumChargeAfter, r.after);
      Click(w->btnSave);
      ASSERT_TRUE(dialogs.Errors().isEmpty()) << dialogs.Errors().join('\n').toStdString();
      ASSERT_FALSE(w->Editing());
      ASSERT_NE(w->rvFuel->CurrentRow(), nullptr);
      // After a save the list's current row is the purchase just stored, which makes this the way
      // to learn its id.
      ids.push_back(static_cast<TFuelRecord*>(w->rvFuel->CurrentRow())->InternalID);
    }
    EXPECT_EQ(dialogs.unanswered, 0);

    const TFuelHistory history = TFuelHistory::Read(*fmTables, v);
    w->rvFuel->SetActiveView(QStringLiteral("Economy_View"));
    EXPECT_EQ(
        (QStringList{Header(w->rvFuel, TfmFuel::rvGallons), Header(w->rvFuel, TfmFuel::rvEconomy)}),
        c.headers);
    w->rvFuel->SetActiveView(QStringLiteral("Date_View"));
    EXPECT_EQ(Header(w->rvFuel, TfmFuel::rvTank), c.tankNames.isEmpty() ? "(not shown)" : "Tank");
    for (size_t i = 0; i < c.rows.size(); ++i) {
      SCOPED_TRACE(i + 1);
      const TRow& r = c.rows[i];
      ASSERT_TRUE(fmTables->FindFuel(ids[i]));
      const TFuelRecord stored = fmTables->FuelRec;
      EXPECT_EQ(stored.Tank, r.tank);
      EXPECT_EQ(LabelText(stored.GradeIntID), r.grade);
      // -1 is stored for a charge that was not given, so that it differs from a battery at 0 %.
      EXPECT_EQ(stored.ChargeBefore, *r.before ? QString(r.before).toDouble() : -1);
      EXPECT_EQ(stored.ChargeAfter, *r.after ? QString(r.after).toDouble() : -1);
      EXPECT_EQ(stored.Partial, r.partial ? 1 : 0);
      const TFillUp* f = history.Find(ids[i]);
      ASSERT_NE(f, nullptr);
      // Asserted, not just expected, because both optionals are dereferenced below once one of
      // them is known to hold a value.
      ASSERT_EQ(f->figures.economy.has_value(), c.economy[i].has_value());
      if (c.economy[i]) {
        EXPECT_NEAR(*f->figures.economy, *c.economy[i], 1e-9);
      }
      void* row = w->rvFuel->RowAt(RowOfId(w->rvFuel, ids[i]));
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(w->rvFuel->CellText(row, TfmFuel::rvGallons), r.quantityCell);
      EXPECT_EQ(w->rvFuel->CellText(row, TfmFuel::rvEconomy), r.economyCell);
      if (!c.tankNames.isEmpty()) {
        EXPECT_EQ(w->rvFuel->CellText(row, TfmFuel::rvTank), c.listedTanks[r.tank - 1]);
      }
    }
    // The stored fill-up shown, with its figures in its tank's units; every field as stored.
    const TRow& picked = c.rows[c.shown.row];
    // Clicked after the last entry, which may have been for the other tank, so the captions and
    // charge fields have to switch to the tank of the stored fill-up.
    ClickRow(w->rvFuel, RowOfId(w->rvFuel, ids[c.shown.row]));
    EXPECT_EQ(w->lblEconomy->text(), c.shown.economy);
    EXPECT_EQ(w->lblPricePerUnit->text(), QString::fromUtf8(c.shown.price));
    EXPECT_EQ(Caption(w->onumGallons), c.captions[picked.tank - 1]);
    EXPECT_EQ(w->cbGrade->Text(), picked.grade);
    EXPECT_EQ(w->onumChargeBefore->text(), picked.before);
    EXPECT_EQ(w->onumChargeAfter->text(), picked.after);
    if (!c.tankNames.isEmpty()) {
      EXPECT_EQ(w->cbTank->currentText(), c.tankNames[picked.tank - 1]);
    }
  }
  // Three questions for three names: petrol's "Super 95" comes back later in the same vehicle and
  // "E10" is used twice, yet each was made once.
  EXPECT_EQ(gradesMade, (QStringList{"Super 95", "Autogas", "E10"}));
  for (const QString& grade : gradesMade) {
    // The kind is compared along with the text, so a grade saved under another kind of label, such
    // as a station, would not be accepted.
    EXPECT_NE(std::find_if(LabelList.begin(), LabelList.end(),
                           [&](const TLabelRecord& l) {
                             return l.Kind == lkFuelGrade && l.Label.ToQString() == grade;
                           }),
              LabelList.end())
        << grade.toStdString();
  }
}

// The battery's charge is a percentage, and a charge leaves the battery no emptier than it found
// it: anything else is refused with the reason and nothing is stored. An empty field is a figure
// not given.
TEST_F(FuelWindow, TheBatterysChargeIsRefusedOutOfRangeOrBackwardsAndEmptyIsNotGiven) {
  // The refusals differ in one point each: 101 and 150 are out of range on one side, while 80 and
  // 40 are both in range and wrong only in their order. The pair 0 and 100 shows that the limits
  // themselves are allowed and that a typed 0 is kept as a figure.
  Start();
  StoreVehicleTanks(*fmTables, AddVehicle("EV"),
                    Tanks({duKilometres, vuKilowattHours, euKWhPer100Km, "EUR"}, enElectricity,
                          std::nullopt, 50));
  TfmFuel* w = OpenWindow();
  PickVehicle(w, "EV");
  struct TCase {
    const char *before, *after, *error;
    double storedBefore = -1, storedAfter = -1;
  } const cases[] = {
      {"101", "", "The battery's charge before must be between 0 and 100 %"},
      {"", "150", "The battery's charge after must be between 0 and 100 %"},
      {"80", "40", "The battery's charge before can not be above its charge after"},
      {"", "", "", -1, -1},
      {"0", "100", "", 0, 100},
      {"35", "", "", 35, -1},
      {"", "90", "", -1, 90},
  };
  // Grows with the accepted cases alone, so the count after each round also proves that a refused
  // one left no record behind.
  int64_t stored = 0;
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " to " + c.after);
    dialogs.asked.clear();
    EnterPurchase(w, "05/01/2024", "20", "6");
    TypeInto(w->onumChargeBefore, c.before);
    TypeInto(w->onumChargeAfter, c.after);
    Click(w->btnSave);
    EXPECT_EQ(dialogs.Errors(), *c.error ? QStringList{c.error} : QStringList());
    if (*c.error) {
      EXPECT_TRUE(w->Editing());
      Click(w->btnUndo);
    } else {
      ++stored;
      ASSERT_TRUE(
          fmTables->FindFuel(static_cast<TFuelRecord*>(w->rvFuel->CurrentRow())->InternalID));
      EXPECT_EQ(fmTables->FuelRec.ChargeBefore, c.storedBefore);
      EXPECT_EQ(fmTables->FuelRec.ChargeAfter, c.storedAfter);
    }
    EXPECT_EQ(StoredFuel(), stored);
  }
}

// A vehicle of one tank shows no tank and no charge, and lists its columns as ever; a fill-up
// that names a second tank it no longer has keeps that tank through an edit. A vehicle of two
// switches the captions and fields with the tank picked, and a charge's figures are kept only
// for the electric tank.
TEST_F(FuelWindow, TheTankPickedSwitchesTheFieldsAndAVehicleOfOneTankKeepsItsWindow) {
  Start();
  // The window cannot give a one-tank vehicle a purchase for tank 2, so the number is written into
  // the stored record directly. The fuel list is then loaded again before the window opens, so
  // that it does not work from the old tank number.
  const int32_t kept = StoreFill(car, Day(2024, 5, 1), 100, 300, 10, 30);
  ASSERT_TRUE(fmTables->FindFuel(kept));
  fmTables->FuelRec.Tank = 2;
  fmTables->Write(fmTables->FuelRec);
  LoadFuelList();
  StoreVehicleTanks(*fmTables, AddVehicle("Hybrid"),
                    Tanks({duKilometres, vuLitres, euLitresPer100Km, "EUR"}, enPetrol,
                          TTank{enElectricity, vuKilowattHours, euKWhPer100Km}, 10));
  TfmFuel* w = OpenWindow();
  const QStringList dateColumns = {"Date", "Station", "Cost"};
  auto columns = [w] {
    QStringList headers;
    for (int c = 0; c < w->rvFuel->model()->columnCount(); ++c)
      headers << w->rvFuel->model()->headerData(c, Qt::Horizontal).toString();
    return headers;
  };
  // Going back to the Car shows that the tank box, the extra column and the "Quantity" view name
  // are taken away again. The charge fields stay hidden for the Hybrid as well, because its tank 1
  // is petrol.
  for (const char* vehicle : {"Car", "Hybrid", "Car"}) {
    SCOPED_TRACE(vehicle);
    PickVehicle(w, vehicle);
    const bool two = QString(vehicle) == "Hybrid";
    EXPECT_EQ(Shown(w->cbTank), two);
    EXPECT_FALSE(Shown(w->onumChargeBefore));
    EXPECT_TRUE(Shown(w->cbGrade));
    const QStringList twoTankColumns = {"Date", "Tank", "Station", "Cost"};
    EXPECT_EQ(columns(), two ? twoTankColumns : dateColumns);
    EXPECT_EQ(w->cbRecordView->itemText(0), two ? "Quantity" : "Gallons");
  }

  // Edited, the Car's fill-up keeps its tank; its figures read as before.
  ClickRow(w->rvFuel, 0);
  // 300 less 100 is 200 miles on 10 gallons, 20.00. The figure does not suffer from the tank
  // number the vehicle no longer has.
  EXPECT_EQ(w->lblEconomy->text(), "20.00 MPG");
  EXPECT_EQ(w->lblPricePerUnit->text(), "");
  TypeInto(w->onumGallons, "12");
  Click(w->btnSave);
  ASSERT_TRUE(dialogs.Errors().isEmpty()) << dialogs.Errors().join('\n').toStdString();
  ASSERT_TRUE(fmTables->FindFuel(kept));
  EXPECT_EQ(fmTables->FuelRec.Tank, 2);
  EXPECT_DOUBLE_EQ(fmTables->FuelRec.Gallons, 12);

  PickVehicle(w, "Hybrid");
  Click(w->btnNew);
  EXPECT_EQ(w->cbTank->count(), 2);
  // The petrol row between the two electric ones makes each step a real change of texts and fields
  // in both directions. The amount's caption is checked in each round because the currency belongs
  // to the vehicle and not to the tank.
  const struct {
    int tank;
    const char *caption, *hint, *partial, *missed;
    bool charge;
  } switches[] = {
      {2, "kWh", "Enter the energy charged in kWh", "Not charged to full",
       "Missed a charge before this one", true},
      {1, "Litres", "Enter the amount of Fuel purchased in Litres", "Partial fill-up",
       "Missed a fill-up before this one", false},
      {2, "kWh", "Enter the energy charged in kWh", "Not charged to full",
       "Missed a charge before this one", true},
  };
  for (const auto& s : switches) {
    SCOPED_TRACE(s.tank);
    PickTank(w, s.tank);
    EXPECT_EQ(Caption(w->onumGallons), s.caption);
    EXPECT_EQ(w->onumGallons->toolTip(), s.hint);
    EXPECT_EQ(w->chkPartial->text(), s.partial);
    EXPECT_EQ(w->chkMissed->text(), s.missed);
    EXPECT_EQ(Shown(w->onumChargeBefore), s.charge);
    EXPECT_EQ(Shown(w->onumChargeAfter), s.charge);
    EXPECT_EQ(Caption(w->onumAmount), "Amount (EUR)");
  }
  // The charge fields follow the tank in the tab order too.
  TypeInto(w->onumChargeBefore, "20");
  TypeInto(w->onumChargeAfter, "80");
  w->cbGrade->setFocus(Qt::TabFocusReason);
  QTest::keyClick(w->cbGrade->lineEdit(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w->onumChargeBefore);
  // Saved on the petrol tank after all: no battery figures.
  PickTank(w, 1);
  TypeInto(w->oDatePurchased, "05/02/2024");
  TypeInto(w->onumThis, "500");
  TypeInto(w->onumGallons, "30");
  TypeInto(w->onumAmount, "45");
  w->cbGrade->setFocus(Qt::TabFocusReason);
  QTest::keyClick(w->cbGrade->lineEdit(), Qt::Key_Tab);
  // Tab from the grade must pass over the charge fields now that they are hidden; a hidden field
  // taking the focus would receive typing the user cannot see.
  EXPECT_NE(QApplication::focusWidget(), w->onumChargeBefore);
  Click(w->btnSave);
  ASSERT_TRUE(dialogs.Errors().isEmpty()) << dialogs.Errors().join('\n').toStdString();
  ASSERT_TRUE(fmTables->FindFuel(static_cast<TFuelRecord*>(w->rvFuel->CurrentRow())->InternalID));
  // The 20 and 80 typed earlier must not reach the record: both charges are stored as not given,
  // since they would describe a battery this fill-up never touched.
  EXPECT_EQ(fmTables->FuelRec.Tank, 1);
  EXPECT_EQ(fmTables->FuelRec.ChargeBefore, -1);
  EXPECT_EQ(fmTables->FuelRec.ChargeAfter, -1);
}

} // namespace
