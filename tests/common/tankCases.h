// The vehicles of two tanks and the electric car whose figures are worked out by hand in the fuel
// history's tests: the history, the report and the home view take the same rows, so that each of
// them is checked against the same figures.
#pragma once

#include "core/auTypes.h"
#include "core/auUnits.h"

#include <optional>
#include <vector>

namespace rovanta::test {

// One fill-up of a tank, its date a number of days after the case's first.
struct TTankRow {
  int day, tank;
  double last, reading, quantity, cost;
  bool partial = false;
  double before = -1, after = -1; // the battery's charge in percent
};

inline TVehicleTanks TankVehicle(TUnits units, TEnergy energy,
                                 std::optional<TTank> second = std::nullopt, double battery = 0) {
  TVehicleTanks t;
  t.units = units;
  t.energy = energy;
  t.second = second;
  t.batteryKWh = battery;
  return t;
}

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

inline const TUnits kTankMetric{duKilometres, vuLitres, euLitresPer100Km, "EUR"};
inline const TUnits kTankElectric{duKilometres, vuKilowattHours, euKWhPer100Km, "EUR"};

// LPG beside petrol, in litres per 100 km each. LPG: 500 km on 45 L, then 400 km on 36 L (the
// 100 km between ran on petrol). Petrol: 100 km partial on 10 L and 100 km on 7 L.
inline TVehicleTanks LpgAndPetrolTanks() {
  return TankVehicle(kTankMetric, enPetrol, TTank{enLPG, vuLitres, euLitresPer100Km});
}
inline const std::vector<TTankRow> kLpgAndPetrol = {
    {0, 1, 1000, 1000, 40, 60},       {1, 2, 1000, 1000, 50, 35},    {5, 2, 1000, 1500, 45, 31.5},
    {8, 1, 1500, 1600, 10, 15, true}, {10, 2, 1600, 2000, 36, 25.2}, {12, 1, 2000, 2100, 7, 10.5}};

// A plug-in hybrid with a 10 kWh battery: petrol in litres, electricity in kWh. Electric: 50 km on
// 9 kWh, then a partial charge and a full one, 80 km on 5 + 6 kWh. Petrol: 300 km on 18 L.
inline TVehicleTanks PlugInHybridTanks() {
  return TankVehicle(kTankMetric, enPetrol, TTank{enElectricity, vuKilowattHours, euKWhPer100Km},
                     10);
}
inline const std::vector<TTankRow> kPlugInHybrid = {
    {0, 1, 2000, 2000, 30, 45},       {0, 2, 2000, 2000, 8, 2.4}, {1, 2, 2000, 2050, 9, 2.7},
    {2, 2, 2050, 2090, 5, 1.5, true}, {3, 2, 2090, 2130, 6, 1.8}, {4, 1, 2130, 2430, 18, 27}};

// An electric car with a 50 kWh battery, charged at 0.30 a kWh.
inline TVehicleTanks ElectricCarTanks(double battery = 50) {
  return TankVehicle(kTankElectric, enElectricity, std::nullopt, battery);
}
inline const std::vector<TTankRow> kElectricCar = {
    {0, 1, 10000, 10000, 20, 6}, // full: the battery at 100 %
    {2, 1, 10000, 10200, 15, 4.5, true, 40, 70},
    {4, 1, 10200, 10300, 5, 1.5, true}, // no state given: waits for the next
    {5, 1, 10300, 10400, 25, 7.5, true, 30, 80},
    {7, 1, 10400, 10600, 30, 9},                   // full, to 100 %
    {9, 1, 10600, 10800, 22, 6.6, false, -1, 90}}; // full to the car's limit of 90 %

} // namespace rovanta::test
