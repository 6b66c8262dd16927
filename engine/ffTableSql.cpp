// The statements under the cursor and the walks: the selects that seek a window of rows in index
// order, the row statements by id, and the stepping of the cursor through its window.
//
// Walking reads ahead. A window of consecutive rows (in index order) is fetched with one index
// seek and the cursor steps inside it; a step past either end fetches the next window from the
// key of the row at that end. The window is dropped to the current row on any change of the table
// (here, or through another cursor of this process on the same file) and on index or range switch.
#include "engine/ffTableImpl.h"

#include <algorithm>

namespace ff2 {

namespace detail {

// Cells may come from pooled rows, so only the field that matches the new kind is written and the
// others keep old contents; kind has to be checked before a value is read.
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
    // Blobs land here as well as text and are read as text.
    default: {
      v.kind = TValue::TKind::Text;
      auto p = reinterpret_cast<const char*>(sqlite3_column_text(st, ci));
      // The byte count is asked after sqlite3_column_text, so it measures the UTF-8 form just
      // produced, and text with embedded zero bytes keeps its full length.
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

// Column c is bound to parameter c, because column 0 takes no parameter. With four columns the
// cells fill parameters 1 to 3, which leaves 4 for the id at the end of updateSql. Cells missing
// at the end of a short list are stored as a default TCell would be.
void BindCells(TSqlStmt& s, const TSchema& schema, const TCells& cells) {
  const auto& columns = schema.def.columns;
  for (size_t c = 1; c < columns.size(); ++c)
    BindValue(s, static_cast<int>(c),
              StoredValue(c < cells.size() ? cells[c] : TCell(), columns[c], schema.keyColumn[c]));
}

} // namespace detail

using namespace detail;

void TTable::TImpl::FailSql(const std::string& doing, const ESqlError& e) const {
  // Some failures (a full disk, an I/O error) make SQLite roll back the whole transaction.
  if (!InTransaction())
    ForgetRows();
  // The low byte of an extended result code is its primary code: a unique violation, 2067 or
  // 0x813, gives 0x13, which is SQLITE_CONSTRAINT.
  if ((e.code & 0xFF) == SQLITE_CONSTRAINT)
    Fail("cannot " + doing + ": key violation (" + e.what() + ")");
  Fail("cannot " + doing + ": " + e.what());
}

// Callers with the same text share one statement, and asking for it again resets it, so finish
// stepping one use before starting the next.
TSqlStmt& TTable::TImpl::Statement(const std::string& sql) {
  auto it = statements.find(sql);
  if (it == statements.end())
    it = statements.emplace(sql, std::make_unique<TSqlStmt>(Db().get(), sql)).first;
  TSqlStmt& s = *it->second;
  s.Reset();
  return s;
}

// ---------- building queries ----------

std::string TTable::TImpl::Tuple(const std::vector<int>& cols, size_t n) const {
  // A single column goes without parentheses and several form a row value: "a" for one, "(a, b)"
  // for two. Marks follows the same rule so that both sides of a comparison match.
  std::string out = n > 1 ? "(" : "";
  for (size_t i = 0; i < n; ++i) {
    if (i)
      out += ", ";
    out += ColumnSql(cols[i]);
  }
  return n > 1 ? out + ")" : out;
}

std::string TTable::TImpl::Marks(size_t n) {
  std::string out = n > 1 ? "(" : "";
  for (size_t i = 0; i < n; ++i)
    out += i ? ", ?" : "?";
  return n > 1 ? out + ")" : out;
}

void TTable::TImpl::And(std::string& where, const std::string& term) {
  where += where.empty() ? " WHERE " : " AND ";
  where += term;
}

// Row values compare left to right: (a, b) > (1, 5) accepts (1, 6) and (2, 0). With n below the
// full key only the leading columns count, so a one-value upper bound keeps the whole group with
// that first value.
void TTable::TImpl::AddCompare(std::string& where, const std::vector<int>& cols, size_t n,
                               const char* op) const {
  And(where, Tuple(cols, n) + " " + op + " " + Marks(n));
}

void TTable::TImpl::AddEqualities(std::string& where, size_t n) const {
  for (size_t i = 0; i < n; ++i)
    And(where, ColumnSql(Index().keyColumns[i]) + " = ?");
}

// Only the bound ahead of the walk is added. The comparison with the starting row stands in for
// the bound behind, provided that row lies in the range.
void TTable::TImpl::AddFarBound(std::string& where, bool forward) const {
  if (hasRange)
    AddCompare(where, Index().keyColumns, forward ? high.size() : low.size(),
               forward ? "<=" : ">=");
}

void TTable::TImpl::AddBothBounds(std::string& where) const {
  if (hasRange) {
    AddCompare(where, Index().keyColumns, low.size(), ">=");
    AddCompare(where, Index().keyColumns, high.size(), "<=");
  }
}

// Parameters are bound by position, so the push functions must add values in the order in which
// their Add counterparts write the terms; here high goes with forward, low with backward.
void TTable::TImpl::PushFarBound(std::vector<TValue>& params, bool forward) const {
  if (hasRange) {
    const auto& bound = forward ? high : low;
    params.insert(params.end(), bound.begin(), bound.end());
  }
}

void TTable::TImpl::PushBothBounds(std::vector<TValue>& params) const {
  if (hasRange) {
    params.insert(params.end(), low.begin(), low.end());
    params.insert(params.end(), high.begin(), high.end());
  }
}

// DESC goes on every column, which makes the backward order the exact reverse of the forward one;
// Last and Prior depend on this when they reverse fetched rows.
std::string TTable::TImpl::OrderBy(bool forward) const {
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

// Each part has its own bits: seek 0-3, direction 4, values 5-9, hasRange 10, low size 11-14, high
// size 15-19, index from 20. A forward Find of two values on index 1 without bounds gives 4 + 16 +
// 64 + 1048576 = 1048660. A part that outgrew its bits would run into the next and pick the wrong
// statement.
uint64_t TTable::TImpl::ShapeOf(TSeek seek, bool forward, size_t values) const {
  return static_cast<uint64_t>(seek) | static_cast<uint64_t>(forward) << 4 |
         static_cast<uint64_t>(values) << 5 | static_cast<uint64_t>(hasRange) << 10 |
         static_cast<uint64_t>(low.size()) << 11 | static_cast<uint64_t>(high.size()) << 15 |
         static_cast<uint64_t>(indexPos) << 20;
}

// The where callback runs only for a shape not seen before, so its text may depend on nothing that
// ShapeOf leaves out. Anything that varies between calls of one shape has to go through params.
template <class TWhere>
size_t TTable::TImpl::Query(uint64_t shape, TWhere&& where, const std::vector<TValue>& params,
                            bool forward, size_t limit, std::vector<TRow>& out) {
  auto it = selects.find(shape);
  if (it == selects.end()) {
    std::string sql = selectSql + where() + OrderBy(forward) + " LIMIT ?";
    it = selects.emplace(shape, std::make_unique<TSqlStmt>(Db().get(), sql)).first;
  }
  TSqlStmt& s = *it->second;
  // SQLite refuses to bind to a statement still in mid-step, and a run that ended in an exception
  // may have left this one so.
  s.Reset();
  int i = 1;
  for (const auto& p : params)
    BindValue(s, i++, p);
  // After the loop i is one past the last parameter of the WHERE text, which is the place of the
  // LIMIT mark.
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
  // An unfinished or unreset select would hold its read open on the connection.
  s.Reset();
  return got;
}

// ---------- seeks ----------

std::vector<TRow> TTable::TImpl::FetchFromEnd(bool forward, size_t limit) {
  // Backward rows come out last one first; the caller turns them round.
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

// With a tie-break on InternalID this takes two seeks: the rest of the group of equal keys, then
// the keys beyond it; one row-value comparison over the keys and the id would not be used as an
// index seek.
std::vector<TRow> TTable::TImpl::FetchBeyond(const TRow& from, bool forward, size_t limit) {
  const TIndexInfo& ix = Index();
  const char* op = forward ? ">" : "<";
  std::vector<TRow> rows;
  std::vector<TValue> params;
  // Without the tie-break the order columns alone fix a row's place, so one comparison over all of
  // them is enough.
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
  // The bounds cover key columns only, and every row of the group has the same key, so they admit
  // the whole group or none of it.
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
  // From key 5, id 7 with a limit of 16, the first seek takes key = 5 and id > 7. If it finds 3
  // rows, the second takes key > 5 with a limit of 13, and its rows follow the others in index
  // order.
  if (rows.size() < limit) {
    // The key values were pushed first, so cutting the list to that length drops the id and the
    // bounds and leaves what the second seek compares.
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

// The key may be shorter than the index key, and then matches every row with those leading values.
// A key outside the range finds nothing.
std::vector<TRow> TTable::TImpl::FetchEqual(const std::vector<TValue>& key, size_t limit) {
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

// ---------- statements by id and of the walks ----------

void TTable::TImpl::PrepareRowStatements() {
  const std::string id = ColumnSql(0);
  readByIdSql = selectSql + " WHERE " + id + " = ?";
  deleteSql = std::string("DELETE FROM ") + file->rows + " WHERE " + id + " = ?";
  // With only the id column there is no list to write: the insert uses DEFAULT VALUES, and the
  // update sets the id to itself so that it still matches its row. The id is then parameter 1,
  // again equal to columnCount.
  if (columnCount == 1) {
    insertSql = std::string("INSERT INTO ") + file->rows + " DEFAULT VALUES";
    updateSql =
        std::string("UPDATE ") + file->rows + " SET " + id + " = " + id + " WHERE " + id + " = ?";
    return;
  }
  std::string names, marks, sets;
  // The order here must stay that of BindCells, which binds by column number.
  for (size_t c = 1; c < columnCount; ++c) {
    const std::string col = ColumnSql(static_cast<int>(c));
    names += (c > 1 ? ", " : "") + col;
    marks += c > 1 ? ", ?" : "?";
    sets += (c > 1 ? ", " : "") + col + " = ?";
  }
  insertSql = std::string("INSERT INTO ") + file->rows + " (" + names + ") VALUES (" + marks + ")";
  updateSql = std::string("UPDATE ") + file->rows + " SET " + sets + " WHERE " + id + " = ?";
}

// When no row has the id, the given row is left untouched.
bool TTable::TImpl::ReadById(int64_t id, TRow& row) {
  TSqlStmt& s = Statement(readByIdSql);
  s.Bind(1, id);
  bool found = s.Step();
  if (found)
    ReadRow(s.get(), row, columnCount);
  s.Reset();
  return found;
}

// The statement is handed out without a reset or bound values, both left to the caller: low values
// first, then high. The cursor's own range plays no part. The cache key uses index while the text
// uses ix, so the two must name the same index.
TSqlStmt& TTable::TImpl::ScanStatement(const TIndexInfo& ix, int index, bool forward,
                                       size_t lowValues, size_t highValues) {
  // One statement per shape, kept with the cursor's own (the top bit keeps the two apart).
  const uint64_t shape = 0x8000000000000000ull | static_cast<uint64_t>(forward) |
                         static_cast<uint64_t>(lowValues) << 1 |
                         static_cast<uint64_t>(highValues) << 5 | static_cast<uint64_t>(index) << 9;
  auto it = selects.find(shape);
  if (it == selects.end()) {
    std::string where;
    auto compare = [&](size_t n, const char* op) {
      // No values on a side means that side is open.
      if (n == 0)
        return;
      And(where, Tuple(ix.keyColumns, n) + " " + op + " " + Marks(n));
    };
    compare(lowValues, ">=");
    compare(highValues, "<=");
    std::string order = " ORDER BY ";
    for (size_t i = 0; i < ix.orderColumns.size(); ++i)
      order += (i ? ", " : "") + ColumnSql(ix.orderColumns[i]) + (forward ? "" : " DESC");
    try {
      it = selects.emplace(shape, std::make_unique<TSqlStmt>(Db().get(), selectSql + where + order))
               .first;
    } catch (const ESqlError& e) {
      FailSql("walk index " + ix.def.name, e);
    }
  }
  return *it->second;
}

// ---------- window ----------

void TTable::TImpl::Resolve() {
  if (!firstPending)
    return;
  firstPending = false;
  // First lets SQL errors through. Mere looks at the cursor, such as OnRow, end up here, so the
  // error is given the table's name at this point.
  try {
    First();
  } catch (const ESqlError& e) {
    FailSql("read", e);
  }
}

// Only rows are exchanged; position, end flags and eof/bof are the caller's to set. The caller's
// vector is left empty, so anything needed from its size must be taken before the call.
void TTable::TImpl::ReplaceWindow(std::vector<TRow>&& rows) {
  firstPending = false;
  for (auto& r : window)
    pool.push_back(std::move(r));
  window.clear();
  window.swap(rows);
}

void TTable::TImpl::SetEmpty() {
  ReplaceWindow({});
  windowPos = 0;
  // With both flags set, Next goes to First and Prior to Last, so an empty cursor queries again on
  // each step and can find rows added since.
  eof = bof = true;
}

// The row is taken by value because the old window's rows move to the pool before it is stored.
// Both end flags are cleared, so a step either way has to fetch.
void TTable::TImpl::SetSingle(TRow row) {
  ReplaceWindow({});
  window.push_back(std::move(row));
  windowPos = 0;
  windowAtStart = windowAtEnd = false;
  eof = bof = false;
  nextFetch = kSecondWindow;
}

void TTable::TImpl::SyncGeneration() {
  uint64_t g = lock->Generation().load(std::memory_order_relaxed);
  if (g == seenGeneration)
    return;
  seenGeneration = g;
  if (!OnRow()) {
    window.clear();
    windowPos = 0;
    return;
  }
  // A copy keeps the position if the row has been deleted, since FetchBeyond needs only its
  // values. If its key was edited, the fresh row moves the cursor to the new place in the index.
  TRow row = window[windowPos];
  TRow fresh;
  if (ReadById(row[0].integer, fresh))
    row = std::move(fresh);
  SetSingle(std::move(row));
}

void TTable::TImpl::First() {
  // Read before the fetch, so a change that arrives during it leaves the numbers different and the
  // next step syncs.
  seenGeneration = lock->Generation().load(std::memory_order_relaxed);
  auto rows = FetchFromEnd(true, kFirstWindow);
  if (rows.empty())
    return SetEmpty();
  // Fewer rows than asked for proves the end was reached. Exactly four proves nothing, and a later
  // step past them finds out with an empty fetch.
  windowAtEnd = rows.size() < kFirstWindow;
  ReplaceWindow(std::move(rows));
  windowPos = 0;
  windowAtStart = true;
  eof = bof = false;
  nextFetch = kSecondWindow;
}

void TTable::TImpl::Last() {
  seenGeneration = lock->Generation().load(std::memory_order_relaxed);
  auto rows = FetchFromEnd(false, kFirstWindow);
  if (rows.empty())
    return SetEmpty();
  windowAtStart = rows.size() < kFirstWindow;
  // For keys 1 to 10 the fetch gives 10, 9, 8, 7; the window holds 7, 8, 9, 10 with the cursor at
  // position 3.
  std::reverse(rows.begin(), rows.end());
  ReplaceWindow(std::move(rows));
  windowPos = window.size() - 1;
  windowAtEnd = true;
  eof = bof = false;
  nextFetch = kSecondWindow;
}

void TTable::TImpl::Next() {
  Resolve();
  // Checked before eof, so that a cursor before the first row, or on an empty range, starts over
  // at the first row.
  if (bof)
    return First();
  if (eof)
    return;
  // This may shrink the window to the current row at position 0, so it has to come before the
  // tests of position and end flags.
  SyncGeneration();
  if (windowPos + 1 < window.size()) {
    ++windowPos;
    return;
  }
  if (windowAtEnd) {
    eof = true;
    return;
  }
  // Kept because GrowFetch changes nextFetch before the row count is compared. A walk from First
  // reads windows of 4, 16, 64, then 256 rows.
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
  // The row just left is not in the new window, so stepping back from its front must fetch.
  windowAtStart = false;
}

void TTable::TImpl::Prior() {
  Resolve();
  // The mirror of Next: eof is tested first, so stepping back from past the end lands on the last
  // row.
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
  // From key 50 with a limit of 16, keys 49 down to 34 arrive and are stored as 34 to 49; the
  // cursor takes the last, the direct neighbour of 50.
  std::reverse(rows.begin(), rows.end());
  ReplaceWindow(std::move(rows));
  windowPos = window.size() - 1;
  windowAtEnd = false;
}

// ---------- key values ----------

std::vector<TValue> TTable::TImpl::KeyValues(const std::vector<TKeyValue>& values,
                                             const char* what) const {
  const TIndexInfo& ix = Index();
  // A leading part of the key is accepted, but not an empty one.
  if (values.empty() || values.size() > ix.keyColumns.size())
    Fail(std::string(what) + " on index " + ix.def.name + " needs one to " +
         std::to_string(ix.keyColumns.size()) + " key values, not " +
         std::to_string(values.size()));
  std::vector<TValue> out;
  // Values pair with key columns by position, each converted to the form its column stores so that
  // it compares equal to the stored key.
  for (size_t i = 0; i < values.size(); ++i)
    out.push_back(KeyValue(values[i], ix.keyColumns[i]));
  return out;
}

} // namespace ff2
