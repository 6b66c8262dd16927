// The cached lists.
//
// The windows never show raw ids. The pick lists and list views (views/) are drawn from in-memory
// copies of the label, vehicle, fuel and service tables. The lists below own their records; a list
// view row points at the cached record itself, so std::list is used for the addresses that stay
// put while the list grows. A cached list is only as fresh as its last load: saving or deleting
// rows leaves it as it was.
//
// Every load or free of a list tells the release hook first, before the records go, so that
// whatever shows rows of the list lets go of them in the same step.
//
// Everything works on fmTables and runs on the user-interface thread.
#pragma once

#include "core/auTools.h"
#include "core/auTypes.h"

#include <QString>
#include <cstdint>
#include <list>
#include <vector>

// ---------- the cached lists ----------

// Every label, in text order as loaded; labels added since are at the end.
extern std::list<TLabelRecord> LabelList;
// Every vehicle, in the order of the vehicles table's current index (normally InternalID).
extern std::list<TVehicleRecord> VehicleList;
// The vehicle the person worked on last while the program runs (-1: none yet): the record windows
// note the vehicle they show, the report windows the one a report was made for.
extern int32_t LastVehicleID;
// Every fuel row and every service row, in VehicleIndex order.
extern std::list<TFuelRecord> FuelList;
extern std::list<TServiceRecord> ServiceList;

// ---------- labels ----------

// Rebuilds LabelList from the labels table (in LabelIndex order). LabelRec is left holding the last
// label read. The busy cursor shows meanwhile; the table is back on InternalID on every exit.
void LoadLabelList();
// Appends a copy of the record.
void AddToLabelList(const TLabelRecord& label);
// The text of the first cached label with that id; empty for -1 or an id that is not cached, so a
// record whose label was deleted shows a blank.
QString LabelText(int32_t id);
void FreeLabelList();
// Stores the text as a new label of the kind and appends it to LabelList. Answers the label as
// stored: its id, and its text cut to what the column keeps.
TLabelRecord StoreNewLabel(TLabelKind kind, const QString& text);

// The labels a window made through "Add New" for the record it edits. They belong to that record:
// saved, it keeps them; undone or cancelled, they go again, each one that nothing stored uses by
// then, so that the pick lists do not fill up with names the user gave up.
class TNewLabels {
public:
  void Add(int32_t labelId);
  // Takes over the labels of another list (a dialog confirmed into its window's record).
  void Adopt(TNewLabels& other);
  // The record was saved: the labels stay.
  void Keep() { ids.clear(); }
  // The record was given up: each label that no stored record uses is deleted and taken out of
  // LabelList. Answers the ids deleted, for the combos that list them.
  std::vector<int32_t> Drop();

private:
  std::vector<int32_t> ids;
};

// ---------- vehicles ----------

// Rebuilds VehicleList from the vehicles table, walked from its first row.
void LoadVehicleList();
// The text a vehicle is listed under in a vehicle combo: its year, make and model label texts
// joined by single blanks (an unknown label leaves its place empty, blanks included).
QString VehicleComboText(const TVehicleRecord& vehicle);
void FreeVehicleList();

// ---------- fuel and service rows ----------

// Rebuild the lists from their tables (VehicleIndex order); the table is back on InternalID on
// every exit. Views filled from the previous list are emptied first; their windows refill them.
void LoadFuelList();
void LoadServiceList();
void FreeFuelList();
void FreeServiceList();

// ---------- release hook ----------

// Called with the address of a cached list (&VehicleList, &FuelList, &ServiceList) just before a
// load or a free lets go of its records. One hook: the list views' registry sets it.
using TListReleaseHook = void (*)(const void* list);
void SetListReleaseHook(TListReleaseHook hook);
