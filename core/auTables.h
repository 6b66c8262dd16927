// The data module: the table engine, the eight tables and one record buffer per table.
//
// Two ways reach the rows, and nothing outside core drives a table's cursor itself:
// - the buffers: a find positions a table and copies the row into its buffer (FindRecord,
//   LoadRecord); the window reads or changes the buffer and writes it back (SaveRecord);
// - typed reads and writes: the rows of an index (the constants of core/auSchema.h), whole or
//   within a range of keys, as records (ForEach, Rows, FirstRow, LastRow, Row, HasRows), and
//   records written or removed by id (Write, Remove, RemoveRows), none of them moving a cursor
//   or touching a buffer.
// A change over several tables is one transaction (TTablesTransaction): it is committed to every
// table file whole, or not at all.
//
// Validation belongs to the windows and the record checks: nothing here checks what a record
// holds. Engine failures pass through as ff2::EEngineError; our own as ERovanta.
#pragma once

#include "core/auSchema.h"
#include "core/auTypes.h"
#include "engine/ffEngine.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

// What a long operation on the tables tells about its progress. The window layer shows it; tools
// that work without a display pass nothing.
class ITableProgress {
public:
  virtual ~ITableProgress() = default;
  // Before the first table, with the caption of the work ("Packing Tables").
  virtual void Started(const std::string& caption) = 0;
  // The percentage of the table in hand: 0 when each table starts, 100 once all are done. Called
  // often while a table is worked on, so it is the place to let pending window events run.
  virtual void Progress(int percent) = 0;
  // On every exit, success or failure.
  virtual void Finished() = 0;
};

class TfmTables {
public:
  // programFolder holds the "data" folder and "FF2.INI"; empty means the program's own folder
  // (QCoreApplication::applicationDirPath()). While an instance exists, fmTables points at it.
  explicit TfmTables(const std::string& programFolder = std::string());
  // Closes the database and all tables.
  ~TfmTables();
  TfmTables(const TfmTables&) = delete;
  TfmTables& operator=(const TfmTables&) = delete;

  const std::string& ProgramFolder() const { return programFolder; }
  std::string DataFolder() const; // ProgramFolder() + "/data"

  // Whether the tables are open.
  bool TablesActive();

  // ---- buffers ----
  TVehicleRecord VehicleRec;
  TPurchaseRecord PurchaseRec;
  TAccessoryRecord AccessoryRec;
  TInsuranceRecord InsuranceRec;
  TFuelRecord FuelRec;
  TServiceRecord ServiceRec;
  TLabelRecord LabelRec;
  TReminderRecord ReminderRec;

  void ClearBuffers();

  // ---- loading: the table's current row into its buffer ----
  void LoadRecord(TRecordKind kind);
  void LoadVehicle() { LoadRecord(rkVehicle); }
  void LoadLabel() { LoadRecord(rkLabel); }
  void LoadPurchase() { LoadRecord(rkPurchase); }
  void LoadAccessory() { LoadRecord(rkAccessory); }
  void LoadInsurance() { LoadRecord(rkInsurance); }
  void LoadFuel() { LoadRecord(rkFuel); }
  void LoadService() { LoadRecord(rkService); }
  void LoadReminder() { LoadRecord(rkReminder); }

  // ---- saving: the buffer as a row ----
  // A buffer whose InternalID is -1 is appended as a new row; otherwise the row with that
  // InternalID is edited, wherever the table's cursor stands. That row becomes current (a range on
  // the table is given up when the cursor had moved off it). A row that is no longer there raises
  // ERovanta and nothing is stored. The row's InternalID is put into the buffer and into newId.
  void SaveRecord(TRecordKind kind, int32_t& newId);
  void SaveVehicle(int32_t& newId) { SaveRecord(rkVehicle, newId); }
  void SaveLabel(int32_t& newId) { SaveRecord(rkLabel, newId); }
  void SavePurchase(int32_t& newId) { SaveRecord(rkPurchase, newId); }
  void SaveAccessory(int32_t& newId) { SaveRecord(rkAccessory, newId); }
  void SaveInsurance(int32_t& newId) { SaveRecord(rkInsurance, newId); }
  void SaveFuel(int32_t& newId) { SaveRecord(rkFuel, newId); }
  void SaveService(int32_t& newId) { SaveRecord(rkService, newId); }
  void SaveReminder(int32_t& newId) { SaveRecord(rkReminder, newId); }

