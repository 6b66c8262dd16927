/*
 * Runs the window of a vehicle's fuel purchases: the entry fields, the list with its views, and
 * the figures worked out from all purchases of the vehicle. Picking a vehicle sets tanks and
 * units, then history, and only then lets the base window go on. FillEntry moves the record buffer
 * into the fields and CollectEntry moves it back. Saving collects and checks before the base
 * stores, and StoreEntry then brings FuelList, history and the list up to date. Since history
 * works on copies of the purchases, it has to be computed again after a store or a delete.
 */
#include "records/auFuel.h"

#include "core/auFormats.h"
#include "core/auRecordChecks.h"
#include "core/auTables.h"
#include "core/auUnits.h"
#include "views/auLabelCombos.h"
#include "views/auListViews.h"
#include "views/auUnitFields.h"
#include "widgets/TDateField.h"
#include "widgets/TLabelCombo.h"
#include "widgets/TMemo.h"
#include "widgets/TNumericField.h"
#include "widgets/TViewSelector.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace {

TfmRecordWindow::TOptions FuelOptions() {
  TfmRecordWindow::TOptions o;
  o.objectName = QStringLiteral("fmFuel");
  o.caption = QCoreApplication::translate("TfmFuel", "Fuel Purchase");
  o.helpContext = 27;
  o.vehicleListHint =
      QCoreApplication::translate("TfmFuel", "Click on the Vehicle you would like to work with");
  o.vehicleSelectorName = QStringLiteral("cbView2");
  o.vehicleSelectorHint =
      QCoreApplication::translate("TfmFuel", "Select a different way to view the list of vehicles");
  return o;
}

// The amount is shown in the currency of the purchase's own vehicle, looked up from the record,
// because this free function has no window whose units it could use.
QString DeleteQuestion(const TFuelRecord& fuel) {
  return QCoreApplication::translate(
             "TfmFuel", "Are you sure you want to delete the Fuel Purchase of %1 for %2?")
      .arg(FormatRowDate(fuel.Date),
           FormatMoney(fuel.Amount, UnitsOfVehicle(RequireTables(), fuel.VehicleIntID)));
}

// Built on the first call and kept until the program ends, so a reference to it stays valid. The
// entries follow the order of TRecordTable's members. QT_TRANSLATE_NOOP only marks the two
// messages, so they are held untranslated here.
const TRecordListWindow<TFuelRecord>::TRecordTable& FuelTable() {
  static const TRecordListWindow<TFuelRecord>::TRecordTable table{
      rkFuel,
      &TfmTables::FuelRec,
      &FuelList,
      &TfmTables::FindFuel,
      &TfmTables::DeleteFuel,
      &FillFuelView,
      nullptr,
      &CheckFuelRecord,
      QT_TRANSLATE_NOOP("TfmRecordWindow", "Fuel Record Not Found"),
      &DeleteQuestion,
      QT_TRANSLATE_NOOP("TfmRecordWindow", "Unable to Delete Fuel Purchase. Contact Support")};
  return table;
}

// Compares instead of subtracting: 1.5 against 1.9 gives -1, while their difference cut to an int
// would be 0 and make them equal.
int Compare(double a, double b) {
  return a < b ? -1 : (a > b ? 1 : 0);
}

// An absent figure (a partial fill-up's economy, no distance driven) goes before every figure.
int Compare(const std::optional<double>& a, const std::optional<double>& b) {
  // With one figure absent the other one decides: none against 6.5 gives -1, 6.5 against none
  // gives 1. Two absent figures are equal.
  if (a.has_value() != b.has_value())
    return a.has_value() ? 1 : -1;
  return a ? Compare(*a, *b) : 0;
}

QString CostPerDistanceCaption(const TUnits& u) {
  return QCoreApplication::translate("TfmFuel", "Cost/%1").arg(PerDistanceUnit(u));
}

// An absent economy gives an empty text, which the list's cell text tests before it adds a unit.
QString EconomyText(const std::optional<double>& economy) {
  return economy ? FormatFixed(*economy) : QString();
}

QString CostPerDistanceText(const std::optional<double>& cost, const TUnits& u) {
  return cost ? FormatMoney(*cost, u) : QString();
}

// The entry grid's row of the tank, the grade and the battery's charge: caption, then field.
constexpr int kTankRow = 6;

