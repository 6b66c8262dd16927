// The units a vehicle's records are kept in: distance, fuel volume, how economy is shown, and the
// currency. Figures are stored as entered, in the vehicle's own units; they are converted only when
// the person changes a vehicle's units and asks for it (ConvertVehicleRecords).
//
// The stored numbers are part of the vehicle table: never renumber them. A vehicle stored before
// vehicles had units reads as miles, US gallons, miles per US gallon and the system's currency.
//
// A vehicle has one or two tanks. TUnits is tank 1 with the vehicle's distance and currency: a
// vehicle stored before it had tanks is one petrol tank in those units. Its "volume" is the
// quantity unit of the tank, which for gas or electricity is a mass or an energy.
#pragma once

#include "core/auTypes.h"

#include <QString>
#include <optional>
#include <span>

class QLocale;
class TfmTables;

enum TDistanceUnit : int32_t { duMiles = 0, duKilometres = 1 };
// What a tank's fill-ups are counted in; kilograms and kWh came with gas and electric tanks.
enum TVolumeUnit : int32_t {
  vuUSGallons = 0,
  vuImperialGallons = 1,
  vuLitres = 2,
  vuKilograms = 3,
  vuKilowattHours = 4
};
enum TEconomyUnit : int32_t {
  euMilesPerUSGallon = 0,
  euMilesPerImperialGallon = 1,
  euLitresPer100Km = 2,
  euKmPerLitre = 3,
  euKgPer100Km = 4,
  euKmPerKg = 5,
  euKWhPer100Km = 6,
  euKmPerKWh = 7,
  euMilesPerKWh = 8
};
// What a tank holds.
enum TEnergy : int32_t {
  enPetrol = 0,
  enDiesel = 1,
  enLPG = 2,
  enCNG = 3,
  enHydrogen = 4,
  enElectricity = 5
};

// What a quantity measures: liquids by volume, compressed gas by mass, electricity by energy. A
// tank's quantity unit and economy unit are of its energy's measure.
enum class TMeasure { Volume, Mass, Energy };
TMeasure MeasureOf(TEnergy energy);
TMeasure MeasureOf(TVolumeUnit unit);
TMeasure MeasureOf(TEconomyUnit unit);
// The units an energy may be counted and its economy shown in, the usual one first.
std::span<const TVolumeUnit> QuantityUnits(TEnergy energy);
std::span<const TEconomyUnit> EconomyUnits(TEnergy energy);
inline bool Allows(TEnergy energy, TVolumeUnit unit) {
  return MeasureOf(energy) == MeasureOf(unit);
}
inline bool Allows(TEnergy energy, TEconomyUnit unit) {
  return MeasureOf(energy) == MeasureOf(unit);
}

struct TUnits {
  TDistanceUnit distance = duMiles;
  TVolumeUnit volume = vuUSGallons;
  TEconomyUnit economy = euMilesPerUSGallon;
  QString currency; // an ISO 4217 code in capitals ("EUR"); empty: the system's currency

  // Miles, US gallons, miles per US gallon and the system's currency: every caption, column and
  // report reads exactly as it did before vehicles had units.
  bool IsUS() const { return *this == TUnits(); }
  // The same distance and volume units: stored figures mean the same in both.
  bool SameMeasures(const TUnits& other) const {
    return distance == other.distance && volume == other.volume;
  }
  bool operator==(const TUnits&) const = default;
};

// The units stored with a vehicle; a number out of range reads as the first version's unit.
TUnits UnitsOf(const TVehicleRecord& vehicle);
void StoreUnits(TVehicleRecord& vehicle, const TUnits& units);

// The units of the vehicle with this id in the vehicle table, read without moving the table's
// cursor or touching VehicleRec; US units for no vehicle or one that is not found.
TUnits UnitsOfVehicle(TfmTables& tables, int32_t vehicleId);

// A tank beside the vehicle's units: what it holds, and its quantity and economy units.
struct TTank {
  TEnergy energy = enPetrol;
  TVolumeUnit quantity = vuUSGallons;
  TEconomyUnit economy = euMilesPerUSGallon;
  bool operator==(const TTank&) const = default;
};

