/*
 * Turns vehicles' fill-ups and service records into totals, monthly and yearly sums, economy
 * points and prices, then lays them out as text. The overload taking a choice reads the records
 * through the table layer and hands them to the one that computes. That one lets a fuel history
 * pick and chain each vehicle's fill-ups, sums into maps keyed by month, year and service item,
 * and derives the ratios only once all the sums are in. The text functions work from the finished
 * TStatistics alone, where an empty optional becomes a blank cell.
 */
#include "charts/auStatistics.h"

#include "core/auEconomy.h"
#include "core/auFuelHistory.h"
#include "core/auFormats.h"
#include "core/auLabelList.h"
#include "core/auTables.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Named items beyond this many go into "Other", so serviceItems has at most six entries.
constexpr int kShownItems = 5;

// The sums of one month while the records are gone through; the service items by id.
struct TMonthSums {
  double distance = 0;
  double fuelCost = 0;
  double serviceCost = 0;
  std::map<int32_t, double> serviceByItem;
};

// A tank's figures while the fill-ups are gone through, with the sums of its complete stretches.
struct TTankSums {
  TTankStatistics figures;
  // Fuel and distance of closed stretches only, kept apart from figures.volume, which the average
  // price is taken over.
  double completeDistance = 0, completeVolume = 0;
};

// The figures that follow from a tank's sums and points once every fill-up is in.
void Finish(TTankSums& sums) {
  TTankStatistics& t = sums.figures;
  // The average comes from the sums, not from the points, so a long stretch weighs more: 300 over
  // 10 and 100 over 5 give 400 / 15 = 26.7 in distance per volume, where the mean of 30 and 20
  // would be 25.
  t.averageEconomy = Economy(sums.completeDistance, sums.completeVolume, t.units);
  t.pricePerVolume = Quotient(t.cost, t.volume);
  // Points arrive one vehicle after another, so with several vehicles they are not in date order
  // yet. Those of the same day keep the order they were added in.
  std::stable_sort(t.economy.begin(), t.economy.end(),
                   [](const TEconomyPoint& a, const TEconomyPoint& b) { return a.date < b.date; });
  std::stable_sort(t.prices.begin(), t.prices.end(),
                   [](const TPricePoint& a, const TPricePoint& b) { return a.date < b.date; });
  // In units such as litres per 100 km the smaller figure is the better one, which swaps both
  // comparisons below. They are strict and the points are sorted, so of equal figures the earliest
  // is kept: 30, 35, 35 with higher better gives the first 35. A single point is both best and
  // worst.
  const bool lower = LowerIsBetter(t.units.economy);
  for (const TEconomyPoint& p : t.economy) {
    if (!t.best || (lower ? p.economy < t.best->economy : p.economy > t.best->economy))
      t.best = p;
    if (!t.worst || (lower ? p.economy > t.worst->economy : p.economy < t.worst->economy))
      t.worst = p;
  }
}

// A vehicle's tanks, fill-ups and service records.
TVehicleRecords ReadVehicle(TfmTables& tables, int32_t vehicle) {
  TVehicleRecords r;
  r.tanks = TanksOfVehicle(tables, vehicle);
  const TKeyRange ofVehicle = TKeyRange::Equal({IdKey(vehicle)});
  r.fuel = tables.Rows(ixFuelVehicle, ofVehicle);
  r.service = tables.Rows(ixServiceVehicle, ofVehicle);
  return r;
}

QString Fixed(const std::optional<double>& value, const QString& unit) {
  // A missing value gives an empty text, while a zero is still printed with its unit.
  return value ? FormatFixed(*value) + QLatin1Char(' ') + unit : QString();
}

QString Money(const std::optional<double>& value, const TUnits& units) {
  return value ? FormatMoney(*value, units) : QString();
}

