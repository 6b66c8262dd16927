/*
 * Drives the service record window with simulated clicks and keys and checks the outcome in the
 * fields and lists shown, in the log of scripted dialogs and in the service table. Every test
 * begins with Start, opens the window and then picks a vehicle, because the service list holds the
 * records of the vehicle picked. Records and currencies needed beforehand are stored directly
 * before the window is opened. The window and the tests share fmTables and its record buffers, so
 * a Find call fills the buffer that the expectations after it read.
 */
#include "records/auPurchase.h"
#include "core/auRecordChecks.h"
#include "records/auService.h"
#include "records/recordTestSupport.h"
#include "widgets/TDateField.h"
#include "widgets/TMemo.h"
#include "widgets/TNumericField.h"

using namespace rovanta::test;

namespace {

// Turns a calendar date into the day number the records store, so that expected dates can be
// written plainly.
int32_t Day(int y, int m, int d) {
  return QDateToDayNumber(QDate(y, m, d));
}

// Keeps two vehicles, so that a test can leave one, pick the other and come back to see what the
// list shows then.
class ServiceWindow : public TRecordWindowTest {
protected:
  // Stores both vehicles, so it may run once per test: a restart in the middle of a test calls
  // StartProgram alone, or Car and Truck would be there twice.
  void Start() {
    StartProgram();
    car = AddVehicle("Car");
    truck = AddVehicle("Truck");
  }
  // Sets just the vehicle, the date and the item, the rest stays at the defaults of
  // TServiceRecord. An item of -1 stores a record without one. The result is the id of the new
  // row, which a test needs to reach the record behind the window's back.
  int32_t AddService(int32_t vehicle, int32_t date, int32_t item) {
    TServiceRecord s;
    s.VehicleIntID = vehicle;
    s.Date = date;
    s.ItemIntId = item;
    return Store(rkService, fmTables->ServiceRec, s);
  }
  // Gives null when the window now shown is of another type.
  TfmService* OpenWindow() { return Open<TfmService>(main->ActionList1.actService); }
  // Reads the whole row first, so that writing it back changes nothing but the currency. The
  // cached vehicle list is reloaded afterwards, since it would otherwise still hold the vehicle
  // without its pounds.
  void KeepInPounds(int32_t vehicle) {
    TVehicleRecord v;
    ASSERT_TRUE(fmTables->ReadVehicle(vehicle, v));
    v.Currency = "GBP";
    fmTables->WriteVehicle(v);
    LoadVehicleList();
  }
  // Finds the row by the name shown, as the position of a vehicle depends on the order of the
  // active view.
  void PickVehicle(TfmService* w, const char* name) {
    ClickRow(w->rvAutos, RowOf(w->rvAutos, TfmRecordWindow::rvfLabel, name));
  }

