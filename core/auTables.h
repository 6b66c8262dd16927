// The data module: the table engine, the eight tables and one record buffer per table. Windows,
// reports and reminders position a table with a find or walking operation, copy the row into the
// buffer (LoadRecord), read or change the buffer, and write it back (SaveRecord).
//
// Validation belongs to the windows: nothing here checks what a buffer holds. Engine failures
// pass through as ff2::EEngineError; our own as ERovanta.
#pragma once

#include "core/auTypes.h"
#include "engine/ffEngine.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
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

  // ---- engine objects ----
  ff2::TEngine engine;
  ff2::TDatabase kxdbnDataBase;

  // ---- the tables, in table list order ----
  ff2::TTable tblLabels_;
  ff2::TTable tblVehicles_;
  ff2::TTable tblReminder_;
  ff2::TTable tblAcc_;
  ff2::TTable tblService_;
  ff2::TTable tblFuel_;
  ff2::TTable tblPurchase_;
  ff2::TTable tblInsurance_;

  // The table of a record kind, and all tables in table list order.
  ff2::TTable& Table(TRecordKind kind);
  std::array<ff2::TTable*, 8> TableList();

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
  void LoadVehicle();
  void LoadLabel();
  void LoadPurchase();
  void LoadAccessory();
  void LoadInsurance();
  void LoadFuel();
  void LoadService();
  void LoadReminder();

  // ---- saving: the buffer as a row ----
  // A buffer whose InternalID is -1 is appended as a new row; otherwise the row with that
  // InternalID is edited, wherever the table's cursor stands. That row becomes current (a range on
  // the table is given up when the cursor had moved off it). A row that is no longer there raises
  // ERovanta and nothing is stored. The row's InternalID is put into the buffer and into newId.
  void SaveRecord(TRecordKind kind, int32_t& newId);
  void SaveVehicle(int32_t& newId);
  void SaveLabel(int32_t& newId);
  void SavePurchase(int32_t& newId);
  void SaveAccessory(int32_t& newId);
  void SaveInsurance(int32_t& newId);
  void SaveFuel(int32_t& newId);
  void SaveService(int32_t& newId);
  void SaveReminder(int32_t& newId);

  // ---- finding: true and the buffer loaded, or false and the buffer untouched ----
  // For rkPurchase and rkInsurance the id is the vehicle's (FindPurchaseOfVehicle,
  // FindInsuranceOfVehicle); for every other kind it is the row's own InternalID.
  bool FindRecord(TRecordKind kind, int32_t id);
  bool FindVehicle(int32_t id);
  // Raises "Unable to find Label Record. Contact Support" for an id missing from a labels table
  // that has rows; an empty labels table answers false.
  bool FindLabel(int32_t id);
  bool FindAccessory(int32_t id);
  bool FindFuel(int32_t id);
  bool FindService(int32_t id);
  bool FindReminder(int32_t id);
  // The first row of the vehicle; the index is InternalID again afterwards, found or not, and the
  // found row stays current so that a following save edits it.
  bool FindPurchaseOfVehicle(int32_t vehicleId);
  bool FindInsuranceOfVehicle(int32_t vehicleId);

  // A vehicle read into `out`, or written from `record` (its row by InternalID, or a new one),
  // without touching VehicleRec; the vehicle table keeps its index and, where it can be found
  // again, its current row.
  bool ReadVehicle(int32_t id, TVehicleRecord& out);
  void WriteVehicle(TVehicleRecord& record);

  // ---- deleting; buffers and cached lists are not touched, nothing cascades ----
  bool DeleteVehicle(int32_t id);
  bool DeleteFuel(int32_t id);
  bool DeleteService(int32_t id);
  bool DeleteReminder(int32_t id);
  bool DeletePurchaseOfVehicle(int32_t vehicleId);
  bool DeleteInsuranceOfVehicle(int32_t vehicleId);
  void DeleteFuelOfVehicle(int32_t vehicleId);
  void DeleteServiceOfVehicle(int32_t vehicleId);
  void DeleteAccessoriesOfVehicle(int32_t vehicleId);

  // ---- walking in the current index and range; the buffer is not loaded ----
  // First/Last: whether there is a current row. Next/Prior: false once past the end.
  bool FirstVehicle();
  bool NextVehicle();
  bool FirstLabel();
  bool NextLabel();
  bool FirstAccessory();
  bool NextAccessory();
  bool FirstFuel();
  bool NextFuel();
  bool FirstService();
  bool NextService();
  bool LastService();
  bool PriorService();
  bool FirstReminder();
  bool NextReminder();
  bool LastReminder();
  bool PriorReminder();

  // ---- database ----
  // Single-user mode, client settings, the alias "Rovanta" for the data folder. Answers true.
  bool OpenDatabase();
  // Opens the database and the tables in table list order, or closes them all. An error opening a
  // table (a missing file) is raised; tables opened before it stay open.
  void SetTablesActive(bool open);
  // Takes effect at the next opening of the tables.
  void SetTablesExclusive(bool exclusive);
  // For programs that only read, such as the report tool: opens the database on the given data
  // folder and every table in it. Unlike OpenDatabase it writes no client settings, and unlike a
  // first start it creates nothing: a missing folder or table file is an error naming it. Callers
  // only find, walk and load, so no table file changes.
  void OpenTablesForReading(const std::string& dataFolder);
  // Rebuilds every table file in table list order, telling progress (when given) how far it is.
  // The tables must be closed; the database is closed again on every exit.
  void PackAllTables(ITableProgress* progress = nullptr);

private:
  std::string programFolder;
};

// The data module while it exists; nullptr otherwise.
extern TfmTables* fmTables;

// Changes to several tables that stand or fall together (a vehicle and the rows that belong to it).
// Every table given starts a transaction; Commit writes them in the order given, and a scope left
// without Commit (an error on the way) rolls every one back, so no half of the change is kept.
// Each table is a file of its own: Commit writes the first tables given first, so callers put the
// dependent rows before the row they depend on.
class TTablesTransaction {
public:
  TTablesTransaction(TfmTables& tables, std::initializer_list<TRecordKind> kinds);
  ~TTablesTransaction();
  TTablesTransaction(const TTablesTransaction&) = delete;
  TTablesTransaction& operator=(const TTablesTransaction&) = delete;

  void Commit();

private:
  void RollbackOpen();
  std::vector<ff2::TTable*> tables;
};
