/*
 * Reads and writes the units and tanks held in a vehicle row, works out fuel economy, and converts
 * a vehicle's stored figures when its units change. UnitsOf and TanksOf turn the row's raw numbers
 * into checked values, and StoreUnits and StoreTanks write them back. MeasureOf sorts energies and
 * units into volume, mass and energy, which decides what may be converted or compared.
 * ConvertVehicleRecords brings these together: it rewrites fuel, service and reminder rows and
 * then the vehicle itself in one transaction.
 */
#include "core/auUnits.h"

#include "core/auTables.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>
#include <limits>
#include <utility>

// A number outside the known range leaves the default of TUnits in place. Volume and economy are
// read independently of each other, so they may measure different things; Economy then gives no
// figure.
TUnits UnitsOf(const TVehicleRecord& vehicle) {
  TUnits u;
  if (vehicle.DistUnit == duKilometres)
    u.distance = duKilometres;
  if (vehicle.VolUnit >= vuImperialGallons && vehicle.VolUnit <= vuKilowattHours)
    u.volume = static_cast<TVolumeUnit>(vehicle.VolUnit);
  if (vehicle.EconUnit >= euMilesPerImperialGallon && vehicle.EconUnit <= euMilesPerKWh)
    u.economy = static_cast<TEconomyUnit>(vehicle.EconUnit);
  u.currency = vehicle.Currency.ToQString().trimmed().toUpper();
  return u;
}

void StoreUnits(TVehicleRecord& vehicle, const TUnits& units) {
  vehicle.DistUnit = units.distance;
  vehicle.VolUnit = units.volume;
  vehicle.EconUnit = units.economy;
  vehicle.Currency = units.currency.trimmed().toUpper();
}

TTank TVehicleTanks::Tank(int tank) const {
  // Without a second tank, asking for tank 2 gives the first tank's figures, so a caller who needs
  // to know must test second itself.
  if (tank == 2 && second)
    return *second;
  return {energy, units.volume, units.economy};
}

TUnits TVehicleTanks::UnitsOf(int tank) const {
  // Distance and currency belong to the vehicle and are the same for both tanks; only quantity and
  // economy are replaced.
  TUnits u = units;
  const TTank t = Tank(tank);
  u.volume = t.quantity;
  u.economy = t.economy;
  return u;
}

namespace {
TEnergy EnergyOf(int32_t stored) {
  return stored >= enPetrol && stored <= enElectricity ? TEnergy(stored) : enPetrol;
}
} // namespace

TVehicleTanks TanksOf(const TVehicleRecord& vehicle) {
  TVehicleTanks tanks;
  tanks.units = UnitsOf(vehicle);
  tanks.energy = EnergyOf(vehicle.Energy);
  // Written as a test for greater than 0 so that a NaN becomes 0 as well as a negative number.
  tanks.batteryKWh = vehicle.BatteryKWh > 0 ? vehicle.BatteryKWh : 0;
  if (vehicle.Tank2 == 1) {
    TTank t;
    t.energy = EnergyOf(vehicle.Tank2Energy);
    // The range is tested before the number is cast and passed to Allows. A unit that is unknown
    // or not allowed falls back to the first in the energy's list: an electric tank then reads as
    // vuKilowattHours, a diesel one as vuLitres.
    const bool quantityKnown =
        vehicle.Tank2VolUnit >= vuUSGallons && vehicle.Tank2VolUnit <= vuKilowattHours;
    t.quantity = quantityKnown && Allows(t.energy, TVolumeUnit(vehicle.Tank2VolUnit))
                     ? TVolumeUnit(vehicle.Tank2VolUnit)
                     : QuantityUnits(t.energy).front();
    const bool economyKnown =
        vehicle.Tank2EconUnit >= euMilesPerUSGallon && vehicle.Tank2EconUnit <= euMilesPerKWh;
    t.economy = economyKnown && Allows(t.energy, TEconomyUnit(vehicle.Tank2EconUnit))
                    ? TEconomyUnit(vehicle.Tank2EconUnit)
                    : EconomyUnits(t.energy).front();
    tanks.second = t;
  }
  return tanks;
}

void StoreTanks(TVehicleRecord& vehicle, const TVehicleTanks& tanks) {
  StoreUnits(vehicle, tanks.units);
  vehicle.Energy = tanks.energy;
  vehicle.Tank2 = tanks.second ? 1 : 0;
  // With no second tank the defaults of TTank are written, so the figures of a tank that was
  // removed do not stay in the row.
  const TTank second = tanks.second.value_or(TTank());
  vehicle.Tank2Energy = second.energy;
  vehicle.Tank2VolUnit = second.quantity;
  vehicle.Tank2EconUnit = second.economy;
  vehicle.BatteryKWh = tanks.batteryKWh > 0 ? tanks.batteryKWh : 0;
}

