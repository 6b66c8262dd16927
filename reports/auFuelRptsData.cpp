#include "reports/auFuelRptsData.h"

#include "core/auFormats.h"
#include "core/auLabelList.h"
#include "core/auTables.h"
#include "core/auTools.h"

#include <QCoreApplication>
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
  return TFuelColumns{
      {QString(), QString(), QString(), QString(),
       QCoreApplication::translate("TFuelReport", "Total"),
       QCoreApplication::translate("TFuelReport", "Cost/"),
       QCoreApplication::translate("TFuelReport", "Cost/"), QString()},
      {{QCoreApplication::translate("TFuelReport", "Date"), DataStop(0.5, 0.8, pjCenter)},
       {QCoreApplication::translate("TFuelReport", "Station"), DataStop(kAfter, 2.0, pjLeft)},
       {DistanceUnit(u), DataStop(kAfter, 0.75, pjRight)},
       {VolumeUnitShort(u), DataStop(kAfter, 0.75, pjRight)},
       {QCoreApplication::translate("TFuelReport", "Cost"), DataStop(kAfter, 0.75, pjRight)},
       {perVolume, DataStop(kAfter, 0.75, pjRight)},
       {perDistance, DataStop(kAfter, 0.75, pjRight)},
       {EconomyUnit(u), DataStop(kAfter, 0.75, pjRight)}}};
}

// Whether both tanks count in the same units: their columns then keep the unit's heading.
bool SameQuantity(const TVehicleTanks& t) {
  return t.UnitsOf(1).volume == t.UnitsOf(2).volume;
}
bool SameEconomy(const TVehicleTanks& t) {
  return t.UnitsOf(1).economy == t.UnitsOf(2).economy;
}

// Two tanks take a column for the tank from the station's room, so the row ends where it always
// did. A column whose unit differs between the tanks is headed by what it holds, and the line
// under the headings says each tank's units.
TFuelColumns FuelColumns(const TVehicleTanks& t) {
  TFuelColumns layout = FuelColumns(t.units);
  if (t.Count() == 1)
    return layout;
  layout.firstLine.insert(1, QString());
  layout.columns[1].data.width = 1.0;
  layout.columns.insert(
      layout.columns.begin() + 1,
      {QCoreApplication::translate("TFuelReport", "Tank"), DataStop(kAfter, 1.0, pjLeft)});
  if (!SameQuantity(t)) {
    layout.columns[4].heading = QCoreApplication::translate("TFuelReport", "Qty");
    layout.columns[6].heading = QCoreApplication::translate("TFuelReport", "Unit");
  }
  if (!SameEconomy(t))
    layout.columns[8].heading = QCoreApplication::translate("TFuelReport", "Economy");
  return layout;
}

// "Petrol: L, L/100 km · Electricity: kWh, kWh/100 km"; empty where the headings name the units.
QString TankUnitsLine(const TVehicleTanks& t) {
  if (t.Count() == 1 || (SameQuantity(t) && SameEconomy(t)))
    return QString();
  QStringList tanks;
  for (int tank : {1, 2}) {
    const TUnits u = t.UnitsOf(tank);
    tanks << QCoreApplication::translate("TFuelReport", "%1: %2, %3")
                 .arg(TankName(t, tank), VolumeUnitShort(u), EconomyUnit(u));
  }
  return tanks.join(QStringLiteral(" \u00b7 "));
}

// A battery's charge in percent: whole where it is, as the importers may bring tenths.
QString Percent(double value) {
  const bool whole = value == std::floor(value);
  return FormatFixed(value, whole ? 0 : 1) + QStringLiteral(" %");
}

// What an electric charge's notes line starts with: the charge's kind, as for fuel, and how full
// the battery was before and after it.
QString ChargeMark(const TFuelRecord& fuel, const TFillEconomy& fill) {
  const bool before = fuel.ChargeBefore >= 0, after = fuel.ChargeAfter >= 0;
  QString span;
  if (before && after)
    span = QCoreApplication::translate("TFuelReport", "from %1 to %2")
               .arg(Percent(fuel.ChargeBefore), Percent(fuel.ChargeAfter));
  else if (before)
    span = QCoreApplication::translate("TFuelReport", "from %1").arg(Percent(fuel.ChargeBefore));
  else if (after)
    span = QCoreApplication::translate("TFuelReport", "to %1").arg(Percent(fuel.ChargeAfter));
  // Each mark is one whole sentence with and one without the span, so that a translation may put
  // the span where its language wants it.
  const bool known = !span.isEmpty();
  QString mark;
  if (fuel.Missed != 0 && fuel.Partial != 0)
    mark = known ? QCoreApplication::translate("TFuelReport",
                                               "Partial charge %1 after a missed one: no economy")
                       .arg(span)
                 : QCoreApplication::translate("TFuelReport",
                                               "Partial charge after a missed one: no economy");
  else if (fuel.Missed != 0)
    mark = known ? QCoreApplication::translate("TFuelReport",
                                               "After a missed charge: no economy; charged %1")
                       .arg(span)
                 : QCoreApplication::translate("TFuelReport", "After a missed charge: no economy");
  else if (fuel.Partial != 0 && fill.closesStretch)
    // With the battery's state known, a partial charge closes its own stretch.
    mark = known ? QCoreApplication::translate("TFuelReport", "Partial charge %1").arg(span)
                 : QCoreApplication::translate("TFuelReport", "Partial charge");
  else if (fuel.Partial != 0)
    mark = known ? QCoreApplication::translate("TFuelReport",
                                               "Partial charge %1: counted in the next full one")
                       .arg(span)
                 : QCoreApplication::translate("TFuelReport",
                                               "Partial charge: counted in the next full one");
  else if (known)
    mark = QCoreApplication::translate("TFuelReport", "Charged %1").arg(span);
  return mark.isEmpty() ? QString() : QLatin1Char('[') + mark + QStringLiteral("] ");
}