  // ---- finding: true and the buffer loaded, or false and the buffer untouched ----
  // For rkPurchase and rkInsurance the id is the vehicle's (FindPurchaseOfVehicle,
  // FindInsuranceOfVehicle) and the first row of the vehicle is found; the index is InternalID
  // again afterwards, found or not, and the found row stays current so that a following save edits
  // it. For every other kind the id is the row's own InternalID. For rkLabel, an id missing from a
  // labels table that has rows raises "Unable to find Label Record. Contact Support"; an empty
  // labels table answers false.
  bool FindRecord(TRecordKind kind, int32_t id);
  bool FindVehicle(int32_t id) { return FindRecord(rkVehicle, id); }
  bool FindLabel(int32_t id) { return FindRecord(rkLabel, id); }
  bool FindAccessory(int32_t id) { return FindRecord(rkAccessory, id); }
  bool FindFuel(int32_t id) { return FindRecord(rkFuel, id); }
  bool FindService(int32_t id) { return FindRecord(rkService, id); }
  bool FindReminder(int32_t id) { return FindRecord(rkReminder, id); }
  bool FindPurchaseOfVehicle(int32_t vehicleId) { return FindRecord(rkPurchase, vehicleId); }
  bool FindInsuranceOfVehicle(int32_t vehicleId) { return FindRecord(rkInsurance, vehicleId); }

  // A vehicle read into `out`, or written from `record` (its row by InternalID, or a new one),
  // without touching VehicleRec; the vehicle table keeps its index and, where it can be found
  // again, its current row.
  bool ReadVehicle(int32_t id, TVehicleRecord& out);
  void WriteVehicle(TVehicleRecord& record);

  // ---- deleting; buffers and cached lists are not touched, nothing cascades ----
  // The row FindRecord would find for the id (with no error for a missing label); false when there
  // is none.
  bool DeleteRecord(TRecordKind kind, int32_t id);
  // Every row of the vehicle in a table of its records (fuel, service, accessories, ...).
  void DeleteRecordsOfVehicle(TRecordKind kind, int32_t vehicleId);
  bool DeleteVehicle(int32_t id) { return DeleteRecord(rkVehicle, id); }
  bool DeleteFuel(int32_t id) { return DeleteRecord(rkFuel, id); }
  bool DeleteService(int32_t id) { return DeleteRecord(rkService, id); }
  bool DeleteReminder(int32_t id) { return DeleteRecord(rkReminder, id); }
  bool DeletePurchaseOfVehicle(int32_t vehicleId) { return DeleteRecord(rkPurchase, vehicleId); }
  bool DeleteInsuranceOfVehicle(int32_t vehicleId) { return DeleteRecord(rkInsurance, vehicleId); }
  void DeleteFuelOfVehicle(int32_t vehicleId) { DeleteRecordsOfVehicle(rkFuel, vehicleId); }
  void DeleteServiceOfVehicle(int32_t vehicleId) { DeleteRecordsOfVehicle(rkService, vehicleId); }
  void DeleteAccessoriesOfVehicle(int32_t vehicleId) {
    DeleteRecordsOfVehicle(rkAccessory, vehicleId);
  }
  // The vehicle window's delete: the vehicle with its fuel, service, accessory, insurance and
  // purchase rows, in one transaction (its reminders stay, as they always have).
  void DeleteVehicleAndRecords(int32_t vehicleId);

  // ---- walking in the current index and range; the buffer is not loaded ----
  // First/Last: whether there is a current row. Next/Prior: false once past the end.
  bool MoveFirst(TRecordKind kind);
  bool MoveLast(TRecordKind kind);
  bool MoveNext(TRecordKind kind);
  bool MovePrior(TRecordKind kind);
  bool FirstVehicle() { return MoveFirst(rkVehicle); }
  bool NextVehicle() { return MoveNext(rkVehicle); }
  bool FirstLabel() { return MoveFirst(rkLabel); }
  bool NextLabel() { return MoveNext(rkLabel); }
  bool FirstAccessory() { return MoveFirst(rkAccessory); }
  bool NextAccessory() { return MoveNext(rkAccessory); }
  bool FirstFuel() { return MoveFirst(rkFuel); }
  bool NextFuel() { return MoveNext(rkFuel); }
  bool FirstService() { return MoveFirst(rkService); }
  bool NextService() { return MoveNext(rkService); }
  bool LastService() { return MoveLast(rkService); }
  bool PriorService() { return MovePrior(rkService); }
  bool FirstReminder() { return MoveFirst(rkReminder); }
  bool NextReminder() { return MoveNext(rkReminder); }
  bool LastReminder() { return MoveLast(rkReminder); }
  bool PriorReminder() { return MovePrior(rkReminder); }

