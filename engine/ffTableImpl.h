// The state behind a TTable: its file on the database's connection, the current index and range,
// the window of rows the cursor steps in and the row being edited. ffTableSql.cpp builds and runs
// the statements that seek and fill the window; ffTable.cpp is the table's interface on top.
#pragma once

#include "engine/ffDatabaseImpl.h"
#include "engine/ffEngine.h"
#include "engine/ffFileLock.h"
#include "engine/ffSchema.h"
#include "engine/ffSqlite.h"
#include "engine/ffValue.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace ff2::detail {

// Every row fetched costs a lookup of the row from its index entry, so a seek that may be
// followed by no step at all (a search, a range for its last row) reads very few; windows then
// grow four times with each further fetch in a walk.
constexpr size_t kFirstWindow = 4;
constexpr size_t kSecondWindow = 16;
constexpr size_t kMaxWindow = 256;

using TRow = std::vector<TValue>;

// A row of a statement into the cursor's form, and a value bound as a parameter.
void ReadRow(sqlite3_stmt* st, TRow& row, size_t columns);
void BindValue(TSqlStmt& s, int i, const TValue& v);
// Binds every column but InternalID from the cells, in the order of the insert and update texts.
void BindCells(TSqlStmt& s, const TSchema& schema, const TCells& cells);

} // namespace ff2::detail

namespace ff2 {

struct TTable::TImpl {
  using TValue = detail::TValue;
  using TRow = detail::TRow;

  std::string tableName;
  std::string path;
  // The database's connection and this table's file attached to it; the file is released after
  // every statement of this table has gone.
  detail::TDatabaseImpl* database = nullptr;
  detail::TAttachment* file = nullptr;
  detail::TFileLock* lock = nullptr;
  detail::TSqlDb* dbHandle = nullptr;
  detail::TSqlDb& Db() const { return *dbHandle; }
  detail::TSchema schema;
  std::string selectSql, readByIdSql, insertSql, updateSql, deleteSql;
  size_t columnCount = 0;
  uint64_t serial = 0;
  int indexPos = 0;

  bool hasRange = false;
  std::vector<TValue> low, high;

  std::vector<TRow> window; // consecutive rows in index order
  std::vector<TRow> pool;   // rows of earlier windows, reused for their allocations
  size_t windowPos = 0;
  bool windowAtStart = false; // nothing in the range before window.front()
  bool windowAtEnd = false;   // nothing in the range after window.back()
  bool eof = true, bof = true;
  // Set by a new range: the cursor stands on the first row of the range, read only when someone
  // looks (a range set to walk from its last row never reads its first).
  bool firstPending = false;
  uint64_t seenGeneration = 0;
  size_t nextFetch = detail::kSecondWindow;

  enum class TMode { Browse, Append, Edit };
  TMode mode = TMode::Browse;
  TRow pending;

  // The fixed statements (one row by id, insert, update, delete, count) by their text.
  std::unordered_map<std::string, std::unique_ptr<detail::TSqlStmt>> statements;
  // The selects of the cursor and of the walks, prepared once per shape (see ShapeOf).
  std::unordered_map<uint64_t, std::unique_ptr<detail::TSqlStmt>> selects;

  ~TImpl() {
    selects.clear();
    statements.clear();
    if (database && file)
      database->Release(*file);
  }

  // ---- errors ----
  [[noreturn]] void Fail(const std::string& what) const {
    throw EEngineError("Table " + tableName + ": " + what);
  }
  // Whether a transaction is open, asked of SQLite itself: a failed COMMIT or statement may have
  // rolled the transaction back on its own, and no flag of ours could know.
  bool InTransaction() const { return database->InTransaction(); }
  // After a rollback, ours or SQLite's, every cursor on the file reads its rows again: their
  // windows and the row count may hold rows that went with it.
  void ForgetRows() const { database->ForgetAllRows(); }
  [[noreturn]] void FailSql(const std::string& doing, const detail::ESqlError& e) const;
  // What a conversion of ffValue.h gives, its failure told in the table's name.
  template <class F> auto Coerced(F&& coerce) const -> decltype(coerce()) {
    try {
      return coerce();
    } catch (const EEngineError& e) {
      Fail(e.what());
    }
  }

