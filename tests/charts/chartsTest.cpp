// The charts drawn offscreen from a small log (series and their points), the chart window with its
// pictures and printout, and rovanta-report's chart and stats commands with their errors.
#include "charts/auChartsWindow.h"
#include "common/localeScope.h"
#include "common/testSupport.h"
#include "common/translationScope.h"
#include "core/auFormats.h"
#include "core/auLanguage.h"
#include "core/auLabelList.h"
#include "core/auTypes.h"
#include "reports/reportDataFixture.h"
#include "widgets/TDateField.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>
#include <QTranslator>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QAbstractBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QXYSeries>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace rovanta::test;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

QString Q(const fs::path& p) {
  return QString::fromStdString(p.string());
}

// Name and number of points (or of values, for each bar set) of every series of a chart.
std::vector<std::pair<QString, qsizetype>> SeriesOf(const QChart& chart) {
  std::vector<std::pair<QString, qsizetype>> out;
  for (QAbstractSeries* series : chart.series()) {
    // A line or point series gives one entry, a bar series one for each of its sets, so a cost
    // chart with a single bar series still lists Fuel and every service item. Other kinds of
    // series are left out.
    if (auto* xy = qobject_cast<QXYSeries*>(series))
      out.push_back({xy->name(), xy->count()});
    else if (auto* bars = qobject_cast<QAbstractBarSeries*>(series))
      for (QBarSet* set : bars->barSets())
        out.push_back({set->label(), set->count()});
  }
  return out;
}

std::string PdfText(const fs::path& pdf) {
  QProcess p;
  // The final dash sends the text to standard output. If pdftotext cannot be started, the result
  // is empty and the caller's HasSubstr checks fail.
  p.start("pdftotext", {"-layout", Q(pdf), "-"});
  p.waitForFinished(60000);
  return p.readAllStandardOutput().toStdString();
}

QString AxisTitle(const QChart& chart, Qt::Orientation orientation) {
  const QList<QAbstractAxis*> axes = chart.axes(orientation);
  return axes.isEmpty() ? QString() : axes.front()->titleText();
}

struct TLanguageCase {
  const char* language;
  QLocale locale;
  // The labels of a vehicle of one tank, in their order; "%1" where the distance unit goes.
  QStringList labels;
  QString economyTitle, dateAxis, costAxis, on;
  QStringList yearHeads; // those without a unit
};

const QString nbsp(QChar(0x00a0));

const TLanguageCase kLanguageCases[] = {
    {"en",
     QLocale(QLocale::English, QLocale::UnitedStates),
     {"Fill-Ups:", "Service Records:", "Distance:", "Fuel Bought:", "Fuel Cost:", "Service Cost:",
      "Total Cost:", "Average Economy:", "Cost per %1:", "Cost per Month:", "Best Economy:",
      "Worst Economy:"},
     "Fuel Economy",
     "Date",
     "Cost (%1)",
     " on ",
     {"Year", "Fuel Cost", "Service Cost", "Total Cost"}},
    {"de",
     QLocale(QLocale::German, QLocale::Germany),
     {"Tankvorgänge:", "Wartungseinträge:", "Strecke:", "Getankt:", "Kraftstoffkosten:",
      "Wartungskosten:", "Gesamtkosten:", "Durchschnittsverbrauch:", "Kosten pro %1:",
      "Kosten pro Monat:", "Bester Verbrauch:", "Schlechtester Verbrauch:"},
     "Kraftstoffverbrauch",
     "Datum",
     "Kosten (%1)",
     " am ",
     {"Jahr", "Kraftstoff", "Wartung", "Gesamt"}},
    // French puts a non-breaking space before a colon.
    {"fr",
     QLocale(QLocale::French, QLocale::France),
     {"Pleins" + nbsp + ":", "Entretiens" + nbsp + ":", "Distance" + nbsp + ":",
      "Carburant acheté" + nbsp + ":", "Coût du carburant" + nbsp + ":",
      "Coût d'entretien" + nbsp + ":", "Coût total" + nbsp + ":",
      "Consommation moyenne" + nbsp + ":", "Coût par %1" + nbsp + ":", "Coût par mois" + nbsp + ":",
      "Meilleure consommation" + nbsp + ":", "Pire consommation" + nbsp + ":"},
     "Consommation de carburant",
     "Date",
     "Coût (%1)",
     " le ",
     {"Année", "Coût carburant", "Coût entretien", "Coût total"}},
};

