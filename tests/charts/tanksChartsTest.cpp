// The statistics and charts of vehicles of two tanks and of an electric car, worked out by hand
// (the figures of the fuel history's own cases): each tank's figures and lines in its units, the
// vehicle's distance and cost over both, and the chart window with its printout.
#include "charts/auChartsWindow.h"
#include "common/tankLogs.h"
#include "core/auFormats.h"
#include "core/auFuelHistory.h"
#include "core/auLabelList.h"
#include "reports/reportDataFixture.h"

#include <QComboBox>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QAbstractBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QXYSeries>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

using namespace rovanta::test;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

constexpr std::nullopt_t none = std::nullopt;
const int32_t kStart = Day(2024, 5, 1);

struct TPoint {
  int day;
  double economy;
  bool operator==(const TPoint&) const = default;
};

struct TTankWant {
  QString name;
  int fillUps;
  double volume, cost, average, price;
  std::vector<TPoint> economy;
  int bestDay, worstDay;
  int prices; // fill-ups with a price per unit
};

struct TSeries {
  QString name;
  qsizetype points;
  bool onSecondAxis = false; // the value axis on the right, of the second tank's unit
  bool operator==(const TSeries&) const = default;
};

struct TTankCase {
  const char* name;
  TVehicleTanks tanks;
  std::vector<TTankRow> rows;
  std::vector<TTankWant> perTank; // empty for one tank: its figures are the vehicle's
  std::optional<TTankWant> one;
  double distance, cost;
  std::vector<TSeries> economy, price;
};

std::vector<TPoint> Points(const std::vector<TEconomyPoint>& points) {
  std::vector<TPoint> out;
  for (const TEconomyPoint& p : points)
    out.push_back({p.date - kStart, p.economy});
  return out;
}

std::vector<TSeries> SeriesOf(const QChart& chart) {
  std::vector<TSeries> out;
  for (QAbstractSeries* series : chart.series()) {
    bool right = false;
    for (QAbstractAxis* axis : series->attachedAxes())
      right = right || axis->alignment() == Qt::AlignRight;
    if (auto* xy = qobject_cast<QXYSeries*>(series))
      out.push_back({xy->name(), xy->count(), right});
    else if (auto* bars = qobject_cast<QAbstractBarSeries*>(series))
      for (QBarSet* set : bars->barSets())
        out.push_back({set->label(), set->count(), right});
  }
  return out;
}

// The value of a line, among those under a tank's heading where one is named.
QString ValueOf(const std::vector<std::pair<QString, QString>>& lines, const QString& label,
                const QString& tank = QString()) {
  auto line = lines.begin();
  if (!tank.isEmpty())
    line = std::find(lines.begin(), lines.end(), std::pair<QString, QString>(tank, QString()));
  // The vehicle's own lines end at the first heading.
  for (; line != lines.end(); ++line) {
    if (line->first == label)
      return line->second;
    if (tank.isEmpty() && !line->first.endsWith(':'))
      break;
  }
  return QStringLiteral("<no line ") + label + QLatin1Char('>');
}

std::ostream& operator<<(std::ostream& out, const TPoint& p) {
  return out << "day " << p.day << ": " << p.economy;
}
std::ostream& operator<<(std::ostream& out, const TSeries& s) {
  return out << s.name.toStdString() << " (" << s.points << (s.onSecondAxis ? ", right)" : ")");
}