// The list's views: their columns for a vehicle of one tank, and with the tank of each row for a
// vehicle of two. The view by quantity puts each tank's rows together, as litres and kWh do not
// compare. The view by economy gives the distance's room to the figures, and where these carry
// their units (litres beside kWh) the units tell the tank too.
struct TFuelView {
  // The key by which ApplyTanks finds the view again. It is not translated, unlike the title.
  const char* name;
  const char* title;
  std::vector<int> oneTank, twoTanks;
  std::vector<int> twoUnits; // for tanks of two quantity units, where other than twoTanks
};
// An empty twoUnits, as in four of the five views, means that twoTanks also serves tanks of
// different units.
const std::vector<TFuelView>& FuelViews() {
  using F = TfmFuel;
  static const std::vector<TFuelView> views = {
      {"Gallon_View",
       QT_TRANSLATE_NOOP("TfmFuel", "Gallons"),
       {F::rvGallons, F::rvDate, F::rvStation},
       {F::rvTank, F::rvGallons, F::rvDate, F::rvStation}},
      {"Station_View",
       QT_TRANSLATE_NOOP("TfmFuel", "Station"),
       {F::rvStation, F::rvDate, F::rvCost},
       {F::rvStation, F::rvDate, F::rvTank, F::rvCost}},
      {"Date_View",
       QT_TRANSLATE_NOOP("TfmFuel", "Date"),
       {F::rvDate, F::rvStation, F::rvCost},
       {F::rvDate, F::rvTank, F::rvStation, F::rvCost}},
      // What a fuel log is kept for, by date, as the fuel report has it: the station's name makes
      // room for the figures.
      {"Economy_View",
       QT_TRANSLATE_NOOP("TfmFuel", "Economy"),
       {F::rvDate, F::rvDistance, F::rvGallons, F::rvEconomy},
       {F::rvDate, F::rvTank, F::rvGallons, F::rvEconomy},
       {F::rvDate, F::rvGallons, F::rvEconomy}},
      {"Cost_View",
       QT_TRANSLATE_NOOP("TfmFuel", "Cost"),
       {F::rvDate, F::rvCost, F::rvCostPerDistance, F::rvStation},
       {F::rvDate, F::rvTank, F::rvCost, F::rvCostPerDistance, F::rvStation}},
  };
  return views;
}

bool IsElectric(const TVehicleTanks& tanks, int tank) {
  return tanks.Tank(tank).energy == enElectricity;
}

} // namespace

