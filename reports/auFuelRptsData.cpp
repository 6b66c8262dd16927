#include "reports/auFuelRptsData.h"

#include "core/auFormats.h"
#include "core/auLabelList.h"
#include "core/auTables.h"
#include "core/auTools.h"

#include <cmath>

namespace {

// Money in the vehicle's currency. The system's currency, which most vehicles keep, goes the short
// way: a report of thousands of purchases writes four amounts a row.
QString Money(double value, const TUnits& units) {
  return units.currency.isEmpty() ? FormatMoney(value) : FormatMoney(value, units);
}

// A money value whose cell is empty when there is none.
QString MoneyCell(const std::optional<double>& value, const TUnits& units) {
  return value ? Money(*value, units) : QString();
}

QString FixedCell(const std::optional<double>& value) {
  return value ? FormatFixed(*value) : QString();
}

// The eight columns: heading line 1 and the data stop; heading line 2 is the column's heading.
struct TFuelColumns {
  QStringList firstLine;
  std::vector<TReportColumn> columns;
};

// Other units than miles and US gallons head the two cost columns with their short names, which
// fit the columns as "Gallons" and "Mile" do.
TFuelColumns FuelColumns(const TUnits& u) {
  const QString perVolume = u.volume == vuUSGallons ? VolumeUnit(u) : VolumeUnitShort(u);
  const QString perDistance = PerDistanceUnit(u);
  return TFuelColumns{{QString(), QString(), QString(), QString(), QStringLiteral("Total"),
                       QStringLiteral("Cost/"), QStringLiteral("Cost/"), QString()},
                      {{QStringLiteral("Date"), DataStop(0.5, 0.8, pjCenter)},
                       {QStringLiteral("Station"), DataStop(kAfter, 2.0, pjLeft)},
                       {DistanceUnit(u), DataStop(kAfter, 0.75, pjRight)},
                       {VolumeUnitShort(u), DataStop(kAfter, 0.75, pjRight)},
                       {QStringLiteral("Cost"), DataStop(kAfter, 0.75, pjRight)},
                       {perVolume, DataStop(kAfter, 0.75, pjRight)},
                       {perDistance, DataStop(kAfter, 0.75, pjRight)},
                       {EconomyUnit(u), DataStop(kAfter, 0.75, pjRight)}}};
}

// What a marked row's notes line starts with.
QString FillMark(const TFuelRecord& fuel) {
  if (fuel.Missed != 0 && fuel.Partial != 0)
    return QStringLiteral("[Partial fill-up after a missed one: no economy] ");
  if (fuel.Missed != 0)
    return QStringLiteral("[After a missed fill-up: no economy] ");
  if (fuel.Partial != 0)
    return QStringLiteral("[Partial fill-up: counted in the next full one] ");
  return QString();
}

// Saved tab-stop lists of the body.
constexpr int kDataStops = 1;
constexpr int kNotesStops = 2;

} // namespace

std::optional<double> Ratio(double numerator, double divisor) {
  return Quotient(numerator, divisor);
}

QStringList FuelRowCells(const TFuelRecord& fuel, const TFillEconomy& fill, const TUnits& units) {
  return {FormatRowDate(fuel.Date),
          LabelText(fuel.StationIntID),
          FormatFixed(fill.distance),
          FormatFixed(fuel.Gallons),
          Money(fuel.Amount, units),
          MoneyCell(fill.pricePerVolume, units),
          MoneyCell(fill.costPerDistance, units),
          FixedCell(fill.economy)};
}

QString FuelNotesText(const TFuelRecord& fuel) {
  return QStringLiteral("Notes: ") + FillMark(fuel) +
         SingleLine(QString::fromStdString(fuel.Comments));
}

std::vector<TFuelSummaryLine> FuelSummaryLines(const TFuelSums& t, const TUnits& u) {
  TFuelSummaryLine economy;
  // The other displays go by their short names: a longer label would run into the value.
  if (u.economy == euMilesPerUSGallon)
    economy.label =
        QStringLiteral("Ave. %1 per %2:").arg(DistanceUnitSingular(), VolumeUnitSingular());
  else
    economy.label = QStringLiteral("Ave. %1:").arg(EconomyUnit(u));
  economy.value = FixedCell(t.AverageEconomy(u));
  QStringList notes;
  if (LowerIsBetter(u.economy))
    notes << QStringLiteral("lower is better");
  if (t.marked)
    notes << QStringLiteral("full-to-full fill-ups only");
  if (!notes.isEmpty())
    economy.note = QLatin1Char('(') + notes.join(QStringLiteral("; ")) + QLatin1Char(')');
  return {
      {QStringLiteral("Total %1:").arg(DistanceUnit(u)), FormatFixed(t.distance), {}},
      {QStringLiteral("Total %1:").arg(VolumeUnit(u)), FormatFixed(t.volume), {}},
      {QStringLiteral("Total Fuel Cost:"), Money(t.cost, u), {}},
      {QStringLiteral("Ave. Cost per %1:").arg(VolumeUnitSingular(u)),
       MoneyCell(t.PricePerVolume(), u),
       {}},
      {QStringLiteral("Ave. Cost per %1:").arg(DistanceUnitSingular(u)),
       MoneyCell(t.CostPerDistance(), u),
       {}},
      economy,
  };
}

std::pair<int32_t, int32_t> FuelReportRange(const TFuelReportChoice& choice) {
  if (!choice.dateRange)
    return {NoDate, NoDate};
  return {IsNoDate(choice.from) ? NoDate : choice.from, IsNoDate(choice.to) ? NoDate : choice.to};
}

// ---------- the report ----------

TFuelReport::TFuelReport(TfmTables& t, const TFuelReportChoice& c) : tables(t), choice(c) {}

QString TFuelReport::Title() const {
  return QStringLiteral("Vehicle Fuel Report");
}

QString TFuelReport::Subtitle() const {
  return QStringLiteral("For: ") + choice.vehicleText;
}

void TFuelReport::BeforePrint(TBaseReport&) {
  // Read once for the run: every row, every figure and the summary come from it.
  history = TFuelHistory::Read(tables, choice.vehicle);
  units = history.Units();
}

void TFuelReport::PrintHeadings(TBaseReport& r) {
  const TFuelColumns layout = FuelColumns(units);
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
  const auto [from, to] = FuelReportRange(choice);
  for (const TFillUp* fillUp : history.InRange(from, to)) {
    const TFuelRecord& fuel = fillUp->fuel;
    const TFillEconomy& fill = fillUp->figures;
    r.RestoreTabStops(kDataStops);
    PrintInTabs(r, FuelRowCells(fuel, fill, units));
    r.ClearTabStops();
    r.RestoreTabStops(kNotesStops);
    r.NextLine();
    r.PrintInTab(FuelNotesText(fuel));
    r.NextLine();
    r.NextLine();
    r.NextLine();
    if (r.RemainingLines() < 11)
      r.NextPage();
  }
  if (history.Sums(from, to).fillUps > 0)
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
  const auto [from, to] = FuelReportRange(choice);
  const auto lines = FuelSummaryLines(history.Sums(from, to), units);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0)
      r.NextLine();
    r.PrintLeftAt(lines[i].label, 3.0);
    r.PrintRightAt(lines[i].value, 5.0);
    if (!lines[i].note.isEmpty())
      r.PrintLeftAt(lines[i].note, 5.1);
  }
}

void TFuelReport::AfterPrint(TBaseReport&) {
  history = TFuelHistory();
}
