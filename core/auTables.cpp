#include "core/auTables.h"

#include "core/auProgress.h"
#include "widgets/busyCursor.h"

#include <QApplication>
#include <QCoreApplication>
#include <chrono>
#include <memory>
#include <thread>

TfmTables* fmTables = nullptr;

namespace {

constexpr const char* KeyIndex = "InternalID";
constexpr const char* VehicleIndex = "VehicleIndex";

void ProcessPendingEvents() {
  if (QCoreApplication::instance())
    QCoreApplication::processEvents();
}

int32_t DateOf(ff2::TTable& t, const char* column) {
  return DateTimeToDayNumber(t.AsDateTime(column));
}

void SetDate(ff2::TTable& t, const char* column, int32_t day) {
  t.SetDateTime(column, DayNumberToDateTime(day));
}

// Writes one buffer as a row: a new row for a buffer not stored yet (InternalID -1), otherwise the
// table's current row. A failed post leaves no half-written row pending on the cursor.
class TRowWriter {
public:
  TRowWriter(ff2::TTable& table, int32_t internalId) : t(table) {
    if (internalId == -1)
      t.Append();
    else
      t.Edit();
  }
  ~TRowWriter() {
    if (t.Editing()) {
      try {
        t.Cancel();
      } catch (...) {
      }
    }
  }
  TRowWriter(const TRowWriter&) = delete;
  TRowWriter& operator=(const TRowWriter&) = delete;

  ff2::TTable& operator*() { return t; }
  ff2::TTable* operator->() { return &t; }

  // Posts the row; its InternalID goes into the buffer and newId.
  void Post(int32_t& bufferId, int32_t& newId) {
    t.Post();
    newId = t.AsInteger(KeyIndex);
    bufferId = newId;
  }

private:
  ff2::TTable& t;
};

// Switches a table to an index for the length of a scope and back to InternalID on every exit.
// Switching keeps the current row, so a row found under the other index stays current.
class TIndexScope {
public:
  TIndexScope(ff2::TTable& table, const char* index) : t(table) { t.SetIndexName(index); }
  ~TIndexScope() {
    try {
      t.SetIndexName(KeyIndex);
    } catch (...) {
    }
  }
  TIndexScope(const TIndexScope&) = delete;
  TIndexScope& operator=(const TIndexScope&) = delete;

private:
  ff2::TTable& t;
};

// The common part of every find and delete: an empty table is answered without a search.
bool Locate(ff2::TTable& t, int32_t key) {
  if (t.RecordCount() == 0)
    return false;
  return t.FindKey(static_cast<int64_t>(key));
}

bool LocateById(ff2::TTable& t, int32_t id) {
  t.SetIndexName(KeyIndex);
  return Locate(t, id);
}

bool DeleteById(ff2::TTable& t, int32_t id) {
  if (!LocateById(t, id))
    return false;
  t.Delete();
  return true;
}

bool DeleteFirstOfVehicle(ff2::TTable& t, int32_t vehicleId) {
  TIndexScope scope(t, VehicleIndex);
  if (!Locate(t, vehicleId))
    return false;
  t.Delete();
  return true;
}

void DeleteAllOfVehicle(ff2::TTable& t, int32_t vehicleId) {
  TIndexScope scope(t, VehicleIndex);
  while (Locate(t, vehicleId))
    t.Delete();
}

bool First(ff2::TTable& t) {
  t.First();
  return t.HasCurrentRow();
}
bool Last(ff2::TTable& t) {
  t.Last();
  return t.HasCurrentRow();
}
bool Next(ff2::TTable& t) {
  t.Next();
  return !t.Eof() && t.HasCurrentRow();
}
bool Prior(ff2::TTable& t) {
  t.Prior();
  return !t.Bof() && t.HasCurrentRow();
}

} // namespace

// ---------- life ----------