  // Row ids, -1 until Start has stored the vehicles.
  int32_t car = -1, truck = -1;
};

// A date is all a service record needs: station, item and technician are stored as -1 and their
// cells stay empty. A save refused for want of a date leaves the window editing, so the same
// record can be completed and saved.
TEST_F(ServiceWindow, ARecordWithOnlyADateIsSavedListedAtOnceAndAfterThePickAgain) {
  Start();
  TfmService* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  PickVehicle(w, "Car");
  Click(w->btnNew);
  EXPECT_DOUBLE_EQ(w->onumOdom->Value(), 0) << "no reading is filled in";
  EXPECT_EQ(w->oDatePurchased->text(), QDate::currentDate().toString("MM/dd/yyyy"))
      << "a new record is dated today";
  // With an empty text TypeInto sends no keys and just selects what is there. The Backspace that
  // follows is what empties the field.
  TypeInto(w->oDatePurchased, "");
  QTest::keyClick(w->oDatePurchased, Qt::Key_Backspace);
  Click(w->btnSave);
  EXPECT_EQ(dialogs.Errors(), QStringList{"You must enter a valid date"});
  EXPECT_TRUE(w->Editing());
  // Drops the refused save from the log, so that the check after the next save speaks for that
  // save alone.
  dialogs.asked.clear();

  TypeInto(w->oDatePurchased, "05/06/2007");
  Click(w->btnSave);
  EXPECT_TRUE(dialogs.asked.empty()) << dialogs.Errors().join('\n').toStdString();
  ASSERT_EQ(w->rvService->RowCount(), 1);
  // The id comes from the listed row and is then looked up in the table, which shows that both
  // hold the same record.
  const auto* row = static_cast<TServiceRecord*>(w->rvService->RowAt(0));
  ASSERT_TRUE(fmTables->FindService(row->InternalID));
  EXPECT_EQ(fmTables->ServiceRec.VehicleIntID, car);
  EXPECT_EQ(fmTables->ServiceRec.Date, Day(2007, 5, 6));
  EXPECT_EQ(fmTables->ServiceRec.ItemIntId, -1);
  EXPECT_EQ(fmTables->ServiceRec.StationIntID, -1);
  EXPECT_EQ(fmTables->ServiceRec.TechIntID, -1);
  EXPECT_EQ(w->rvService->CellText(w->rvService->RowAt(0), TfmService::rvStation), "");
  EXPECT_EQ(w->rvService->CellText(w->rvService->RowAt(0), TfmService::rvItem), "");

  // Leaving the vehicle and coming back shows that the record is listed under Car and not under
  // Truck, and not merely because it was just saved.
  PickVehicle(w, "Truck");
  EXPECT_EQ(w->rvService->RowCount(), 0);
  PickVehicle(w, "Car");
  EXPECT_EQ(Column(w->rvService, TfmService::rvDate), QStringList{"05/06/2007"});
}

// Both records have the same item and differ in their date, so an edit or a delete that hit the
// wrong one would show in the dates left.
TEST_F(ServiceWindow, EditingAndDeletingWorkOnTheStoredRecord) {
  Start();
  const int32_t oil = AddLabel(lkServiceItem, "Oil change");
  AddService(car, Day(2004, 1, 15), oil);
  AddService(car, Day(2003, 12, 1), oil);
  TfmService* w = OpenWindow();
  PickVehicle(w, "Car");
  ClickRow(w->rvService, RowOf(w->rvService, TfmService::rvDate, "12/01/2003"));
  EXPECT_EQ(w->cbItem->Text(), "Oil change");
  // Types 21 digits where the invoice holds 20: the last one is dropped, as the stored text shows
  // further down.
  TypeInto(w->osmpInvoice, QString(21, QLatin1Char('7')));
  TypeInto(w->onumCost, "89.9");
  // PickLabel ends with Tab, and leaving the combo with an unknown name raises the question. It
  // ends as a No here, so the record is saved without a technician.
  PickLabel(w->cbTech, "Sam");
  EXPECT_EQ(dialogs.Questions(), QStringList{"Add New Technician \"Sam\""});
  Click(w->btnSave);
  const auto* row = static_cast<TServiceRecord*>(
      w->rvService->RowAt(RowOf(w->rvService, TfmService::rvDate, "12/01/2003")));
  ASSERT_TRUE(fmTables->FindService(row->InternalID));
  EXPECT_EQ(fmTables->ServiceRec.Invoice.str(), std::string(20, '7'));
  EXPECT_DOUBLE_EQ(fmTables->ServiceRec.Cost, 89.9);
  EXPECT_EQ(fmTables->ServiceRec.TechIntID, -1) << "No left the technician unpicked";
  // Still two rows: the save rewrote the record picked and added none.
  EXPECT_EQ(fmTables->Count(rkService), 2);

  ClickRow(w->rvService, RowOf(w->rvService, TfmService::rvDate, "12/01/2003"));
  // The answer has to be queued before the click, because the question is asked and answered while
  // Click is running.
  dialogs.QueueAnswer(TDlgResult::Yes);
  Click(w->btnDelete);
  // The log still holds the question about the technician, hence the last one.
  EXPECT_EQ(dialogs.Questions().last(),
            "Are you sure you want to delete the Service Record of 12/01/2003 for \"Oil change\"?");
  EXPECT_EQ(dialogs.asked.back().buttons, TDlgButtons::YesNoDefaultNo);
  EXPECT_EQ(Column(w->rvService, TfmService::rvDate), QStringList{"01/15/2004"});
  PickVehicle(w, "Truck");
  PickVehicle(w, "Car");
  EXPECT_EQ(Column(w->rvService, TfmService::rvDate), QStringList{"01/15/2004"});
}

// New and Save move the current row to the saved record, and Delete then works on that one without
// another click in the list.
TEST_F(ServiceWindow, AfterASaveTheSavedRecordIsTheOneDeleted) {
  Start();
  const int32_t oil = AddLabel(lkServiceItem, "Oil change");
  AddService(car, Day(2004, 1, 15), oil);
  TfmService* w = OpenWindow();
  PickVehicle(w, "Car");
  // Makes the old record current first. If the save left the current row alone, the question would
  // name 01/15/2004.
  ClickRow(w->rvService, 0);
  Click(w->btnNew);
  TypeInto(w->oDatePurchased, "2/3/05");
  Click(w->btnSave);
  ASSERT_NE(w->rvService->CurrentRow(), nullptr);
  EXPECT_EQ(w->rvService->CellText(w->rvService->CurrentRow(), TfmService::rvDate), "02/03/2005");
  dialogs.QueueAnswer(TDlgResult::Yes);
  Click(w->btnDelete);
  EXPECT_EQ(dialogs.Questions(),
            QStringList{"Are you sure you want to delete the Service Record of 02/03/2005?"})
      << "a record without an item is named by its date";
  EXPECT_EQ(Column(w->rvService, TfmService::rvDate), QStringList{"01/15/2004"});
  EXPECT_EQ(fmTables->Count(rkService), 1);
}

// As text, latest first, the dates would run 12/01/2003, 02/01/2005, 01/15/2004, so the expected
// order can come only from the dates themselves. The item \"tires\" is stored before \"Oil
// change\", so the order of the names is not that of storing either.
TEST_F(ServiceWindow, RecordViewsOrderDatesLatestFirstAndNamesAsText) {
  Start();
  const int32_t tires = AddLabel(lkServiceItem, "tires");
  const int32_t oil = AddLabel(lkServiceItem, "Oil change");
  AddService(car, Day(2004, 1, 15), tires);
  AddService(car, Day(2003, 12, 1), oil);
  AddService(car, Day(2005, 2, 1), oil);
  TfmService* w = OpenWindow();
  PickVehicle(w, "Car");
  EXPECT_EQ(Column(w->rvService, TfmService::rvDate),
            (QStringList{"02/01/2005", "01/15/2004", "12/01/2003"}))
      << "by the date, latest first, not by the text";
  w->rvService->SetActiveView(QStringLiteral("Item_View"));
  // Oil change comes before tires, and the two oil changes stand latest first among themselves.
  EXPECT_EQ(Column(w->rvService, TfmService::rvDate),
            (QStringList{"02/01/2005", "12/01/2003", "01/15/2004"}));
  EXPECT_EQ(w->cbRecordView->currentText(), "Item");
}

// Whatever the view, the list says what was done and what it cost, the cost in the vehicle's own
// currency and standing right under its caption.
TEST_F(ServiceWindow, EveryViewListsTheItemAndTheCost) {
  Start();
  KeepInPounds(truck);
  const int32_t oil = AddLabel(lkServiceItem, "Oil change");
  const int32_t tires = AddLabel(lkServiceItem, "Tires");
  const int32_t garage = AddLabel(lkStation, "Main St Garage");
  // Sets the station and the cost too, which AddService leaves at their defaults.
  const auto add = [&](int32_t vehicle, int32_t date, int32_t item, double cost) {
    TServiceRecord s;
    s.VehicleIntID = vehicle;
    s.Date = date;
    s.ItemIntId = item;
    s.StationIntID = garage;
    s.Cost = cost;
    Store(rkService, fmTables->ServiceRec, s);
  };
  // Same date and same station, with Tires stored first: the order expected in all three views,
  // Oil change above Tires, is not the order of storing.
  add(car, Day(2004, 1, 15), tires, 1234.5);
  add(car, Day(2004, 1, 15), oil, 45.5);
  add(truck, Day(2005, 3, 1), oil, 12.3);
  TfmService* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  PickVehicle(w, "Car");
  // Reads the captions from the model in column order, so they follow the view that is active at
  // the call.
  const auto shown = [w] {
    QStringList captions;
    for (int c = 0; c < w->rvService->model()->columnCount(); ++c)
      captions << w->rvService->model()->headerData(c, Qt::Horizontal).toString();
    return captions;
  };
  struct TCase {
    const char* view;
    QStringList captions;
    QStringList items; // in the order listed
  };
  const TCase cases[] = {
      {"Date_View", {"Date", "Item", "Cost"}, {"Oil change", "Tires"}},
      {"Item_View", {"Item", "Date", "Cost"}, {"Oil change", "Tires"}},
      {"Station_View", {"Station", "Date", "Item", "Cost"}, {"Oil change", "Tires"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.view);
    // Stops here if the view is refused, since the checks below would then describe the view
    // before it.
    ASSERT_TRUE(w->rvService->SetActiveView(QString::fromLatin1(c.view)));
    EXPECT_EQ(shown(), c.captions);
    // Column asks by field and not by position, so the same call serves views that place the item
    // differently.
    EXPECT_EQ(Column(w->rvService, TfmService::rvItem), c.items);
    EXPECT_EQ(Column(w->rvService, TfmService::rvCost), (QStringList{"$45.50", "$1,234.50"}));
    // The position of the cost in this view: 2 in Date_View, 3 in Station_View.
    const int cost = int(c.captions.indexOf("Cost"));
    const QAbstractItemModel* model = w->rvService->model();
    // The role can carry a vertical alignment as well, the mask leaves the horizontal part to
    // compare.
    EXPECT_EQ(model->index(0, cost).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    EXPECT_EQ(model->headerData(cost, Qt::Horizontal, Qt::TextAlignmentRole).toInt() &
                  Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
  }
  PickVehicle(w, "Truck");
  EXPECT_EQ(Column(w->rvService, TfmService::rvCost), QStringList{QString::fromUtf8("£12.30")});
}

TEST_F(ServiceWindow, TypingLocksListsSelectorsCloseAndCommandsUntilUndo) {
  Start();
  TfmService* w = OpenWindow();
  // What is enabled while browsing, taken before anything is typed, so that Undo can be held to
  // bringing back exactly this set.
  const QStringList browsing = EnabledCommands();
  PickVehicle(w, "Car");
  Click(w->btnNew);
  TypeInto(w->osmpInvoice, "1");
  const std::initializer_list<QWidget*> locked{w->rvAutos,      w->rvService, w->cbVehicleView,
                                               w->cbRecordView, w->btnClose,  w->btnNew};
  for (QWidget* control : locked)
    EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
  EXPECT_TRUE(EnabledCommands().isEmpty());
  Click(w->btnUndo);
  for (QWidget* control : locked)
    EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
  EXPECT_EQ(EnabledCommands(), browsing);
  // The record begun with New left nothing in the table.
  EXPECT_EQ(fmTables->Count(rkService), 0);
}

// "No" keeps the record shown and stored; a record that went from the table behind the window's
// back is not reported as deleted.
TEST_F(ServiceWindow, NoKeepsTheRecordAndADeleteThatFailsSaysSo) {
  Start();
  const int32_t id = AddService(car, Day(2004, 1, 15), -1);
  TfmService* w = OpenWindow();
  PickVehicle(w, "Car");
  ClickRow(w->rvService, 0);
  dialogs.QueueAnswer(TDlgResult::No);
  Click(w->btnDelete);
  EXPECT_EQ(dialogs.Questions().size(), 1);
  EXPECT_EQ(fmTables->Count(rkService), 1);
  EXPECT_EQ(Column(w->rvService, TfmService::rvDate), QStringList{"01/15/2004"});
  EXPECT_EQ(w->oDatePurchased->text(), "01/15/2004") << "the record is still shown";

  // Removes the row directly while the window still shows it, so the window's own delete finds
  // nothing to remove.
  ASSERT_TRUE(fmTables->DeleteService(id));
  dialogs.QueueAnswer(TDlgResult::Yes);
  Click(w->btnDelete);
  EXPECT_EQ(dialogs.Messages(), QStringList{"Unable to Delete Service Record. Contact Support"});
  EXPECT_EQ(dialogs.unanswered, 0);
}

// A record entered in the window comes back whole after a restart.
TEST_F(ServiceWindow, ARecordEnteredSurvivesARestart) {
  Start();
  TfmService* w = OpenWindow();
  PickVehicle(w, "Truck");
  Click(w->btnNew);
  TypeInto(w->oDatePurchased, "03/02/2006");
  TypeInto(w->onumOdom, "61234.5");
  TypeInto(w->onumCost, "45.5");
  TypeInto(w->osmpInvoice, "A-17");
  Click(w->btnSave);
  ASSERT_TRUE(dialogs.asked.empty()) << dialogs.Errors().join('\n').toStdString();
  // Ends the program, so what is read after the next start has to come from the data folder.
  main.reset();

  // StartProgram and not Start, as both vehicles are stored already. The window went with the old
  // program, so w is set anew.
  StartProgram();
  w = OpenWindow();
  PickVehicle(w, "Truck");
  ASSERT_EQ(w->rvService->RowCount(), 1);
  ClickRow(w->rvService, 0);
  EXPECT_EQ(w->oDatePurchased->text(), "03/02/2006");
  EXPECT_DOUBLE_EQ(w->onumOdom->Value(), 61234.5);
  EXPECT_DOUBLE_EQ(w->onumCost->Value(), 45.5);
  EXPECT_EQ(w->osmpInvoice->text(), "A-17");
}

} // namespace

// The cost, like the purchase's price and tax, is in the currency of the vehicle picked.
TEST_F(ServiceWindow, MoneyFieldsShowTheVehiclesCurrency) {
  Start();
  KeepInPounds(truck);
  TfmService* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  PickVehicle(w, "Truck");
  EXPECT_TRUE(w->onumCost->text().startsWith(QString::fromUtf8("£")))
      << w->onumCost->text().toStdString();
  // Car has no currency of its own, so its cost falls back to the system's, here dollars.
  PickVehicle(w, "Car");
  EXPECT_TRUE(w->onumCost->text().startsWith('$')) << w->onumCost->text().toStdString();

  auto* purchase = Open<TfmPurchase>(main->ActionList1.actPurchase);
  ASSERT_NE(purchase, nullptr);
  // Clicks the row directly because PickVehicle takes a service window.
  ClickRow(purchase->rvAutos, RowOf(purchase->rvAutos, TfmRecordWindow::rvfLabel, "Truck"));
  EXPECT_TRUE(purchase->onumPrice->text().startsWith(QString::fromUtf8("£")))
      << purchase->onumPrice->text().toStdString();
  EXPECT_TRUE(purchase->onumTax->text().startsWith(QString::fromUtf8("£")));
}