// The entry fields must exist before the signals are connected and before LayOutTankRow, which
// places four of them. The captions and hints in gallons and dollars are starting texts:
// ApplyTanks and ApplyTank replace them once the vehicle's units are known.
TfmFuel::TfmFuel(QWidget* parent)
    : TRecordListWindow<TFuelRecord>(FuelOptions(), FuelTable(), parent) {
  TfmTables& tables = RequireTables();
  tables.ClearBuffers();
  SetNewRecord(false);
  LoadFuelList();

  oDatePurchased = new TDateField;
  AddEntry(oDatePurchased, "oDatePurchased", tr("Purchase Date"),
           tr("Select a date by clicking on the button or enter \"/\" and press enter for the "
              "current date"),
           15, 0, 0);
  onumLast = new TNumericField(QStringLiteral("##########.#"), nullptr);
  AddEntry(onumLast, "onumLast", tr("Odom. Last Fill"),
           tr("This is the Odometer reading from your last fill"), 39, 0, 1);
  onumThis = new TNumericField(QStringLiteral("##########.#"), nullptr);
  AddEntry(onumThis, "onumThis", tr("Odom. This Fill"),
           tr("Enter the Odometer reading for this fill"), 40, 0, 2);
  cbStation = new TLabelCombo;
  AddLabelEntry(cbStation, lkStation, "cbStation", tr("Station"),
                tr("Select the Station where the Service was done or enter a new Station by "
                   "typing in it's name"),
                41, 1, 0);
  onumGallons = new TNumericField(QStringLiteral("#######.##"), nullptr);
  // The caption is kept because ApplyTank renames it to the unit of the picked tank.
  volumeCaption = AddEntry(onumGallons, "onumGallons", tr("Gallons"),
                           tr("Enter the amount of Fuel purchased in Gallons"), 42, 1, 1);
  onumAmount = new TNumericField(QStringLiteral("$######.##"), nullptr);
  amountCaption = AddEntry(onumAmount, "onumAmount", tr("Dollar Amount"),
                           tr("Enter the dollar amount of this fuel purchase"), 43, 1, 2);
  memoComments = new TMemo;
  AddEntry(memoComments, "memoComments", tr("Notes"), tr("Enter notes for this fuel purchase"), 23,
           0, 3, 2, 1);
  chkPartial = new QCheckBox(tr("Partial fill-up"));
  AddEntry(chkPartial, "chkPartial", QString(),
           tr("Check when the tank was not filled up: the economy waits for the next full "
              "fill-up"),
           27, 2, 0);
  chkMissed = new QCheckBox(tr("Missed a fill-up before this one"));
  AddEntry(chkMissed, "chkMissed", QString(),
           tr("Check when a fill-up before this one was not recorded: the economy starts "
              "again from this one"),
           27, 2, 1, 1, 2);
  // Placed by LayOutTankRow, which shows only those the vehicle's tanks call for.
  cbTank = new QComboBox;
  // AddEntry counts in entries, each a caption row and a field row of the grid, so grid row 6 is
  // entry row 3.
  tankCaption =
      AddEntry(cbTank, "cbTank", tr("Tank"),
               tr("Select the vehicle's tank that this purchase filled"), 27, kTankRow / 2, 0);
  cbGrade = new TLabelCombo;
  gradeCaption = AddLabelEntry(cbGrade, lkFuelGrade, "cbGrade", tr("Fuel Grade"),
                               tr("Select the grade of the fuel (\"Super 95\", \"E10\") or "
                                  "enter a new one by typing its name"),
                               27, kTankRow / 2, 1);
  onumChargeBefore = new TNumericField(QStringLiteral("iii"), nullptr);
  chargeBeforeCaption =
      AddEntry(onumChargeBefore, "onumChargeBefore", tr("Charge Before %"),
               tr("Enter the battery's charge in percent before charging, if you know it"), 27,
               kTankRow / 2, 2);
  onumChargeAfter = new TNumericField(QStringLiteral("iii"), nullptr);
  chargeAfterCaption =
      AddEntry(onumChargeAfter, "onumChargeAfter", tr("Charge After %"),
               tr("Enter the battery's charge in percent after charging, if you know it"), 27,
               kTankRow / 2, 3);
  // The figures of the purchase shown, beside its fields: read only, no entry.
  lblEconomy = new QLabel;
  lblEconomy->setObjectName(QStringLiteral("lblEconomy"));
  lblCostPerDistance = new QLabel;
  lblCostPerDistance->setObjectName(QStringLiteral("lblCostPerDistance"));
  lblPricePerUnit = new QLabel;
  lblPricePerUnit->setObjectName(QStringLiteral("lblPricePerUnit"));
  auto* figuresCaption = new QLabel(tr("This Fill-up"));
  figuresCaption->setObjectName(QStringLiteral("lblFigures"));
  figuresCaption->setFont(recordLook::CaptionFont(figuresCaption->font()));
  auto* figures = new QVBoxLayout;
  figures->setContentsMargins(0, 0, 0, 0);
  figures->setSpacing(0);
  figures->addWidget(lblEconomy);
  figures->addWidget(lblCostPerDistance);
  figures->addWidget(lblPricePerUnit);
  // Column 3 is free in these two grid rows: the notes end above them, and the check box for a
  // missed fill-up spans columns 1 and 2.
  EntryGrid()->addWidget(figuresCaption, 4, 3, Qt::AlignBottom);
  EntryGrid()->addLayout(figures, 5, 3);

  SetButtonHint(btnNew, tr("Add a new Fuel Purchase"), 32);
  SetButtonHint(btnSave, tr("Save changes to the current Fuel Purchase"), 34);
  SetButtonHint(btnUndo, tr("Undo Changes"), 34);
  SetButtonHint(btnDelete, tr("Delete this Fuel Purchase"), 35);
  SetButtonHint(btnHelp, tr("Help for Fuel Purchases"), 0);

  rvFuel = CreateRecordList(
      "rvFuel", tr("Past Purchases"), tr("Click on the Fuel Purchase that you want to Edit/View"),
      38, "cbView1", tr("Select a different way to view your fuel purchases"), 36);
  rvFuel->AddField(rvDate, tr("Date"), 100);
  rvFuel->AddField(rvGallons, tr("Gallons"), 75);
  rvFuel->AddField(rvCost, tr("Cost"), 100);
  rvFuel->AddField(rvStation, tr("Station"), 150);
  rvFuel->AddField(rvEconomy, EconomyUnit(units), 75);
  rvFuel->AddField(rvCostPerDistance, CostPerDistanceCaption(units), 75);
  rvFuel->AddField(rvDistance, DistanceUnit(units), 75);
  rvFuel->AddField(rvTank, tr("Tank"), 75);
  // The views start with the columns for one tank. ApplyTanks later swaps the columns under the
  // same names.
  for (const TFuelView& view : FuelViews())
    rvFuel->AddView(QString::fromLatin1(view.name), tr(view.title), view.oneTank);
  // Finds a purchase's figures in history by its id, or null when history does not hold it. The
  // pointer leads into history and is good only until the next ComputeEconomy. Both callbacks
  // below take a copy of this lambda, as the local one ends with the constructor.
  auto figuresOf = [this](const TFuelRecord* fuel) -> const TFillEconomy* {
    const TFillUp* found = history.Find(fuel->InternalID);
    return found ? &found->figures : nullptr;
  };
  // The list passes its rows as untyped pointers, so each must point to a TFuelRecord. Quantity
  // and economy use the units of the row's own tank; cost per distance uses the vehicle's.
  rvFuel->SetCellText([this, figuresOf](void* row, int field) -> QString {
    const auto* fuel = static_cast<const TFuelRecord*>(row);
    const TUnits rowUnits = tanks.UnitsOf(tanks.TankOf(*fuel));
    switch (field) {
    case rvEconomy: {
      const TFillEconomy* f = figuresOf(fuel);
      const QString economy = f ? EconomyText(f->economy) : QString();
      // The unit is added only when the two tanks differ in it, since the column header names it
      // otherwise. An absent figure stays blank and gets no unit on its own.
      return economy.isEmpty() || !MixedEconomies()
                 ? economy
                 : economy + QLatin1Char(' ') + EconomyUnit(rowUnits);
    }
    case rvCostPerDistance: {
      const TFillEconomy* f = figuresOf(fuel);
      return f ? CostPerDistanceText(f->costPerDistance, units) : QString();
    }
    case rvDistance: {
      const TFillEconomy* f = figuresOf(fuel);
      return f ? FormatFixed(f->distance, 1) : QString();
    }
    case rvDate:
      return FormatRowDate(fuel->Date);
    case rvGallons:
      return MixedQuantities()
                 ? FormatFixed(fuel->Gallons) + QLatin1Char(' ') + VolumeUnitShort(rowUnits)
                 : FormatFixed(fuel->Gallons);
    case rvCost:
      return FormatFixed(fuel->Amount);
    case rvStation:
      return LabelText(fuel->StationIntID);
    case rvTank:
      // The leading :: picks the free function; inside the class the member TankName, which takes
      // only a number, would hide it.
      return ::TankName(tanks, tanks.TankOf(*fuel));
    default:
      return QString();
    }
  });
  rvFuel->SetCompareFields([this, figuresOf](void* a, void* b, int field) {
    const auto* x = static_cast<const TFuelRecord*>(a);
    const auto* y = static_cast<const TFuelRecord*>(b);
    switch (field) {
    case rvEconomy:
    case rvCostPerDistance: {
      const TFillEconomy* fx = figuresOf(x);
      const TFillEconomy* fy = figuresOf(y);
      // Stands in for a purchase that history does not hold, which then sorts like one without
      // figures, before the rows that have them.
      const TFillEconomy none;
      if (!fx)
        fx = &none;
      if (!fy)
        fy = &none;
      return field == rvEconomy ? Compare(fx->economy, fy->economy)
                                : Compare(fx->costPerDistance, fy->costPerDistance);
    }
    case rvDistance: {
      const TFillEconomy* fx = figuresOf(x);
      const TFillEconomy* fy = figuresOf(y);
      // A purchase that history does not hold counts as distance 0 here, though its cell is blank.
      return Compare(fx ? fx->distance : 0, fy ? fy->distance : 0);
    }
    case rvDate:
      return CompareRowDatesLatestFirst(x->Date, y->Date);
    case rvGallons:
      return Compare(x->Gallons, y->Gallons);
    case rvCost:
      return Compare(x->Amount, y->Amount);
    case rvStation:
      return CompareTextAsciiNoCase(LabelText(x->StationIntID), LabelText(y->StationIntID));
    case rvTank:
      // Tank numbers are small whole numbers, so their difference can serve as the order: tank 1
      // against tank 2 gives -1.
      return tanks.TankOf(*x) - tanks.TankOf(*y);
    default:
      return 0;
    }
  });
  rvFuel->SetActiveView(QStringLiteral("Date_View"));
  connect(onumThis, &TNumericField::changed, this, &TfmFuel::FollowThisFill);
  // A reading typed into "Odom. Last Fill" is the user's; emptied again, it is the first fill-up's
  // own reading once more (shown when that is typed: the field is left alone while it is edited).
  connect(onumLast, &QLineEdit::textEdited, this,
          [this] { lastFollowsThis = firstFillUp && onumLast->IsBlank(); });
  // Meant for the user's own choice: SelectTank blocks this signal and calls ApplyTank itself. A
  // stored purchase keeps its grade when its tank is changed, and so does an entry that is still
  // being filled.
  connect(cbTank, &QComboBox::currentIndexChanged, this, [this] {
    ApplyTank(PickedTank());
    // A new purchase of the other tank is most likely of the grade that tank had last.
    if (!Filling() && IsNewRecord()) {
      const TFillUp* latest = history.Latest(PickedTank());
      SelectComboID(cbGrade, latest ? latest->fuel.GradeIntID : -1);
    }
  });
  EntryBlockDone();
  LayOutTankRow();
}

