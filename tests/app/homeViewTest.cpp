// The home view in the main window's empty container: each vehicle's card with its figures in the
// vehicle's units, the first-start guide instead of it on an empty folder, the card buttons and
// the windows they open, the way back when the last child closes, and the cards following what
// the windows change.
#include "app/auHome.h"
#include "app/auWelcome.h"
#include "charts/auChartsWindow.h"
#include "common/tankLogs.h"
#include "core/auFormats.h"
#include "core/auUnits.h"
#include "exchange/exImportWindow.h"
#include "records/auFuel.h"
#include "records/auService.h"
#include "records/auVehicleInfo.h"
#include "records/recordTestSupport.h"
#include "views/auListViews.h"
#include "widgets/TDateField.h"
#include "widgets/TNumericField.h"
#include "widgets/TTitleStrip.h"

#include <QLabel>
#include <QScrollArea>

using namespace rovanta::test;

namespace {

int32_t Day(int y, int m, int d) {
  return QDateToDayNumber(QDate(y, m, d));
}

// The day every card is counted to: its last 12 months run from 06/16/2025.
const int32_t kToday = Day(2026, 6, 15);

QString Text(const QLabel* label) {
  return label ? label->text() : QStringLiteral("(no label)");
}

QStringList Reminders(const TVehicleCard* card) {
  QStringList lines;
  for (const QLabel* line : card->reminderLines)
    lines << line->text();
  return lines;
}

class HomeViewTest : public TRecordWindowTest {
protected:
  int32_t AddService(int32_t vehicle, int32_t date, double cost) {
    TServiceRecord s;
    s.VehicleIntID = vehicle;
    s.Date = date;
    s.Cost = cost;
    return Store(rkService, fmTables->ServiceRec, s);
  }
  int32_t AddReminder(int32_t vehicle, const char* text, int32_t date, int32_t mileage) {
    TReminderRecord r;
    r.VehicleIntID = vehicle;
    r.VehicleName = "Car";
    r.RemindText = text;
    r.ShowDate = date;
    r.Mileage = mileage;
    return Store(rkReminder, fmTables->ReminderRec, r);
  }
  TfmHome* Home() const { return main->fmHome; }
  // The view read again as of kToday, every card read.
  void ReadHome() {
    Home()->SetToday(kToday);
    Home()->Refresh();
    Home()->FillAllCards();
  }
  // What happens as the user closes the current window: the container empties and the view,
  // still counted to kToday, reads its cards as the event loop runs.
  void CloseWindow() {
    RunGuarded([this] { main->actWindow(); });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
          const auto cards = Home()->Cards();
          return !cards.empty() && std::all_of(cards.begin(), cards.end(),
                                               [](TVehicleCard* c) { return c->Filled(); });
        },
        2000));
  }
  TVehicleCard* Card(int32_t vehicle) const { return Home()->Card(vehicle); }
  QWidget* Guide() const { return main->findChild<TfmWelcome*>("fmWelcome"); }
};

