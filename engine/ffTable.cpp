// The table cursor: current index, optional range, current row, pending row while editing.
//
// Walking reads ahead. A window of consecutive rows (in index order) is fetched with one index
// seek and the cursor steps inside it; a step past either end fetches the next window from the
// key of the row at that end. The window is dropped to the current row on any change of the table
// (here, or through another cursor of this process on the same file) and on index or range switch.
#include "engine/ffEngine.h"

#include "engine/ffDatabaseImpl.h"
#include "engine/ffFileLock.h"
#include "engine/ffSchema.h"
#include "engine/ffSqlite.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>

namespace ff2 {

using namespace detail;

namespace {

// Every row fetched costs a lookup of the row from its index entry, so a seek that may be
// followed by no step at all (a search, a range for its last row) reads very few; windows then
// grow four times with each further fetch in a walk.
constexpr size_t kFirstWindow = 4;
constexpr size_t kSecondWindow = 16;
constexpr size_t kMaxWindow = 256;

// A value of a row as the cursor keeps it: the cell of the row writes.
using TValue = TCell;
TValue OfInt(int64_t v) {
  return TCell::Of(v);
}
TValue OfReal(double v) {
  return TCell::Of(v);
}
TValue OfText(std::string v) {
  return TCell::Of(std::move(v));
}

using TRow = std::vector<TValue>;

void ReadRow(sqlite3_stmt* st, TRow& row, size_t columns) {
  row.resize(columns);
  for (size_t c = 0; c < columns; ++c) {
    int ci = static_cast<int>(c);
    TValue& v = row[c];
    switch (sqlite3_column_type(st, ci)) {
    case SQLITE_INTEGER:
      v.kind = TValue::TKind::Integer;
      v.integer = sqlite3_column_int64(st, ci);
      break;
    case SQLITE_FLOAT:
      v.kind = TValue::TKind::Real;
      v.real = sqlite3_column_double(st, ci);
      break;
    case SQLITE_NULL:
      v.kind = TValue::TKind::Null;
      break;
    default: {
      v.kind = TValue::TKind::Text;
      auto p = reinterpret_cast<const char*>(sqlite3_column_text(st, ci));
      v.text.assign(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(st, ci)));
    }
    }
  }
}

void BindValue(TSqlStmt& s, int i, const TValue& v) {
  switch (v.kind) {
  case TValue::TKind::Integer:
    s.Bind(i, v.integer);
    break;
  case TValue::TKind::Real:
    s.Bind(i, v.real);
    break;
  case TValue::TKind::Text:
    s.Bind(i, v.text);
    break;
  default:
    s.BindNull(i);
  }
}

// Keeps the first `chars` characters of UTF-8 text.
std::string CutToChars(const std::string& text, int chars) {
  int seen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      if (seen == chars)
        return text.substr(0, i);
      ++seen;
    }
  }
  return text;
}

bool ParseNumber(const std::string& text, TValue& out) {
  const char* b = text.data();
  const char* e = b + text.size();
  while (b < e && *b == ' ')
    ++b;
  while (e > b && e[-1] == ' ')
    --e;
  if (b == e)
    return false;
  int64_t i = 0;
  auto ri = std::from_chars(b, e, i);
  if (ri.ec == std::errc() && ri.ptr == e) {
    out = OfInt(i);
    return true;
  }
  double d = 0;
  auto rd = std::from_chars(b, e, d);
  if (rd.ec == std::errc() && rd.ptr == e && std::isfinite(d)) {
    out = OfReal(d);
    return true;
  }
  return false;
}

std::string FormatReal(double d) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", d);
  return buf;
}

// Days since 30 December 1899 as "yyyy-mm-dd".
std::string FormatDate(int64_t days) {
  using namespace std::chrono;
  if (days < -3'000'000 || days > 3'000'000) // beyond the calendar's years
    return std::to_string(days);
  year_month_day ymd{sys_days{year{1899} / December / 30} + std::chrono::days{days}};
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
  return buf;
}

// The date part of a date-time: its whole part (the fraction is the time of day on either side
// of day 0).
int64_t DatePart(double dateTime) {
  return static_cast<int64_t>(std::trunc(dateTime));
}

bool IsTextKind(TColumnType t) {
  return t == TColumnType::Text || t == TColumnType::Memo;
}

TValue EmptyValueOf(TColumnType t) {
  if (IsTextKind(t))
    return OfText("");
  if (t == TColumnType::Real)
    return OfReal(0);
  return OfInt(0);
}

} // namespace

