// Backup and restore of the eight tables holding 100,000 fuel purchases and 20,000 service
// records, beside a plain copy of the same files; the set's size beside the tables' size.
//
// Targets: the set at most 40% of the tables' size, a backup under 3 s, a restore under 2 s.
#include "archive/lhaFiles.h"
#include "core/auTables.h"
#include "maintenance/auLHA.h"
#include "tools/sampleData.h"
#include "widgets/dialogService.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <random>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct TBench {
  fs::path root;
  fs::path set;
  fs::path copy;
  std::unique_ptr<TfmTables> tables;
  TScriptedDialogs dialogs;
  std::map<std::string, double> seconds; // last run of each
};
TBench* bench = nullptr;

uint64_t FolderBytes(const fs::path& folder, const std::string& prefix) {
  uint64_t total = 0;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().filename().string().rfind(prefix, 0) == 0)
      total += entry.file_size();
  return total;
}

template <typename F> void Measure(benchmark::State& state, const char* name, F work) {
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    work();
    bench->seconds[name] =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
}

void Backup(benchmark::State& state) {
  Measure(state, "backup", [] {
    bench->dialogs.QueueAnswer(TDlgResult::Yes); // overwrite the set of the run before
    Tfmlha progress;
    if (!progress.BackupTables(QString::fromStdString(bench->set.string() + "/")))
      throw std::runtime_error("backup failed");
  });
}

void Restore(benchmark::State& state) {
  Measure(state, "restore", [] {
    bench->dialogs.QueueAnswer(TDlgResult::Yes);
    bench->dialogs.asked.clear();
    Tfmlha progress;
    progress.RestoreTables(QString::fromStdString(bench->set.string() + "/"));
    if (bench->dialogs.Messages() != QStringList{"Tables Restored!"})
      throw std::runtime_error("restore failed");
  });
}

// The same files copied and synced, as a backup without compression would be at best.
void PlainCopy(benchmark::State& state) {
  Measure(state, "copy", [] {
    bench->tables->SetTablesActive(false);
    for (const auto& entry : fs::directory_iterator(bench->tables->DataFolder())) {
      const fs::path target = bench->copy / entry.path().filename();
      fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
      lhafiles::SyncFile(target.string());
    }
    lhafiles::SyncFolder(bench->copy.string());
    bench->tables->SetTablesActive(true);
  });
}

BENCHMARK(Backup)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Restore)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PlainCopy)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                  : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);

  TBench b;
  bench = &b;
  b.root = fs::temp_directory_path() / ("rovanta-bench-backup-" + std::to_string(::getpid()));
  b.set = b.root / "set";
  b.copy = b.root / "copy";
  fs::create_directories(b.set);
  fs::create_directories(b.copy);
  std::printf("Filling the sample tables (100,000 fuel and 20,000 service rows)...\n");
  TSampleOptions options;
  options.dataFolder = (b.root / "data").string();
  options.vehicles = 100;
  options.fuel = 100000;
  options.fuelFirst = 10000;
  options.service = 20000;
  WriteSampleData(options);
  b.tables = std::make_unique<TfmTables>(b.root.string());
  b.tables->OpenDatabase();
  b.tables->SetTablesActive(true);

  benchmark::RunSpecifiedBenchmarks();

  const uint64_t tablesBytes = FolderBytes(b.root / "data", "kxtbl");
  const uint64_t setBytes = FolderBytes(b.set, "aubackup.");
  std::printf("\n%-26s %12s %10s\n", "", "bytes", "seconds");
  std::printf("%-26s %12llu %10.3f\n", "tables (plain copy)",
              static_cast<unsigned long long>(tablesBytes), b.seconds["copy"]);
  std::printf("%-26s %12llu %10.3f\n", "backup set", static_cast<unsigned long long>(setBytes),
              b.seconds["backup"]);
  std::printf("%-26s %12s %10.3f\n", "restore", "", b.seconds["restore"]);
  const double share = tablesBytes ? 100.0 * double(setBytes) / double(tablesBytes) : 0;
  std::printf("set size %.1f%% of the tables (target 40%%); backup %s 3 s; restore %s 2 s\n", share,
              b.seconds["backup"] < 3 ? "under" : "OVER",
              b.seconds["restore"] < 2 ? "under" : "OVER");

  b.tables.reset();
  std::error_code ec;
  fs::remove_all(b.root, ec);
  benchmark::Shutdown();
  return 0;
}
