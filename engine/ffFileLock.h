// Who holds a table file or a data folder. Inside this process a registry decides who may share
// it; between processes an advisory whole-file lock keeps every table to one program at a time
// (the engine serves one user inside one program), so nothing outside this process changes an
// open file, and a folder under maintenance to the program that maintains it.
//
// The lock descriptor of a file is opened once for all its users in this process and closed only
// after the last of them has closed its SQLite connection: closing any descriptor of a file drops
// the process's record locks on it, which SQLite relies on.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace ff2::detail {

struct TFileLockEntry;
struct TFolderLockEntry;

// The other program that holds a whole-file lock on the file or folder at path, as
// "rovanta-csv (process 1234)"; "another program" when the system does not tell.
std::string LockHolder(const std::string& path);

class TFileLock {
public:
  enum class TMode { Shared, Exclusive };
  // Takes the file for one user; throws EEngineError (naming the table and the file) when the file
  // is missing or another user holds it in a conflicting way.
  TFileLock(const std::string& tableName, const std::string& path, TMode mode);
  ~TFileLock();
  TFileLock(const TFileLock&) = delete;
  TFileLock& operator=(const TFileLock&) = delete;

  // Counts the changes made through any user of the file in this process, so cursors can tell
  // when their read-ahead is stale.
  std::atomic<uint64_t>& Generation();
  // The number of rows, kept by every user of the file in this process; -1 when unknown.
  int64_t& RowCount();
  // Forgets what users keep of the rows: after a rollback they read the file again.
  void ForgetRows();
  // Whether no other user in this process has the file: then nobody anywhere is writing it.
  bool SoleUser() const;

private:
  std::shared_ptr<TFileLockEntry> entry;
};

// A data folder for one user: Shared for every database open on it, Exclusive for maintenance.
// Inside this process both may be held at once; between processes an exclusive holder excludes
// everyone else, and a shared one an exclusive holder. EEngineError naming the other program.
class TFolderLock {
public:
  enum class TMode { Shared, Exclusive };
  TFolderLock(const std::string& folder, TMode mode);
  ~TFolderLock();
  TFolderLock(const TFolderLock&) = delete;
  TFolderLock& operator=(const TFolderLock&) = delete;

private:
  std::shared_ptr<TFolderLockEntry> entry;
  TMode mode;
};

} // namespace ff2::detail