// What a marked row's notes line starts with.
QString FillMark(const TFuelRecord& fuel) {
  QString mark;
  if (fuel.Missed != 0 && fuel.Partial != 0)
    mark = QCoreApplication::translate("TFuelReport",
                                       "Partial fill-up after a missed one: no economy");
  else if (fuel.Missed != 0)
    mark = QCoreApplication::translate("TFuelReport", "After a missed fill-up: no economy");
  else if (fuel.Partial != 0)
    mark =
        QCoreApplication::translate("TFuelReport", "Partial fill-up: counted in the next full one");
  return mark.isEmpty() ? QString() : QLatin1Char('[') + mark + QStringLiteral("] ");
}

// Saved tab-stop lists of the body.
constexpr int kDataStops = 1;
// Print restores the stops by these two numbers, so they have to differ and match the ones
// PrintHeadings saves under.
constexpr int kNotesStops = 2;

} // namespace

std::optional<double> Ratio(double numerator, double divisor) {
  return Quotient(numerator, divisor);
}

QStringList FuelRowCells(const TFillUp& fillUp, const TVehicleTanks& tanks) {
  const TFuelRecord& fuel = fillUp.fuel;
  const TFillEconomy& fill = fillUp.figures;
  const TUnits& units = tanks.units; // the currency, which both tanks share
  QStringList cells{FormatRowDate(fuel.Date),
                    LabelText(fuel.StationIntID),
                    FormatFixed(fill.distance),
                    FormatFixed(fuel.Gallons),
                    Money(fuel.Amount, units),
                    MoneyCell(fill.pricePerVolume, units),
                    MoneyCell(fill.costPerDistance, units),
                    FixedCell(fill.economy)};
  if (tanks.Count() == 2)
    cells.insert(1, TankName(tanks, fillUp.tank));
  return cells;
}

QString FuelNotesText(const TFillUp& fillUp, const TVehicleTanks& tanks) {
  const TFuelRecord& fuel = fillUp.fuel;
  const bool charge = tanks.Tank(fillUp.tank).energy == enElectricity;
  return QCoreApplication::translate("TFuelReport", "Notes: %1")
      .arg((charge ? ChargeMark(fuel, fillUp.figures) : FillMark(fuel)) +
           SingleLine(QString::fromStdString(fuel.Comments)));
}

std::vector<TFuelSummaryLine> FuelSummaryLines(const TFuelSums& t, const TUnits& u) {
  TFuelSummaryLine economy;
  // The other displays go by their short names: a longer label would run into the value.
  if (u.economy == euMilesPerUSGallon)
    economy.label = QCoreApplication::translate("TFuelReport", "Ave. %1 per %2:")
                        .arg(DistanceUnitSingular(), VolumeUnitSingular());
  else
    economy.label = QCoreApplication::translate("TFuelReport", "Ave. %1:").arg(EconomyUnit(u));
  economy.value = FixedCell(t.AverageEconomy(u));
  QStringList notes;
  if (LowerIsBetter(u.economy))
    notes << QCoreApplication::translate("TFuelReport", "lower is better");
  if (t.marked)
    // A partial charge that gives the battery's state closes a stretch of its own.
    notes << (MeasureOf(u.volume) == TMeasure::Energy
                  ? QCoreApplication::translate("TFuelReport", "complete stretches only")
                  : QCoreApplication::translate("TFuelReport", "full-to-full fill-ups only"));
  if (!notes.isEmpty())
    economy.note = QLatin1Char('(') + notes.join(QStringLiteral("; ")) + QLatin1Char(')');
  return {
      {QCoreApplication::translate("TFuelReport", "Total %1:").arg(DistanceUnit(u)),
       FormatFixed(t.distance),
       {}},
      {QCoreApplication::translate("TFuelReport", "Total %1:").arg(VolumeUnit(u)),
       FormatFixed(t.volume),
       {}},
      {MeasureOf(u.volume) == TMeasure::Energy
           ? QCoreApplication::translate("TFuelReport", "Total Charging Cost:")
           : QCoreApplication::translate("TFuelReport", "Total Fuel Cost:"),
       Money(t.cost, u),
       {}},
      {QCoreApplication::translate("TFuelReport", "Ave. Cost per %1:").arg(VolumeUnitSingular(u)),
       MoneyCell(t.PricePerVolume(), u),
       {}},
      {QCoreApplication::translate("TFuelReport", "Ave. Cost per %1:").arg(DistanceUnitSingular(u)),
       MoneyCell(t.CostPerDistance(), u),
       {}},
      economy,
  };
}