// With one tank the combo is not consulted. An empty combo gives an invalid QVariant, whose
// toInt() is 0, so the answer is tank 1 then too.
int TfmFuel::PickedTank() const {
  return tanks.Count() == 2 && cbTank->currentData().toInt() == 2 ? 2 : 1;
}

QString TfmFuel::TankName(int tank) const {
  return QString::fromUtf8("%1 \u00B7 %2").arg(tank).arg(EnergyName(tanks.Tank(tank).energy));
}

// The first tank is measured in the vehicle's own units, so only the second has to be compared
// with them. Without a second tank the answer is false, here and in MixedEconomies.
bool TfmFuel::MixedQuantities() const {
  return tanks.second && tanks.second->quantity != tanks.units.volume;
}

bool TfmFuel::MixedEconomies() const {
  return tanks.second && tanks.second->economy != tanks.units.economy;
}

// The signal is blocked because its handler would also choose a grade for a new purchase.
// ApplyTank is called directly, so it runs even when the index stays the same. A tank the combo
// does not hold makes findData return -1, which is raised to 0, the first tank.
void TfmFuel::SelectTank(int tank) {
  {
    const QSignalBlocker quiet(cbTank);
    cbTank->setCurrentIndex(std::max(0, cbTank->findData(tanks.Count() == 2 ? tank : 1)));
  }
  ApplyTank(PickedTank());
}

