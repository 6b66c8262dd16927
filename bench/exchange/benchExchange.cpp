// How long Rovanta's own CSV takes to go out and back in, against the targets: an import of
// 100,000 fuel rows (read, checked, every row compared with the stored ones and stored in one
// transaction) under 3 s, their export under 1 s. The data is the sample tool's (100 vehicles,
// 100,000 fuel purchases, 2,000 service records), written once per run in a temporary folder; each
// import goes into an empty data folder of its own.
#include "core/auSchema.h"
#include "core/auTables.h"
#include "exchange/exExport.h"
#include "exchange/exImport.h"
#include "tools/sampleData.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

class TBenchData {
public:
  TBenchData() {
    if (!folder.isValid())
      throw std::runtime_error("cannot create a temporary folder");
    TSampleOptions o;
    o.dataFolder = (folder.path() + "/source/data").toStdString();
    o.vehicles = 100;
    o.fuel = 100000;
    o.service = 2000;
    o.today = 160000;
    WriteSampleData(o);
    tables = std::make_unique<TfmTables>((folder.path() + "/source").toStdString());
    tables->OpenDatabase();
    tables->SetTablesActive(true);
    csv = ExportRovantaCsv(*tables);
  }
  QTemporaryDir folder;
  std::unique_ptr<TfmTables> tables;
  QByteArray csv;
  int imports = 0;
};

TBenchData& Data() {
  static TBenchData data;
  return data;
}

void BM_Export(benchmark::State& state) {
  TBenchData& d = Data();
  for (auto _ : state)
    benchmark::DoNotOptimize(ExportRovantaCsv(*d.tables));
  state.counters["bytes"] = double(d.csv.size());
}

void BM_Import(benchmark::State& state) {
  TBenchData& d = Data();
  d.tables->SetTablesActive(false); // one table engine at a time
  for (auto _ : state) {
    state.PauseTiming();
    const std::string program = (d.folder.path() + "/import" + QString::number(++d.imports)).toStdString();
    QDir().mkpath(QString::fromStdString(program));
    CreateDataOnNewInstallation(program);
    auto target = std::make_unique<TfmTables>(program);
    target->OpenDatabase();
    target->SetTablesActive(true);
    state.ResumeTiming();

    TImportSet set = ReadImportBytes(d.csv, QStringLiteral("bench.csv"));
    ResolveImportDates(set, TDateOrder::Unknown);
    PlanImportVehicles(*target, set, -1);
    const TImportCounts counts = ApplyImport(*target, set, TImportOptions());
    if (counts.fuel != 100000)
      state.SkipWithError("not every fuel row was imported");

    state.PauseTiming();
    target.reset();
    state.ResumeTiming();
  }
  d.tables->SetTablesActive(true);
}

BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv); // the sample writer and the cached lists expect one
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("\ntargets: import of 100,000 fuel rows under 3000 ms, their export under 1000 ms\n");
  return 0;
}
