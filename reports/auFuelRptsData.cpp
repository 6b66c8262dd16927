#include "reports/auFuelRptsData.h"

#include "core/auFormats.h"
#include "core/auLabelList.h"
#include "core/auTables.h"
#include "core/auTools.h"

#include <cmath>

namespace {

// A money value whose cell is empty when there is none.
QString MoneyCell(const std::optional<double>& value) {
  return value ? FormatMoney(*value) : QString();
}

QString FixedCell(const std::optional<double>& value) {
  return value ? FormatFixed(*value) : QString();
}

// The eight columns: heading line 1 and the data stop; heading line 2 is the column's heading.
struct TFuelColumns {
  QStringList firstLine;
  std::vector<TReportColumn> columns;
};

const TFuelColumns& FuelColumns() {
  static const TFuelColumns layout{
      {QString(), QString(), QString(), QString(), QStringLiteral("Total"),
       QStringLiteral("Cost/"), QStringLiteral("Cost/"), QString()},
      {{QStringLiteral("Date"), DataStop(0.5, 0.8, pjCenter)},
       {QStringLiteral("Station"), DataStop(kAfter, 2.0, pjLeft)},
       {DistanceUnit(), DataStop(kAfter, 0.75, pjRight)},
       {VolumeUnitShort(), DataStop(kAfter, 0.75, pjRight)},
       {QStringLiteral("Cost"), DataStop(kAfter, 0.75, pjRight)},
       {VolumeUnit(), DataStop(kAfter, 0.75, pjRight)},
       {DistanceUnitSingular(), DataStop(kAfter, 0.75, pjRight)},
       {EconomyUnit(), DataStop(kAfter, 0.75, pjRight)}}};
  return layout;
}

// Saved tab-stop lists of the body.
constexpr int kDataStops = 1;
constexpr int kNotesStops = 2;

ff2::TKeyValue DateKey(int32_t day) {
  return ff2::TDateValue{DayNumberToDateTime(day)};
}

} // namespace

std::optional<double> Ratio(double numerator, double divisor) {
  if (divisor == 0)
    return std::nullopt;
  const double value = numerator / divisor;
  if (!std::isfinite(value))
    return std::nullopt;
  return value;
}

TFuelFigures FuelFigures(const TFuelRecord& fuel) {
  TFuelFigures f;
  f.miles = fuel.ThisOdom - fuel.LastOdom;
  f.costPerGallon = Ratio(fuel.Amount, fuel.Gallons);
  f.costPerMile = Ratio(fuel.Amount, f.miles);
  f.milesPerGallon = Ratio(f.miles, fuel.Gallons);
  return f;
}

QStringList FuelRowCells(const TFuelRecord& fuel) {
  const TFuelFigures f = FuelFigures(fuel);
  return {FormatRowDate(fuel.Date),    LabelText(fuel.StationIntID),
          FormatFixed(f.miles),        FormatFixed(fuel.Gallons),
          FormatMoney(fuel.Amount),    MoneyCell(f.costPerGallon),
          MoneyCell(f.costPerMile),    FixedCell(f.milesPerGallon)};
}

QString FuelNotesText(const TFuelRecord& fuel) {
  return QStringLiteral("Notes: ") + SingleLine(QString::fromStdString(fuel.Comments));
}

void TFuelTotals::Add(const TFuelRecord& fuel) {
  miles += fuel.ThisOdom - fuel.LastOdom;
  gallons += fuel.Gallons;
  cost += fuel.Amount;
  printed = true;
}

