#include "core/auRecordChecks.h"

#include "core/auFormats.h"
#include "core/auUnits.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A check's message in the language of the interface.
QString Message(const char* text) {
  return QCoreApplication::translate("RecordChecks", text);
}

// An amount or reading that can be stored: a number, and not below zero.
void RequireNotNegative(double value, const QString& message) {
  if (!std::isfinite(value) || value < 0)
    throw ERovanta(message);
}
void RequireNotNegative(double value, const char* message) {
  RequireNotNegative(value, Message(message));
}

// A reading or quantity that fits the window's field: digits and decimals of its picture. The
// message names the limit as %1, written as the language writes numbers.
void RequireAtMost(double value, double limit, const QString& message, const char* limitText) {
  if (value > limit)
    throw ERovanta(message.arg(Message(limitText)));
}

// An empty date field gives 30 December 1899; a date outside the days a record can hold gives -1.
// Neither is a date the user meant.
void RequireDate(int32_t day) {
  if (IsNoDate(day))
    throw ERovanta(Message(QT_TRANSLATE_NOOP("RecordChecks", "You must enter a valid date")));
}

const char* const kOdometerNegative =
    QT_TRANSLATE_NOOP("RecordChecks", "The Odometer reading can not be negative");
const char* const kMaxReadingText = QT_TRANSLATE_NOOP("RecordChecks", "9,999,999,999.9");
const char* const kOdometerAbove =
    QT_TRANSLATE_NOOP("RecordChecks", "The Odometer reading can not be above %1");

} // namespace

void CheckVehicleRecord(const TVehicleRecord& vehicle) {
  if (vehicle.Make == -1)
    throw ERovanta(Message(QT_TRANSLATE_NOOP("RecordChecks", "You must enter a Vehicle Make")));
  if (vehicle.Model == -1)
    throw ERovanta(Message(QT_TRANSLATE_NOOP("RecordChecks", "You must enter a Vehicle Model")));
  if (vehicle.Year == -1)
    throw ERovanta(
        Message(QT_TRANSLATE_NOOP("RecordChecks", "You must enter a the Year of the Vehicle")));
  RequireNotNegative(vehicle.RegFee,
                     QT_TRANSLATE_NOOP("RecordChecks", "The Registration Fee can not be negative"));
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
    const char* message;
  } charges[] = {{fuel.ChargeBefore,
                  QT_TRANSLATE_NOOP("RecordChecks",
                                    "The battery's charge before must be between 0 and 100 %")},
                 {fuel.ChargeAfter,
                  QT_TRANSLATE_NOOP("RecordChecks",
                                    "The battery's charge after must be between 0 and 100 %")}};
  for (const auto& c : charges)
    if (std::isnan(c.value) || c.value > 100)
      throw ERovanta(Message(c.message));
  if (fuel.ChargeBefore >= 0 && fuel.ChargeAfter >= 0 && fuel.ChargeBefore > fuel.ChargeAfter)
    throw ERovanta(Message(QT_TRANSLATE_NOOP(
        "RecordChecks", "The battery's charge before can not be above its charge after")));
}

void CheckFuel(const TFuelRecord& fuel, const TUnits& units, bool requireQuantities) {
  const bool us = units.IsUS() && CurrencyCode(units) == QStringLiteral("USD");
  const QString volume = VolumeUnit(units);
  RequireDate(fuel.Date);
  if (requireQuantities && fuel.Gallons == 0)
    throw ERovanta(
        QCoreApplication::translate("RecordChecks", "You must enter the Number of %1").arg(volume));
  if (requireQuantities && fuel.Amount == 0)
    throw ERovanta(us ? Message(QT_TRANSLATE_NOOP("RecordChecks", "You must enter a Dollar Amount"))
                      : Message(QT_TRANSLATE_NOOP("RecordChecks", "You must enter an Amount")));
  RequireNotNegative(fuel.Gallons, QCoreApplication::translate(
                                       "RecordChecks", "The Number of %1 can not be negative")
                                       .arg(volume));
  RequireNotNegative(fuel.Amount,
                     us ? QT_TRANSLATE_NOOP("RecordChecks", "The Dollar Amount can not be negative")
                        : QT_TRANSLATE_NOOP("RecordChecks", "The Amount can not be negative"));
  RequireNotNegative(fuel.LastOdom, kOdometerNegative);
  RequireNotNegative(fuel.ThisOdom, kOdometerNegative);
  RequireAtMost(std::max(fuel.LastOdom, fuel.ThisOdom), kMaxReading, Message(kOdometerAbove),
                kMaxReadingText);
  RequireAtMost(fuel.Gallons, kMaxVolume,
                QCoreApplication::translate("RecordChecks", "The Number of %1 can not be above %2")
                    .arg(volume),
                QT_TRANSLATE_NOOP("RecordChecks", "9,999,999.99"));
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
  RequireNotNegative(service.Odom, kOdometerNegative);
  RequireNotNegative(service.Cost,
                     QT_TRANSLATE_NOOP("RecordChecks", "The Cost can not be negative"));
  RequireAtMost(service.Odom, kMaxReading, Message(kOdometerAbove), kMaxReadingText);
}

void CheckPurchaseRecord(const TPurchaseRecord& purchase) {
  RequireNotNegative(purchase.Price,
                     QT_TRANSLATE_NOOP("RecordChecks", "The Price can not be negative"));
  RequireNotNegative(purchase.Tax,
                     QT_TRANSLATE_NOOP("RecordChecks", "The Tax can not be negative"));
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
       QT_TRANSLATE_NOOP("RecordChecks",
                         "The reminder's reading must be between 0 and 2,147,483,647")},
      {reminder.IntervalMonths, 999,
       QT_TRANSLATE_NOOP("RecordChecks",
                         "The months until it is due again must be between 0 and 999")},
      {reminder.IntervalDist, 9999999,
       QT_TRANSLATE_NOOP("RecordChecks",
                         "The distance until it is due again must be between 0 and 9,999,999")},
      {reminder.LeadDays, 9999,
       QT_TRANSLATE_NOOP("RecordChecks", "The lead days must be between 0 and 9,999")},
      {reminder.LeadDist, 9999999,
       QT_TRANSLATE_NOOP("RecordChecks", "The lead distance must be between 0 and 9,999,999")}};
  for (const auto& f : figures)
    if (f.value < 0 || f.value > f.limit)
      throw ERovanta(Message(f.text));
}
