/*
 * Fills the in-memory lists from the tables and keeps LabelList in step as labels are made or
 * given up. The vehicle, fuel and service lists are each released from their views, cleared and
 * filled again, in that order. Vehicle texts are put together from LabelList, so the labels must
 * be loaded before them.
 */
#include "core/auLabelList.h"

#include "core/auTables.h"
#include "widgets/busyCursor.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

std::list<TLabelRecord> LabelList;
std::list<TVehicleRecord> VehicleList;
int32_t LastVehicleID = -1;
std::list<TFuelRecord> FuelList;
std::list<TServiceRecord> ServiceList;

namespace {

TListReleaseHook listReleaseHook = nullptr;

// Tells whatever shows rows of the list that they are about to go.
void ReleaseViewsOf(const void* list) {
  // Until a hook is set, a list is cleared without telling anyone.
  if (listReleaseHook)
    listReleaseHook(list);
}

} // namespace

void SetListReleaseHook(TListReleaseHook hook) {
  listReleaseHook = hook;
}

// ---------- labels ----------

void LoadLabelList() {
  TfmTables& tables = RequireTables();
  TBusyCursor busy;
  LabelList.clear();
  tables.ForEach(ixLabelText, TKeyRange::All(),
                 [](const TLabelRecord& label) { LabelList.push_back(label); });
}

void AddToLabelList(const TLabelRecord& label) {
  LabelList.push_back(label);
}

QString LabelText(int32_t id) {
  if (id == -1)
    return QString();
  for (const TLabelRecord& label : LabelList)
    if (label.InternalID == id)
      return label.Label.ToQString();
  return QString();
}

void FreeLabelList() {
  LabelList.clear();
}

TLabelRecord StoreNewLabel(TLabelKind kind, const QString& text) {
  TfmTables& tables = RequireTables();
  // The shared LabelRec is the buffer for the save, so whatever a caller had in it is overwritten.
  tables.LabelRec.Kind = kind;
  tables.LabelRec.Label = text;
  tables.LabelRec.InternalID = -1;
  int32_t newId = -1;
  tables.SaveRecord(rkLabel, newId);
  AddToLabelList(tables.LabelRec);
  // Copied from LabelRec rather than built from text, so the caller gets the text as the record
  // holds it.
  TLabelRecord stored = tables.LabelRec;
  stored.InternalID = newId;
  return stored;
}

void TNewLabels::Add(int32_t labelId) {
  // Ids are kept once each, and -1, which stands for no label, is left out.
  if (labelId != -1 && std::find(ids.begin(), ids.end(), labelId) == ids.end())
    ids.push_back(labelId);
}

void TNewLabels::Adopt(TNewLabels& other) {
  for (int32_t id : other.ids)
    Add(id);
  // Only one list may answer for a label: if the other kept its ids, its Drop could delete labels
  // this record now holds.
  other.ids.clear();
}

std::vector<int32_t> TNewLabels::Drop() {
  std::vector<int32_t> dropped;
  // The ids are taken out before any table work, so a second Drop finds nothing to do.
  const std::vector<int32_t> given = std::exchange(ids, {});
  TfmTables& tables = RequireTables();
  for (int32_t id : given) {
    const std::optional<TLabelRecord> label = tables.Row<TLabelRecord>(id);
    if (!label)
      continue; // gone already (the label editor)
    // Where a label may be used depends on its kind, taken from the stored row. One use in any of
    // those places is enough to keep it.
    const std::vector<TLabelPlace>& places = LabelPlaces(static_cast<TLabelKind>(label->Kind));
    const bool used = std::any_of(places.begin(), places.end(), [&](const TLabelPlace& place) {
      return tables.LabelUsedAt(place, id);
    });
    // A label that could not be removed stays in LabelList and out of the answer, so the combos go
    // on listing it.
    if (used || !tables.Remove<TLabelRecord>(id))
      continue;
    LabelList.remove_if([id](const TLabelRecord& l) { return l.InternalID == id; });
    dropped.push_back(id);
  }
  return dropped;
}

// ---------- vehicles ----------

void LoadVehicleList() {
  TfmTables& tables = RequireTables();
  // Must come before the clear, as view rows point straight at these records.
  ReleaseViewsOf(&VehicleList);
  VehicleList.clear();
  for (bool more = tables.FirstVehicle(); more; more = tables.NextVehicle()) {
    // Each row passes through the shared VehicleRec, which is left holding the last vehicle read.
    tables.LoadRecord(rkVehicle);
    VehicleList.push_back(tables.VehicleRec);
  }
}

QString VehicleComboText(const TVehicleRecord& vehicle) {
  return LabelText(vehicle.Year) + QLatin1Char(' ') + LabelText(vehicle.Make) + QLatin1Char(' ') +
         LabelText(vehicle.Model);
}

void FreeVehicleList() {
  ReleaseViewsOf(&VehicleList);
  VehicleList.clear();
}

// ---------- fuel and service rows ----------

void LoadFuelList() {
  TfmTables& tables = RequireTables();
  ReleaseViewsOf(&FuelList);
  FuelList.clear();
  tables.ForEach(ixFuelVehicle, TKeyRange::All(),
                 [](const TFuelRecord& r) { FuelList.push_back(r); });
}

void LoadServiceList() {
  TfmTables& tables = RequireTables();
  ReleaseViewsOf(&ServiceList);
  ServiceList.clear();
  tables.ForEach(ixServiceVehicle, TKeyRange::All(),
                 [](const TServiceRecord& r) { ServiceList.push_back(r); });
}

void FreeFuelList() {
  ReleaseViewsOf(&FuelList);
  FuelList.clear();
}

void FreeServiceList() {
  ReleaseViewsOf(&ServiceList);
  ServiceList.clear();
}
