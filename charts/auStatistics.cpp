#include "charts/auStatistics.h"

#include "core/auEconomy.h"
#include "core/auFuelHistory.h"
#include "core/auFormats.h"
#include "core/auLabelList.h"
#include "core/auTables.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr int kShownItems = 5;

// The sums of one month while the records are gone through; the service items by id.
struct TMonthSums {
  double distance = 0;
  double fuelCost = 0;
  double serviceCost = 0;
  std::map<int32_t, double> serviceByItem;
};

// A vehicle's units, fill-ups and service records.
TVehicleRecords ReadVehicle(TfmTables& tables, int32_t vehicle) {
  TVehicleRecords r;
  r.units = UnitsOfVehicle(tables, vehicle);
  const TKeyRange ofVehicle = TKeyRange::Equal({IdKey(vehicle)});
  r.fuel = tables.Rows(ixFuelVehicle, ofVehicle);
  r.service = tables.Rows(ixServiceVehicle, ofVehicle);
  return r;
}

QString Fixed(const std::optional<double>& value, const QString& unit) {
  return value ? FormatFixed(*value) + QLatin1Char(' ') + unit : QString();
}

QString Money(const std::optional<double>& value, const TUnits& units) {
  return value ? FormatMoney(*value, units) : QString();
}

QString EconomyAt(const std::optional<TEconomyPoint>& point, const TUnits& units) {
  if (!point)
    return QString();
  return FormatFixed(point->economy) + QLatin1Char(' ') + EconomyUnit(units) +
         QStringLiteral(" on ") + FormatRowDate(point->date);
}

} // namespace

int32_t MonthOfDay(int32_t day) {
  const QDate date = DayNumberToQDate(day);
  return date.year() * 12 + date.month() - 1;
}

