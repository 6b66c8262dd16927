#include "views/auListViews.h"

#include "core/auLabelList.h"
#include "core/auTools.h"
#include "widgets/TReportListView.h"

#include <QPointer>
#include <list>
#include <vector>

namespace {

// The views whose rows point into a cached list, each with the list it was last filled from. A
// loader or a free empties those views in the same step as it lets go of the records, so that no
// view is ever left holding a row that is gone: a view painted before its window refills it shows
// no rows rather than freed memory.
struct TViewOfList {
  QPointer<TReportListView> view;
  const void* list;
  int32_t vehicleId; // the vehicle whose fuel or service rows the view lists
};
std::vector<TViewOfList> viewsOfLists;

// Empties every view filled from the list; called by the cached lists before the list's records
// go.
void ReleaseViewsOf(const void* list) {
  std::vector<QPointer<TReportListView>> showing;
  std::erase_if(viewsOfLists, [&](const TViewOfList& v) {
    if (v.list != list && v.view)
      return false;
    if (v.view)
      showing.push_back(v.view);
    return true;
  });
  // Emptying a view tells its window the current row is gone; the window may react by filling
  // another view, so the registry is settled before any view is touched.
  for (const QPointer<TReportListView>& view : showing)
    if (view)
      view->Clear();
}

void NoteViewOfList(TReportListView* view, const void* list, int32_t vehicleId = -1) {
  SetListReleaseHook(ReleaseViewsOf);
  std::erase_if(viewsOfLists, [view](const TViewOfList& v) { return !v.view || v.view == view; });
  viewsOfLists.push_back({view, list, vehicleId});
}

// The views filled from the list, with what each was filled with.
std::vector<TViewOfList> ViewsOf(const void* list) {
  std::vector<TViewOfList> views;
  for (const TViewOfList& v : viewsOfLists)
    if (v.view && v.list == list)
      views.push_back(v);
  return views;
}

// Empties a view and adds, in list order, a row for each cached record of the vehicle.
template <class TRecord>
void FillRowsOfVehicle(TReportListView* view, std::list<TRecord>& list, int32_t vehicleId) {
  NoteViewOfList(view, &list, vehicleId);
  view->Clear();
  view->BeginUpdate();
  TAtExit repaint([view] { view->EndUpdate(); });
  for (TRecord& record : list)
    if (record.VehicleIntID == vehicleId)
      view->AddRow(&record);
}

} // namespace

void FillVehicleView(TReportListView* view) {
  NoteViewOfList(view, &VehicleList);
  view->Clear();
  view->BeginUpdate();
  TAtExit repaint([view] { view->EndUpdate(); });
  for (TVehicleRecord& vehicle : VehicleList)
    view->AddRow(&vehicle);
}

void FillFuelView(TReportListView* view, int32_t vehicleId) {
  FillRowsOfVehicle(view, FuelList, vehicleId);
}

void FillServiceView(TReportListView* view, int32_t vehicleId) {
  FillRowsOfVehicle(view, ServiceList, vehicleId);
}

void ReloadCachedLists() {
  // Loading a list empties the views filled from it; they are filled again from the new rows.
  const std::vector<TViewOfList> vehicleViews = ViewsOf(&VehicleList);
  const std::vector<TViewOfList> fuelViews = ViewsOf(&FuelList);
  const std::vector<TViewOfList> serviceViews = ViewsOf(&ServiceList);
  LoadLabelList();
  LoadVehicleList();
  // The fuel and service rows are read by each window that lists them; with no such window open
  // they are only let go.
  if (fuelViews.empty())
    FreeFuelList();
  else
    LoadFuelList();
  if (serviceViews.empty())
    FreeServiceList();
  else
    LoadServiceList();
  for (const TViewOfList& v : vehicleViews)
    if (v.view)
      FillVehicleView(v.view);
  for (const TViewOfList& v : fuelViews)
    if (v.view)
      FillFuelView(v.view, v.vehicleId);
  for (const TViewOfList& v : serviceViews)
    if (v.view)
      FillServiceView(v.view, v.vehicleId);
}