TfmTables::TfmTables(const std::string& folder)
    : kxdbnDataBase(engine), tblLabels_(kxdbnDataBase, TableName(rkLabel)),
      tblVehicles_(kxdbnDataBase, TableName(rkVehicle)),
      tblReminder_(kxdbnDataBase, TableName(rkReminder)),
      tblAcc_(kxdbnDataBase, TableName(rkAccessory)),
      tblService_(kxdbnDataBase, TableName(rkService)),
      tblFuel_(kxdbnDataBase, TableName(rkFuel)),
      tblPurchase_(kxdbnDataBase, TableName(rkPurchase)),
      tblInsurance_(kxdbnDataBase, TableName(rkInsurance)) {
  programFolder = folder.empty() ? QCoreApplication::applicationDirPath().toStdString() : folder;
  while (programFolder.size() > 1 && programFolder.back() == '/')
    programFolder.pop_back();
  fmTables = this;
}

TfmTables::~TfmTables() {
  // Events are not run here: the windows that could react to them are going away too.
  try {
    for (ff2::TTable* t : TableList())
      if (t->Active())
        t->Close();
    if (kxdbnDataBase.Active())
      kxdbnDataBase.Close();
  } catch (...) {
  }
  if (fmTables == this)
    fmTables = nullptr;
}

std::string TfmTables::DataFolder() const { return programFolder + "/data"; }

ff2::TTable& TfmTables::Table(TRecordKind kind) {
  switch (kind) {
  case rkVehicle:
    return tblVehicles_;
  case rkLabel:
    return tblLabels_;
  case rkPurchase:
    return tblPurchase_;
  case rkAccessory:
    return tblAcc_;
  case rkInsurance:
    return tblInsurance_;
  case rkFuel:
    return tblFuel_;
  case rkService:
    return tblService_;
  case rkReminder:
    return tblReminder_;
  }
  throw ERovanta("Unknown record kind " + std::to_string(static_cast<int>(kind)));
}

std::array<ff2::TTable*, 8> TfmTables::TableList() {
  return {&tblLabels_, &tblVehicles_, &tblReminder_, &tblAcc_,
          &tblService_, &tblFuel_,     &tblPurchase_, &tblInsurance_};
}

void TfmTables::ClearBuffers() {
  VehicleRec.Clear();
  PurchaseRec.Clear();
  AccessoryRec.Clear();
  InsuranceRec.Clear();
  FuelRec.Clear();
  ServiceRec.Clear();
  LabelRec.Clear();
  ReminderRec.Clear();
}

// ---------- loading ----------

void TfmTables::LoadRecord(TRecordKind kind) {
  switch (kind) {
  case rkVehicle:
    return LoadVehicle();
  case rkLabel:
    return LoadLabel();
  case rkPurchase:
    return LoadPurchase();
  case rkAccessory:
    return LoadAccessory();
  case rkInsurance:
    return LoadInsurance();
  case rkFuel:
    return LoadFuel();
  case rkService:
    return LoadService();
  case rkReminder:
    return LoadReminder();
  }
  throw ERovanta("Unknown record kind " + std::to_string(static_cast<int>(kind)));
}

void TfmTables::LoadVehicle() {
  ff2::TTable& t = tblVehicles_;
  TVehicleRecord& r = VehicleRec;
  r.InternalID = t.AsInteger("InternalID");
  r.Name = t.AsString("Name");
  r.Make = t.AsInteger("Make");
  r.Model = t.AsInteger("Model");
  r.Year = t.AsInteger("Year");
  r.IDNr = t.AsString("IDNr");
  r.LicenseNr = t.AsString("LicenseNr");
  r.RegDate = DateOf(t, "RegDate");
  r.RegFee = t.AsFloat("RegFee");
  r.Comments = t.AsString("Comments");
  r.Driver = t.AsInteger("Driver");
}

void TfmTables::LoadLabel() {
  ff2::TTable& t = tblLabels_;
  TLabelRecord& r = LabelRec;
  r.InternalID = t.AsInteger("InternalID");
  r.Label = t.AsString("Label");
  r.Kind = static_cast<uint8_t>(t.AsInteger("Kind"));
}

