// The inside of a database: one SQLite connection with each open table's file attached to it,
// for the tables of the database to share (see ffEngine.h).
#pragma once

#include "engine/ffEngine.h"
#include "engine/ffFileLock.h"
#include "engine/ffSqlite.h"

#include <map>
#include <memory>
#include <string>

namespace ff2::detail {

// A table file attached to the connection, shared by every table of the database on that file.
struct TAttachment {
  std::string table;  // the name its tables use
  std::string schema; // the attached database's name, quoted for SQL
  std::string rows;   // the rows table, qualified and quoted for SQL
  std::string path;
  std::unique_ptr<TFileLock> lock; // released after the file is detached
  int users = 0;
  bool exclusive = false;
};

struct TDatabaseImpl {
  std::unique_ptr<TFolderLock> folderLock;
  TSqlDb db;
  // By table name in lower case.
  std::map<std::string, std::unique_ptr<TAttachment>> attachments;
  int depth = 0; // transactions started and not ended: 1 for BEGIN, more for savepoints

  // Attaches the table's file for one more user (opening the connection first when it is the
  // first); EEngineError in the words of TTable::Open.
  TAttachment& Attach(const std::string& folder, const std::string& table, bool exclusive,
                      bool readOnly);
  // One user fewer; the last detaches the file, and the connection closes with the last file.
  void Release(TAttachment& attachment);
  // Every user of every attached file reads its rows again (after a rollback).
  void ForgetAllRows();
  // Whether SQLite has a transaction open; resets the depth when it has ended one on its own.
  bool InTransaction();

  void OpenConnection(const std::string& folder, bool readOnly);
  void CloseConnection();
};

} // namespace ff2::detail

namespace ff2 {
struct TDatabase::TImpl : detail::TDatabaseImpl {};
} // namespace ff2
