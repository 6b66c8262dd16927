#include "core/auTables.h"

#include "core/auSchema.h"
#include "core/auTools.h"

#include <QCoreApplication>

#include <limits>
#include <memory>
#include <string_view>
#include <type_traits>

TfmTables* fmTables = nullptr;

TfmTables& RequireTables() {
  if (!fmTables)
    throw ERovanta("The data tables are not open");
  return *fmTables;
}

namespace {

QString RecordGone() {
  return QCoreApplication::translate("Tables",
                                     "The record could not be saved: it is no longer in the table "
                                     "(it may have been deleted). Nothing was stored.");
}

QString LabelMissing() {
  return QCoreApplication::translate("Tables", "Unable to find Label Record. Contact Support");
}

constexpr const char* KeyIndex = ixVehicleId.name;
// Every table of a vehicle's records has its vehicle index under the same name.
constexpr const char* VehicleIndex = ixFuelVehicle.name;

// Switches a table to an index for the length of a scope and puts it back on its key index on
// every exit: a find by vehicle leaves the table as every other operation expects to find it.
class TIndexScope {
public:
  TIndexScope(ff2::TTable& t, const char* index) : table(t) { table.SetIndexName(index); }
  ~TIndexScope() {
    try {
      table.SetIndexName(KeyIndex);
    } catch (...) {
      // The table is closed or broken; the next operation on it reports that.
    }
  }
  TIndexScope(const TIndexScope&) = delete;
  TIndexScope& operator=(const TIndexScope&) = delete;

private:
  ff2::TTable& table;
};

// Copies the current row, column by column, into a record: texts cut to their fields, dates to
// day numbers (an empty date reads as 30 December 1899). A column the file of an earlier version
// lacks keeps the field's empty value.
struct TRowReader {
  ff2::TTable& t;
  // A number column the upgrade added is empty in the rows of before, which reads as 0: the field
  // keeps its default. Only a 0 over a default that is not 0 needs the look at the cell.
  template <class T> void Number(const char* column, T& field, T value) {
    if (value != 0 || field == 0 || !t.IsNull(column))
      field = value;
  }
  void Id(const char* column, int32_t& field) {
    if (t.HasColumn(column))
      Number(column, field, t.AsInteger(column));
  }
  void Integer(const char* column, int32_t& field) { Id(column, field); }
  void Kind(const char* column, uint8_t& field) {
    if (t.HasColumn(column))
      field = static_cast<uint8_t>(t.AsInteger(column));
  }
  template <int N> void Text(const char* column, TText<N>& field) {
    if (t.HasColumn(column))
      field = t.AsString(column);
  }
  void Memo(const char* column, std::string& field) {
    if (t.HasColumn(column))
      field = t.AsString(column);
  }
  void Real(const char* column, double& field) {
    if (t.HasColumn(column))
      Number(column, field, t.AsFloat(column));
  }
  void Date(const char* column, int32_t& field) {
    if (t.HasColumn(column))
      field = DateTimeToDayNumber(t.AsDateTime(column));
  }
};

// The position of each column of a record in the table file, in the order VisitColumns gives
// them; -1 for a column the file lacks.
struct TPositionCollector {
  ff2::TTable& t;
  std::vector<int>& positions;
  void Add(const char* column) { positions.push_back(t.ColumnPosition(column)); }
  void Id(const char* column, int32_t&) { Add(column); }
  void Integer(const char* column, int32_t&) { Add(column); }
  void Kind(const char* column, uint8_t&) { Add(column); }
  template <int N> void Text(const char* column, TText<N>&) { Add(column); }
  void Memo(const char* column, std::string&) { Add(column); }
  void Real(const char* column, double&) { Add(column); }
  void Date(const char* column, int32_t&) { Add(column); }
};

template <class R> std::vector<int> ColumnPositions(ff2::TTable& t) {
  std::vector<int> positions;
  R record;
  VisitColumns(record, TPositionCollector{t, positions});
  return positions;
}

int32_t WholeNumber(int64_t value, const ff2::TTable& t, const char* column) {
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
    throw ff2::EEngineError("Table " + t.TableName() + ": the value of column " + column +
                            " is out of the integer range");
  return static_cast<int32_t>(value);
}

// A row met by a walk into a record, by the positions found once per walk.
struct TScanReader {
  const ff2::TScanRow& row;
  const ff2::TTable& t;
  const std::vector<int>& positions;
  size_t next = 0;
  int Position() { return positions[next++]; }
  // As TRowReader: an empty number column keeps the field's default.
  template <class T> void Number(int p, T& field, T value) {
    if (value != 0 || field == 0 || !row.IsNull(p))
      field = value;
  }
  void Id(const char* column, int32_t& field) {
    if (const int p = Position(); p >= 0)
      Number(p, field, WholeNumber(row.Integer(p), t, column));
  }
  void Integer(const char* column, int32_t& field) { Id(column, field); }
  void Kind(const char* column, uint8_t& field) {
    if (const int p = Position(); p >= 0)
      field = static_cast<uint8_t>(WholeNumber(row.Integer(p), t, column));
  }
  template <int N> void Text(const char*, TText<N>& field) {
    if (const int p = Position(); p >= 0)
      field = row.Text(p);
  }
  void Memo(const char*, std::string& field) {
    if (const int p = Position(); p >= 0)
      field = row.Text(p);
  }
  void Real(const char*, double& field) {
    if (const int p = Position(); p >= 0)
      Number(p, field, row.Real(p));
  }
  void Date(const char*, int32_t& field) {
    if (const int p = Position(); p >= 0)
      field = DateTimeToDayNumber(row.Real(p));
  }
};

// A record as the cells of a row: -1 ids stay -1, a missing date is written as 30 December 1899.
struct TCellWriter {
  ff2::TCells& cells;
  const std::vector<int>& positions;
  size_t next = 0;
  ff2::TCell* Cell() {
    const int p = positions[next++];
    return p > 0 ? &cells[static_cast<size_t>(p)] : nullptr; // never InternalID, the engine's
  }
  void Id(const char*, int32_t& field) {
    if (ff2::TCell* c = Cell())
      *c = ff2::TCell::Of(int64_t{field});
  }
  void Integer(const char* column, int32_t& field) { Id(column, field); }
  void Kind(const char*, uint8_t& field) {
    if (ff2::TCell* c = Cell())
      *c = ff2::TCell::Of(int64_t{field});
  }
  template <int N> void Text(const char*, TText<N>& field) {
    if (ff2::TCell* c = Cell())
      *c = ff2::TCell::Of(field.str());
  }
  void Memo(const char*, std::string& field) {
    if (ff2::TCell* c = Cell())
      *c = ff2::TCell::Of(field);
  }
  void Real(const char*, double& field) {
    if (ff2::TCell* c = Cell())
      *c = ff2::TCell::Of(field);
  }
  void Date(const char*, int32_t& field) {
    if (ff2::TCell* c = Cell())
      *c = ff2::TCell::Of(DayNumberToDateTime(field));
  }
};

// Sets every column of the pending row but InternalID, which is the engine's: -1 ids stay -1, a
// missing date is written as 30 December 1899.
struct TRowFiller {
  ff2::TTable& t;
  void Id(const char* column, int32_t& field) {
    if (std::string_view(column) != KeyIndex)
      t.SetInteger(column, field);
  }
  void Integer(const char* column, int32_t& field) { t.SetInteger(column, field); }
  void Kind(const char* column, uint8_t& field) { t.SetInteger(column, field); }
  template <int N> void Text(const char* column, TText<N>& field) {
    t.SetString(column, field.str());
  }
  void Memo(const char* column, std::string& field) { t.SetString(column, field); }
  void Real(const char* column, double& field) { t.SetFloat(column, field); }
  void Date(const char* column, int32_t& field) {
    t.SetDateTime(column, DayNumberToDateTime(field));
  }
};

template <class R> void LoadRow(ff2::TTable& t, R& record) {
  record = R();
  VisitColumns(record, TRowReader{t});
}

// Puts the cursor on the row a stored buffer came from. The cursor may have been walked since the
// buffer was loaded (a list reloaded, another window's find), so a save never trusts it: the row is
// looked up by its InternalID. The table keeps its index; a range set on it is given up when the
// row has to be searched for. A row that is gone is an error and nothing is written.
void LocateRowOfBuffer(ff2::TTable& t, int32_t id) {
  if (t.HasCurrentRow() && t.AsInteger(KeyIndex) == id)
    return;
  const std::string index = t.IndexName();
  bool found = false;
  {
    TAtExit backToIndex([&] { t.SetIndexName(index); });
    t.SetIndexName(KeyIndex);
    if (t.HasRange())
      t.CancelRange();
    found = t.RecordCount() > 0 && t.FindKey(static_cast<int64_t>(id));
  }
  if (!found)
    throw ERovanta(RecordGone());
}

// Writes a buffer as a row: a new row for a buffer not stored yet (InternalID -1), otherwise the
// row with the buffer's InternalID. The posted row's id goes into the buffer and newId. A failed
// post leaves no half-written row pending on the cursor.
template <class R> void SaveRow(ff2::TTable& t, R& record, int32_t& newId) {
  TAtExit cancelPending([&t] {
    if (t.Editing())
      t.Cancel();
  });
  if (record.InternalID == -1) {
    t.Append();
  } else {
    LocateRowOfBuffer(t, record.InternalID);
    t.Edit();
  }
  VisitColumns(record, TRowFiller{t});
  t.Post();
  newId = t.AsInteger(KeyIndex);
  record.InternalID = newId;
}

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

// A purchase or an insurance is looked up by the id of its vehicle, not by its own.
bool IsFoundByVehicle(TRecordKind kind) {
  return kind == rkPurchase || kind == rkInsurance;
}

// Puts the cursor on the row that the id means for the kind and runs `there` on it, while the
// table of a purchase or an insurance still stands on its vehicle index; false when there is no
// such row.
template <class F> bool AtRow(ff2::TTable& t, TRecordKind kind, int32_t id, F&& there) {
  if (IsFoundByVehicle(kind)) {
    TIndexScope scope(t, VehicleIndex);
    if (!Locate(t, id))
      return false;
    there();
    return true;
  }
  if (!LocateById(t, id))
    return false;
  there();
  return true;
}

} // namespace

