// One fuel history: for each case, worked out by hand, the fuel window (its list and "This
// Fill-up"), the fuel report (its rows and summary), the statistics, the economy chart's series,
// the export, the due reminders' latest reading and the pre-filled "Odom. Last Fill" all give the
// same figures.
#include "charts/auCharts.h"
#include "charts/auStatistics.h"
#include "core/auFormats.h"
#include "core/auFuelHistory.h"
#include "core/auUnits.h"
#include "exchange/exExport.h"
#include "exchange/exImport.h"
#include "records/auFuel.h"
#include "records/recordTestSupport.h"
#include "reminders/auReminderLook.h"
#include "reports/auFuelRptsData.h"
#include "reports/reportRun.h"

#include <QLabel>
#include <QXYSeries>
#include <QtCharts/QChart>

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <sstream>

using namespace rovanta::test;
namespace fs = std::filesystem;

namespace {

int32_t Day(int d) {
  return QDateToDayNumber(QDate(2024, 3, 1)) + d;
}

struct TFill {
  int day;
  double last, reading, volume;
  bool partial = false, missed = false;
};

using TEconomies = std::vector<std::optional<double>>;

struct TCase {
  const char* what;
  TUnits units;
  std::vector<TFill> stored;   // in the order they are entered
  std::vector<TFill> imported; // into the vehicle afterwards, as another program's file
  // In the order the fill-ups happened:
  std::vector<double> readings;
  std::vector<double> distances;
  TEconomies economy;
  std::optional<double> average;
  double distance;
};

constexpr std::nullopt_t none = std::nullopt;

TUnits Metric() {
  TUnits u;
  u.distance = duKilometres;
  u.volume = vuLitres;
  u.economy = euLitresPer100Km;
  return u;
}

QString Figure(const std::optional<double>& value) {
  return value ? FormatFixed(*value) : QString();
}

// The rows of the report's text in the order printed: the economy cell, the last one of a row,
// where it has one (a row without ends on a money cell).
TEconomies ReportEconomies(const std::string& text, std::vector<QString>* lastCells) {
  TEconomies out;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    const QString l = QString::fromStdString(line).trimmed();
    if (l.size() < 10 || !QDate::fromString(l.left(10), "MM/dd/yyyy").isValid())
      continue;
    const QString last = l.split(' ', Qt::SkipEmptyParts).last();
    lastCells->push_back(last);
    out.push_back(last.front().isDigit() && !l.endsWith(QLatin1Char('$'))
                      ? std::optional<double>(QLocale().toDouble(last))
                      : std::nullopt);
  }
  return out;
}

// The value of a line of the report's summary, by its label.
QString SummaryValue(const std::string& text, const QString& label) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    const QString l = QString::fromStdString(line).trimmed();
    if (l.startsWith(label))
      return l.mid(label.size()).trimmed().section(' ', 0, 0);
  }
  return QStringLiteral("(no line)");
}

class FuelHistoryTest : public TRecordWindowTest {
protected:
  int32_t Store(int32_t vehicle, const TFill& f) {
    TFuelRecord r;
    r.VehicleIntID = vehicle;
    r.Date = Day(f.day);
    r.LastOdom = f.last;
    r.ThisOdom = f.reading;
    r.Gallons = f.volume;
    r.Amount = 3 * f.volume;
    r.Partial = f.partial;
    r.Missed = f.missed;
    return TRecordWindowTest::Store(rkFuel, fmTables->FuelRec, r);
  }
  void Import(int32_t vehicle, const std::vector<TFill>& fills) {
    TImportSet set;
    set.layout = "test";
    TImportVehicle v;
    v.record.Name = "Car";
    v.target = vehicle;
    set.vehicles.push_back(v);
    int line = 1;
    for (const TFill& f : fills) {
      TImportFuel row;
      row.file = "test.csv";
      row.line = ++line;
      row.date.moment.day = Day(f.day);
      row.odometer = f.reading;
      row.volume = f.volume;
      row.cost = 3 * f.volume;
      row.partial = f.partial;
      row.missed = f.missed;
      set.fuel.push_back(row);
    }
    TImportOptions options;
    options.intoVehicle = vehicle;
    ApplyImport(*fmTables, set, options);
  }
};