TStatistics ComputeStatistics(std::vector<TVehicleRecords> vehicles, int32_t from, int32_t to,
                              const std::function<QString(int32_t)>& itemName) {
  TStatistics s;
  if (!vehicles.empty())
    s.units = vehicles.front().units;
  for (const TVehicleRecords& v : vehicles) {
    if (CurrencyCode(v.units) != CurrencyCode(s.units))
      throw ERovanta("The vehicles keep their costs in different currencies; choose one vehicle.");
    if (!v.units.SameMeasures(s.units))
      s.sameMeasures = false;
  }
  // A record without a date belongs to no month or year and to no range: it is not counted.
  const auto counted = [&](int32_t day) {
    return !IsNoDate(day) && (IsNoDate(from) || day >= from) && (IsNoDate(to) || day <= to);
  };

  std::map<int32_t, TMonthSums> months;
  std::map<int, TYearFigures> years;
  std::map<int32_t, double> itemCost;
  double completeDistance = 0, completeVolume = 0;
  const auto year = [&](int32_t day) -> TYearFigures& {
    const int y = DayNumberToQDate(day).year();
    TYearFigures& f = years[y];
    f.year = y;
    return f;
  };

  for (TVehicleRecords& v : vehicles) {
    // Economy in the one display of the statistics where the vehicles' measures agree.
    const TFuelHistory history(std::move(v.fuel), s.sameMeasures ? s.units : v.units);
    const TFuelSums sums = history.Sums(from, to);
    s.fillUps += sums.fillUps;
    s.distance += sums.distance;
    s.fuelVolume += sums.volume;
    s.fuelCost += sums.cost;
    completeDistance += sums.stretchDistance;
    completeVolume += sums.stretchVolume;
    for (const TFillUp* fillUp : history.InRange(from, to)) {
      const TFuelRecord& fuel = fillUp->fuel;
      const TFillEconomy& e = fillUp->figures;
      if (e.pricePerVolume && !IsNoDate(fuel.Date))
        s.prices.push_back({fuel.Date, *e.pricePerVolume});
      // A fill-up without a date belongs to no month and no year, and to no point of a chart.
      if (IsNoDate(fuel.Date))
        continue;
      TMonthSums& m = months[MonthOfDay(fuel.Date)];
      m.distance += e.distance;
      m.fuelCost += fuel.Amount;
      TYearFigures& y = year(fuel.Date);
      y.distance += e.distance;
      y.fuelVolume += fuel.Gallons;
      y.fuelCost += fuel.Amount;
      if (e.closesStretch) {
        s.economy.push_back({fuel.Date, *e.economy, e.stretchDistance, e.stretchVolume});
        y.completeDistance += e.stretchDistance;
        y.completeVolume += e.stretchVolume;
      }
    }
    for (const TServiceRecord& service : v.service) {
      if (!counted(service.Date))
        continue;
      ++s.services;
      s.serviceCost += service.Cost;
      TMonthSums& m = months[MonthOfDay(service.Date)];
      m.serviceCost += service.Cost;
      m.serviceByItem[service.ItemIntId] += service.Cost;
      year(service.Date).serviceCost += service.Cost;
      itemCost[service.ItemIntId] += service.Cost;
    }
  }

  // The items shown apart: the named ones of the largest cost; the rest, and records without an
  // item, together as "Other".
  std::vector<std::pair<int32_t, TServiceItemShare>> named;
  for (const auto& [id, cost] : itemCost) {
    const QString name = id < 0 ? QString() : itemName(id).trimmed();
    if (!name.isEmpty())
      named.push_back({id, {name, cost}});
  }
  std::stable_sort(named.begin(), named.end(), [](const auto& a, const auto& b) {
    return a.second.cost != b.second.cost ? a.second.cost > b.second.cost
                                          : a.second.name < b.second.name;
  });
  if (named.size() > kShownItems)
    named.resize(kShownItems);
  std::map<int32_t, size_t> shownAt;
  for (const auto& [id, share] : named) {
    shownAt[id] = s.serviceItems.size();
    s.serviceItems.push_back(share);
  }
  if (itemCost.size() > shownAt.size()) {
    TServiceItemShare other{QStringLiteral("Other"), 0};
    for (const auto& [id, cost] : itemCost)
      if (!shownAt.count(id))
        other.cost += cost;
    s.serviceItems.push_back(other);
  }

  if (!months.empty()) {
    const int32_t first = months.begin()->first, last = months.rbegin()->first;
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
          f.serviceByItem[at != shownAt.end() ? at->second : s.serviceItems.size() - 1] += cost;
        }
      }
      s.months.push_back(std::move(f));
    }
    s.monthCount = last - first + 1;
    s.costPerMonth = s.TotalCost() / s.monthCount;
  }
  for (auto& [y, f] : years) {
    if (s.sameMeasures) {
      f.economy = Economy(f.completeDistance, f.completeVolume, s.units);
      f.costPerDistance = Quotient(f.TotalCost(), f.distance);
    }
    s.years.push_back(f);
  }

  if (!s.sameMeasures) {
    // Distances and fuel of different units do not add up: only the money is summed.
    s.economy.clear();
    s.prices.clear();
    for (TMonthFigures& m : s.months)
      m.distance = 0;
    return s;
  }
  s.averageEconomy = Economy(completeDistance, completeVolume, s.units);
  s.costPerDistance = Quotient(s.TotalCost(), s.distance);
  std::stable_sort(s.economy.begin(), s.economy.end(),
                   [](const TEconomyPoint& a, const TEconomyPoint& b) { return a.date < b.date; });
  std::stable_sort(s.prices.begin(), s.prices.end(),
                   [](const TPricePoint& a, const TPricePoint& b) { return a.date < b.date; });
  const bool lower = LowerIsBetter(s.units.economy);
  for (const TEconomyPoint& p : s.economy) {
    if (!s.best || (lower ? p.economy < s.best->economy : p.economy > s.best->economy))
      s.best = p;
    if (!s.worst || (lower ? p.economy > s.worst->economy : p.economy < s.worst->economy))
      s.worst = p;
  }
  return s;
}