  // ---- schema helpers ----
  const detail::TIndexInfo& Index() const { return schema.indexes[static_cast<size_t>(indexPos)]; }
  const TColumnDef& ColumnDef(int c) const { return schema.def.columns[static_cast<size_t>(c)]; }
  std::string ColumnSql(int c) const { return detail::QuoteName(ColumnDef(c).name); }
  int ColumnIndex(const std::string& column) const {
    auto it = schema.columnByName.find(std::string_view(column));
    if (it == schema.columnByName.end())
      Fail("unknown column " + column);
    return it->second;
  }

  // ---- statements (ffTableSql.cpp) ----
  std::string Tuple(const std::vector<int>& cols, size_t n) const;
  static std::string Marks(size_t n);
  static void And(std::string& where, const std::string& term);
  // (c1, ..., cn) op (?, ..., ?) over the leading n of `cols`.
  void AddCompare(std::string& where, const std::vector<int>& cols, size_t n, const char* op) const;
  void AddEqualities(std::string& where, size_t n) const;
  void AddFarBound(std::string& where, bool forward) const;
  void AddBothBounds(std::string& where) const;
  void PushFarBound(std::vector<TValue>& params, bool forward) const;
  void PushBothBounds(std::vector<TValue>& params) const;
  std::string OrderBy(bool forward) const;
  // Runs one select (its WHERE text built only the first time) and appends its rows to `out` in
  // the order fetched.
  template <class TWhere>
  size_t Query(uint64_t shape, TWhere&& where, const std::vector<TValue>& params, bool forward,
               size_t limit, std::vector<TRow>& out);
  detail::TSqlStmt& Statement(const std::string& sql);
  // The texts of the statements that read, write and delete one row by its id.
  void PrepareRowStatements();
  bool ReadById(int64_t id, TRow& row);
  // The select of a walk over an index, key values bound to the low and high bounds given.
  detail::TSqlStmt& ScanStatement(const detail::TIndexInfo& ix, int index, bool forward,
                                  size_t lowValues, size_t highValues);

  // ---- seeks ----
  enum class TSeek : uint64_t { FromEnd, Beyond, BeyondInGroup, BeyondGroup, Find };
  // What the text of a cursor's select depends on: the index, the direction, the kind of seek,
  // how many key values it compares and the shape of the range.
  uint64_t ShapeOf(TSeek seek, bool forward, size_t values) const;
  // Rows from the start (forward) or the end (backward) of the range.
  std::vector<TRow> FetchFromEnd(bool forward, size_t limit);
  // Rows strictly after (forward) or before (backward) the position of `from`.
  std::vector<TRow> FetchBeyond(const TRow& from, bool forward, size_t limit);
  // Rows whose leading key columns equal `key`, from the first.
  std::vector<TRow> FetchEqual(const std::vector<TValue>& key, size_t limit);

  // ---- window ----
  void Resolve();
  bool OnRow() {
    Resolve();
    return !eof && !bof;
  }
  void ReplaceWindow(std::vector<TRow>&& rows);
  void SetEmpty();
  // Makes one row current with nothing known about its neighbours.
  void SetSingle(TRow row);
  void GrowFetch() { nextFetch = std::min(detail::kMaxWindow, nextFetch * 4); }
  // Another cursor of this process changed the file: the window may be stale. The current row is
  // read again (it may have been edited); a row deleted meanwhile still marks the position.
  void SyncGeneration();
  void NoteOwnChange() { seenGeneration = ++lock->Generation(); }
  void First();
  void Last();
  void Next();
  void Prior();

  // ---- values ----
  // A key value in the form its key column stores it.
  TValue KeyValue(const TKeyValue& v, int column) const {
    return Coerced([&] { return detail::KeyValueFor(v, ColumnDef(column)); });
  }
  std::vector<TValue> KeyValues(const std::vector<TKeyValue>& values, const char* what) const;

  const TRow& Current() {
    if (mode != TMode::Browse)
      return pending;
    if (!OnRow())
      Fail("there is no current row");
    return window[windowPos];
  }

  void RequireBrowse(const char* doing) const {
    if (mode != TMode::Browse)
      Fail(std::string("cannot ") + doing +
           " while a row is being edited; post or cancel it first");
  }

  TValue& PendingValue(const std::string& column, int* index = nullptr) {
    if (mode == TMode::Browse)
      Fail("cannot set column " + column + ": the table is not in edit mode");
    int c = ColumnIndex(column);
    if (c == 0)
      Fail("column " + ColumnDef(0).name + " is assigned by the engine and cannot be set");
    if (index)
      *index = c;
    return pending[static_cast<size_t>(c)];
  }
};

} // namespace ff2
