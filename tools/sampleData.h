// Sample data for a data folder: vehicles with their fuel purchases, service records, insurance,
// purchase information and accessories, the labels of every kind and a few reminders, written
// through the table access layer like the windows write them.
//
// The data is realistic enough to look at and to measure: per vehicle the odometer only rises,
// each fill-up's "last" reading is the previous fill-up's reading, gallons and prices are those of
// a real tank and a real year, and dates run from the day the vehicle was bought up to "today".
// The same seed and the same today give the same tables, row for row.
#pragma once

#include <cstdint>
#include <string>

// The units of the vehicles. Without a choice (suNone) the data is that of the first version:
// every vehicle in US units, every fill-up a full tank and none missed. With a choice, a few
// fill-ups are partial and a few follow a missed one, so that the economy shows them.
enum TSampleUnits {
  suNone,
  suUS,     // miles, US gallons, miles per gallon, the system's currency
  suUK,     // miles, litres, miles per imperial gallon, pounds sterling
  suMetric, // kilometres, litres, L/100 km, euros
  suMixed   // the vehicles in turn: US, UK, metric, and kilometres per litre in rupees
};

struct TSampleOptions {
  std::string dataFolder;
  int vehicles = 5;
  int fuel = 250;     // fuel purchases in all
  int service = 60;   // service records in all
  int fuelFirst = -1; // of those, for the first vehicle; -1 spreads them evenly
  uint64_t seed = 1;
  int32_t today = -1; // day number everything is counted back from; -1 is today
  TSampleUnits units = suNone;
  // The last three vehicles (all of them, when there are fewer) drive on more than one fuel, in
  // kilometres and euros: petrol with an LPG tank beside it, a plug-in hybrid and an electric car.
  // Their fill-ups are of either tank, some naming a fuel grade, and the charges give the
  // battery's state in percent. Without it nothing of the data changes.
  bool tanks = false;
};

struct TSampleCounts {
  int labels = 0;
  int vehicles = 0;
  int fuel = 0;
  int service = 0;
  int insurance = 0;
  int purchases = 0;
  int accessories = 0;
  int reminders = 0;
};

// Checks the options; an ERovanta with the reason when they cannot be met.
void CheckSampleOptions(const TSampleOptions& options);

// Fills the data folder. A folder that does not exist yet is created; an empty one gets the eight
// tables; a folder that holds the eight tables without a row is filled. A folder that already
// holds records, or other files, is refused with an ERovanta and left untouched. Every table is
// written in one transaction, so a failure leaves no half-filled folder behind.
TSampleCounts WriteSampleData(const TSampleOptions& options);
