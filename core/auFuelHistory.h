// The one reader of a vehicle's fill-ups: in the order they happened (date, then odometer reading,
// then the order they were entered), each with its figures from the economy chain
// (core/auEconomy.h), and the sums of any date range. The fuel window, the fuel report, the
// statistics and charts, the exports and the due reminders all take their figures from here, so
// they always agree.
#pragma once

#include "core/auEconomy.h"
#include "core/auTypes.h"
#include "core/auUnits.h"

#include <QString>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

class TfmTables;

// Whether fill-up a happened before fill-up b: by date, then by reading, then by InternalID.
bool HappenedBefore(const TFuelRecord& a, const TFuelRecord& b);

// A fill-up in its place, with its figures from the chain of its tank.
struct TFillUp {
  TFuelRecord fuel;
  TFillEconomy figures;
  int tank = 1; // the vehicle's tank it filled (TVehicleTanks::TankOf)
};

// The sums of the fill-ups of a date range. The averages are ratios of the sums, not means of the
// rows; the economy is that of the closed full-to-full stretches only.
struct TFuelSums {
  int fillUps = 0;
  double distance = 0; // the fill-ups' own distances
  double volume = 0;
  double cost = 0;
  double stretchDistance = 0; // of the stretches the fill-ups close
  double stretchVolume = 0;
  bool marked = false; // a partial fill-up or one after a missed one is among them
  // The closed stretches of the best and of the worst economy.
  std::optional<TFillUp> best, worst;

  std::optional<double> AverageEconomy(const TUnits& units) const;
  std::optional<double> CostPerDistance() const { return Quotient(cost, distance); }
  std::optional<double> PricePerVolume() const { return Quotient(cost, volume); }
};

// The fill-ups of a vehicle are in one order over both tanks, as the odometer goes; each tank's
// fill-ups are chained on their own (core/auEconomy.h), their economy in the tank's units.
class TFuelHistory {
public:
  TFuelHistory() = default;
  // The fill-ups given, in any order, put in the order they happened and chained, their economy
  // in the units given: one tank.
  TFuelHistory(std::vector<TFuelRecord> fuel, const TUnits& units);
  // The same for a vehicle's tanks.
  TFuelHistory(std::vector<TFuelRecord> fuel, const TVehicleTanks& tanks);
  // A vehicle's fill-ups, read once through the typed reads, in its units.
  static TFuelHistory Read(TfmTables& tables, int32_t vehicleId);
  // The same for the fill-ups dated from `from` on, with as few of those before as the chain
  // needs: it starts at the latest fill-up before `from` after which nothing waits
  // (ChainStartsAfresh), so that every fill-up from `from` on, and the sums of any range from
  // there, have the figures of the whole history. Those before `from` may not. With a vehicle of
  // many years, what one year's figures need is read, not every fill-up. NoDate reads them all.
  // A vehicle of two tanks is read back until each tank's chain has started afresh.
  static TFuelHistory ReadFrom(TfmTables& tables, int32_t vehicleId, int32_t from);

  // The vehicle's units, which are tank 1's.
  const TUnits& Units() const { return tanks.units; }
  const TVehicleTanks& Tanks() const { return tanks; }
  const std::vector<TFillUp>& FillUps() const { return fillUps; }
  bool Empty() const { return fillUps.empty(); }
  // The fill-up with that InternalID; nullptr when it is not here.
  const TFillUp* Find(int32_t fuelId) const;
  // The fill-ups dated from `from` to `to`, both included, in their order; a bound without a date
  // (NoDate) leaves that end open, and with both open every fill-up counts, one without a date
  // too. Their figures are those of the whole history: a stretch that a fill-up of the range
  // closes keeps the partial fill-ups before the range.
  // tank: 1 or 2 for that tank's fill-ups only, 0 for every tank's.
  std::vector<const TFillUp*> InRange(int32_t from = NoDate, int32_t to = NoDate,
                                      int tank = 0) const;
  // The sums of the same fill-ups. Over every tank (tank 0) they are the vehicle's: its fill-ups,
  // distance and cost, so its cost per distance; their quantities and economy, which have no one
  // unit over two tanks, only where the vehicle has one tank. A tank's sums are in its units
  // (Tanks().UnitsOf(tank)).
  TFuelSums Sums(int32_t from = NoDate, int32_t to = NoDate, int tank = 0) const;
  // The latest fill-up, of the tank or (tank 0) of either: the latest reading of the vehicle.
  const TFillUp* Latest(int tank = 0) const;
  // The fill-ups a fill-up comes between, by the order of HappenedBefore; itself (by its
  // InternalID) is left out. Either may be nullptr.
  std::pair<const TFillUp*, const TFillUp*> Around(const TFuelRecord& fuel) const;

private:
  TVehicleTanks tanks;
  std::vector<TFillUp> fillUps;
  std::unordered_map<int32_t, size_t> byId;
};

// A vehicle's latest fill-up (the last in the order above), read from the rows of its latest date
// only.
std::optional<TFuelRecord> LatestFillUp(TfmTables& tables, int32_t vehicleId);

// A reading entered must keep the odometer going forward: ERovanta naming both readings when it is
// below the one of the fill-up before it, or above the one of the fill-up after it.
void CheckReadingInPlace(const TFuelHistory& history, const TFuelRecord& fuel);
// The same check between given neighbours (either may be nullptr): what is wrong, or nothing.
std::optional<QString> ReadingOutOfPlace(const TFuelRecord* before, const TFuelRecord& fuel,
                                         const TFuelRecord* after, const TUnits& units);

// After a fill-up is stored between two others of its tank, the one after it in that tank starts
// from it: its "Odom. Last Fill" becomes the stored reading where it was below it. The other
// tank's fill-ups keep theirs: their distance is driven on their own tank. Written through the
// typed writes, in the caller's transaction. Answers the fill-up changed, if any. history is the
// vehicle's as it was before the store.
std::optional<TFuelRecord> RechainAfter(TfmTables& tables, const TFuelHistory& history,
                                        const TFuelRecord& stored);
