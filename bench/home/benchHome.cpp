// How long the main window takes to open with its home view, against the empty container it
// opened with before (the home view made inactive), in the same run and on the same folders of
// 100,000 fill-ups: 100 vehicles (10,000 fill-ups for the first), and 3 vehicles. Each opening is
// the window made on the folder, shown, and the events run until it is painted; the cards the home
// view reads later, as the event loop runs, are timed apart (`AllCards`: until every card shows
// its figures). Target: the home view within 1.25 times the empty window, and under 100 ms.
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_home
#include "app/auHome.h"
#include "app/auMain.h"
#include "bench/common/benchRatio.h"
#include "common/dataFolder.h"
#include "widgets/TSlideContainer.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

using rovanta::test::TDataFolder;

std::map<std::string, std::unique_ptr<TDataFolder>> folders;

const TDataFolder& Folder(const std::string& name) {
  auto& f = folders[name];
  if (!f) {
    TSampleOptions options;
    options.vehicles = name == "Many" ? 100 : 3;
    options.fuel = 100000;
    options.fuelFirst = name == "Many" ? 10000 : -1;
    options.service = 2000;
    options.seed = 7;
    f = std::make_unique<TDataFolder>(options, TDataFolder::TOpen::Closed);
  }
  return *f;
}

enum class TOpening { Empty, Home, InSight, AllCards };

size_t Made(const TfmMain& main) {
  return main.fmHome->Cards().size();
}

bool AllFilled(const TfmMain& main) {
  for (const TVehicleCard* card : main.fmHome->Cards())
    if (!card->Filled())
      return false;
  return true;
}

void Open(benchmark::State& state, const std::string& name, TOpening opening) {
  const TDataFolder& f = Folder(name);
  size_t made = 0;
  for (auto _ : state) {
    auto main = std::make_unique<TfmMain>(QString::fromStdString(f.str()));
    main->fmContainer->SetAnimationEnabled(false);
    main->SetDueRemindersFactory([](QWidget*) { return std::unique_ptr<IDueReminders>(); });
    if (opening == TOpening::Empty)
      main->fmHome->SetActive(false);
    main->show();
    main->repaint(); // on the screen
    if (opening == TOpening::InSight) {
      // The cards made at opening, those the window has room for, read as the event loop runs
      // and painted again.
      while (!AllFilled(*main))
        QCoreApplication::processEvents();
      main->repaint();
    } else if (opening == TOpening::AllCards) {
      main->fmHome->FillAllCards();
      main->repaint();
    }
    state.PauseTiming();
    made = Made(*main);
    if (opening != TOpening::Empty && (main->fmHome->isHidden() || made == 0))
      state.SkipWithError("the home view shows no card");
    QCoreApplication::processEvents();
    main.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
  state.counters["cards"] = double(made);
}

void BM_Many_Empty(benchmark::State& s) {
  Open(s, "Many", TOpening::Empty);
}
void BM_Many_Home(benchmark::State& s) {
  Open(s, "Many", TOpening::Home);
}
void BM_Many_InSight(benchmark::State& s) {
  Open(s, "Many", TOpening::InSight);
}
void BM_Many_AllCards(benchmark::State& s) {
  Open(s, "Many", TOpening::AllCards);
}
void BM_Few_Empty(benchmark::State& s) {
  Open(s, "Few", TOpening::Empty);
}
void BM_Few_Home(benchmark::State& s) {
  Open(s, "Few", TOpening::Home);
}
void BM_Few_InSight(benchmark::State& s) {
  Open(s, "Few", TOpening::InSight);
}
BENCHMARK(BM_Many_Empty)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Many_Home)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Many_InSight)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Many_AllCards)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Few_Empty)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Few_Home)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Few_InSight)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  rovanta::bench::TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios({"BM_Many", "BM_Few"}, "Home", "Empty");
  std::printf("\nwith their figures: cards in sight %.2f ms (100 vehicles), %.2f ms (3 vehicles); "
              "every card of the 100 vehicles %.2f ms\n",
              reporter.Wall("BM_Many_InSight") * 1e3, reporter.Wall("BM_Few_InSight") * 1e3,
              reporter.Wall("BM_Many_AllCards") * 1e3);
  benchmark::Shutdown();
  folders.clear();
  return 0;
}
