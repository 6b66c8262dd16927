// A record window with a list of the picked vehicle's records beside the vehicle list (fuel
// purchases, service records). Clicking a vehicle lists its records; clicking a record loads it for
// change; Save puts the stored record into the cached list and the record list, Delete takes it
// out of the table, the cache and the list. Delete acts only on the record shown in the entry
// block, and only while that record's row is the record list's current row.
#pragma once

#include "core/auLabelList.h"
#include "core/auTables.h"
#include "core/auTools.h"
#include "records/auRecordWindow.h"
#include "widgets/TReportListView.h"
#include "widgets/busyCursor.h"
#include "widgets/dialogService.h"

#include <QCoreApplication>
#include <list>

template <class TRecord> class TRecordListWindow : public TfmRecordWindow {
public:
  // Where the window's records live and what it tells the user about them.
  struct TRecordTable {
    TRecordKind kind;
    TRecord TfmTables::*buffer;
    std::list<TRecord>* cache;
    bool (TfmTables::*find)(int32_t);
    bool (TfmTables::*remove)(int32_t);
    void (*fillView)(TReportListView*, int32_t);
    void (*reloadOnVehicleClick)(); // nullptr: the cache is loaded once, when the window is made
    void (*check)(const TRecord&);
    // Both marked with QT_TRANSLATE_NOOP in the "TfmRecordWindow" context, translated when shown.
    const char* notFound;
    // The question before a delete, naming the record.
    QString (*deleteQuestion)(const TRecord&);
    const char* deleteFailed;
  };

protected:
  TRecordListWindow(const TOptions& options, const TRecordTable& recordTable, QWidget* parent)
      : TfmRecordWindow(options, parent), table(recordTable) {}

  TRecord& Buffer() const { return RequireTables().*table.buffer; }
  TRecord* CurrentRecord() const { return static_cast<TRecord*>(rvRecords->CurrentRow()); }

  bool NewAllowed() const override { return CurrentVehicle() != nullptr; }
  bool DeleteAllowed() const override { return ShownRecord() != nullptr; }

  // The stored record the entry block shows, when its row is the current one; nullptr while the
  // fields show no stored record (cleared, or a new one not saved yet).
  TRecord* ShownRecord() const {
    TRecord* current = CurrentRecord();
    if (IsNewRecord() || !current || shownId == -1 || current->InternalID != shownId)
      return nullptr;
    return current;
  }

  // Browsing keeps the buffer as it is; a record picked for change is loaded; anything else starts
  // from cleared buffers. The entry block is enabled exactly for a change.
  bool PrepareBuffer(bool edit) override {
    TfmTables& tables = RequireTables();
    if (!IsNewRecord() && !edit)
      return false;
    const TRecord* current = CurrentRecord();
    if (!IsNewRecord() && current) {
      if (current->InternalID == -1)
        throw ERovanta(QCoreApplication::translate("TfmRecordWindow", table.notFound));
      (tables.*table.find)(current->InternalID);
      shownId = current->InternalID;
      return true;
    }
    tables.ClearBuffers();
    shownId = -1;
    return edit;
  }

  // The record and what StoreWith writes beside it go in one transaction; the cached list and the
  // record list follow once it is committed.
  void StoreEntry() override {
    TfmTables& tables = RequireTables();
    CollectEntry();
    table.check(Buffer());
    int32_t newId = -1;
    const int32_t storedId = Buffer().InternalID;
    try {
      TTablesTransaction together(tables);
      tables.SaveRecord(table.kind, newId);
      StoreWith(Buffer());
      together.Commit();
    } catch (...) {
      // Nothing was kept: a record appended on the way is no row to edit next time.
      Buffer().InternalID = storedId;
      throw;
    }
    Buffer().InternalID = newId;
    shownId = newId;
    UpdateRecordList(IsNewRecord(), false);
  }
  // Rows of the same change as the record just saved, written in its transaction.
  virtual void StoreWith(const TRecord&) {}

  // Brings the cached list and the record list in line with the buffer after a save or a delete.
  void UpdateRecordList(bool added, bool deleted) {
    TRecordClickHold quiet(*this);
    if (added) {
      // Added outside an update, so that the new row is in the list when it is made current.
      table.cache->push_back(Buffer());
      rvRecords->AddRow(&table.cache->back());
      rvRecords->SetCurrentRow(&table.cache->back());
      return;
    }
    rvRecords->BeginUpdate();
    TAtExit repaint([this] { rvRecords->EndUpdate(); });
    TRecord* current = CurrentRecord();
    if (deleted) {
      if (!current)
        return;
      rvRecords->RemoveRow(current);
      table.cache->remove_if([current](const TRecord& r) { return &r == current; });
    } else if (current) {
      *current = Buffer();
      rvRecords->Refresh();
      rvRecords->Resort();
    }
  }

public:
  void rvAutosClick() override {
    const int32_t vehicleId = CurrentVehicleID();
    if (vehicleId == -1) {
      rvRecords->Clear();
    } else {
      TBusyCursor busy;
      if (table.reloadOnVehicleClick)
        table.reloadOnVehicleClick();
      table.fillView(rvRecords, vehicleId);
    }
    RequireTables().ClearBuffers();
    shownId = -1;
    ShowEntry(false);
  }

  void rvRecordsClick() override {
    if (!table.cache->empty() && CurrentRecord())
      ShowEntry(true);
  }

  void btnDeleteClick() override {
    const TRecord* shown = ShownRecord();
    if (!shown)
      return;
    const int32_t id = shown->InternalID;
    if (!Dialogs().ConfirmDefaultNo(table.deleteQuestion(*shown)))
      return;
    if (!(RequireTables().*table.remove)(id)) {
      Dialogs().Message(QCoreApplication::translate("TfmRecordWindow", table.deleteFailed));
      return;
    }
    UpdateRecordList(false, true);
    RequireTables().ClearBuffers();
    shownId = -1;
    ShowEntry(false);
  }

private:
  TRecordTable table;
  int32_t shownId = -1; // InternalID of the stored record the entry block shows, -1: none
};
