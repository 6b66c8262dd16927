// How long the economy chart and the statistics of a vehicle with 10,000 fill-ups take, from the
// first table read to the chart ready to be shown, and how long the chart window takes to open on
// that vehicle, drawn once. Targets: under 0.3 s and under 0.2 s. The data folder (10,000 fill-ups
// of the first vehicle among 20,000 in all) is made once per run with the sample data.
#include "charts/auChartsWindow.h"
#include "common/dataFolder.h"
#include "core/auLabelList.h"
#include "core/auTables.h"

#include <QApplication>
#include <QPixmap>
#include <QtCharts/QChart>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

class TBenchData {
public:
  static TSampleOptions Sample() {
    TSampleOptions options;
    options.vehicles = 10;
    options.fuel = 20000;
    options.fuelFirst = 10000;
    options.service = 500;
    options.today = 160000;
    return options;
  }

  TBenchData() {
    LoadLabelList();
    LoadVehicleList();
    vehicle = VehicleList.front().InternalID;
  }
  ~TBenchData() {
    FreeLabelList();
    FreeVehicleList();
  }

  rovanta::test::TDataFolder folder{Sample(), rovanta::test::TDataFolder::TOpen::Reading};
  TfmTables* const tables = &*folder;
  int32_t vehicle = -1;
};

TBenchData& Data() {
  static TBenchData data;
  return data;
}

void BM_EconomyChartAndStatistics(benchmark::State& state) {
  TBenchData& data = Data();
  size_t points = 0;
  for (auto _ : state) {
    const TStatistics statistics = ComputeStatistics(*data.tables, {data.vehicle, NoDate, NoDate});
    std::unique_ptr<QChart> chart = MakeChart(TChartKind::Economy, statistics);
    points = statistics.economy.size();
    benchmark::DoNotOptimize(chart.get());
  }
  state.counters["stretches"] = double(points);
}

// The part of it that is the figures alone.
void BM_StatisticsOnly(benchmark::State& state) {
  TBenchData& data = Data();
  for (auto _ : state) {
    const TStatistics statistics = ComputeStatistics(*data.tables, {data.vehicle, NoDate, NoDate});
    benchmark::DoNotOptimize(statistics.fillUps);
  }
}

void BM_ChartWindowOpens(benchmark::State& state) {
  TBenchData& data = Data();
  LastVehicleID = data.vehicle;
  for (auto _ : state) {
    TfmCharts window;
    window.resize(900, 600);
    window.show();
    // Drawn once, as the screen shows it.
    QPixmap shot = window.grab();
    benchmark::DoNotOptimize(shot.cacheKey());
  }
}

BENCHMARK(BM_EconomyChartAndStatistics)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_StatisticsOnly)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_ChartWindowOpens)->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
