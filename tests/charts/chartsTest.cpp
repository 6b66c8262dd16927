// The charts drawn offscreen from a small log (series and their points), the chart window with its
// pictures and printout, and rovanta-report's chart and stats commands with their errors.
#include "charts/auChartsWindow.h"
#include "core/auLabelList.h"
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
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>
#include <QtCharts/QAbstractBarSeries>
#include <QtCharts/QBarSet>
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
  p.start("pdftotext", {"-layout", Q(pdf), "-"});
  p.waitForFinished(60000);
  return p.readAllStandardOutput().toStdString();
}

class ChartsTest : public TReportDataFixture {
protected:
  void SetUp() override {
    LastVehicleID = -1;
    TReportDataFixture::SetUp();
    car = AddVehicle("Blue");
    // Stretches of 30, 20 (with the partial before it) and 25 MPG; the fill-up after a missed
    // one has no economy. Service in January and in March (a month without fuel).
    AddFill(Day(2024, 1, 5), 1000, 1300, 10, 30);
    AddFill(Day(2024, 1, 20), 1300, 1500, 8, 24, true);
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
    window.reset();
    TReportDataFixture::TearDown();
  }

  void AddFill(int32_t date, double last, double now, double volume, double amount,
               bool partial = false, bool missed = false) {
    const int32_t id = AddFuel(car, date, last, now, volume, amount);
    ASSERT_TRUE(tables->FindFuel(id));
    tables->FuelRec.Partial = partial;
    tables->FuelRec.Missed = missed;
    int32_t saved = -1;
    tables->SaveRecord(rkFuel, saved);
  }

  TStatistics Figures(int32_t vehicle, int32_t from = NoDate, int32_t to = NoDate) {
    return ComputeStatistics(*tables, {vehicle, from, to});
  }

  void Choose(int32_t vehicle, TChartKind kind) {
    window->cbVehicle->setCurrentIndex(window->cbVehicle->findData(vehicle));
    window->cbChart->setCurrentIndex(window->cbChart->findData(int(kind)));
  }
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

  // One year only: a single bar is no chart; nor is a vehicle without records, nor the
  // economy of every vehicle together.
  QString message;
  EXPECT_FALSE(MakeChart(TChartKind::CostPerDistance, s, &message));
  EXPECT_THAT(message.toStdString(), HasSubstr("only one point"));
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
  EXPECT_EQ(SeriesOf(*window->cvChart->chart()).size(), 0u); // one stretch: no chart
  EXPECT_FALSE(ShowsChart());
  EXPECT_THAT(window->lblMessage->text().toStdString(), HasSubstr("only one point"));
  EXPECT_FALSE(window->btnSave->isEnabled());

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
  int exitCode = -1;
  std::string err;
};

TToolRun RunTool(const QStringList& args) {
  QProcess tool;
  tool.start(Q(BinDir() / "rovanta-report"), args);
  TToolRun run;
  if (!tool.waitForFinished(120000)) {
    tool.kill();
    tool.waitForFinished();
    return run;
  }
  run.exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
  run.err = tool.readAllStandardError().toStdString();
  return run;
}

TEST_F(ChartsTest, ReportToolWritesChartsAndStatistics) {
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
  run = RunTool({"chart", "--kind", "economy", "--data", data, "--vehicle", id, "--from",
                 "2024-01-01", "--pdf", Q(pdf)});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_THAT(PdfText(pdf), HasSubstr("Best Economy:"));

  struct TCase {
    QStringList args;
    const char* message;
  };
  const QString out = Q(dir / "out.png");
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
    EXPECT_EQ(run.exitCode, 1) << c.args.join(' ').toStdString();
    EXPECT_THAT(run.err, HasSubstr(c.message)) << c.args.join(' ').toStdString();
  }
  EXPECT_FALSE(fs::exists(dir / "out.png"));
}

} // namespace