TEST_F(FuelHistoryTest, EveryWindowReportChartAndExportGivesTheSameFigures) {
  const TUnits us;
  const TCase cases[] = {
      {"the first fill-up fills the tank the log starts from",
       us,
       {{1, 1000, 1000, 10}, {8, 1000, 1300, 10}, {15, 1300, 1650, 10}},
       {},
       {1000, 1300, 1650},
       {0, 300, 350},
       {none, 30.0, 35.0},
       650.0 / 20,
       650},
      {"a partial fill-up before a full one",
       us,
       {{1, 500, 500, 12}, {8, 500, 700, 5, true}, {15, 700, 1000, 10}},
       {},
       {500, 700, 1000},
       {0, 200, 300},
       {none, none, 500.0 / 15},
       500.0 / 15,
       500},
      {"a missed fill-up",
       us,
       {{1, 100, 100, 10}, {8, 100, 400, 10}, {15, 400, 800, 8, false, true}, {22, 800, 1100, 10}},
       {},
       {100, 400, 800, 1100},
       {0, 300, 400, 300},
       {none, 30.0, none, 30.0},
       30.0,
       1000},
      {"two on one day, the full one entered first",
       us,
       {{1, 1000, 1000, 10}, {8, 1100, 1300, 8}, {8, 1000, 1100, 2, true}},
       {},
       {1000, 1100, 1300},
       {0, 100, 200},
       {none, none, 30.0},
       30.0,
       300},
      {"two on one day, the partial one entered first",
       us,
       {{1, 1000, 1000, 10}, {8, 1000, 1100, 2, true}, {8, 1100, 1300, 8}},
       {},
       {1000, 1100, 1300},
       {0, 100, 200},
       {none, none, 30.0},
       30.0,
       300},
      {"a top-up at the same reading",
       us,
       {{1, 500, 500, 10}, {8, 500, 800, 10}, {9, 800, 800, 2}, {15, 800, 1100, 8}},
       {},
       {500, 800, 800, 1100},
       {0, 300, 0, 300},
       {none, 30.0, none, 30.0},
       30.0,
       600},
      // The imported 1,500 starts from the 1,000 before it; the 2,000 goes on from it.
      {"an import between two stored fill-ups",
       us,
       {{1, 1000, 1000, 10}, {22, 1000, 2000, 20}},
       {{8, 0, 1500, 10}},
       {1000, 1500, 2000},
       {0, 500, 500},
       {none, 50.0, 25.0},
       1000.0 / 30,
       1000},
      {"a vehicle with one fill-up", us, {{1, 1000, 1000, 10}}, {}, {1000}, {0}, {none}, none, 0},
      // 40 L over 500 km; 15 + 30 L over 300 + 400 km.
      {"kilometres and litres",
       Metric(),
       {{1, 10000, 10000, 40},
        {8, 10000, 10500, 40},
        {15, 10500, 10800, 15, true},
        {22, 10800, 11200, 30}},
       {},
       {10000, 10500, 10800, 11200},
       {0, 500, 300, 400},
       {none, 8.0, none, 45.0 / 7},
       85.0 / 12,
       1200},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    main.reset();
    fs::remove_all(folder / "data");
    ASSERT_TRUE(CreateDataOnNewInstallation(folder.path()));
    StartProgram();
    const int32_t car = AddVehicle("Car");
    {
      TVehicleRecord v;
      ASSERT_TRUE(fmTables->ReadVehicle(car, v));
      StoreUnits(v, c.units);
      fmTables->WriteVehicle(v);
      LoadVehicleList();
    }
    for (const TFill& f : c.stored)
      Store(car, f);
    if (!c.imported.empty())
      Import(car, c.imported);
    LoadFuelList();

    // The history itself.
    const TFuelHistory history = TFuelHistory::Read(*fmTables, car);
    std::vector<double> readings, distances;
    TEconomies economy, closed;
    for (const TFillUp& f : history.FillUps()) {
      readings.push_back(f.fuel.ThisOdom);
      distances.push_back(f.figures.distance);
      economy.push_back(f.figures.economy);
      if (f.figures.closesStretch)
        closed.push_back(f.figures.economy);
    }
    EXPECT_EQ(readings, c.readings);
    EXPECT_EQ(distances, c.distances);
    ASSERT_EQ(economy.size(), c.economy.size());
    for (size_t i = 0; i < economy.size(); ++i)
      EXPECT_EQ(Figure(economy[i]), Figure(c.economy[i])) << "fill-up " << i;
    TEconomies expectedClosed;
    for (const auto& e : c.economy)
      if (e)
        expectedClosed.push_back(e);

    // The fuel window: each purchase's row, and "This Fill-up" of the last one.
    TfmFuel* w = Open<TfmFuel>(main->ActionList1.actFuel);
    ASSERT_NE(w, nullptr);
    ClickRow(w->rvAutos, RowOf(w->rvAutos, TfmRecordWindow::rvfLabel, "Car"));
    ASSERT_EQ(w->rvFuel->RowCount(), int(c.readings.size()));
    for (int row = 0; row < w->rvFuel->RowCount(); ++row) {
      const auto* fuel = static_cast<const TFuelRecord*>(w->rvFuel->RowAt(row));
      const TFillUp* f = history.Find(fuel->InternalID);
      ASSERT_NE(f, nullptr);
      const size_t at = size_t(f - history.FillUps().data());
      EXPECT_EQ(w->rvFuel->CellText(w->rvFuel->RowAt(row), TfmFuel::rvEconomy),
                Figure(c.economy[at]))
          << "row of " << fuel->ThisOdom;
      EXPECT_EQ(w->rvFuel->CellText(w->rvFuel->RowAt(row), TfmFuel::rvDistance),
                FormatFixed(c.distances[at], 1));
    }
    const TFillUp& last = history.FillUps().back();
    for (int row = 0; row < w->rvFuel->RowCount(); ++row)
      if (static_cast<const TFuelRecord*>(w->rvFuel->RowAt(row))->InternalID ==
          last.fuel.InternalID)
        ClickRow(w->rvFuel, row);
    EXPECT_EQ(w->lblEconomy->text(),
              c.economy.back() ? Figure(c.economy.back()) + " " + EconomyUnit(c.units) : QString());
    EXPECT_EQ(w->LatestFill().odometer, c.readings.back());
    main->actWindow();

    // The fuel report: its rows in the order they happened, and its summary.
    TFuelReportChoice choice;
    choice.vehicle = car;
    choice.vehicleText = "Car";
    TFuelReport report(*fmTables, choice);
    const std::string text = RunToText(report, folder);
    std::vector<QString> lastCells;
    const TEconomies printed = ReportEconomies(text, &lastCells);
    ASSERT_EQ(printed.size(), c.economy.size()) << text;
    for (size_t i = 0; i < printed.size(); ++i)
      EXPECT_EQ(Figure(printed[i]), Figure(c.economy[i]))
          << "report row " << i << ": " << lastCells[i].toStdString();
    const QString averageLabel =
        c.units.IsUS() ? QStringLiteral("Ave. Mile per Gallon:") : QStringLiteral("Ave. L/100 km:");
    EXPECT_EQ(SummaryValue(text, averageLabel), c.average ? Figure(c.average) : QString());
    EXPECT_EQ(SummaryValue(text, "Total " + DistanceUnit(c.units) + ":"), FormatFixed(c.distance));

    // The statistics and the economy chart.
    TStatisticsChoice statsChoice;
    statsChoice.vehicle = car;
    const TStatistics s = ComputeStatistics(*fmTables, statsChoice);
    EXPECT_EQ(Figure(s.averageEconomy), Figure(c.average));
    EXPECT_DOUBLE_EQ(s.distance, c.distance);
    TEconomies points;
    for (const TEconomyPoint& p : s.economy)
      points.push_back(p.economy);
    ASSERT_EQ(points.size(), expectedClosed.size());
    for (size_t i = 0; i < points.size(); ++i)
      EXPECT_EQ(Figure(points[i]), Figure(expectedClosed[i]));
    if (const auto chart = MakeChart(TChartKind::Economy, s)) {
      for (QAbstractSeries* series : chart->series())
        if (series->name() == "Economy") {
          const auto values = static_cast<QXYSeries*>(series)->points();
          ASSERT_EQ(size_t(values.size()), expectedClosed.size());
          for (size_t i = 0; i < expectedClosed.size(); ++i)
            EXPECT_EQ(FormatFixed(values[int(i)].y()), Figure(expectedClosed[i]));
        }
    } else {
      EXPECT_LT(expectedClosed.size(), 2u);
    }

    // The export: the fill-ups in the order they happened, with their distances.
    const QStringList lines = QString::fromUtf8(ExportRovantaCsv(*fmTables, {car})).split("\r\n");
    std::vector<double> exportedReadings, exportedDistances;
    for (qsizetype i = lines.indexOf("#Fuel") + 2; i < lines.size() && !lines[i].isEmpty(); ++i) {
      const QStringList cells = lines[i].split(',');
      exportedReadings.push_back(cells[3].toDouble());
      exportedDistances.push_back(cells[3].toDouble() - cells[2].toDouble());
    }
    EXPECT_EQ(exportedReadings, c.readings);
    EXPECT_EQ(exportedDistances, c.distances);

    // The due reminders' latest reading.
    EXPECT_EQ(LatestOdometer(*fmTables, car), int64_t(c.readings.back()));
  }
}