TVehicleTanks TanksOfVehicle(TfmTables& tables, int32_t vehicleId) {
  // A negative id or a vehicle that is not stored gives the defaults here and in UnitsOfVehicle,
  // whereas ConvertVehicleRecords throws.
  if (vehicleId < 0)
    return TVehicleTanks();
  TVehicleRecord vehicle;
  if (!tables.ReadVehicle(vehicleId, vehicle))
    return TVehicleTanks();
  return TanksOf(vehicle);
}

TUnits UnitsOfVehicle(TfmTables& tables, int32_t vehicleId) {
  if (vehicleId < 0)
    return TUnits();
  TVehicleRecord vehicle;
  if (!tables.ReadVehicle(vehicleId, vehicle))
    return TUnits();
  return UnitsOf(vehicle);
}

TUnits DefaultUnitsForLocale(const QLocale& locale) {
  TUnits u;
  switch (locale.measurementSystem()) {
  case QLocale::MetricSystem:
    u.distance = duKilometres;
    u.volume = vuLitres;
    u.economy = euLitresPer100Km;
    break;
  // British drivers buy fuel in litres but reckon in miles per imperial gallon, so volume and
  // economy differ on purpose. The distance keeps its default.
  case QLocale::ImperialUKSystem:
    u.volume = vuLitres;
    u.economy = euMilesPerImperialGallon;
    break;
  default:
    break;
  }
  return u;
}

TMeasure MeasureOf(TEnergy energy) {
  switch (energy) {
  case enCNG:
  case enHydrogen:
    return TMeasure::Mass;
  case enElectricity:
    return TMeasure::Energy;
  case enPetrol:
  case enDiesel:
  case enLPG:
    break;
  }
  // A value without a case of its own counts as a volume, as in the two overloads below.
  return TMeasure::Volume;
}

TMeasure MeasureOf(TVolumeUnit unit) {
  switch (unit) {
  case vuKilograms:
    return TMeasure::Mass;
  case vuKilowattHours:
    return TMeasure::Energy;
  case vuUSGallons:
  case vuImperialGallons:
  case vuLitres:
    break;
  }
  return TMeasure::Volume;
}

TMeasure MeasureOf(TEconomyUnit unit) {
  switch (unit) {
  case euKgPer100Km:
  case euKmPerKg:
    return TMeasure::Mass;
  case euKWhPer100Km:
  case euKmPerKWh:
  case euMilesPerKWh:
    return TMeasure::Energy;
  case euMilesPerUSGallon:
  case euMilesPerImperialGallon:
  case euLitresPer100Km:
  case euKmPerLitre:
    break;
  }
  return TMeasure::Volume;
}

namespace {
// The first entry of each list is also the fallback TanksOf uses for a second tank, so reordering
// a list changes how such rows read.
constexpr TVolumeUnit kVolumes[] = {vuLitres, vuUSGallons, vuImperialGallons};
constexpr TVolumeUnit kMasses[] = {vuKilograms};
constexpr TVolumeUnit kEnergies[] = {vuKilowattHours};
constexpr TEconomyUnit kVolumeEconomies[] = {euLitresPer100Km, euMilesPerUSGallon,
                                             euMilesPerImperialGallon, euKmPerLitre};
constexpr TEconomyUnit kMassEconomies[] = {euKgPer100Km, euKmPerKg};
constexpr TEconomyUnit kEnergyEconomies[] = {euKWhPer100Km, euKmPerKWh, euMilesPerKWh};
} // namespace

std::span<const TVolumeUnit> QuantityUnits(TEnergy energy) {
  switch (MeasureOf(energy)) {
  case TMeasure::Mass:
    return kMasses;
  case TMeasure::Energy:
    return kEnergies;
  case TMeasure::Volume:
    break;
  }
  return kVolumes;
}

std::span<const TEconomyUnit> EconomyUnits(TEnergy energy) {
  switch (MeasureOf(energy)) {
  case TMeasure::Mass:
    return kMassEconomies;
  case TMeasure::Energy:
    return kEnergyEconomies;
  case TMeasure::Volume:
    break;
  }
  return kVolumeEconomies;
}

double ConvertDistance(double value, TDistanceUnit from, TDistanceUnit to) {
  // Returning early keeps the value exact. Past this point the units differ, so a source other
  // than miles must be kilometres.
  if (from == to)
    return value;
  return from == duMiles ? value * KilometresPerMile : value / KilometresPerMile;
}

