// The fuel window on a folder of 100 vehicles and 100,000 fuel purchases, 10,000 of them for the
// first vehicle: how long opening the window takes (the fuel cache is read and the vehicle list
// filled), and how long from a click on that vehicle until its purchases are listed. Target: under
// 0.2 s each.
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_records
#include "app/auMain.h"
#include "common/dataFolder.h"
#include "core/auTables.h"
#include "records/auFuel.h"
#include "widgets/TReportListView.h"
#include "widgets/TSlideContainer.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>

namespace {

struct TBenchFolder {
  static TSampleOptions Sample() {
    TSampleOptions options;
    options.vehicles = 100;
    options.fuel = 100000;
    options.fuelFirst = 10000;
    options.service = 1000;
    options.seed = 7;
    return options;
  }

  rovanta::test::TDataFolder folder{Sample(), rovanta::test::TDataFolder::TOpen::Closed};
  std::unique_ptr<TfmMain> main;
  int32_t firstVehicle = -1;

  TBenchFolder() {
    main = std::make_unique<TfmMain>(QString::fromStdString(folder.str()));
    main->fmContainer->SetAnimationEnabled(false);
    main->SetDueRemindersFactory([](QWidget*) { return std::unique_ptr<IDueReminders>(); });
    main->resize(667, 510);
    main->show();
    firstVehicle = fmTables->FirstRow(ixVehicleId)->InternalID;
  }
  ~TBenchFolder() { main.reset(); }

  TfmFuel* OpenFuel() {
    main->ActionList1.actFuel->trigger();
    return qobject_cast<TfmFuel*>(main->CurrentChild());
  }
  void CloseChild() {
    main->actWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

// Made on first use, freed by main() before the application object goes: a main window outliving
// the application crashes at exit.
std::unique_ptr<TBenchFolder> benchFolder;

TBenchFolder& Folder() {
  if (!benchFolder)
    benchFolder = std::make_unique<TBenchFolder>();
  return *benchFolder;
}

int RowOfVehicle(TReportListView* list, int32_t id) {
  for (int i = 0; i < list->RowCount(); ++i)
    if (static_cast<TVehicleRecord*>(list->RowAt(i))->InternalID == id)
      return i;
  return -1;
}

void ClickRow(TReportListView* list, int row) {
  list->scrollTo(list->model()->index(row, 0));
  const QRect rect = list->visualRect(list->model()->index(row, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

void BM_OpenFuelWindow(benchmark::State& state) {
  TBenchFolder& f = Folder();
  for (auto _ : state) {
    TfmFuel* window = f.OpenFuel();
    QCoreApplication::processEvents(); // shown and painted
    benchmark::DoNotOptimize(window);
    state.PauseTiming();
    if (!window)
      state.SkipWithError("the fuel window did not open");
    f.CloseChild();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenFuelWindow)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_VehicleClickToFilledList(benchmark::State& state) {
  TBenchFolder& f = Folder();
  TfmFuel* window = f.OpenFuel();
  QCoreApplication::processEvents();
  const int first = RowOfVehicle(window->rvAutos, f.firstVehicle);
  const int other = first == 0 ? 1 : 0;
  for (auto _ : state) {
    state.PauseTiming();
    ClickRow(window->rvAutos, other);
    QCoreApplication::processEvents();
    state.ResumeTiming();
    ClickRow(window->rvAutos, first);
    QCoreApplication::processEvents(); // the list painted
    state.PauseTiming();
    if (window->rvFuel->RowCount() != 10000)
      state.SkipWithError("the vehicle's 10,000 purchases are not listed");
    state.ResumeTiming();
  }
  f.CloseChild();
}
BENCHMARK(BM_VehicleClickToFilledList)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  Folder();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  benchFolder.reset();
  return 0;
}
