// rovanta-report: the program's reports without a window, for scripts and for a PDF without
// clicking. The same report code as the report windows draws the pages; see --help.
//
// The data folder is only read: no table is changed, no client settings are written and nothing is
// created in it. While the program has the same tables open they are refused to this tool.
#include "charts/auCharts.h"
#include "core/auLabelList.h"
#include "core/auTables.h"
#include "core/auTypes.h"
#include "reports/auFuelRptsData.h"
#include "reports/auReport.h"
#include "reports/auServiceRptsData.h"
#include "reports/auVehicleRptsData.h"
#include "rovantaVersion.h"
#include "tools/toolSupport.h"
#include "tools/toolVehicles.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QtCharts/QChart>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <map>
#include <optional>
#include <stdexcept>

namespace {

// The options' names and their values stay as they are typed in every language; the rest is
// translated.
const char* const kUsage = QT_TRANSLATE_NOOP(
    "rovanta-report",
    "usage: rovanta-report fuel|service|repair|vehicle --data DIR --vehicle NAME_OR_ID\n"
    "                      [--from DATE --to DATE] [--sort cost|date|miles] [--descending]\n"
    "                      [--item LABEL] [--sections all|general|purchase|insurance]\n"
    "                      (--text FILE | --pdf FILE | --rpt FILE)\n"
    "       rovanta-report chart --kind economy|price|cost|distance|costperdistance\n"
    "                      --data DIR (--vehicle NAME_OR_ID | --all) [--from DATE --to DATE]\n"
    "                      (--png FILE | --svg FILE | --pdf FILE)\n"
    "       rovanta-report stats --data DIR (--vehicle NAME_OR_ID | --all)\n"
    "                      [--from DATE --to DATE] --text FILE\n");

// main prints this directly after kUsage, which is why it begins with an empty line. The whole
// literal is the key of its translation, so changing even one word here leaves translated users
// with the English text until the translation is updated too.
const char* const kHelp = QT_TRANSLATE_NOOP(
    "rovanta-report",
    "\n"
    "Writes one of the program's reports for one vehicle, as the report windows do.\n"
    "\n"
    "Reports:\n"
    "  fuel       fuel purchases with miles, cost per gallon, cost per mile, MPG and the\n"
    "             fuel summary, in the vehicle's own units and currency (kilometres,\n"
    "             litres, L/100 km, euros ...); partial fill-ups and those after a\n"
    "             missed one are marked in their notes line; a vehicle of two tanks\n"
    "             names each row's tank, in its units, and sums each tank apart\n"
    "             before the vehicle's distance and cost over both\n"
    "  service    service records sorted by cost, date or mileage, with their total, in\n"
    "             the vehicle's distance unit and currency\n"
    "  repair     the service records of one service item (--item), in date order\n"
    "  vehicle    vehicle information: general, purchase (with accessories), insurance\n"
    "  chart      one of the charts of the chart window (--kind), as a picture or as a\n"
    "             PDF with the statistics under it\n"
    "  stats      the statistics of the chart window and the table per year, as text\n"
    "\n"
    "Options:\n"
    "  --data DIR           the data folder holding the table files (kxtbl101.FF2 ...);\n"
    "                       only read, never changed\n"
    "  --vehicle NAME_OR_ID the vehicle: its id, its name, or its year, make and model as\n"
    "                       the report windows list it (letter case ignored)\n"
    "  --all                chart, stats: every vehicle together (the cost chart only)\n"
    "  --kind KIND          chart: economy (of each full-to-full stretch), price (per unit\n"
    "                       of fuel), cost (per month, fuel and service items), distance\n"
    "                       (per month) or costperdistance (by year)\n"
    "  --from DATE          fuel, chart, stats: first day of a date range, yyyy-mm-dd\n"
    "                       (included)\n"
    "  --to DATE            fuel, chart, stats: last day of a date range, yyyy-mm-dd\n"
    "                       (included); without --from and --to every purchase is\n"
    "                       counted, with one of them the other end is open\n"
    "  --sort KEY           service, repair: cost (default), date or miles; sets the\n"
    "                       columns, and the order of the service report\n"
    "  --descending         service, repair: the rows in descending order\n"
    "  --item LABEL         repair: the service item (letter case ignored)\n"
    "  --sections WHICH     vehicle: general (default), purchase, insurance or all\n"
    "  --text FILE          write a text file (replaced when it exists)\n"
    "  --pdf FILE           write a PDF file\n"
    "  --rpt FILE           write a report file, as the preview opens it\n"
    "  --png FILE           chart: write a PNG picture\n"
    "  --svg FILE           chart: write an SVG drawing\n"
    "  --help               show this text\n"
    "  --version            show the version\n"
    "\n"
    "Exit status 0 when the report was written, 1 on any failure (with a message).\n");

// QT_TRANSLATE_NOOP only marks kUsage and kHelp for the translation tools. The lookup happens
// here, at the time of the call, so it must come after main has called UseSystemLanguage.
QString Tr(const char* text) {
  return QCoreApplication::translate("rovanta-report", text);
}

// A failure of the command line itself: the message is followed by a hint at --help.
class EUsage : public std::runtime_error {
public:
  // The message is stored as UTF-8 and copied into the exception, so the QString it came from may
  // be a temporary.
  explicit EUsage(const QString& message) : std::runtime_error(message.toStdString()) {}
};

enum class TReportKind { Fuel, Service, Repair, Vehicle, Chart, Stats };
enum class TOutputKind { Text, Pdf, Rpt, Png, Svg };

// The optional fields keep "not given" apart from a value that equals the default. ParseArgs
// leaves them empty, and the defaults (cost order, general section, open date range) are filled in
// later by MakeReport and RunFigures. The dates are day numbers, not QDate values.
struct TArgs {
  TReportKind report = TReportKind::Fuel;
  QString data;
  QString vehicle;
  std::optional<int32_t> from, to;
  std::optional<TServiceSort> sort;
  bool descending = false;
  std::optional<QString> item;
  std::optional<TVehicleSections> sections;
  std::optional<TChartKind> kind;
  bool all = false;
  TOutputKind output = TOutputKind::Text;
  QString outputFile;
  bool help = false;
  bool version = false;
};

// Both tests are needed. Qt's ISO parser also takes text with a time behind the date, which the
// pattern refuses. In the other direction 2023-02-30 fits the pattern but gives an invalid QDate,
// so its refusal rests on QDateToDayNumber returning a negative number.
int32_t ParseIsoDate(const QString& option, const QString& text) {
  static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
  const QDate date = QDate::fromString(text, Qt::ISODate);
  const int32_t day = QDateToDayNumber(date);
  if (!iso.match(text).hasMatch() || day < 0)
    throw EUsage(
        QCoreApplication::translate(
            "rovanta-report",
            "%1 needs a date in the form yyyy-mm-dd between 1600-01-01 and 3999-12-31, not \"%2\"")
            .arg(option, text));
  return day;
}

// The typed text is put in lower case before the lookup, so the keys of choices must be written in
// lower case or they can't be found. "DATE" and "date" thus choose the same entry.
template <class T>
T ParseChoice(const QString& option, const QString& text, const std::map<QString, T>& choices) {
  auto it = choices.find(text.toLower());
  if (it != choices.end())
    return it->second;
  // The names come out in the map's order, which is alphabetical and not the order of the caller's
  // list. All three texts go into one arg call, so a typed value that itself contains %1 is shown
  // as typed.
  QStringList names;
  for (const auto& [name, value] : choices)
    names << name;
  throw EUsage(QCoreApplication::translate("rovanta-report", "%1 must be one of %2, not \"%3\"")
                   .arg(option, names.join(", "), text));
}

TArgs ParseArgs(const QStringList& argv) {
  TArgs a;
  std::optional<QString> report;
  QStringList given;
  // main has already removed the program name, so index 0 is the first real argument. The
  // arguments are handled from left to right: --help and --version return at once and skip the
  // checks after the loop, but a mistake that stands before them is still reported first.
  for (int i = 0; i < argv.size(); ++i) {
    QString arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      a.help = true;
      return a;
    }
    if (arg == "--version") {
      a.version = true;
      return a;
    }
    // A word without two leading dashes is the report's name, and it may stand anywhere among the
    // options. It is only stored here and checked after the loop. A single-dash word such as "-x"
    // also lands here.
    if (!arg.startsWith("--")) {
      if (report)
        throw EUsage(
            QCoreApplication::translate("rovanta-report", "unexpected argument \"%1\"").arg(arg));
      report = arg;
      continue;
    }
    // "--name value" or "--name=value"
    QString value;
    bool hasValue = false;
    // The split is at the first equals sign, so the value may contain more of them:
    // "--data=/tmp/a=b" gives the name "--data" and the value "/tmp/a=b". "--item=" gives an empty
    // value with hasValue set, and so does not take the next argument as its value.
    if (int eq = arg.indexOf('='); eq > 0) {
      value = arg.mid(eq + 1);
      arg = arg.left(eq);
      hasValue = true;
    }
    // A new option has to be entered in one of these lists, and one with a value also needs its
    // own branch in the chain below. Without that branch it would fall into the last else and be
    // taken for an output file.
    static const QStringList flags{"--descending", "--all"};
    static const QStringList withValue{"--data", "--vehicle",  "--from", "--to",  "--sort",
                                       "--item", "--sections", "--text", "--pdf", "--rpt",
                                       "--kind", "--png",      "--svg"};
    if (!flags.contains(arg) && !withValue.contains(arg))
      throw EUsage(QCoreApplication::translate("rovanta-report", "unknown option %1").arg(arg));
    // The name is compared after the value has been cut off, so "--from=2024-01-01 --from
    // 2024-02-01" counts as given twice. The list is used again after the loop, to count the
    // output options and to find those that belong to another report.
    if (given.contains(arg))
      throw EUsage(QCoreApplication::translate("rovanta-report", "%1 is given twice").arg(arg));
    given << arg;
    if (flags.contains(arg)) {
      if (hasValue)
        throw EUsage(QCoreApplication::translate("rovanta-report", "%1 takes no value").arg(arg));
      (arg == "--all" ? a.all : a.descending) = true;
      continue;
    }
    if (!hasValue) {
      if (i + 1 >= argv.size())
        throw EUsage(QCoreApplication::translate("rovanta-report", "%1 needs a value").arg(arg));
      // Moving i forward here keeps the loop from reading the value as an argument of its own.
      value = argv[++i];
    }
    if (arg == "--data")
      a.data = value;
    else if (arg == "--vehicle")
      a.vehicle = value;
    else if (arg == "--from")
      a.from = ParseIsoDate(arg, value);
    else if (arg == "--to")
      a.to = ParseIsoDate(arg, value);
    else if (arg == "--sort")
      a.sort = ParseChoice<TServiceSort>(arg, value,
                                         {{"cost", ssCost}, {"date", ssDate}, {"miles", ssMiles}});
    else if (arg == "--item")
      a.item = value;
    else if (arg == "--sections")
      a.sections = ParseChoice<TVehicleSections>(arg, value,
                                                 {{"all", TVehicleSections::All},
                                                  {"general", TVehicleSections::General},
                                                  {"purchase", TVehicleSections::Purchase},
                                                  {"insurance", TVehicleSections::Insurance}});
    else if (arg == "--kind")
      a.kind = ParseChoice<TChartKind>(arg, value,
                                       {{"economy", TChartKind::Economy},
                                        {"price", TChartKind::Price},
                                        {"cost", TChartKind::Cost},
                                        {"distance", TChartKind::Distance},
                                        {"costperdistance", TChartKind::CostPerDistance}});
    else {
      // Just the five output options get this far, so what is left after the four comparisons is
      // --rpt. When two of them are given the later one wins here, and the count after the loop
      // refuses the command.
      a.output = arg == "--text"  ? TOutputKind::Text
                 : arg == "--pdf" ? TOutputKind::Pdf
                 : arg == "--png" ? TOutputKind::Png
                 : arg == "--svg" ? TOutputKind::Svg
                                  : TOutputKind::Rpt;
      a.outputFile = value;
    }
  }

