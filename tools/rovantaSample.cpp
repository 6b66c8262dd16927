// rovanta-sample: fills a new or empty data folder with realistic sample data, for trying the
// program, for screenshots and for benchmarks. See --help.
#include "core/auTypes.h"
#include "rovantaVersion.h"
#include "tools/sampleData.h"
#include "tools/toolSupport.h"

#include <QCoreApplication>
#include <QDate>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <limits>
#include <string>

namespace {

// The options' names and their values stay as they are typed in every language; the rest is
// translated.
const char* const kUsage = QT_TRANSLATE_NOOP(
    "rovanta-sample",
    "usage: rovanta-sample --data DIR [--vehicles N] [--fuel M] [--service K] [--seed S]\n"
    "                      [--fuel-first-vehicle M1] [--today YYYY-MM-DD]\n"
    "                      [--units us|uk|metric|mixed] [--tanks]\n"
    "       rovanta-sample --help | --version\n"
    "\n"
    "Fills the data folder DIR (created when missing; it must be empty or hold only empty\n"
    "tables) with N vehicles (default 5), M fuel purchases (default 250) and K service records\n"
    "(default 60) in all, spread evenly over the vehicles, plus labels of every kind, insurance,\n"
    "purchase information with accessories and a few reminders, some due today and some by\n"
    "mileage reached.\n"
    "\n"
    "  --fuel-first-vehicle M1  of the M fuel purchases, M1 go to the first vehicle and the rest\n"
    "                           are spread over the others\n"
    "  --seed S                 the same seed (default 1) and the same today give the same data\n"
    "  --today YYYY-MM-DD       the day the history runs up to (default: today)\n"
    "  --units WHICH            the vehicles' units, and some fill-ups partial or after a\n"
    "                           missed one: us (miles, US gallons, MPG, the system's currency),\n"
    "                           uk (miles, litres, MPG in imperial gallons, GBP), metric\n"
    "                           (kilometres, litres, L/100 km, EUR) or mixed (the vehicles in\n"
    "                           turn: us, uk, metric, and kilometres per litre in INR); without\n"
    "                           it every vehicle is in US units and every fill-up a full one\n"
    "  --tanks                  the last three vehicles (all, when there are fewer) drive on\n"
    "                           more than petrol, in kilometres and euros: one has an LPG tank\n"
    "                           beside its petrol tank, one is a plug-in hybrid with a 12 kWh\n"
    "                           battery and one an electric car of 60 kWh; their fill-ups are\n"
    "                           of either tank, some naming a fuel grade, and most charges give\n"
    "                           the battery's charge before and after in percent\n"
    "\n"
    "The program reads the folder \"data\" in its data folder (\"rovanta --help\" names it):\n"
    "write into build/bin/data (when it does not exist yet) and start build/bin/rovanta, or\n"
    "into ~/.local/share/Rovanta/data before the first start of an installed Rovanta.\n");

// Besides mistakes this exception carries two requests out of Parse: an empty text asks for the
// help and the text "--version" for the version. main tells them apart by the text alone. The
// inherited constructors take these plain strings, the one below takes translated messages.
class EUsage : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
  explicit EUsage(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// strtoll sets errno on overflow but doesn't clear it, hence the reset before the call. If end has
// not moved there were no digits; if it stops before the terminating zero something follows the
// number, as in "12x", where it points at the x. Both are refused, and so is a value outside low
// to high, with both limits allowed.
int64_t Number(const std::string& option, const char* text, int64_t low, int64_t high) {
  char* end = nullptr;
  errno = 0;
  const long long v = std::strtoll(text, &end, 10);
  if (errno != 0 || end == text || *end != '\0' || v < low || v > high)
    throw EUsage(QCoreApplication::translate("rovanta-sample",
                                             "%1 needs a whole number from %2 to %3, not \"%4\"")
                     .arg(QString::fromStdString(option), QString::number(low),
                          QString::number(high), QString::fromLocal8Bit(text)));
  return v;
}

TSampleOptions Parse(int argc, char** argv) {
  TSampleOptions o;
  // The limit lies well within the range of int, so the casts of the row counts below can't cut
  // off a number that has passed Number.
  constexpr int64_t kMaxRows = 10'000'000;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h")
      throw EUsage("");
    if (a == "--version")
      throw EUsage("--version");
    // Options without a value have to be handled above the test for a next argument. Below it each
    // option takes the following word as its value.
    if (a == "--tanks") {
      o.tanks = true;
      continue;
    }
    // The name has not been checked yet at this point, so the message covers both cases: a known
    // option at the end without its value, and an unknown word at the end. An unknown option with
    // another word behind it is reported by the last else.
    if (i + 1 >= argc)
      throw EUsage(
          QCoreApplication::translate("rovanta-sample", "unknown option or missing value: %1")
              .arg(QString::fromLocal8Bit(a)));
    // The value is always the next argument; the form "--name=value" is not split here. An option
    // given twice is accepted, and the later value replaces the earlier one.
    const char* v = argv[++i];
    if (a == "--data")
      o.dataFolder = v;
    else if (a == "--vehicles")
      o.vehicles = static_cast<int>(Number(a, v, 1, 100'000));
    else if (a == "--fuel")
      o.fuel = static_cast<int>(Number(a, v, 0, kMaxRows));
    else if (a == "--service")
      o.service = static_cast<int>(Number(a, v, 0, kMaxRows));
    else if (a == "--fuel-first-vehicle")
      o.fuelFirst = static_cast<int>(Number(a, v, 0, kMaxRows));
    else if (a == "--seed")
      o.seed = static_cast<uint64_t>(Number(a, v, 0, std::numeric_limits<int64_t>::max()));
    else if (a == "--today") {
      // A date that doesn't exist, such as 2023-02-30, gives an invalid QDate and is refused
      // before it is turned into a day number.
      const QDate d = QDate::fromString(QString::fromLocal8Bit(v), Qt::ISODate);
      if (!d.isValid())
        throw EUsage(QCoreApplication::translate(
                         "rovanta-sample", "--today needs a date written YYYY-MM-DD, not \"%1\"")
                         .arg(QString::fromLocal8Bit(v)));
      o.today = QDateToDayNumber(d);
    } else if (a == "--units") {
      // The copy into a std::string makes == compare the text and not the pointers. The comparison
      // is exact, so "Metric" is refused.
      const std::string w = v;
      if (w == "us")
        o.units = suUS;
      else if (w == "uk")
        o.units = suUK;
      else if (w == "metric")
        o.units = suMetric;
      else if (w == "mixed")
        o.units = suMixed;
      else
        throw EUsage(QCoreApplication::translate(
                         "rovanta-sample", "--units needs us, uk, metric or mixed, not \"%1\"")
                         .arg(QString::fromLocal8Bit(w)));
    } else
      throw EUsage(QCoreApplication::translate("rovanta-sample", "unknown option %1")
                       .arg(QString::fromLocal8Bit(a)));
  }
  // Tested after the loop because the options may come in any order. An empty value for --data is
  // refused in the same way as a missing one.
  if (o.dataFolder.empty())
    throw EUsage(QCoreApplication::translate("rovanta-sample", "--data DIR is required"));
  return o;
}

} // namespace

int main(int argc, char** argv) {
  // Only for the language of --help and the messages: the data is written without Qt's loop.
  QCoreApplication app(argc, argv);
  rovanta::tools::UseSystemLanguage();
  // Declared outside the try block because the second one, which writes the data, needs the
  // options as well.
  TSampleOptions options;
  try {
    options = Parse(argc, argv);
  } catch (const EUsage& e) {
    // Must come before the usage text is printed, since a request for the version arrives as an
    // exception like a real mistake.
    if (std::strcmp(e.what(), "--version") == 0) {
      std::puts("rovanta-sample " ROVANTA_VERSION);
      return 0;
    }
    // An empty text is the request for help: the usage goes to standard output with status 0. With
    // any other text the message and the usage go to standard error, and the status is 1.
    const bool help = std::strlen(e.what()) == 0;
    if (!help)
      std::fprintf(stderr, "rovanta-sample: %s\n\n", e.what());
    std::fputs(QCoreApplication::translate("rovanta-sample", kUsage).toUtf8().constData(),
               help ? stdout : stderr);
    return help ? 0 : 1;
  }
  try {
    // The steady clock is not moved when the system time is set, so the time shown can't jump or
    // become negative.
    const auto start = std::chrono::steady_clock::now();
    const TSampleCounts c = WriteSampleData(options);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // All ten texts go into a single arg call, which replaces the markers in one pass. With a
    // chain of calls, a folder name containing %2 would be filled in by the next call. %10 is read
    // as one marker of two digits, not as %1 and a zero.
    const QString done =
        QCoreApplication::translate(
            "rovanta-sample",
            "%1: %2 vehicles, %3 fuel purchases, %4 service records, %5 insurance, %6 purchase, "
            "%7 accessory rows, %8 labels, %9 reminders (%10 s)")
            .arg(QString::fromLocal8Bit(options.dataFolder), QString::number(c.vehicles),
                 QString::number(c.fuel), QString::number(c.service), QString::number(c.insurance),
                 QString::number(c.purchases), QString::number(c.accessories),
                 QString::number(c.labels), QString::number(c.reminders),
                 QString::number(seconds, 'f', 1));
    std::puts(done.toUtf8().constData());
    return 0;
  } catch (const std::exception& e) {
    // Failures while writing end here with the message alone, without the usage, because the
    // command line itself was accepted.
    std::fprintf(stderr, "rovanta-sample: %s\n", e.what());
    return 1;
  }
}