const TTankCase kCases[] = {
    // LPG: 500 km on 45 L, then 400 km on 36 L. Petrol: a partial 10 L after 100 km, then 100 km
    // on 7 L: 200 km on 17 L. Every litre of petrol at 1.50, of LPG at 0.70.
    {"LPG and petrol",
     kLpgAndPetrolTanks,
     kLpgAndPetrol,
     {{"Petrol", 3, 57, 85.5, 8.5, 1.5, {{12, 8.5}}, 12, 12, 3},
      // Two stretches of 9.0: the first is named best and worst.
      {"LPG", 3, 131, 91.7, 9.0, 0.7, {{5, 9.0}, {10, 9.0}}, 5, 5, 3}},
     none,
     1100,
     177.2,
     // Litres per 100 km both: one axis.
     {{"Petrol", 1}, {"Average", 1}, {"LPG", 2}, {"Average", 2}},
     {{"Petrol (€ per Litre)", 3}, {"LPG (€ per Litre)", 3}}},
    // Electric: 50 km on 9 kWh, then 80 km on 5 + 6 kWh, at 0.30 a kWh. Petrol: 300 km on 18 L.
    {"plug-in hybrid",
     kPlugInHybridTanks,
     kPlugInHybrid,
     {{"Petrol", 2, 48, 72, 6.0, 1.5, {{4, 6.0}}, 4, 4, 2},
      // Lower is better: 13.75 kWh/100 km is the best.
      {"Electricity", 4, 28, 8.4, 20 * 100 / 130.0, 0.3, {{1, 18.0}, {3, 13.75}}, 3, 1, 4}},
     none,
     430,
     80.4,
     // L/100 km on the left, kWh/100 km on the right.
     {{"Petrol", 1}, {"Average", 1}, {"Electricity", 2, true}, {"Average", 2, true}},
     {{"Petrol (€ per Litre)", 2}, {"Electricity (€ per kWh)", 4, true}}},
    // 200 km on 30, 25, 20 and 27 kWh from the charges' percentages, at 0.30 a kWh.
    {"electric car with partial charges and their percentages",
     kElectricCarTanks,
     kElectricCar,
     {},
     TTankWant{"",
               6,
               117,
               35.1,
               102 * 100 / 800.0,
               0.3,
               {{2, 15.0}, {5, 12.5}, {7, 10.0}, {9, 13.5}},
               7,
               2,
               6},
     800,
     35.1,
     {{"Economy", 4}, {"Moving Average", 4}},
     {{"Price per kWh", 6}}},
    // The partial charges wait for the full one: 600 km on 75 kWh, then 200 km on 22 kWh.
    {"the same electric car without its capacity",
     Tanks(kElectricEuro, enElectricity),
     kElectricCar,
     {},
     TTankWant{"", 6, 117, 35.1, 97 * 100 / 800.0, 0.3, {{7, 12.5}, {9, 11.0}}, 9, 7, 6},
     800,
     35.1,
     {{"Economy", 2}, {"Moving Average", 2}},
     {{"Price per kWh", 6}}},
};

TStatistics Compute(const TTankCase& c, int32_t from = NoDate, int32_t to = NoDate) {
  TVehicleRecords v;
  v.tanks = c.tanks;
  v.fuel = TankRecords(c.rows, kStart);
  return ComputeStatistics({v}, from, to, [](int32_t) { return QString(); });
}

} // namespace

