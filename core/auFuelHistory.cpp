/*
 * Puts a vehicle's fill-ups in order, runs them through the economy chain of their tank and
 * answers from the result: neighbours, date ranges, sums, the latest. Both ways of reading end in
 * the same constructor, which sorts the rows and works out the figures, so rows may arrive in any
 * order. The searches rely on that order, and the pointers they return lead into the history's own
 * vector, so they last no longer than it does. The functions after the class check a reading
 * against its neighbours and carry a changed reading into the next row of the same tank.
 */
#include "core/auFuelHistory.h"

#include "core/auFormats.h"
#include "core/auSchema.h"
#include "core/auTables.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>
#include <tuple>

// The id breaks ties, so two fill-ups of the same date and reading still have one fixed order.
bool HappenedBefore(const TFuelRecord& a, const TFuelRecord& b) {
  return std::tie(a.Date, a.ThisOdom, a.InternalID) < std::tie(b.Date, b.ThisOdom, b.InternalID);
}

// A ratio of sums, so long stretches weigh more: 300 miles on 10 gallons and 100 on 5 give 400 /
// 15 = 26.7 MPG, not the mean 25 of 30 and 20.
std::optional<double> TFuelSums::AverageEconomy(const TUnits& units) const {
  return Economy(stretchDistance, stretchVolume, units);
}

namespace {
TVehicleTanks OneTank(const TUnits& units) {
  TVehicleTanks tanks;
  tanks.units = units;
  return tanks;
}
} // namespace

TFuelHistory::TFuelHistory(std::vector<TFuelRecord> fuel, const TUnits& u)
    : TFuelHistory(std::move(fuel), OneTank(u)) {}

TFuelHistory::TFuelHistory(std::vector<TFuelRecord> fuel, const TVehicleTanks& t) : tanks(t) {
  // The records are large; their order is found on pointers and each is moved once.
  std::vector<TFuelRecord*> order;
  order.reserve(fuel.size());
  // The pointers lead into fuel, which must not grow or shrink until the last record is moved out.
  for (TFuelRecord& f : fuel)
    order.push_back(&f);
  std::sort(order.begin(), order.end(),
            [](const TFuelRecord* a, const TFuelRecord* b) { return HappenedBefore(*a, *b); });
  // Only an electric tank's chain knows the battery.
  const auto battery = [this](int tank) {
    return tanks.Tank(tank).energy == enElectricity ? tanks.batteryKWh : 0.0;
  };
  TEconomyChain chains[] = {TEconomyChain(tanks.UnitsOf(1), battery(1)),
                            TEconomyChain(tanks.UnitsOf(2), battery(2))};
  fillUps.reserve(fuel.size());
  byId.reserve(fuel.size());
  // A chain's figures depend on the rows it has already seen, so this loop must follow the order.
  // The index is noted before the push, while the size is still the new row's position.
  for (TFuelRecord* f : order) {
    const int tank = tanks.TankOf(*f);
    const TFillEconomy figures = chains[tank - 1].Add(*f);
    byId.emplace(f->InternalID, fillUps.size());
    fillUps.push_back({std::move(*f), figures, tank});
  }
}

TFuelHistory TFuelHistory::Read(TfmTables& tables, int32_t vehicleId) {
  return TFuelHistory(tables.Rows(ixFuelVehicle, TKeyRange::Equal({IdKey(vehicleId)})),
                      TanksOfVehicle(tables, vehicleId));
}

