// The checks a record must pass before it is stored, in the order the user is told about them.
// Each raises ERovanta with the message for the first thing wrong; they need no window, so that
// every way of storing a record (the windows, an import) applies the same rules.
#pragma once

#include "core/auTypes.h"

// Make, model and year must be picked; the registration fee is no negative amount.
void CheckVehicleRecord(const TVehicleRecord& vehicle);
// A date, the gallons and the amount paid are required; no value is negative.
void CheckFuelRecord(const TFuelRecord& fuel);
// The same rules, the messages naming the vehicle's fuel volume and currency; for US units the
// messages are those above.
struct TUnits;
void CheckFuelRecord(const TFuelRecord& fuel, const TUnits& units);
// A date is required; odometer and cost are not negative.
void CheckServiceRecord(const TServiceRecord& service);
