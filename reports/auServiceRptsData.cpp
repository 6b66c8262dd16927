/*
 * Turns the choices of a service report into columns, row cells and an ordered set of records, and
 * prints them. Layout and ServiceRowCells each spell out the column order for a sort choice, so a
 * change in one needs the same change in the other. In a run, BeforePrint loads the units and the
 * rows, PrintHeadings prepares the tab stops of a page, Print writes the rows and the total, and
 * AfterPrint drops the rows. The headings depend on the units, so BeforePrint must come first.
 */
#include "reports/auServiceRptsData.h"

#include "core/auFormats.h"
#include "core/auLabelList.h"
#include "core/auTables.h"
#include "core/auTools.h"

#include <QCoreApplication>

namespace {

// Cost first; the date layout swaps the first two headings and cells but keeps the
// justifications, column by column; miles leads with the reading.
std::vector<TReportColumn> Layout(TServiceSort sort, const TUnits& units) {
  // A reading in kilometres is no mileage: its heading says what it is.
  const QString cost = QCoreApplication::translate("TServiceReport", "Cost"),
                date = QCoreApplication::translate("TServiceReport", "Date"),
                mileage = units.distance == duMiles
                              ? QCoreApplication::translate("TServiceReport", "Mileage")
                              : QCoreApplication::translate("TServiceReport", "Odom. (%1)")
                                    .arg(DistanceUnitShort(units));
  std::vector<TReportColumn> columns;
  // Both layouts hold the same first four columns in a different order, and with the three added
  // below their widths come to 7.3 either way.
  if (sort == ssMiles)
    columns = {
        {mileage, DataStop(0.5, 0.8, pjRight)},
        {date, DataStop(kAfter, 0.75, pjRight)},
        {cost, DataStop(kAfter, 0.75, pjCenter)},
        {QCoreApplication::translate("TServiceReport", "Item"), DataStop(kAfter, 1.75, pjLeft)}};
  else
    columns = {
        {sort == ssDate ? date : cost, DataStop(0.4, 0.75, pjRight)},
        {sort == ssDate ? cost : date, DataStop(kAfter, 0.75, pjCenter)},
        {QCoreApplication::translate("TServiceReport", "Item"), DataStop(kAfter, 1.75, pjLeft)},
        {mileage, DataStop(kAfter, 0.8, pjRight)}};
  columns.push_back(
      {QCoreApplication::translate("TServiceReport", "Invoice"), DataStop(kAfter, 0.75, pjLeft)});
  columns.push_back(
      {QCoreApplication::translate("TServiceReport", "Station"), DataStop(kAfter, 1.5, pjLeft)});
  columns.push_back(
      {QCoreApplication::translate("TServiceReport", "Technician"), DataStop(kAfter, 1.0, pjLeft)});
  return columns;
}

} // namespace

std::vector<TReportColumn> ServiceColumns(TServiceSort sort, const TUnits& units) {
  // A value outside the enum gets the cost layout, the same fallback that ServiceRowCells uses.
  return Layout(sort == ssDate || sort == ssMiles ? sort : ssCost, units);
}

QStringList ServiceRowCells(const TServiceRecord& s, TServiceSort sort, const TUnits& units) {
  const QString cost = FormatMoney(s.Cost, units);
  const QString date = FormatRowDate(s.Date);
  const QString item = LabelText(s.ItemIntId);
  const QString miles = FormatFixed(s.Odom);
  const QString invoice = s.Invoice.ToQString();
  const QString station = LabelText(s.StationIntID);
  const QString tech = LabelText(s.TechIntID);
  switch (sort) {
  case ssDate:
    return {date, cost, item, miles, invoice, station, tech};
  case ssMiles:
    return {miles, date, cost, item, invoice, station, tech};
  case ssCost:
    break;
  }
  // Reached for ssCost and for a value that matches no case.
  return {cost, date, item, miles, invoice, station, tech};
}

QString ServiceDetailsText(const TServiceRecord& s) {
  if (s.Comments.empty())
    return QString();
  return QCoreApplication::translate("TServiceReport", "Details: %1")
      .arg(SingleLine(QString::fromStdString(s.Comments)));
}

QString ServiceTotalText(double total, const TUnits& units) {
  // Written as a negation so that a total that is not a number also gives no line.
  if (!(total > 0))
    return QString();
  return QCoreApplication::translate("TServiceReport", "Total Repairs: %1")
      .arg(FormatMoney(total, units));
}

