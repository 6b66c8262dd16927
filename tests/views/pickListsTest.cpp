#include "common/localeScope.h"
#include "common/testSupport.h"
#include "common/translationScope.h"
#include "core/labelTestData.h"
#include "core/auLanguage.h"
#include "core/auTablesInternals.h"
#include "views/auLabelCombos.h"
#include "views/auListViews.h"
#include "views/auUnitFields.h"
#include "views/auVehicleCombos.h"
#include "widgets/TLabelCombo.h"
#include "widgets/TReportListView.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string_view>

namespace {

class PickLists : public rovanta::test::TLabelDataTest {
protected:
  int32_t AddVehicle(const char* name, int32_t year, int32_t make, int32_t model) {
    tables->VehicleRec.Clear();
    tables->VehicleRec.Name = name;
    tables->VehicleRec.Year = year;
    tables->VehicleRec.Make = make;
    tables->VehicleRec.Model = model;
    int32_t id = -1;
    tables->SaveRecord(rkVehicle, id);
    return id;
  }
  void AddFuel(int32_t vehicle, double thisOdom) {
    tables->FuelRec.Clear();
    tables->FuelRec.VehicleIntID = vehicle;
    tables->FuelRec.ThisOdom = thisOdom;
    int32_t id = -1;
    tables->SaveRecord(rkFuel, id);
  }
  void AddService(int32_t vehicle, double cost) {
    tables->ServiceRec.Clear();
    tables->ServiceRec.VehicleIntID = vehicle;
    tables->ServiceRec.Cost = cost;
    int32_t id = -1;
    tables->SaveRecord(rkService, id);
  }
  static std::vector<QString> Entries(const TLabelCombo& combo) {
    std::vector<QString> texts;
    for (int i = 0; i < combo.Count(); ++i)
      texts.push_back(combo.ItemText(i));
    return texts;
  }
};

// A make combo in a window with somewhere else for the focus to go, wired as the record windows
// wire their label combos: leaving the combo runs the new-label check.
struct TMakeForm {
  QWidget window;
  TLabelCombo* combo = new TLabelCombo(&window);
  QLineEdit* next = new QLineEdit(&window);

