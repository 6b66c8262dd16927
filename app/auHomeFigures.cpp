#include "app/auHomeFigures.h"

#include "core/auFormats.h"
#include "core/auSchema.h"
#include "core/auTables.h"
#include "reminders/auReminderLook.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

constexpr int kLeastDaysForRate = 7;

// The day after the one so many months before; the first day there is when that is before it.
int32_t MonthsBack(int32_t day, int32_t months) {
  const int32_t back = AddMonths(day, -months);
  return IsNoDate(back) ? FirstDayNumber : back + 1;
}

std::optional<double> DistancePerDay(const TFuelHistory& history, const TFuelRecord& latest) {
  const auto span = history.InRange(MonthsBack(latest.Date, 12), latest.Date);
  if (span.size() < 2)
    return std::nullopt;
  const TFuelRecord& first = span.front()->fuel;
  const int32_t days = latest.Date - first.Date;
  const double distance = latest.ThisOdom - first.ThisOdom;
  if (days < kLeastDaysForRate || !(distance > 0))
    return std::nullopt;
  return distance / days;
}

double ServiceCost(TfmTables& tables, int32_t vehicleId, int32_t from, int32_t to) {
  const ff2::TKeyValue vehicle = IdKey(vehicleId);
  double cost = 0;
  tables.ForEach(ixServiceVehicleDate,
                 TKeyRange::Between({vehicle, DayKey(from)}, {vehicle, DayKey(to)}),
                 [&cost](const TServiceRecord& r) { cost += r.Cost; });
  return cost;
}

// The day a reading is expected to be reached, driving on as before from the latest fill-up.
int32_t ExpectedDay(const TVehicleFigures& f, int64_t distanceLeft) {
  if (!f.latest || !f.distancePerDay || IsNoDate(f.latest->fuel.Date))
    return NoDate;
  const double days = std::ceil(double(distanceLeft) / *f.distancePerDay);
  const double day = double(f.latest->fuel.Date) + std::max(0.0, days);
  return day > LastDayNumber ? NoDate : int32_t(day);
}

THomeReminder Place(const TReminderRecord& r, const TVehicleFigures& f, int64_t reading,
                    int32_t today) {
  THomeReminder h;
  h.reminder = r;
  h.status = DueStatus(r, today, reading);
  // One due at every check, without a date, has no day to show: it is due already.
  if (DueByDate(r) && !IsNoDate(r.ShowDate))
    h.day = r.ShowDate;
  if (DueByReading(r) && reading > 0) {
    const int32_t expected = h.status.readingDue ? today : ExpectedDay(f, h.status.distance);
    if (!IsNoDate(expected) && (IsNoDate(h.day) || expected < h.day)) {
      h.day = expected;
      h.byReading = true;
    }
  }
  return h;
}

} // namespace

std::unordered_map<int32_t, std::vector<TReminderRecord>> RemindersByVehicle(TfmTables& tables) {
  std::unordered_map<int32_t, std::vector<TReminderRecord>> byVehicle;
  tables.ForEach(ixReminderId, TKeyRange::All(), [&byVehicle](const TReminderRecord& r) {
    byVehicle[r.VehicleIntID].push_back(r);
  });
  return byVehicle;
}

TVehicleFigures ReadVehicleFigures(TfmTables& tables, const TVehicleRecord& vehicle,
                                   const std::vector<TReminderRecord>& reminders, int32_t today) {
  TVehicleFigures f;
  f.units = UnitsOf(vehicle);
  f.tanks = TanksOf(vehicle);
  const int32_t id = vehicle.InternalID;
  const QDate now = DayNumberToQDate(today);
  const int32_t yearStart = QDateToDayNumber(QDate(now.year(), 1, 1));
  const int32_t yearEnd = QDateToDayNumber(QDate(now.year(), 12, 31));
  const int32_t yearBack = MonthsBack(today, 12);

  // Read from the earliest of: a year back, and a year before the latest fill-up (its own figures
  // and the driving that forecasts the reminders).
  // Fill-ups without a date come first in the history; with the latest of them, all are read.
  int32_t from = std::min(yearBack, yearStart);
  const std::optional<TFuelRecord> latest = LatestFillUp(tables, id);
  if (latest)
    from = IsNoDate(latest->Date) ? NoDate : std::min(from, MonthsBack(latest->Date, 12));
  const TFuelHistory history = latest ? TFuelHistory::ReadFrom(tables, id, from) : TFuelHistory();
  if (!history.Empty()) {
    f.latest = history.FillUps().back();
    f.lastYear = history.Sums(yearBack, today);
    if (f.tanks.Count() == 2)
      for (int tank : {1, 2})
        f.lastYearByTank.push_back(history.Sums(yearBack, today, tank));
    f.fuelCost = history.Sums(yearStart, yearEnd).cost;
    if (!IsNoDate(f.latest->fuel.Date))
      f.distancePerDay = DistancePerDay(history, f.latest->fuel);
  }
  f.serviceCost = ServiceCost(tables, id, yearStart, yearEnd);

  const int64_t reading = f.latest ? RoundOdometer(f.latest->fuel.ThisOdom) : 0;
  for (const TReminderRecord& r : reminders)
    if (DueByDate(r) || DueByReading(r))
      f.reminders.push_back(Place(r, f, reading, today));
  // Due ones first, then by the day they fall due; those of no known day last, the nearest
  // reading first.
  const auto key = [](const THomeReminder& h) {
    const bool due = h.status.state == TDueState::Due;
    return std::tuple(!due, IsNoDate(h.day), IsNoDate(h.day) ? 0 : h.day, h.status.distance,
                      h.reminder.InternalID);
  };
  std::stable_sort(
      f.reminders.begin(), f.reminders.end(),
      [&key](const THomeReminder& a, const THomeReminder& b) { return key(a) < key(b); });
  return f;
}