TEST(TanksStatistics, EachTanksFiguresAndLinesInItsUnitsTheVehiclesCostOverBoth) {
  for (const TTankCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const TStatistics s = Compute(c);
    const TFuelHistory history(TankRecords(c.rows, kStart), c.tanks);
    EXPECT_EQ(s.fillUps, int(c.rows.size()));
    EXPECT_NEAR(s.distance, c.distance, 1e-9);
    EXPECT_NEAR(s.fuelCost, c.cost, 1e-9);
    ASSERT_TRUE(s.costPerDistance);
    EXPECT_NEAR(*s.costPerDistance, c.cost / c.distance, 1e-12);
    ASSERT_EQ(s.tanks.size(), c.perTank.size());
    // The distance per month is the vehicle's over both tanks.
    ASSERT_EQ(s.months.size(), 1u);
    EXPECT_NEAR(s.months[0].distance, c.distance, 1e-9);
    EXPECT_NEAR(s.months[0].fuelCost, c.cost, 1e-9);
    ASSERT_EQ(s.years.size(), 1u);
    EXPECT_NEAR(*s.years[0].costPerDistance, c.cost / c.distance, 1e-12);
    const auto lines = StatisticsLines(s);
    EXPECT_EQ(ValueOf(lines, "Cost per Kilometre:"),
              FormatMoney(c.cost / c.distance, c.tanks.units));

    if (c.one) {
      // One tank: the figures and lines of every vehicle of one tank.
      const TTankWant& w = *c.one;
      EXPECT_NEAR(s.fuelVolume, w.volume, 1e-9);
      ASSERT_TRUE(s.averageEconomy);
      EXPECT_NEAR(*s.averageEconomy, w.average, 1e-9);
      EXPECT_EQ(Points(s.economy), w.economy);
      EXPECT_EQ(s.prices.size(), size_t(w.prices));
      EXPECT_EQ(s.best->date - kStart, w.bestDay);
      EXPECT_EQ(s.worst->date - kStart, w.worstDay);
      EXPECT_EQ(lines.size(), 12u);
      EXPECT_EQ(ValueOf(lines, "Average Economy:"), FormatFixed(w.average) + " kWh/100 km");
      EXPECT_EQ(YearTable(s).front().size(), 8);
    }
    for (size_t i = 0; i < c.perTank.size(); ++i) {
      const TTankWant& w = c.perTank[i];
      const TTankStatistics& t = s.tanks[i];
      const int tank = int(i) + 1;
      SCOPED_TRACE(w.name.toStdString());
      EXPECT_EQ(t.tank, tank);
      EXPECT_EQ(t.name, w.name);
      EXPECT_EQ(t.units, c.tanks.UnitsOf(tank));
      EXPECT_EQ(t.fillUps, w.fillUps);
      EXPECT_NEAR(t.volume, w.volume, 1e-9);
      EXPECT_NEAR(t.cost, w.cost, 1e-9);
      ASSERT_TRUE(t.averageEconomy && t.pricePerVolume);
      EXPECT_NEAR(*t.averageEconomy, w.average, 1e-9);
      EXPECT_NEAR(*t.pricePerVolume, w.price, 1e-9);
      EXPECT_EQ(Points(t.economy), w.economy);
      EXPECT_EQ(t.prices.size(), size_t(w.prices));
      ASSERT_TRUE(t.best && t.worst);
      EXPECT_EQ(t.best->date - kStart, w.bestDay);
      EXPECT_EQ(t.worst->date - kStart, w.worstDay);
      // As the fuel history has the tank.
      const TFuelSums sums = history.Sums(NoDate, NoDate, tank);
      EXPECT_EQ(t.fillUps, sums.fillUps);
      EXPECT_EQ(t.averageEconomy, sums.AverageEconomy(t.units));
      EXPECT_EQ(t.best->date, sums.best->fuel.Date);
      // The year's columns of the tank: the one year is the whole log.
      ASSERT_EQ(s.years[0].tanks.size(), 2u);
      EXPECT_NEAR(s.years[0].tanks[i].volume, w.volume, 1e-9);
      EXPECT_NEAR(*s.years[0].tanks[i].economy, w.average, 1e-9);

      const QString unit = EconomyUnit(t.units);
      EXPECT_EQ(ValueOf(lines, "Fill-Ups:", w.name), QString::number(w.fillUps));
      EXPECT_EQ(ValueOf(lines, "Fuel Bought:", w.name),
                FormatFixed(w.volume) + " " + VolumeUnitShort(t.units));
      EXPECT_EQ(ValueOf(lines, "Fuel Cost:", w.name), FormatMoney(w.cost, t.units));
      EXPECT_EQ(ValueOf(lines, "Average Economy:", w.name), FormatFixed(w.average) + " " + unit);
      EXPECT_EQ(ValueOf(lines, "Price per " + VolumeUnitSingular(t.units) + ":", w.name),
                FormatMoney(w.price, t.units));
      EXPECT_EQ(ValueOf(lines, "Best Economy:", w.name),
                FormatFixed(t.best->economy) + " " + unit + " on " + FormatRowDate(t.best->date));
    }
    if (!c.perTank.empty()) {
      // Litres and kWh have no one sum: no line of the vehicle's fuel or economy, and its fill-ups
      // and cost are over both tanks.
      EXPECT_EQ(ValueOf(lines, "Fuel Bought:"), "<no line Fuel Bought:>");
      EXPECT_EQ(ValueOf(lines, "Average Economy:"), "<no line Average Economy:>");
      EXPECT_EQ(ValueOf(lines, "Fill-Ups:"), QString::number(c.rows.size()));
      EXPECT_EQ(ValueOf(lines, "Fuel Cost:"), FormatMoney(c.cost, c.tanks.units));
      const std::vector<QStringList> table = YearTable(s);
      ASSERT_EQ(table.size(), 2u);
      const QString n1 = c.perTank[0].name, n2 = c.perTank[1].name;
      const TUnits u1 = c.tanks.UnitsOf(1), u2 = c.tanks.UnitsOf(2);
      EXPECT_EQ(table[0], (QStringList{"Year", "Kilometres", n1 + " " + VolumeUnit(u1),
                                       n2 + " " + VolumeUnit(u2), "Fuel Cost", "Service Cost",
                                       "Total Cost", n1 + " " + EconomyUnit(u1),
                                       n2 + " " + EconomyUnit(u2), "Cost/Kilometre"}));
      EXPECT_EQ(table[1][3], FormatFixed(c.perTank[1].volume));
      EXPECT_EQ(table[1][8], FormatFixed(c.perTank[1].average));
    }

    // The lines of the charts: each tank's in its unit, on an axis of its own where the units
    // differ; the points are the figures above.
    std::unique_ptr<QChart> chart = MakeChart(TChartKind::Economy, s);
    ASSERT_TRUE(chart);
    EXPECT_EQ(SeriesOf(*chart), c.economy);
    const auto* first = qobject_cast<QXYSeries*>(chart->series().front());
    const std::vector<TPoint>& want = c.one ? c.one->economy : c.perTank.front().economy;
    ASSERT_EQ(first->count(), qsizetype(want.size()));
    for (qsizetype p = 0; p < first->count(); ++p)
      EXPECT_DOUBLE_EQ(first->at(p).y(), want[size_t(p)].economy);
    const bool twoUnits = c.tanks.second && c.tanks.second->economy != c.tanks.units.economy;
    EXPECT_EQ(chart->axes(Qt::Vertical).size(), twoUnits ? 2 : 1);
    if (twoUnits) {
      EXPECT_THAT(chart->axes(Qt::Vertical)[1]->titleText().toStdString(),
                  HasSubstr("kWh/100 km<br>(lower is better)"));
    }
    chart = MakeChart(TChartKind::Price, s);
    ASSERT_TRUE(chart);
    EXPECT_EQ(SeriesOf(*chart), c.price);
    // Cost and distance are the vehicle's: one bar set over both tanks.
    chart = MakeChart(TChartKind::Distance, s);
    ASSERT_TRUE(chart);
    EXPECT_EQ(SeriesOf(*chart), (std::vector<TSeries>{{"Distance", 1}}));
    chart = MakeChart(TChartKind::CostPerDistance, s);
    ASSERT_TRUE(chart);
    EXPECT_EQ(SeriesOf(*chart), (std::vector<TSeries>{{"Cost per Kilometre", 1}}));
  }
}