// Fields that are not shown take no column, so the others close up to the left. One electric tank
// puts the grade in column 0 and the two charges in 1 and 2; with two tanks and the electric one
// picked, the tank takes column 0 and the rest follow in 1 to 3. A pair leaves the grid before it
// is placed again, as its column may have changed.
void TfmFuel::LayOutTankRow() {
  const bool electric = IsElectric(tanks, PickedTank());
  const struct {
    QWidget* control;
    QLabel* caption;
    bool shown;
  } fields[] = {{cbTank, tankCaption, tanks.Count() == 2},
                {cbGrade, gradeCaption, true},
                {onumChargeBefore, chargeBeforeCaption, electric},
                {onumChargeAfter, chargeAfterCaption, electric}};
  int column = 0;
  for (const auto& f : fields) {
    EntryGrid()->removeWidget(f.caption);
    EntryGrid()->removeWidget(f.control);
    f.caption->setVisible(f.shown);
    f.control->setVisible(f.shown);
    if (!f.shown)
      continue;
    EntryGrid()->addWidget(f.caption, kTankRow, column, Qt::AlignBottom);
    EntryGrid()->addWidget(f.control, kTankRow + 1, column);
    ++column;
  }
}

// On a vehicle's first fill-up the last reading copies this one, so the distance between them is
// 0. SetBlank and SetValue do not end the following: Qt sends textEdited only for the user's own
// edits, and that signal is what changes lastFollowsThis outside the filling and clearing of the
// entry.
void TfmFuel::FollowThisFill() {
  if (!lastFollowsThis)
    return;
  if (onumThis->IsBlank()) {
    onumLast->SetBlank();
    return;
  }
  // Half typed ("1.50" on the way to "1.500,5") the reading is not a number yet: the last one
  // shown stays until it is.
  if (const std::optional<double> reading = onumThis->Read(onumThis->text()))
    onumLast->SetValue(*reading);
}

// Reads units and firstFillUp, so it has to be called again after either of them changes.
void TfmFuel::ShowLastFillHint() {
  QString hint =
      units.IsUS()
          ? tr("This is the Odometer reading from your last fill")
          : tr("This is the Odometer reading from your last fill, in %1").arg(DistanceUnit(units));
  if (firstFillUp)
    hint = tr("%1. The first fill-up of a vehicle starts from its own reading").arg(hint);
  onumLast->setToolTip(hint);
}

// Both flags go down before the readings are blanked, so that nothing of a first fill-up carries
// over. The charges are left blank rather than 0, because CollectEntry stores a blank one as not
// given and 0 as an empty battery.
void TfmFuel::ClearEntry() {
  TfmRecordWindow::ClearEntry();
  firstFillUp = lastFollowsThis = false;
  ShowLastFillHint();
  const QSignalBlocker quietLast(onumLast), quietThis(onumThis);
  onumLast->SetBlank();
  onumThis->SetBlank();
  {
    const QSignalBlocker quietBefore(onumChargeBefore), quietAfter(onumChargeAfter);
    onumChargeBefore->SetBlank();
    onumChargeAfter->SetBlank();
  }
  ShowFigures(-1);
}

