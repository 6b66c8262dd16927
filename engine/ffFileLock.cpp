/*
 * Holds one flock per file or folder for the whole process and shares it among its users. Two
 * registries, keyed by device and inode, find the entry: the first user opens and locks, later
 * ones are counted, and the last closes the descriptor, which ends the lock. Other programs are
 * kept out by the flock, users within this process by the counts and flags of the entry. One mutex
 * spans lookup, locking and counting, so two threads cannot make two entries for one file.
 */
#include "engine/ffFileLock.h"

#include "engine/ffTypes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <utility>

namespace ff2::detail {

// The descriptor stays open as long as the entry lives, since the flock belongs to it. Generation
// and rowCount are shared by every TFileLock on the file.
struct TFileLockEntry {
  int fd = -1;
  int users = 0;
  // Fixed when the entry is made: a later exclusive request is refused, and an exclusive entry
  // takes no second user.
  bool exclusive = false;
  std::pair<dev_t, ino_t> key;
  std::atomic<uint64_t> generation{0};
  int64_t rowCount = -1;
};

// Both counts can be above zero at once, when this program holds the folder exclusively while its
// own databases use it. The flock is exclusive while the exclusive count is above zero, otherwise
// shared.
struct TFolderLockEntry {
  int fd = -1;
  int shared = 0;
  int exclusive = 0;
  std::pair<dev_t, ino_t> key;
};

namespace {

using TKey = std::pair<dev_t, ino_t>;

// Guards both registries and the counts in their entries. It is not recursive, so nothing called
// while it is held may create or destroy a lock or ask SoleUser.
std::mutex registryMutex;
std::map<TKey, std::shared_ptr<TFileLockEntry>>& Registry() {
  static std::map<TKey, std::shared_ptr<TFileLockEntry>> registry;
  return registry;
}
std::map<TKey, std::shared_ptr<TFolderLockEntry>>& FolderRegistry() {
  static std::map<TKey, std::shared_ptr<TFolderLockEntry>> registry;
  return registry;
}

[[noreturn]] void Refuse(const std::string& tableName, const std::string& path,
                         const std::string& why) {
  throw EEngineError("Table " + tableName + ": cannot open file " + path + ": " + why);
}

// The name of the program a process runs: its file name, or the system's short name for it.
std::string ProgramName(long pid) {
  const std::string proc = "/proc/" + std::to_string(pid);
  // Arguments are separated by NUL, so this reads only the first: "/usr/bin/tool", NUL, "-x" gives
  // "tool".
  std::ifstream commandLine(proc + "/cmdline", std::ios::binary);
  std::string program;
  std::getline(commandLine, program, '\0');
  if (const size_t slash = program.rfind('/'); slash != std::string::npos)
    program.erase(0, slash + 1);
  if (!program.empty())
    return program;
  std::ifstream comm(proc + "/comm");
  std::getline(comm, program);
  return program;
}

} // namespace

// Only words an error message, so every failure falls back to "another program": the holder may
// have ended, or its process may not be visible from here.
std::string LockHolder(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0)
    return "another program";
  // Each line of the system's lock list: "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF";
  // waiting requests carry "->" and hold nothing.
  std::ifstream locks("/proc/locks");
  std::string line;
  while (std::getline(locks, line)) {
    if (line.find("->") != std::string::npos)
      continue;
    std::istringstream fields(line);
    std::string number, kind, advisory, access, file;
    long pid = 0;
    if (!(fields >> number >> kind >> advisory >> access >> pid >> file) || kind != "FLOCK")
      continue;
    unsigned major = 0, minor = 0;
    unsigned long long inode = 0;
    // Device numbers are hexadecimal and the inode decimal: 08:01:5678 is major 8, minor 1, inode
    // 5678.
    if (std::sscanf(file.c_str(), "%x:%x:%llu", &major, &minor, &inode) != 3)
      continue;
    // This process is passed over because it may itself hold a shared lock on the folder it asks
    // about.
    if (major != ::major(st.st_dev) || minor != ::minor(st.st_dev) || inode != st.st_ino ||
        pid == ::getpid())
      continue;
    const std::string name = ProgramName(pid);
    if (!name.empty())
      return name + " (process " + std::to_string(pid) + ")";
  }
  return "another program";
}

