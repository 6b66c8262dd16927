// What the home view shows of a vehicle, read from the tables: its latest fill-up with its economy,
// the economy (each tank's, for a vehicle of two) and fuel cost per distance of the last 12 months,
// this year's fuel and service costs, and its reminders in the order they fall due, each with its
// day or the day its reading is expected to be reached. No widgets: the home view (app/auHome.h)
// writes them.
//
// The fill-ups and their figures come from the fuel history (core/auFuelHistory.h), read from the
// earliest date the figures need rather than from the vehicle's first fill-up, so that a vehicle
// of many years costs what one year of it costs.
#pragma once

#include "core/auFuelHistory.h"
#include "core/auTypes.h"
#include "core/auUnits.h"
#include "reminders/auReminderDue.h"

#include <optional>
#include <unordered_map>
#include <vector>

class TfmTables;

// A reminder of the vehicle with when it falls due.
struct THomeReminder {
  TReminderRecord reminder;
  TDueStatus status;
  // When it falls due: its date, or the day its reading is expected to be reached, whichever
  // comes first; NoDate when neither is known (a reading with no driving to go by).
  int32_t day = NoDate;
  bool byReading = false; // day is the forecast of its reading
};

struct TVehicleFigures {
  TUnits units;
  TVehicleTanks tanks;           // each tank's figures are in its units (UnitsOf)
  std::optional<TFillUp> latest; // the latest fill-up, with the figures of the whole history
  TFuelSums lastYear;            // the fill-ups of the 12 months up to today, today included
  // The same per tank, tank 1 first, for a vehicle of two tanks; empty for one, whose lastYear
  // is its tank's.
  std::vector<TFuelSums> lastYearByTank;
  double fuelCost = 0; // this calendar year's
  double serviceCost = 0;
  // The distance driven a day over the 12 months up to the latest fill-up; none with fewer than
  // a week between the readings it spans, or no distance.
  std::optional<double> distancePerDay;
  std::vector<THomeReminder> reminders; // the ones that can fall due, the earliest first
};

// Every reminder by the id of its vehicle, read once for all the cards.
std::unordered_map<int32_t, std::vector<TReminderRecord>> RemindersByVehicle(TfmTables& tables);

// The figures of a vehicle as of the given day, with the reminders stored for it.
TVehicleFigures ReadVehicleFigures(TfmTables& tables, const TVehicleRecord& vehicle,
                                   const std::vector<TReminderRecord>& reminders, int32_t today);