std::vector<TFuelSummarySection> FuelSummarySections(const TFuelHistory& history, int32_t from,
                                                     int32_t to) {
  const TVehicleTanks& t = history.Tanks();
  if (t.Count() == 1)
    return {{QString(), FuelSummaryLines(history.Sums(from, to), t.units)}};
  std::vector<TFuelSummarySection> sections;
  for (int tank : {1, 2}) {
    const TFuelSums sums = history.Sums(from, to, tank);
    if (sums.fillUps > 0)
      sections.push_back({QCoreApplication::translate("TFuelReport", "Tank %1: %2")
                              .arg(tank)
                              .arg(TankName(t, tank)),
                          FuelSummaryLines(sums, t.UnitsOf(tank))});
  }
  const TFuelSums vehicle = history.Sums(from, to);
  const TUnits& u = t.units;
  sections.push_back(
      {QCoreApplication::translate("TFuelReport", "Both Tanks"),
       {{QCoreApplication::translate("TFuelReport", "Total %1:").arg(DistanceUnit(u)),
         FormatFixed(vehicle.distance),
         {}},
        {QCoreApplication::translate("TFuelReport", "Total Cost:"), Money(vehicle.cost, u), {}},
        {QCoreApplication::translate("TFuelReport", "Ave. Cost per %1:")
             .arg(DistanceUnitSingular(u)),
         MoneyCell(vehicle.CostPerDistance(), u),
         {}}}});
  return sections;
}

std::pair<int32_t, int32_t> FuelReportRange(const TFuelReportChoice& choice) {
  if (!choice.dateRange)
    return {NoDate, NoDate};
  return {IsNoDate(choice.from) ? NoDate : choice.from, IsNoDate(choice.to) ? NoDate : choice.to};
}

// ---------- the report ----------

TFuelReport::TFuelReport(TfmTables& t, const TFuelReportChoice& c) : tables(t), choice(c) {}

QString TFuelReport::Title() const {
  return QCoreApplication::translate("TFuelReport", "Vehicle Fuel Report");
}

QString TFuelReport::Subtitle() const {
  return QCoreApplication::translate("TFuelReport", "For: %1").arg(choice.vehicleText);
}

void TFuelReport::BeforePrint(TBaseReport&) {
  // Read once for the run: every row, every figure and the summary come from it.
  history = TFuelHistory::Read(tables, choice.vehicle);
  tanks = history.Tanks();
}

void TFuelReport::PrintHeadings(TBaseReport& r) {
  const TFuelColumns layout = FuelColumns(tanks);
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
  if (const QString line = TankUnitsLine(tanks); !line.isEmpty()) {
    r.PrintLeftAt(line, 0.55);
    r.NextLine();
  }
  r.NextLine();
}

void TFuelReport::Print(TBaseReport& r) {
  const auto [from, to] = FuelReportRange(choice);
  for (const TFillUp* fillUp : history.InRange(from, to)) {
    r.RestoreTabStops(kDataStops);
    PrintInTabs(r, FuelRowCells(*fillUp, tanks));
    r.ClearTabStops();
    r.RestoreTabStops(kNotesStops);
    r.NextLine();
    r.PrintInTab(FuelNotesText(*fillUp, tanks));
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
  const auto [from, to] = FuelReportRange(choice);
  const auto sections = FuelSummarySections(history, from, to);
  // The summary stays on one page, with the room to spare that one tank's summary always kept:
  // its title, its lines, each part's title and the blank line between parts.
  size_t lines = 2 + sections.size() - 1;
  for (const TFuelSummarySection& section : sections)
    lines += section.lines.size() + (section.title.isEmpty() ? 0 : 1);
  r.NextLine();
  r.NextLine();
  if (r.RemainingLines() < int(lines) + 8)
    r.NextPage();
  r.SetUnderline(true);
  r.PrintCentred(QCoreApplication::translate("TFuelReport", "Fuel Summary"), r.PaperWidth() / 2);
  r.SetUnderline(false);
  r.NextLine();
  r.NextLine();
  for (size_t s = 0; s < sections.size(); ++s) {
    const TFuelSummarySection& section = sections[s];
    if (s > 0) {
      r.NextLine();
      r.NextLine();
    }
    if (!section.title.isEmpty()) {
      r.SetUnderline(true);
      r.PrintLeftAt(section.title, 3.0);
      r.SetUnderline(false);
      r.NextLine();
    }
    for (size_t i = 0; i < section.lines.size(); ++i) {
      if (i > 0)
        r.NextLine();
      const TFuelSummaryLine& line = section.lines[i];
      r.PrintLeftAt(line.label, 3.0);
      r.PrintRightAt(line.value, 5.0);
      if (!line.note.isEmpty())
        r.PrintLeftAt(line.note, 5.1);
    }
  }
}

void TFuelReport::AfterPrint(TBaseReport&) {
  history = TFuelHistory();
}