TFileLock::TFileLock(const std::string& tableName, const std::string& path, TMode mode) {
  std::lock_guard guard(registryMutex);
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0)
    Refuse(tableName, path,
           errno == ENOENT ? std::string("the file does not exist") : std::strerror(errno));
  if (!S_ISREG(st.st_mode))
    Refuse(tableName, path, "not a regular file");
  // Device and inode rather than the path, so a link or another spelling of the path finds the
  // same entry.
  auto key = std::make_pair(st.st_dev, st.st_ino);
  auto& registry = Registry();
  auto it = registry.find(key);
  // A file already locked here is not opened again: on POSIX, closing any descriptor of a file
  // drops all record locks the process has on it, SQLite's among them.
  if (it != registry.end()) {
    if (mode == TMode::Exclusive)
      Refuse(tableName, path, "the table is in use and cannot be opened exclusively");
    if (it->second->exclusive)
      Refuse(tableName, path, "the table is open exclusively");
    ++it->second->users;
    entry = it->second;
    return;
  }
  // Read access is enough for the lock, and a write-protected file still opens (its posts fail).
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    Refuse(tableName, path, std::strerror(errno));
  // Exclusive in both modes, because Shared means sharing within this process only. LOCK_NB makes
  // a taken lock fail at once instead of waiting with registryMutex held.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int err = errno;
    // No SQLite connection of this process has the file open (the registry has no entry), so
    // closing this descriptor drops nobody's lock.
    ::close(fd);
    if (err == EWOULDBLOCK)
      Refuse(tableName, path, "the table is in use by " + LockHolder(path));
    Refuse(tableName, path, std::strerror(err));
  }
  auto fresh = std::make_shared<TFileLockEntry>();
  fresh->fd = fd;
  fresh->users = 1;
  fresh->exclusive = mode == TMode::Exclusive;
  fresh->key = key;
  registry.emplace(key, fresh);
  entry = fresh;
}

// Must run after SQLite has closed the file, as the close here would take SQLite's record locks
// with it. The entry outlives its erasure from the registry through this object's own pointer.
TFileLock::~TFileLock() {
  std::lock_guard guard(registryMutex);
  if (--entry->users == 0) {
    Registry().erase(entry->key);
    ::close(entry->fd); // also releases the advisory lock
  }
}

std::atomic<uint64_t>& TFileLock::Generation() {
  return entry->generation;
}
int64_t& TFileLock::RowCount() {
  return entry->rowCount;
}
bool TFileLock::SoleUser() const {
  std::lock_guard guard(registryMutex);
  return entry->users == 1;
}

// The count is dropped before the generation moves, so whoever sees the new generation does not
// find the old count.
void TFileLock::ForgetRows() {
  entry->rowCount = -1;
  ++entry->generation;
}

// ---------- folders ----------

namespace {

// A shared request fails only against an exclusive lock, so the holder is at maintenance; an
// exclusive one fails against any use of the folder.
[[noreturn]] void RefuseFolder(const std::string& folder, TFolderLock::TMode wanted) {
  const std::string holder = LockHolder(folder);
  if (wanted == TFolderLock::TMode::Shared)
    throw EEngineError("The data folder " + folder + " is held by " + holder +
                       " for a backup, restore or pack. Nothing was changed; try again once it "
                       "has finished.");
  throw EEngineError("The data folder " + folder + " is in use by " + holder +
                     ". Close it there first; nothing was changed.");
}

} // namespace

// Three cases: no entry, so the folder is opened and locked; a shared entry wanted exclusively, so
// its flock is converted; otherwise the lock already suffices and only the count grows.
TFolderLock::TFolderLock(const std::string& folder, TMode wanted) : mode(wanted) {
  std::lock_guard guard(registryMutex);
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    throw EEngineError("The data folder " + folder + " does not exist");
  const TKey key(st.st_dev, st.st_ino);
  auto& registry = FolderRegistry();
  auto it = registry.find(key);
  if (it == registry.end()) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
      throw EEngineError("The data folder " + folder +
                         " cannot be opened: " + std::strerror(errno));
    if (::flock(fd, (wanted == TMode::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
      const int err = errno;
      ::close(fd);
      if (err == EWOULDBLOCK)
        RefuseFolder(folder, wanted);
      throw EEngineError("The data folder " + folder + " cannot be locked: " + std::strerror(err));
    }
    auto fresh = std::make_shared<TFolderLockEntry>();
    fresh->fd = fd;
    fresh->key = key;
    it = registry.emplace(key, fresh).first;
  } else if (wanted == TMode::Exclusive && it->second->exclusive == 0) {
    // Only this program's databases hold it: the shared lock becomes exclusive. The system may
    // drop the shared lock on the way when another program holds the folder too; it is taken
    // again then.
    TFolderLockEntry& e = *it->second;
    if (::flock(e.fd, LOCK_EX | LOCK_NB) != 0) {
      if (::flock(e.fd, LOCK_SH | LOCK_NB) != 0)
        ::flock(e.fd, LOCK_SH);
      RefuseFolder(folder, wanted);
    }
  }
  // Counted only once the lock is held. A refusal above throws with the counts untouched, which
  // matters because no destructor runs for a constructor that threw.
  entry = it->second;
  if (wanted == TMode::Exclusive)
    ++entry->exclusive;
  else
    ++entry->shared;
}

TFolderLock::~TFolderLock() {
  std::lock_guard guard(registryMutex);
  if (mode == TMode::Exclusive)
    --entry->exclusive;
  else
    --entry->shared;
  // With two databases and one exclusive hold, the end of the hold leaves shared at 2 and turns
  // the flock back to shared. If a database goes first, neither branch runs and the flock stays
  // exclusive.
  if (entry->exclusive == 0 && entry->shared == 0) {
    FolderRegistry().erase(entry->key);
    ::close(entry->fd);
  } else if (mode == TMode::Exclusive && entry->exclusive == 0) {
    // Back to what the databases of this program need.
    ::flock(entry->fd, LOCK_SH);
  }
}

} // namespace ff2::detail
