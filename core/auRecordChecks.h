// The checks a record must pass before it is stored, in the order the user is told about them.
// Each raises ERovanta with the message for the first thing wrong; they need no window, so that
// every way of storing a record (the windows, an import) applies the same rules.
#pragma once

#include "core/auTypes.h"

// Make, model and year must be picked; the registration fee is no negative amount.
void CheckVehicleRecord(const TVehicleRecord& vehicle);
// A date, the gallons and the amount paid are required; no value is negative, and none is larger
// than the window's field can hold. The battery's charge before and after, where given, is from 0
// to 100 percent, the one before not above the one after.
void CheckFuelRecord(const TFuelRecord& fuel);
// The same rules, the messages naming the vehicle's fuel volume and currency; for US units the
// messages are those above.
struct TUnits;
void CheckFuelRecord(const TFuelRecord& fuel, const TUnits& units);
// The same but for a quantity or amount of zero: a fill-up that another program stored so is real
// history, which an import keeps (and names).
void CheckFuelFigures(const TFuelRecord& fuel, const TUnits& units);
// A date is required; odometer and cost are not negative, and the reading fits its field.
void CheckServiceRecord(const TServiceRecord& service);
// Price and tax are no negative amounts. Every field may be empty.
void CheckPurchaseRecord(const TPurchaseRecord& purchase);
// The figures of a reminder, each within what its field in the reminder window takes.
void CheckReminderFigures(const TReminderRecord& reminder);

// The largest figures the windows' fields take.
constexpr double kMaxReading = 9999999999.9; // an odometer reading
constexpr double kMaxVolume = 9999999.99;    // the quantity of a fill-up