// Holds three vehicles: Blue with fuel and service, Red with a single service and Green with
// nothing. The tests read them through Figures, through the window or through the report tool, and
// the expected sums all come from the records added in SetUp.
class ChartsTest : public TReportDataFixture {
protected:
  void SetUp() override {
    // The window chooses its first vehicle by this value, so a choice left by another test must
    // not carry over.
    LastVehicleID = -1;
    TReportDataFixture::SetUp();
    car = AddVehicle("Blue");
    // Stretches of 30, 20 (with the partial before it) and 25 MPG; the fill-up after a missed
    // one has no economy. Service in January and in March (a month without fuel).
    AddFill(Day(2024, 1, 5), 1000, 1300, 10, 30);
    AddFill(Day(2024, 1, 20), 1300, 1500, 8, 24, true);
    // This closes the stretch opened by the partial: (200 + 200) miles on (8 + 12) gallons is 20
    // MPG.
    AddFill(Day(2024, 2, 3), 1500, 1700, 12, 36);
    AddFill(Day(2024, 2, 25), 1700, 2000, 10, 40, false, true);
    AddFill(Day(2024, 4, 10), 2000, 2250, 10, 35);
    AddService(car, Day(2024, 1, 10), 400, "Tires");
    AddService(car, Day(2024, 3, 15), 50, "Oil Change");
    other = AddVehicle("Red", "2010", "Honda", "Civic");
    AddService(other, Day(2024, 2, 1), 100, "Brakes");
    AddVehicle("Green", "2012", "Kia", "Rio"); // no records
    LoadLists();
  }
  void TearDown() override {
    // The window goes first, while the data of the base fixture that it shows still exists.
    window.reset();
    TReportDataFixture::TearDown();
  }

  void AddFill(int32_t date, double last, double now, double volume, double amount,
               bool partial = false, bool missed = false) {
    // AddFuel takes no flags, so the record is stored first, then found again, marked and saved a
    // second time.
    const int32_t id = AddFuel(car, date, last, now, volume, amount);
    // Brings the new record into FuelRec; the flags below would otherwise land on whatever record
    // was there. A failed ASSERT leaves only this helper, and SetUp goes on.
    ASSERT_TRUE(tables->FindFuel(id));
    tables->FuelRec.Partial = partial;
    tables->FuelRec.Missed = missed;
    int32_t saved = -1;
    tables->SaveRecord(rkFuel, saved);
  }

  // A vehicle of -1 means all of them together, and NoDate leaves that end of the range open.
  TStatistics Figures(int32_t vehicle, int32_t from = NoDate, int32_t to = NoDate) {
    return ComputeStatistics(*tables, {vehicle, from, to});
  }

  void Choose(int32_t vehicle, TChartKind kind) {
    // Entries are found by the data stored with them and not by their text; -1 is the entry for
    // every vehicle. An id that is not listed makes findData return -1 as an index, which clears
    // the selection.
    window->cbVehicle->setCurrentIndex(window->cbVehicle->findData(vehicle));
    window->cbChart->setCurrentIndex(window->cbChart->findData(int(kind)));
  }
  // The panel holds either the chart or a message in its place, so the page on show tells whether
  // anything was drawn.
  bool ShowsChart() const { return window->pnChart->currentWidget() == window->cvChart; }

  int32_t car = -1, other = -1;
  std::unique_ptr<TfmCharts> window;
};