// Three vehicles, worked out by hand: one in miles and US gallons with fill-ups before and inside
// the last 12 months (a partial one among them), service this year and last, and reminders of
// every kind; one in kilometres, litres and L/100 km that keeps euros; one without a fill-up.
TEST_F(HomeViewTest, EachCardShowsItsVehiclesFiguresInTheVehiclesUnits) {
  StartProgram();
  const int32_t year = AddLabel(lkYear, "2019");
  const int32_t make = AddLabel(lkMake, "Honda");
  const int32_t model = AddLabel(lkModel, "Civic");
  const int32_t car = AddVehicle("Blue car", year, make, model);
  const int32_t van = AddVehicle("Red van");
  const int32_t truck = AddVehicle("Old truck");
  TUnits metric;
  metric.distance = duKilometres;
  metric.volume = vuLitres;
  metric.economy = euLitresPer100Km;
  metric.currency = "EUR";
  SetUnits(van, metric);

  StoreFill(car, Day(2025, 5, 1), 10000, 10000, 10, 30);  // fills the tank the log starts from
  StoreFill(car, Day(2025, 6, 10), 10000, 10300, 10, 30); // before the last 12 months
  StoreFill(car, Day(2025, 9, 1), 10300, 10600, 12, 36);  // 25 MPG
  StoreFill(car, Day(2026, 2, 1), 10600, 10800, 5, 15, true);
  StoreFill(car, Day(2026, 3, 1), 10800, 11000, 5, 20);  // 400 mi on 10 gal with the partial one
  StoreFill(car, Day(2026, 6, 1), 11000, 11250, 10, 40); // 25 MPG
  AddService(car, Day(2025, 12, 20), 80);
  AddService(car, Day(2026, 4, 10), 120.5);
  const int32_t registration = AddReminder(car, "Renew the registration", Day(2026, 6, 10), 0);
  AddReminder(car, "Oil change", NoDate, 11200);
  // 250 mi on at 950 mi in the 356 days from 06/10/2025 to 06/01/2026: 94 days on.
  AddReminder(car, "Rotate the tires", NoDate, 11500);
  AddReminder(car, "Book the inspection\nat the dealer", Day(2026, 7, 1), 0);
  AddReminder(car, "Never due", NoDate, 20000000);

  StoreFill(van, Day(2026, 1, 10), 50000, 50000, 40, 60);
  StoreFill(van, Day(2026, 2, 10), 50000, 50500, 35, 56);
  StoreFill(van, Day(2026, 3, 10), 50500, 51000, 40, 64);

  AddReminder(truck, "Change the belt", NoDate, 5000);
  StartProgram();
  ReadHome();

  ASSERT_TRUE(Home()->isVisible());
  EXPECT_EQ(Home()->geometry(), main->fmContainer->rect());
  EXPECT_EQ(Home()->pnlCaption->Caption(), "Your Vehicles");
  EXPECT_FALSE(Guide()->isVisible());
  ASSERT_EQ(Home()->Cards().size(), 3u);

  struct TExpected {
    int32_t vehicle;
    QString name, description, lastFill, lastYear, thisYear;
    QStringList reminders;
  };
  const TExpected expected[] = {
      {car,
       "Blue car",
       "2019 Honda Civic",
       "06/01/2026 · 11,250 mi · 25.00 MPG",
       "29.69 MPG · $0.12/mi", // 950 mi on 32 gal; $111.00 over 950 mi
       "$195.50 (fuel $75.00, service $120.50)",
       {"Renew the registration — overdue since 06/10/2026", "Oil change — 11,200 mi reached",
        "Book the inspection — due 07/01/2026", "and 1 more"}},
      {van,
       "Red van",
       "",
       "03/10/2026 · 51,000 km · 8.00 L/100 km",
       "7.50 L/100 km · €0.18/km",
       "€180.00 (fuel €180.00, service €0.00)",
       {"None"}},
      {truck,
       "Old truck",
       "",
       "No fill-up yet",
       "No fill-ups",
       "$0.00 (fuel $0.00, service $0.00)",
       {"Change the belt — at 5,000 mi"}},
  };
  for (const TExpected& e : expected) {
    SCOPED_TRACE(e.name.toStdString());
    TVehicleCard* card = Card(e.vehicle);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(Text(card->lblName), e.name);
    EXPECT_EQ(card->lblDescription->isVisible(), !e.description.isEmpty());
    if (!e.description.isEmpty()) {
      EXPECT_EQ(Text(card->lblDescription), e.description);
    }
    EXPECT_EQ(Text(card->lblLastFill), e.lastFill);
    EXPECT_EQ(Text(card->lblLastYear), e.lastYear);
    EXPECT_EQ(Text(card->lblThisYear), e.thisYear);
    EXPECT_EQ(Reminders(card), e.reminders);
  }
  // Due reminders stand out from the others.
  const TVehicleCard* first = Card(car);
  EXPECT_NE(first->reminderLines[0]->palette().color(QPalette::WindowText),
            first->reminderLines[2]->palette().color(QPalette::WindowText));

  // The fourth of the car's reminders, on the day of its forecast.
  main->resize(900, 700);
  ASSERT_TRUE(fmTables->Remove<TReminderRecord>(registration));
  ReadHome();
  EXPECT_EQ(Reminders(Card(car)),
            QStringList({"Oil change — 11,200 mi reached", "Book the inspection — due 07/01/2026",
                         "Rotate the tires — at 11,500 mi, about 09/03/2026"}));

  // Cards side by side or one under the other, never over each other, each whole in the view's
  // width.
  const auto cards = Home()->Cards();
  const QWidget* pane = Home()->sbCards->widget();
  for (size_t i = 0; i < cards.size(); ++i) {
    EXPECT_LE(cards[i]->geometry().right(), Home()->sbCards->viewport()->width());
    for (QPushButton* b : {cards[i]->btnFuel, cards[i]->btnService, cards[i]->btnCharts})
      EXPECT_TRUE(cards[i]->rect().contains(b->geometry())) << b->objectName().toStdString();
    for (size_t j = i + 1; j < cards.size(); ++j)
      EXPECT_FALSE(cards[i]->geometry().intersects(cards[j]->geometry())) << i << " and " << j;
    EXPECT_EQ(cards[i]->parentWidget(), pane);
  }
  EXPECT_TRUE(dialogs.asked.empty()) << dialogs.Errors().join('\n').toStdString();
}

