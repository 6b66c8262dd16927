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

// The options' names stay as they are typed in every language; the rest is translated.
const char* const kUsage = QT_TRANSLATE_NOOP(
    "rovanta-csv",
    "usage: rovanta-csv import FILE... --data DIR [--format NAME] [--vehicle NAME_OR_ID]\n"
    "                   [--date-order dmy|mdy|ymd] [--skip-bad] [--dry-run]\n"
    "       rovanta-csv export --data DIR [--vehicle NAME_OR_ID]... --out FILE\n"
    "                   [--format rovanta|lubelogger]\n"
    "       rovanta-csv --help | --version\n");

// Starts with a blank line because main prints it straight after kUsage. The macro only marks the
// text for translation; Tr looks it up when it is printed.
const char* const kHelp = QT_TRANSLATE_NOOP(
    "rovanta-csv",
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
    "Exit status 0 on success, 1 with a message on any failure.\n");

// Translates the texts marked with QT_TRANSLATE_NOOP. The context must match the one in the macro,
// as Qt looks a text up by context and source text together; with no translation found, the
// English text itself comes back.
QString Tr(const char* text) {
  return QCoreApplication::translate("rovanta-csv", text);
}

// A mistake in the command line. It is a type of its own so that main can print the usage after
// the message, while other failures get the message alone.
class EUsage : public std::runtime_error {
public:
  explicit EUsage(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// The command line as ParseArgs leaves it. An empty string or list stands for an option that was
// not given, and the checks and the two commands rely on that.
struct TArgs {
  bool help = false;
  QString command;
  // What follows the command without being an option; ParseArgs refuses a non-empty list for
  // export.
  QStringList files;
  QString data;
  // Kept as typed. For export ParseArgs and RunExport compare it without regard to case; for
  // import it goes to ReadImportFiles unchecked.
  QString format;
  // A list because export may name several; import is held to one.
  QStringList vehicles;
  QString dateOrder;
  QString out;
  bool skipBad = false;
  bool dryRun = false;
  bool version = false;
};

// Sorts the arguments in one pass, then checks that they fit the command, so options may stand
// before, between or after the files. "import a.csv --data d b.csv" gives the command import, the
// files a.csv and b.csv, and the data folder d. When a single-valued option is repeated, the last
// one counts. Except for help and version, a returned TArgs has passed every check below.
TArgs ParseArgs(const QStringList& args) {
  TArgs a;
  for (int i = 0; i < args.size(); ++i) {
    const QString& arg = args[i];
    // Returns at once, past the checks at the end, so "export --help" works without --data or
    // --out. A mistake further left on the line is still reported first.
    if (arg == u"--help" || arg == u"-h") {
      a.help = true;
      return a;
    }
    if (arg == u"--version") {
      a.version = true;
      return a;
    }
    // The options without a value must be dealt with before the general "--" branch, which would
    // take the next argument as their value.
    if (arg == u"--skip-bad") {
      a.skipBad = true;
      continue;
    }
    if (arg == u"--dry-run") {
      a.dryRun = true;
      continue;
    }
    // Only a double dash marks an option here; an argument such as "-x" is taken as the command or
    // a file.
    if (arg.startsWith(u"--")) {
      if (i + 1 >= args.size())
        throw EUsage(QCoreApplication::translate("rovanta-csv", "%1 needs a value").arg(arg));
      // Moves the index past the value so that the loop does not meet it again as a file. The
      // value is taken whatever it looks like: in "--data --help" the folder is named "--help".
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
        throw EUsage(QCoreApplication::translate("rovanta-csv", "unknown option %1").arg(arg));
      continue;
    }
    // The first bare word is the command, whatever it says; whether it is a known one is checked
    // after the loop.
    if (a.command.isEmpty())
      a.command = arg;
    else
      a.files.append(arg);
  }
  if (a.command != u"import" && a.command != u"export")
    throw EUsage(QCoreApplication::translate("rovanta-csv", "import or export?"));
  if (a.data.isEmpty())
    throw EUsage(QCoreApplication::translate("rovanta-csv", "--data DIR is missing"));
  // From here each command refuses the options that only the other one uses, instead of ignoring
  // them.
  if (a.command == u"import") {
    if (a.files.isEmpty())
      throw EUsage(QCoreApplication::translate("rovanta-csv", "no file to import"));
    if (a.vehicles.size() > 1)
      throw EUsage(QCoreApplication::translate("rovanta-csv", "import takes one --vehicle"));
    if (!a.out.isEmpty())
      throw EUsage(QCoreApplication::translate("rovanta-csv", "--out is for export"));
    // An empty order is allowed: the dates in the files must then show it themselves, which
    // RunImport finds out.
    if (!a.dateOrder.isEmpty() && DateOrderFromName(a.dateOrder) == TDateOrder::Unknown)
      throw EUsage(QCoreApplication::translate("rovanta-csv",
                                               "--date-order takes dmy, mdy or ymd, not \"%1\"")
                       .arg(a.dateOrder));
  } else {
    if (!a.files.isEmpty())
      throw EUsage(QCoreApplication::translate("rovanta-csv", "export reads no files (%1)")
                       .arg(a.files.join(u' ')));
    if (a.out.isEmpty())
      throw EUsage(QCoreApplication::translate("rovanta-csv", "--out FILE is missing"));
    if (a.skipBad || a.dryRun || !a.dateOrder.isEmpty())
      throw EUsage(QCoreApplication::translate(
          "rovanta-csv", "--skip-bad, --dry-run and --date-order are for import"));
    // No format at all is fine too: RunExport then writes Rovanta's CSV.
    const QString f = a.format.toLower();
    if (!f.isEmpty() && f != u"rovanta" && f != u"lubelogger")
      throw EUsage(QCoreApplication::translate(
                       "rovanta-csv", "export writes --format rovanta or lubelogger, not \"%1\"")
                       .arg(a.format));
  }
  return a;
}

// Reports what ApplyImport counted, for a real import and a dry run alike; only the wording
// differs. The defaults must be the units the import was given, or the summary would name other
// units than those used.
void PrintSummary(TfmTables& tables, const TImportSet& set, const TImportCounts& c, bool dryRun,
                  const TUnits& defaults) {
  std::cout << DescribeLayouts(set).toStdString() << "\n";
  for (const TImportVehicle& v : set.vehicles) {
    const TUnits units = v.unitsGiven ? UnitsOf(v.record) : defaults;
    // The units the file gave, or the defaults, replace those in the tanks, so that the words
    // printed name the units really assumed for the rows.
    TVehicleTanks tanks = TanksOf(v.record);
    tanks.units = units;
    // A target of zero or more is the id of a stored vehicle; a negative one is reported as a new
    // vehicle.
    if (v.target >= 0) {
      TVehicleRecord into;
      tables.ReadVehicle(v.target, into);
      QString line =
          QCoreApplication::translate("rovanta-csv", "Vehicle \"%1\" (%2): into vehicle %3 \"%4\"")
              .arg(v.record.Name.ToQString(), UnitsInWords(tanks), QString::number(v.target),
                   into.Name.ToQString());
      // Conversion is mentioned only when the stored vehicle's measures differ from those of the
      // file.
      if (!UnitsOfVehicle(tables, v.target).SameMeasures(units))
        line += QCoreApplication::translate("rovanta-csv", ", converted to its %1")
                    .arg(UnitsInWords(UnitsOfVehicle(tables, v.target)));
      std::cout << line.toStdString() << "\n";
    } else {
      std::cout << QCoreApplication::translate("rovanta-csv", "Vehicle \"%1\" (%2): a new vehicle")
                       .arg(v.record.Name.ToQString(), UnitsInWords(tanks))
                       .toStdString()
                << "\n";
    }
  }
  // Each line whole, with its figures in place, so that a translation can order them its way.
  const auto print = [](const QString& line) { std::cout << line.toStdString() << "\n"; };
  // Generic because it takes both the counters and the sizes of the lists. QString::number puts in
  // no group separators, whatever the locale.
  const auto n = [](auto figure) { return QString::number(figure); };
  print((dryRun ? QCoreApplication::translate(
                      "rovanta-csv", "Fuel purchases: %1 would be added, %2 duplicates skipped")
                : QCoreApplication::translate("rovanta-csv",
                                              "Fuel purchases: %1 added, %2 duplicates skipped"))
            .arg(n(c.fuel), n(c.fuelDuplicates)));
  print((dryRun ? QCoreApplication::translate(
                      "rovanta-csv", "Service records: %1 would be added, %2 duplicates skipped")
                : QCoreApplication::translate("rovanta-csv",
                                              "Service records: %1 added, %2 duplicates skipped"))
            .arg(n(c.service), n(c.serviceDuplicates)));
  // Left out when all five figures are zero, unlike the fuel and service lines, which are printed
  // even then. Three duplicates and nothing new still print it, with four zeros and a 3.
  if (c.insurance + c.purchases + c.accessories + c.reminders + c.otherDuplicates > 0)
    print((dryRun ? QCoreApplication::translate(
                        "rovanta-csv",
                        "Insurance %1, purchase %2, accessories %3, reminders %4 would be added, "
                        "%5 already stored")
                  : QCoreApplication::translate(
                        "rovanta-csv",
                        "Insurance %1, purchase %2, accessories %3, reminders %4 added, %5 already "
                        "stored"))
              .arg(n(c.insurance), n(c.purchases), n(c.accessories), n(c.reminders),
                   n(c.otherDuplicates)));
  print((dryRun
             ? QCoreApplication::translate("rovanta-csv",
                                           "Vehicles: %1 would be added; labels: %2 would be added")
             : QCoreApplication::translate("rovanta-csv", "Vehicles: %1 added; labels: %2 added"))
            .arg(n(c.vehicles), n(c.labels)));
  // This list and the two after it appear only when they have rows: first their number, then the
  // rows themselves.
  if (!c.twice.empty())
    std::cout << QCoreApplication::translate("rovanta-csv",
                                             "Rows the file holds twice, skipped: %1")
                     .arg(n(c.twice.size()))
                     .toStdString()
              << "\n"
              << DescribeProblems(c.twice).toStdString() << "\n";
  if (!c.unusual.empty())
    std::cout << QCoreApplication::translate("rovanta-csv",
                                             "Fill-ups kept as the file holds them: %1")
                     .arg(n(c.unusual.size()))
                     .toStdString()
              << "\n"
              << DescribeProblems(c.unusual).toStdString() << "\n";
  // These come from the import set, not from the counts.
  if (!set.problems.empty())
    std::cout << QCoreApplication::translate("rovanta-csv",
                                             "Rows skipped because they cannot be read: %1")
                     .arg(n(set.problems.size()))
                     .toStdString()
              << "\n"
              << DescribeProblems(set.problems).toStdString() << "\n";
  if (dryRun)
    print(QCoreApplication::translate("rovanta-csv", "Dry run: nothing was stored."));
}

// An export and a dry run only read: they change no file, not even a table of an earlier version,
// which an import brings up to date first.
void OpenTables(TfmTables& tables, const QString& data, bool changing) {
  // The program keeps its tables to itself while it runs: opening them here fails then.
  if (changing)
    tables.OpenTablesForChanging(data.toStdString());
  else
    tables.OpenTablesForReading(data.toStdString());
  // The lists are loaded after the tables are opened. Both commands look vehicles up afterwards,
  // and RunExport reads VehicleList directly.
  LoadLabelList();
  LoadVehicleList();
}

// A data folder that does not exist yet is made with empty tables, so that records kept elsewhere
// can start a new one.
void CreateMissingDataFolder(const QString& data) {
  // Anything already at this path is left as it is: an existing folder without tables gets none
  // here.
  if (QFileInfo::exists(data))
    return;
  // mkpath makes the missing parent folders as well.
  if (!QDir().mkpath(data))
    throw ERovanta(QCoreApplication::translate("rovanta-csv", "Unable to create the data folder %1")
                       .arg(data));
  // One empty table for each kind in TableListOrder.
  for (TRecordKind kind : TableListOrder)
    ff2::CreateTable(QDir(data).absolutePath().toStdString(), TableDef(kind));
}

// Runs an import from the files to the summary. The files are read and their dates settled before
// the data folder is touched, so a failure there leaves no new folder behind.
void RunImport(const TArgs& a) {
  TImportSet set = ReadImportFiles(a.files, a.format);
  QStringList undated;
  // Without --date-order the order passed is Unknown. On failure, undated holds the names put into
  // the message.
  if (!ResolveImportDates(set, DateOrderFromName(a.dateOrder), &undated))
    throw ERovanta(QCoreApplication::translate(
                       "rovanta-csv",
                       "The dates of %1 do not show whether the day or the month comes first; give "
                       "--date-order dmy or mdy.")
                       .arg(undated.join(QStringLiteral(", "))));
  // A dry run stores nothing, so it makes no folder either. The folder must be there before the
  // tables are opened below.
  if (!a.dryRun)
    CreateMissingDataFolder(a.data);
  TfmTables tables(QFileInfo(a.data).absoluteFilePath().toStdString());
  OpenTables(tables, a.data, !a.dryRun);
  TImportOptions options;
  options.skipBad = a.skipBad;
  options.dryRun = a.dryRun;
  // For the vehicles whose file does not say which units it uses; PrintSummary gets the same
  // value.
  options.defaultUnits = DefaultUnitsForLocale(QLocale());
  // Looked up only now, since OpenTables has to load the vehicle list first. ParseArgs has made
  // sure that there is at most one.
  if (!a.vehicles.isEmpty())
    options.intoVehicle = rovanta::tools::FindVehicle(a.vehicles.front()).InternalID;
  // The plan comes before the import, and both work on the same set, whose targets PrintSummary
  // then reads. The summary is printed only once ApplyImport has returned, so a failed import
  // never reports rows as added.
  PlanImportVehicles(tables, set, options.intoVehicle);
  const TImportCounts counts = ApplyImport(tables, set, options);
  PrintSummary(tables, set, counts, a.dryRun, options.defaultUnits);
}

// Replaces the file whole or not at all: QSaveFile writes to a temporary file and puts it in place
// on commit. The conditions run in order, so a failed open or a short write never reaches the
// commit, and the earlier file stays.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    throw ERovanta(QCoreApplication::translate("rovanta-csv", "Unable to write %1: %2")
                       .arg(path, file.errorString()));
}

