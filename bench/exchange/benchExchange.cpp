// Rovanta's own CSV going out and back in.
//
// Export and Import time our steps in this process against their targets: an import of 100,000
// fuel rows (read, checked, every row compared with the stored ones and stored in one
// transaction) under 3 s, their export under 1 s. The data is the sample tool's (100 vehicles,
// 100,000 fuel purchases, 2,000 service records), written once per run in a temporary folder; each
// import goes into an empty data folder of its own.
//
// ImportRun_Rovanta and ImportRun_SQLite compare whole runs of two programs on one file of
// 100,000 fill-ups (the vehicles and the fuel section of that export): rovanta-csv importing it
// into an empty data folder, and the sqlite3 shell's .import of the same file (its fill-up rows)
// into a typed table with the fuel table's indexes. Each run is a process of its own, timed from
// start to exit, with its peak resident memory. Targets: within 2x of sqlite3, under 64 MB.
#include "common/dataFolder.h"
#include "core/auSchema.h"
#include "core/auTables.h"
#include "exchange/exExport.h"
#include "exchange/exImport.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <memory>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

class TBenchData {
public:
  static TSampleOptions Sample() {
    TSampleOptions o;
    o.vehicles = 100;
    o.fuel = 100000;
    o.service = 2000;
    o.today = 160000;
    return o;
  }

  TBenchData() {
    if (!folder.isValid())
      throw std::runtime_error("cannot create a temporary folder");
    csv = ExportRovantaCsv(*tables);
    WriteFuelFile();
  }

  // The file both programs import: the export's first line, its vehicles and its fill-ups.
  void WriteFuelFile() {
    QByteArray out;
    bool keep = false;
    int line = 0;
    for (const QByteArray& text : csv.split('\n')) {
      const QByteArray row = text.endsWith('\r') ? text.chopped(1) : text;
      if (row.startsWith('#'))
        keep = row.startsWith("#Rovanta CSV") || row == "#Vehicles" || row == "#Fuel";
      if (!keep || (row.isEmpty() && line == 0))
        continue;
      out += row + "\r\n";
      ++line;
      if (row == "#Fuel")
        fuelHeaderLine = line + 1;
    }
    while (out.endsWith("\r\n\r\n"))
      out.chop(2); // no blank row at the end, which sqlite3 would take for a fill-up
    fuelFile = (folder.path() + "/fuel.csv").toStdString();
    QFile f(QString::fromStdString(fuelFile));
    if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size())
      throw std::runtime_error("cannot write the file to import");
  }

  QTemporaryDir folder;
  rovanta::test::TDataFolder source{Sample()};
  TfmTables* const tables = &*source;
  QByteArray csv;
  std::string fuelFile;
  int fuelHeaderLine = 0; // the line of the fuel section's header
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
    auto target = std::make_unique<rovanta::test::TDataFolder>();
    state.ResumeTiming();

    TImportSet set = ReadImportBytes(d.csv, QStringLiteral("bench.csv"));
    ResolveImportDates(set, TDateOrder::Unknown);
    PlanImportVehicles(**target, set, -1);
    const TImportCounts counts = ApplyImport(**target, set, TImportOptions());
    if (counts.fuel != 100000)
      state.SkipWithError("not every fuel row was imported");

    state.PauseTiming();
    target.reset();
    state.ResumeTiming();
  }
  d.tables->SetTablesActive(true);
}

// ---------- whole runs of two programs ----------

struct TRun {
  double wall = 0, cpu = 0; // seconds
  long peakKb = 0;
};

// Runs a program to its end, its input from a file (or none), its output thrown away.
TRun RunProgram(const std::vector<std::string>& args, const std::string& input = std::string()) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input.empty() ? "/dev/null" : input.c_str(),
                                   O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const std::string& a : args)
    argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
    throw std::runtime_error("cannot start " + args[0]);
  posix_spawn_file_actions_destroy(&actions);
  // The peak resident memory is the high-water mark of the program's own memory, read while it
  // runs: what wait4 tells would also count the memory of this process, which the program starts
  // as a copy of before it loads its own.
  TRun run;
  int status = 0;
  rusage usage{};
  const std::string statusFile = "/proc/" + std::to_string(pid) + "/status";
  for (;;) {
    if (FILE* f = std::fopen(statusFile.c_str(), "r")) {
      char line[256];
      while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmHWM: %ld kB", &run.peakKb) == 1)
          break;
      std::fclose(f);
    }
    const pid_t ended = wait4(pid, &status, WNOHANG, &usage);
    if (ended == pid)
      break;
    if (ended < 0)
      throw std::runtime_error("lost " + args[0]);
    usleep(1000);
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(args[0] + " did not end well");
  run.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
            double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  return run;
}