// Vehicles of two tanks and an electric car, the fuel history's own cases dated this year: the
// last fill-up names its tank and has that tank's economy, the last 12 months each tank's
// economy in its unit and the cost per kilometre over both tanks.
TEST_F(HomeViewTest, CardsShowEachTanksEconomyInItsUnit) {
  struct TCase {
    const char* name;
    TVehicleTanks tanks;
    std::vector<TTankRow> rows;
    QString lastFill, lastYear, thisYear;
  };
  const TCase cases[] = {
      // Petrol 200 km on 17 L, LPG 900 km on 81 L; 177.20 over 1100 km.
      {"LPG and petrol", kLpgAndPetrolTanks, kLpgAndPetrol,
       "01/13/2026 · 2,100 km · Petrol · 8.50 L/100 km",
       "Petrol 8.50 L/100 km · LPG 9.00 L/100 km\n€0.16/km over both tanks",
       "€177.20 (fuel €177.20, service €0.00)"},
      // Petrol 300 km on 18 L, electricity 130 km on 20 kWh; 80.40 over 430 km.
      {"plug-in hybrid", kPlugInHybridTanks, kPlugInHybrid,
       "01/05/2026 · 2,430 km · Petrol · 6.00 L/100 km",
       "Petrol 6.00 L/100 km · Electricity 15.38 kWh/100 km\n€0.19/km over both tanks",
       "€80.40 (fuel €80.40, service €0.00)"},
      // The latest is a partial charge with nothing closed yet: 48.90 over 50 km.
      {"plug-in hybrid without an economy yet",
       Tanks(kMetricEuro, enPetrol, kPlugInHybridTanks.second),
       {{0, 1, 2000, 2000, 30, 45}, {0, 2, 2000, 2000, 8, 2.4}, {1, 2, 2000, 2050, 5, 1.5, true}},
       "01/02/2026 · 2,050 km · Electricity · partial charge",
       "Petrol no economy yet · Electricity no economy yet\n€0.98/km over both tanks",
       "€48.90 (fuel €48.90, service €0.00)"},
      // One battery of 50 kWh: 800 km on 102 kWh, the partial charges with their states closing
      // their own stretches; 35.10 over 800 km.
      {"electric car", kElectricCarTanks, kElectricCar, "01/10/2026 · 10,800 km · 13.50 kWh/100 km",
       "12.75 kWh/100 km · €0.04/km", "€35.10 (fuel €35.10, service €0.00)"},
  };
  StartProgram();
  std::vector<int32_t> vehicles;
  for (const TCase& c : cases) {
    const int32_t id = AddVehicle(c.name);
    TVehicleRecord v;
    ASSERT_TRUE(fmTables->ReadVehicle(id, v));
    StoreTanks(v, c.tanks);
    fmTables->WriteVehicle(v);
    for (const TTankRow& r : c.rows)
      Store(rkFuel, fmTables->FuelRec, TankFill(r, id, Day(2026, 1, 1)));
    vehicles.push_back(id);
  }
  StartProgram();
  ReadHome();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const TCase& c = cases[i];
    SCOPED_TRACE(c.name);
    const TVehicleCard* card = Card(vehicles[i]);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Text(card->lblLastFill), c.lastFill);
    EXPECT_EQ(Text(card->lblLastYear), c.lastYear);
    EXPECT_EQ(Text(card->lblThisYear), c.thisYear);
  }
}