// ---------- life ----------

TfmTables::TfmTables(const std::string& folder)
    : kxdbnDataBase(engine), programFolder(folder), tblLabels_(kxdbnDataBase, TableName(rkLabel)),
      tblVehicles_(kxdbnDataBase, TableName(rkVehicle)),
      tblReminder_(kxdbnDataBase, TableName(rkReminder)),
      tblAcc_(kxdbnDataBase, TableName(rkAccessory)),
      tblService_(kxdbnDataBase, TableName(rkService)), tblFuel_(kxdbnDataBase, TableName(rkFuel)),
      tblPurchase_(kxdbnDataBase, TableName(rkPurchase)),
      tblInsurance_(kxdbnDataBase, TableName(rkInsurance)) {
  if (programFolder.empty())
    programFolder = QCoreApplication::applicationDirPath().toStdString();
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

std::string TfmTables::DataFolder() const {
  return programFolder + "/data";
}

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
  return {&tblLabels_,  &tblVehicles_, &tblReminder_, &tblAcc_,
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

// ---------- the buffers ----------

template <class F> void TfmTables::WithBuffer(TRecordKind kind, F&& visit) {
  switch (kind) {
  case rkVehicle:
    return visit(VehicleRec);
  case rkLabel:
    return visit(LabelRec);
  case rkPurchase:
    return visit(PurchaseRec);
  case rkAccessory:
    return visit(AccessoryRec);
  case rkInsurance:
    return visit(InsuranceRec);
  case rkFuel:
    return visit(FuelRec);
  case rkService:
    return visit(ServiceRec);
  case rkReminder:
    return visit(ReminderRec);
  }
  throw ERovanta("Unknown record kind " + std::to_string(static_cast<int>(kind)));
}

void TfmTables::LoadRecord(TRecordKind kind) {
  WithBuffer(kind, [&](auto& buffer) { LoadRow(Table(kind), buffer); });
}

void TfmTables::SaveRecord(TRecordKind kind, int32_t& newId) {
  WithBuffer(kind, [&](auto& buffer) { SaveRow(Table(kind), buffer, newId); });
}

bool TfmTables::FindRecord(TRecordKind kind, int32_t id) {
  ff2::TTable& t = Table(kind);
  if (kind != rkLabel)
    return AtRow(t, kind, id, [&] { LoadRecord(kind); });
  t.SetIndexName(KeyIndex);
  if (t.RecordCount() == 0)
    return false;
  // Every label-valued column holds the id of an existing label, so a miss means damaged data.
  if (!t.FindKey(static_cast<int64_t>(id)))
    throw ERovanta(LabelMissing());
  LoadRecord(kind);
  return true;
}

bool TfmTables::ReadVehicle(int32_t id, TVehicleRecord& out) {
  ff2::TTable& t = tblVehicles_;
  const std::string index = t.IndexName();
  const int32_t at = t.HasCurrentRow() && !t.HasRange() ? t.AsInteger(KeyIndex) : -1;
  TAtExit back([&] {
    t.SetIndexName(KeyIndex);
    if (at >= 0)
      Locate(t, at);
    t.SetIndexName(index);
  });
  if (!LocateById(t, id))
    return false;
  LoadRow(t, out);
  return true;
}

void TfmTables::WriteVehicle(TVehicleRecord& record) {
  int32_t id = 0;
  SaveRow(tblVehicles_, record, id);
}

// ---------- deleting ----------

bool TfmTables::DeleteRecord(TRecordKind kind, int32_t id) {
  ff2::TTable& t = Table(kind);
  return AtRow(t, kind, id, [&t] { t.Delete(); });
}

void TfmTables::DeleteRecordsOfVehicle(TRecordKind kind, int32_t vehicleId) {
  ff2::TTable& t = Table(kind);
  TIndexScope scope(t, VehicleIndex);
  while (Locate(t, vehicleId))
    t.Delete();
}

void TfmTables::DeleteVehicleAndRecords(int32_t vehicleId) {
  TTablesTransaction together(*this);
  DeleteFuelOfVehicle(vehicleId);
  DeleteServiceOfVehicle(vehicleId);
  DeleteAccessoriesOfVehicle(vehicleId);
  DeleteInsuranceOfVehicle(vehicleId);
  DeletePurchaseOfVehicle(vehicleId);
  DeleteVehicle(vehicleId);
  together.Commit();
}

// ---------- walking ----------

bool TfmTables::MoveFirst(TRecordKind kind) {
  ff2::TTable& t = Table(kind);
  t.First();
  return t.HasCurrentRow();
}

bool TfmTables::MoveLast(TRecordKind kind) {
  ff2::TTable& t = Table(kind);
  t.Last();
  return t.HasCurrentRow();
}

bool TfmTables::MoveNext(TRecordKind kind) {
  ff2::TTable& t = Table(kind);
  t.Next();
  return !t.Eof() && t.HasCurrentRow();
}

bool TfmTables::MovePrior(TRecordKind kind) {
  ff2::TTable& t = Table(kind);
  t.Prior();
  return !t.Bof() && t.HasCurrentRow();
}

// ---------- typed reads and writes ----------

int64_t TfmTables::Count(TRecordKind kind) {
  return Table(kind).RecordCount();
}

template <class R>
void TfmTables::WalkIndex(const char* index, const TKeyRange& range, bool forward,
                          const std::function<bool(const std::type_identity_t<R>&)>& visit) {
  ff2::TTable& t = Table(TRecordOf<R>::kind);
  const std::vector<int> positions = ColumnPositions<R>(t);
  R record;
  t.Scan(index, range.low, range.high, forward, [&](const ff2::TScanRow& row) {
    record = R();
    VisitColumns(record, TScanReader{row, t, positions});
    return visit(record);
  });
}

template <class R> void TfmTables::Write(R& record) {
  ff2::TTable& t = Table(TRecordOf<R>::kind);
  TWriteShape& shape = writeShapes[TRecordOf<R>::kind];
  if (shape.openSerial != t.OpenSerial()) {
    shape.positions = ColumnPositions<R>(t);
    shape.cells.assign(
        static_cast<size_t>(*std::max_element(shape.positions.begin(), shape.positions.end())) + 1,
        ff2::TCell());
    shape.openSerial = t.OpenSerial();
  }
  ff2::TCells& cells = shape.cells;
  VisitColumns(record, TCellWriter{cells, shape.positions});
  if (record.InternalID == -1) {
    const int64_t id = t.InsertRow(cells);
    record.InternalID = static_cast<int32_t>(id);
  } else if (!t.UpdateRow(record.InternalID, cells)) {
    throw ERovanta(RecordGone());
  }
}

template <class R> bool TfmTables::Remove(int32_t id) {
  return Table(TRecordOf<R>::kind).DeleteRow(id);
}

bool TfmTables::LabelUsedAt(const TLabelPlace& place, int32_t labelId) {
  bool used = false;
  const TKeyValues key{IdKey(labelId)};
  Table(place.table).Scan(place.index, key, key, true, [&used](const ff2::TScanRow&) {
    used = true;
    return false;
  });
  return used;
}

namespace {

// Sets the id column of that name in a record.
struct TIdSetter {
  const char* column;
  int32_t value;
  void Id(const char* name, int32_t& field) {
    if (std::string_view(name) == column)
      field = value;
  }
  void Integer(const char*, int32_t&) {}
  void Kind(const char*, uint8_t&) {}
  template <int N> void Text(const char*, TText<N>&) {}
  void Memo(const char*, std::string&) {}
  void Real(const char*, double&) {}
  void Date(const char*, int32_t&) {}
};

template <class R>
void RepointLabel(TfmTables& tables, const TLabelPlace& place, int32_t from, int32_t into) {
  for (R r : tables.Rows(TIndex<R>{place.index}, TKeyRange::Equal({IdKey(from)}))) {
    VisitColumns(r, TIdSetter{place.column, into});
    tables.Write(r);
  }
}

} // namespace

void TfmTables::MergeLabel(int32_t from, int32_t into) {
  const std::optional<TLabelRecord> gone = Row<TLabelRecord>(from);
  const std::optional<TLabelRecord> kept = Row<TLabelRecord>(into);
  if (!gone || !kept || from == into || gone->Kind != kept->Kind || !IsLabelKind(gone->Kind))
    throw ERovanta(LabelMissing());
  TTablesTransaction transaction(*this);
  for (const TLabelPlace& place : LabelPlaces(static_cast<TLabelKind>(gone->Kind))) {
    // The buffer is not touched: it only names the record type of the place's table.
    WithBuffer(place.table, [&](auto& buffer) {
      RepointLabel<std::decay_t<decltype(buffer)>>(*this, place, from, into);
    });
  }
  Remove<TLabelRecord>(from);
  transaction.Commit();
}

#define ROVANTA_TYPED_ACCESS(R)                                                                    \
  template void TfmTables::WalkIndex<R>(                                                           \
      const char*, const TKeyRange&, bool,                                                         \
      const std::function<bool(const std::type_identity_t<R>&)>&);                                 \
  template void TfmTables::Write<R>(R&);                                                           \
  template bool TfmTables::Remove<R>(int32_t);
ROVANTA_TYPED_ACCESS(TVehicleRecord)
ROVANTA_TYPED_ACCESS(TLabelRecord)
ROVANTA_TYPED_ACCESS(TPurchaseRecord)
ROVANTA_TYPED_ACCESS(TAccessoryRecord)
ROVANTA_TYPED_ACCESS(TInsuranceRecord)
ROVANTA_TYPED_ACCESS(TFuelRecord)
ROVANTA_TYPED_ACCESS(TServiceRecord)
ROVANTA_TYPED_ACCESS(TReminderRecord)
#undef ROVANTA_TYPED_ACCESS

// ---------- transactions over several tables ----------

TTablesTransaction::TTablesTransaction(TfmTables& owner) : tables(owner) {
  tables.kxdbnDataBase.StartTransaction();
  open = true;
}

TTablesTransaction::~TTablesTransaction() {
  if (!open)
    return;
  try {
    tables.kxdbnDataBase.Rollback();
  } catch (...) {
    // A transaction SQLite has ended on its own (a full disk) has nothing left to roll back.
  }
}

void TTablesTransaction::Commit() {
  open = false;
  try {
    tables.kxdbnDataBase.Commit();
  } catch (const ff2::EEngineError& e) {
    // The engine names the database; a person wants to know what stopped the save.
    std::string why = e.what();
    const std::string marker = "cannot commit: ";
    if (const size_t at = why.find(marker); at != std::string::npos)
      why = why.substr(at + marker.size());
    // The engine's reason stays in its own words: it is what a supporter searches for.
    throw ERovanta(QCoreApplication::translate("Tables",
                                               "The changes could not be saved: %1. None of them "
                                               "was kept; the records are as they were before.")
                       .arg(QString::fromStdString(why)));
  }
}