// A range picks each tank's stretches by their dates; a stretch closed in it keeps the partial
// fill-up of its own tank before it, and a tank without a stretch in the range has no line.
TEST(TanksStatistics, ARangeKeepsEachTanksStretches) {
  const TTankCase& lpg = kCases[0];
  // Days 9 to 12: the petrol stretch of day 12 is the 200 km on 17 L from day 0; LPG's of day 10.
  TStatistics s = Compute(lpg, kStart + 9, kStart + 12);
  ASSERT_EQ(s.tanks.size(), 2u);
  EXPECT_EQ(s.fillUps, 2);
  EXPECT_NEAR(s.distance, 500, 1e-9);
  EXPECT_EQ(Points(s.tanks[0].economy), (std::vector<TPoint>{{12, 8.5}}));
  EXPECT_EQ(Points(s.tanks[1].economy), (std::vector<TPoint>{{10, 9.0}}));
  // From day 11 on only petrol: the chart draws its lines, still named by the tank.
  s = Compute(lpg, kStart + 11, NoDate);
  EXPECT_TRUE(s.tanks[1].economy.empty());
  EXPECT_EQ(s.tanks[1].fillUps, 0);
  EXPECT_FALSE(s.tanks[1].averageEconomy || s.tanks[1].pricePerVolume || s.tanks[1].best);
  EXPECT_EQ(ValueOf(StatisticsLines(s), "Average Economy:", "LPG"), "");
  std::unique_ptr<QChart> chart = MakeChart(TChartKind::Economy, s);
  ASSERT_TRUE(chart);
  EXPECT_EQ(SeriesOf(*chart), (std::vector<TSeries>{{"Petrol", 1}, {"Average", 1}}));
  // Nothing of either tank in the range: nothing to chart.
  QString message;
  EXPECT_FALSE(MakeChart(TChartKind::Economy, Compute(lpg, kStart + 20, NoDate), &message));
  EXPECT_THAT(message.toStdString(), HasSubstr("nothing to chart"));
}

