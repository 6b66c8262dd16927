// Fill-up logs of vehicles of two tanks and of an electric car, whose figures the tests of the
// fuel history, the fuel window, the reports, the home view, the statistics and the charts work
// out by hand: each of them checks its own
// figures of the same logs, so that they agree.
#pragma once

#include "core/auTypes.h"
#include "core/auUnits.h"

#include <optional>
#include <vector>

namespace rovanta::test {

struct TTankRow {
  int day, tank;
  double last, reading, quantity, cost;
  bool partial = false;
  double before = -1, after = -1; // the battery's charge in percent
};

// The row as a new fill-up of the vehicle, dated firstDay + row.day.
inline TFuelRecord TankFill(const TTankRow& r, int32_t vehicle, int32_t firstDay) {
  TFuelRecord f;
  f.VehicleIntID = vehicle;
  f.Date = firstDay + r.day;
  f.LastOdom = r.last;
  f.ThisOdom = r.reading;
  f.Gallons = r.quantity;
  f.Amount = r.cost;
  f.Partial = r.partial ? 1 : 0;
  f.Tank = r.tank;
  f.ChargeBefore = r.before;
  f.ChargeAfter = r.after;
  return f;
}

// The rows as fill-ups of vehicle 1, their ids 1, 2, ... in this order, dated from firstDay on.
inline std::vector<TFuelRecord> TankRecords(const std::vector<TTankRow>& rows,
                                            int32_t firstDay = 150000) {
  std::vector<TFuelRecord> fuel;
  for (const TTankRow& r : rows) {
    fuel.push_back(TankFill(r, 1, firstDay));
    fuel.back().InternalID = int32_t(fuel.size());
  }
  return fuel;
}

inline TVehicleTanks Tanks(TUnits units, TEnergy energy, std::optional<TTank> second = std::nullopt,
                           double battery = 0) {
  TVehicleTanks t;
  t.units = units;
  t.energy = energy;
  t.second = second;
  t.batteryKWh = battery;
  return t;
}

inline const TUnits kMetricEuro{duKilometres, vuLitres, euLitresPer100Km, "EUR"};
inline const TUnits kElectricEuro{duKilometres, vuKilowattHours, euKWhPer100Km, "EUR"};

// LPG beside petrol, in litres per 100 km each.
inline const std::vector<TTankRow> kLpgAndPetrol = {
    {0, 1, 1000, 1000, 40, 60},       {1, 2, 1000, 1000, 50, 35},    {5, 2, 1000, 1500, 45, 31.5},
    {8, 1, 1500, 1600, 10, 15, true}, {10, 2, 1600, 2000, 36, 25.2}, {12, 1, 2000, 2100, 7, 10.5}};
inline const TVehicleTanks kLpgAndPetrolTanks =
    Tanks(kMetricEuro, enPetrol, TTank{enLPG, vuLitres, euLitresPer100Km});

// A plug-in hybrid: petrol in litres, electricity in kWh.
inline const std::vector<TTankRow> kPlugInHybrid = {
    {0, 1, 2000, 2000, 30, 45},       {0, 2, 2000, 2000, 8, 2.4}, {1, 2, 2000, 2050, 9, 2.7},
    {2, 2, 2050, 2090, 5, 1.5, true}, {3, 2, 2090, 2130, 6, 1.8}, {4, 1, 2130, 2430, 18, 27}};
// Its battery of 10 kWh changes nothing: the charges give no percentages.
inline const TVehicleTanks kPlugInHybridTanks =
    Tanks(kMetricEuro, enPetrol, TTank{enElectricity, vuKilowattHours, euKWhPer100Km}, 10);

// An electric car of a 50 kWh battery, charged at 0.30 a kWh, with partial charges that give
// the battery's charge before and after.
inline const std::vector<TTankRow> kElectricCar = {
    {0, 1, 10000, 10000, 20, 6}, // full: the battery at 100 %
    {2, 1, 10000, 10200, 15, 4.5, true, 40, 70},
    {4, 1, 10200, 10300, 5, 1.5, true}, // no state given: waits for the next
    {5, 1, 10300, 10400, 25, 7.5, true, 30, 80},
    {7, 1, 10400, 10600, 30, 9},                   // full, to 100 %
    {9, 1, 10600, 10800, 22, 6.6, false, -1, 90}}; // full to the car's limit of 90 %
inline const TVehicleTanks kElectricCarTanks =
    Tanks(kElectricEuro, enElectricity, std::nullopt, 50);

} // namespace rovanta::test
