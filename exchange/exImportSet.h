// The rows an import has read from its files, before any is stored: what every layout's reader
// fills and the import applies, kept apart from both so that each needs only this.
#pragma once

#include "core/auTypes.h"
#include "core/auUnits.h"
#include "exchange/exCsvReader.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// A row that cannot be read: where, and why.
struct TImportProblem {
  QString file;
  int line = 0;
  QString reason;
};

struct TImportVehicle {
  QString key;           // how the file's rows name the vehicle
  TVehicleRecord record; // name, texts and units; label fields are given by text below
  QString make, model, year, driver;
  bool unitsGiven = false; // the file states the units; otherwise the default units apply
  // Where the rows go: an existing vehicle's id, -1 for a new vehicle, or kTargetUndecided when
  // the name matches several stored vehicles (the candidates) and the person must choose.
  int32_t target = -1;
  std::vector<int32_t> candidates;
};

inline constexpr int32_t kTargetUndecided = -2;

// A date as written in the file, read once the order of its parts is known.
struct TImportDate {
  QString text;
  TCsvMoment moment;
};

struct TImportFuel {
  int vehicle = 0; // index into TImportSet::vehicles
  int line = 0;
  int source = -1; // index into TImportSet::files
  QString file;
  TImportDate date;
  double odometer = 0;
  std::optional<double> distance;     // driven since the fill-up before, where the file says
  std::optional<double> lastOdometer; // the reading of the fill-up before, where the file says
  double volume = 0;
  double cost = 0;
  QString station;
  QString notes;
  bool partial = false;
  bool missed = false;
  uint8_t tank = 1;   // the vehicle's tank it filled, 1 or 2
  int32_t extra = -1; // where it gives a grade or a charge: its index in TImportSet::fuelExtras
};

// What only some fill-ups give, kept apart so that the many rows of an import stay small.
struct TImportFuelExtra {
  QString grade; // the fuel grade's label text
  // The battery's charge in percent before and after an electric charge; negative: not given.
  double chargeBefore = -1;
  double chargeAfter = -1;
};

struct TImportService {
  int vehicle = 0;
  QString file;
  int line = 0;
  int source = -1;
  TImportDate date;
  double odometer = 0;
  double cost = 0;
  QString item;
  QString station;
  QString technician;
  QString invoice;
  QString notes;
};

struct TImportInsurance {
  int vehicle = 0;
  QString file;
  int line = 0;
  int source = -1;
  TInsuranceRecord record;
  QString agent, carrier, state;
  TImportDate expires;
};

struct TImportPurchase {
  int vehicle = 0;
  QString file;
  int line = 0;
  int source = -1;
  TPurchaseRecord record;
  QString from, state;
  TImportDate date;
};

struct TImportAccessory {
  int vehicle = 0;
  QString item;
  double price = 0;
};

struct TImportReminder {
  int vehicle = -1; // -1: the vehicle it was saved for is gone
  QString file;
  int line = 0;
  int source = -1;
  TReminderRecord record;
  TImportDate date;
};

struct TImportLabel {
  TLabelKind kind = lkNone;
  QString text;
};

// A file read into a set, and what its layout says of it.
struct TImportFile {
  QString name;
  QString layout;
  TDateOrder dateOrder = TDateOrder::Unknown; // where the layout fixes it for this file
};

struct TImportSet {
  // The layouts found, each once in the order of the files ("Fuelly", "Fuelly, aCar").
  QString layout;
  // The files read, in order; a dated row names its own by its source.
  std::vector<TImportFile> files;
  std::vector<TImportVehicle> vehicles;
  std::vector<TImportFuel> fuel;
  std::vector<TImportFuelExtra> fuelExtras;
  std::vector<TImportService> service;
  std::vector<TImportInsurance> insurance;
  std::vector<TImportPurchase> purchases;
  std::vector<TImportAccessory> accessories;
  std::vector<TImportReminder> reminders;
  std::vector<TImportLabel> labels;
  std::vector<TImportProblem> problems;
  // The order of the dates' parts where the layout fixes it, as the reader of a file sets it;
  // otherwise it is found from the dates.
  TDateOrder dateOrder = TDateOrder::Unknown;

  // The vehicle of that key among those of the file's layout, added (named after the key) when
  // the set does not have it yet. Files of one layout name their vehicles alike; files of two
  // layouts keep theirs apart, each with its own units.
  int VehicleIndex(const QString& key, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive);
  // The layout of the file a row came from.
  QString LayoutOf(int source) const;
  // The layout of the file being read.
  QString readingLayout;
};