// An empty folder shows the first-start guide, not the home view. The guide's buttons are the main
// window's own commands: an import through it brings the home view with the imported vehicle's
// card, and deleting that vehicle brings the guide back.
TEST_F(HomeViewTest, AnEmptyFolderShowsTheFirstStartGuideUntilAVehicleExists) {
  StartProgram();
  EXPECT_FALSE(Home()->isVisible());
  ASSERT_NE(Guide(), nullptr);
  EXPECT_TRUE(Guide()->isVisible());
  auto* add = Guide()->findChild<QPushButton*>("btnInfoVehicle");
  auto* import = Guide()->findChild<QPushButton*>("btnImport");
  ASSERT_NE(add, nullptr);
  ASSERT_NE(import, nullptr);
  Click(add);
  auto* info = qobject_cast<TfmVehicleInfo*>(main->CurrentChild());
  ASSERT_NE(info, nullptr);
  // It opens on a new vehicle; given up, the window closes back to the guide.
  EXPECT_TRUE(info->Editing());
  Click(info->btnUndo);
  RunGuarded([this] { main->actWindow(); });
  EXPECT_TRUE(Guide()->isVisible());
  EXPECT_FALSE(Home()->isVisible());

  Click(import);
  auto* window = qobject_cast<TfmImport*>(main->CurrentChild());
  ASSERT_NE(window, nullptr);
  dialogs.QueueFileName(
      QString::fromStdString((SourceDir() / "tests/fixtures/import/fuelly-fuelups.csv").string()));
  Click(window->btnAdd);
  Click(window->btnImport);
  ASSERT_EQ(VehicleList.size(), 1u) << dialogs.Errors().join('\n').toStdString();
  EXPECT_FALSE(Home()->isVisible()) << "behind the import window";
  CloseWindow();
  EXPECT_FALSE(Guide()->isVisible());
  EXPECT_TRUE(Home()->isVisible());
  const int32_t moto = VehicleList.front().InternalID;
  ASSERT_NE(Card(moto), nullptr);
  EXPECT_EQ(Text(Card(moto)->lblName), "Moto 650");
  // The last of the file's fill-ups follows a missed one: it has no economy.
  EXPECT_EQ(Text(Card(moto)->lblLastFill), "06/09/2021 · 1,800 km");

  Click(Card(moto)->btnFuel);
  RunGuarded([this] { main->actWindow(); }); // refused: a new fill-up is being entered
  auto* fuel = qobject_cast<TfmFuel*>(main->CurrentChild());
  ASSERT_NE(fuel, nullptr);
  Click(fuel->btnUndo);
  RunGuarded([this] { main->ActionList1.actInfoVehicle->trigger(); });
  auto* vehicles = qobject_cast<TfmVehicleInfo*>(main->CurrentChild());
  ASSERT_NE(vehicles, nullptr);
  ClickRow(vehicles->rvAutos, 0);
  dialogs.QueueAnswer(TDlgResult::Yes);
  Click(vehicles->btnDelete);
  ASSERT_TRUE(VehicleList.empty()) << dialogs.Errors().join('\n').toStdString();
  RunGuarded([this] { main->actWindow(); });
  EXPECT_FALSE(Home()->isVisible());
  EXPECT_TRUE(Guide()->isVisible());
  EXPECT_TRUE(dialogs.Errors().isEmpty()) << dialogs.Errors().join('\n').toStdString();
}