struct TTable::TImpl {
  std::string tableName;
  std::string path;
  // The database's connection and this table's file attached to it; the file is released after
  // every statement of this table has gone.
  TDatabaseImpl* database = nullptr;
  TAttachment* file = nullptr;
  TFileLock* lock = nullptr;
  TSqlDb* dbHandle = nullptr;
  TSqlDb& Db() const { return *dbHandle; }
  TSchema schema;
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
  size_t nextFetch = kSecondWindow;

  enum class TMode { Browse, Append, Edit };
  TMode mode = TMode::Browse;
  TRow pending;

  // The fixed statements (one row by id, insert, update, delete, count) by their text.
  std::unordered_map<std::string, std::unique_ptr<TSqlStmt>> statements;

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
  [[noreturn]] void FailSql(const std::string& doing, const ESqlError& e) const {
    // Some failures (a full disk, an I/O error) make SQLite roll back the whole transaction.
    if (!InTransaction())
      ForgetRows();
    if ((e.code & 0xFF) == SQLITE_CONSTRAINT)
      Fail("cannot " + doing + ": key violation (" + e.what() + ")");
    Fail("cannot " + doing + ": " + e.what());
  }

  // ---- schema helpers ----
  const TIndexInfo& Index() const { return schema.indexes[static_cast<size_t>(indexPos)]; }
  const TColumnDef& ColumnDef(int c) const { return schema.def.columns[static_cast<size_t>(c)]; }
  std::string ColumnSql(int c) const { return QuoteName(ColumnDef(c).name); }

  int ColumnIndex(const std::string& column) const {
    auto it = schema.columnByName.find(std::string_view(column));
    if (it == schema.columnByName.end())
      Fail("unknown column " + column);
    return it->second;
  }

  TSqlStmt& Statement(const std::string& sql) {
    auto it = statements.find(sql);
    if (it == statements.end())
      it = statements.emplace(sql, std::make_unique<TSqlStmt>(Db().get(), sql)).first;
    TSqlStmt& s = *it->second;
    s.Reset();
    return s;
  }

  // ---- building queries ----
  std::string Tuple(const std::vector<int>& cols, size_t n) const {
    std::string out = n > 1 ? "(" : "";
    for (size_t i = 0; i < n; ++i) {
      if (i)
        out += ", ";
      out += ColumnSql(cols[i]);
    }
    return n > 1 ? out + ")" : out;
  }
  static std::string Marks(size_t n) {
    std::string out = n > 1 ? "(" : "";
    for (size_t i = 0; i < n; ++i)
      out += i ? ", ?" : "?";
    return n > 1 ? out + ")" : out;
  }
  static void And(std::string& where, const std::string& term) {
    where += where.empty() ? " WHERE " : " AND ";
    where += term;
  }
  // (c1, ..., cn) op (?, ..., ?) over the leading n of `cols`.
  void AddCompare(std::string& where, const std::vector<int>& cols, size_t n,
                  const char* op) const {
    And(where, Tuple(cols, n) + " " + op + " " + Marks(n));
  }
  void AddEqualities(std::string& where, size_t n) const {
    for (size_t i = 0; i < n; ++i)
      And(where, ColumnSql(Index().keyColumns[i]) + " = ?");
  }
  void AddFarBound(std::string& where, bool forward) const {
    if (hasRange)
      AddCompare(where, Index().keyColumns, forward ? high.size() : low.size(),
                 forward ? "<=" : ">=");
  }
  void AddBothBounds(std::string& where) const {
    if (hasRange) {
      AddCompare(where, Index().keyColumns, low.size(), ">=");
      AddCompare(where, Index().keyColumns, high.size(), "<=");
    }
  }
  void PushFarBound(std::vector<TValue>& params, bool forward) const {
    if (hasRange) {
      const auto& bound = forward ? high : low;
      params.insert(params.end(), bound.begin(), bound.end());
    }
  }
  void PushBothBounds(std::vector<TValue>& params) const {
    if (hasRange) {
      params.insert(params.end(), low.begin(), low.end());
      params.insert(params.end(), high.begin(), high.end());
    }
  }
  std::string OrderBy(bool forward) const {
    std::string out = " ORDER BY ";
    const auto& cols = Index().orderColumns;
    for (size_t i = 0; i < cols.size(); ++i) {
      if (i)
        out += ", ";
      out += ColumnSql(cols[i]);
      if (!forward)
        out += " DESC";
    }
    return out;
  }