  if (!report)
    throw EUsage(QCoreApplication::translate(
        "rovanta-report", "which report? fuel, service, repair, vehicle, chart or stats"));
  // The report's name goes through the same lookup as the option values, so its letter case is
  // ignored too. The typed word stays in report for the later message about options that don't
  // apply.
  a.report =
      ParseChoice<TReportKind>(QCoreApplication::translate("rovanta-report", "the report"), *report,
                               {{"fuel", TReportKind::Fuel},
                                {"service", TReportKind::Service},
                                {"repair", TReportKind::Repair},
                                {"vehicle", TReportKind::Vehicle},
                                {"chart", TReportKind::Chart},
                                {"stats", TReportKind::Stats}});
  // Chart and stats are the two reports that can do without a vehicle, provided --all is given.
  // For the others --vehicle is required even when --all is present.
  const bool figures = a.report == TReportKind::Chart || a.report == TReportKind::Stats;
  if (a.data.isEmpty())
    throw EUsage(QCoreApplication::translate("rovanta-report", "--data DIR is missing"));
  if (figures && a.all && !a.vehicle.isEmpty())
    throw EUsage(QCoreApplication::translate("rovanta-report",
                                             "give --vehicle NAME_OR_ID or --all, not both"));
  if (a.vehicle.isEmpty() && !(figures && a.all))
    throw EUsage(
        figures ? QCoreApplication::translate("rovanta-report",
                                              "--vehicle NAME_OR_ID or --all is missing")
                : QCoreApplication::translate("rovanta-report", "--vehicle NAME_OR_ID is missing"));
  // An option can be in the list once at most, so the sum is the number of different output
  // options: "--pdf a --png b" gives 2 and is refused.
  const int outputs = given.count("--text") + given.count("--pdf") + given.count("--rpt") +
                      given.count("--png") + given.count("--svg");
  // This alone can't show that an output was given. a.output starts as Text, so a stats command
  // without any output option would pass it; the test of outputs below catches that case.
  const bool outputFits = a.report == TReportKind::Chart
                              ? a.output == TOutputKind::Png || a.output == TOutputKind::Svg ||
                                    a.output == TOutputKind::Pdf
                          : a.report == TReportKind::Stats
                              ? a.output == TOutputKind::Text
                              : a.output == TOutputKind::Text || a.output == TOutputKind::Pdf ||
                                    a.output == TOutputKind::Rpt;
  if (outputs != 1 || a.outputFile.isEmpty() || !outputFits)
    throw EUsage(a.report == TReportKind::Chart
                     ? QCoreApplication::translate(
                           "rovanta-report", "give one of --png FILE, --svg FILE or --pdf FILE")
                 : a.report == TReportKind::Stats
                     ? QCoreApplication::translate("rovanta-report", "give --text FILE")
                     : QCoreApplication::translate(
                           "rovanta-report", "give one of --text FILE, --pdf FILE or --rpt FILE"));