// Each button runs its command for its own card's vehicle, which is not the one the windows open
// on by themselves (the first listed): the fuel and service windows with a new record started for
// it, the charts on it. Closing the window returns to the home view, the focus on that card.
TEST_F(HomeViewTest, CardButtonsOpenTheirWindowForTheCardsVehicle) {
  StartProgram();
  const int32_t first = AddVehicle("First car");
  const int32_t second = AddVehicle("Second car");
  StoreFill(first, Day(2026, 5, 1), 1000, 1400, 10, 30);
  StoreFill(second, Day(2026, 5, 2), 50000, 51000, 20, 60);
  StartProgram();
  ReadHome();
  ASSERT_NE(Card(second), nullptr);

  struct TCase {
    const char* button;
    const char* window;
    bool starts; // a new record is being entered
  };
  const TCase cases[] = {{"btnFuel", "TfmFuel", true},
                         {"btnService", "TfmService", true},
                         {"btnCharts", "TfmCharts", false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.button);
    auto* button = Card(second)->findChild<QPushButton*>(c.button);
    ASSERT_NE(button, nullptr);
    Click(button);
    QWidget* child = main->CurrentChild();
    ASSERT_NE(child, nullptr);
    EXPECT_STREQ(child->metaObject()->className(), c.window);
    EXPECT_FALSE(Home()->isVisible());
    if (auto* record = qobject_cast<TfmRecordWindow*>(child)) {
      EXPECT_EQ(record->CurrentVehicleID(), second);
      EXPECT_EQ(record->Editing(), c.starts);
      if (auto* fuel = qobject_cast<TfmFuel*>(child)) {
        EXPECT_EQ(fuel->onumLast->Value(), 51000);
      }
      if (record->Editing())
        Click(record->btnUndo);
    } else if (auto* charts = qobject_cast<TfmCharts*>(child)) {
      EXPECT_EQ(charts->Choice().vehicle, second);
    }
    CloseWindow();
    EXPECT_EQ(main->CurrentChild(), nullptr);
    EXPECT_TRUE(Home()->isVisible());
    EXPECT_EQ(main->focusWidget(), Card(second)->btnFuel);
  }
  // While a command is held (a child edits) its buttons are too.
  main->SetCommandsEnabled(false);
  EXPECT_FALSE(Card(first)->btnFuel->isEnabled());
  EXPECT_FALSE(Card(first)->btnCharts->isEnabled());
  main->SetCommandsEnabled(true);
  EXPECT_TRUE(Card(first)->btnFuel->isEnabled());
  EXPECT_TRUE(dialogs.Errors().isEmpty()) << dialogs.Errors().join('\n').toStdString();
}