  // ---- typed reads: no cursor moves, no buffer changes ----
  // The rows of an index in its order (key columns, then InternalID) within range, each given to
  // visit as a record. A table of an earlier version gives its newer columns as their empty
  // values. Visit must not change the table it walks: collect the rows with Rows first.
  template <class R>
  void ForEach(TIndex<R> index, const TKeyRange& range,
               const std::function<void(const std::type_identity_t<R>&)>& visit);
  // The same, forward or backward, until visit answers false.
  template <class R>
  void Walk(TIndex<R> index, const TKeyRange& range, bool forward,
            const std::function<bool(const std::type_identity_t<R>&)>& visit);
  template <class R> std::vector<R> Rows(TIndex<R> index, const TKeyRange& range = {});
  template <class R> std::optional<R> FirstRow(TIndex<R> index, const TKeyRange& range = {});
  template <class R> std::optional<R> LastRow(TIndex<R> index, const TKeyRange& range = {});
  // The row with that InternalID.
  template <class R> std::optional<R> Row(int32_t id);
  // Whether the index holds a row within range.
  template <class R> bool HasRows(TIndex<R> index, const TKeyRange& range);
  // The number of rows of a table.
  int64_t Count(TRecordKind kind);
  // Whether a record holds the label at the place.
  bool LabelUsedAt(const TLabelPlace& place, int32_t labelId);

  // ---- typed writes: no cursor moves, no buffer changes ----
  // A record whose InternalID is -1 becomes a new row, and its InternalID is set; any other
  // replaces the row with its InternalID, and one that is no longer there raises ERovanta and
  // nothing is stored.
  template <class R> void Write(R& record);
  // Removes the row with that InternalID; false when there is none.
  template <class R> bool Remove(int32_t id);
  // Removes every row of the index within range; answers how many.
  template <class R> int RemoveRows(TIndex<R> index, const TKeyRange& range);
  // Every record that holds label from holds label into instead, and label from is deleted, all in
  // one transaction. Both must be labels of one kind; ERovanta otherwise.
  void MergeLabel(int32_t from, int32_t into);

  // ---- database ----
  // Single-user mode, client settings, the alias "Rovanta" for the data folder. Answers true.
  bool OpenDatabase();
  // Opens the database and the tables in table list order, or closes them all. Before the first
  // table is read, a commit that a crash cut short is rolled back, and table files of an earlier
  // version gain the columns added since, all in one transaction. An error opening a table (a
  // missing file) is raised; tables opened before it stay open.
  void SetTablesActive(bool open);
  // Takes effect at the next opening of the tables.
  void SetTablesExclusive(bool exclusive);
  // For programs that only read, such as the report tool: opens the database on the given data
  // folder and every table in it. Unlike OpenDatabase it writes no client settings, and unlike a
  // first start it creates nothing: a missing folder or table file is an error naming it. No file
  // is written, not even to bring a table of an earlier version up to date (its newer columns read
  // as their empty values); only a commit that a crash cut short is rolled back. Every change is
  // refused.
  void OpenTablesForReading(const std::string& dataFolder);
  // For programs that change the records without the program's start, such as the import tool:
  // opens the database and every table as the program does, a table of an earlier version brought
  // up to date first. A missing folder or table file is an error naming it.
  void OpenTablesForChanging(const std::string& dataFolder);
  // Rebuilds every table file in table list order, telling progress (when given) how far it is.
  // The tables must be closed; the database is closed again on every exit.
  void PackAllTables(ITableProgress* progress = nullptr);

  // ---- engine objects ----
  ff2::TEngine engine;
  ff2::TDatabase kxdbnDataBase;

private:
  friend struct TTablesInternals;
  friend class TTablesTransaction;