// Sets tanks and units first, because everything below reads them, then refills the tank combo,
// the captions and the views' columns. The combo is filled with its signal blocked: clear and
// addItem change the current index and would run the handler while the window is half changed.
void TfmFuel::ApplyTanks(const TVehicleTanks& vehicleTanks) {
  tanks = vehicleTanks;
  units = tanks.units;
  {
    const QSignalBlocker quiet(cbTank);
    cbTank->clear();
    for (int tank = 1; tank <= tanks.Count(); ++tank)
      cbTank->addItem(TankName(tank), tank);
  }
  {
    const QSignalBlocker quiet(onumAmount);
    // Read before the picture changes and set again after it, so the same number stands under the
    // new currency. Nothing is converted.
    const double amount = onumAmount->Value();
    onumAmount->SetPicture(MoneyPicture(units));
    onumAmount->SetValue(amount);
  }
  // Over two tanks of other units the headers name the figure, and each cell its unit.
  const QString quantity = MixedQuantities() ? tr("Quantity") : VolumeUnit(units);
  const QString economy = MixedEconomies() ? tr("Economy") : EconomyUnit(units);
  // The "View By" entry of the view by volume names the volume too.
  for (int i = 0; i < rvFuel->ViewCount(); ++i)
    if (rvFuel->View(i).name == QStringLiteral("Gallon_View"))
      cbRecordView->setItemText(i, quantity);
  rvFuel->SetFieldCaptions({{rvGallons, quantity},
                            {rvEconomy, economy},
                            {rvCostPerDistance, CostPerDistanceCaption(units)},
                            {rvDistance, DistanceUnit(units)}});
  // One tank takes oneTank. Two tanks of different quantity units take twoUnits where the view has
  // it, and twoTanks otherwise. So the economy view drops its tank column for litres beside kWh,
  // while the view by date keeps it.
  for (const TFuelView& view : FuelViews())
    rvFuel->SetViewFields(QString::fromLatin1(view.name),
                          tanks.Count() == 1                            ? view.oneTank
                          : MixedQuantities() && !view.twoUnits.empty() ? view.twoUnits
                                                                        : view.twoTanks);
  // Lays the fields out for the first tank, which the refilled combo always has; FillEntry selects
  // the purchase's own tank later.
  SelectTank(1);
}

// Changes wording and visibility, not values. A charge typed before a switch to a tank that is not
// electric stays in its hidden field, and CollectEntry leaves it out.
void TfmFuel::ApplyTank(int tank) {
  const TUnits u = tanks.UnitsOf(tank);
  const bool electric = IsElectric(tanks, tank);
  // The US captions ("Dollar Amount") where the money is dollars too: a vehicle in miles and
  // gallons on a system in euros pays in euros.
  const bool us = u.IsUS() && CurrencyCode(u) == QStringLiteral("USD");
  volumeCaption->setText(VolumeUnit(u));
  // For example, a vehicle with US units whose currency code is USD gets "Dollar Amount"; with the
  // code EUR it gets "Amount (EUR)".
  amountCaption->setText(us ? tr("Dollar Amount") : tr("Amount (%1)").arg(CurrencyCode(u)));
  onumGallons->setToolTip(electric
                              ? tr("Enter the energy charged in %1").arg(VolumeUnit(u))
                              : tr("Enter the amount of Fuel purchased in %1").arg(VolumeUnit(u)));
  onumAmount->setToolTip(
      us ? tr("Enter the dollar amount of this fuel purchase")
         : tr("Enter the amount in %1 of this fuel purchase").arg(CurrencyCode(u)));
  ShowLastFillHint();
  onumThis->setToolTip(
      us ? tr("Enter the Odometer reading for this fill")
         : tr("Enter the Odometer reading for this fill, in %1").arg(DistanceUnit(u)));
  // A charge that stops short of a full battery is what a partial fill-up is to a tank.
  chkPartial->setText(electric ? tr("Not charged to full") : tr("Partial fill-up"));
  chkPartial->setToolTip(
      electric ? tr("Check when the battery was not charged to full: the economy waits for the "
                    "next full charge, or takes the charge before and after")
               : tr("Check when the tank was not filled up: the economy waits for the next full "
                    "fill-up"));
  chkMissed->setText(electric ? tr("Missed a charge before this one")
                              : tr("Missed a fill-up before this one"));
  LayOutTankRow();
}

// Builds the history anew from FuelList, because a purchase's figures can depend on others, as a
// partial fill-up waits for the next full one. It reads tanks, so ApplyTanks has to come first on
// a change of vehicle. With no vehicle, id -1, the history is empty.
void TfmFuel::ComputeEconomy() {
  const int32_t vehicleId = CurrentVehicleID();
  std::vector<TFuelRecord> purchases;
  if (vehicleId != -1)
    for (const TFuelRecord& fuel : FuelList)
      if (fuel.VehicleIntID == vehicleId)
        purchases.push_back(fuel);
  history = TFuelHistory(std::move(purchases), tanks);
}