// The child windows come and go as before, the home view out of sight while one is shown, back as
// the last one closes: from its own Close button, from "Window" > "Close", and after a window that
// first empties the container.
TEST_F(HomeViewTest, ClosingTheLastChildReturnsToTheHomeView) {
  StartProgram();
  AddVehicle("Blue car");
  StartProgram();
  ReadHome();
  const auto& a = main->ActionList1;
  for (QAction* command : {a.actAbout, a.actModel, a.actFuelRpts, a.actReminder, a.actBackup}) {
    SCOPED_TRACE(command->objectName().toStdString());
    RunGuarded([command] { command->trigger(); });
    ASSERT_NE(main->CurrentChild(), nullptr);
    EXPECT_FALSE(Home()->isVisible());
    // Another window in its place: still no home view.
    RunGuarded([&a] { a.actAbout->trigger(); });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Home()->isVisible());
    auto* close = main->CurrentChild()->findChild<QPushButton*>("btnClose");
    ASSERT_NE(close, nullptr);
    Click(close);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(main->CurrentChild(), nullptr);
    EXPECT_TRUE(Home()->isVisible());
    EXPECT_EQ(Home()->geometry(), main->fmContainer->rect());
    EXPECT_FALSE(a.actWindow->isEnabled());
  }
  RunGuarded([&a] { a.actFuelRpts->trigger(); });
  CloseWindow();
  EXPECT_TRUE(Home()->isVisible());
  EXPECT_TRUE(dialogs.Errors().isEmpty()) << dialogs.Errors().join('\n').toStdString();
}

// What the windows change is on the cards once they are closed: a fill-up saved, a vehicle added,
// tables replaced under a window (as a restore does) and the vehicle list reloaded; and what the
// due reminders at the start mark done.
TEST_F(HomeViewTest, TheCardsFollowWhatTheWindowsChange) {
  StartProgram();
  AddLabel(lkMake, "Honda");
  AddLabel(lkModel, "Civic");
  AddLabel(lkYear, "2003");
  const int32_t car = AddVehicle("Blue car");
  StoreFill(car, Day(2026, 5, 1), 10000, 10300, 10, 30);
  const int32_t oil = AddReminder(car, "Oil change", Day(2026, 6, 1), 0);
  AddReminder(car, "Wash it", Day(2026, 8, 1), 0);
  // The due reminders at the start: the oil change marked done (as "Done" deletes a reminder that
  // does not repeat).
  struct TDoneAtStart : IDueReminders {
    int32_t id;
    explicit TDoneAtStart(int32_t id) : id(id) {}
    int CollectDue() override { return 1; }
    void ShowModal() override { fmTables->Remove<TReminderRecord>(id); }
  };
  main.reset();
  main = std::make_unique<TfmMain>(QString::fromStdString(folder.str()));
  main->fmContainer->SetAnimationEnabled(false);
  main->SetDueRemindersFactory([oil](QWidget*) { return std::make_unique<TDoneAtStart>(oil); });
  Home()->SetToday(kToday);
  main->show(); // the show handler waits for the event loop
  Home()->FillAllCards();
  ASSERT_NE(Card(car), nullptr);
  EXPECT_EQ(Reminders(Card(car)),
            QStringList({"Oil change — overdue since 06/01/2026", "Wash it — due 08/01/2026"}));
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return Reminders(Card(car)) == QStringList{"Wash it — due 08/01/2026"}; }, 2000))
      << Reminders(Card(car)).join('\n').toStdString();
  main->SetDueRemindersFactory([](QWidget*) { return std::unique_ptr<IDueReminders>(); });

  // A fill-up entered from the card.
  Click(Card(car)->btnFuel);
  auto* fuel = qobject_cast<TfmFuel*>(main->CurrentChild());
  ASSERT_NE(fuel, nullptr);
  ASSERT_TRUE(fuel->Editing());
  TypeInto(fuel->oDatePurchased, "06/14/2026");
  TypeInto(fuel->onumThis, "10550");
  TypeInto(fuel->onumGallons, "10");
  TypeInto(fuel->onumAmount, "41");
  Click(fuel->btnSave);
  ASSERT_FALSE(fuel->Editing()) << dialogs.Errors().join('\n').toStdString();
  CloseWindow();
  EXPECT_EQ(Text(Card(car)->lblLastFill), "06/14/2026 · 10,550 mi · 25.00 MPG");
  EXPECT_EQ(Text(Card(car)->lblThisYear), "$71.00 (fuel $71.00, service $0.00)");

  // A vehicle added in the vehicle window.
  RunGuarded([this] { main->ActionList1.actInfoVehicle->trigger(); });
  auto* vehicles = qobject_cast<TfmVehicleInfo*>(main->CurrentChild());
  ASSERT_NE(vehicles, nullptr);
  Click(vehicles->btnNew);
  TypeInto(vehicles->osmpName, "Green bike");
  PickLabel(vehicles->cbMake, "Honda");
  PickLabel(vehicles->cbModel, "Civic");
  PickLabel(vehicles->cbYear, "2003");
  Click(vehicles->btnSave);
  ASSERT_EQ(VehicleList.size(), 2u) << dialogs.Errors().join('\n').toStdString();
  CloseWindow();
  ASSERT_EQ(Home()->Cards().size(), 2u);
  EXPECT_EQ(Text(Home()->Cards().back()->lblName), "Green bike");
  EXPECT_EQ(Text(Home()->Cards().back()->lblLastFill), "No fill-up yet");

  // The tables changed under a window and the cached lists read again, as a restore leaves them:
  // the car's records are gone, the bike renamed.
  RunGuarded([this] { main->ActionList1.actAbout->trigger(); });
  ASSERT_TRUE(fmTables->DeleteVehicle(car));
  TVehicleRecord bike = VehicleList.back();
  bike.Name = "Old bike";
  fmTables->WriteVehicle(bike);
  ReloadCachedLists();
  CloseWindow();
  ASSERT_EQ(Home()->Cards().size(), 1u);
  EXPECT_EQ(Card(car), nullptr);
  EXPECT_EQ(Text(Home()->Cards().front()->lblName), "Old bike");
  EXPECT_TRUE(dialogs.Errors().isEmpty()) << dialogs.Errors().join('\n').toStdString();
}