QString EconomyAt(const std::optional<TEconomyPoint>& point, const TUnits& units) {
  if (!point)
    return QString();
  // Both arguments go in with one call, so a percent sign in the first text cannot be taken for a
  // placeholder of the second.
  return QCoreApplication::translate("TStatistics", "%1 on %2")
      .arg(FormatFixed(point->economy) + QLatin1Char(' ') + EconomyUnit(units),
           FormatRowDate(point->date));
}

} // namespace

int32_t MonthOfDay(int32_t day) {
  const QDate date = DayNumberToQDate(day);
  // Months are consecutive across a year's end, so they can be counted and looped over: December
  // 2023 is 24287 and January 2024 is 24288. Callers here sort out NoDate first.
  return date.year() * 12 + date.month() - 1;
}

TStatistics ComputeStatistics(std::vector<TVehicleRecords> vehicles, int32_t from, int32_t to,
                              const std::function<QString(int32_t)>& itemName) {
  TStatistics s;
  // Without vehicles the units keep their defaults, the loops do nothing and the sums stay zero.
  if (!vehicles.empty())
    s.units = vehicles.front().tanks.units;
  for (const TVehicleRecords& v : vehicles) {
    // Checked for every vehicle before anything is summed, since even the money would not add up.
    // Differing measures only clear a flag below, because costs can still be summed.
    if (CurrencyCode(v.tanks.units) != CurrencyCode(s.units))
      throw ERovanta(QCoreApplication::translate(
          "TStatistics",
          "The vehicles keep their costs in different currencies; choose one vehicle."));
    if (!v.tanks.units.SameMeasures(s.units))
      s.sameMeasures = false;
    // A second tank's fuel is of a unit of its own, which no other vehicle's fuel adds up with.
    if (v.tanks.second && vehicles.size() > 1)
      s.sameMeasures = false;
  }
  const bool perTank = vehicles.size() == 1 && vehicles.front().tanks.second;
  // A record without a date belongs to no month or year and to no range: it is not counted.
  const auto counted = [&](int32_t day) {
    // Applied to the service records only; for fill-ups the fuel history applies the same range.
    return !IsNoDate(day) && (IsNoDate(from) || day >= from) && (IsNoDate(to) || day <= to);
  };

  // The economy and prices of the one tank (of every vehicle counted), or of each of two.
  std::vector<TTankSums> tanks(perTank ? 2 : 1);
  tanks.front().figures.units = s.units;
  if (perTank) {
    const TVehicleTanks t = vehicles.front().tanks;
    for (int tank : {1, 2}) {
      // Tank numbers start at 1 and slots at 0, here and wherever a fill-up's tank picks its slot.
      TTankStatistics& f = tanks[size_t(tank - 1)].figures;
      f.tank = tank;
      f.name = TankName(t, tank);
      f.units = t.UnitsOf(tank);
    }
  }
  std::map<int32_t, TMonthSums> months;
  std::map<int, TYearFigures> years;
  std::map<int32_t, double> itemCost;
  // Makes the year on first use and gives it a slot per tank, so indexing tanks by slot is valid.
  // Resizing again to the same size keeps the sums already there.
  const auto year = [&](int32_t day) -> TYearFigures& {
    const int y = DayNumberToQDate(day).year();
    TYearFigures& f = years[y];
    f.year = y;
    f.tanks.resize(perTank ? tanks.size() : 0);
    return f;
  };

  for (TVehicleRecords& v : vehicles) {
    // A copy, so that the display units can be replaced without touching the vehicle's record.
    TVehicleTanks vehicleTanks = v.tanks;
    // Economy in the one display of the statistics where the vehicles' measures agree.
    if (s.sameMeasures)
      vehicleTanks.units = s.units;
    // This empties v.fuel; from here on the fill-ups are reached through the history only.
    const TFuelHistory history(std::move(v.fuel), vehicleTanks);
    const TFuelSums sums = history.Sums(from, to);
    s.fillUps += sums.fillUps;
    s.distance += sums.distance;
    s.fuelVolume += sums.volume;
    s.fuelCost += sums.cost;
    if (perTank) {
      for (TTankSums& tank : tanks) {
        const TFuelSums of = history.Sums(from, to, tank.figures.tank);
        // Assigned rather than added, as two tanks are told apart only when there is a single
        // vehicle.
        tank.figures.fillUps = of.fillUps;
        tank.figures.volume = of.volume;
        tank.figures.cost = of.cost;
        tank.completeDistance = of.stretchDistance;
        tank.completeVolume = of.stretchVolume;
      }
    } else {
      // The single slot gathers the closed stretches of every vehicle.
      tanks.front().completeDistance += sums.stretchDistance;
      tanks.front().completeVolume += sums.stretchVolume;
    }
    for (const TFillUp* fillUp : history.InRange(from, to)) {
      const TFuelRecord& fuel = fillUp->fuel;
      const TFillEconomy& e = fillUp->figures;
      const size_t at = perTank ? size_t(fillUp->tank - 1) : 0;
      TTankStatistics& tank = tanks[at].figures;
      if (e.pricePerVolume && !IsNoDate(fuel.Date))
        tank.prices.push_back({fuel.Date, *e.pricePerVolume});
      // A fill-up without a date belongs to no month and no year, and to no point of a chart.
      if (IsNoDate(fuel.Date))
        continue;
      TMonthSums& m = months[MonthOfDay(fuel.Date)];
      m.distance += e.distance;
      m.fuelCost += fuel.Amount;
      TYearFigures& y = year(fuel.Date);
      y.distance += e.distance;
      y.fuelCost += fuel.Amount;
      // With two tanks the volume and stretches go to the tank's year and the year's own stay
      // zero; otherwise they go to the year itself.
      TTankYear* tankYear = perTank ? &y.tanks[at] : nullptr;
      (tankYear ? tankYear->volume : y.fuelVolume) += fuel.Gallons;
      if (e.closesStretch) {
        // A stretch counts whole at the date of its closing fill-up: one begun in December and
        // closed in January belongs to the new year. The economy is read unchecked, so
        // closesStretch must imply that it has a value.
        tank.economy.push_back({fuel.Date, *e.economy, e.stretchDistance, e.stretchVolume});
        (tankYear ? tankYear->completeDistance : y.completeDistance) += e.stretchDistance;
        (tankYear ? tankYear->completeVolume : y.completeVolume) += e.stretchVolume;
      }
    }
    for (const TServiceRecord& service : v.service) {
      if (!counted(service.Date))
        continue;
      ++s.services;
      s.serviceCost += service.Cost;
      TMonthSums& m = months[MonthOfDay(service.Date)];
      m.serviceCost += service.Cost;
      // Kept under the item's id for now, because which items are shown apart is known only after
      // every vehicle is in.
      m.serviceByItem[service.ItemIntId] += service.Cost;
      year(service.Date).serviceCost += service.Cost;
      itemCost[service.ItemIntId] += service.Cost;
    }
  }

  // The items shown apart: the named ones of the largest cost; the rest, and records without an
  // item, together as "Other".
  std::vector<std::pair<int32_t, TServiceItemShare>> named;
  for (const auto& [id, cost] : itemCost) {
    // A negative id means no item and is not looked up. Items whose name is blank are left out of
    // the named ones too, so their cost ends up in "Other".
    const QString name = id < 0 ? QString() : itemName(id).trimmed();
    if (!name.isEmpty())
      named.push_back({id, {name, cost}});
  }
  // Largest cost first; equal costs go by name, so that the choice of the last item shown does not
  // hang on the ids.
  std::stable_sort(named.begin(), named.end(), [](const auto& a, const auto& b) {
    return a.second.cost != b.second.cost ? a.second.cost > b.second.cost
                                          : a.second.name < b.second.name;
  });
  if (named.size() > kShownItems)
    named.resize(kShownItems);
  // From item id to its place in serviceItems, which is also its place in each month's
  // serviceByItem.
  std::map<int32_t, size_t> shownAt;
  for (const auto& [id, share] : named) {
    shownAt[id] = s.serviceItems.size();
    s.serviceItems.push_back(share);
  }
  // True as soon as one id is not shown. With eight ids of which five are shown, "Other" sums the
  // remaining three, and it must stay last because the months below find it there.
  if (itemCost.size() > shownAt.size()) {
    TServiceItemShare other{QCoreApplication::translate("TStatistics", "Other"), 0};
    for (const auto& [id, cost] : itemCost)
      if (!shownAt.count(id))
        other.cost += cost;
    s.serviceItems.push_back(other);
  }

  // Without a dated record there is no first month and nothing to divide by, so costPerMonth stays
  // empty.
  if (!months.empty()) {
    const int32_t first = months.begin()->first, last = months.rbegin()->first;
    // Steps through the gaps as well: records in November 2023 and February 2024 run from 24286 to
    // 24289, four months, so a total of 200 is 50 per month.
    for (int32_t month = first; month <= last; ++month) {
      TMonthFigures f;
      f.month = month;
      f.serviceByItem.assign(s.serviceItems.size(), 0);
      if (auto it = months.find(month); it != months.end()) {
        f.distance = it->second.distance;
        f.fuelCost = it->second.fuelCost;
        f.serviceCost = it->second.serviceCost;
        for (const auto& [id, cost] : it->second.serviceByItem) {
          auto at = shownAt.find(id);
          // An id not found was left out of the shown items, so "Other" exists and is the last
          // entry.
          f.serviceByItem[at != shownAt.end() ? at->second : s.serviceItems.size() - 1] += cost;
        }
      }
      s.months.push_back(std::move(f));
    }
    // Counted between the first and last month with a record, not between the bounds chosen.
    s.monthCount = last - first + 1;
    s.costPerMonth = s.TotalCost() / s.monthCount;
  }
  // The map gives the years in ascending order. Unlike months, years without a record are not
  // filled in.
  for (auto& [y, f] : years) {
    if (s.sameMeasures) {
      f.economy = Economy(f.completeDistance, f.completeVolume, s.units);
      f.costPerDistance = Quotient(f.TotalCost(), f.distance);
      for (size_t i = 0; i < f.tanks.size(); ++i)
        f.tanks[i].economy =
            Economy(f.tanks[i].completeDistance, f.tanks[i].completeVolume, tanks[i].figures.units);
    }
    s.years.push_back(f);
  }

  if (!s.sameMeasures) {
    // Distances and fuel of different units do not add up: only the money is summed.
    for (TMonthFigures& m : s.months)
      m.distance = 0;
    // Leaves before the ratios, so cost per distance, economy and prices stay empty and the points
    // gathered so far are dropped.
    return s;
  }
  s.costPerDistance = Quotient(s.TotalCost(), s.distance);
  for (TTankSums& tank : tanks)
    Finish(tank);
  // Two tanks keep their figures separately, and the overall economy and prices stay empty;
  // StatisticsLines and YearTable tell the two cases apart by whether s.tanks is empty.
  if (perTank) {
    for (TTankSums& tank : tanks)
      s.tanks.push_back(std::move(tank.figures));
    return s;
  }
  TTankStatistics& one = tanks.front().figures;
  s.averageEconomy = one.averageEconomy;
  s.best = one.best;
  s.worst = one.worst;
  s.economy = std::move(one.economy);
  s.prices = std::move(one.prices);
  return s;
}