void TfmTables::LoadPurchase() {
  ff2::TTable& t = tblPurchase_;
  TPurchaseRecord& r = PurchaseRec;
  r.InternalID = t.AsInteger("InternalID");
  r.VehicleIntID = t.AsInteger("VehicleIntID");
  r.FromIntID = t.AsInteger("FromIntID");
  r.Address = t.AsString("Address");
  r.City = t.AsString("City");
  r.State = t.AsInteger("State");
  r.Zip = t.AsString("Zip");
  r.Telephone = t.AsString("Telephone");
  r.PurchaseDate = DateOf(t, "PurchaseDate");
  r.Person = t.AsString("Person");
  r.Email = t.AsString("Email");
  r.URL = t.AsString("URL");
  r.Comments = t.AsString("Comments");
  r.Price = t.AsFloat("Price");
  r.Tax = t.AsFloat("Tax");
}

void TfmTables::LoadAccessory() {
  ff2::TTable& t = tblAcc_;
  TAccessoryRecord& r = AccessoryRec;
  r.InternalID = t.AsInteger("InternalID");
  r.VehicleIntID = t.AsInteger("VehicleIntID");
  r.ACCIntID = t.AsInteger("ACCIntID");
  r.Price = t.AsFloat("Price");
}

void TfmTables::LoadInsurance() {
  ff2::TTable& t = tblInsurance_;
  TInsuranceRecord& r = InsuranceRec;
  r.InternalID = t.AsInteger("InternalID");
  r.VehicleIntID = t.AsInteger("VehicleIntID");
  r.AgentIntID = t.AsInteger("AgentIntID");
  r.Address = t.AsString("Address");
  r.City = t.AsString("City");
  r.State = t.AsInteger("State");
  r.Zip = t.AsString("Zip");
  r.Telephone = t.AsString("Telephone");
  r.Fax = t.AsString("Fax");
  r.ExpireDate = DateOf(t, "ExpireDate");
  r.Email = t.AsString("Email");
  r.URL = t.AsString("URL");
  r.Comments = t.AsString("Comments");
  r.CarrierIntID = t.AsInteger("CarrierIntID");
}

void TfmTables::LoadFuel() {
  ff2::TTable& t = tblFuel_;
  TFuelRecord& r = FuelRec;
  r.InternalID = t.AsInteger("InternalID");
  r.VehicleIntID = t.AsInteger("VehicleIntID");
  r.Date = DateOf(t, "Date");
  r.LastOdom = t.AsFloat("LastOdom");
  r.ThisOdom = t.AsFloat("ThisOdom");
  r.StationIntID = t.AsInteger("StationIntID");
  r.Gallons = t.AsFloat("Gallons");
  r.Amount = t.AsFloat("Amount");
  r.Comments = t.AsString("Comments");
}

void TfmTables::LoadService() {
  ff2::TTable& t = tblService_;
  TServiceRecord& r = ServiceRec;
  r.InternalID = t.AsInteger("InternalID");
  r.VehicleIntID = t.AsInteger("VehicleIntID");
  r.Date = DateOf(t, "Date");
  r.Invoice = t.AsString("Invoice");
  r.Odom = t.AsFloat("Odom");
  r.StationIntID = t.AsInteger("StationIntID");
  r.TechIntID = t.AsInteger("TechIntID");
  r.ItemIntId = t.AsInteger("ItemIntId");
  r.Cost = t.AsFloat("Cost");
  r.Comments = t.AsString("Comments");
}

void TfmTables::LoadReminder() {
  ff2::TTable& t = tblReminder_;
  TReminderRecord& r = ReminderRec;
  r.InternalID = t.AsInteger("InternalID");
  r.VehicleIntID = t.AsInteger("VehicleIntID");
  r.VehicleName = t.AsString("VehicleName");
  r.RemindText = t.AsString("RemindText");
  r.ShowDate = DateOf(t, "ShowDate");
  r.Mileage = t.AsInteger("Mileage");
}

// ---------- saving ----------

void TfmTables::SaveRecord(TRecordKind kind, int32_t& newId) {
  switch (kind) {
  case rkVehicle:
    return SaveVehicle(newId);
  case rkLabel:
    return SaveLabel(newId);
  case rkPurchase:
    return SavePurchase(newId);
  case rkAccessory:
    return SaveAccessory(newId);
  case rkInsurance:
    return SaveInsurance(newId);
  case rkFuel:
    return SaveFuel(newId);
  case rkService:
    return SaveService(newId);
  case rkReminder:
    return SaveReminder(newId);
  }
  throw ERovanta("Unknown record kind " + std::to_string(static_cast<int>(kind)));
}