namespace {
double LitresPer(TVolumeUnit unit) {
  switch (unit) {
  case vuUSGallons:
    return LitresPerUSGallon;
  case vuImperialGallons:
    return LitresPerImperialGallon;
  case vuLitres:
  case vuKilograms:
  case vuKilowattHours:
    break;
  }
  return 1.0;
}
} // namespace

double ConvertVolume(double value, TVolumeUnit from, TVolumeUnit to) {
  // A mass or an energy has no volume equivalent and comes back unchanged, without an error;
  // callers that must tell the cases apart check MeasureOf first.
  if (from == to || MeasureOf(from) != TMeasure::Volume || MeasureOf(to) != TMeasure::Volume)
    return value;
  // Goes by way of litres: 10 US gallons are about 37.85 litres, or about 8.33 imperial gallons.
  return value * LitresPer(from) / LitresPer(to);
}

std::optional<double> Economy(double distance, double volume, const TUnits& units) {
  // A divisor of zero gives no figure; a zero distance on fuel is an economy of 0 miles per gallon.
  if (MeasureOf(units.volume) != MeasureOf(units.economy))
    return std::nullopt;
  // A mass is in kilograms and an energy in kWh whatever the display, so only the distance and a
  // volume convert.
  const double km = ConvertDistance(distance, units.distance, duKilometres);
  double result = 0;
  switch (units.economy) {
  case euMilesPerUSGallon:
    result = ConvertDistance(distance, units.distance, duMiles) /
             ConvertVolume(volume, units.volume, vuUSGallons);
    break;
  case euMilesPerImperialGallon:
    result = ConvertDistance(distance, units.distance, duMiles) /
             ConvertVolume(volume, units.volume, vuImperialGallons);
    break;
  case euLitresPer100Km:
    result = ConvertVolume(volume, units.volume, vuLitres) * 100.0 /
             ConvertDistance(distance, units.distance, duKilometres);
    break;
  case euKmPerLitre:
    result = ConvertDistance(distance, units.distance, duKilometres) /
             ConvertVolume(volume, units.volume, vuLitres);
    break;
  case euKgPer100Km:
  case euKWhPer100Km:
    // 45 kWh over 300 km gives 45 * 100 / 300 = 15 kWh per 100 km; the inverse form below gives
    // about 6.67 km per kWh.
    result = volume * 100.0 / km;
    break;
  case euKmPerKg:
  case euKmPerKWh:
    result = km / volume;
    break;
  case euMilesPerKWh:
    result = ConvertDistance(distance, units.distance, duMiles) / volume;
    break;
  }
  // Division by zero is left to happen and caught here: it yields an infinity, or a NaN for 0 / 0,
  // and neither is finite.
  if (!std::isfinite(result))
    return std::nullopt;
  return result;
}

namespace {

// Rounds to a whole reading and holds it between 0 and the greatest int32_t. A stored distance of
// 1 km is about 0.62 miles and rounds to 1, so converting does not turn it into 0, which means
// "not set" in a reminder.
int32_t WholeReading(double value) {
  const double r = std::round(value);
  if (r >= std::numeric_limits<int32_t>::max())
    return std::numeric_limits<int32_t>::max();
  if (r <= 0)
    return 0;
  return static_cast<int32_t>(r);
}

// Converts a figure there, or back to the figure it was before the last conversion when that
// conversion, made from the target units, gives the figure as it stands: it is unchanged since.
// The figure as it was is kept for the next conversion. back is the conversion from the target
// units to the current ones.
QString VehicleGone() {
  return QCoreApplication::translate("Units", "The vehicle to convert is no longer stored");
}

// Exact comparison works because back repeats the very calculation that produced the figure. A 1
// km interval becomes 1 mile with 1 kept; plain conversion back would give 2 km, but back(1) is 1
// and matches, so the kept 1 returns. Had the user changed the figure to 5 miles, nothing would
// match and it would convert afresh to 8 km.
template <class T, class TThere, class TBack>
void ConvertKeeping(T& figure, T& before, const TThere& there, const TBack& back) {
  const T was = figure;
  figure = back(before) == figure ? before : there(figure);
  before = was;
}

} // namespace

void ConvertVehicleRecords(TfmTables& tables, int32_t vehicleId, const TUnits& from,
                           const TUnits& to) {
  TVehicleRecord vehicle;
  if (!tables.ReadVehicle(vehicleId, vehicle))
    throw ERovanta(VehicleGone());
  // A second tank keeps its own units.
  TVehicleTanks there = TanksOf(vehicle), here = there;
  // The figures are converted from the units the caller names, not from those stored in the
  // vehicle row.
  here.units = from;
  there.units = to;
  ConvertVehicleRecords(tables, vehicleId, here, there);
}