TEST(TanksStatistics, TanksAreNamedByTheirEnergyAndByNumberWhereBothHoldTheSame) {
  struct TCase {
    TVehicleTanks tanks;
    QString first, second;
  };
  const TCase cases[] = {
      {Tanks(kMetricEuro, enPetrol, TTank{enCNG, vuKilograms, euKgPer100Km}), "Petrol", "CNG"},
      {Tanks(kMetricEuro, enDiesel, TTank{enDiesel, vuLitres, euLitresPer100Km}), "Diesel 1",
       "Diesel 2"},
      {Tanks(kElectricEuro, enElectricity), "Electricity", "Electricity"},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(TankName(c.tanks, 1), c.first);
    EXPECT_EQ(TankName(c.tanks, 2), c.second);
  }
}

// ---------- through the tables and the window ----------

namespace {

std::string PdfText(const fs::path& pdf) {
  QProcess p;
  p.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
  p.waitForFinished(60000);
  return p.readAllStandardOutput().toStdString();
}

class TanksChartsTest : public TReportDataFixture {
protected:
  void SetUp() override {
    LastVehicleID = -1;
    TReportDataFixture::SetUp();
    hybrid = AddVehicleWith(kCases[1].tanks, "Hybrid", kPlugInHybrid);
    electric = AddVehicleWith(kCases[2].tanks, "Electric", kElectricCar);
    LoadLists();
  }
  void TearDown() override {
    window.reset();
    TReportDataFixture::TearDown();
  }

  int32_t AddVehicleWith(const TVehicleTanks& tanks, const std::string& name,
                         const std::vector<TTankRow>& rows) {
    TVehicleRecord v = Vehicle(name, "2022", "Kia", "Niro");
    StoreTanks(v, tanks);
    const int32_t id = Save(v);
    for (const TFuelRecord& f : TankRecords(rows, kStart)) {
      tables->FuelRec = f;
      tables->FuelRec.InternalID = -1;
      tables->FuelRec.VehicleIntID = id;
      int32_t saved = -1;
      tables->SaveRecord(rkFuel, saved);
    }
    return id;
  }

  int32_t hybrid = -1, electric = -1;
  std::unique_ptr<TfmCharts> window;
};

} // namespace