  TMakeForm() {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(combo);
    layout->addWidget(next);
    FillLabelCombo(lkMake, combo);
    QObject::connect(combo, &TLabelCombo::exited, combo, [this] { CheckNewLabel(combo, lkMake); });
    window.show();
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  // Types into the combo and leaves it with Tab, as a user would.
  void TypeAndLeave(const QString& text) {
    combo->setFocus(Qt::TabFocusReason);
    combo->lineEdit()->selectAll();
    if (text.isEmpty())
      QTest::keyClick(combo->lineEdit(), Qt::Key_Delete);
    else
      QTest::keyClicks(combo->lineEdit(), text);
    next->setFocus(Qt::TabFocusReason);
  }
};

// The German translations installed while the scope lasts, with the German locale.
struct TGermanScope {
  rovanta::test::TLocaleScope locale{rovanta::test::German()};
  rovanta::test::TTranslationScope translations{QStringLiteral("de")};
  const bool installed = translations.installed;
};

} // namespace

TEST_F(PickLists, LabelListFollowsTextOrderAndAnswersTextsById) {
  const int32_t toyota = AddLabel(lkMake, "Toyota");
  const int32_t year = AddLabel(lkYear, "1998");
  const int32_t audi = AddLabel(lkMake, "Audi");
  const int32_t citroen = AddLabel(lkMake, "Citroën");
  const int32_t skoda = AddLabel(lkMake, "Škoda");
  // The list comes in text order whatever index the table's cursor is on, and the cursor stays.
  TTablesInternals::Table(*tables, rkLabel).SetIndexName("KindIndex");

  LoadLabelList();
  ASSERT_EQ(LabelList.size(), 5u);
  EXPECT_EQ(LabelList.front().Label, "1998");
  EXPECT_EQ(TTablesInternals::Table(*tables, rkLabel).IndexName(), "KindIndex");
  TTablesInternals::Table(*tables, rkLabel).SetIndexName("InternalID");

  EXPECT_EQ(LabelText(audi), "Audi");
  EXPECT_EQ(LabelText(year), "1998");
  EXPECT_EQ(LabelText(citroen), QString::fromUtf8("Citroën"));
  EXPECT_EQ(LabelText(skoda), QString::fromUtf8("Škoda"));
  EXPECT_EQ(LabelText(-1), "");
  EXPECT_EQ(LabelText(skoda + 100), ""); // a deleted or unknown label shows blank

  // A combo gets the labels of its kind only, in the order of the list.
  TLabelCombo combo;
  FillLabelCombo(lkMake, &combo);
  const std::vector<QString> makes = Entries(combo);
  ASSERT_EQ(makes.size(), 4u);
  EXPECT_EQ(makes.front(), "Audi");
  EXPECT_TRUE(std::find(makes.begin(), makes.end(), QString::fromUtf8("Škoda")) != makes.end());
  EXPECT_EQ(combo.ItemId(combo.IndexOfText("Toyota")), toyota);

  // Labels added later go to the end; reloading puts them in order again.
  TLabelRecord extra;
  extra.InternalID = AddLabel(lkMake, "BMW");
  extra.Label = "BMW";
  extra.Kind = lkMake;
  AddToLabelList(extra);
  EXPECT_EQ(LabelList.back().Label, "BMW");
  FreeLabelList();
  EXPECT_EQ(LabelText(audi), "");
}

TEST_F(PickLists, LeavingAComboWithAKnownTextInAnyCaseAsksNothing) {
  const int32_t toyota = AddLabel(lkMake, "Toyota");
  LoadLabelList();
  TMakeForm form;

  form.TypeAndLeave("toyota");
  EXPECT_TRUE(dialogs.asked.empty());
  EXPECT_EQ(SelectedComboID(form.combo), toyota);

  form.TypeAndLeave("");
  EXPECT_TRUE(dialogs.asked.empty());
  EXPECT_EQ(SelectedComboID(form.combo), -1);
}

TEST_F(PickLists, NewTextAnsweredYesBecomesALabelOfTheKind) {
  AddLabel(lkMake, "Toyota");
  LoadLabelList();
  TMakeForm form;
  dialogs.QueueAnswer(TDlgResult::Yes);

  form.TypeAndLeave("Honda");
  ASSERT_EQ(dialogs.Questions(), QStringList{"Add New Make \"Honda\""});
  EXPECT_TRUE(form.next->hasFocus()); // where the user was going, after the question

  const int32_t id = SelectedComboID(form.combo);
  ASSERT_NE(id, -1);
  EXPECT_EQ(form.combo->Text(), "Honda");
  EXPECT_EQ(LabelText(id), "Honda");
  EXPECT_EQ(LabelList.back().InternalID, id);
  const TLabelRecord stored = StoredLabel(id);
  EXPECT_EQ(stored.Label, "Honda");
  EXPECT_EQ(stored.Kind, lkMake);
  EXPECT_EQ(tables->Count(rkLabel), 2);

  // The new label is an entry now: leaving with it again asks nothing more.
  form.TypeAndLeave("honda");
  EXPECT_EQ(dialogs.Questions().size(), 1);
}

TEST_F(PickLists, NewTextAnsweredNoStaysTypedWithoutALabel) {
  LoadLabelList();
  TMakeForm form;
  dialogs.QueueAnswer(TDlgResult::No);

  form.TypeAndLeave("Honda");
  EXPECT_EQ(dialogs.Questions(), QStringList{"Add New Make \"Honda\""});
  EXPECT_TRUE(form.next->hasFocus());
  EXPECT_EQ(form.combo->Text(), "Honda");
  EXPECT_EQ(SelectedComboID(form.combo), -1);
  EXPECT_EQ(tables->Count(rkLabel), 0);
  EXPECT_TRUE(LabelList.empty());
}

TEST_F(PickLists, NewLabelTextsAreCutToTheColumnAndKeepEveryCharacter) {
  LoadLabelList();
  struct TCase {
    TLabelKind kind;
    QString typed;
    QString question;
    QString stored;
  };
  const QString longText = QString(200, QLatin1Char('x'));
  const TCase cases[] = {
      {lkServiceItem, longText, "Add New Service Item \"" + longText + "\"", QString(50, 'x')},
      {lkMake, QString::fromUtf8("Citroën"), QString::fromUtf8("Add New Make \"Citroën\""),
       QString::fromUtf8("Citroën")},
      {lkPurchasedFrom, QString::fromUtf8("Škoda Brno"),
       QString::fromUtf8("Add New Purchased From \"Škoda Brno\""), QString::fromUtf8("Škoda Brno")},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.typed.left(20).toStdString());
    TLabelCombo combo;
    FillLabelCombo(c.kind, &combo);
    combo.SetText(c.typed);
    dialogs.asked.clear();
    dialogs.QueueAnswer(TDlgResult::Yes);
    ConfirmNewLabel(&combo, c.kind);
    EXPECT_EQ(dialogs.Questions(), QStringList{c.question});

    const int32_t id = SelectedComboID(&combo);
    ASSERT_NE(id, -1);
    EXPECT_EQ(StoredLabel(id).Label.ToQString(), c.stored);
    // The combo shows what was stored, so the selection holds.
    EXPECT_EQ(combo.Text(), c.stored);
    EXPECT_EQ(LabelText(id), c.stored);
  }
  // And they come back unchanged from the table.
  LoadLabelList();
  TLabelCombo makes;
  FillLabelCombo(lkMake, &makes);
  EXPECT_EQ(Entries(makes), std::vector<QString>{QString::fromUtf8("Citroën")});
}

