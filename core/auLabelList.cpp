#include "core/auLabelList.h"

#include "core/auTables.h"
#include "widgets/TEnterNavigator.h"
#include "widgets/TLabelCombo.h"
#include "widgets/TReportListView.h"
#include "widgets/busyCursor.h"
#include "widgets/dialogService.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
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

// The id a plain combo (one that is no TLabelCombo) carries with each item.
constexpr int kPlainIdRole = Qt::UserRole;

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

void NoteViewOfList(TReportListView* view, const void* list, int32_t vehicleId = -1) {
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

// Empties every view filled from the list; called before the list's records go.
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

// ---------- label combos ----------

void FillLabelCombo(TLabelKind kind, TLabelCombo* combo) {
  combo->Clear();
  for (const TLabelRecord& label : LabelList)
    if (label.Kind == kind)
      combo->AddItem(label.Label.ToQString(), label.InternalID);
}

void FillLabelCombo(TLabelKind kind, QComboBox* combo) {
  if (auto* labelCombo = qobject_cast<TLabelCombo*>(combo)) {
    FillLabelCombo(kind, labelCombo);
    return;
  }
  combo->clear();
  for (const TLabelRecord& label : LabelList)
    if (label.Kind == kind)
      combo->addItem(label.Label.ToQString(), label.InternalID);
}

int32_t CheckNewLabel(TLabelCombo* combo, TLabelKind kind) {
  const QString text = combo->Text();
  if (text.isEmpty() || combo->IndexOfText(text) >= 0)
    return -1;
  // The focus has already moved on (Tab, Enter or click) when the combo is left; after the
  // question it goes there again, as a Tab takes it, so that what the user types next replaces the
  // field's text. The question runs a local event loop: either may be gone when it returns.
  TAtExit focusOn([guard = QPointer<TLabelCombo>(combo),
                   next = QPointer<QWidget>(QApplication::focusWidget())] {
    if (next && next != guard && next->isVisible() && next->isEnabled())
      TEnterNavigator::FocusAsByTab(next);
    else if (guard)
      guard->setFocus(Qt::OtherFocusReason);
  });
  return ConfirmNewLabel(combo, kind);
}

int32_t ConfirmNewLabel(TLabelCombo* combo, TLabelKind kind) {
  const QString caption = QString::fromUtf8(LabelKindCaption(kind));
  const QString typed = combo->Text();
  if (typed.isEmpty())
    return -1;
  QPointer<TLabelCombo> guard(combo);
  if (!Dialogs().Confirm(QStringLiteral("Add New ") + caption + QStringLiteral(" \"") + typed +
                         QLatin1Char('"')))
    return -1;

  TfmTables& tables = RequireTables();
  tables.LabelRec.Kind = kind;
  tables.LabelRec.Label = typed;
  tables.LabelRec.InternalID = -1;
  int32_t newId = -1;
  tables.SaveRecord(rkLabel, newId);

  // The label keeps at most 50 characters; the combo shows what was stored, so that what the user
  // sees now is what every window shows later.
  const QString stored = tables.LabelRec.Label.ToQString();
  AddToLabelList(tables.LabelRec);
  if (!guard)
    return newId; // the label is stored and cached; there is no combo left to show it
  int index = combo->IndexOfText(stored);
  if (index < 0) {
    combo->AddItem(stored, newId);
    index = combo->Count() - 1;
  }
  combo->SetSelectedIndex(index);
  combo->SetText(stored);
  return newId;
}

void TNewLabels::Add(int32_t labelId) {
  if (labelId != -1 && std::find(ids.begin(), ids.end(), labelId) == ids.end())
    ids.push_back(labelId);
}

void TNewLabels::Adopt(TNewLabels& other) {
  for (int32_t id : other.ids)
    Add(id);
  other.ids.clear();
}

std::vector<int32_t> TNewLabels::Drop() {
  std::vector<int32_t> dropped;
  const std::vector<int32_t> given = std::exchange(ids, {});
  TfmTables& tables = RequireTables();
  for (int32_t id : given) {
    const std::optional<TLabelRecord> label = tables.Row<TLabelRecord>(id);
    if (!label)
      continue; // gone already (the label editor)
    const std::vector<TLabelPlace>& places = LabelPlaces(static_cast<TLabelKind>(label->Kind));
    const bool used = std::any_of(places.begin(), places.end(), [&](const TLabelPlace& place) {
      return tables.LabelUsedAt(place, id);
    });
    if (used || !tables.Remove<TLabelRecord>(id))
      continue;
    LabelList.remove_if([id](const TLabelRecord& l) { return l.InternalID == id; });
    dropped.push_back(id);
  }
  return dropped;
}

// ---------- combo selection ----------

void SelectComboID(TLabelCombo* combo, int32_t id) {
  combo->SetSelectedIndex(id == -1 ? -1 : combo->IndexOfId(id));
}

void SelectComboID(QComboBox* combo, int32_t id) {
  if (auto* labelCombo = qobject_cast<TLabelCombo*>(combo)) {
    SelectComboID(labelCombo, id);
    return;
  }
  combo->setCurrentIndex(id == -1 ? -1 : combo->findData(id, kPlainIdRole));
  if (combo->currentIndex() < 0 && combo->isEditable())
    combo->setEditText(QString());
}

int32_t SelectedComboID(TLabelCombo* combo) {
  if (combo->Text().isEmpty())
    return -1;
  const int index = combo->SelectedIndex();
  return index < 0 ? -1 : combo->ItemId(index);
}

int32_t SelectedComboID(QComboBox* combo) {
  if (auto* labelCombo = qobject_cast<TLabelCombo*>(combo))
    return SelectedComboID(labelCombo);
  const int index = combo->currentIndex();
  if (index < 0 || combo->currentText().isEmpty())
    return -1;
  // An editable combo keeps its current item while the user types another text.
  if (combo->isEditable() && combo->currentText() != combo->itemText(index))
    return -1;
  const QVariant id = combo->itemData(index, kPlainIdRole);
  return id.isValid() ? id.toInt() : -1;
}

// ---------- vehicles ----------

void LoadVehicleList() {
  TfmTables& tables = RequireTables();
  ReleaseViewsOf(&VehicleList);
  VehicleList.clear();
  for (bool more = tables.FirstVehicle(); more; more = tables.NextVehicle()) {
    tables.LoadRecord(rkVehicle);
    VehicleList.push_back(tables.VehicleRec);
  }
}

QString VehicleComboText(const TVehicleRecord& vehicle) {
  return LabelText(vehicle.Year) + QLatin1Char(' ') + LabelText(vehicle.Make) + QLatin1Char(' ') +
         LabelText(vehicle.Model);
}

void FillVehicleCombo(TLabelCombo* combo) {
  combo->Clear();
  for (const TVehicleRecord& vehicle : VehicleList)
    combo->AddItem(VehicleComboText(vehicle), vehicle.InternalID);
}

void FillVehicleCombo(QComboBox* combo) {
  if (auto* labelCombo = qobject_cast<TLabelCombo*>(combo)) {
    FillVehicleCombo(labelCombo);
    return;
  }
  combo->clear();
  for (const TVehicleRecord& vehicle : VehicleList)
    combo->addItem(VehicleComboText(vehicle), vehicle.InternalID);
}

void FillVehicleView(TReportListView* view) {
  NoteViewOfList(view, &VehicleList);
  view->Clear();
  view->BeginUpdate();
  TAtExit repaint([view] { view->EndUpdate(); });
  for (TVehicleRecord& vehicle : VehicleList)
    view->AddRow(&vehicle);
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

void FillFuelView(TReportListView* view, int32_t vehicleId) {
  FillRowsOfVehicle(view, FuelList, vehicleId);
}

void FillServiceView(TReportListView* view, int32_t vehicleId) {
  FillRowsOfVehicle(view, ServiceList, vehicleId);
}

void FreeFuelList() {
  ReleaseViewsOf(&FuelList);
  FuelList.clear();
}

void FreeServiceList() {
  ReleaseViewsOf(&ServiceList);
  ServiceList.clear();
}

// ---------- all lists ----------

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