// Many vehicles: the window opens with the cards it has room for, the others are made and read as
// the event loop runs; the card of the vehicle worked on last takes the focus once it is there,
// scrolled into sight, and a card's button used meanwhile stops the rest for the window it opens.
TEST_F(HomeViewTest, ManyVehiclesAreReadAFewAtATime) {
  StartProgram();
  std::vector<int32_t> ids;
  for (int i = 0; i < 30; ++i) {
    ids.push_back(AddVehicle(("Car " + std::to_string(i + 1)).c_str()));
    StoreFill(ids.back(), Day(2026, 5, 1), 1000 + 10 * i, 1000 + 10 * i, 1, 3);
  }
  LastVehicleID = ids[24];
  StartProgram();
  const size_t atOnce = Home()->Cards().size();
  EXPECT_GE(atOnce, 1u);
  EXPECT_LT(atOnce, 30u);
  ASSERT_TRUE(QTest::qWaitFor(
      [this] {
        const auto cards = Home()->Cards();
        return cards.size() == 30 &&
               std::all_of(cards.begin(), cards.end(), [](TVehicleCard* c) { return c->Filled(); });
      },
      5000));
  QCoreApplication::processEvents();
  TVehicleCard* worked = Card(ids[24]);
  ASSERT_NE(worked, nullptr);
  EXPECT_EQ(main->focusWidget(), worked->btnFuel);
  const QRect inView(worked->mapTo(Home()->sbCards->viewport(), QPoint(0, 0)), worked->size());
  EXPECT_TRUE(Home()->sbCards->viewport()->rect().intersects(inView));
  EXPECT_EQ(Text(worked->lblLastFill), "05/01/2026 · 1,240 mi");

  Home()->Refresh(); // read again, from the first card
  Click(Home()->Cards().front()->btnCharts);
  auto* charts = qobject_cast<TfmCharts*>(main->CurrentChild());
  ASSERT_NE(charts, nullptr);
  EXPECT_EQ(charts->Choice().vehicle, ids[0]);
  QCoreApplication::processEvents();
  CloseWindow();
  EXPECT_EQ(Home()->Cards().size(), 30u);
  EXPECT_TRUE(dialogs.Errors().isEmpty()) << dialogs.Errors().join('\n').toStdString();
}

} // namespace
