// The closing table of the comparison benchmarks: each work runs as "<work>_<ours>" and
// "<work>_<baseline>", and the table gives wall-clock and processor milliseconds per run of both
// sides and their ratios (ours over the baseline).
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace rovanta::bench {

// Keeps the time per iteration of every run, for the table printed at the end.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !run.error_occurred) {
        const double n = static_cast<double>(run.iterations);
        seconds[run.run_name.function_name] = {run.real_accumulated_time / n,
                                               run.cpu_accumulated_time / n};
      }
    ConsoleReporter::ReportRuns(runs);
  }
  // Wall-clock seconds of a run per iteration; a negative number when it did not run.
  double Wall(const std::string& name) const {
    const auto it = seconds.find(name);
    return it == seconds.end() ? -1 : it->second.first;
  }
  // Prints one line per work that ran on both sides. Both clocks: on a busy machine the wall-clock
  // time also counts the waits for a processor.
  void PrintRatios(std::initializer_list<const char*> works, const std::string& ours,
                   const std::string& baseline) const {
    std::printf("\n%-14s %13s %13s %7s %13s %13s %7s\n", "work", (ours + " ms").c_str(),
                (baseline + " ms").c_str(), "ratio", (ours + " cpu").c_str(),
                (baseline + " cpu").c_str(), "ratio");
    for (const char* work : works) {
      const auto a = seconds.find(std::string(work) + "_" + ours);
      const auto b = seconds.find(std::string(work) + "_" + baseline);
      if (a == seconds.end() || b == seconds.end())
        continue;
      const auto [wall, cpu] = a->second;
      const auto [baseWall, baseCpu] = b->second;
      std::printf("%-14s %13.2f %13.2f %6.2fx %13.2f %13.2f %6.2fx\n", work, wall * 1e3,
                  baseWall * 1e3, wall / baseWall, cpu * 1e3, baseCpu * 1e3, cpu / baseCpu);
    }
  }

  // Wall-clock and processor seconds per iteration, by benchmark.
  std::map<std::string, std::pair<double, double>> seconds;
};

} // namespace rovanta::bench