TEST_F(ChartsTest, EachChartHasItsSeriesAndPoints) {
  const TStatistics s = Figures(car);
  ExpectTablesOnKeyIndex();
  using TSeries = std::vector<std::pair<QString, qsizetype>>;
  struct TCase {
    TChartKind kind;
    TSeries series;
  };
  const TCase cases[] = {
      {TChartKind::Economy, {{"Economy", 3}, {"Moving Average", 3}}},
      {TChartKind::Price, {{"Price per Gallon", 5}}},
      // January to April: four months, March with service only.
      {TChartKind::Cost, {{"Fuel", 4}, {"Tires", 4}, {"Oil Change", 4}}},
      {TChartKind::Distance, {{"Distance", 4}}},
  };
  for (const TCase& c : cases) {
    QString message;
    std::unique_ptr<QChart> chart = MakeChart(c.kind, s, &message);
    ASSERT_TRUE(chart) << ChartKindName(c.kind).toStdString();
    EXPECT_EQ(SeriesOf(*chart), c.series) << ChartKindName(c.kind).toStdString();
    EXPECT_TRUE(message.isEmpty());
  }
  // Economy in L/100 km says that lower is better.
  TStatistics metric = s;
  metric.units.economy = euLitresPer100Km;
  auto chart = MakeChart(TChartKind::Economy, metric);
  ASSERT_TRUE(chart);
  EXPECT_THAT(chart->axes(Qt::Vertical).front()->titleText().toStdString(),
              HasSubstr("L/100 km<br>(lower is better)"));

  // A vehicle without records is no chart, nor is the economy of every vehicle together.
  QString message;
  EXPECT_FALSE(MakeChart(TChartKind::Economy, Figures(other), &message));
  EXPECT_THAT(message.toStdString(), HasSubstr("nothing to chart"));
  const TStatistics all = Figures(-1);
  EXPECT_FALSE(MakeChart(TChartKind::Economy, all, &message));
  EXPECT_THAT(message.toStdString(), HasSubstr("only the cost per month"));
  chart = MakeChart(TChartKind::Cost, all);
  ASSERT_TRUE(chart);
  EXPECT_EQ(SeriesOf(*chart),
            (TSeries{{"Fuel", 4}, {"Tires", 4}, {"Brakes", 4}, {"Oil Change", 4}}));
}

// A single stretch, fill-up, month or year is drawn: a dot with its month around it, or a bar.
TEST_F(ChartsTest, OnePointIsDrawn) {
  using TSeries = std::vector<std::pair<QString, qsizetype>>;
  struct TCase {
    TChartKind kind;
    int32_t from, to;
    TSeries series;
  };
  const TCase cases[] = {
      {TChartKind::Economy,
       Day(2024, 2, 1),
       Day(2024, 3, 31),
       {{"Economy", 1}, {"Moving Average", 1}}},
      {TChartKind::Price, Day(2024, 4, 1), NoDate, {{"Price per Gallon", 1}}},
      {TChartKind::Cost, Day(2024, 3, 1), Day(2024, 3, 31), {{"Fuel", 1}, {"Oil Change", 1}}},
      {TChartKind::Distance, Day(2024, 4, 1), NoDate, {{"Distance", 1}}},
      {TChartKind::CostPerDistance, NoDate, NoDate, {{"Cost per Mile", 1}}}, // 2024 only
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(ChartKindName(c.kind).toStdString());
    QString message;
    std::unique_ptr<QChart> chart = MakeChart(c.kind, Figures(car, c.from, c.to), &message);
    ASSERT_TRUE(chart) << message.toStdString();
    EXPECT_EQ(SeriesOf(*chart), c.series);
    auto* line = qobject_cast<QXYSeries*>(chart->series().front());
    if (!line)
      continue;
    EXPECT_TRUE(line->pointsVisible()) << "a point alone is a dot";
    auto* x = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).front());
    ASSERT_NE(x, nullptr);
    const double at = line->at(0).x();
    EXPECT_LT(x->min(), at);
    EXPECT_GT(x->max(), at) << "the time axis has room around the day";
  }
}

namespace {

// Figures of one vehicle in US units with the economy stretches and prices given.
TStatistics FiguresOf(const std::vector<TEconomyPoint>& economy,
                      const std::vector<TPricePoint>& prices = {}) {
  TStatistics s;
  s.fillUps = int(std::max(economy.size(), prices.size()));
  s.economy = economy;
  s.prices = prices;
  return s;
}

QStringList TimeLabels(const QChart& chart) {
  auto* axis = qobject_cast<QCategoryAxis*>(chart.axes(Qt::Horizontal).front());
  return axis ? axis->categoriesLabels() : QStringList{"not a category axis"};
}

} // namespace

