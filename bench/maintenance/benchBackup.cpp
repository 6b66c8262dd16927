// Backup and restore of the eight tables holding 100,000 fuel purchases and 20,000 service
// records, beside a plain copy of the same files and a zip of them (zip -q -6, as a user would
// make one by hand) made in the same run; the set's size beside the tables' and the zip's.
//
// Targets: the set at most 37% of the tables' size, a backup taking at most 0.8 times the zip's
// time, a restore under 2 s.
#include "archive/lhaFiles.h"
#include "common/dataFolder.h"
#include "core/auTables.h"
#include "maintenance/auLHA.h"
#include "common/scriptedDialogs.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <random>

namespace fs = std::filesystem;

namespace {

struct TBench {
  std::unique_ptr<rovanta::test::TDataFolder> folder;
  TfmTables* tables = nullptr;
  fs::path root;
  fs::path set;
  fs::path copy;
  TScriptedDialogs dialogs;
  std::map<std::string, double> seconds; // last run of each
  uint64_t zipBytes = 0;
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

// A zip of the same files, as a user makes one of the data folder by hand.
void Zip(benchmark::State& state) {
  const fs::path zip = bench->copy / "tables.zip";
  const std::string command =
      "cd '" + bench->tables->DataFolder() + "' && zip -q -6 '" + zip.string() + "' *.FF2";
  Measure(state, "zip", [&] {
    fs::remove(zip);
    bench->tables->SetTablesActive(false);
    const int status = std::system(command.c_str());
    bench->tables->SetTablesActive(true);
    if (status != 0)
      throw std::runtime_error("zip failed (is it installed?)");
  });
  bench->zipBytes = fs::file_size(zip);
  fs::remove(zip);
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
BENCHMARK(Zip)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                  : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);

  TBench b;
  bench = &b;
  std::printf("Filling the sample tables (100,000 fuel and 20,000 service rows)...\n");
  TSampleOptions options;
  options.vehicles = 100;
  options.fuel = 100000;
  options.fuelFirst = 10000;
  options.service = 20000;
  b.folder = std::make_unique<rovanta::test::TDataFolder>(options);
  b.tables = &**b.folder;
  b.root = b.folder->path();
  b.set = b.root / "set";
  b.copy = b.root / "copy";
  fs::create_directories(b.set);
  fs::create_directories(b.copy);

  benchmark::RunSpecifiedBenchmarks();

  const uint64_t tablesBytes = FolderBytes(b.root / "data", "kxtbl");
  const uint64_t setBytes = FolderBytes(b.set, "aubackup.");
  std::printf("\n%-26s %12s %10s\n", "", "bytes", "seconds");
  std::printf("%-26s %12llu %10.3f\n", "tables (plain copy)",
              static_cast<unsigned long long>(tablesBytes), b.seconds["copy"]);
  std::printf("%-26s %12llu %10.3f\n", "backup set", static_cast<unsigned long long>(setBytes),
              b.seconds["backup"]);
  std::printf("%-26s %12llu %10.3f\n", "zip -q -6 of the tables",
              static_cast<unsigned long long>(b.zipBytes), b.seconds["zip"]);
  std::printf("%-26s %12s %10.3f\n", "restore", "", b.seconds["restore"]);
  const double share = tablesBytes ? 100.0 * double(setBytes) / double(tablesBytes) : 0;
  const double zipShare = tablesBytes ? 100.0 * double(b.zipBytes) / double(tablesBytes) : 0;
  const double timeRatio = b.seconds["zip"] > 0 ? b.seconds["backup"] / b.seconds["zip"] : 0;
  std::printf("set size %.1f%% of the tables (zip %.1f%%; target 37%%): %s\n", share, zipShare,
              share <= 37 ? "met" : "NOT MET");
  std::printf("backup time %.2fx zip's (target 0.8x): %s; restore %s 2 s\n", timeRatio,
              timeRatio <= 0.8 ? "met" : "NOT MET", b.seconds["restore"] < 2 ? "under" : "OVER");

  b.folder.reset();
  benchmark::Shutdown();
  return 0;
}
