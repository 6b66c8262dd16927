// The cached lists and the pick-list routines.
//
// The windows never show raw ids. Every label-valued field is a TLabelCombo whose entries are label
// texts with the label's InternalID attached, and the vehicle, fuel and service lists are drawn
// from in-memory copies of their tables. The lists below own their records; a list view row points
// at the cached record itself, so std::list is used for the addresses that stay put while the list
// grows. A cached list is only as fresh as its last load: saving or deleting rows leaves it as
// it was.
//
// A view filled by FillVehicleView, FillFuelView or FillServiceView is emptied by the next load or
// free of that list, in the same step, before the records go: a view is never left pointing at a
// record that no longer exists. Rows a window adds itself (AddRow of a record it appended to the
// list) belong to the same view and go with it.
//
// Everything works on fmTables and runs on the user-interface thread.
#pragma once

#include "core/auTools.h"
#include "core/auTypes.h"

#include <QString>
#include <cstdint>
#include <list>
#include <vector>

class QComboBox;
class TLabelCombo;
class TReportListView;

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

// ---------- label combos ----------

// Empties the combo and adds every cached label of the kind, in LabelList order. A plain combo (a
// drop-down list without typing) gets each label's id as the item's user data.
void FillLabelCombo(TLabelKind kind, TLabelCombo* combo);
void FillLabelCombo(TLabelKind kind, QComboBox* combo);
// For the moment the user leaves a label combo: a typed text that matches no entry (letter case
// ignored) is offered as a new label through ConfirmNewLabel; whatever the answer, the focus then
// goes where the user was moving it (back to the combo when that is gone or unavailable), as a
// Tab takes it. Answers the id of the label made, -1 when none was.
int32_t CheckNewLabel(TLabelCombo* combo, TLabelKind kind);
// Asks "Add New <caption> "<text>"" and, on Yes, stores the text as a new label of the kind, adds it
// to the combo's list and selects it, and appends it to LabelList. On No the text stays as typed.
// Answers the id of the label made, -1 when none was.
int32_t ConfirmNewLabel(TLabelCombo* combo, TLabelKind kind);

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

// ---------- combo selection ----------
// Both work on a TLabelCombo and on a plain combo whose items carry the id as their user data;
// a TLabelCombo passed as a plain combo is still treated as a TLabelCombo.

// -1 removes the selection and empties the text; an id that no entry carries leaves no selection.
void SelectComboID(TLabelCombo* combo, int32_t id);
void SelectComboID(QComboBox* combo, int32_t id);
// The id of the selected entry; -1 when none is selected or the text is empty.
int32_t SelectedComboID(TLabelCombo* combo);
int32_t SelectedComboID(QComboBox* combo);

// ---------- vehicles ----------

// Rebuilds VehicleList from the vehicles table, walked from its first row.
void LoadVehicleList();
// The text a vehicle is listed under in a vehicle combo: its year, make and model label texts
// joined by single blanks (an unknown label leaves its place empty, blanks included).
QString VehicleComboText(const TVehicleRecord& vehicle);
// Empties the combo and adds every cached vehicle, in list order, with its InternalID attached.
void FillVehicleCombo(TLabelCombo* combo);
void FillVehicleCombo(QComboBox* combo);
// Empties the view and adds one row per cached vehicle; each row points at the cached record. The
// view is emptied again when VehicleList is loaded or freed.
void FillVehicleView(TReportListView* view);
void FreeVehicleList();

// ---------- fuel and service rows ----------

// Rebuild the lists from their tables (VehicleIndex order); the table is back on InternalID on
// every exit. Views filled from the previous list are emptied first; their windows refill them.
void LoadFuelList();
void LoadServiceList();
// Empty the view and add, in list order, a row for each cached record of the vehicle.
void FillFuelView(TReportListView* view, int32_t vehicleId);
void FillServiceView(TReportListView* view, int32_t vehicleId);
void FreeFuelList();
void FreeServiceList();

// ---------- all lists ----------

// After the table files were replaced or rebuilt (a restore, finished or failed, or a pack): the
// label and vehicle lists are read again from the tables, the fuel and service lists too while a
// view lists them (otherwise they are let go, and the next window to list them reads them), and
// every view filled from a list is filled again from the new rows.
void ReloadCachedLists();