// However long or short the time the points span, the axis names months at their starts, each
// once and no more than five, on whole steps of the calendar, and its range holds every point.
TEST_F(ChartsTest, TheTimeAxisNamesNoMonthTwice) {
  struct TCase {
    const char* span;
    int32_t first, last;
    QStringList labels;
  };
  const TCase cases[] = {
      {"ten days", Day(2024, 3, 5), Day(2024, 3, 15), {"03/2024", "04/2024"}},
      {"a day", Day(2024, 3, 5), Day(2024, 3, 5), {"03/2024", "04/2024"}},
      {"across a month's end",
       Day(2024, 3, 28),
       Day(2024, 4, 3),
       {"03/2024", "04/2024", "05/2024"}},
      {"three months",
       Day(2024, 1, 10),
       Day(2024, 3, 20),
       {"01/2024", "02/2024", "03/2024", "04/2024"}},
      {"fourteen months",
       Day(2023, 11, 2),
       Day(2024, 12, 30),
       {"01/2024", "04/2024", "07/2024", "10/2024", "01/2025"}},
      {"seven years",
       Day(2017, 6, 1),
       Day(2024, 5, 1),
       {"01/2018", "01/2020", "01/2022", "01/2024"}},
      {"a century",
       Day(1925, 1, 1),
       Day(2024, 12, 31),
       {"01/1925", "01/1950", "01/1975", "01/2000", "01/2025"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.span);
    const TStatistics s =
        FiguresOf({{c.first, 30, 300, 10}, {c.last, 25, 250, 10}}, {{c.first, 3.5}, {c.last, 3.6}});
    for (TChartKind kind : {TChartKind::Economy, TChartKind::Price}) {
      std::unique_ptr<QChart> chart = MakeChart(kind, s);
      ASSERT_TRUE(chart);
      const QStringList labels = TimeLabels(*chart);
      EXPECT_EQ(labels, c.labels);
      EXPECT_EQ(QSet<QString>(labels.begin(), labels.end()).size(), labels.size());
      auto* x = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).front());
      ASSERT_NE(x, nullptr);
      const auto* line = qobject_cast<QXYSeries*>(chart->series().front());
      EXPECT_LT(x->min(), line->at(0).x());
      EXPECT_GT(x->max(), line->at(line->count() - 1).x());
    }
  }
}

// Twenty thousand fill-ups are drawn a point per month, each the month's own figure: the economy
// of its stretches together (not the mean of their economies), the mean of its prices.
TEST_F(ChartsTest, ALongSeriesIsDrawnByMonth) {
  std::vector<TEconomyPoint> economy;
  std::vector<TPricePoint> prices;
  // January 2000: 300 miles on 10 gallons and 100 on 5; 26.67 MPG together, 25 as a mean.
  economy.push_back({Day(2000, 1, 3), 30, 300, 10});
  economy.push_back({Day(2000, 1, 20), 20, 100, 5});
  prices.push_back({Day(2000, 1, 3), 3.0});
  prices.push_back({Day(2000, 1, 20), 4.0});
  for (int i = 2; i < 20000; ++i) {
    const int32_t day = Day(2000, 2, 1) + i / 3; // three a day, for about eighteen years
    economy.push_back({day, 25, 250, 10});
    prices.push_back({day, 3.5});
  }
  const TStatistics s = FiguresOf(economy, prices);
  const int months = MonthOfDay(economy.back().date) - MonthOfDay(economy.front().date) + 1;
  ASSERT_GT(months, 200);

  std::unique_ptr<QChart> chart = MakeChart(TChartKind::Economy, s);
  ASSERT_TRUE(chart);
  using TSeries = std::vector<std::pair<QString, qsizetype>>;
  EXPECT_EQ(SeriesOf(*chart), (TSeries{{"Economy by Month", months}, {"Moving Average", months}}));
  const auto* line = qobject_cast<QXYSeries*>(chart->series().front());
  EXPECT_NEAR(line->at(0).y(), 400.0 / 15.0, 1e-9);
  EXPECT_DOUBLE_EQ(line->at(1).y(), 25);
  EXPECT_FALSE(line->pointsVisible());
  EXPECT_LE(TimeLabels(*chart).size(), 5);

  chart = MakeChart(TChartKind::Price, s);
  ASSERT_TRUE(chart);
  EXPECT_EQ(SeriesOf(*chart), (TSeries{{"Price per Gallon by Month", months}}));
  line = qobject_cast<QXYSeries*>(chart->series().front());
  EXPECT_DOUBLE_EQ(line->at(0).y(), 3.5);

  // A few hundred fill-ups are still drawn one by one.
  economy.resize(300);
  EXPECT_EQ(SeriesOf(*MakeChart(TChartKind::Economy, FiguresOf(economy))).front().second, 300);
}