TStatistics ComputeStatistics(TfmTables& tables, const TStatisticsChoice& choice) {
  std::vector<int32_t> ids;
  // Any negative id stands for every vehicle in the cached list.
  if (choice.vehicle >= 0) {
    ids.push_back(choice.vehicle);
  } else {
    for (const TVehicleRecord& v : VehicleList)
      ids.push_back(v.InternalID);
  }
  std::vector<TVehicleRecords> vehicles;
  for (int32_t id : ids)
    vehicles.push_back(ReadVehicle(tables, id));
  TStatistics s = ComputeStatistics(std::move(vehicles), choice.from, choice.to, &LabelText);
  // Set here because the overload working on records does not know whether every vehicle was asked
  // for.
  s.allVehicles = choice.vehicle < 0;
  return s;
}

std::vector<double> MovingAverage(const std::vector<TEconomyPoint>& points, const TUnits& units,
                                  int window) {
  std::vector<double> out;
  out.reserve(points.size());
  double distance = 0, volume = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    distance += points[i].distance;
    volume += points[i].volume;
    // Running sums: with a window of 5, point 5 takes out point 0 and leaves points 1 to 5. The
    // first points are averaged over as many as there are so far. The window should be at least 1.
    if (i >= size_t(window)) {
      distance -= points[i - window].distance;
      volume -= points[i - window].volume;
    }
    // Where the sums give no economy the point's own stands in, so the result has one value per
    // point and lines up with them.
    out.push_back(Economy(distance, volume, units).value_or(points[i].economy));
  }
  return out;
}