TEST_F(PickLists, SelectingByIdFindsOnlyCarriedIds) {
  const int32_t audi = AddLabel(lkMake, "Audi");
  const int32_t bmw = AddLabel(lkMake, "BMW");
  LoadLabelList();
  TLabelCombo combo;
  FillLabelCombo(lkMake, &combo);

  SelectComboID(&combo, bmw);
  EXPECT_EQ(combo.Text(), "BMW");
  EXPECT_EQ(SelectedComboID(&combo), bmw);

  SelectComboID(&combo, bmw + 50);
  EXPECT_EQ(combo.SelectedIndex(), -1);
  EXPECT_EQ(SelectedComboID(&combo), -1);

  SelectComboID(&combo, audi);
  SelectComboID(&combo, -1);
  EXPECT_EQ(combo.Text(), "");
  EXPECT_EQ(SelectedComboID(&combo), -1);

  // A typed text that is no entry is no selection, even while Qt keeps its current item.
  SelectComboID(&combo, audi);
  combo.SetText("Aud");
  EXPECT_EQ(SelectedComboID(&combo), -1);
}

TEST_F(PickLists, VehicleCombosListYearMakeAndModelWithBlanksForMissingLabels) {
  const int32_t year = AddLabel(lkYear, "1998");
  const int32_t ford = AddLabel(lkMake, "Ford");
  const int32_t focus = AddLabel(lkModel, "Focus");
  const int32_t withAll = AddVehicle("Blue", year, ford, focus);
  const int32_t noYear = AddVehicle("Red", -1, ford, focus);
  LoadLabelList();
  LoadVehicleList();
  ASSERT_EQ(VehicleList.size(), 2u);

  TLabelCombo labelCombo;
  FillVehicleCombo(&labelCombo);
  ASSERT_EQ(labelCombo.Count(), 2);
  EXPECT_EQ(labelCombo.ItemText(0), "1998 Ford Focus");
  EXPECT_EQ(labelCombo.ItemText(1), " Ford Focus");
  EXPECT_EQ(labelCombo.ItemId(1), noYear);

  // The reports use plain combos: the same texts, the ids as item data.
  QComboBox plain;
  FillVehicleCombo(&plain);
  ASSERT_EQ(plain.count(), 2);
  EXPECT_EQ(plain.itemText(1), " Ford Focus");
  SelectComboID(&plain, noYear);
  EXPECT_EQ(plain.currentIndex(), 1);
  EXPECT_EQ(SelectedComboID(&plain), noYear);
  SelectComboID(&plain, withAll + noYear + 1);
  EXPECT_EQ(SelectedComboID(&plain), -1);

  // A label combo handed over as a plain combo is still read through its own list.
  SelectComboID(static_cast<QComboBox*>(&labelCombo), withAll);
  EXPECT_EQ(SelectedComboID(static_cast<QComboBox*>(&labelCombo)), withAll);
}

