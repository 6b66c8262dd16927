/*
 * Tests vehicle, fuel and service records before they are stored, raising ERovanta at the first
 * rule broken. The checks read only the record and units they are given and change nothing, so a
 * caller can repeat them after a correction.
 */
#include "records/auRecordChecks.h"

#include "core/auFormats.h"
#include "core/auUnits.h"

#include <cmath>

namespace {

// An amount or reading that can be stored: a number, and not below zero.
void RequireNotNegative(double value, const QString& message) {
  // NaN would pass the comparison alone, so finiteness is tested too.
  if (!std::isfinite(value) || value < 0)
    throw ERovanta(message);
}
void RequireNotNegative(double value, const char* message) {
  RequireNotNegative(value, QString::fromLatin1(message));
}

// An empty date field gives 30 December 1899; a date outside the days a record can hold gives -1.
// Neither is a date the user meant.
void RequireDate(int32_t day) {
  if (IsNoDate(day))
    throw ERovanta("You must enter a valid date");
}

} // namespace

void CheckVehicleRecord(const TVehicleRecord& vehicle) {
  // In these three fields -1 means that nothing was picked.
  if (vehicle.Make == -1)
    throw ERovanta("You must enter a Vehicle Make");
  if (vehicle.Model == -1)
    throw ERovanta("You must enter a Vehicle Model");
  if (vehicle.Year == -1)
    throw ERovanta("You must enter a the Year of the Vehicle");
  RequireNotNegative(vehicle.RegFee, "The Registration Fee can not be negative");
}

void CheckFuelRecord(const TFuelRecord& fuel) {
  CheckFuelRecord(fuel, TUnits());
}

void CheckFuelRecord(const TFuelRecord& fuel, const TUnits& units) {
  const bool us = units.IsUS();
  const QString volume = VolumeUnit(units);
  const QString amount = us ? QStringLiteral("Dollar Amount") : QStringLiteral("Amount");
  RequireDate(fuel.Date);
  // Zero counts as not entered and is tested before the sign: 0 gallons asks for the number, -5
  // reports a negative one.
  if (fuel.Gallons == 0)
    throw ERovanta(QStringLiteral("You must enter the Number of %1").arg(volume));
  if (fuel.Amount == 0)
    throw ERovanta(us ? QStringLiteral("You must enter a Dollar Amount")
                      : QStringLiteral("You must enter an Amount"));
  RequireNotNegative(fuel.Gallons,
                     QStringLiteral("The Number of %1 can not be negative").arg(volume));
  RequireNotNegative(fuel.Amount, QStringLiteral("The %1 can not be negative").arg(amount));
  // The two readings are not compared here: 500 followed by 100 passes, and asking about it is
  // left to the fuel window.
  RequireNotNegative(fuel.LastOdom, "The Odometer reading can not be negative");
  RequireNotNegative(fuel.ThisOdom, "The Odometer reading can not be negative");
}

void CheckServiceRecord(const TServiceRecord& service) {
  RequireDate(service.Date);
  RequireNotNegative(service.Odom, "The Odometer reading can not be negative");
  RequireNotNegative(service.Cost, "The Cost can not be negative");
}