std::vector<TServiceRecord> SelectServiceRows(TfmTables& tables, const TServiceReportChoice& c) {
  const ff2::TKeyValue vehicle = IdKey(c.vehicle);
  // This start value serves the date sort, whose case below sets only the range; the other cases
  // replace the index.
  TIndex<TServiceRecord> index = ixServiceVehicleDate;
  TKeyRange range;
  if (c.repair) {
    index = ixServiceVehicleItemDate;
    // Vehicle and item are the same at both ends, so only the day varies and the records come in
    // date order. The sort choice is not consulted here.
    range = TKeyRange::Between({vehicle, IdKey(c.item), DayKey(FirstDayNumber)},
                               {vehicle, IdKey(c.item), DayKey(LastDayNumber)});
  } else {
    switch (c.sort) {
    case ssCost:
      index = ixServiceVehicleCost;
      range = TKeyRange::Between({vehicle, 0.0}, {vehicle, 1000000.0});
      break;
    case ssDate:
      range =
          TKeyRange::Between({vehicle, DayKey(FirstDayNumber)}, {vehicle, DayKey(LastDayNumber)});
      break;
    case ssMiles:
      // Every reading the odometer field takes, ten digits included.
      index = ixServiceVehicleOdom;
      range = TKeyRange::Equal({vehicle});
      break;
    }
  }
  std::vector<TServiceRecord> rows;
  // The order comes from the index alone, with no sorting afterwards; descending walks the same
  // range backwards. Records are copied, so the rows remain usable after the walk.
  tables.Walk(index, range, !c.descending, [&rows](const TServiceRecord& r) {
    rows.push_back(r);
    return true;
  });
  return rows;
}

// ---------- the report ----------

TServiceReport::TServiceReport(TfmTables& t, const TServiceReportChoice& c)
    : tables(t), choice(c) {}

QString TServiceReport::Title() const {
  return QCoreApplication::translate("TServiceReport", "Vehicle Service Report");
}

QString TServiceReport::Subtitle() const {
  return QCoreApplication::translate("TServiceReport", "Vehicle: %1").arg(choice.vehicleText);
}

void TServiceReport::BeforePrint(TBaseReport&) {
  units = UnitsOfVehicle(tables, choice.vehicle);
  rows = SelectServiceRows(tables, choice);
}

void TServiceReport::PrintHeadings(TBaseReport& r) {
  const std::vector<TReportColumn> columns = ServiceColumns(choice.sort, units);
  SetHeadingStops(r, columns, blAll);
  r.SaveTabStops(1);
  PrintColumnHeadings(r, columns);
  SetDataStops(r, columns);
  // The slot depends on the sort: 1 for cost, 2 for date, 3 for miles. For cost this replaces the
  // heading stops saved above, which have been used by then and are built anew for the next
  // headings.
  r.SaveTabStops(choice.sort + 1);
  r.NextLine();
  r.NextLine();
}

void TServiceReport::Print(TBaseReport& r) {
  // Must be the slot that PrintHeadings saved the data stops in.
  const int dataStops = choice.sort + 1;
  double total = 0;
  for (const TServiceRecord& service : rows) {
    // Needed for each record, because a details line before it has cleared the stops.
    r.RestoreTabStops(dataStops);
    PrintInTabs(r, ServiceRowCells(service, choice.sort, units));
    total += service.Cost;
    r.NextLine();
    if (const QString details = ServiceDetailsText(service); !details.isEmpty()) {
      r.ClearTabStops();
      // One boxed stop across the row. The stops are cleared before it so that the text lands in
      // this box, and again after it so that the box does not carry over.
      r.SetTabStop(0.5, pjLeft, 7.2, 3, blAll, 0);
      r.PrintInTab(details);
      r.ClearTabStops();
      r.NextLine();
      r.NextLine();
    }
    // With 11 lines left the page goes on, with 10 a new one starts. The test also runs after the
    // last record, which leaves room for the total two lines further down.
    if (r.RemainingLines() < 11)
      r.NextPage();
  }
  if (const QString line = ServiceTotalText(total, units); !line.isEmpty()) {
    r.NextLine();
    r.NextLine();
    r.PrintCentred(line, r.PaperWidth() / 2);
  }
}

void TServiceReport::AfterPrint(TBaseReport&) {
  // The records are needed only during a run; BeforePrint reads them again for the next one.
  rows.clear();
}