TEST_F(ChartsTest, WindowShowsChartsStatisticsAndSavesThem) {
  // With no vehicle worked on yet: the first listed, not every vehicle together.
  window = std::make_unique<TfmCharts>();
  EXPECT_EQ(window->cbVehicle->currentData().toInt(), car);
  window.reset();
  LastVehicleID = car;
  window = std::make_unique<TfmCharts>();
  window->resize(900, 600);
  window->show();
  ASSERT_EQ(window->cbVehicle->currentData().toInt(), car);
  ASSERT_TRUE(ShowsChart());
  EXPECT_EQ(SeriesOf(*window->cvChart->chart()).size(), 2u);
  const auto cell = [&](int row) { return window->tvStatistics->item(row, 1)->text(); };
  EXPECT_EQ(window->tvStatistics->item(6, 0)->text(), "Total Cost:");
  EXPECT_EQ(cell(6), "$615.00");
  EXPECT_EQ(cell(7), "23.75 MPG"); // 950 miles on 40 gallons
  EXPECT_EQ(window->tvYears->rowCount(), 1);

  // A range: February and March only, the other end of it open first.
  window->oDateFrom->setText("02/01/2024");
  emit window->oDateFrom->editingFinished();
  EXPECT_EQ(cell(0), "3");
  window->oDateTo->setText("03/31/2024");
  emit window->oDateTo->editingFinished();
  EXPECT_EQ(cell(0), "2");
  EXPECT_EQ(cell(7), "20.00 MPG");
  // One stretch: its point is drawn.
  ASSERT_TRUE(ShowsChart());
  using TSeries = std::vector<std::pair<QString, qsizetype>>;
  EXPECT_EQ(SeriesOf(*window->cvChart->chart()), (TSeries{{"Economy", 1}, {"Moving Average", 1}}));
  EXPECT_TRUE(window->btnSave->isEnabled());

  // A range the wrong way round is said beside the chart.
  window->oDateFrom->setText("04/01/2024");
  emit window->oDateFrom->editingFinished();
  EXPECT_EQ(window->lblMessage->text(), "The From date is after the To date");
  EXPECT_FALSE(window->btnPdf->isEnabled());
  window->oDateFrom->clear();
  window->oDateTo->clear();
  emit window->oDateTo->editingFinished();

  Choose(-1, TChartKind::Cost);
  ASSERT_TRUE(ShowsChart());
  EXPECT_EQ(cell(6), "$715.00");
  Choose(-1, TChartKind::Price);
  EXPECT_FALSE(ShowsChart());
  Choose(car, TChartKind::Distance);
  ASSERT_TRUE(ShowsChart());

  // A bar pointed at tells its value and month.
  QChart* shown = window->cvChart->chart();
  auto* bars = qobject_cast<QAbstractBarSeries*>(shown->series().front());
  ASSERT_NE(bars, nullptr);
  const QPointF top = shown->mapToPosition(QPointF(1, 250), bars); // February: 500 mi
  QTest::mouseMove(window->cvChart->viewport(),
                   window->cvChart->mapFromScene(shown->mapToScene(top)));
  QTest::qWait(50);
  EXPECT_EQ(QToolTip::text(), "Distance: 500.00 mi\n02/2024");

  // A name without an extension is of the type chosen in the dialog; a typed extension wins.
  const fs::path png = dir / "distance.png", svg = dir / "distance.svg", pdf = dir / "chart.pdf";
  dialogs.QueueFileName(Q(dir / "distance"));
  window->btnSave->click();
  QImage image(Q(png));
  EXPECT_EQ(image.size(), kChartPictureSize);
  dialogs.QueueFileName(Q(svg));
  window->btnSave->click();
  EXPECT_THAT(ReadFileBytes(svg), HasSubstr("<svg"));
  dialogs.QueueFileName(Q(dir / "drawing"), "SVG Drawings (*.svg)");
  window->btnSave->click();
  EXPECT_FALSE(fs::exists(dir / "drawing"));
  EXPECT_THAT(ReadFileBytes(dir / "drawing.svg"), HasSubstr("<svg"));
  dialogs.QueueFileName(Q(dir / "picture.png"), "SVG Drawings (*.svg)");
  window->btnSave->click();
  EXPECT_EQ(QImage(Q(dir / "picture.png")).size(), kChartPictureSize);
  dialogs.QueueFileName(Q(dir / "chart"));
  window->btnPdf->click();
  const std::string text = PdfText(pdf);
  EXPECT_THAT(text, HasSubstr("Distance per Month"));
  EXPECT_THAT(text, HasSubstr("For: 2004 Ford Focus"));
  // The frame of the reports, with the day of the printout as every report prints it.
  EXPECT_THAT(text, HasSubstr("Printed On: " + FormatShortDate(TodayDayNumber()).toStdString()));
  EXPECT_THAT(text, HasSubstr("Average Economy:"));
  EXPECT_THAT(text, HasSubstr("Cost/Mile"));
  EXPECT_EQ(dialogs.unanswered, 0);

  window->btnCopy->click();
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), kChartPictureSize);
  // The printer gets the same pages as the PDF, the chart drawn on the first.
  const fs::path printed = dir / "printed.pdf";
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(Q(printed));
  PrintChart(window->Statistics(), window->Kind(), window->VehicleText(), printer);
  const std::string printedText = PdfText(printed);
  EXPECT_THAT(printedText, HasSubstr("Distance per Month"));
  EXPECT_THAT(printedText, HasSubstr("Total Cost:"));
  EXPECT_THAT(printedText, HasSubstr("Distance (mi)")); // the chart's own axis
  ExpectTablesOnKeyIndex();
}