  // Options of another report are refused rather than ignored: they show a mistake.
  const std::map<QString, QList<TReportKind>> applies{
      {"--from", {TReportKind::Fuel, TReportKind::Chart, TReportKind::Stats}},
      {"--to", {TReportKind::Fuel, TReportKind::Chart, TReportKind::Stats}},
      {"--kind", {TReportKind::Chart}},
      {"--all", {TReportKind::Chart, TReportKind::Stats}},
      {"--sort", {TReportKind::Service, TReportKind::Repair}},
      {"--descending", {TReportKind::Service, TReportKind::Repair}},
      {"--item", {TReportKind::Repair}},
      {"--sections", {TReportKind::Vehicle}},
  };
  // The test looks at what was typed and not at the values in a, so "fuel --sort cost" is refused
  // although cost is the default. The map is walked in alphabetical order, and when several
  // options don't fit, the first in that order is named.
  for (const auto& [option, reports] : applies)
    if (given.contains(option) && !reports.contains(a.report))
      throw EUsage(
          QCoreApplication::translate("rovanta-report", "%1 does not apply to the %2 report")
              .arg(option, *report));
  if (a.report == TReportKind::Repair && !a.item)
    throw EUsage(
        QCoreApplication::translate("rovanta-report", "the repair report needs --item LABEL"));
  if (a.report == TReportKind::Chart && !a.kind)
    throw EUsage(QCoreApplication::translate(
        "rovanta-report",
        "the chart needs --kind economy, price, cost, distance or costperdistance"));
  // ChartKindForAllVehicles needs a kind, so this has to stay behind the test that refuses a chart
  // without --kind. Stats with --all is not affected, as it has no kind.
  if (a.report == TReportKind::Chart && a.all && !ChartKindForAllVehicles(*a.kind))
    throw EUsage(
        QCoreApplication::translate(
            "rovanta-report", "--all draws only the cost chart; give --vehicle for the %1 chart")
            .arg(ChartKindName(*a.kind)));
  // Equal days pass and make a range of one day. With one end missing there is nothing to compare.
  if (a.from && a.to && *a.from > *a.to)
    throw EUsage(QCoreApplication::translate("rovanta-report", "--from is after --to"));
  return a;
}