  // The selects of the cursor, prepared once per shape: what their text depends on is the index,
  // the direction, the kind of seek, how many key values it compares and the shape of the range.
  enum class TSeek : uint64_t { FromEnd, Beyond, BeyondInGroup, BeyondGroup, Find };
  uint64_t ShapeOf(TSeek seek, bool forward, size_t values) const {
    return static_cast<uint64_t>(seek) | static_cast<uint64_t>(forward) << 4 |
           static_cast<uint64_t>(values) << 5 | static_cast<uint64_t>(hasRange) << 10 |
           static_cast<uint64_t>(low.size()) << 11 | static_cast<uint64_t>(high.size()) << 15 |
           static_cast<uint64_t>(indexPos) << 20;
  }
  std::unordered_map<uint64_t, std::unique_ptr<TSqlStmt>> selects;

  // Runs one select (its WHERE text built only the first time) and appends its rows to `out` in
  // the order fetched.
  template <class TWhere>
  size_t Query(uint64_t shape, TWhere&& where, const std::vector<TValue>& params, bool forward,
               size_t limit, std::vector<TRow>& out) {
    auto it = selects.find(shape);
    if (it == selects.end()) {
      std::string sql = selectSql + where() + OrderBy(forward) + " LIMIT ?";
      it = selects.emplace(shape, std::make_unique<TSqlStmt>(Db().get(), sql)).first;
    }
    TSqlStmt& s = *it->second;
    s.Reset();
    int i = 1;
    for (const auto& p : params)
      BindValue(s, i++, p);
    s.Bind(i, static_cast<int64_t>(limit));
    size_t got = 0;
    while (s.Step()) {
      if (pool.empty()) {
        out.emplace_back();
      } else {
        out.push_back(std::move(pool.back()));
        pool.pop_back();
      }
      ReadRow(s.get(), out.back(), columnCount);
      ++got;
    }
    s.Reset();
    return got;
  }

  // Rows from the start (forward) or the end (backward) of the range.
  std::vector<TRow> FetchFromEnd(bool forward, size_t limit) {
    std::vector<TValue> params;
    PushBothBounds(params);
    std::vector<TRow> rows;
    Query(
        ShapeOf(TSeek::FromEnd, forward, 0),
        [&] {
          std::string where;
          AddBothBounds(where);
          return where;
        },
        params, forward, limit, rows);
    return rows;
  }

  // Rows strictly after (forward) or before (backward) the position of `from`. With a tie-break
  // on InternalID this takes two seeks: the rest of the group of equal keys, then the keys beyond
  // it; one row-value comparison over the keys and the id would not be used as an index seek.
  std::vector<TRow> FetchBeyond(const TRow& from, bool forward, size_t limit) {
    const TIndexInfo& ix = Index();
    const char* op = forward ? ">" : "<";
    std::vector<TRow> rows;
    std::vector<TValue> params;
    if (!ix.idTieBreak) {
      for (int c : ix.orderColumns)
        params.push_back(from[static_cast<size_t>(c)]);
      PushFarBound(params, forward);
      Query(
          ShapeOf(TSeek::Beyond, forward, ix.orderColumns.size()),
          [&] {
            std::string where;
            AddCompare(where, ix.orderColumns, ix.orderColumns.size(), op);
            AddFarBound(where, forward);
            return where;
          },
          params, forward, limit, rows);
      return rows;
    }
    const size_t keys = ix.keyColumns.size();
    for (int c : ix.keyColumns)
      params.push_back(from[static_cast<size_t>(c)]);
    params.push_back(from[0]);
    PushBothBounds(params);
    Query(
        ShapeOf(TSeek::BeyondInGroup, forward, keys),
        [&] {
          std::string where;
          AddEqualities(where, keys);
          And(where, ColumnSql(0) + " " + op + " ?");
          AddBothBounds(where);
          return where;
        },
        params, forward, limit, rows);
    if (rows.size() < limit) {
      params.resize(keys);
      PushFarBound(params, forward);
      Query(
          ShapeOf(TSeek::BeyondGroup, forward, keys),
          [&] {
            std::string where;
            AddCompare(where, ix.keyColumns, keys, op);
            AddFarBound(where, forward);
            return where;
          },
          params, forward, limit - rows.size(), rows);
    }
    return rows;
  }

  // Rows whose leading key columns equal `key`, from the first.
  std::vector<TRow> FetchEqual(const std::vector<TValue>& key, size_t limit) {
    std::vector<TValue> params = key;
    PushBothBounds(params);
    std::vector<TRow> rows;
    Query(
        ShapeOf(TSeek::Find, true, key.size()),
        [&] {
          std::string where;
          AddEqualities(where, key.size());
          AddBothBounds(where);
          return where;
        },
        params, true, limit, rows);
    return rows;
  }