// ---------- the report tool ----------

struct TToolRun {
  // -1 is kept for a run without a proper end (not started, timed out or crashed), apart from the
  // codes 0 and 1 that the tests expect of the tool.
  int exitCode = -1;
  std::string err;
};

TToolRun RunTool(const QStringList& args) {
  QProcess tool;
  tool.start(Q(BinDir() / "rovanta-report"), args);
  TToolRun run;
  if (!tool.waitForFinished(120000)) {
    // The killed process is waited for, so that the QProcess is not destroyed while it still runs.
    tool.kill();
    tool.waitForFinished();
    return run;
  }
  // After a crash exitCode() has no meaning, so the exit status is looked at first.
  run.exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
  run.err = tool.readAllStandardError().toStdString();
  return run;
}

TEST_F(ChartsTest, ReportToolWritesChartsAndStatistics) {
  // Worked out before the tables are closed on the next line. They are closed because the tool, a
  // process of its own, opens the same data folder.
  const QString expected = StatisticsText(Figures(car), "Statistics for 2004 Ford Focus");
  tables->SetTablesActive(false);
  const QString data = Q(dir / "data");
  const QString id = QString::number(car);

  const fs::path text = dir / "stats.txt";
  TToolRun run = RunTool({"stats", "--data", data, "--vehicle", "Blue", "--text", Q(text)});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(QString::fromStdString(ReadFileBytes(text)), expected);

  const fs::path png = dir / "cost.png";
  run = RunTool({"chart", "--kind", "cost", "--data", data, "--all", "--png", Q(png)});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(QImage(Q(png)).size(), kChartPictureSize);
  const fs::path pdf = dir / "economy.pdf";
  // The vehicle is given by its id here and by its name in the stats run above; the tool takes
  // both.
  run = RunTool({"chart", "--kind", "economy", "--data", data, "--vehicle", id, "--from",
                 "2024-01-01", "--pdf", Q(pdf)});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_THAT(PdfText(pdf), HasSubstr("Best Economy:"));

  struct TCase {
    QStringList args;
    const char* message;
  };
  const QString out = Q(dir / "out.png");
  // Each command line has one thing wrong with it, so the message shows which check answered.
  const TCase cases[] = {
      {{"chart", "--data", data, "--vehicle", id, "--png", out}, "the chart needs --kind"},
      {{"chart", "--kind", "speed", "--data", data, "--vehicle", id, "--png", out},
       "--kind must be one of"},
      {{"chart", "--kind", "economy", "--data", data, "--all", "--png", out},
       "--all draws only the cost chart"},
      {{"chart", "--kind", "cost", "--data", data, "--all", "--vehicle", id, "--png", out},
       "not both"},
      {{"chart", "--kind", "cost", "--data", data, "--png", out}, "--vehicle NAME_OR_ID or --all"},
      {{"chart", "--kind", "cost", "--data", data, "--all", "--text", out},
       "give one of --png FILE, --svg FILE or --pdf FILE"},
      {{"stats", "--data", data, "--all", "--png", out}, "give --text FILE"},
      {{"fuel", "--data", data, "--vehicle", id, "--png", out}, "give one of --text FILE"},
      {{"fuel", "--data", data, "--all", "--vehicle", id, "--text", out}, "--all does not apply"},
      {{"stats", "--data", data, "--all", "--from", "2024-05-01", "--to", "2024-01-01", "--text",
        out},
       "--from is after --to"},
      {{"chart", "--kind", "economy", "--data", data, "--vehicle", "Purple", "--png", out},
       "no vehicle \"Purple\""},
      // Too little to draw: said, and no picture.
      {{"chart", "--kind", "price", "--data", data, "--vehicle", "Red", "--png", out},
       "nothing to chart"},
  };
  for (const TCase& c : cases) {
    run = RunTool(c.args);
    // Exactly 1 and not just a code other than 0: a crash or a timeout would give -1.
    EXPECT_EQ(run.exitCode, 1) << c.args.join(' ').toStdString();
    EXPECT_THAT(run.err, HasSubstr(c.message)) << c.args.join(' ').toStdString();
  }
  // The cases that name an output file all name this one, so a single look after the loop covers
  // them.
  EXPECT_FALSE(fs::exists(dir / "out.png"));
}

