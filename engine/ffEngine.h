// The embedded table engine: one SQLite file per table ("<table>.FF2") in a data folder reached
// through an alias; in-process and single-user. Standard library and SQLite only.
//
// The tables of a database share one connection, each file attached to it, so a transaction
// spans every table it touches and SQLite commits it to all of their files at once, or to none.
//
// A table is used through a cursor: a current index (by name, matched ignoring letter case), an
// optional range on that index, and the current row. Rows come in the order of the index's key
// columns and then InternalID; the cursor reads ahead a window of rows with one index seek, so a
// walk costs O(log n) per window and next to nothing per step.
#pragma once

#include "engine/ffTypes.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace ff2 {

// ---------- table files ----------

// Creates an empty table file "<folder>/<name>.FF2" with its columns and indexes.
// Fails when the file exists already.
void CreateTable(const std::string& folder, const TTableDef& def);

// Opens a table file read-only, as a table would be opened from it, and answers the definition it
// holds (named tableName). The file's pages and indexes are checked as well, so a file that would
// fail on its first walk is caught here. EEngineError naming the file when it is no table file,
// is damaged or holds a damaged schema. Nothing is written, not even a journal.
TTableDef ReadTableFile(const std::string& path, const std::string& tableName);

// ---------- engine, database ----------

// Status of a background pack.
struct TTaskStatus {
  bool completed = false;
  int percentDone = 0;
  std::string error; // non-empty when the task failed
};

// The server engine: the alias table and the background tasks.
class TEngine {
public:
  TEngine();
  ~TEngine();
  TEngine(const TEngine&) = delete;
  TEngine& operator=(const TEngine&) = delete;

  // Single-user, in-process mode: writes "<programFolder>/FF2.INI" with Protocol = Single User in
  // section [Client Configuration] (other keys of the file are kept).
  void SetSingleUser(const std::string& programFolder);

  // Maps an alias to a folder (replacing an earlier mapping of the same name, case ignored).
  void AddAlias(const std::string& alias, const std::string& folder);
  // The folder of an alias; EEngineError when unknown.
  std::string AliasPath(const std::string& alias) const;

  // Packs (rebuilds) the table file of the given table in the given folder on a worker thread.
  // The table must not be open. Answers the task id; errors of the start (missing file) are raised
  // at once, errors of the work are reported by the status.
  int StartPack(const std::string& folder, const std::string& tableName);
  TTaskStatus TaskStatus(int taskId);

private:
  struct TImpl;
  std::unique_ptr<TImpl> impl;
};

class TTable;

// Keeps a data folder to this program while it lives: no other program can open one of its tables
// until it goes, and it cannot be taken while another program has one open. Backup, restore and
// pack hold the folder so from start to end, tables of this program may be closed and opened
// again meanwhile. EEngineError naming the program that has the folder (where the system tells).
// A folder that does not exist is not held.
class THoldFolder {
public:
  explicit THoldFolder(const std::string& folder);
  ~THoldFolder();
  THoldFolder(const THoldFolder&) = delete;
  THoldFolder& operator=(const THoldFolder&) = delete;

private:
  std::shared_ptr<void> lock;
};

// A database: the folder of an alias and one connection to it. Every table of the database is a
// file of its own, attached to that one connection, so a transaction spans every table it touches
// and is committed whole or not at all by SQLite's commit over several files (a super-journal
// beside the tables; "FF2.DB" in the folder is the empty file it is named after). A commit that a
// crash cut short is rolled back when its table is next opened, by any program.
class TDatabase {
public:
  explicit TDatabase(TEngine& engine);
  ~TDatabase();
  TDatabase(const TDatabase&) = delete;
  TDatabase& operator=(const TDatabase&) = delete;

  void SetAliasName(const std::string& alias);
  const std::string& AliasName() const { return alias; }
  // A database that only reads: it writes no file (not even "FF2.DB") and refuses every change;
  // only the rollback of a commit cut short, which must come before any read, writes a table.
  // Takes effect at the next Open.
  void SetReadOnly(bool readOnly);
  bool ReadOnly() const { return readOnly; }
  // Resolves the alias and holds its folder shared (see THoldFolder): a folder held by another
  // program for maintenance is refused here. The tables are checked as they are opened.
  void Open();
  // Closes every table of this database first; an open transaction is rolled back.
  void Close();
  bool Active() const { return active; }
  std::string Folder() const;
  TEngine& Engine() { return engine; }