  // The texts of the statements that read, write and delete one row by its id.
  void PrepareRowStatements() {
    const std::string id = ColumnSql(0);
    readByIdSql = selectSql + " WHERE " + id + " = ?";
    deleteSql = std::string("DELETE FROM ") + file->rows + " WHERE " + id + " = ?";
    if (columnCount == 1) {
      insertSql = std::string("INSERT INTO ") + file->rows + " DEFAULT VALUES";
      updateSql =
          std::string("UPDATE ") + file->rows + " SET " + id + " = " + id + " WHERE " + id + " = ?";
      return;
    }
    std::string names, marks, sets;
    for (size_t c = 1; c < columnCount; ++c) {
      const std::string col = ColumnSql(static_cast<int>(c));
      names += (c > 1 ? ", " : "") + col;
      marks += c > 1 ? ", ?" : "?";
      sets += (c > 1 ? ", " : "") + col + " = ?";
    }
    insertSql =
        std::string("INSERT INTO ") + file->rows + " (" + names + ") VALUES (" + marks + ")";
    updateSql = std::string("UPDATE ") + file->rows + " SET " + sets + " WHERE " + id + " = ?";
  }

  bool ReadById(int64_t id, TRow& row) {
    TSqlStmt& s = Statement(readByIdSql);
    s.Bind(1, id);
    bool found = s.Step();
    if (found)
      ReadRow(s.get(), row, columnCount);
    s.Reset();
    return found;
  }

  // ---- window ----
  void Resolve() {
    if (!firstPending)
      return;
    firstPending = false;
    try {
      First();
    } catch (const ESqlError& e) {
      FailSql("read", e);
    }
  }
  bool OnRow() {
    Resolve();
    return !eof && !bof;
  }

  void ReplaceWindow(std::vector<TRow>&& rows) {
    firstPending = false;
    for (auto& r : window)
      pool.push_back(std::move(r));
    window.clear();
    window.swap(rows);
  }

  void SetEmpty() {
    ReplaceWindow({});
    windowPos = 0;
    eof = bof = true;
  }
  // Makes one row current with nothing known about its neighbours.
  void SetSingle(TRow row) {
    ReplaceWindow({});
    window.push_back(std::move(row));
    windowPos = 0;
    windowAtStart = windowAtEnd = false;
    eof = bof = false;
    nextFetch = kSecondWindow;
  }
  void GrowFetch() { nextFetch = std::min(kMaxWindow, nextFetch * 4); }

  // Another cursor of this process changed the file: the window may be stale. The current row is
  // read again (it may have been edited); a row deleted meanwhile still marks the position.
  void SyncGeneration() {
    uint64_t g = lock->Generation().load(std::memory_order_relaxed);
    if (g == seenGeneration)
      return;
    seenGeneration = g;
    if (!OnRow()) {
      window.clear();
      windowPos = 0;
      return;
    }
    TRow row = window[windowPos];
    TRow fresh;
    if (ReadById(row[0].integer, fresh))
      row = std::move(fresh);
    SetSingle(std::move(row));
  }
  void NoteOwnChange() { seenGeneration = ++lock->Generation(); }

  void First() {
    seenGeneration = lock->Generation().load(std::memory_order_relaxed);
    auto rows = FetchFromEnd(true, kFirstWindow);
    if (rows.empty())
      return SetEmpty();
    windowAtEnd = rows.size() < kFirstWindow;
    ReplaceWindow(std::move(rows));
    windowPos = 0;
    windowAtStart = true;
    eof = bof = false;
    nextFetch = kSecondWindow;
  }
  void Last() {
    seenGeneration = lock->Generation().load(std::memory_order_relaxed);
    auto rows = FetchFromEnd(false, kFirstWindow);
    if (rows.empty())
      return SetEmpty();
    windowAtStart = rows.size() < kFirstWindow;
    std::reverse(rows.begin(), rows.end());
    ReplaceWindow(std::move(rows));
    windowPos = window.size() - 1;
    windowAtEnd = true;
    eof = bof = false;
    nextFetch = kSecondWindow;
  }
  void Next() {
    Resolve();
    if (bof)
      return First();
    if (eof)
      return;
    SyncGeneration();
    if (windowPos + 1 < window.size()) {
      ++windowPos;
      return;
    }
    if (windowAtEnd) {
      eof = true;
      return;
    }
    size_t limit = nextFetch;
    auto rows = FetchBeyond(window[windowPos], true, limit);
    GrowFetch();
    if (rows.empty()) {
      windowAtEnd = true;
      eof = true;
      return;
    }
    windowAtEnd = rows.size() < limit;
    ReplaceWindow(std::move(rows));
    windowPos = 0;
    windowAtStart = false;
  }
  void Prior() {
    Resolve();
    if (eof)
      return Last();
    if (bof)
      return;
    SyncGeneration();
    if (windowPos > 0) {
      --windowPos;
      return;
    }
    if (windowAtStart) {
      bof = true;
      return;
    }
    size_t limit = nextFetch;
    auto rows = FetchBeyond(window[windowPos], false, limit);
    GrowFetch();
    if (rows.empty()) {
      windowAtStart = true;
      bof = true;
      return;
    }
    windowAtStart = rows.size() < limit;
    std::reverse(rows.begin(), rows.end());
    ReplaceWindow(std::move(rows));
    windowPos = window.size() - 1;
    windowAtEnd = false;
  }

