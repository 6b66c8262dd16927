// A vehicle's tanks stored with a vehicle as the vehicle window stores them (Tanks() in
// common/tankLogs.h makes them in one expression): the tests of every layer that reads tanks build
// the same vehicles.
#pragma once

#include "common/tankLogs.h"
#include "core/auLabelList.h"
#include "core/auTables.h"
#include "core/auUnits.h"

#include <optional>
#include <vector>

namespace rovanta::test {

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
