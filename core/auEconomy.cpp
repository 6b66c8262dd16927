#include "core/auEconomy.h"

#include <cmath>

std::optional<double> Quotient(double numerator, double divisor) {
  if (divisor == 0)
    return std::nullopt;
  const double r = numerator / divisor;
  if (!std::isfinite(r))
    return std::nullopt;
  return r;
}

bool ChainStartsAfresh(const TFuelRecord& fuel, const TFuelRecord* before) {
  // Every way through Add for a full fill-up ends with nothing pending and the chain unbroken,
  // but a top-up's, which carries its fuel on to the next one.
  return fuel.Partial == 0 && (!before || fuel.ThisOdom != before->ThisOdom);
}

std::optional<double> TEconomyChain::StateAfter(const TFuelRecord& fuel) const {
  if (battery <= 0)
    return std::nullopt;
  if (fuel.ChargeAfter >= 0)
    return fuel.ChargeAfter;
  if (fuel.Partial == 0)
    return 100.0;
  return std::nullopt;
}

TFillEconomy TEconomyChain::Add(const TFuelRecord& fuel) {
  TFillEconomy f;
  f.distance = fuel.ThisOdom - fuel.LastOdom;
  f.costPerDistance = Quotient(fuel.Amount, f.distance);
  f.pricePerVolume = Quotient(fuel.Amount, fuel.Gallons);
  const bool first = !started;
  const bool sameReading = lastReading && fuel.ThisOdom == *lastReading;
  started = true;
  lastReading = fuel.ThisOdom;
  if (first && f.distance == 0) {
    // No distance behind the first fill-up: it only fills the tank the log starts from (a
    // partial one does not even do that, unless it says how full the battery is).
    startState = StateAfter(fuel);
    broken = fuel.Partial != 0 && !startState;
    pendingDistance = pendingVolume = 0;
    return f;
  }
  if (fuel.Missed != 0) {
    // The fuel of the fill-up before this one was never recorded: whatever waited is lost.
    broken = true;
    startState.reset();
    pendingDistance = pendingVolume = 0;
  }
  if (fuel.Partial != 0) {
    if (!broken && startState && fuel.ChargeBefore >= 0 && fuel.ChargeAfter >= 0) {
      // The battery's state on arrival closes the stretch; this charge starts the next.
      const double distance = pendingDistance + f.distance;
      const double energy = pendingVolume + battery * (*startState - fuel.ChargeBefore) / 100.0;
      pendingDistance = pendingVolume = 0;
      startState = fuel.ChargeAfter;
      return Close(f, distance, energy);
    }
    if (!broken) {
      pendingDistance += f.distance;
      pendingVolume += fuel.Gallons;
    }
    return f;
  }
  if (broken) {
    // A full tank again: the next stretch starts here.
    broken = false;
    startState = StateAfter(fuel);
    pendingDistance = pendingVolume = 0;
    return f;
  }
  if (sameReading) {
    // Topped up where the tank was filled before: no distance of its own, and its fuel is burnt
    // on the way to the next full fill-up.
    pendingDistance += f.distance;
    pendingVolume += fuel.Gallons;
    return f;
  }
  const double distance = pendingDistance + f.distance;
  double volume = pendingVolume + fuel.Gallons;
  // What the start left short of full was burnt too, yet charged only now.
  const std::optional<double> after = StateAfter(fuel);
  if (startState && after && *after != *startState)
    volume -= battery * (*after - *startState) / 100.0;
  startState = after;
  pendingDistance = pendingVolume = 0;
  if (distance == 0)
    return f; // no distance behind it: a full tank the next stretch starts from
  return Close(f, distance, volume);
}

TFillEconomy TEconomyChain::Close(TFillEconomy f, double distance, double volume) {
  f.economy = Economy(distance, volume, units);
  // A stretch without a figure (no fuel recorded) is in no sum either.
  if (!f.economy)
    return f;
  f.closesStretch = true;
  f.stretchDistance = distance;
  f.stretchVolume = volume;
  completeDistance += distance;
  completeVolume += volume;
  return f;
}