  // Packs a table by name as a background task (see TEngine::StartPack).
  int PackTable(const std::string& tableName);

  // Brings the table files of defs up to their columns and indexes in one transaction: each column
  // of a def that its file lacks is added at its end, empty in every row; each index it lacks is
  // made, its key cells that earlier rows left empty taking their column's former value (see
  // TColumnDef); and either every file is brought up to date or none changes. Files that are
  // missing are left for opening to report; none of the tables may be open. Answers the names of
  // the tables changed (none when all were up to date, which is found without writing anything).
  // An EEngineError names the table and file when a file holds a column under another kind, when
  // an index to be added ignores the letter case of a text column (its collation is fixed when the
  // file is made), or when a file cannot be written (a unique index over equal keys); then nothing
  // changed.
  std::vector<std::string> AddMissingColumns(const std::vector<TTableDef>& defs);

  // ---- transactions over every table of the database ----
  // Posts and deletes between StartTransaction and Commit are written together, to every table
  // file they touched, or not at all; Rollback drops them all. Transactions nest: an inner one
  // commits into the outer, and an inner rollback drops only its own changes. Without a
  // transaction every post is its own. A failed Commit rolls the whole transaction back, so no
  // change of it is kept and no transaction is left open.
  void StartTransaction();
  void Commit();
  void Rollback();
  bool InTransaction() const;

private:
  friend class TTable;
  struct TImpl;
  TEngine& engine;
  std::string alias;
  std::string folder;
  bool active = false;
  bool readOnly = false;
  std::vector<TTable*> tables;
  std::unique_ptr<TImpl> impl;
};

// ---------- table and cursor ----------

// A row met by TTable::Scan, read by column position (TTable::ColumnPosition). Integers of a real
// are rounded, numbers in text are read; an empty value reads as 0 or empty text. Valid only
// during the call it is given to.
class TScanRow {
public:
  bool IsNull(int column) const;
  int64_t Integer(int column) const;
  double Real(int column) const;
  std::string Text(int column) const;

private:
  friend class TTable;
  explicit TScanRow(void* statement, const std::string& table)
      : statement(statement), table(table) {}
  void* statement;
  const std::string& table;
};

// One value of a row to write by column position (TTable::InsertRow, UpdateRow). It is stored in
// the kind of its column: text is cut to the column's size, a real in an integer column is rounded,
// a date column keeps the whole days of a date-time.
struct TCell {
  enum class TKind : uint8_t { Null, Integer, Real, Text };
  TKind kind = TKind::Null;
  int64_t integer = 0;
  double real = 0;
  std::string text;

  static TCell Null() { return {}; }
  static TCell Of(int64_t v) { return {TKind::Integer, v, 0, {}}; }
  static TCell Of(double v) { return {TKind::Real, 0, v, {}}; }
  static TCell Of(std::string v) { return {TKind::Text, 0, 0, std::move(v)}; }
};
// By column position; the first (InternalID) is the engine's and not read.
using TCells = std::vector<TCell>;

class TTable {
public:
  TTable(TDatabase& database, const std::string& tableName);
  ~TTable();
  TTable(const TTable&) = delete;
  TTable& operator=(const TTable&) = delete;

  const std::string& TableName() const { return name; }
  // Takes effect at the next Open: while this table is open exclusively, no other TTable can open
  // the same file, and it cannot be opened exclusively while another holds it. Between programs
  // every open is exclusive: a table open in one program is refused to any other.
  void SetExclusive(bool exclusive);
  bool Exclusive() const;
  // Opens "<database folder>/<name>.FF2"; a missing, empty or damaged file is an EEngineError
  // naming the file. The database must be active. A commit cut short by a crash is rolled back
  // first; where the file cannot be written for that, the error says so and what to do. The
  // current index is kept from the last open ("InternalID" at first); the cursor is on the first
  // row.
  void Open();
  // Closes the table; a transaction of the database still open is rolled back.
  void Close();
  bool Active() const;

