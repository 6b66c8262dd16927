// rovanta-csv: imports the CSV files of other fuel-log programs (and Rovanta's own) into a data
// folder, and exports a data folder as Rovanta's CSV or LubeLogger's import layout; see --help.
//
// An import is one transaction: it stores everything or, on any failure, nothing. While the
// program has the tables open they are refused to this tool.
#include "core/auFormats.h"
#include "core/auLabelList.h"
#include "core/auSchema.h"
#include "core/auTables.h"
#include "core/auTypes.h"
#include "exchange/exExport.h"
#include "exchange/exImport.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include "rovantaVersion.h"
#include "tools/toolSupport.h"
#include "tools/toolVehicles.h"

#include <exception>
#include <iostream>
#include <stdexcept>

namespace {

const char* const kUsage =
    "usage: rovanta-csv import FILE... --data DIR [--format NAME] [--vehicle NAME_OR_ID]\n"
    "                   [--date-order dmy|mdy|ymd] [--skip-bad] [--dry-run]\n"
    "       rovanta-csv export --data DIR [--vehicle NAME_OR_ID]... --out FILE\n"
    "                   [--format rovanta|lubelogger]\n"
    "       rovanta-csv --help | --version\n";

const char* const kHelp =
    "\n"
    "import  reads the files (of one program each time), shows what is added and what is\n"
    "        skipped and why, and stores it all in one step: on any failure nothing is stored.\n"
    "        A row equal to a stored one (vehicle, date, odometer, quantity, cost) is a\n"
    "        duplicate and skipped, so importing a file again adds nothing.\n"
    "  --data DIR           the data folder holding the table files (kxtbl101.FF2 ...);\n"
    "                       a folder that does not exist is made, with empty tables\n"
    "  --format NAME        the layout of the files, instead of recognising it from their\n"
    "                       content\n"
    "  --vehicle NAME_OR_ID every row goes to this vehicle (its id or name); otherwise each\n"
    "                       vehicle of the file goes to the vehicle of its name, or a new one\n"
    "  --date-order ORDER   dmy, mdy or ymd, for files whose dates do not show which part is\n"
    "                       the day and which the month\n"
    "  --skip-bad           import the rest when some rows cannot be read (they are listed)\n"
    "  --dry-run            show what would be added, store nothing\n"
    "\n"
    "export  writes every table of the vehicles (all of them without --vehicle) as Rovanta's\n"
    "        CSV, which import reads back without loss; with --format lubelogger, the fuel\n"
    "        records of one vehicle to FILE and its service records to FILE-service.csv in\n"
    "        LubeLogger's import layout.\n"
    "  --out FILE           the file written (replaced when it exists)\n"
    "\n"
    "Exit status 0 on success, 1 with a message on any failure.\n";

class EUsage : public std::runtime_error {
public:
  explicit EUsage(const QString& message) : std::runtime_error(message.toStdString()) {}
};

struct TArgs {
  bool help = false;
  QString command;
  QStringList files;
  QString data;
  QString format;
  QStringList vehicles;
  QString dateOrder;
  QString out;
  bool skipBad = false;
  bool dryRun = false;
  bool version = false;
};

TArgs ParseArgs(const QStringList& args) {
  TArgs a;
  for (int i = 0; i < args.size(); ++i) {
    const QString& arg = args[i];
    if (arg == u"--help" || arg == u"-h") {
      a.help = true;
      return a;
    }
    if (arg == u"--version") {
      a.version = true;
      return a;
    }
    if (arg == u"--skip-bad") {
      a.skipBad = true;
      continue;
    }
    if (arg == u"--dry-run") {
      a.dryRun = true;
      continue;
    }
    if (arg.startsWith(u"--")) {
      if (i + 1 >= args.size())
        throw EUsage(QStringLiteral("%1 needs a value").arg(arg));
      const QString value = args[++i];
      if (arg == u"--data")
        a.data = value;
      else if (arg == u"--format")
        a.format = value;
      else if (arg == u"--vehicle")
        a.vehicles.append(value);
      else if (arg == u"--date-order")
        a.dateOrder = value;
      else if (arg == u"--out")
        a.out = value;
      else
        throw EUsage(QStringLiteral("unknown option %1").arg(arg));
      continue;
    }
    if (a.command.isEmpty())
      a.command = arg;
    else
      a.files.append(arg);
  }
  if (a.command != u"import" && a.command != u"export")
    throw EUsage(QStringLiteral("import or export?"));
  if (a.data.isEmpty())
    throw EUsage(QStringLiteral("--data DIR is missing"));
  if (a.command == u"import") {
    if (a.files.isEmpty())
      throw EUsage(QStringLiteral("no file to import"));
    if (a.vehicles.size() > 1)
      throw EUsage(QStringLiteral("import takes one --vehicle"));
    if (!a.out.isEmpty())
      throw EUsage(QStringLiteral("--out is for export"));
    if (!a.dateOrder.isEmpty() && DateOrderFromName(a.dateOrder) == TDateOrder::Unknown)
      throw EUsage(
          QStringLiteral("--date-order takes dmy, mdy or ymd, not \"%1\"").arg(a.dateOrder));
  } else {
    if (!a.files.isEmpty())
      throw EUsage(QStringLiteral("export reads no files (%1)").arg(a.files.join(u' ')));
    if (a.out.isEmpty())
      throw EUsage(QStringLiteral("--out FILE is missing"));
    if (a.skipBad || a.dryRun || !a.dateOrder.isEmpty())
      throw EUsage(QStringLiteral("--skip-bad, --dry-run and --date-order are for import"));
    const QString f = a.format.toLower();
    if (!f.isEmpty() && f != u"rovanta" && f != u"lubelogger")
      throw EUsage(
          QStringLiteral("export writes --format rovanta or lubelogger, not \"%1\"").arg(a.format));
  }
  return a;
}

void PrintSummary(TfmTables& tables, const TImportSet& set, const TImportCounts& c, bool dryRun,
                  const TUnits& defaults) {
  std::cout << DescribeLayouts(set).toStdString() << "\n";
  for (const TImportVehicle& v : set.vehicles) {
    const TUnits units = v.unitsGiven ? UnitsOf(v.record) : defaults;
    TVehicleTanks tanks = TanksOf(v.record);
    tanks.units = units;
    if (v.target >= 0) {
      TVehicleRecord into;
      tables.ReadVehicle(v.target, into);
      std::cout << "Vehicle \"" << v.record.Name.str() << "\" ("
                << UnitsInWords(tanks).toStdString() << "): into vehicle " << v.target << " \""
                << into.Name.str() << "\"";
      if (!UnitsOfVehicle(tables, v.target).SameMeasures(units))
        std::cout << ", converted to its "
                  << UnitsInWords(UnitsOfVehicle(tables, v.target)).toStdString();
      std::cout << "\n";
    } else {
      std::cout << "Vehicle \"" << v.record.Name.str() << "\" ("
                << UnitsInWords(tanks).toStdString() << "): a new vehicle\n";
    }
  }
  const char* added = dryRun ? "would be added" : "added";
  std::cout << "Fuel purchases: " << c.fuel << " " << added << ", " << c.fuelDuplicates
            << " duplicates skipped\n"
            << "Service records: " << c.service << " " << added << ", " << c.serviceDuplicates
            << " duplicates skipped\n";
  if (c.insurance + c.purchases + c.accessories + c.reminders + c.otherDuplicates > 0)
    std::cout << "Insurance " << c.insurance << ", purchase " << c.purchases << ", accessories "
              << c.accessories << ", reminders " << c.reminders << " " << added << ", "
              << c.otherDuplicates << " already stored\n";
  std::cout << "Vehicles: " << c.vehicles << " " << added << "; labels: " << c.labels << " "
            << added << "\n";
  if (!c.twice.empty())
    std::cout << "Rows the file holds twice, skipped: " << c.twice.size() << "\n"
              << DescribeProblems(c.twice).toStdString() << "\n";
  if (!c.unusual.empty())
    std::cout << "Fill-ups kept as the file holds them: " << c.unusual.size() << "\n"
              << DescribeProblems(c.unusual).toStdString() << "\n";
  if (!set.problems.empty())
    std::cout << "Rows skipped because they cannot be read: " << set.problems.size() << "\n"
              << DescribeProblems(set.problems).toStdString() << "\n";
  if (dryRun)
    std::cout << "Dry run: nothing was stored.\n";
}

// An export and a dry run only read: they change no file, not even a table of an earlier version,
// which an import brings up to date first.
void OpenTables(TfmTables& tables, const QString& data, bool changing) {
  // The program keeps its tables to itself while it runs: opening them here fails then.
  if (changing)
    tables.OpenTablesForChanging(data.toStdString());
  else
    tables.OpenTablesForReading(data.toStdString());
  LoadLabelList();
  LoadVehicleList();
}

// A data folder that does not exist yet is made with empty tables, so that records kept elsewhere
// can start a new one.
void CreateMissingDataFolder(const QString& data) {
  if (QFileInfo::exists(data))
    return;
  if (!QDir().mkpath(data))
    throw ERovanta(QStringLiteral("Unable to create the data folder %1").arg(data));
  for (TRecordKind kind : TableListOrder)
    ff2::CreateTable(QDir(data).absolutePath().toStdString(), TableDef(kind));
}

void RunImport(const TArgs& a) {
  TImportSet set = ReadImportFiles(a.files, a.format);
  QStringList undated;
  if (!ResolveImportDates(set, DateOrderFromName(a.dateOrder), &undated))
    throw ERovanta(QStringLiteral("The dates of %1 do not show whether the day or the month comes "
                                  "first; give --date-order dmy or mdy.")
                       .arg(undated.join(QStringLiteral(", "))));
  if (!a.dryRun)
    CreateMissingDataFolder(a.data);
  TfmTables tables(QFileInfo(a.data).absoluteFilePath().toStdString());
  OpenTables(tables, a.data, !a.dryRun);
  TImportOptions options;
  options.skipBad = a.skipBad;
  options.dryRun = a.dryRun;
  options.defaultUnits = DefaultUnitsForLocale(QLocale());
  if (!a.vehicles.isEmpty())
    options.intoVehicle = rovanta::tools::FindVehicle(a.vehicles.front()).InternalID;
  PlanImportVehicles(tables, set, options.intoVehicle);
  const TImportCounts counts = ApplyImport(tables, set, options);
  PrintSummary(tables, set, counts, a.dryRun, options.defaultUnits);
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    throw ERovanta(QStringLiteral("Unable to write %1: %2").arg(path, file.errorString()));
}

void RunExport(const TArgs& a) {
  TfmTables tables(QFileInfo(a.data).absoluteFilePath().toStdString());
  OpenTables(tables, a.data, false);
  // An output file in the data folder could replace a table.
  if (QFileInfo(a.out).absoluteDir() == QDir(a.data))
    throw ERovanta(
        QStringLiteral("%1 is in the data folder; write the export elsewhere").arg(a.out));
  std::vector<int32_t> ids;
  for (const QString& v : a.vehicles)
    ids.push_back(rovanta::tools::FindVehicle(v).InternalID);
  if (a.format.compare(QStringLiteral("lubelogger"), Qt::CaseInsensitive) == 0) {
    // LubeLogger keeps a file per vehicle: rows of several vehicles would be mixed up there.
    if (ids.empty() && VehicleList.size() == 1)
      ids.push_back(VehicleList.front().InternalID);
    if (ids.size() != 1)
      throw ERovanta("LubeLogger's layout holds one vehicle; give it with --vehicle");
    for (const auto& [path, bytes] : ExportLubeLogger(tables, ids.front(), a.out))
      WriteFile(path, bytes);
    return;
  }
  WriteFile(a.out, ExportRovantaCsv(tables, ids));
}

} // namespace

int main(int argc, char** argv) {
  rovanta::tools::PrepareWindowlessTool();
  QApplication app(argc, argv);
  rovanta::tools::UseSystemLanguage();
  QStringList args = app.arguments();
  args.removeFirst();
  try {
    const TArgs a = ParseArgs(args);
    if (a.help) {
      std::cout << kUsage << kHelp;
      return 0;
    }
    if (a.version) {
      std::cout << "rovanta-csv " ROVANTA_VERSION "\n";
      return 0;
    }
    if (a.command == u"import")
      RunImport(a);
    else
      RunExport(a);
    return 0;
  } catch (const EUsage& e) {
    std::cerr << "rovanta-csv: " << e.what() << "\n"
              << kUsage << "Try 'rovanta-csv --help' for more.\n";
  } catch (const std::exception& e) {
    std::cerr << "rovanta-csv: " << e.what() << "\n";
  }
  return 1;
}
