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
// A date as two-digit month, two-digit day and four-digit year with the system's date separator
// ("mm/dd/yyyy"); empty for no date.
QString FormatRowDate(int32_t day);
// The order of the date column of a list: by the date itself, the latest first, rows without a
// date last. Negative, zero or positive like strcmp.
int CompareRowDatesLatestFirst(int32_t a, int32_t b);
// A date in the system's short date format (the "Printed On: " date of the reports); empty for no
// date.
QString FormatShortDate(int32_t day);

// The names of the units the program records in. Captions and headings that carry a unit take it
// from here.
QString DistanceUnit();        // "Miles"
QString VolumeUnit();          // "Gallons"
QString EconomyUnit();         // "MPG"
QString DistanceUnitSingular(); // "Mile"
QString VolumeUnitSingular();   // "Gallon"
QString VolumeUnitShort();      // "Gals."
