/*
 * Decides inside this process who may share a table file, and keeps other processes out with an
 * advisory lock. The first user of a file opens a descriptor, locks it and registers an entry;
 * later users join that entry and are counted, and the last to go removes it and closes the
 * descriptor. The registry and the user counts change only under one mutex. Generation and row
 * count live in the entry, so its users all see the same values.
 */
#include "engine/ffFileLock.h"

#include "engine/ffEngine.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace ff2::detail {

struct TFileLockEntry {
  int fd = -1;
  int users = 0;
  bool exclusive = false;
  std::pair<dev_t, ino_t> key;
  std::atomic<uint64_t> generation{0};
  int64_t rowCount = -1;
};

namespace {

std::mutex registryMutex;
std::map<std::pair<dev_t, ino_t>, std::shared_ptr<TFileLockEntry>>& Registry() {
  static std::map<std::pair<dev_t, ino_t>, std::shared_ptr<TFileLockEntry>> registry;
  return registry;
}

[[noreturn]] void Refuse(const std::string& tableName, const std::string& path,
                         const std::string& why) {
  throw EEngineError("Table " + tableName + ": cannot open file " + path + ": " + why);
}

} // namespace

TFileLock::TFileLock(const std::string& tableName, const std::string& path, TMode mode) {
  std::lock_guard guard(registryMutex);
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0)
    Refuse(tableName, path,
           errno == ENOENT ? std::string("the file does not exist") : std::strerror(errno));
  if (!S_ISREG(st.st_mode))
    Refuse(tableName, path, "not a regular file");
  // Device and inode identify the file itself, so two paths to it, such as a symbolic link and its
  // target, meet in one entry.
  auto key = std::make_pair(st.st_dev, st.st_ino);
  auto& registry = Registry();
  auto it = registry.find(key);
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
  // Shared mode takes the exclusive lock too, because sharing is settled by the registry; LOCK_NB
  // makes a held file fail at once instead of waiting.
  int op = LOCK_EX | LOCK_NB;
  if (::flock(fd, op) != 0) {
    // Saved first, since close may overwrite errno.
    int err = errno;
    // No SQLite connection of this process has the file open (the registry has no entry), so
    // closing this descriptor drops nobody's lock.
    ::close(fd);
    if (err == EWOULDBLOCK)
      Refuse(tableName, path, "the table is in use by another program");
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

TFileLock::~TFileLock() {
  std::lock_guard guard(registryMutex);
  if (--entry->users == 0) {
    // The key is read from entry, which this object still keeps alive after the registry drops it.
    Registry().erase(entry->key);
    ::close(entry->fd); // also releases the advisory lock
  }
}

std::atomic<uint64_t>& TFileLock::Generation() { return entry->generation; }
int64_t& TFileLock::RowCount() { return entry->rowCount; }

} // namespace ff2::detail