// Example with one tank, full fill-ups at 900, 1000 and 1300 on days 3, 5 and 8, and from = 10:
// day 8 alone proves nothing, day 5 shows that the one at 1300 starts afresh, and the walk stops
// at the row of day 3 without keeping it.
TFuelHistory TFuelHistory::ReadFrom(TfmTables& tables, int32_t vehicleId, int32_t from) {
  if (IsNoDate(from) || from <= FirstDayNumber)
    return Read(tables, vehicleId);
  const TVehicleTanks tanks = TanksOfVehicle(tables, vehicleId);
  const ff2::TKeyValue vehicle = IdKey(vehicleId);
  std::vector<TFuelRecord> fuel =
      tables.Rows(ixFuelVehicleDate,
                  TKeyRange::Between({vehicle, DayKey(from)}, {vehicle, DayKey(LastDayNumber)}));
  // The fill-ups before, walked back a whole date at a time: the index orders a date's fill-ups
  // by id, the history by reading, so a date is put in order once all of it is read. The fresh
  // start is one of them (its own figures are not those of the whole history), and the fill-up
  // before it must be read too, which for the first of a date is the last of the date before.
  // Each tank runs a chain of its own, so the walk goes back until each has started afresh.
  std::vector<TFuelRecord> date;
  // Per tank, the first of its fill-ups of the dates read before this one, in order.
  std::optional<TFuelRecord> later[2];
  // A missing second tank counts as fresh, or the walk could never stop early. A second tank
  // without fill-ups stays false, and the walk then runs back to the first date.
  bool fresh[2] = {false, tanks.Count() < 2};
  std::vector<std::vector<TFuelRecord>> dates;
  const auto endDate = [&]() {
    std::sort(date.begin(), date.end(), HappenedBefore);
    for (int tank = 0; tank < 2; ++tank) {
      const TFuelRecord* previous = nullptr; // of this tank, in this date
      const TFuelRecord* first = nullptr;
      for (const TFuelRecord& r : date) {
        if (tanks.TankOf(r) != tank + 1)
          continue;
        // The first of a date has no predecessor here; it is judged below, once an earlier date
        // with this tank has been read.
        if (previous && ChainStartsAfresh(r, previous))
          fresh[tank] = true;
        if (!first)
          first = &r;
        previous = &r;
      }
      // Must come before later is replaced: it compares the first fill-up of the later date with
      // the last of this one. A date without this tank leaves later as it is.
      if (previous && later[tank] && ChainStartsAfresh(*later[tank], previous))
        fresh[tank] = true;
      if (first)
        later[tank] = *first;
    }
    dates.push_back(std::move(date));
    date.clear();
    return fresh[0] && fresh[1];
  };
  tables.Walk(ixFuelVehicleDate,
              TKeyRange::Between({vehicle, DayKey(FirstDayNumber)}, {vehicle, DayKey(from - 1)}),
              false, [&](const TFuelRecord& r) {
                // A date is complete only when a row of another date turns up. If every tank is
                // fresh by then, that row is dropped and the walk ends.
                if (!date.empty() && r.Date != date.front().Date && endDate())
                  return false;
                date.push_back(r);
                return true;
              });
  // Left over when the walk ran out of rows: the earliest date, which no further row has closed.
  // After an early stop date is empty.
  if (!date.empty())
    dates.push_back(std::move(date));
  for (std::vector<TFuelRecord>& rows : dates)
    fuel.insert(fuel.end(), std::make_move_iterator(rows.begin()),
                std::make_move_iterator(rows.end()));
  return TFuelHistory(std::move(fuel), tanks);
}

const TFillUp* TFuelHistory::Find(int32_t fuelId) const {
  const auto found = byId.find(fuelId);
  return found == byId.end() ? nullptr : &fillUps[found->second];
}

std::vector<const TFillUp*> TFuelHistory::InRange(int32_t from, int32_t to, int tank) const {
  std::vector<const TFillUp*> in;
  // Without either bound, rows without a date are included too; a single bound is enough to leave
  // them out. Both bounds are inclusive.
  const bool all = IsNoDate(from) && IsNoDate(to);
  for (const TFillUp& f : fillUps) {
    if (tank != 0 && f.tank != tank)
      continue;
    const int32_t day = f.fuel.Date;
    if (all || (!IsNoDate(day) && (IsNoDate(from) || day >= from) && (IsNoDate(to) || day <= to)))
      in.push_back(&f);
  }
  return in;
}

TFuelSums TFuelHistory::Sums(int32_t from, int32_t to, int tank) const {
  TFuelSums s;
  // Two tanks may measure in different units, so over both together only count, distance, cost and
  // the mark are summed; volume, stretches, best and worst stay unset.
  const bool oneUnit = tank != 0 || tanks.Count() == 1;
  const bool lower = LowerIsBetter(tanks.UnitsOf(tank).economy);
  for (const TFillUp* fillUp : InRange(from, to, tank)) {
    const TFillUp& f = *fillUp;
    ++s.fillUps;
    s.distance += f.figures.distance;
    s.cost += f.fuel.Amount;
    s.marked = s.marked || f.fuel.Partial != 0 || f.fuel.Missed != 0;
    if (!oneUnit)
      continue;
    s.volume += f.fuel.Gallons;
    if (!f.figures.closesStretch || !f.figures.economy)
      continue;
    // A stretch counts whole in the range its closing fill-up falls in, even if it began before
    // from.
    s.stretchDistance += f.figures.stretchDistance;
    s.stretchVolume += f.figures.stretchVolume;
    const double e = *f.figures.economy;
    // Strict comparison: among equal economies the earliest fill-up is kept.
    if (!s.best || (lower ? e < *s.best->figures.economy : e > *s.best->figures.economy))
      s.best = f;
    if (!s.worst || (lower ? e > *s.worst->figures.economy : e < *s.worst->figures.economy))
      s.worst = f;
  }
  return s;
}

