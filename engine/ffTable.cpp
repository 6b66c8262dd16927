// The table's interface: opening and closing, the cursor's moves, reading the current row,
// changing it, and the writes by row id that need no cursor. The statements and the window under
// the cursor are in ffTableSql.cpp, the conversions of values in ffValue.cpp.
#include "engine/ffEngine.h"

#include "engine/ffTableImpl.h"

#include <algorithm>
#include <atomic>
#include <filesystem>

namespace ff2 {

using namespace detail;

// ---------- TTable ----------

TTable::TTable(TDatabase& database, const std::string& tableName)
    : database(&database), name(tableName) {
  // The database keeps a bare pointer to the table, so the destructor has to take it out of the
  // list again unless the table was detached first.
  database.tables.push_back(this);
}

TTable::~TTable() {
  Close();
  if (database) {
    auto& list = database->tables;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
}

// Closes while the database is still reachable, then drops the pointer, so the destructor leaves
// the list alone. The table's entry in that list is not removed here. An open table therefore
// always has a database.
void TTable::DetachFromDatabase() {
  Close();
  database = nullptr;
}

// Read only when Open attaches the file, so a change made while the table is open waits for the
// next open.
void TTable::SetExclusive(bool value) {
  exclusive = value;
}
bool TTable::Exclusive() const {
  return exclusive;
}
bool TTable::Active() const {
  return impl != nullptr;
}

// Everything is built in a local TImpl and handed to the table at the very end, so an open that
// throws leaves the table closed. Opening an open table does nothing.
void TTable::Open() {
  if (impl)
    return;
  if (!database)
    throw EEngineError("Table " + name + ": the table has no database");
  if (!database->Active())
    throw EEngineError("Table " + name + ": the database " + database->AliasName() +
                       " is not open");
  if (!IsValidName(name))
    throw EEngineError("Table \"" + name + "\": not a valid table name");
  auto fresh = std::make_unique<TImpl>();
  // Counts opens across all tables of the process, starting at 1, so a reopened table gets a new
  // serial and a caller can tell that what it remembered belongs to an earlier open.
  static std::atomic<uint64_t> opened{0};
  fresh->serial = ++opened;
  fresh->tableName = name;
  fresh->path = (std::filesystem::path(database->Folder()) / (name + ".FF2")).string();
  TDatabaseImpl& shared = *database->impl;
  // Comes before the schema is read, because attached.schema is the name under which the shared
  // connection knows this file.
  TAttachment& attached = shared.Attach(database->Folder(), name, exclusive, database->ReadOnly());
  fresh->database = &shared;
  fresh->file = &attached;
  fresh->lock = attached.lock.get();
  fresh->dbHandle = &shared.db;
  auto fail = [&](const std::string& why) -> void {
    throw EEngineError("Table " + name + ": cannot open file " + fresh->path + ": " + why);
  };
  try {
    fresh->schema = BuildSchema(ReadSchema(shared.db, name, attached.schema));
  } catch (const ESqlError& e) {
    fail(e.what());
  } catch (const EEngineError& e) {
    fail(std::string("the schema in the file is damaged (") + e.what() + ")");
  }
  fresh->columnCount = fresh->schema.def.columns.size();
  fresh->selectSql = "SELECT ";
  for (size_t c = 0; c < fresh->columnCount; ++c)
    fresh->selectSql += (c ? ", " : "") + fresh->ColumnSql(static_cast<int>(c));
  fresh->selectSql += " FROM " + attached.rows;
  fresh->PrepareRowStatements();
  // A name set while the table was closed is checked here for the first time.
  auto ix = fresh->schema.indexByName.find(std::string_view(indexName));
  if (ix == fresh->schema.indexByName.end())
    throw EEngineError("Table " + name + ": unknown index " + indexName);
  fresh->indexPos = ix->second;
  // Takes over the schema's spelling, as the lookup ignored case.
  indexName = fresh->Index().def.name;
  try {
    fresh->First();
  } catch (const ESqlError& e) {
    fail(e.what());
  }
  impl = std::move(fresh);
}

// A pending edit and the range are part of the impl and are lost with it. The index name belongs
// to the table and is used again at the next open.
void TTable::Close() {
  if (!impl)
    return;
  // Rows changed in a transaction of the database stand or fall with it; the last table of a file
  // to close rolls it back (the file leaves the connection).
  impl.reset();
}

const std::string& TTable::IndexName() const {
  return indexName;
}

void TTable::SetIndexName(const std::string& newName) {
  if (!impl) {
    indexName = newName; // checked at the next open
    return;
  }
  auto it = impl->schema.indexByName.find(std::string_view(newName));
  if (it == impl->schema.indexByName.end())
    impl->Fail("unknown index " + newName);
  // Choosing the current index again changes nothing: the range stays, and the call is allowed
  // even during an edit.
  if (it->second == impl->indexPos)
    return;
  impl->RequireBrowse("switch the index");
  bool onRow = impl->OnRow();
  // Copied out, because SetSingle puts a new window in place of the one holding the row.
  TRow row = onRow ? impl->window[impl->windowPos] : TRow();
  impl->indexPos = it->second;
  indexName = impl->Index().def.name;
  // The bounds are values for the old index's key columns and mean nothing to the new one.
  impl->hasRange = false;
  impl->low.clear();
  impl->high.clear();
  try {
    if (onRow) {
      TRow fresh;
      // Reads the row again so the window starts from its present content. If the row is gone, the
      // old copy is kept and still marks the place in the new order.
      if (impl->ReadById(row[0].integer, fresh))
        row = std::move(fresh);
      impl->SetSingle(std::move(row));
    } else {
      impl->First();
    }
  } catch (const ESqlError& e) {
    impl->FailSql("switch to index " + newName, e);
  }
}

void TTable::SetRange(const std::vector<TKeyValue>& low, const std::vector<TKeyValue>& high) {
  Opened().RequireBrowse("set a range");
  // Both bounds are converted before either is stored, so a value that cannot be converted leaves
  // the former range in force.
  auto l = impl->KeyValues(low, "a range");
  auto h = impl->KeyValues(high, "a range");
  impl->low = std::move(l);
  impl->high = std::move(h);
  impl->hasRange = true;
  // The move to the first row of the range is only noted here and carried out later; Eof and Bof,
  // for instance, call Resolve before they answer.
  impl->firstPending = true;
}

void TTable::CancelRange() {
  if (!impl || !impl->hasRange)
    return;
  // Without a range the call has returned already, even during an edit. Otherwise the current row
  // stays current, and only a cursor on no row goes to the first one.
  impl->RequireBrowse("cancel the range");
  impl->hasRange = false;
  impl->low.clear();
  impl->high.clear();
  try {
    if (impl->OnRow())
      impl->SetSingle(impl->window[impl->windowPos]);
    else
      impl->First();
  } catch (const ESqlError& e) {
    impl->FailSql("cancel the range", e);
  }
}

bool TTable::HasRange() const {
  return impl && impl->hasRange;
}

TTable::TImpl& TTable::Opened() const {
  if (!impl)
    throw EEngineError("Table " + name + ": the table is not open");
  return *impl;
}

int64_t TTable::RecordCount() {
  Opened();
  try {
    // Every change to the file goes through a cursor of this process (see ffFileLock.h), and
    // each keeps the shared count, so the table is counted once per open.
    int64_t& count = impl->lock->RowCount();
    // Below zero means unknown. The count covers the whole file even while a range is set, and
    // being a reference into the shared lock entry it serves the other cursors on the file too.
    if (count < 0) {
      TSqlStmt& c = impl->Statement(std::string("SELECT count(*) FROM ") + impl->file->rows);
      c.Step();
      count = c.Int(0);
      c.Reset();
    }
    return count;
  } catch (const ESqlError& e) {
    impl->FailSql("count the rows", e);
  }
}

bool TTable::FindKey(const std::vector<TKeyValue>& values) {
  Opened();
  impl->RequireBrowse("search");
  auto key = impl->KeyValues(values, "a key search");
  try {
    auto rows = impl->FetchEqual(key, kFirstWindow);
    // A miss leaves the window and the cursor as they were.
    if (rows.empty())
      return false;
    impl->seenGeneration = impl->lock->Generation().load(std::memory_order_relaxed);
    // The window holds only rows of this key, so nothing is known about what lies beyond it.
    impl->ReplaceWindow(std::move(rows));
    impl->windowPos = 0;
    // Both ends stay open, so that a move past the found rows fetches more instead of reporting
    // the end.
    impl->windowAtStart = impl->windowAtEnd = false;
    impl->eof = impl->bof = false;
    impl->nextFetch = kSecondWindow;
    return true;
  } catch (const ESqlError& e) {
    impl->FailSql("search index " + impl->Index().def.name, e);
  }
}

void TTable::First() {
  Opened();
  impl->RequireBrowse("move");
  try {
    impl->First();
  } catch (const ESqlError& e) {
    impl->FailSql("read", e);
  }
}

void TTable::Last() {
  Opened();
  impl->RequireBrowse("move");
  try {
    impl->Last();
  } catch (const ESqlError& e) {
    impl->FailSql("read", e);
  }
}

void TTable::Next() {
  Opened();
  impl->RequireBrowse("move");
  try {
    impl->Next();
  } catch (const ESqlError& e) {
    impl->FailSql("read", e);
  }
}

void TTable::Prior() {
  Opened();
  impl->RequireBrowse("move");
  try {
    impl->Prior();
  } catch (const ESqlError& e) {
    impl->FailSql("read", e);
  }
}

bool TTable::Eof() const {
  if (!impl)
    return true;
  // A move deferred by SetRange is settled first; otherwise the flag would still describe the
  // position before the range. A closed table reports both Eof and Bof, so a loop that runs until
  // Eof ends at once.
  impl->Resolve();
  return impl->eof;
}
bool TTable::Bof() const {
  if (!impl)
    return true;
  impl->Resolve();
  return impl->bof;
}
bool TTable::HasCurrentRow() const {
  return impl && impl->OnRow();
}

// ---------- reading ----------

int32_t TTable::AsInteger(const std::string& column) {
  Opened();
  const int c = impl->ColumnIndex(column);
  const TValue& v = impl->Current()[static_cast<size_t>(c)];
  // The column name goes along so that a failed conversion can say which column it concerns.
  return impl->Coerced([&] { return IntegerOf(v, column); });
}

std::string TTable::AsString(const std::string& column) {
  Opened();
  int c = impl->ColumnIndex(column);
  return StringOf(impl->Current()[static_cast<size_t>(c)], impl->ColumnDef(c));
}

double TTable::AsFloat(const std::string& column) {
  Opened();
  const int c = impl->ColumnIndex(column);
  const TValue& v = impl->Current()[static_cast<size_t>(c)];
  return impl->Coerced([&] { return FloatOf(v, column); });
}

double TTable::AsDateTime(const std::string& column) {
  Opened();
  const int c = impl->ColumnIndex(column);
  const TValue& v = impl->Current()[static_cast<size_t>(c)];
  return impl->Coerced([&] { return DateTimeOf(v, column); });
}

bool TTable::IsNull(const std::string& column) {
  Opened();
  int c = impl->ColumnIndex(column);
  // Key columns do not read as null in a posted row, because Post stores their empty value
  // instead.
  return impl->Current()[static_cast<size_t>(c)].kind == TValue::TKind::Null;
}

// ---------- changing ----------

void TTable::Append() {
  Opened();
  impl->RequireBrowse("append");
  // Every column starts as null and nothing reaches the file before Post. The window is left
  // alone, so Cancel returns to the row the cursor was on.
  impl->pending.assign(impl->columnCount, TValue());
  impl->mode = TImpl::TMode::Append;
}

void TTable::Edit() {
  Opened();
  // A second Edit returns here so that the changes already made to the copy are not overwritten by
  // the row in the window.
  if (impl->mode == TImpl::TMode::Edit)
    return;
  impl->RequireBrowse("edit");
  if (!impl->OnRow())
    impl->Fail("cannot edit: there is no current row");
  impl->pending = impl->window[impl->windowPos];
  impl->mode = TImpl::TMode::Edit;
}

void TTable::SetInteger(const std::string& column, int64_t value) {
  Opened();
  int c = 0;
  TValue& v = impl->PendingValue(column, &c);
  v = IntegerFor(impl->ColumnDef(c), value);
}

void TTable::SetString(const std::string& column, const std::string& value) {
  Opened();
  int c = 0;
  TValue& v = impl->PendingValue(column, &c);
  // The conversion finishes before the assignment, so one that throws leaves the pending value as
  // it was.
  v = impl->Coerced([&] { return StringFor(impl->ColumnDef(c), value); });
}

void TTable::SetFloat(const std::string& column, double value) {
  Opened();
  int c = 0;
  TValue& v = impl->PendingValue(column, &c);
  v = impl->Coerced([&] { return FloatFor(impl->ColumnDef(c), column, value); });
}

void TTable::SetDateTime(const std::string& column, double dateTime) {
  Opened();
  int c = 0;
  TValue& v = impl->PendingValue(column, &c);
  v = impl->Coerced([&] { return DateTimeFor(impl->ColumnDef(c), column, dateTime); });
}

void TTable::SetNull(const std::string& column) {
  Opened();
  // For a key column this amounts to the empty value, which Post puts in place of the null.
  impl->PendingValue(column) = TValue();
}

// Writes the pending row, then reads it back by id and makes it the whole window, since the change
// may have moved it in the index order. The mode returns to Browse only after the read, so when
// SQLite refuses the row, for example for a duplicate unique key, the pending values are still
// there to be corrected.
void TTable::Post() {
  Opened();
  if (impl->mode == TImpl::TMode::Browse)
    impl->Fail("cannot post: the table is not in edit mode");
  const auto& columns = impl->schema.def.columns;
  bool appending = impl->mode == TImpl::TMode::Append;
  int64_t id = 0;
  try {
    TSqlStmt& s = impl->Statement(appending ? impl->insertSql : impl->updateSql);
    // Parameter c belongs to column c, and the id column has none among them. With InternalID,
    // City and Name, City is parameter 1 and Name 2, and an update takes the id as parameter 3,
    // the column count.
    for (size_t c = 1; c < columns.size(); ++c) {
      const TValue& v = impl->pending[c];
      bool emptyKey = v.kind == TValue::TKind::Null && impl->schema.keyColumn[c];
      BindValue(s, static_cast<int>(c), emptyKey ? EmptyValueOf(columns[c].type) : v);
    }
    if (!appending)
      s.Bind(static_cast<int>(columns.size()), impl->pending[0].integer);
    s.Step();
    s.Reset();
    if (appending) {
      id = sqlite3_last_insert_rowid(impl->Db().get());
      // An unknown count of -1 must stay unknown: adding one would turn it into 0 and pass for a
      // real count.
      if (impl->lock->RowCount() >= 0)
        ++impl->lock->RowCount();
    } else {
      id = impl->pending[0].integer;
      // An update that matches no row is no error to SQLite, so a row deleted since Edit shows
      // only in the change count.
      if (sqlite3_changes(impl->Db().get()) == 0)
        impl->Fail("cannot post: the row being edited no longer exists");
    }
    impl->NoteOwnChange();
    TRow row;
    if (!impl->ReadById(id, row))
      impl->Fail("cannot read back the posted row");
    impl->mode = TImpl::TMode::Browse;
    impl->pending.clear();
    impl->SetSingle(std::move(row));
  } catch (const ESqlError& e) {
    impl->FailSql("post the row", e);
  }
}

// Drops the pending copy only. The window and position have not moved since Append or Edit, so the
// same row is current again.
void TTable::Cancel() {
  if (!impl)
    return;
  impl->mode = TImpl::TMode::Browse;
  impl->pending.clear();
}

bool TTable::Editing() const {
  return impl && impl->mode != TImpl::TMode::Browse;
}

void TTable::Delete() {
  Opened();
  impl->RequireBrowse("delete");
  if (!impl->OnRow())
    impl->Fail("cannot delete: there is no current row");
  // A copy, because the window is replaced below while the deleted row's key and id still tell
  // where to continue.
  TRow anchor = impl->window[impl->windowPos];
  try {
    TSqlStmt& s = impl->Statement(impl->deleteSql);
    s.Bind(1, anchor[0].integer);
    s.Step();
    s.Reset();
    if (sqlite3_changes(impl->Db().get()) > 0 && impl->lock->RowCount() > 0)
      --impl->lock->RowCount();
    impl->NoteOwnChange();
    // The row that followed becomes current; after the last one the cursor is past the end.
    auto rows = impl->FetchBeyond(anchor, true, kFirstWindow);
    if (!rows.empty()) {
      // Read before the rows are moved away. Fewer rows than requested proves that nothing follows
      // them; a full batch leaves that open.
      impl->windowAtEnd = rows.size() < kFirstWindow;
      impl->ReplaceWindow(std::move(rows));
      impl->windowPos = 0;
      impl->windowAtStart = false;
      impl->eof = impl->bof = false;
      impl->nextFetch = kSecondWindow;
      return;
    }
    // Nothing follows, so the last remaining row becomes the window and eof is set. Deleting row 3
    // of rows 1, 2, 3 leaves row 2 in the window with the cursor past the end, and windowAtStart
    // stays false because row 1 may still be fetched.
    auto before = impl->FetchBeyond(anchor, false, 1);
    if (before.empty())
      return impl->SetEmpty();
    impl->ReplaceWindow(std::move(before));
    impl->windowPos = 0;
    impl->windowAtStart = false;
    impl->windowAtEnd = true;
    impl->eof = true;
    impl->bof = false;
  } catch (const ESqlError& e) {
    impl->FailSql("delete the row", e);
  }
}

// ---------- columns, walking and changing without the cursor ----------

uint64_t TTable::OpenSerial() const {
  return Opened().serial;
}

int TTable::ColumnPosition(const std::string& column) const {
  const TImpl& t = Opened();
  auto it = t.schema.columnByName.find(std::string_view(column));
  // An unknown column gives -1 instead of an exception. The position counts from 0, the id column,
  // and the lookup ignores case.
  return it == t.schema.columnByName.end() ? -1 : it->second;
}

// Walks an index without touching the cursor, its window or its range, and so also works during an
// edit. The visitor ends the walk by returning false.
void TTable::Scan(const std::string& index, const std::vector<TKeyValue>& low,
                  const std::vector<TKeyValue>& high, bool forward,
                  const std::function<bool(const TScanRow&)>& visit) {
  TImpl& t = Opened();
  auto found = t.schema.indexByName.find(std::string_view(index));
  if (found == t.schema.indexByName.end())
    t.Fail("unknown index " + index);
  const TIndexInfo& ix = t.schema.indexes[static_cast<size_t>(found->second)];
  auto bound = [&](const std::vector<TKeyValue>& values) {
    // A bound may have fewer values than the index has key columns; they then apply to the leading
    // ones, as value i is converted for key column i.
    if (values.size() > ix.keyColumns.size())
      t.Fail("a walk on index " + ix.def.name + " needs one to " +
             std::to_string(ix.keyColumns.size()) + " key values, not " +
             std::to_string(values.size()));
    std::vector<TValue> out;
    for (size_t i = 0; i < values.size(); ++i)
      out.push_back(t.KeyValue(values[i], ix.keyColumns[i]));
    return out;
  };
  const std::vector<TValue> lowValues = bound(low), highValues = bound(high);
  TSqlStmt& st = t.ScanStatement(ix, found->second, forward, lowValues.size(), highValues.size());
  // Resets the statement on every way out, including an exception from the visitor. A statement
  // left in the middle of its rows would keep its read open on the shared connection.
  struct TResetAfter {
    TSqlStmt& st;
    ~TResetAfter() { st.Reset(); }
  } resetAfter{st};
  try {
    st.Reset();
    // SQLite numbers parameters from 1. The high values continue after the low ones: with two low
    // and one high value they take 1, 2 and 3.
    int i = 1;
    for (const TValue& v : lowValues)
      BindValue(st, i++, v);
    for (const TValue& v : highValues)
      BindValue(st, i++, v);
    // One row object serves the whole walk and reads from the statement itself, so a visitor
    // should copy what it wants to keep beyond its call.
    const TScanRow row(st.get(), t.tableName);
    while (st.Step())
      if (!visit(row))
        break;
  } catch (const ESqlError& e) {
    t.FailSql("walk index " + ix.def.name, e);
  }
}

// Inserts without moving the cursor or touching a pending edit. The shared count and NoteOwnChange
// are kept up as in Post, so that other cursors on the file learn of the new row.
int64_t TTable::InsertRow(const TCells& cells) {
  TImpl& t = Opened();
  try {
    TSqlStmt& s = t.Statement(t.insertSql);
    BindCells(s, t.schema, cells);
    s.Step();
    s.Reset();
    if (t.lock->RowCount() >= 0)
      ++t.lock->RowCount();
    t.NoteOwnChange();
    return sqlite3_last_insert_rowid(t.Db().get());
  } catch (const ESqlError& e) {
    t.FailSql("post the row", e);
  } catch (const EEngineError& e) {
    t.Fail(e.what());
  }
}

// Returns false when no row has this id, where Post would fail. The row count stays, since an
// update adds and removes nothing.
bool TTable::UpdateRow(int64_t id, const TCells& cells) {
  TImpl& t = Opened();
  try {
    TSqlStmt& s = t.Statement(t.updateSql);
    BindCells(s, t.schema, cells);
    // The id is the last parameter, numbered by the column count, because the id column itself has
    // no value parameter.
    s.Bind(static_cast<int>(t.schema.def.columns.size()), id);
    s.Step();
    s.Reset();
    const bool changed = sqlite3_changes(t.Db().get()) > 0;
    t.NoteOwnChange();
    return changed;
  } catch (const ESqlError& e) {
    t.FailSql("post the row", e);
  } catch (const EEngineError& e) {
    t.Fail(e.what());
  }
}

bool TTable::DeleteRow(int64_t id) {
  TImpl& t = Opened();
  try {
    TSqlStmt& s = t.Statement(t.deleteSql);
    s.Bind(1, id);
    s.Step();
    s.Reset();
    const bool deleted = sqlite3_changes(t.Db().get()) > 0;
    // Counts down only for a row that was really deleted; the test also leaves an unknown count of
    // -1 alone.
    if (deleted && t.lock->RowCount() > 0)
      --t.lock->RowCount();
    t.NoteOwnChange();
    return deleted;
  } catch (const ESqlError& e) {
    t.FailSql("delete the row", e);
  }
}

// ---------- transactions ----------

void TTable::StartTransaction() {
  Opened();
  database->StartTransaction();
}

void TTable::Commit() {
  Opened();
  database->Commit();
}

void TTable::Rollback() {
  Opened();
  database->Rollback();
}

bool TTable::InTransaction() const {
  // A closed table answers false, even if its database has a transaction running.
  return impl && impl->InTransaction();
}

} // namespace ff2