void ConvertVehicleRecords(TfmTables& tables, int32_t vehicleId, const TVehicleTanks& fromTanks,
                           const TVehicleTanks& toTanks) {
  const TUnits& from = fromTanks.units;
  const TUnits& to = toTanks.units;
  auto distance = [&](double v) { return ConvertDistance(v, from.distance, to.distance); };
  auto distanceBack = [&](double v) { return ConvertDistance(v, to.distance, from.distance); };
  auto volume = [&](double v) { return ConvertVolume(v, from.volume, to.volume); };
  auto volumeBack = [&](double v) { return ConvertVolume(v, to.volume, from.volume); };
  // If a side has no second tank, Tank(2) answers with the first tank's unit, so newVolume2 also
  // requires second on both sides.
  const TVolumeUnit from2 = fromTanks.Tank(2).quantity, to2 = toTanks.Tank(2).quantity;
  auto volume2 = [&](double v) { return ConvertVolume(v, from2, to2); };
  auto volume2Back = [&](double v) { return ConvertVolume(v, to2, from2); };
  auto reading = [&](int32_t v) { return WholeReading(distance(v)); };
  auto readingBack = [&](int32_t v) { return WholeReading(distanceBack(v)); };
  TVehicleRecord vehicle;
  if (!tables.ReadVehicle(vehicleId, vehicle))
    throw ERovanta(VehicleGone());
  const TKeyRange ofVehicle = TKeyRange::Equal({IdKey(vehicleId)});
  // Every figure and the vehicle's units change together, or none does.
  TTablesTransaction transaction(tables);
  const bool newDistance = from.distance != to.distance;
  // A change from a volume to a mass or an energy also counts here, but ConvertVolume then leaves
  // Gallons as it is and only PrevGallons is overwritten.
  const bool newVolume = from.volume != to.volume;
  // Only between volumes: a mass or an energy has no other unit to convert into.
  const bool newVolume2 = fromTanks.second && toTanks.second && from2 != to2 &&
                          MeasureOf(from2) == TMeasure::Volume &&
                          MeasureOf(to2) == TMeasure::Volume;
  // A unit that stays the same must not go through ConvertKeeping: the figure would not change,
  // but its Prev value would be overwritten and the exact way back lost.
  if (newDistance || newVolume || newVolume2) {
    for (TFuelRecord r : tables.Rows(ixFuelVehicle, ofVehicle)) {
      if (newDistance) {
        ConvertKeeping(r.LastOdom, r.PrevLastOdom, distance, distanceBack);
        ConvertKeeping(r.ThisOdom, r.PrevThisOdom, distance, distanceBack);
      }
      // The tanks before the change decide which tank a row belongs to, since its volume is still
      // in their units.
      const int tank = fromTanks.TankOf(r);
      if (newVolume && tank == 1)
        ConvertKeeping(r.Gallons, r.PrevGallons, volume, volumeBack);
      if (newVolume2 && tank == 2)
        ConvertKeeping(r.Gallons, r.PrevGallons, volume2, volume2Back);
      tables.Write(r);
    }
  }
  if (newDistance) {
    for (TServiceRecord r : tables.Rows(ixServiceVehicle, ofVehicle)) {
      ConvertKeeping(r.Odom, r.PrevOdom, distance, distanceBack);
      tables.Write(r);
    }
    // The reminders have no index by vehicle.
    for (TReminderRecord r : tables.Rows(ixReminderId)) {
      // Each stored reminder is visited, so those of other vehicles are passed over before
      // anything is changed.
      if (r.VehicleIntID != vehicleId)
        continue;
      // 0 is no reading, repeat or lead at all: it stays 0.
      for (auto [value, before] :
           {std::pair{&r.Mileage, &r.PrevMileage}, std::pair{&r.IntervalDist, &r.PrevIntervalDist},
            std::pair{&r.LeadDist, &r.PrevLeadDist}})
        if (*value != 0)
          ConvertKeeping(*value, *before, reading, readingBack);
        else
          *before = 0;
      tables.Write(r);
    }
  }
  // Units alone where the tanks are otherwise as stored: the rest of the row stays as it is.
  TVehicleTanks unitsOnly = TanksOf(vehicle);
  unitsOnly.units = to;
  // TanksOf replaces unknown numbers with defaults, so StoreTanks would write those defaults over
  // the row. When only the units differ, StoreUnits leaves the tank columns untouched.
  if (unitsOnly == toTanks)
    StoreUnits(vehicle, to);
  else
    StoreTanks(vehicle, toTanks);
  // A new currency changes only the code in this row; prices, costs and amounts are not converted.
  tables.WriteVehicle(vehicle);
  transaction.Commit();
}
