// Thin owners of SQLite handles for the engine's own use. Errors come back as the SQLite message;
// the callers add the table or file they concern.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace ff2::detail {

// A failure inside SQLite; the table code turns it into an EEngineError naming the table.
class ESqlError : public std::runtime_error {
public:
  ESqlError(int code, const std::string& message) : std::runtime_error(message), code(code) {}
  int code;
};

class TSqlStmt {
public:
  TSqlStmt() = default;
  TSqlStmt(sqlite3* db, const std::string& sql) : db(db) {
    if (sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &stmt, nullptr) != SQLITE_OK)
      throw ESqlError(sqlite3_extended_errcode(db), sqlite3_errmsg(db));
  }
  ~TSqlStmt() { sqlite3_finalize(stmt); }
  TSqlStmt(TSqlStmt&& other) noexcept
      : db(std::exchange(other.db, nullptr)), stmt(std::exchange(other.stmt, nullptr)) {}
  TSqlStmt& operator=(TSqlStmt&& other) noexcept {
    std::swap(db, other.db);
    std::swap(stmt, other.stmt);
    return *this;
  }

  sqlite3_stmt* get() const { return stmt; }
  void Reset() {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
  }
  void Bind(int i, int64_t v) { Check(sqlite3_bind_int64(stmt, i, v)); }
  void Bind(int i, double v) { Check(sqlite3_bind_double(stmt, i, v)); }
  void Bind(int i, const std::string& v) {
    Check(sqlite3_bind_text(stmt, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT));
  }
  void BindNull(int i) { Check(sqlite3_bind_null(stmt, i)); }
  // True while a row is available; false when done.
  bool Step() {
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW)
      return true;
    if (rc == SQLITE_DONE)
      return false;
    // Read the message before the reset, which may replace it.
    ESqlError error(sqlite3_extended_errcode(db), sqlite3_errmsg(db));
    sqlite3_reset(stmt);
    throw error;
  }
  int64_t Int(int col) const { return sqlite3_column_int64(stmt, col); }
  std::string Text(int col) const {
    auto p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt, col))) : std::string();
  }

private:
  void Check(int rc) {
    if (rc != SQLITE_OK)
      throw ESqlError(rc, sqlite3_errmsg(db));
  }
  sqlite3* db = nullptr;
  sqlite3_stmt* stmt = nullptr;
};

class TSqlDb {
public:
  TSqlDb() = default;
  ~TSqlDb() { Close(); }
  TSqlDb(const TSqlDb&) = delete;
  TSqlDb& operator=(const TSqlDb&) = delete;

  // Opens an existing file (never creates one unless create is set; never writes to it when
  // readOnly is set). With uri set, files attached later may be given as "file:" names.
  void Open(const std::string& path, bool create, bool readOnly = false, bool uri = false) {
    Close();
    int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX |
                (create && !readOnly ? SQLITE_OPEN_CREATE : 0) | (uri ? SQLITE_OPEN_URI : 0);
    int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
      std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
      Close();
      throw ESqlError(rc, message);
    }
    sqlite3_extended_result_codes(db, 1);
  }
  void Close() {
    if (db) {
      sqlite3_close_v2(db);
      db = nullptr;
    }
  }
  sqlite3* get() const { return db; }
  bool IsOpen() const { return db != nullptr; }
  void Exec(const std::string& sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
      std::string message = err ? err : sqlite3_errmsg(db);
      sqlite3_free(err);
      throw ESqlError(sqlite3_extended_errcode(db), message);
    }
  }
  int64_t QueryInt(const std::string& sql) {
    TSqlStmt s(db, sql);
    return s.Step() ? s.Int(0) : 0;
  }

private:
  sqlite3* db = nullptr;
};

// Quotes a schema name as an SQL identifier. Names are checked when the schema is written and
// read, so this is a second line of defence only.
inline std::string QuoteName(const std::string& name) {
  std::string out = "\"";
  for (char c : name) {
    if (c == '"')
      out += '"';
    out += c;
  }
  out += '"';
  return out;
}

} // namespace ff2::detail