// The id -1, or one that history does not hold, clears the three labels. Otherwise each label is
// filled on its own and stays blank where its figure is absent.
void TfmFuel::ShowFigures(int32_t fuelId) {
  const TFillUp* found = fuelId == -1 ? nullptr : history.Find(fuelId);
  if (!found) {
    lblEconomy->clear();
    lblCostPerDistance->clear();
    lblPricePerUnit->clear();
    return;
  }
  const TFillEconomy& f = found->figures;
  const TUnits tankUnits = tanks.UnitsOf(found->tank);
  lblEconomy->setText(
      f.economy ? FormatFixed(*f.economy) + QLatin1Char(' ') + EconomyUnit(tankUnits) : QString());
  lblCostPerDistance->setText(f.costPerDistance ? CostPerDistanceText(f.costPerDistance, units) +
                                                      QLatin1Char('/') + PerDistanceUnit(units)
                                                : QString());
  // A vehicle of one tank of fuel shows what it always showed; beside another tank, or in kg or
  // kWh, what a unit costs tells the fill-ups apart.
  const bool pricePerUnit = tanks.Count() == 2 || MeasureOf(units.volume) != TMeasure::Volume;
  lblPricePerUnit->setText(pricePerUnit && f.pricePerVolume
                               ? FormatMoney(*f.pricePerVolume, tankUnits) + QLatin1Char('/') +
                                     VolumeUnitSingular(tankUnits)
                               : QString());
}

// The order matters: ComputeEconomy works with the new tanks, and the base comes last, so that a
// list and an entry filled from there find the history of this vehicle and not of the one before.
void TfmFuel::rvAutosClick() {
  if (const TVehicleRecord* vehicle = CurrentVehicle())
    ApplyTanks(TanksOf(*vehicle));
  ComputeEconomy();
  TRecordListWindow<TFuelRecord>::rvAutosClick();
}

// Emptied first, so that a value found after the base's work comes from a StoreWith of this store.
// That record is a second purchase changed along with the stored one. Its copy in FuelList is
// replaced by id before ComputeEconomy reads the list, or the figures would be worked out from its
// old content.
void TfmFuel::StoreEntry() {
  rechained.reset();
  TRecordListWindow<TFuelRecord>::StoreEntry();
  if (rechained)
    for (TFuelRecord& fuel : FuelList)
      if (fuel.InternalID == rechained->InternalID)
        fuel = *rechained;
  ComputeEconomy();
  rvFuel->Refresh();
}

// During StoreEntry, history is still the one from before the store, as it is computed again only
// after the base has returned. The result is kept for StoreEntry to put into FuelList.
void TfmFuel::StoreWith(const TFuelRecord& stored) {
  rechained = RechainAfter(RequireTables(), history, stored);
}

// Taking one purchase out can change the figures of those that remain, so all are computed again.
// When nothing was deleted, the same history comes out.
void TfmFuel::btnDeleteClick() {
  TRecordListWindow<TFuelRecord>::btnDeleteClick();
  ComputeEconomy();
  rvFuel->Refresh();
}

// Fills the fields from the buffer, with suggestions in place of some values for a new purchase.
// The tank is selected before the grade, since the grade suggested is the one that tank had last,
// and SelectTank also sets the captions and lays out the charge fields.
void TfmFuel::FillEntry() {
  const TFuelRecord& f = Buffer();
  firstFillUp = lastFollowsThis = false;
  if (IsNewRecord()) {
    // A new purchase: today, at the station of the latest one, going on from its reading; the
    // first one starts from its own.
    const TLatestFill latest = LatestFill();
    // Set before onumThis is filled further down, so that FollowThisFill already knows whether the
    // last reading is to follow.
    firstFillUp = lastFollowsThis = !latest.found;
    oDatePurchased->SetDateTime(DayNumberToDateTime(TodayDayNumber()));
    onumLast->SetValue(latest.found ? latest.odometer : f.ThisOdom);
    SelectComboID(cbStation, latest.station);
    // The tank filled last, and the grade that tank had last.
    const TFillUp* last = history.Latest();
    SelectTank(last ? last->tank : 1);
    // Asks for the tank really picked and not for last->tank: when the latest purchase names a
    // second tank the vehicle no longer has, SelectTank falls back to tank 1.
    const TFillUp* lastOfTank = history.Latest(PickedTank());
    SelectComboID(cbGrade, lastOfTank ? lastOfTank->fuel.GradeIntID : -1);
  } else {
    oDatePurchased->SetDateTime(DayNumberToDateTime(f.Date));
    onumLast->SetValue(f.LastOdom);
    SelectComboID(cbStation, f.StationIntID);
    SelectTank(tanks.TankOf(f));
    SelectComboID(cbGrade, f.GradeIntID);
  }
  // A negative charge means not given and shows as blank; 0 is a real figure and shows as 0.
  for (auto [field, charge] :
       {std::pair{onumChargeBefore, f.ChargeBefore}, std::pair{onumChargeAfter, f.ChargeAfter}}) {
    if (charge < 0)
      field->SetBlank();
    else
      field->SetValue(charge);
  }
  ShowLastFillHint();
  onumThis->SetValue(f.ThisOdom);
  onumGallons->SetValue(f.Gallons);
  onumAmount->SetValue(f.Amount);
  memoComments->SetText(QString::fromStdString(f.Comments));
  chkPartial->setChecked(f.Partial != 0);
  chkMissed->setChecked(f.Missed != 0);
  // A new purchase is not in history yet, so -1 clears the figures of the one shown before.
  ShowFigures(IsNewRecord() ? -1 : f.InternalID);
}

