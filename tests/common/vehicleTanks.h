// A vehicle's tanks in one expression, and stored with a vehicle as the vehicle window stores
// them: the tests of every layer that reads tanks build the same vehicles.
#pragma once

#include "core/auLabelList.h"
#include "core/auTables.h"
#include "core/auUnits.h"

#include <optional>
#include <vector>

namespace rovanta::test {

inline TVehicleTanks Tanks(const TUnits& units, TEnergy energy,
                           std::optional<TTank> second = std::nullopt, double batteryKWh = 0) {
  TVehicleTanks tanks;
  tanks.units = units;
  tanks.energy = energy;
  tanks.second = second;
  tanks.batteryKWh = batteryKWh;
  return tanks;
}

// A plug-in hybrid (petrol in litres, electricity in kWh) and an electric car of 50 kWh, both in
// kilometres and euros: between them every field that tanks bring to a window.
inline std::vector<TVehicleTanks> HybridAndElectricCar() {
  const TUnits metric{duKilometres, vuLitres, euLitresPer100Km, "EUR"};
  const TUnits electric{duKilometres, vuKilowattHours, euKWhPer100Km, "EUR"};
  return {Tanks(metric, enPetrol, TTank{enElectricity, vuKilowattHours, euKWhPer100Km}, 10),
          Tanks(electric, enElectricity, std::nullopt, 50)};
}

// The cached vehicle list is read again, as at a start, so that the windows see the tanks.
inline void StoreVehicleTanks(TfmTables& tables, int32_t vehicleId, const TVehicleTanks& tanks) {
  TVehicleRecord vehicle;
  if (!tables.ReadVehicle(vehicleId, vehicle))
    throw ERovanta("Vehicle not found");
  StoreTanks(vehicle, tanks);
  tables.WriteVehicle(vehicle);
  LoadVehicleList();
}

} // namespace rovanta::test