// The chart's title and axes, the statistics' labels and the year table's heads in the language of
// the interface, with that language's locale; the command line's names of the kinds stay English.
TEST_F(ChartsTest, StatisticsAndChartsSpeakTheLanguageOfTheInterface) {
  for (const TLanguageCase& c : kLanguageCases) {
    SCOPED_TRACE(c.language);
    TLocaleScope locale(c.locale);
    rovanta::test::TTranslationScope language(QString::fromLatin1(c.language));
    ASSERT_TRUE(language.installed);
    const TStatistics s = Figures(car);
    const TUnits& u = s.units;

    QStringList labels, values;
    for (const auto& [label, value] : StatisticsLines(s)) {
      labels << label;
      values << value;
    }
    QStringList expected = c.labels;
    // The unit's name is made elsewhere; only where it goes in the label is this language's.
    expected.replaceInStrings(QStringLiteral("%1"), DistanceUnitSingular(u));
    EXPECT_EQ(labels, expected);
    // The best stretch's economy and its date, joined the language's way.
    ASSERT_EQ(values.size(), 12);
    EXPECT_EQ(values[10],
              FormatFixed(30) + ' ' + EconomyUnit(u) + c.on + FormatRowDate(Day(2024, 1, 5)));

    const QStringList heads = YearTable(s).front();
    for (const QString& head : c.yearHeads)
      EXPECT_TRUE(heads.contains(head))
          << head.toStdString() << " in " << heads.join(" | ").toStdString();

    const std::unique_ptr<QChart> economy = MakeChart(TChartKind::Economy, s);
    ASSERT_TRUE(economy);
    EXPECT_EQ(economy->title(), c.economyTitle);
    EXPECT_EQ(ChartKindCaption(TChartKind::Economy), c.economyTitle);
    EXPECT_EQ(AxisTitle(*economy, Qt::Horizontal), c.dateAxis);

    const std::unique_ptr<QChart> cost = MakeChart(TChartKind::Cost, s);
    ASSERT_TRUE(cost);
    EXPECT_EQ(AxisTitle(*cost, Qt::Vertical), c.costAxis.arg(CurrencySymbol(u)));
    // The command line's names of the kinds stay what scripts type.
    EXPECT_EQ(ChartKindName(TChartKind::Economy), "economy");
  }
}

} // namespace
