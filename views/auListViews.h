// The list views of the cached lists (core/auLabelList.h): each row points at the cached record.
//
// A view filled by FillVehicleView, FillFuelView or FillServiceView is emptied by the next load or
// free of that list, in the same step, before the records go: a view is never left pointing at a
// record that no longer exists. Rows a window adds itself (AddRow of a record it appended to the
// list) belong to the same view and go with it.
#pragma once

#include <cstdint>

class TReportListView;

// Empties the view and adds one row per cached vehicle. The view is emptied again when
// VehicleList is loaded or freed.
void FillVehicleView(TReportListView* view);
// Empty the view and add, in list order, a row for each cached record of the vehicle.
void FillFuelView(TReportListView* view, int32_t vehicleId);
void FillServiceView(TReportListView* view, int32_t vehicleId);

// After the table files were replaced or rebuilt (a restore, finished or failed, or a pack): the
// label and vehicle lists are read again from the tables, the fuel and service lists too while a
// view lists them (otherwise they are let go, and the next window to list them reads them), and
// every view filled from a list is filled again from the new rows.
void ReloadCachedLists();