TStatistics ComputeStatistics(TfmTables& tables, const TStatisticsChoice& choice) {
  std::vector<int32_t> ids;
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
    if (i >= size_t(window)) {
      distance -= points[i - window].distance;
      volume -= points[i - window].volume;
    }
    out.push_back(Economy(distance, volume, units).value_or(points[i].economy));
  }
  return out;
}

std::vector<std::pair<QString, QString>> StatisticsLines(const TStatistics& s) {
  const TUnits& u = s.units;
  const auto measure = [&](double value) -> std::optional<double> {
    return s.sameMeasures ? std::optional<double>(value) : std::nullopt;
  };
  return {
      {QStringLiteral("Fill-Ups:"), QString::number(s.fillUps)},
      {QStringLiteral("Service Records:"), QString::number(s.services)},
      {QStringLiteral("Distance:"), Fixed(measure(s.distance), DistanceUnitShort(u))},
      {QStringLiteral("Fuel Bought:"), Fixed(measure(s.fuelVolume), VolumeUnitShort(u))},
      {QStringLiteral("Fuel Cost:"), FormatMoney(s.fuelCost, u)},
      {QStringLiteral("Service Cost:"), FormatMoney(s.serviceCost, u)},
      {QStringLiteral("Total Cost:"), FormatMoney(s.TotalCost(), u)},
      {QStringLiteral("Average Economy:"), Fixed(s.averageEconomy, EconomyUnit(u))},
      {QStringLiteral("Cost per %1:").arg(DistanceUnitSingular(u)), Money(s.costPerDistance, u)},
      {QStringLiteral("Cost per Month:"), Money(s.costPerMonth, u)},
      {QStringLiteral("Best Economy:"), EconomyAt(s.best, u)},
      {QStringLiteral("Worst Economy:"), EconomyAt(s.worst, u)},
  };
}

std::vector<QStringList> YearTable(const TStatistics& s) {
  const TUnits& u = s.units;
  std::vector<QStringList> rows;
  rows.push_back({QStringLiteral("Year"), DistanceUnit(u), VolumeUnit(u),
                  QStringLiteral("Fuel Cost"), QStringLiteral("Service Cost"),
                  QStringLiteral("Total Cost"), EconomyUnit(u),
                  QStringLiteral("Cost/") + DistanceUnitSingular(u)});
  for (const TYearFigures& y : s.years) {
    rows.push_back({QString::number(y.year), s.sameMeasures ? FormatFixed(y.distance) : QString(),
                    s.sameMeasures ? FormatFixed(y.fuelVolume) : QString(),
                    FormatMoney(y.fuelCost, u), FormatMoney(y.serviceCost, u),
                    FormatMoney(y.TotalCost(), u), y.economy ? FormatFixed(*y.economy) : QString(),
                    Money(y.costPerDistance, u)});
  }
  return rows;
}

QString StatisticsText(const TStatistics& s, const QString& title) {
  QStringList out{title, QString()};
  const auto lines = StatisticsLines(s);
  qsizetype labelWidth = 0;
  for (const auto& line : lines)
    labelWidth = std::max(labelWidth, line.first.size());
  for (const auto& [label, value] : lines)
    out << (label.leftJustified(labelWidth + 2) + value).trimmed();
  out << QString();
  const std::vector<QStringList> table = YearTable(s);
  std::vector<qsizetype> widths(table.front().size(), 0);
  for (const QStringList& row : table)
    for (qsizetype c = 0; c < row.size(); ++c)
      widths[c] = std::max(widths[c], row[c].size());
  for (const QStringList& row : table) {
    QStringList cells;
    for (qsizetype c = 0; c < row.size(); ++c)
      cells << (c == 0 ? row[c].leftJustified(widths[c]) : row[c].rightJustified(widths[c]));
    out << cells.join(QStringLiteral("  ")).trimmed();
  }
  return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
