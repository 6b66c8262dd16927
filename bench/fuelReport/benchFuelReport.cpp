// How long the fuel report of a vehicle with 10,000 fuel purchases takes, from its first table
// read to the finished file, for each of its writers: the report file (what the preview and the
// printer read), the text file and the PDF file. The target is under 2 s each. The data folder
// (10,000 purchases of the first vehicle among 20,000 in all) is made once per run with the
// sample data.
#include "common/dataFolder.h"
#include "core/auLabelList.h"
#include "core/auTables.h"
#include "reports/auFuelRptsData.h"
#include "reports/auReport.h"

#include <QApplication>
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
    options.service = 100;
    options.today = 160000;
    return options;
  }

  TBenchData() {
    LoadLabelList();
    LoadVehicleList();
    choice.vehicle = VehicleList.front().InternalID;
    choice.vehicleText = VehicleComboText(VehicleList.front());
  }
  ~TBenchData() {
    FreeLabelList();
    FreeVehicleList();
  }

  rovanta::test::TDataFolder folder{Sample(), rovanta::test::TDataFolder::TOpen::Reading};
  TfmTables* const tables = &*folder;
  TFuelReportChoice choice;
};

TBenchData& Data() {
  static TBenchData data;
  return data;
}

void FuelReport(benchmark::State& state, TReportFormat format, const char* file) {
  TBenchData& data = Data();
  const QString path = QString::fromStdString((data.folder / file).string());
  int pages = 0;
  for (auto _ : state) {
    TFuelReport report(*data.tables, data.choice);
    WriteReport(report, format, path, QSizeF(8.5, 11));
    pages = static_cast<int>(fs::file_size(data.folder / file));
  }
  state.counters["bytes"] = pages;
}

void BM_FuelReportFile(benchmark::State& state) {
  FuelReport(state, TReportFormat::ReportFile, "fuel.rpt");
}
void BM_FuelReportText(benchmark::State& state) {
  FuelReport(state, TReportFormat::Text, "fuel.txt");
}
void BM_FuelReportPdf(benchmark::State& state) {
  FuelReport(state, TReportFormat::Pdf, "fuel.pdf");
}

BENCHMARK(BM_FuelReportFile)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_FuelReportText)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_FuelReportPdf)->Unit(benchmark::kMillisecond)->MinTime(3);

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