std::vector<std::pair<QString, QString>> StatisticsLines(const TStatistics& s) {
  const TUnits& u = s.units;
  // Distance and fuel sums hold a number even when the vehicles' units differ, so the flag has to
  // blank them here.
  const auto measure = [&](double value) -> std::optional<double> {
    return s.sameMeasures ? std::optional<double>(value) : std::nullopt;
  };
  // A vehicle of two tanks has the fuel and economy lines of each tank after its own lines, which
  // are over both tanks.
  const bool oneTank = s.tanks.empty();
  std::vector<std::pair<QString, QString>> lines = {
      {QCoreApplication::translate("TStatistics", "Fill-Ups:"), QString::number(s.fillUps)},
      {QCoreApplication::translate("TStatistics", "Service Records:"), QString::number(s.services)},
      {QCoreApplication::translate("TStatistics", "Distance:"),
       Fixed(measure(s.distance), DistanceUnitShort(u))}};
  if (oneTank)
    lines.push_back({QCoreApplication::translate("TStatistics", "Fuel Bought:"),
                     Fixed(measure(s.fuelVolume), VolumeUnitShort(u))});
  lines.push_back(
      {QCoreApplication::translate("TStatistics", "Fuel Cost:"), FormatMoney(s.fuelCost, u)});
  lines.push_back(
      {QCoreApplication::translate("TStatistics", "Service Cost:"), FormatMoney(s.serviceCost, u)});
  lines.push_back(
      {QCoreApplication::translate("TStatistics", "Total Cost:"), FormatMoney(s.TotalCost(), u)});
  if (oneTank)
    lines.push_back({QCoreApplication::translate("TStatistics", "Average Economy:"),
                     Fixed(s.averageEconomy, EconomyUnit(u))});
  lines.push_back(
      {QCoreApplication::translate("TStatistics", "Cost per %1:").arg(DistanceUnitSingular(u)),
       Money(s.costPerDistance, u)});
  lines.push_back(
      {QCoreApplication::translate("TStatistics", "Cost per Month:"), Money(s.costPerMonth, u)});
  if (oneTank) {
    lines.push_back(
        {QCoreApplication::translate("TStatistics", "Best Economy:"), EconomyAt(s.best, u)});
    lines.push_back(
        {QCoreApplication::translate("TStatistics", "Worst Economy:"), EconomyAt(s.worst, u)});
  }
  // Each tank's lines under its name, labelled as those of a vehicle of one tank.
  for (const TTankStatistics& t : s.tanks) {
    const TUnits& tu = t.units;
    // The heading's empty value marks the start of a tank's block. Money and measures below it are
    // written in the tank's units.
    lines.insert(
        lines.end(),
        {{t.name, QString()},
         {QCoreApplication::translate("TStatistics", "Fill-Ups:"), QString::number(t.fillUps)},
         {QCoreApplication::translate("TStatistics", "Fuel Bought:"),
          Fixed(t.volume, VolumeUnitShort(tu))},
         {QCoreApplication::translate("TStatistics", "Fuel Cost:"), FormatMoney(t.cost, tu)},
         {QCoreApplication::translate("TStatistics", "Average Economy:"),
          Fixed(t.averageEconomy, EconomyUnit(tu))},
         {QCoreApplication::translate("TStatistics", "Price per %1:").arg(VolumeUnitSingular(tu)),
          Money(t.pricePerVolume, tu)},
         {QCoreApplication::translate("TStatistics", "Best Economy:"), EconomyAt(t.best, tu)},
         {QCoreApplication::translate("TStatistics", "Worst Economy:"), EconomyAt(t.worst, tu)}});
  }
  return lines;
}

