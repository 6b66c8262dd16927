// The record list view with 10,000 rows: filling it in one update, then switching to two other
// views (each a sort on four columns), against the same rows in a plain Qt item model shown in a
// tree view and sorted twice on one column. Target: under 500 ms, within 5x of the Qt model.
//
//   build/bin/bench_list_view
#include "bench/common/benchRatio.h"
#include "widgets/TReportListView.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QTreeView>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <deque>

namespace {

// Times two loops over one shared set of cars: one hands the list view a pointer to each car, the
// other builds four new items per car for a Qt model. main builds the cars, runs both loops
// through one reporter, then prints their ratio and a verdict on the target. The list view's rows
// point into the shared set, so it has to outlive the view.
struct TCar {
  QString name, model, year, make;
};
enum { fName, fModel, fYear, fMake };
constexpr int Rows = 10000;

// Built on the first call and kept until exit. Row 100 is "Car 100", "Model 3", 1990, "Make 9";
// all but the names repeat, so sorts meet ties.
const std::deque<TCar>& Cars() {
  static const std::deque<TCar> cars = [] {
    std::deque<TCar> made;
    for (int i = 0; i < Rows; ++i)
      made.push_back({QString("Car %1").arg(i), QString("Model %1").arg(i % 97),
                      QString::number(1950 + i % 60), QString("Make %1").arg(i % 13)});
    return made;
  }();
  return cars;
}

void FillAndSwitch_ListView(benchmark::State& state) {
  TReportListView view;
  view.AddField(fName, "Name", 150);
  view.AddField(fModel, "Model", 100);
  view.AddField(fYear, "Year");
  view.AddField(fMake, "Make", 100);
  view.AddView("Name__View", "Name", {fName, fYear, fMake, fModel});
  view.AddView("Make_View", "Make", {fMake, fYear, fModel, fName});
  view.AddView("Year_View", "Year", {fYear, fModel, fMake, fName});
  // The row is the pointer given to AddRow, so the cast must name the same type; it is only read
  // here.
  view.SetCellText([](void* row, int field) {
    const auto* car = static_cast<const TCar*>(row);
    switch (field) {
    case fName:
      return car->name;
    case fModel:
      return car->model;
    case fYear:
      return car->year;
    case fMake:
      return car->make;
    }
    return QString();
  });
  view.resize(500, 400);
  for (auto _ : state) {
    // A pass ends on Make_View, so this puts every fill under the same view.
    view.SetActiveView("Year_View");
    view.Clear();
    view.BeginUpdate();
    for (const TCar& car : Cars())
      view.AddRow(const_cast<TCar*>(&car));
    view.EndUpdate();
    view.SetActiveView("Name__View");
    view.SetActiveView("Make_View");
    if (view.RowCount() != Rows)
      state.SkipWithError("not every row is listed");
  }
}

void FillAndSwitch_QtModel(benchmark::State& state) {
  QStandardItemModel model;
  QTreeView view;
  view.setModel(&model);
  view.resize(500, 400);
  for (auto _ : state) {
    model.clear();
    // clear() drops the columns too.
    model.setColumnCount(4);
    // The model owns the items, so the next pass's clear() deletes them within the timed loop.
    for (const TCar& car : Cars())
      model.appendRow({new QStandardItem(car.name), new QStandardItem(car.model),
                       new QStandardItem(car.year), new QStandardItem(car.make)});
    model.sort(0);
    model.sort(3);
    if (model.rowCount() != Rows)
      state.SkipWithError("not every row is listed");
  }
}

BENCHMARK(FillAndSwitch_ListView)->Unit(benchmark::kMillisecond);
BENCHMARK(FillAndSwitch_QtModel)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
  // Must precede QApplication, which reads the variable; a platform already chosen is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  // Builds the cars now, so that no timed pass pays for it.
  Cars();
  rovanta::bench::TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios({"FillAndSwitch"}, "ListView", "QtModel");
  const double wall = reporter.Wall("FillAndSwitch_ListView");
  const double base = reporter.Wall("FillAndSwitch_QtModel");
  // Wall times are in seconds: 0.3 against 0.05 is under 0.5 but over 0.25, so MISSED.
  if (wall >= 0 && base >= 0)
    std::printf(
        "\nFillAndSwitch target (under 500 ms and within 5x of the Qt model, wall clock): %s\n",
        wall < 0.5 && wall <= 5 * base ? "met" : "MISSED");
  benchmark::Shutdown();
  return 0;
}