const TFillUp* TFuelHistory::Latest(int tank) const {
  for (auto f = fillUps.rbegin(); f != fillUps.rend(); ++f)
    if (tank == 0 || f->tank == tank)
      return &*f;
  return nullptr;
}

// Neighbours are taken from either tank, as both share one odometer. The stored row with the same
// id is skipped, so an edited fill-up is placed by its new date and reading, not beside its old
// self.
std::pair<const TFillUp*, const TFillUp*> TFuelHistory::Around(const TFuelRecord& fuel) const {
  // A new fill-up has no id yet and comes after every stored one of its date and reading.
  TFuelRecord place = fuel;
  if (place.InternalID < 0)
    place.InternalID = std::numeric_limits<int32_t>::max();
  const TFillUp* before = nullptr;
  const TFillUp* after = nullptr;
  for (const TFillUp& f : fillUps) {
    if (f.fuel.InternalID == fuel.InternalID && fuel.InternalID >= 0)
      continue;
    if (HappenedBefore(f.fuel, place)) {
      before = &f;
    } else {
      after = &f;
      break;
    }
  }
  return {before, after};
}

std::optional<TFuelRecord> LatestFillUp(TfmTables& tables, int32_t vehicleId) {
  // The latest date comes last in the index; of its fill-ups the last in the order wins.
  const ff2::TKeyValue vehicle = IdKey(vehicleId);
  std::optional<TFuelRecord> latest;
  tables.Walk(
      ixFuelVehicleDate,
      TKeyRange::Between({vehicle, DayKey(FirstDayNumber)}, {vehicle, DayKey(LastDayNumber)}),
      false, [&latest](const TFuelRecord& r) {
        if (latest && r.Date != latest->Date)
          return false;
        if (!latest || HappenedBefore(*latest, r))
          latest = r;
        return true;
      });
  return latest;
}

// Equal readings pass, as a top-up or the other tank's fill-up may share one. A null neighbour is
// not checked.
std::optional<QString> ReadingOutOfPlace(const TFuelRecord* before, const TFuelRecord& fuel,
                                         const TFuelRecord* after, const TUnits& units) {
  const auto reading = [&units](double value) {
    return QLocale().toString(value, 'f', 1) + QLatin1Char(' ') + DistanceUnitShort(units);
  };
  if (before && fuel.ThisOdom < before->ThisOdom)
    return QCoreApplication::translate("FuelHistory",
                                       "The odometer reading %1 is below the reading %2 of the "
                                       "fill-up before it, of %3: the odometer cannot go back.")
        .arg(reading(fuel.ThisOdom), reading(before->ThisOdom), FormatRowDate(before->Date));
  if (after && fuel.ThisOdom > after->ThisOdom)
    return QCoreApplication::translate("FuelHistory",
                                       "The odometer reading %1 is above the reading %2 of the "
                                       "fill-up after it, of %3: the odometer cannot go back.")
        .arg(reading(fuel.ThisOdom), reading(after->ThisOdom), FormatRowDate(after->Date));
  return std::nullopt;
}

// Within one date the order follows the reading, so only a neighbour of another date can make this
// throw.
void CheckReadingInPlace(const TFuelHistory& history, const TFuelRecord& fuel) {
  const auto [before, after] = history.Around(fuel);
  if (const std::optional<QString> wrong = ReadingOutOfPlace(
          before ? &before->fuel : nullptr, fuel, after ? &after->fuel : nullptr, history.Units()))
    throw ERovanta(*wrong);
}

// Example: between fill-ups at 1000 and 1500, one stored at 1200 raises the last reading of the
// 1500 row from 1000 to 1200, and its own distance falls from 500 to 300. The history passed in
// keeps its old figures.
std::optional<TFuelRecord> RechainAfter(TfmTables& tables, const TFuelHistory& history,
                                        const TFuelRecord& stored) {
  const auto [before, following] = history.Around(stored);
  const int tank = history.Tanks().TankOf(stored);
  const TFillUp* after = nullptr;
  if (following) {
    const std::vector<TFillUp>& all = history.FillUps();
    // The neighbour may belong to the other tank, so the search goes on to the first row of this
    // one. The id check passes over the stored fill-up's old row, which may still stand later in
    // the history.
    for (auto f = all.begin() + (following - all.data()); f != all.end() && !after; ++f)
      if (f->tank == tank && f->fuel.InternalID != stored.InternalID)
        after = &*f;
  }
  // The last reading is only ever raised, never lowered.
  if (!after || after->fuel.LastOdom >= stored.ThisOdom)
    return std::nullopt;
  TFuelRecord next = after->fuel;
  next.LastOdom = stored.ThisOdom;
  tables.Write(next);
  return next;
}