  // The table of a record kind, and all tables in table list order.
  ff2::TTable& Table(TRecordKind kind);
  // What Write finds out about a table once for every time it is opened: where each column of
  // the record is, and the cells of a row to fill.
  struct TWriteShape {
    uint64_t openSerial = 0;
    std::vector<int> positions;
    ff2::TCells cells;
  };
  std::array<TWriteShape, 8> writeShapes;
  std::array<ff2::TTable*, 8> TableList();
  // Calls visit with the buffer of the kind, whose type is the kind's record type.
  template <class F> void WithBuffer(TRecordKind kind, F&& visit);
  void OpenTables(const std::string& dataFolder, bool readOnly);
  // The first or the last row of the index within range.
  template <class R> std::optional<R> EndRow(TIndex<R> index, const TKeyRange& range, bool first);
  // The walk under every typed read.
  template <class R>
  void WalkIndex(const char* index, const TKeyRange& range, bool forward,
                 const std::function<bool(const std::type_identity_t<R>&)>& visit);

  std::string programFolder;

  // ---- the tables, in table list order ----
  ff2::TTable tblLabels_;
  ff2::TTable tblVehicles_;
  ff2::TTable tblReminder_;
  ff2::TTable tblAcc_;
  ff2::TTable tblService_;
  ff2::TTable tblFuel_;
  ff2::TTable tblPurchase_;
  ff2::TTable tblInsurance_;
};

template <class R>
void TfmTables::ForEach(TIndex<R> index, const TKeyRange& range,
                        const std::function<void(const std::type_identity_t<R>&)>& visit) {
  WalkIndex<R>(index.name, range, true, [&visit](const R& r) {
    visit(r);
    return true;
  });
}

template <class R>
void TfmTables::Walk(TIndex<R> index, const TKeyRange& range, bool forward,
                     const std::function<bool(const std::type_identity_t<R>&)>& visit) {
  WalkIndex<R>(index.name, range, forward, visit);
}

template <class R> std::vector<R> TfmTables::Rows(TIndex<R> index, const TKeyRange& range) {
  std::vector<R> rows;
  ForEach<R>(index, range, [&rows](const R& r) { rows.push_back(r); });
  return rows;
}

template <class R>
std::optional<R> TfmTables::EndRow(TIndex<R> index, const TKeyRange& range, bool first) {
  std::optional<R> found;
  WalkIndex<R>(index.name, range, first, [&found](const R& r) {
    found = r;
    return false;
  });
  return found;
}

template <class R> std::optional<R> TfmTables::FirstRow(TIndex<R> index, const TKeyRange& range) {
  return EndRow(index, range, true);
}

template <class R> std::optional<R> TfmTables::LastRow(TIndex<R> index, const TKeyRange& range) {
  return EndRow(index, range, false);
}

template <class R> std::optional<R> TfmTables::Row(int32_t id) {
  return FirstRow(ixKey<R>, TKeyRange::Equal({IdKey(id)}));
}

template <class R> bool TfmTables::HasRows(TIndex<R> index, const TKeyRange& range) {
  return FirstRow(index, range).has_value();
}

template <class R> int TfmTables::RemoveRows(TIndex<R> index, const TKeyRange& range) {
  int removed = 0;
  for (const R& r : Rows(index, range))
    removed += Remove<R>(r.InternalID) ? 1 : 0;
  return removed;
}

// The data module while it exists; nullptr otherwise.
extern TfmTables* fmTables;
// The data module; an ERovanta when it does not exist (nothing can be read or written then).
TfmTables& RequireTables();

// Changes to several tables that stand or fall together (a vehicle and the rows that belong to
// it, an import, a unit conversion). Commit writes every change to every table file at once,
// through the engine's commit over several files: a crash, a kill or a full disk at any moment
// leaves all of it or none. A scope left without Commit (an error on the way) rolls it all back.
// Transactions nest: an inner one commits into the outer, which alone writes the files. A failed
// Commit raises ERovanta saying why, with nothing of the change kept.
class TTablesTransaction {
public:
  explicit TTablesTransaction(TfmTables& tables);
  ~TTablesTransaction();
  TTablesTransaction(const TTablesTransaction&) = delete;
  TTablesTransaction& operator=(const TTablesTransaction&) = delete;

  void Commit();

private:
  TfmTables& tables;
  bool open = false;
};