// A vehicle's one or two tanks. Tank 1 is the vehicle's TUnits with its energy; a fill-up names
// its tank (TFuelRecord::Tank), and one naming a tank the vehicle lacks counts as tank 1's.
struct TVehicleTanks {
  TUnits units; // the distance, the currency, and tank 1's quantity and economy units
  TEnergy energy = enPetrol;
  std::optional<TTank> second;
  double batteryKWh = 0; // 0: not known

  int Count() const { return second ? 2 : 1; }
  // The tank a fill-up belongs to: 2 only where it says so and the vehicle has a second.
  int TankOf(const TFuelRecord& fuel) const { return fuel.Tank == 2 && second ? 2 : 1; }
  // The tank of that number: 2 for the second where there is one, otherwise the first.
  TTank Tank(int tank) const;
  // The units a tank's figures are in: the vehicle's distance and currency with its quantity and
  // economy. Economy(), the captions and the chain take these.
  TUnits UnitsOf(int tank) const;
  bool operator==(const TVehicleTanks&) const = default;
};

// The tanks stored with a vehicle: the units as UnitsOf reads them, an energy out of range as
// petrol, and tank 2's units, where out of range or not of its energy's measure, as its energy's
// usual ones.
TVehicleTanks TanksOf(const TVehicleRecord& vehicle);
void StoreTanks(TVehicleRecord& vehicle, const TVehicleTanks& tanks);
// As UnitsOfVehicle: one US petrol tank for no vehicle or one not found.
TVehicleTanks TanksOfVehicle(TfmTables& tables, int32_t vehicleId);

// The units a new installation takes for new vehicles: kilometres, litres and L/100 km where the
// locale measures metric, miles per imperial gallon with litres in the United Kingdom, US units
// otherwise; always the system's currency.
TUnits DefaultUnitsForLocale(const QLocale& locale);

inline constexpr double KilometresPerMile = 1.609344;
inline constexpr double LitresPerUSGallon = 3.785411784;
inline constexpr double LitresPerImperialGallon = 4.54609;

double ConvertDistance(double value, TDistanceUnit from, TDistanceUnit to);
// Between volumes only: a mass or an energy has one unit each, and no quantity converts into
// another measure, so any other pair gives the value back as it is.
double ConvertVolume(double value, TVolumeUnit from, TVolumeUnit to);

// The economy of a distance driven on a quantity of fuel or energy, both in the units' own distance
// and quantity unit, in the units' economy display; none when its divisor (the quantity, or the
// distance for the figures per 100 km) is zero, so that the result is not a finite number, and none
// when the display is of another measure than the quantity (kWh/100 km of litres). For miles, US
// gallons and miles per US gallon it is exactly distance / volume.
std::optional<double> Economy(double distance, double volume, const TUnits& units);
// The figures per 100 km are of fuel per distance, so a smaller figure is the better one.
inline bool LowerIsBetter(TEconomyUnit economy) {
  return economy == euLitresPer100Km || economy == euKgPer100Km || economy == euKWhPer100Km;
}

// Converts every stored figure of the vehicle's fuel purchases (odometer readings, and the volume
// of tank 1's: these units are that tank's, and a second tank keeps its own),
// service records (odometer reading) and reminders (reading, and the repeat and lead distances)
// from one set of units to the other, and stores the vehicle's new units, all in one transaction:
// on any failure nothing is changed. Money is not converted (no exchange rate is known), so a new
// currency only relabels the amounts. A reminder's reading is whole: it is rounded.
//
// A conversion there and back gives back every figure exactly. Neither a rounded whole reading
// (28,100 km is 17,461 miles, which is 28,101 km) nor a real (one bit may go) would come back by
// converting again, so each row keeps its figures as they were before the conversion, and a
// conversion back takes those again wherever the figure is still what the conversion there made
// of it. A figure changed since is converted afresh.
void ConvertVehicleRecords(TfmTables& tables, int32_t vehicleId, const TUnits& from,
                           const TUnits& to);
// The same for the units of both tanks: a second tank's fill-ups are converted too where the
// vehicle has one before and after and its volume unit changes (litres to gallons), in the same
// way there and back. The fill-ups belong to the tanks of from, whose units their figures are in;
// the vehicle then stores the tanks of to.
void ConvertVehicleRecords(TfmTables& tables, int32_t vehicleId, const TVehicleTanks& from,
                           const TVehicleTanks& to);
