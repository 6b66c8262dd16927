/*
 * Reads and stores a vehicle's units, converts distances and volumes, and works out fuel economy.
 * UnitsOf and StoreUnits translate between the plain integers of a record and the enums of TUnits,
 * and Economy and ConvertVehicleRecords share the same two conversion functions.
 * ConvertVehicleRecords rewrites the stored figures row by row through EditRowsOfVehicle, then
 * writes the vehicle with its new units, and commits last so that figures and units change
 * together.
 */
#include "core/auUnits.h"

#include "core/auTables.h"

#include <QLocale>
#include <cmath>
#include <limits>

// Starts from the defaults and takes over a stored number only if it names a listed unit: a
// VolUnit of 7 leaves US gallons. The switches in LitresPer and Economy therefore get no unlisted
// value from here.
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
  // Trimmed before the assignment because the field cuts to three characters: " eur" stored as it
  // is would keep only " eu".
  vehicle.Currency = units.currency.trimmed().toUpper();
}

TUnits UnitsOfVehicle(TfmTables& tables, int32_t vehicleId) {
  // A negative id is the empty value of a record's id field, so no read is tried.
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
  // Distance is left at its default, miles.
  case QLocale::ImperialUKSystem:
    u.volume = vuLitres;
    u.economy = euMilesPerImperialGallon;
    break;
  default:
    break;
  }
  return u;
}

// There are just two distance units, so once they differ, testing from settles the direction: 100
// miles become 160.9344 km. Equal units return the value untouched, without rounding error.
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
  // Goes by way of litres: 10 US gallons are 37.85411784 litres, or about 8.327 imperial gallons.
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
  // The one display with distance as the divisor: 40 litres over 500 km give 40 * 100 / 500 = 8.
  case euLitresPer100Km:
    result = ConvertVolume(volume, units.volume, vuLitres) * 100.0 /
             ConvertDistance(distance, units.distance, duKilometres);
    break;
  case euKmPerLitre:
    result = ConvertDistance(distance, units.distance, duKilometres) /
             ConvertVolume(volume, units.volume, vuLitres);
    break;
  }
  // Dividing by zero yields infinity, or NaN for 0 / 0; both end as no figure.
  if (!std::isfinite(result))
    return std::nullopt;
  return result;
}

namespace {

// Walks the rows of one vehicle in t (by its "VehicleIndex", or every row when the table has no
// such index) and lets change edit each; the table's index and range are put back afterwards.
template <class F> void EditRowsOfVehicle(ff2::TTable& t, int32_t vehicleId, bool indexed, F change) {
  const std::string index = t.IndexName();
  const bool ranged = t.HasRange();
  // A local object, so that it also runs when change or Post throws. Its own errors are swallowed
  // because an exception leaving a destructor ends the program.
  struct TRestore {
    ff2::TTable& t;
    std::string index;
    bool ranged;
    ~TRestore() {
      try {
        t.CancelRange();
        t.SetIndexName(index);
      } catch (...) {
      }
    }
  } restore{t, index, ranged};
  if (indexed) {
    t.SetIndexName("VehicleIndex");
    t.SetRange({int64_t(vehicleId)}, {int64_t(vehicleId)});
  } else {
    // A range left on the table would hide rows from the walk, which here has to test each row's
    // VehicleIntID itself.
    t.CancelRange();
  }
  for (t.First(); t.HasCurrentRow() && !t.Eof(); t.Next()) {
    if (!indexed && t.AsInteger("VehicleIntID") != vehicleId)
      continue;
    t.Edit();
    change(t);
    t.Post();
  }
}

// Rounds to the nearest whole number and clamps to 0 up to the int32_t maximum, since casting a
// double outside the type's range is undefined. 1000 miles are 1609.344 km and become 1609.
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
  // The whole record is read because WriteVehicle later stores it back with just the unit fields
  // altered. A missing vehicle stops the conversion before any row is touched.
  if (!tables.ReadVehicle(vehicleId, vehicle))
    throw ERovanta("The vehicle to convert is no longer stored");
  // Names the four tables written below; an exception from any edit leaves the function before
  // Commit is reached.
  TTablesTransaction transaction(tables, {rkFuel, rkService, rkReminder, rkVehicle});
  // Fuel rows hold both measures, so a change of either one rewrites them; the measure that stays
  // the same passes through unconverted.
  if (from.distance != to.distance || from.volume != to.volume) {
    EditRowsOfVehicle(tables.tblFuel_, vehicleId, true, [&](ff2::TTable& t) {
      t.SetFloat("LastOdom", distance(t.AsFloat("LastOdom")));
      t.SetFloat("ThisOdom", distance(t.AsFloat("ThisOdom")));
      t.SetFloat("Gallons", volume(t.AsFloat("Gallons")));
    });
  }
  if (from.distance != to.distance) {
    EditRowsOfVehicle(tables.tblService_, vehicleId, true, [&](ff2::TTable& t) {
      t.SetFloat("Odom", distance(t.AsFloat("Odom")));
    });
    EditRowsOfVehicle(tables.tblReminder_, vehicleId, false, [&](ff2::TTable& t) {
      for (const char* column : {"Mileage", "IntervalDist", "LeadDist"}) {
        const int32_t value = t.AsInteger(column);
        // 0 means "not used" in these columns and stays 0. A positive value cannot round down to
        // it: the smallest, 1 km, is 0.62 miles and becomes 1, so a reminder due by reading does
        // not turn into one due by date.
        if (value != 0)
          t.SetInteger(column, WholeReading(distance(value)));
      }
    });
  }
  // Reached even when only the economy display or the currency differs; in that case no other row
  // has been rewritten.
  StoreUnits(vehicle, to);
  tables.WriteVehicle(vehicle);
  transaction.Commit();
}