// The closed full-to-full stretches of fill-ups in the order they happened, summed as a person
// would with the log in hand: the first tank with no distance behind it, a top-up and the full
// tank after a missed fill-up start a stretch; a partial fill-up adds to the next full one.
std::optional<double> FullToFullAverage(std::vector<TFuelRecord> rows, const TUnits& units) {
  std::sort(rows.begin(), rows.end(), HappenedBefore);
  double distance = 0, volume = 0, pendingDistance = 0, pendingVolume = 0;
  bool open = false; // a full tank stands before the rows that follow
  std::optional<double> previousReading;
  for (size_t i = 0; i < rows.size(); ++i) {
    const TFuelRecord& r = rows[i];
    const double own = r.ThisOdom - r.LastOdom;
    const bool topUp = previousReading && r.ThisOdom == *previousReading;
    previousReading = r.ThisOdom;
    if (i == 0 && own == 0) {
      open = !r.Partial;
      continue;
    }
    if (r.Missed) {
      open = false;
      pendingDistance = pendingVolume = 0;
    }
    if (r.Partial) {
      if (open) {
        pendingDistance += own;
        pendingVolume += r.Gallons;
      }
      continue;
    }
    if (open && topUp) {
      pendingVolume += r.Gallons;
      continue;
    }
    if ((open || i == 0) && pendingDistance + own > 0 && pendingVolume + r.Gallons > 0) {
      distance += pendingDistance + own;
      volume += pendingVolume + r.Gallons;
    }
    pendingDistance = pendingVolume = 0;
    open = true;
  }
  return Economy(distance, volume, units);
}

