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

TFillEconomy TEconomyChain::Add(const TFuelRecord& fuel) {
  TFillEconomy f;
  f.distance = fuel.ThisOdom - fuel.LastOdom;
  f.costPerDistance = Quotient(fuel.Amount, f.distance);
  f.pricePerVolume = Quotient(fuel.Amount, fuel.Gallons);
  started = true;
  if (fuel.Missed != 0) {
    // The fuel of the fill-up before this one was never recorded: whatever waited is lost.
    broken = true;
    pendingDistance = pendingVolume = 0;
  }
  if (fuel.Partial != 0) {
    if (!broken) {
      pendingDistance += f.distance;
      pendingVolume += fuel.Gallons;
    }
    return f;
  }
  if (broken) {
    // A full tank again: the next stretch starts here.
    broken = false;
    pendingDistance = pendingVolume = 0;
    return f;
  }
  f.closesStretch = true;
  f.stretchDistance = pendingDistance + f.distance;
  f.stretchVolume = pendingVolume + fuel.Gallons;
  pendingDistance = pendingVolume = 0;
  f.economy = Economy(f.stretchDistance, f.stretchVolume, units);
  completeDistance += f.stretchDistance;
  completeVolume += f.stretchVolume;
  return f;
}