TEST_F(PickLists, ViewsShowTheCachedRecordsOfOneVehicle) {
  const int32_t first = AddVehicle("First", -1, -1, -1);
  const int32_t second = AddVehicle("Second", -1, -1, -1);
  const int32_t bare = AddVehicle("Bare", -1, -1, -1);
  AddFuel(second, 300);
  AddFuel(first, 100);
  AddFuel(first, 200);
  AddService(second, 40);
  AddService(first, 10);
  // Whatever index the fuel table's cursor is on, the lists come in VehicleIndex order.
  TTablesInternals::Table(*tables, rkFuel).SetIndexName("StationIndex");

  LoadVehicleList();
  LoadFuelList();
  LoadServiceList();
  EXPECT_EQ(FuelList.size(), 3u);
  EXPECT_EQ(FuelList.front().VehicleIntID, first); // VehicleIndex order
  TTablesInternals::Table(*tables, rkFuel).SetIndexName("InternalID");

  TReportListView view;
  view.AddField(0, "Name");
  view.AddView("v", "v", {0});
  FillVehicleView(&view);
  ASSERT_EQ(view.RowCount(), 3);
  // Rows are the cached records themselves, so a change in place shows in the view.
  EXPECT_GE(view.IndexOfRow(&VehicleList.front()), 0);
  EXPECT_GE(view.IndexOfRow(&VehicleList.back()), 0);

  FillFuelView(&view, first);
  ASSERT_EQ(view.RowCount(), 2);
  for (int i = 0; i < view.RowCount(); ++i)
    EXPECT_EQ(static_cast<TFuelRecord*>(view.RowAt(i))->VehicleIntID, first);
  EXPECT_GE(view.IndexOfRow(&FuelList.front()), 0);

  FillFuelView(&view, bare);
  EXPECT_EQ(view.RowCount(), 0);

  FillServiceView(&view, second);
  ASSERT_EQ(view.RowCount(), 1);
  EXPECT_EQ(static_cast<TServiceRecord*>(view.RowAt(0))->Cost, 40);

  // A reload starts afresh rather than adding to the old rows.
  LoadFuelList();
  EXPECT_EQ(FuelList.size(), 3u);
}

// A view shows rows that point into a cached list. Loading or freeing that list empties the view in
// the same step, so a paint before the window refills it never reads a record that is gone (the
// sanitizer build checks the paints); views filled from other lists keep their rows.
TEST_F(PickLists, LoadingOrFreeingAListEmptiesTheViewsShowingIt) {
  const int32_t car = AddVehicle("Car", -1, -1, -1);
  AddFuel(car, 100);
  AddFuel(car, 200);
  AddService(car, 40);

  struct TCase {
    const char* name;
    std::function<void(TReportListView*)> fill;
    std::function<void()> letGo;
  };
  auto vehicleId = [](void* row) { return static_cast<const TVehicleRecord*>(row)->InternalID; };
  auto fuelId = [](void* row) { return static_cast<const TFuelRecord*>(row)->InternalID; };
  auto serviceId = [](void* row) { return static_cast<const TServiceRecord*>(row)->InternalID; };
  const std::map<std::string_view, int32_t (*)(void*)> idOf = {
      {"vehicles", vehicleId}, {"fuel", fuelId}, {"service", serviceId}};
  const TCase cases[] = {
      {"vehicles reloaded", [](TReportListView* v) { FillVehicleView(v); }, LoadVehicleList},
      {"vehicles freed", [](TReportListView* v) { FillVehicleView(v); }, FreeVehicleList},
      {"fuel reloaded", [car](TReportListView* v) { FillFuelView(v, car); }, LoadFuelList},
      {"fuel freed", [car](TReportListView* v) { FillFuelView(v, car); }, FreeFuelList},
      {"service reloaded", [car](TReportListView* v) { FillServiceView(v, car); }, LoadServiceList},
      {"service freed", [car](TReportListView* v) { FillServiceView(v, car); }, FreeServiceList},
  };
  // Each cell reads the record the row points at, as the record windows' cells do.
  auto makeView = [](QWidget* parent, int32_t (*id)(void*)) {
    auto* view = new TReportListView(parent);
    view->AddField(0, "Id");
    view->AddView("v", "v", {0});
    view->SetCellText([id](void* row, int) { return QString::number(id(row)); });
    return view;
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    LoadVehicleList();
    LoadFuelList();
    LoadServiceList();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    const std::string_view list =
        std::string_view(c.name).substr(0, std::string_view(c.name).find(' '));
    const bool fuelCase = list == "fuel";
    TReportListView* shown = makeView(&window, idOf.at(list));
    TReportListView* bystander = makeView(&window, fuelCase ? serviceId : fuelId);
    layout->addWidget(shown);
    layout->addWidget(bystander);
    c.fill(shown);
    if (fuelCase)
      FillServiceView(bystander, car);
    else
      FillFuelView(bystander, car);
    window.show();
    ASSERT_GT(shown->RowCount(), 0);
    const int bystanderRows = bystander->RowCount();
    ASSERT_GT(bystanderRows, 0);

    c.letGo();
    EXPECT_EQ(shown->RowCount(), 0);
    EXPECT_EQ(shown->CurrentRow(), nullptr);
    EXPECT_EQ(bystander->RowCount(), bystanderRows);
    window.grab(); // paints both views

    // Refilled after a reload it shows the fresh records.
    LoadVehicleList();
    LoadFuelList();
    LoadServiceList();
    c.fill(shown);
    EXPECT_GT(shown->RowCount(), 0);
    window.grab();
  }
  // A view that is gone is simply forgotten.
  {
    TReportListView view;
    FillFuelView(&view, car);
  }
  LoadFuelList();
}