  // ---- columns ----
  // The position of a column in the file's rows, for Scan and the row writes; -1 when the file
  // has no such column (a file of an earlier version, not brought up to date).
  int ColumnPosition(const std::string& column) const;
  bool HasColumn(const std::string& column) const { return ColumnPosition(column) >= 0; }
  // A number of its own for each time a table is opened, in this process: what was found out
  // about the open file (its column positions) holds while the number stays the same.
  uint64_t OpenSerial() const;

  // ---- index and range ----
  const std::string& IndexName() const;
  // Matched ignoring letter case; the current row stays current; the current name does nothing.
  // Switching removes a range set on the previous index.
  void SetIndexName(const std::string& indexName);
  // Restricts the cursor to rows whose leading key columns lie between low and high (inclusive);
  // one to three values, compared on the first key columns of the current index. Moves to the
  // first row of the range.
  void SetRange(const std::vector<TKeyValue>& low, const std::vector<TKeyValue>& high);
  void CancelRange();
  bool HasRange() const;

  // ---- counting, searching, walking ----
  int64_t RecordCount(); // rows of the whole table (not of the range)
  // Positions on the first row whose leading key columns equal the values; false (cursor kept)
  // when there is none.
  bool FindKey(const std::vector<TKeyValue>& values);
  bool FindKey(int64_t value) { return FindKey(std::vector<TKeyValue>{value}); }
  void First();
  void Last();
  // Eof and Bof mean past an end: Next on the last row sets Eof and leaves no current row; Prior
  // from there goes to the last row (and Next after Bof to the first).
  void Next();  // sets Eof when it moves past the last row
  void Prior(); // sets Bof when it moves past the first row
  bool Eof() const;
  bool Bof() const;
  bool HasCurrentRow() const; // neither past an end nor an empty table/range

  // ---- walking without the cursor ----
  // Calls visit with each row of the named index in its order (key columns, then InternalID),
  // forward or backward, whose leading key columns lie between low and high (both empty: every
  // row), until visit answers false. The cursor stays where it is. Visit must not change this
  // table; read what is to change first.
  void Scan(const std::string& indexName, const std::vector<TKeyValue>& low,
            const std::vector<TKeyValue>& high, bool forward,
            const std::function<bool(const TScanRow&)>& visit);

  // ---- reading the current row (also the pending values while appending or editing) ----
  int32_t AsInteger(const std::string& column);
  std::string AsString(const std::string& column);
  double AsFloat(const std::string& column);
  double AsDateTime(const std::string& column); // empty date reads as 0 (30 December 1899)
  bool IsNull(const std::string& column);

  // ---- changing ----
  // Text is cut to the column's size in characters. A key column of an index never holds null:
  // left empty it is stored as 0 (or empty text), so every row has its place in every index.
  void Append(); // starts a new row (all columns empty)
  void Edit();   // starts editing the current row; EEngineError when there is none
  void SetInteger(const std::string& column, int64_t value);
  void SetString(const std::string& column, const std::string& value);
  void SetFloat(const std::string& column, double value);
  void SetDateTime(const std::string& column, double dateTime); // the date part is stored
  void SetNull(const std::string& column);
  // Writes the pending row atomically; the posted row becomes current. After an Append the new
  // InternalID is readable at once.
  void Post();
  void Cancel();
  bool Editing() const; // appending or editing
  // Deletes the current row; the cursor moves to the row that followed it (or Eof).
  void Delete();

  // ---- changing without the cursor ----
  // Each writes one row atomically (or within the database's transaction) and leaves the cursor
  // where it is; a cursor standing on a row deleted so keeps its place between its neighbours.
  int64_t InsertRow(const TCells& cells);          // answers the new row's InternalID
  bool UpdateRow(int64_t id, const TCells& cells); // false when there is no such row
  bool DeleteRow(int64_t id);                      // false when there is no such row

  // ---- transactions: the database's (see TDatabase) ----
  void StartTransaction();
  void Commit();
  void Rollback();
  bool InTransaction() const;

private:
  friend class TDatabase;
  void DetachFromDatabase();
  struct TImpl;
  TImpl& Opened() const; // the open state; EEngineError when the table is closed
  std::unique_ptr<TImpl> impl;
  TDatabase* database;
  std::string name;
  std::string indexName = "InternalID";
  bool exclusive = false;
};

} // namespace ff2