void TfmTables::SaveVehicle(int32_t& newId) {
  TVehicleRecord& r = VehicleRec;
  TRowWriter w(tblVehicles_, r.InternalID);
  w->SetString("Name", r.Name.str());
  w->SetInteger("Make", r.Make);
  w->SetInteger("Model", r.Model);
  w->SetInteger("Year", r.Year);
  w->SetString("IDNr", r.IDNr.str());
  w->SetString("LicenseNr", r.LicenseNr.str());
  SetDate(*w, "RegDate", r.RegDate);
  w->SetFloat("RegFee", r.RegFee);
  w->SetString("Comments", r.Comments);
  w->SetInteger("Driver", r.Driver);
  w.Post(r.InternalID, newId);
}

void TfmTables::SaveLabel(int32_t& newId) {
  TLabelRecord& r = LabelRec;
  TRowWriter w(tblLabels_, r.InternalID);
  w->SetString("Label", r.Label.str());
  w->SetInteger("Kind", r.Kind);
  w.Post(r.InternalID, newId);
}

void TfmTables::SavePurchase(int32_t& newId) {
  TPurchaseRecord& r = PurchaseRec;
  TRowWriter w(tblPurchase_, r.InternalID);
  w->SetInteger("VehicleIntID", r.VehicleIntID);
  w->SetInteger("FromIntID", r.FromIntID);
  w->SetString("Address", r.Address.str());
  w->SetString("City", r.City.str());
  w->SetInteger("State", r.State);
  w->SetString("Zip", r.Zip.str());
  w->SetString("Telephone", r.Telephone.str());
  SetDate(*w, "PurchaseDate", r.PurchaseDate);
  w->SetString("Person", r.Person.str());
  w->SetString("Email", r.Email.str());
  w->SetString("URL", r.URL.str());
  w->SetString("Comments", r.Comments);
  w->SetFloat("Price", r.Price);
  w->SetFloat("Tax", r.Tax);
  w.Post(r.InternalID, newId);
}

void TfmTables::SaveAccessory(int32_t& newId) {
  TAccessoryRecord& r = AccessoryRec;
  TRowWriter w(tblAcc_, r.InternalID);
  w->SetInteger("VehicleIntID", r.VehicleIntID);
  w->SetInteger("ACCIntID", r.ACCIntID);
  w->SetFloat("Price", r.Price);
  w.Post(r.InternalID, newId);
}

void TfmTables::SaveInsurance(int32_t& newId) {
  TInsuranceRecord& r = InsuranceRec;
  TRowWriter w(tblInsurance_, r.InternalID);
  w->SetInteger("VehicleIntID", r.VehicleIntID);
  w->SetInteger("AgentIntID", r.AgentIntID);
  w->SetString("Address", r.Address.str());
  w->SetString("City", r.City.str());
  w->SetInteger("State", r.State);
  w->SetString("Zip", r.Zip.str());
  w->SetString("Telephone", r.Telephone.str());
  w->SetString("Fax", r.Fax.str());
  SetDate(*w, "ExpireDate", r.ExpireDate);
  w->SetString("Email", r.Email.str());
  w->SetString("URL", r.URL.str());
  w->SetString("Comments", r.Comments);
  w->SetInteger("CarrierIntID", r.CarrierIntID);
  w.Post(r.InternalID, newId);
}

void TfmTables::SaveFuel(int32_t& newId) {
  TFuelRecord& r = FuelRec;
  TRowWriter w(tblFuel_, r.InternalID);
  w->SetInteger("VehicleIntID", r.VehicleIntID);
  SetDate(*w, "Date", r.Date);
  w->SetFloat("LastOdom", r.LastOdom);
  w->SetFloat("ThisOdom", r.ThisOdom);
  w->SetInteger("StationIntID", r.StationIntID);
  w->SetFloat("Gallons", r.Gallons);
  w->SetFloat("Amount", r.Amount);
  w->SetString("Comments", r.Comments);
  w.Post(r.InternalID, newId);
}