std::string ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}

std::map<std::string, std::vector<TRun>> runs;

void Measure(benchmark::State& state, const char* name, const std::function<TRun(int)>& once) {
  int n = 0;
  for (auto _ : state) {
    TRun run;
    try {
      run = once(++n);
    } catch (const std::exception& e) {
      state.SkipWithError(e.what());
      return;
    }
    state.SetIterationTime(run.wall);
    runs[name].push_back(run);
    state.counters["peak_MB"] = double(run.peakKb) / 1024.0;
    state.counters["cpu_ms"] = run.cpu * 1e3;
  }
}

void BM_ImportRun_Rovanta(benchmark::State& state) {
  TBenchData& d = Data();
  const std::string tool = ProgramFolder() + "/rovanta-csv";
  Measure(state, "Rovanta", [&](int n) {
    const std::string data = (d.folder.path() + "/run-rovanta" + QString::number(n)).toStdString();
    return RunProgram({tool, "import", d.fuelFile, "--data", data});
  });
}

void BM_ImportRun_SQLite(benchmark::State& state) {
  TBenchData& d = Data();
  Measure(state, "SQLite", [&](int n) {
    const std::string base = (d.folder.path() + "/run-sqlite" + QString::number(n)).toStdString();
    const std::string script = base + ".sql";
    QFile f(QString::fromStdString(script));
    const QByteArray text =
        "CREATE TABLE fuel (vehicle INTEGER NOT NULL, date TEXT, lastodom REAL, odom REAL, "
        "station TEXT, quantity REAL, cost REAL, partial INTEGER, missed INTEGER, comments TEXT);\n"
        "CREATE INDEX fuel_vehicle ON fuel (vehicle);\n"
        "CREATE INDEX fuel_vehicle_date ON fuel (vehicle, date);\n"
        "CREATE INDEX fuel_station ON fuel (station);\n"
        ".import --csv --skip " +
        QByteArray::number(d.fuelHeaderLine) + " " + QByteArray::fromStdString(d.fuelFile) +
        " fuel\n";
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
      throw std::runtime_error("cannot write the sqlite3 script");
    f.close();
    return RunProgram({"sqlite3", "-batch", base + ".db"}, script);
  });
}

BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportRun_Rovanta)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_ImportRun_SQLite)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv); // the sample writer and the cached lists expect one
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("\ntargets: import of 100,000 fuel rows under 3000 ms, their export under 1000 ms\n");
  if (runs.count("Rovanta") && runs.count("SQLite")) {
    auto wall = [](const std::vector<TRun>& r) {
      std::vector<double> v;
      for (const TRun& x : r)
        v.push_back(x.wall);
      return Median(v);
    };
    auto cpu = [](const std::vector<TRun>& r) {
      std::vector<double> v;
      for (const TRun& x : r)
        v.push_back(x.cpu);
      return Median(v);
    };
    auto peak = [](const std::vector<TRun>& r) {
      long most = 0;
      for (const TRun& x : r)
        most = std::max(most, x.peakKb);
      return double(most) / 1024.0;
    };
    const auto& ours = runs["Rovanta"];
    const auto& base = runs["SQLite"];
    std::printf(
        "\nwhole runs, import of 100,000 fill-ups (medians; peak resident memory the most seen)\n");
    std::printf("%-12s %10s %10s %10s\n", "program", "wall ms", "cpu ms", "peak MB");
    std::printf("%-12s %10.1f %10.1f %10.1f\n", "rovanta-csv", wall(ours) * 1e3, cpu(ours) * 1e3,
                peak(ours));
    std::printf("%-12s %10.1f %10.1f %10.1f\n", "sqlite3", wall(base) * 1e3, cpu(base) * 1e3,
                peak(base));
    std::printf(
        "ratio: %.2fx wall, %.2fx cpu (target: within 2x); peak %.1f MB (target: under 64 MB)\n",
        wall(ours) / wall(base), cpu(ours) / cpu(base), peak(ours));
  }
  return 0;
}
