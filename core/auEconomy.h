// Economy of fill-ups, with partial and missed ones: the one place that decides which distance and
// which fuel a fill-up's economy covers. The fuel window's figures, the fuel report and the
// statistics all take it from here, so they always agree.
//
// Rows are given in the order they happened (date, then odometer reading, then as entered:
// core/auFuelHistory.h keeps that order). A full fill-up closes a stretch: the distance and fuel
// since the previous full fill-up, partial fill-ups in between included, and its economy is that
// stretch's. A partial fill-up has no economy of its own; its distance and fuel wait for the next
// full one. A fill-up marked as following a missed one breaks the chain: the fuel of the
// unrecorded fill-up is unknown, so the stretch it ends has no economy and is not complete; a full
// fill-up then starts the next stretch afresh.
//
// Two kinds of full fill-up close no stretch either. The first fill-up with no distance behind it
// (its "Odom. Last Fill" is its own reading: the first row of every import, a new vehicle's first
// tank) only fills the tank the log starts from, and its fuel is in no average. A later full
// fill-up at the same reading as the one before is a top-up: its fuel is burnt on the way to the
// next full fill-up and counts there.
//
// With no partial, missed or topped-up fill-ups, and a first one with distance behind it, every
// row is a complete stretch of its own: the economy of a row is its distance over its fuel.
//
// A vehicle of two tanks runs one chain per tank (core/auFuelHistory.h): full to full within the
// tank. A fill-up's own distance, its reading less its "Odom. Last Fill", is the distance it stands
// for on its tank, so the distances of both tanks' fill-ups add up to the vehicle's.
//
// An electric charge may give the battery's charge before and after it, in percent. With the
// battery's capacity C known, a partial charge Q with both figures closes the stretch since the
// last point whose state after is known, P (a full charge, at 100 % unless it gives its own figure
// after, or such a partial charge), and starts the next from its own figure after:
//   energy used from P to Q = C × (after(P) − before(Q)) / 100 + the charges between P and Q
// (Q's own energy goes into the battery after the drive, and counts through after(Q)). A full
// charge Q after P closes its stretch as a full tank does, corrected by what P left short of full:
//   energy used from P to Q = Q's energy + the charges between − C × (full(Q) − after(P)) / 100
// where full(Q) is Q's figure after, or 100; with both full at 100 % this is the rule of fuel.
// Without the capacity or the figures, charges follow the rules of fuel exactly.
#pragma once

#include "core/auTypes.h"
#include "core/auUnits.h"

#include <optional>

// numerator / divisor; none when the divisor is zero or the result is not a finite number.
std::optional<double> Quotient(double numerator, double divisor);

// Whether the chain after this fill-up is the same whatever came before the one given as before
// it (nullptr: none): a full fill-up leaves nothing waiting, unless it only topped up at the
// reading of the fill-up before. A chain may then start at it, and every fill-up after it gets
// the figures the whole history gives it.
bool ChainStartsAfresh(const TFuelRecord& fuel, const TFuelRecord* before);

// The figures of one fill-up in the chain.
struct TFillEconomy {
  double distance = 0; // this row's own: its reading less its last fill reading (may be negative)
  std::optional<double> economy;         // of the stretch it closes, in the economy display
  std::optional<double> costPerDistance; // this row's amount over its own distance
  std::optional<double> pricePerVolume;  // this row's amount over its own volume
  bool closesStretch = false;            // a full fill-up that ends a complete stretch
  double stretchDistance = 0;            // of that stretch, when closesStretch
  double stretchVolume = 0;
};

class TEconomyChain {
public:
  // batteryKWh: the capacity of an electric tank's battery; 0 where it is not known or the tank
  // holds fuel.
  explicit TEconomyChain(const TUnits& units = TUnits(), double batteryKWh = 0)
      : units(units), battery(batteryKWh > 0 ? batteryKWh : 0) {}

  // The next fill-up of the vehicle, in order.
  TFillEconomy Add(const TFuelRecord& fuel);

  // Sums over the complete stretches so far: the average economy is their ratio, not a mean of
  // the rows' figures.
  double CompleteDistance() const { return completeDistance; }
  double CompleteVolume() const { return completeVolume; }
  std::optional<double> AverageEconomy() const {
    return Economy(completeDistance, completeVolume, units);
  }
  const TUnits& Units() const { return units; }

private:
  // The state of charge a stretch starts from, where the battery is known: after the last full
  // charge or partial charge that closed a stretch.
  std::optional<double> StateAfter(const TFuelRecord& fuel) const;
  // Ends a complete stretch at f: its figures, and the sums.
  TFillEconomy Close(TFillEconomy f, double distance, double volume);

  TUnits units;
  double battery = 0;
  std::optional<double> startState;  // in percent, of the point the open stretch starts at
  bool broken = false;               // a missed fill-up came since the last full one
  bool started = false;              // at least one row was given
  std::optional<double> lastReading; // of the row before
  double pendingDistance = 0;        // partial fill-ups waiting for the full one
  double pendingVolume = 0;
  double completeDistance = 0;
  double completeVolume = 0;
};