// After the table files were replaced or rebuilt every list is read again, and each view shows
// the new rows of what it showed before, painted from records that exist; fuel and service rows
// no view shows are let go, for the next window to read.
TEST_F(PickLists, ReloadingEveryListRefillsTheViewsFromTheTables) {
  const int32_t car = AddVehicle("Car", -1, -1, -1);
  AddFuel(car, 100);
  AddService(car, 40);
  LoadLabelList();
  LoadVehicleList();
  LoadFuelList();
  LoadServiceList();

  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto makeView = [&](std::function<QString(void*)> text) {
    auto* view = new TReportListView(&window);
    view->AddField(0, "Cell");
    view->AddView("v", "v", {0});
    view->SetCellText([text](void* row, int) { return text(row); });
    layout->addWidget(view);
    return view;
  };
  TReportListView* vehicles =
      makeView([](void* row) { return static_cast<TVehicleRecord*>(row)->Name.ToQString(); });
  TReportListView* fuel =
      makeView([](void* row) { return QString::number(static_cast<TFuelRecord*>(row)->ThisOdom); });
  FillVehicleView(vehicles);
  FillFuelView(fuel, car);
  window.show();

  AddVehicle("Truck", -1, -1, -1);
  AddFuel(car, 200);
  const int32_t make = AddLabel(lkMake, "Honda");
  ReloadCachedLists();
  ASSERT_EQ(vehicles->RowCount(), 2);
  EXPECT_GE(vehicles->IndexOfRow(&VehicleList.back()), 0);
  ASSERT_EQ(fuel->RowCount(), 2);
  EXPECT_GE(fuel->IndexOfRow(&FuelList.back()), 0);
  EXPECT_EQ(LabelText(make), "Honda");
  EXPECT_TRUE(ServiceList.empty());
  window.grab(); // paints both views
}

// In German the question names the kind in German, and the currency list's first entry is German
// while choosing it, or typing it in English, still keeps no code of a currency.
TEST_F(PickLists, InGermanTheNewLabelQuestionAndTheSystemCurrencyAreGerman) {
  TGermanScope german;
  ASSERT_TRUE(german.installed);
  AddLabel(lkMake, "Toyota");
  LoadLabelList();
  {
    TMakeForm form;
    dialogs.QueueAnswer(TDlgResult::No);
    form.TypeAndLeave("Honda");
    EXPECT_EQ(dialogs.Questions(),
              QStringList{QString::fromUtf8("„Honda“ zur Liste Marke hinzufügen?")});
  }

  QWidget holder; // the fields are made without a parent
  const TUnitFields fields = TUnitFields::Create();
  for (QComboBox* combo : {fields.distance, fields.volume, fields.economy, fields.currency})
    combo->setParent(&holder);
  EXPECT_EQ(fields.currency->itemText(0), QString::fromUtf8("Systemwährung"));
  fields.Show(TUnits());
  EXPECT_EQ(fields.currency->currentIndex(), 0);
  EXPECT_EQ(fields.Chosen().currency, QString());
  const std::pair<const char*, const char*> typed[] = {
      {"System currency", ""}, {"systemwährung", ""}, {"eur", "EUR"}};
  for (const auto& [text, code] : typed) {
    fields.currency->setEditText(QString::fromUtf8(text));
    EXPECT_EQ(fields.Chosen().currency, QString::fromLatin1(code)) << text;
  }
  fields.currency->setEditText(QStringLiteral("Euro"));
  try {
    fields.Chosen();
    ADD_FAILURE() << "a currency that is no code was taken";
  } catch (const ERovanta& e) {
    EXPECT_STREQ(e.what(), "Die Währung muss ein dreibuchstabiger Code wie EUR sein");
  }
}