  // ---- values ----
  // A key value in the form its key column stores it.
  TValue KeyValue(const TKeyValue& v, int column) const {
    TColumnType type = ColumnDef(column).type;
    return std::visit(
        [&](const auto& x) -> TValue {
          using T = std::decay_t<decltype(x)>;
          if constexpr (std::is_same_v<T, int64_t>) {
            return OfInt(x);
          } else if constexpr (std::is_same_v<T, double>) {
            if (!std::isfinite(x))
              Fail("a key value for column " + ColumnDef(column).name + " is not a number");
            return type == TColumnType::Date ? OfInt(DatePart(x)) : OfReal(x);
          } else if constexpr (std::is_same_v<T, TDateValue>) {
            if (!std::isfinite(x.dateTime))
              Fail("a key value for column " + ColumnDef(column).name + " is not a date");
            return OfInt(DatePart(x.dateTime));
          } else {
            return OfText(x);
          }
        },
        v);
  }
  std::vector<TValue> KeyValues(const std::vector<TKeyValue>& values, const char* what) const {
    const TIndexInfo& ix = Index();
    if (values.empty() || values.size() > ix.keyColumns.size())
      Fail(std::string(what) + " on index " + ix.def.name + " needs one to " +
           std::to_string(ix.keyColumns.size()) + " key values, not " +
           std::to_string(values.size()));
    std::vector<TValue> out;
    for (size_t i = 0; i < values.size(); ++i)
      out.push_back(KeyValue(values[i], ix.keyColumns[i]));
    return out;
  }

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

// ---------- TTable ----------

TTable::TTable(TDatabase& database, const std::string& tableName)
    : database(&database), name(tableName) {
  database.tables.push_back(this);
}

TTable::~TTable() {
  Close();
  if (database) {
    auto& list = database->tables;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
}

void TTable::DetachFromDatabase() {
  Close();
  database = nullptr;
}

void TTable::SetExclusive(bool value) {
  exclusive = value;
}
bool TTable::Exclusive() const {
  return exclusive;
}
bool TTable::Active() const {
  return impl != nullptr;
}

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
  static std::atomic<uint64_t> opened{0};
  fresh->serial = ++opened;
  fresh->tableName = name;
  fresh->path = (std::filesystem::path(database->Folder()) / (name + ".FF2")).string();
  TDatabaseImpl& shared = *database->impl;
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
  auto ix = fresh->schema.indexByName.find(std::string_view(indexName));
  if (ix == fresh->schema.indexByName.end())
    throw EEngineError("Table " + name + ": unknown index " + indexName);
  fresh->indexPos = ix->second;
  indexName = fresh->Index().def.name;
  try {
    fresh->First();
  } catch (const ESqlError& e) {
    fail(e.what());
  }
  impl = std::move(fresh);
}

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
  if (it->second == impl->indexPos)
    return;
  impl->RequireBrowse("switch the index");
  bool onRow = impl->OnRow();
  TRow row = onRow ? impl->window[impl->windowPos] : TRow();
  impl->indexPos = it->second;
  indexName = impl->Index().def.name;
  impl->hasRange = false;
  impl->low.clear();
  impl->high.clear();
  try {
    if (onRow) {
      TRow fresh;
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
  auto l = impl->KeyValues(low, "a range");
  auto h = impl->KeyValues(high, "a range");
  impl->low = std::move(l);
  impl->high = std::move(h);
  impl->hasRange = true;
  impl->firstPending = true;
}

void TTable::CancelRange() {
  if (!impl || !impl->hasRange)
    return;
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
    if (rows.empty())
      return false;
    impl->seenGeneration = impl->lock->Generation().load(std::memory_order_relaxed);
    // The window holds only rows of this key, so nothing is known about what lies beyond it.
    impl->ReplaceWindow(std::move(rows));
    impl->windowPos = 0;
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
  int c = impl->ColumnIndex(column);
  TValue v = impl->Current()[static_cast<size_t>(c)];
  if (v.kind == TValue::TKind::Text && !ParseNumber(v.text, v))
    impl->Fail("the value \"" + v.text + "\" of column " + column + " is not an integer");
  int64_t x = 0;
  if (v.kind == TValue::TKind::Integer) {
    x = v.integer;
  } else if (v.kind == TValue::TKind::Real) {
    if (!(std::fabs(v.real) < 3e9))
      impl->Fail("the value of column " + column + " is out of the integer range");
    x = std::llround(v.real);
  }
  if (x < std::numeric_limits<int32_t>::min() || x > std::numeric_limits<int32_t>::max())
    impl->Fail("the value of column " + column + " is out of the integer range");
  return static_cast<int32_t>(x);
}

std::string TTable::AsString(const std::string& column) {
  Opened();
  int c = impl->ColumnIndex(column);
  const TValue& v = impl->Current()[static_cast<size_t>(c)];
  switch (v.kind) {
  case TValue::TKind::Null:
    return {};
  case TValue::TKind::Integer:
    return impl->ColumnDef(c).type == TColumnType::Date ? FormatDate(v.integer)
                                                        : std::to_string(v.integer);
  case TValue::TKind::Real:
    return FormatReal(v.real);
  default:
    return v.text;
  }
}

double TTable::AsFloat(const std::string& column) {
  Opened();
  int c = impl->ColumnIndex(column);
  const TValue& v = impl->Current()[static_cast<size_t>(c)];
  switch (v.kind) {
  case TValue::TKind::Null:
    return 0;
  case TValue::TKind::Integer:
    return static_cast<double>(v.integer);
  case TValue::TKind::Real:
    return v.real;
  default: {
    TValue n;
    if (!ParseNumber(v.text, n))
      impl->Fail("the value \"" + v.text + "\" of column " + column + " is not a number");
    return n.kind == TValue::TKind::Integer ? static_cast<double>(n.integer) : n.real;
  }
  }
}

double TTable::AsDateTime(const std::string& column) {
  Opened();
  int c = impl->ColumnIndex(column);
  const TValue& v = impl->Current()[static_cast<size_t>(c)];
  switch (v.kind) {
  case TValue::TKind::Null:
    return 0; // an empty date is 30 December 1899
  case TValue::TKind::Integer:
    return static_cast<double>(v.integer);
  case TValue::TKind::Real:
    return v.real;
  default:
    impl->Fail("the value \"" + v.text + "\" of column " + column + " is not a date");
  }
}

bool TTable::IsNull(const std::string& column) {
  Opened();
  int c = impl->ColumnIndex(column);
  return impl->Current()[static_cast<size_t>(c)].kind == TValue::TKind::Null;
}

// ---------- changing ----------

void TTable::Append() {
  Opened();
  impl->RequireBrowse("append");
  impl->pending.assign(impl->columnCount, TValue());
  impl->mode = TImpl::TMode::Append;
}

void TTable::Edit() {
  Opened();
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
  switch (impl->ColumnDef(c).type) {
  case TColumnType::Real:
    v = OfReal(static_cast<double>(value));
    break;
  case TColumnType::Text:
  case TColumnType::Memo:
    v = OfText(std::to_string(value));
    break;
  default:
    v = OfInt(value);
  }
}

void TTable::SetString(const std::string& column, const std::string& value) {
  Opened();
  int c = 0;
  TValue& v = impl->PendingValue(column, &c);
  const TColumnDef& def = impl->ColumnDef(c);
  switch (def.type) {
  case TColumnType::Text:
    v = OfText(CutToChars(value, def.size));
    return;
  case TColumnType::Memo:
    v = OfText(value);
    return;
  case TColumnType::Date:
    impl->Fail("column " + def.name + " takes a date, not the text \"" + value + "\"");
  default:
    break;
  }
  TValue n;
  if (value.find_first_not_of(' ') == std::string::npos) {
    v = TValue();
    return;
  }
  if (!ParseNumber(value, n))
    impl->Fail("\"" + value + "\" is not a valid value for column " + def.name);
  if (def.type == TColumnType::Real)
    v = OfReal(n.kind == TValue::TKind::Integer ? static_cast<double>(n.integer) : n.real);
  else if (n.kind == TValue::TKind::Integer)
    v = n;
  else
    impl->Fail("\"" + value + "\" is not a valid value for column " + def.name);
}

void TTable::SetFloat(const std::string& column, double value) {
  Opened();
  int c = 0;
  TValue& v = impl->PendingValue(column, &c);
  if (!std::isfinite(value))
    impl->Fail("a value for column " + column + " is not a number");
  switch (impl->ColumnDef(c).type) {
  case TColumnType::Real:
    v = OfReal(value);
    break;
  case TColumnType::Date:
    v = OfInt(DatePart(value));
    break;
  case TColumnType::Text:
  case TColumnType::Memo:
    v = OfText(FormatReal(value));
    break;
  default:
    if (std::fabs(value) > 9.2e18)
      impl->Fail("a value for column " + column + " is out of the integer range");
    v = OfInt(std::llround(value));
  }
}

void TTable::SetDateTime(const std::string& column, double dateTime) {
  Opened();
  int c = 0;
  TValue& v = impl->PendingValue(column, &c);
  // Far beyond any calendar date; keeps the conversion to whole days defined.
  if (!std::isfinite(dateTime) || std::fabs(dateTime) > 1e9)
    impl->Fail("a value for column " + column + " is not a valid date");
  switch (impl->ColumnDef(c).type) {
  case TColumnType::Real:
    v = OfReal(dateTime);
    break;
  case TColumnType::Text:
  case TColumnType::Memo:
    impl->Fail("column " + column + " holds text and cannot take a date");
  default:
    v = OfInt(DatePart(dateTime));
  }
}

void TTable::SetNull(const std::string& column) {
  Opened();
  impl->PendingValue(column) = TValue();
}

void TTable::Post() {
  Opened();
  if (impl->mode == TImpl::TMode::Browse)
    impl->Fail("cannot post: the table is not in edit mode");
  const auto& columns = impl->schema.def.columns;
  bool appending = impl->mode == TImpl::TMode::Append;
  int64_t id = 0;
  try {
    TSqlStmt& s = impl->Statement(appending ? impl->insertSql : impl->updateSql);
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
      if (impl->lock->RowCount() >= 0)
        ++impl->lock->RowCount();
    } else {
      id = impl->pending[0].integer;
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
      impl->windowAtEnd = rows.size() < kFirstWindow;
      impl->ReplaceWindow(std::move(rows));
      impl->windowPos = 0;
      impl->windowAtStart = false;
      impl->eof = impl->bof = false;
      impl->nextFetch = kSecondWindow;
      return;
    }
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
  return it == t.schema.columnByName.end() ? -1 : it->second;
}

namespace {

// A number that a column of numbers holds as text.
TValue NumberOfText(const std::string& text, const std::string& table) {
  TValue v;
  if (!ParseNumber(text, v))
    throw EEngineError("Table " + table + ": the value \"" + text + "\" is not a number");
  return v;
}

} // namespace

bool TScanRow::IsNull(int column) const {
  return sqlite3_column_type(static_cast<sqlite3_stmt*>(statement), column) == SQLITE_NULL;
}

int64_t TScanRow::Integer(int column) const {
  auto* st = static_cast<sqlite3_stmt*>(statement);
  switch (sqlite3_column_type(st, column)) {
  case SQLITE_INTEGER:
    return sqlite3_column_int64(st, column);
  case SQLITE_FLOAT: {
    const double r = sqlite3_column_double(st, column);
    if (!(std::fabs(r) < 9.2e18))
      throw EEngineError("Table " + table + ": a value is out of the integer range");
    return std::llround(r);
  }
  case SQLITE_NULL:
    return 0;
  default: {
    const TValue v = NumberOfText(Text(column), table);
    return v.kind == TValue::TKind::Integer ? v.integer : std::llround(v.real);
  }
  }
}

double TScanRow::Real(int column) const {
  auto* st = static_cast<sqlite3_stmt*>(statement);
  switch (sqlite3_column_type(st, column)) {
  case SQLITE_INTEGER:
  case SQLITE_FLOAT:
    return sqlite3_column_double(st, column);
  case SQLITE_NULL:
    return 0;
  default: {
    const TValue v = NumberOfText(Text(column), table);
    return v.kind == TValue::TKind::Integer ? static_cast<double>(v.integer) : v.real;
  }
  }
}

std::string TScanRow::Text(int column) const {
  auto* st = static_cast<sqlite3_stmt*>(statement);
  if (sqlite3_column_type(st, column) == SQLITE_FLOAT)
    return FormatReal(sqlite3_column_double(st, column));
  auto p = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
  return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(st, column))) : std::string();
}

