#include "core/auUnits.h"

#include "core/auTables.h"

#include <QLocale>
#include <cmath>
#include <limits>

TUnits UnitsOf(const TVehicleRecord& vehicle) {
  TUnits u;
  if (vehicle.DistUnit == duKilometres)
    u.distance = duKilometres;
  if (vehicle.VolUnit == vuImperialGallons || vehicle.VolUnit == vuLitres)
    u.volume = static_cast<TVolumeUnit>(vehicle.VolUnit);
  if (vehicle.EconUnit >= euMilesPerImperialGallon && vehicle.EconUnit <= euKmPerLitre)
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
  case QLocale::ImperialUKSystem:
    u.volume = vuLitres;
    u.economy = euMilesPerImperialGallon;
    break;
  default:
    break;
  }
  return u;
}

double ConvertDistance(double value, TDistanceUnit from, TDistanceUnit to) {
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
    break;
  }
  return 1.0;
}
} // namespace

double ConvertVolume(double value, TVolumeUnit from, TVolumeUnit to) {
  if (from == to)
    return value;
  return value * LitresPer(from) / LitresPer(to);
}

std::optional<double> Economy(double distance, double volume, const TUnits& units) {
  // A divisor of zero gives no figure; a zero distance on fuel is an economy of 0 miles per gallon.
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
  }
  if (!std::isfinite(result))
    return std::nullopt;
  return result;
}

namespace {

int32_t WholeReading(double value) {
  const double r = std::round(value);
  if (r >= std::numeric_limits<int32_t>::max())
    return std::numeric_limits<int32_t>::max();
  if (r <= 0)
    return 0;
  return static_cast<int32_t>(r);
}

} // namespace

void ConvertVehicleRecords(TfmTables& tables, int32_t vehicleId, const TUnits& from,
                           const TUnits& to) {
  auto distance = [&](double v) { return ConvertDistance(v, from.distance, to.distance); };
  auto volume = [&](double v) { return ConvertVolume(v, from.volume, to.volume); };
  TVehicleRecord vehicle;
  if (!tables.ReadVehicle(vehicleId, vehicle))
    throw ERovanta("The vehicle to convert is no longer stored");
  const TKeyRange ofVehicle = TKeyRange::Equal({IdKey(vehicleId)});
  // Every figure and the vehicle's units change together, or none does.
  TTablesTransaction transaction(tables);
  if (from.distance != to.distance || from.volume != to.volume) {
    for (TFuelRecord r : tables.Rows(ixFuelVehicle, ofVehicle)) {
      r.LastOdom = distance(r.LastOdom);
      r.ThisOdom = distance(r.ThisOdom);
      r.Gallons = volume(r.Gallons);
      tables.Write(r);
    }
  }
  if (from.distance != to.distance) {
    for (TServiceRecord r : tables.Rows(ixServiceVehicle, ofVehicle)) {
      r.Odom = distance(r.Odom);
      tables.Write(r);
    }
    // The reminders have no index by vehicle.
    for (TReminderRecord r : tables.Rows(ixReminderId)) {
      if (r.VehicleIntID != vehicleId)
        continue;
      for (int32_t* value : {&r.Mileage, &r.IntervalDist, &r.LeadDist})
        if (*value != 0)
          *value = WholeReading(distance(*value));
      tables.Write(r);
    }
  }
  StoreUnits(vehicle, to);
  tables.WriteVehicle(vehicle);
  transaction.Commit();
}