std::vector<QStringList> YearTable(const TStatistics& s) {
  const TUnits& u = s.units;
  // A vehicle of two tanks has each tank's volume and economy in a column of its own.
  QStringList volumes, economies;
  if (s.tanks.empty()) {
    volumes << VolumeUnit(u);
    economies << EconomyUnit(u);
  }
  for (const TTankStatistics& t : s.tanks) {
    volumes << t.name + QLatin1Char(' ') + VolumeUnit(t.units);
    economies << t.name + QLatin1Char(' ') + EconomyUnit(t.units);
  }
  std::vector<QStringList> rows;
  // The rows below must follow this order of columns: eight for one tank, ten for two, which add a
  // volume and an economy.
  rows.push_back(
      QStringList{QCoreApplication::translate("TStatistics", "Year"), DistanceUnit(u)}
      << volumes << QCoreApplication::translate("TStatistics", "Fuel Cost")
      << QCoreApplication::translate("TStatistics", "Service Cost")
      << QCoreApplication::translate("TStatistics", "Total Cost") << economies
      << QCoreApplication::translate("TStatistics", "Cost/%1").arg(DistanceUnitSingular(u)));
  const auto figure = [](const std::optional<double>& value) {
    return value ? FormatFixed(*value) : QString();
  };
  for (const TYearFigures& y : s.years) {
    volumes.clear();
    economies.clear();
    if (s.tanks.empty()) {
      volumes << (s.sameMeasures ? FormatFixed(y.fuelVolume) : QString());
      economies << figure(y.economy);
    }
    // A year has as many tank slots as s.tanks has entries, in the same order, so the cells fall
    // under their headings.
    for (const TTankYear& t : y.tanks) {
      volumes << FormatFixed(t.volume);
      economies << figure(t.economy);
    }
    rows.push_back(
        QStringList{QString::number(y.year), s.sameMeasures ? FormatFixed(y.distance) : QString()}
        << volumes << FormatMoney(y.fuelCost, u) << FormatMoney(y.serviceCost, u)
        << FormatMoney(y.TotalCost(), u) << economies << Money(y.costPerDistance, u));
  }
  return rows;
}