void TTable::Scan(const std::string& index, const std::vector<TKeyValue>& low,
                  const std::vector<TKeyValue>& high, bool forward,
                  const std::function<bool(const TScanRow&)>& visit) {
  TImpl& t = Opened();
  auto found = t.schema.indexByName.find(std::string_view(index));
  if (found == t.schema.indexByName.end())
    t.Fail("unknown index " + index);
  const TIndexInfo& ix = t.schema.indexes[static_cast<size_t>(found->second)];
  auto bound = [&](const std::vector<TKeyValue>& values) {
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
  // One statement per shape, kept with the cursor's own.
  const uint64_t shape = 0x8000000000000000ull | static_cast<uint64_t>(forward) |
                         static_cast<uint64_t>(lowValues.size()) << 1 |
                         static_cast<uint64_t>(highValues.size()) << 5 |
                         static_cast<uint64_t>(found->second) << 9;
  auto it = t.selects.find(shape);
  if (it == t.selects.end()) {
    std::string where;
    auto compare = [&](size_t n, const char* op) {
      if (n == 0)
        return;
      where += where.empty() ? " WHERE " : " AND ";
      where += t.Tuple(ix.keyColumns, n) + " " + op + " " + TImpl::Marks(n);
    };
    compare(lowValues.size(), ">=");
    compare(highValues.size(), "<=");
    std::string order = " ORDER BY ";
    for (size_t i = 0; i < ix.orderColumns.size(); ++i)
      order += (i ? ", " : "") + t.ColumnSql(ix.orderColumns[i]) + (forward ? "" : " DESC");
    try {
      it =
          t.selects
              .emplace(shape, std::make_unique<TSqlStmt>(t.Db().get(), t.selectSql + where + order))
              .first;
    } catch (const ESqlError& e) {
      t.FailSql("walk index " + ix.def.name, e);
    }
  }
  TSqlStmt& st = *it->second;
  struct TResetAfter {
    TSqlStmt& st;
    ~TResetAfter() { st.Reset(); }
  } resetAfter{st};
  try {
    st.Reset();
    int i = 1;
    for (const TValue& v : lowValues)
      BindValue(st, i++, v);
    for (const TValue& v : highValues)
      BindValue(st, i++, v);
    const TScanRow row(st.get(), t.tableName);
    while (st.Step())
      if (!visit(row))
        break;
  } catch (const ESqlError& e) {
    t.FailSql("walk index " + ix.def.name, e);
  }
}

namespace {

// A cell in the form its column stores it.
TValue StoredValue(const TCell& cell, const TColumnDef& column, bool key) {
  TValue v;
  switch (cell.kind) {
  case TCell::TKind::Null:
    return key ? EmptyValueOf(column.type) : TValue();
  case TCell::TKind::Integer:
    v = OfInt(cell.integer);
    break;
  case TCell::TKind::Real:
    v = OfReal(cell.real);
    break;
  case TCell::TKind::Text:
    v = OfText(cell.text);
    break;
  }
  switch (column.type) {
  case TColumnType::Text:
    if (v.kind != TValue::TKind::Text)
      v = OfText(v.kind == TValue::TKind::Integer ? std::to_string(v.integer) : FormatReal(v.real));
    v.text = CutToChars(v.text, column.size);
    return v;
  case TColumnType::Memo:
    if (v.kind != TValue::TKind::Text)
      v = OfText(v.kind == TValue::TKind::Integer ? std::to_string(v.integer) : FormatReal(v.real));
    return v;
  case TColumnType::Real:
    if (v.kind == TValue::TKind::Integer)
      return OfReal(static_cast<double>(v.integer));
    if (v.kind == TValue::TKind::Real && !std::isfinite(v.real))
      throw EEngineError("a value for column " + column.name + " is not a number");
    if (v.kind == TValue::TKind::Text && !ParseNumber(v.text, v))
      throw EEngineError("\"" + cell.text + "\" is not a valid value for column " + column.name);
    return v.kind == TValue::TKind::Integer ? OfReal(static_cast<double>(v.integer)) : v;
  default:
    if (v.kind == TValue::TKind::Text && !ParseNumber(v.text, v))
      throw EEngineError("\"" + cell.text + "\" is not a valid value for column " + column.name);
    if (v.kind == TValue::TKind::Real) {
      if (!(std::fabs(v.real) < 9.2e18))
        throw EEngineError("a value for column " + column.name + " is out of the integer range");
      // A date keeps the whole days of a date-time; other integers are rounded.
      v = OfInt(column.type == TColumnType::Date ? DatePart(v.real) : std::llround(v.real));
    }
    return v;
  }
}

// Binds every column but InternalID from the cells, in the order of the insert and update texts.
void BindCells(TSqlStmt& s, const TSchema& schema, const TCells& cells) {
  const auto& columns = schema.def.columns;
  for (size_t c = 1; c < columns.size(); ++c)
    BindValue(s, static_cast<int>(c),
              StoredValue(c < cells.size() ? cells[c] : TCell(), columns[c], schema.keyColumn[c]));
}

} // namespace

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

bool TTable::UpdateRow(int64_t id, const TCells& cells) {
  TImpl& t = Opened();
  try {
    TSqlStmt& s = t.Statement(t.updateSql);
    BindCells(s, t.schema, cells);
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
  return impl && impl->InTransaction();
}

} // namespace ff2