void TfmTables::SaveService(int32_t& newId) {
  TServiceRecord& r = ServiceRec;
  TRowWriter w(tblService_, r.InternalID);
  w->SetInteger("VehicleIntID", r.VehicleIntID);
  SetDate(*w, "Date", r.Date);
  w->SetString("Invoice", r.Invoice.str());
  w->SetFloat("Odom", r.Odom);
  w->SetInteger("StationIntID", r.StationIntID);
  w->SetInteger("TechIntID", r.TechIntID);
  w->SetInteger("ItemIntId", r.ItemIntId);
  w->SetFloat("Cost", r.Cost);
  w->SetString("Comments", r.Comments);
  w.Post(r.InternalID, newId);
}

void TfmTables::SaveReminder(int32_t& newId) {
  TReminderRecord& r = ReminderRec;
  TRowWriter w(tblReminder_, r.InternalID);
  w->SetInteger("VehicleIntID", r.VehicleIntID);
  w->SetString("VehicleName", r.VehicleName.str());
  w->SetString("RemindText", r.RemindText);
  SetDate(*w, "ShowDate", r.ShowDate);
  w->SetInteger("Mileage", r.Mileage);
  w.Post(r.InternalID, newId);
}

// ---------- finding ----------

bool TfmTables::FindRecord(TRecordKind kind, int32_t id) {
  switch (kind) {
  case rkVehicle:
    return FindVehicle(id);
  case rkLabel:
    return FindLabel(id);
  case rkPurchase:
    return FindPurchaseOfVehicle(id);
  case rkAccessory:
    return FindAccessory(id);
  case rkInsurance:
    return FindInsuranceOfVehicle(id);
  case rkFuel:
    return FindFuel(id);
  case rkService:
    return FindService(id);
  case rkReminder:
    return FindReminder(id);
  }
  throw ERovanta("Unknown record kind " + std::to_string(static_cast<int>(kind)));
}

bool TfmTables::FindVehicle(int32_t id) {
  if (!LocateById(tblVehicles_, id))
    return false;
  LoadVehicle();
  return true;
}

bool TfmTables::FindLabel(int32_t id) {
  tblLabels_.SetIndexName(KeyIndex);
  if (tblLabels_.RecordCount() == 0)
    return false;
  // Every label-valued column holds the id of an existing label, so a miss means damaged data.
  if (!tblLabels_.FindKey(static_cast<int64_t>(id)))
    throw ERovanta("Unable to find Label Record. Contact Support");
  LoadLabel();
  return true;
}

bool TfmTables::FindAccessory(int32_t id) {
  if (!LocateById(tblAcc_, id))
    return false;
  LoadAccessory();
  return true;
}

bool TfmTables::FindFuel(int32_t id) {
  if (!LocateById(tblFuel_, id))
    return false;
  LoadFuel();
  return true;
}

bool TfmTables::FindService(int32_t id) {
  if (!LocateById(tblService_, id))
    return false;
  LoadService();
  return true;
}

bool TfmTables::FindReminder(int32_t id) {
  if (!LocateById(tblReminder_, id))
    return false;
  LoadReminder();
  return true;
}

bool TfmTables::FindPurchaseOfVehicle(int32_t vehicleId) {
  TIndexScope scope(tblPurchase_, VehicleIndex);
  if (!Locate(tblPurchase_, vehicleId))
    return false;
  LoadPurchase();
  return true;
}

bool TfmTables::FindInsuranceOfVehicle(int32_t vehicleId) {
  TIndexScope scope(tblInsurance_, VehicleIndex);
  if (!Locate(tblInsurance_, vehicleId))
    return false;
  LoadInsurance();
  return true;
}

// ---------- deleting ----------

bool TfmTables::DeleteVehicle(int32_t id) { return DeleteById(tblVehicles_, id); }
bool TfmTables::DeleteFuel(int32_t id) { return DeleteById(tblFuel_, id); }
bool TfmTables::DeleteService(int32_t id) { return DeleteById(tblService_, id); }
bool TfmTables::DeleteReminder(int32_t id) { return DeleteById(tblReminder_, id); }