std::vector<std::pair<QString, QString>> FuelSummaryLines(const TFuelTotals& t) {
  return {
      {QStringLiteral("Total %1:").arg(DistanceUnit()), FormatFixed(t.miles)},
      {QStringLiteral("Total %1:").arg(VolumeUnit()), FormatFixed(t.gallons)},
      {QStringLiteral("Total Fuel Cost:"), FormatMoney(t.cost)},
      {QStringLiteral("Ave. Cost per %1:").arg(VolumeUnitSingular()),
       MoneyCell(Ratio(t.cost, t.gallons))},
      {QStringLiteral("Ave. Cost per %1:").arg(DistanceUnitSingular()),
       MoneyCell(Ratio(t.cost, t.miles))},
      {QStringLiteral("Ave. %1 per %2:").arg(DistanceUnitSingular(), VolumeUnitSingular()),
       FixedCell(Ratio(t.miles, t.gallons))},
  };
}

void SelectFuelRows(TfmTables& tables, const TFuelReportChoice& choice) {
  const int32_t from = choice.dateRange && !IsNoDate(choice.from) ? choice.from : FirstDayNumber;
  const int32_t to = choice.dateRange && !IsNoDate(choice.to) ? choice.to : LastDayNumber;
  ff2::TTable& fuel = tables.tblFuel_;
  fuel.SetIndexName("VehicleDate");
  fuel.SetRange({int64_t{choice.vehicle}, DateKey(from)}, {int64_t{choice.vehicle}, DateKey(to)});
}

void RestoreFuelTable(TfmTables& tables) {
  RestoreKeyIndex(tables.tblFuel_);
}

// ---------- the report ----------

TFuelReport::TFuelReport(TfmTables& t, const TFuelReportChoice& c) : tables(t), choice(c) {}

QString TFuelReport::Title() const {
  return QStringLiteral("Vehicle Fuel Report");
}

QString TFuelReport::VehicleLine() const {
  return QStringLiteral("For: ") + choice.vehicleText;
}

void TFuelReport::BeforePrint(TBaseReport&) {
  totals = TFuelTotals();
  SelectFuelRows(tables, choice);
}

void TFuelReport::PrintHeadings(TBaseReport& r) {
  const TFuelColumns& layout = FuelColumns();
  SetHeadingStops(r, layout.columns, blLeft | blRight | blTop);
  PrintInTabs(r, layout.firstLine);
  r.ClearTabStops();
  r.NextLine();
  SetHeadingStops(r, layout.columns, blLeft | blRight | blBottom);
  PrintColumnHeadings(r, layout.columns);
  r.ClearTabStops();
  r.SetTabStop(0.5, pjLeft, 7.3, 3, blAll, 0);
  r.SaveTabStops(kNotesStops);
  SetDataStops(r, layout.columns);
  r.SaveTabStops(kDataStops);
  r.NextLine();
  r.NextLine();
}

void TFuelReport::Print(TBaseReport& r) {
  for (bool more = tables.FirstFuel(); more; more = tables.NextFuel()) {
    tables.LoadFuel();
    const TFuelRecord& fuel = tables.FuelRec;
    r.RestoreTabStops(kDataStops);
    PrintInTabs(r, FuelRowCells(fuel));
    r.ClearTabStops();
    r.RestoreTabStops(kNotesStops);
    r.NextLine();
    r.PrintInTab(FuelNotesText(fuel));
    r.NextLine();
    r.NextLine();
    totals.Add(fuel);
    r.NextLine();
    if (r.RemainingLines() < 11)
      r.NextPage();
  }
  if (totals.printed)
    PrintSummary(r);
}

void TFuelReport::PrintSummary(TBaseReport& r) {
  r.NextLine();
  r.NextLine();
  if (r.RemainingLines() < 16)
    r.NextPage();
  r.SetUnderline(true);
  r.PrintCentred(QStringLiteral("Fuel Summary"), r.PaperWidth() / 2);
  r.SetUnderline(false);
  r.NextLine();
  r.NextLine();
  const auto lines = FuelSummaryLines(totals);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0)
      r.NextLine();
    r.PrintLeftAt(lines[i].first, 3.0);
    r.PrintRightAt(lines[i].second, 5.0);
  }
}

void TFuelReport::AfterPrint(TBaseReport&) {
  RestoreFuelTable(tables);
}