// Opens the tables for reading only, then writes either one Rovanta CSV or LubeLogger's files. The
// target folder and the choice of vehicles are checked before any output is written.
void RunExport(const TArgs& a) {
  TfmTables tables(QFileInfo(a.data).absoluteFilePath().toStdString());
  OpenTables(tables, a.data, false);
  // An output file in the data folder could replace a table.
  if (QFileInfo(a.out).absoluteDir() == QDir(a.data))
    throw ERovanta(QCoreApplication::translate(
                       "rovanta-csv", "%1 is in the data folder; write the export elsewhere")
                       .arg(a.out));
  // Stays empty without --vehicle, which for Rovanta's CSV means all vehicles.
  std::vector<int32_t> ids;
  for (const QString& v : a.vehicles)
    ids.push_back(rovanta::tools::FindVehicle(v).InternalID);
  if (a.format.compare(QStringLiteral("lubelogger"), Qt::CaseInsensitive) == 0) {
    // LubeLogger keeps a file per vehicle: rows of several vehicles would be mixed up there.
    if (ids.empty() && VehicleList.size() == 1)
      ids.push_back(VehicleList.front().InternalID);
    // With three vehicles stored and no --vehicle the list is still empty and this refuses; with
    // just one stored, it was filled in above. Two --vehicle options are refused as well.
    if (ids.size() != 1)
      throw ERovanta(QCoreApplication::translate(
          "rovanta-csv", "LubeLogger's layout holds one vehicle; give it with --vehicle"));
    // Each file is put in place on its own, so a failure at a later one leaves those before it
    // written.
    for (const auto& [path, bytes] : ExportLubeLogger(tables, ids.front(), a.out))
      WriteFile(path, bytes);
    return;
  }
  WriteFile(a.out, ExportRovantaCsv(tables, ids));
}

} // namespace

// Turns every outcome into an exit status: results go to standard output with 0, messages to
// standard error with 1.
int main(int argc, char** argv) {
  // The preparation runs before the QApplication exists, and the language is set before ParseArgs,
  // whose messages are translated at the moment they are thrown.
  rovanta::tools::PrepareWindowlessTool();
  QApplication app(argc, argv);
  rovanta::tools::UseSystemLanguage();
  QStringList args = app.arguments();
  // Drops the program's name, which ParseArgs would otherwise take for the command.
  args.removeFirst();
  try {
    const TArgs a = ParseArgs(args);
    if (a.help) {
      std::cout << (Tr(kUsage) + Tr(kHelp)).toStdString();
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
    // This handler must stay ahead of the one for std::exception, which would catch EUsage too and
    // leave out the usage.
    std::cerr << "rovanta-csv: " << e.what() << "\n"
              << (Tr(kUsage) +
                  QCoreApplication::translate("rovanta-csv", "Try 'rovanta-csv --help' for more."))
                     .toStdString()
              << "\n";
  } catch (const std::exception& e) {
    std::cerr << "rovanta-csv: " << e.what() << "\n";
  }
  // Reached only from the two handlers, as each path without an exception has returned 0.
  return 1;
}