bool TfmTables::DeletePurchaseOfVehicle(int32_t vehicleId) {
  return DeleteFirstOfVehicle(tblPurchase_, vehicleId);
}
bool TfmTables::DeleteInsuranceOfVehicle(int32_t vehicleId) {
  return DeleteFirstOfVehicle(tblInsurance_, vehicleId);
}

void TfmTables::DeleteFuelOfVehicle(int32_t vehicleId) { DeleteAllOfVehicle(tblFuel_, vehicleId); }
void TfmTables::DeleteServiceOfVehicle(int32_t vehicleId) {
  DeleteAllOfVehicle(tblService_, vehicleId);
}
void TfmTables::DeleteAccessoriesOfVehicle(int32_t vehicleId) {
  DeleteAllOfVehicle(tblAcc_, vehicleId);
}

// ---------- walking ----------

bool TfmTables::FirstVehicle() { return First(tblVehicles_); }
bool TfmTables::NextVehicle() { return Next(tblVehicles_); }
bool TfmTables::FirstLabel() { return First(tblLabels_); }
bool TfmTables::NextLabel() { return Next(tblLabels_); }
bool TfmTables::FirstAccessory() { return First(tblAcc_); }
bool TfmTables::NextAccessory() { return Next(tblAcc_); }
bool TfmTables::FirstFuel() { return First(tblFuel_); }
bool TfmTables::NextFuel() { return Next(tblFuel_); }
bool TfmTables::FirstService() { return First(tblService_); }
bool TfmTables::NextService() { return Next(tblService_); }
bool TfmTables::LastService() { return Last(tblService_); }
bool TfmTables::PriorService() { return Prior(tblService_); }
bool TfmTables::FirstReminder() { return First(tblReminder_); }
bool TfmTables::NextReminder() { return Next(tblReminder_); }
bool TfmTables::LastReminder() { return Last(tblReminder_); }
bool TfmTables::PriorReminder() { return Prior(tblReminder_); }

// ---------- database ----------

bool TfmTables::OpenDatabase() {
  engine.SetSingleUser(programFolder);
  // A failing alias shows up, with the engine's own message, when the tables are opened.
  try {
    engine.AddAlias("Rovanta", DataFolder());
  } catch (const ff2::EEngineError&) {
  }
  kxdbnDataBase.SetAliasName("Rovanta");
  return true;
}

void TfmTables::SetTablesActive(bool open) {
  ProcessPendingEvents();
  if (open) {
    if (!kxdbnDataBase.Active())
      kxdbnDataBase.Open();
    for (ff2::TTable* t : TableList())
      if (!t->Active())
        t->Open();
  } else {
    for (ff2::TTable* t : TableList())
      if (t->Active())
        t->Close();
    if (kxdbnDataBase.Active())
      kxdbnDataBase.Close();
  }
}

void TfmTables::SetTablesExclusive(bool exclusive) {
  for (ff2::TTable* t : TableList())
    t->SetExclusive(exclusive);
}

void TfmTables::PackAllTables() {
  using namespace std::chrono_literals;
  // Released in reverse order on every exit: the database is closed, the window freed, the
  // cursor restored.
  TBusyCursor busy;
  auto progress = std::make_unique<TfmProgress>();
  struct TCloseDatabase {
    ff2::TDatabase& db;
    ~TCloseDatabase() {
      try {
        db.Close();
      } catch (...) {
      }
    }
  } closeDatabase{kxdbnDataBase};

  progress->setWindowTitle("Packing Tables");
  progress->show();
  if (!kxdbnDataBase.Active())
    kxdbnDataBase.Open();

  for (ff2::TTable* t : TableList()) {
    progress->SetPosition(0);
    progress->repaint();
    const int task = kxdbnDataBase.PackTable(t->TableName());
    int polls = 0;
    for (;;) {
      const ff2::TTaskStatus status = engine.TaskStatus(task);
      if (!status.error.empty())
        throw ff2::EEngineError(status.error);
      if (status.completed)
        break;
      // The worker needs the processor more than this loop does.
      std::this_thread::sleep_for(1ms);
      if (++polls > 100) {
        progress->SetPosition(status.percentDone);
        ProcessPendingEvents();
        polls = 0;
      }
    }
    ProcessPendingEvents();
  }
  progress->SetPosition(100);
  busy.Release();
}
