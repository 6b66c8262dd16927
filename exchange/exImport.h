// Import of records from the CSV files of other fuel-log programs and from Rovanta's own CSV.
//
// An import runs in three steps. Reading (ReadImportFiles) recognises each file's layout by its
// content and turns its rows into the rows below, with the line each came from; nothing is
// stored. Dates are read once the order of their day and month is known (ResolveImportDates), from
// the file or from the person. Applying (ApplyImport) stores everything in one transaction over
// every table: a failure, a cancel or a dry run leaves every table as it was.
#pragma once

#include "core/auTypes.h"
#include "core/auUnits.h"
#include "exchange/exCsvReader.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class TfmTables;

// A row that cannot be read: where, and why.
struct TImportProblem {
  QString file;
  int line = 0;
  QString reason;
};

struct TImportVehicle {
  QString key; // how the file's rows name the vehicle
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
  std::optional<double> distance; // driven since the fill-up before, where the file says
  std::optional<double> lastOdometer; // the reading of the fill-up before, where the file says
  double volume = 0;
  double cost = 0;
  QString station;
  QString notes;
  bool partial = false;
  bool missed = false;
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

// What the layouts of the files are, for a person: "Layout: Fuelly", or with several
// "Layouts: Fuelly (fuelups.csv, services.csv), aCar (acar.csv)".
QString DescribeLayouts(const TImportSet& set);

// The layouts recognised, by name, as the --format option and the messages name them.
QStringList ImportLayoutNames();

// Reads the files into one set. Each file's layout is recognised from its content (or is the one
// named, letter case ignored), and files of several layouts may be read together; a file of no
// known layout raises ERovanta naming the layouts recognised. Rows that cannot be read become
// problems.
TImportSet ReadImportFiles(const QStringList& files, const QString& layoutName = QString());
// The same for a file's bytes, for tests and the fuzz target.
TImportSet ReadImportBytes(const QByteArray& bytes, const QString& fileName,
                           const QString& layoutName = QString());

// Reads every date of the set. The files of one layout are read in one order: the layout's where
// it fixes one (a file of its own order apart), else the one their dates show, else the order
// given. False, and nothing read, when some files' dates need an order that is not given: the
// person must choose; undecided then names those files. A date that cannot be read in the order
// used makes its row a problem.
bool ResolveImportDates(TImportSet& set, TDateOrder order, QStringList* undecided = nullptr);

struct TImportOptions {
  int32_t intoVehicle = -1;  // every row goes to this vehicle
  bool skipBad = false;      // store the rest when some rows cannot be read
  bool dryRun = false;       // do everything but keep nothing
  TUnits defaultUnits;       // for new vehicles whose file states no units
};

struct TImportCounts {
  int vehicles = 0;
  int fuel = 0;
  int service = 0;
  int insurance = 0;
  int purchases = 0;
  int accessories = 0;
  int reminders = 0;
  int labels = 0;
  int fuelDuplicates = 0;
  int serviceDuplicates = 0;
  int otherDuplicates = 0; // insurance, purchase, accessories and reminders already stored
  int badRows = 0;         // skipped because they could not be read
  // Rows of another program's file skipped because the file holds them twice (among the fuel and
  // service duplicates), with their lines.
  std::vector<TImportProblem> twice;
  // Fill-ups stored as the file holds them though the window would not take them as typed (no
  // quantity or no cost), with their lines and what is unusual.
  std::vector<TImportProblem> unusual;
};

// Tells how far an import is; answering false cancels it.
class IImportProgress {
public:
  virtual ~IImportProgress() = default;
  virtual bool Progress(int percent) = 0;
};

// Raised when the person cancels; nothing is stored then.
class EImportCancelled : public ERovanta {
public:
  EImportCancelled() : ERovanta("The import was cancelled; nothing was stored.") {}
};

// The stored vehicles, in the order of their ids, read without touching VehicleRec.
std::vector<TVehicleRecord> StoredVehicles(TfmTables& tables);

// Where each vehicle of the set goes: the vehicle given, else the stored vehicle of the same name
// with its letter case, else the one stored vehicle of that name when letter case is ignored (and
// no other vehicle of the file is named so exactly), else a new one. A name that matches several
// stored vehicles so is left undecided (kTargetUndecided) with them as its candidates.
void PlanImportVehicles(TfmTables& tables, TImportSet& set, int32_t intoVehicle);
// For each undecided vehicle, a line naming it and the stored vehicles it matches; empty when
// every vehicle's place is known. ApplyImport refuses a set with such a vehicle in this message.
QString UndecidedVehicles(TfmTables& tables, const TImportSet& set);

// One problem a line: "FILE line N: reason".
QString DescribeProblems(const std::vector<TImportProblem>& problems);

// Stores the set (see the header's comment). Rows that cannot be read and were not accepted
// (options.skipBad) raise ERovanta listing them, and nothing is stored. The tables must be open.
TImportCounts ApplyImport(TfmTables& tables, TImportSet& set, const TImportOptions& options,
                          IImportProgress* progress = nullptr);
