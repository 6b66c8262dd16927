// How numbers, money, dates and units are written for the user: in the list views, the entry
// windows, the reports and the reminders. One place, so that other units and currencies change
// here and nowhere else. Everything follows the system's locale (QLocale()).
#pragma once

#include <QChar>
#include <QString>
#include <cstdint>

// A stored date that means "no date": -1, or 30 December 1899, which is how a stored -1 reads back.
bool IsNoDate(int32_t day);

// Money ("%m"): the system's currency sign and its place, thousands separators and the currency's
// decimals, for example "$1,234.50".
QString FormatMoney(double value);
// "%f": fixed notation with two decimals (or the given number), the system's decimal separator and
// no thousands separators, for example "1234.50". Never "inf" or "nan": a value that is not a
// finite number is written as an empty text.
QString FormatFixed(double value, int decimals = 2);
// A whole number with the system's thousands separators, for example "50,000".
QString FormatWhole(double value);
// A whole number as plain decimal digits, for example "50000" (odometer readings in lists).
QString FormatInteger(long long value);

// The system's date separator ("/" in the United States).
QChar DateSeparator();
// A date as two-digit day and month and four-digit year in the order and with the separator of
// the user's locale ("mm/dd/yyyy" in the United States, "dd.mm.yyyy" in Germany), as the date
// fields show it; empty for no date.
QString FormatRowDate(int32_t day);
// The order of the date column of a list: by the date itself, the latest first, rows without a
// date last. Negative, zero or positive like strcmp.
int CompareRowDatesLatestFirst(int32_t a, int32_t b);
// A date in the system's short date format (the "Printed On: " date of the reports); empty for no
// date.
QString FormatShortDate(int32_t day);

// The names of the units the program records in. Captions and headings that carry a unit take it
// from here.
QString DistanceUnit();         // "Miles"
QString VolumeUnit();           // "Gallons"
QString EconomyUnit();          // "MPG"
QString DistanceUnitSingular(); // "Mile"
QString VolumeUnitSingular();   // "Gallon"
QString VolumeUnitShort();      // "Gals."

// ---------- per vehicle ----------
// The same names and money in a vehicle's own units (core/auUnits.h). For US units (TUnits())
// every one answers exactly what the function without units answers.
struct TUnits;
enum TDistanceUnit : int32_t;
enum TVolumeUnit : int32_t;
enum TEconomyUnit : int32_t;
enum TEnergy : int32_t;
QString DistanceUnit(const TUnits& units);         // "Miles", "Kilometres"
QString DistanceUnitSingular(const TUnits& units); // "Mile", "Kilometre"
QString DistanceUnitShort(const TUnits& units);    // "mi", "km"
// The quantity unit, a volume, a mass or an energy: "Gallons", "Imperial Gallons", "Litres",
// "kg", "kWh"; a mass and an energy are written the short way in every form.
QString VolumeUnit(const TUnits& units);
QString VolumeUnitSingular(const TUnits& units); // "Gallon", "Imperial Gallon", "Litre", "kg"
QString VolumeUnitShort(const TUnits& units);    // "Gals.", "Imp. Gals.", "L", "kg", "kWh"
// "MPG", "MPG (Imp.)", "L/100 km", "km/L", "kg/100 km", "km/kg", "kWh/100 km", "km/kWh", "mi/kWh"
QString EconomyUnit(const TUnits& units);
// The economy as a heading: "Miles Per Gallon", "Miles Per Imperial Gallon", "Miles Per kWh", and
// the short names for the others ("L/100 km").
QString EconomyCaption(const TUnits& units);
// What a cost is per where there is little room (a column, the figures beside the fields):
// "Mile", but "km".
QString PerDistanceUnit(const TUnits& units);
// The names a unit is chosen by (the vehicle's and the preferences' unit fields).
QString DistanceUnitChoice(TDistanceUnit unit); // "Miles", "Kilometres"
// "US Gallons", "Imperial Gallons", "Litres", "Kilograms", "Kilowatt-hours"
QString VolumeUnitChoice(TVolumeUnit unit);
// "Miles per US Gallon", "Miles per Imperial Gallon", "Miles per kWh", the others by their short
// names ("L/100 km", "km/kg")
QString EconomyUnitChoice(TEconomyUnit unit);
// What a tank holds: "Petrol", "Diesel", "LPG", "CNG", "Hydrogen", "Electricity".
QString EnergyName(TEnergy energy);
// A vehicle's tank as its rows and summaries name it: what it holds ("LPG"), with its number
// where both tanks hold the same ("Diesel 2").
struct TVehicleTanks;
QString TankName(const TVehicleTanks& tanks, int tank);
// The measures in a sentence, with the currency code when the units name one:
// "miles, US gallons", "kilometres, litres, EUR".
QString UnitsInWords(const TUnits& units);
// The same of a vehicle's tanks, a second tank's quantity after the first's: "kilometres,
// kilograms and litres".
QString UnitsInWords(const TVehicleTanks& tanks);
// The currency's ISO 4217 code: the vehicle's, or the system's when it has none ("USD").
QString CurrencyCode(const TUnits& units);
// The currency's sign as the system writes it ("$", "€", "£"); where the system writes the
// vehicle's currency with the sign of its own different currency (Canadian dollars on a US
// system), the code is used instead, so that the two are never mistaken for each other.
QString CurrencySymbol(const TUnits& units);
// Money in the vehicle's currency, with that currency's sign in the system's placement and
// separators: "€1,234.50" on a US system. For the system's currency, FormatMoney(value).
QString FormatMoney(double value, const TUnits& units);
// How a reading of the odometer is captioned: "Mileage" for miles, "Odometer (km)" for kilometres.
QString ReadingCaption(const TUnits& units);
// A whole distance in a sentence, with thousands separators and the unit in words: "1 mile",
// "1,200 miles", "350 kilometres".
QString FormatDistanceInWords(long long value, const TUnits& units);