// Read from the tables, the figures are those of the vehicle's tanks, the battery too; every
// vehicle together adds only the money, as litres of one and kWh of another do not add up.
TEST_F(TanksChartsTest, ReadWithTheVehiclesTanksAndBattery) {
  TStatistics s = ComputeStatistics(*tables, {hybrid, NoDate, NoDate});
  ASSERT_EQ(s.tanks.size(), 2u);
  EXPECT_NEAR(*s.tanks[1].averageEconomy, 20 * 100 / 130.0, 1e-9);
  // The electric car's partial charges close their stretches from the battery's state.
  s = ComputeStatistics(*tables, {electric, NoDate, NoDate});
  EXPECT_TRUE(s.tanks.empty());
  ASSERT_TRUE(s.averageEconomy);
  EXPECT_NEAR(*s.averageEconomy, 102 * 100 / 800.0, 1e-9);
  EXPECT_EQ(s.economy.size(), 4u);
  EXPECT_EQ(*s.averageEconomy, TFuelHistory::Read(*tables, electric)
                                   .Sums()
                                   .AverageEconomy(TanksOfVehicle(*tables, electric).units));

  s = ComputeStatistics(*tables, {-1, NoDate, NoDate});
  EXPECT_TRUE(s.tanks.empty());
  EXPECT_FALSE(s.sameMeasures);
  EXPECT_NEAR(s.fuelCost, 80.4 + 35.1, 1e-9);
  EXPECT_EQ(ValueOf(StatisticsLines(s), "Distance:"), "");
  ExpectTablesOnKeyIndex();
}

TEST_F(TanksChartsTest, WindowShowsEachTanksLinesAndFiguresAndPrintsThem) {
  LastVehicleID = hybrid;
  window = std::make_unique<TfmCharts>();
  window->resize(900, 600);
  window->show();
  ASSERT_EQ(window->cbVehicle->currentData().toInt(), hybrid);
  ASSERT_EQ(window->pnChart->currentWidget(), window->cvChart);
  EXPECT_EQ(SeriesOf(*window->cvChart->chart()), kCases[1].economy);
  std::vector<std::pair<QString, QString>> shown;
  for (int row = 0; row < window->tvStatistics->rowCount(); ++row)
    shown.push_back(
        {window->tvStatistics->item(row, 0)->text(), window->tvStatistics->item(row, 1)->text()});
  EXPECT_EQ(shown, StatisticsLines(window->Statistics()));
  EXPECT_EQ(ValueOf(shown, "Average Economy:", "Electricity"), "15.38 kWh/100 km");
  EXPECT_EQ(ValueOf(shown, "Average Economy:", "Petrol"), "6.00 L/100 km");
  // The tanks' headings stand out.
  for (int row = 0; row < window->tvStatistics->rowCount(); ++row) {
    const QTableWidgetItem* label = window->tvStatistics->item(row, 0);
    EXPECT_EQ(label->font().bold(), label->text() == "Petrol" || label->text() == "Electricity")
        << label->text().toStdString();
  }
  EXPECT_EQ(window->tvYears->columnCount(), 10);
  window->cbChart->setCurrentIndex(window->cbChart->findData(int(TChartKind::Price)));
  EXPECT_EQ(SeriesOf(*window->cvChart->chart()), kCases[1].price);

  // The picture and the printout, with both axes and each tank's lines.
  const fs::path png = dir / "price.png", pdf = dir / "economy.pdf";
  dialogs.QueueFileName(QString::fromStdString(png.string()));
  window->btnSave->click();
  EXPECT_EQ(QImage(QString::fromStdString(png.string())).size(), kChartPictureSize);
  window->cbChart->setCurrentIndex(window->cbChart->findData(int(TChartKind::Economy)));
  dialogs.QueueFileName(QString::fromStdString(pdf.string()));
  window->btnPdf->click();
  const std::string text = PdfText(pdf);
  for (const char* part : {"Electricity", "L/100 km", "kWh/100 km", "lower is better",
                           "Worst Economy:", "Petrol Litres", "Electricity kWh"})
    EXPECT_THAT(text, HasSubstr(part));
  EXPECT_EQ(dialogs.unanswered, 0);
  ExpectTablesOnKeyIndex();
}