// The real export files of other programs beside the project, each imported (rows that cannot be
// read left out): the statistics and the fuel report give the average of the closed full-to-full
// stretches of each vehicle.
TEST_F(FuelHistoryTest, TheRealSampleFilesGiveTheirFullToFullAverageInTheStatisticsAndTheReport) {
  const fs::path samples = SourceDir().parent_path() / "shared" / "import-samples";
  if (!fs::is_directory(samples))
    GTEST_SKIP() << "the sample files are not beside the project here";
  int files = 0;
  std::map<std::string, QString> averages;
  for (const auto& entry : fs::recursive_directory_iterator(samples)) {
    if (entry.path().extension() != ".csv")
      continue;
    SCOPED_TRACE(entry.path().filename().string());
    main.reset();
    fs::remove_all(folder / "data");
    ASSERT_TRUE(CreateDataOnNewInstallation(folder.path()));
    StartProgram();
    TImportSet set;
    try {
      set = ReadImportFiles({QString::fromStdString(entry.path().string())});
    } catch (const ERovanta&) {
      continue; // a file of no layout read here (an odometer log of its own)
    }
    if (set.fuel.empty() || !ResolveImportDates(set, TDateOrder::MDY))
      continue;
    TImportOptions options;
    options.skipBad = true;
    PlanImportVehicles(*fmTables, set, -1);
    ApplyImport(*fmTables, set, options);
    LoadVehicleList();
    for (const TVehicleRecord& v : fmTables->Rows(ixVehicleId)) {
      const std::vector<TFuelRecord> rows =
          fmTables->Rows(ixFuelVehicle, TKeyRange::Equal({IdKey(v.InternalID)}));
      if (rows.empty())
        continue;
      ++files;
      if (const TVehicleTanks tanks = TanksOf(v); tanks.Count() == 2) {
        // Each tank is a log of its own, in its own units.
        const TFuelHistory history = TFuelHistory::Read(*fmTables, v.InternalID);
        for (int tank : {1, 2}) {
          std::vector<TFuelRecord> own;
          std::copy_if(rows.begin(), rows.end(), std::back_inserter(own),
                       [&](const TFuelRecord& r) { return tanks.TankOf(r) == tank; });
          EXPECT_EQ(Figure(history.Sums(NoDate, NoDate, tank).AverageEconomy(tanks.UnitsOf(tank))),
                    Figure(FullToFullAverage(own, tanks.UnitsOf(tank))))
              << "tank " << tank;
        }
        continue;
      }
      const TUnits units = UnitsOf(v);
      const QString expected = Figure(FullToFullAverage(rows, units));
      TStatisticsChoice choice;
      choice.vehicle = v.InternalID;
      EXPECT_EQ(Figure(ComputeStatistics(*fmTables, choice).averageEconomy), expected);
      TFuelReportChoice reportChoice;
      reportChoice.vehicle = v.InternalID;
      TFuelReport report(*fmTables, reportChoice);
      const std::string text = RunToText(report, folder);
      const QString label = units.economy == euMilesPerUSGallon
                                ? QStringLiteral("Ave. Mile per Gallon:")
                                : QStringLiteral("Ave. %1:").arg(EconomyUnit(units));
      EXPECT_EQ(SummaryValue(text, label), expected);
      averages[entry.path().filename().string()] = expected;
    }
  }
  EXPECT_GE(files, 12);
  // The Accord's log without its first tank, which only started it.
  EXPECT_EQ(averages["Shen-Andrew_FuelEcon__fuelups_accord.csv"], "46.43");
}

} // namespace

