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
#include "exchange/exImportSet.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class TfmTables;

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
  int32_t intoVehicle = -1; // every row goes to this vehicle
  bool skipBad = false;     // store the rest when some rows cannot be read
  bool dryRun = false;      // do everything but keep nothing
  TUnits defaultUnits;      // for new vehicles whose file states no units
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
  EImportCancelled()
      : ERovanta(QCoreApplication::translate("TImport",
                                             "The import was cancelled; nothing was stored.")) {}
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

// "FILE line N: reason", or "FILE: reason" for a problem of the whole file.
QString DescribeProblem(const TImportProblem& problem);
// One problem a line, each as DescribeProblem gives it.
QString DescribeProblems(const std::vector<TImportProblem>& problems);

// Stores the set (see the header's comment). Rows that cannot be read and were not accepted
// (options.skipBad) raise ERovanta listing them, and nothing is stored. The tables must be open.
TImportCounts ApplyImport(TfmTables& tables, TImportSet& set, const TImportOptions& options,
                          IImportProgress* progress = nullptr);