QString StatisticsText(const TStatistics& s, const QString& title) {
  QStringList out{title, QString()};
  const auto lines = StatisticsLines(s);
  qsizetype labelWidth = 0;
  for (const auto& line : lines)
    labelWidth = std::max(labelWidth, line.first.size());
  // Values line up two spaces after the longest label: if that has 16 characters, "Distance:" is
  // padded to 18. Trimming takes the padding off lines without a value.
  for (const auto& [label, value] : lines)
    out << (label.leftJustified(labelWidth + 2) + value).trimmed();
  out << QString();
  const std::vector<QStringList> table = YearTable(s);
  // The heading row is there even without years, so the first row can set the number of columns.
  std::vector<qsizetype> widths(table.front().size(), 0);
  for (const QStringList& row : table)
    for (qsizetype c = 0; c < row.size(); ++c)
      widths[c] = std::max(widths[c], row[c].size());
  for (const QStringList& row : table) {
    QStringList cells;
    // Years are set to the left and figures to the right, so the digits of a column line up.
    for (qsizetype c = 0; c < row.size(); ++c)
      cells << (c == 0 ? row[c].leftJustified(widths[c]) : row[c].rightJustified(widths[c]));
    // A blank last cell is padded with spaces, which the trimming removes; the left-set year keeps
    // the start of the line in place.
    out << cells.join(QStringLiteral("  ")).trimmed();
  }
  return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