// What a reader of recent fill-ups reads must give every fill-up from its first date on, and the
// sums of any range from there, the figures of the whole history, however partial, missed and
// topped-up fill-ups and several fill-ups of one date (entered out of reading order) lie around
// that date.
TEST_F(FuelHistoryTest, ReadingFromADateGivesTheFiguresOfTheWholeHistoryFromThatDateOn) {
  StartProgram();
  std::mt19937 pick(34);
  const auto chance = [&pick](int percent) { return int(pick() % 100) < percent; };
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TVehicleRecord& vehicle = fmTables->VehicleRec;
    vehicle.Clear();
    vehicle.Name = "Car";
    if (round % 2)
      StoreUnits(vehicle, Metric());
    int32_t car = -1;
    fmTables->SaveRecord(rkVehicle, car);
    // One fill-up on half the days, on the others none or up to three; a quarter of them at the
    // reading of the one before.
    std::vector<TFill> fills;
    double reading = 1000;
    for (int day = 0; day < 60; ++day) {
      const int count = chance(50) ? 1 : int(pick() % 4);
      for (int i = 0; i < count; ++i) {
        const double last = reading;
        if (!chance(25))
          reading += 50 + pick() % 300;
        fills.push_back({day, last, reading, 5.0 + pick() % 10, chance(30), chance(8)});
      }
    }
    std::shuffle(fills.begin(), fills.end(), pick);
    for (const TFill& f : fills)
      Store(car, f);

    const TFuelHistory whole = TFuelHistory::Read(*fmTables, car);
    ASSERT_EQ(whole.FillUps().size(), fills.size());
    for (int from = 0; from <= 61; from += 1 + int(pick() % 4)) {
      SCOPED_TRACE("from day " + std::to_string(from));
      const TFuelHistory recent = TFuelHistory::ReadFrom(*fmTables, car, Day(from));
      EXPECT_LE(recent.FillUps().size(), whole.FillUps().size());
      const auto wholeRows = whole.InRange(Day(from));
      const auto recentRows = recent.InRange(Day(from));
      ASSERT_EQ(recentRows.size(), wholeRows.size());
      for (size_t i = 0; i < wholeRows.size(); ++i) {
        const TFillEconomy& a = wholeRows[i]->figures;
        const TFillEconomy& b = recentRows[i]->figures;
        EXPECT_EQ(recentRows[i]->fuel.InternalID, wholeRows[i]->fuel.InternalID);
        EXPECT_EQ(Figure(b.economy), Figure(a.economy)) << "fill-up " << i;
        EXPECT_EQ(b.closesStretch, a.closesStretch) << "fill-up " << i;
        EXPECT_DOUBLE_EQ(b.stretchVolume, a.stretchVolume) << "fill-up " << i;
      }
      for (const int to : {from, from + 7, 61}) {
        const TFuelSums a = whole.Sums(Day(from), Day(to));
        const TFuelSums b = recent.Sums(Day(from), Day(to));
        EXPECT_EQ(b.fillUps, a.fillUps) << "to day " << to;
        EXPECT_DOUBLE_EQ(b.cost, a.cost) << "to day " << to;
        EXPECT_DOUBLE_EQ(b.distance, a.distance) << "to day " << to;
        EXPECT_EQ(Figure(b.AverageEconomy(recent.Units())), Figure(a.AverageEconomy(whole.Units())))
            << "to day " << to;
      }
    }
    // From the first day on it is the whole history; long after the last, nothing is read but
    // what leads up to it.
    EXPECT_EQ(TFuelHistory::ReadFrom(*fmTables, car, Day(0)).FillUps().size(), fills.size());
    EXPECT_LT(TFuelHistory::ReadFrom(*fmTables, car, Day(400)).FillUps().size(), fills.size());
  }
}