// A failure of the run: unknown service item, unreadable data, unwritable output.
class EFailure : public std::runtime_error {
public:
  // This type is separate from EUsage so that main prints its message alone, without the usage
  // text. It must not be derived from EUsage, or that difference would be lost.
  explicit EFailure(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Looks through the global LabelList, so Run has to call LoadLabelList first. Blanks around the
// argument and its letter case are ignored, and the first matching label wins.
int32_t FindServiceItem(const QString& argument) {
  QStringList items;
  for (const TLabelRecord& label : LabelList) {
    // Labels of other kinds are passed over, so one with the same text can't be returned by
    // mistake. The names collected further down are needed only for the message, which lists every
    // service item when none has matched.
    if (label.Kind != lkServiceItem)
      continue;
    if (label.Label.ToQString().compare(argument.trimmed(), Qt::CaseInsensitive) == 0)
      return label.InternalID;
    items << label.Label.ToQString();
  }
  throw EFailure(
      QCoreApplication::translate("rovanta-report", "no service item \"%1\"; %2")
          .arg(argument,
               items.isEmpty()
                   ? QCoreApplication::translate("rovanta-report",
                                                 "the data folder has no service items")
                   : QCoreApplication::translate("rovanta-report", "the service items are: %1")
                         .arg(items.join(QStringLiteral(", ")))));
}

// The report must not be written over one of the tables it reads.
void CheckOutputIsNoTable(const QString& output, const QString& dataFolder) {
  // Two comparisons are made for each table. The absolute paths also match a table whose file does
  // not exist yet. The canonical paths resolve symbolic links, so an output that links to a table
  // is recognised under another name.
  const QString target = QFileInfo(output).absoluteFilePath();
  for (TRecordKind kind : TableListOrder) {
    const QFileInfo table(QDir(dataFolder), QString::fromLatin1(TableName(kind)) + ".FF2");
    // canonicalFilePath gives an empty string for a file that doesn't exist. Without
    // table.exists() a missing table and a new output file would both give an empty string,
    // compare equal, and the output would be refused.
    if (target == table.absoluteFilePath() ||
        (table.exists() && QFileInfo(target).canonicalFilePath() == table.canonicalFilePath()))
      throw EFailure(
          QCoreApplication::translate(
              "rovanta-report", "%1 is a table of the data folder; choose another output file")
              .arg(output));
  }
}

// Turns the parsed arguments into the choice structure of the matching report class and puts in
// the defaults that ParseArgs left open. A service item that can't be found leaves by an
// exception, before anything has been written.
std::unique_ptr<TFramedReport> MakeReport(TfmTables& tables, const TArgs& a) {
  const TVehicleRecord& vehicle = rovanta::tools::FindVehicle(a.vehicle, {true, a.data});
  const QString vehicleText = VehicleComboText(vehicle);
  switch (a.report) {
  case TReportKind::Fuel: {
    TFuelReportChoice c;
    c.vehicle = vehicle.InternalID;
    c.vehicleText = vehicleText;
    // One end is enough to switch the range on. With "--from 2024-01-01" alone, dateRange is true,
    // from holds that day's number and to is NoDate, which stands for the open end.
    c.dateRange = a.from || a.to;
    c.from = a.from.value_or(NoDate);
    c.to = a.to.value_or(NoDate);
    return std::make_unique<TFuelReport>(tables, c);
  }
  case TReportKind::Service:
  // Both reports come from TServiceReport and differ by c.repair and the item. ParseArgs has
  // refused a repair report without --item, so *a.item has a value where it is read; the service
  // report passes -1 instead.
  case TReportKind::Repair: {
    TServiceReportChoice c;
    c.vehicle = vehicle.InternalID;
    c.vehicleText = vehicleText;
    c.repair = a.report == TReportKind::Repair;
    c.item = c.repair ? FindServiceItem(*a.item) : -1;
    c.sort = a.sort.value_or(ssCost);
    c.descending = a.descending;
    return std::make_unique<TServiceReport>(tables, c);
  }
  case TReportKind::Vehicle: {
    TVehicleReportChoice c;
    c.vehicle = vehicle.InternalID;
    c.vehicleText = vehicleText;
    c.sections = a.sections.value_or(TVehicleSections::General);
    return std::make_unique<TVehicleReport>(tables, c);
  }
  // Run sends these two to RunFigures before it calls MakeReport. They are listed to complete the
  // switch, and would end in the exception below if that branch in Run were removed.
  case TReportKind::Chart:
  case TReportKind::Stats:
    break;
  }
  throw EFailure(QStringLiteral("unknown report"));
}

// The charts and the statistics of the chart window, from the same figures.
void RunFigures(TfmTables& tables, const TArgs& a) {
  // With --all the choice keeps the vehicle value it was constructed with, and the title text says
  // "All Vehicles". ParseArgs lets --all through for stats and for the chart kinds that
  // ChartKindForAllVehicles accepts.
  TStatisticsChoice choice;
  QString vehicleText = QCoreApplication::translate("rovanta-report", "All Vehicles");
  if (!a.all) {
    const TVehicleRecord& vehicle = rovanta::tools::FindVehicle(a.vehicle, {true, a.data});
    choice.vehicle = vehicle.InternalID;
    vehicleText = VehicleComboText(vehicle).trimmed();
  }
  choice.from = a.from.value_or(NoDate);
  choice.to = a.to.value_or(NoDate);
  const TStatistics statistics = ComputeStatistics(tables, choice);
  if (a.report == TReportKind::Stats) {
    const QByteArray text =
        StatisticsText(
            statistics,
            QCoreApplication::translate("rovanta-report", "Statistics for %1").arg(vehicleText))
            .toUtf8();
    // QSaveFile writes to a temporary file and replaces the target in commit. If opening, writing
    // or committing fails, an older file of that name keeps its content. The size is compared so
    // that a short write counts as a failure as well.
    QSaveFile file(a.outputFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
      throw EFailure(QCoreApplication::translate("rovanta-report", "cannot write %1: %2")
                         .arg(a.outputFile, file.errorString()));
    return;
  }
  // Stats has returned above, so only charts get here and *a.kind has a value. The PDF is written
  // from the statistics themselves, so it goes its own way before a QChart is made for the two
  // picture formats.
  if (a.output == TOutputKind::Pdf)
    return WriteChartPdf(statistics, *a.kind, vehicleText, a.outputFile);
  QString message;
  // A null pointer means that no chart could be made, and message then holds the reason for the
  // user.
  std::unique_ptr<QChart> chart = MakeChart(*a.kind, statistics, &message);
  if (!chart)
    throw EFailure(message);
  if (a.output == TOutputKind::Svg)
    SaveChartSvg(*chart, a.outputFile);
  else
    SaveChartPng(*chart, a.outputFile);
}

void Run(const TArgs& a) {
  // The order matters: the tables are opened first, the output path is checked before anything is
  // written, and the lists are loaded before a vehicle or service item is looked up. tables is
  // declared before report, so it is destroyed after the report that was built with it.
  TfmTables tables(QFileInfo(a.data).absoluteFilePath().toStdString());
  tables.OpenTablesForReading(a.data.toStdString());
  CheckOutputIsNoTable(a.outputFile, a.data);
  LoadLabelList();
  LoadVehicleList();
  if (a.report == TReportKind::Chart || a.report == TReportKind::Stats)
    return RunFigures(tables, a);
  std::unique_ptr<TFramedReport> report = MakeReport(tables, a);
  // ParseArgs admits only text, PDF and report file for the reports that reach this line, so the
  // last case stands for --rpt. PNG and SVG belong to the chart, which has already returned.
  const TReportFormat format = a.output == TOutputKind::Text  ? TReportFormat::Text
                               : a.output == TOutputKind::Pdf ? TReportFormat::Pdf
                                                              : TReportFormat::ReportFile;
  WriteReport(*report, format, a.outputFile);
}

} // namespace

int main(int argc, char** argv) {
  // This has to come before the QApplication, which chooses its platform plugin while it is being
  // constructed. A QApplication is used and not a QCoreApplication because the charts are graphics
  // widgets.
  rovanta::tools::PrepareWindowlessTool();
  QApplication app(argc, argv);
  // The language is set before the arguments are parsed, so that messages about a wrong command
  // line are translated too.
  rovanta::tools::UseSystemLanguage();
  QStringList args = app.arguments();
  args.removeFirst();
  try {
    const TArgs a = ParseArgs(args);
    // Help that was asked for goes to standard output with status 0, so it can be piped. After a
    // usage error the short usage goes to standard error instead.
    if (a.help) {
      std::cout << (Tr(kUsage) + Tr(kHelp)).toStdString();
      return 0;
    }
    if (a.version) {
      std::cout << "rovanta-report " ROVANTA_VERSION "\n";
      return 0;
    }
    Run(a);
    return 0;
  } catch (const EUsage& e) {
    std::cerr << "rovanta-report: " << e.what() << "\n"
              << (Tr(kUsage) + QCoreApplication::translate("rovanta-report",
                                                           "Try 'rovanta-report --help' for more."))
                     .toStdString()
              << "\n";
  } catch (const std::exception& e) {
    // EUsage is also a std::exception, so its handler has to stand first, or the usage text would
    // be lost. Both handlers run on to the return below, which gives status 1 for any failure.
    std::cerr << "rovanta-report: " << e.what() << "\n";
  }
  return 1;
}