void TfmFuel::CollectEntry() {
  TFuelRecord& f = Buffer();
  f.VehicleIntID = CurrentVehicleID();
  f.Date = DateTimeToDayNumber(oDatePurchased->DateTime());
  f.ThisOdom = onumThis->Value();
  // Taken from the reading just collected and not from onumLast, where FollowThisFill leaves the
  // earlier number standing while the new one is half typed. ThisOdom therefore has to be set
  // first.
  f.LastOdom = lastFollowsThis ? f.ThisOdom : onumLast->Value();
  f.Gallons = onumGallons->Value();
  f.Amount = onumAmount->Value();
  f.StationIntID = SelectedComboID(cbStation);
  f.Comments = memoComments->Text().toStdString();
  f.Partial = chkPartial->isChecked() ? 1 : 0;
  f.Missed = chkMissed->isChecked() ? 1 : 0;
  // With one tank the stored number stays: a fill-up of a second tank the vehicle no longer has
  // belongs to it again when the tank is set once more.
  if (tanks.Count() == 2)
    f.Tank = PickedTank();
  f.GradeIntID = SelectedComboID(cbGrade);
  // Only a charge has the battery's state; an empty field is a figure not given.
  const bool electric = IsElectric(tanks, tanks.TankOf(f));
  // TankOf reads the record, so f.Tank must be set before this. Charges of 20 and 80 are stored as
  // such for an electric tank and as -1 and -1 for another; a blank field gives -1, a typed 0
  // stays 0.
  f.ChargeBefore = electric && !onumChargeBefore->IsBlank() ? onumChargeBefore->Value() : -1;
  f.ChargeAfter = electric && !onumChargeAfter->IsBlank() ? onumChargeAfter->Value() : -1;
}

// The checks read the buffer, so CollectEntry has to run first. A check that fails throws, and the
// base's save at the end is then not reached.
void TfmFuel::btnSaveClick() {
  // A lower reading gives the purchase negative miles in the fuel report: stored only when the
  // user says it is meant. The other checks come first, so that nothing is asked of a purchase
  // that cannot be stored anyway.
  CollectEntry();
  CheckFuelRecord(Buffer(), tanks.UnitsOf(tanks.TankOf(Buffer())));
  // The error goes on to the caller unchanged; it is caught only to put the focus on the reading
  // that has to be corrected.
  try {
    CheckReadingInPlace(history, Buffer());
  } catch (const ERovanta&) {
    onumThis->setFocus(Qt::OtherFocusReason);
    throw;
  }
  // Only a reading below the last one asks: 12,000 after 12,400 does, 12,400 after 12,400 does
  // not. Without the user's yes the entry stays open and nothing is stored.
  if (Buffer().ThisOdom < Buffer().LastOdom &&
      !Dialogs().ConfirmDefaultNo(
          tr("Odom. This Fill is lower than Odom. Last Fill. Save anyway?"))) {
    onumThis->setFocus(Qt::OtherFocusReason);
    return;
  }
  TRecordListWindow<TFuelRecord>::btnSaveClick();
}

// Without a vehicle there is nothing to look up, and the result is the same empty one as for a
// vehicle without purchases. The leading :: calls the free function below, which this member would
// otherwise hide.
TLatestFill TfmFuel::LatestFill() {
  const int32_t vehicleId = CurrentVehicleID();
  return vehicleId == -1 ? TLatestFill{} : ::LatestFill(RequireTables(), vehicleId);
}

// A found purchase passes on its reading and station with found set; an empty result is what
// FillEntry takes for the vehicle's first fill-up.
TLatestFill LatestFill(TfmTables& tables, int32_t vehicleId) {
  const std::optional<TFuelRecord> latest = LatestFillUp(tables, vehicleId);
  return latest ? TLatestFill{latest->ThisOdom, latest->StationIntID, true} : TLatestFill{};
}
