#include "core/auRecordChecks.h"

#include "core/auFormats.h"
#include "core/auUnits.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// An amount or reading that can be stored: a number, and not below zero.
void RequireNotNegative(double value, const QString& message) {
  if (!std::isfinite(value) || value < 0)
    throw ERovanta(message);
}
void RequireNotNegative(double value, const char* message) {
  RequireNotNegative(value, QString::fromLatin1(message));
}

// A reading or quantity that fits the window's field: digits and decimals of its picture.
void RequireAtMost(double value, double limit, const QString& what, const char* limitText) {
  if (value > limit)
    throw ERovanta(
        QStringLiteral("%1 can not be above %2").arg(what, QString::fromLatin1(limitText)));
}

// An empty date field gives 30 December 1899; a date outside the days a record can hold gives -1.
// Neither is a date the user meant.
void RequireDate(int32_t day) {
  if (IsNoDate(day))
    throw ERovanta("You must enter a valid date");
}

} // namespace

void CheckVehicleRecord(const TVehicleRecord& vehicle) {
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

namespace {

// The battery's charge before and after a charge, in percent: each not given (below zero) or from
// 0 to 100, and a charge never leaves the battery emptier than it found it. A figure that is no
// number is no charge either.
void RequireCharges(const TFuelRecord& fuel) {
  const struct {
    double value;
    const char* what;
  } charges[] = {{fuel.ChargeBefore, "before"}, {fuel.ChargeAfter, "after"}};
  for (const auto& c : charges)
    if (std::isnan(c.value) || c.value > 100)
      throw ERovanta(QStringLiteral("The battery's charge %1 must be between 0 and 100 %")
                         .arg(QString::fromLatin1(c.what)));
  if (fuel.ChargeBefore >= 0 && fuel.ChargeAfter >= 0 && fuel.ChargeBefore > fuel.ChargeAfter)
    throw ERovanta("The battery's charge before can not be above its charge after");
}

void CheckFuel(const TFuelRecord& fuel, const TUnits& units, bool requireQuantities) {
  const bool us = units.IsUS() && CurrencyCode(units) == QStringLiteral("USD");
  const QString volume = VolumeUnit(units);
  const QString amount = us ? QStringLiteral("Dollar Amount") : QStringLiteral("Amount");
  RequireDate(fuel.Date);
  if (requireQuantities && fuel.Gallons == 0)
    throw ERovanta(QStringLiteral("You must enter the Number of %1").arg(volume));
  if (requireQuantities && fuel.Amount == 0)
    throw ERovanta(us ? QStringLiteral("You must enter a Dollar Amount")
                      : QStringLiteral("You must enter an Amount"));
  RequireNotNegative(fuel.Gallons,
                     QStringLiteral("The Number of %1 can not be negative").arg(volume));
  RequireNotNegative(fuel.Amount, QStringLiteral("The %1 can not be negative").arg(amount));
  RequireNotNegative(fuel.LastOdom, "The Odometer reading can not be negative");
  RequireNotNegative(fuel.ThisOdom, "The Odometer reading can not be negative");
  RequireAtMost(std::max(fuel.LastOdom, fuel.ThisOdom), kMaxReading,
                QStringLiteral("The Odometer reading"), "9,999,999,999.9");
  RequireAtMost(fuel.Gallons, kMaxVolume, QStringLiteral("The Number of %1").arg(volume),
                "9,999,999.99");
  RequireCharges(fuel);
}

} // namespace

void CheckFuelRecord(const TFuelRecord& fuel, const TUnits& units) {
  CheckFuel(fuel, units, true);
}

void CheckFuelFigures(const TFuelRecord& fuel, const TUnits& units) {
  CheckFuel(fuel, units, false);
}

void CheckServiceRecord(const TServiceRecord& service) {
  RequireDate(service.Date);
  RequireNotNegative(service.Odom, "The Odometer reading can not be negative");
  RequireNotNegative(service.Cost, "The Cost can not be negative");
  RequireAtMost(service.Odom, kMaxReading, QStringLiteral("The Odometer reading"),
                "9,999,999,999.9");
}

void CheckPurchaseRecord(const TPurchaseRecord& purchase) {
  RequireNotNegative(purchase.Price, "The Price can not be negative");
  RequireNotNegative(purchase.Tax, "The Tax can not be negative");
}

void CheckReminderFigures(const TReminderRecord& reminder) {
  // The reminder window's fields: the reading of ten digits (as far as a stored figure goes), the
  // months of three, the distances of seven and the lead days of four.
  const struct {
    int32_t value;
    int32_t limit;
    const char* text;
  } figures[] = {
      {reminder.Mileage, std::numeric_limits<int32_t>::max(),
       "The reminder's reading must be between 0 and 2,147,483,647"},
      {reminder.IntervalMonths, 999, "The months until it is due again must be between 0 and 999"},
      {reminder.IntervalDist, 9999999,
       "The distance until it is due again must be between 0 and 9,999,999"},
      {reminder.LeadDays, 9999, "The lead days must be between 0 and 9,999"},
      {reminder.LeadDist, 9999999, "The lead distance must be between 0 and 9,999,999"}};
  for (const auto& f : figures)
    if (f.value < 0 || f.value > f.limit)
      throw ERovanta(f.text);
}
