// A file layer for SQLite that fails or stops where a test says, over the real one: a disk that is
// full for every table file or for the files of one table, and a process killed dead (SIGKILL, as a
// crash or a power cut would) at the n-th step of the commit protocol (each sync and each delete of
// a file). Installed as the default for the life of the object; one at a time.
#pragma once

#include <sqlite3.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace rovanta::test {

class TFaultVfs {
public:
  TFaultVfs() {
    real = sqlite3_vfs_find(nullptr);
    vfs = *real;
    vfs.zName = "rovanta-fault";
    vfs.szOsFile = static_cast<int>(sizeof(TFile)) + real->szOsFile;
    vfs.xOpen = &Open;
    vfs.xDelete = &Delete;
    vfs.pAppData = this;
    sqlite3_vfs_register(&vfs, 1);
  }
  ~TFaultVfs() {
    sqlite3_vfs_unregister(&vfs);
    sqlite3_vfs_register(real, 1);
  }
  TFaultVfs(const TFaultVfs&) = delete;
  TFaultVfs& operator=(const TFaultVfs&) = delete;

  // Every write to a main database file fails as on a full disk.
  bool full = false;
  // Every write to a file whose name starts with this (a table file "kxtbl104.FF2" and its
  // journal, or "FF2.DB-mj" for the super-journals) fails as on a full disk.
  std::string fullFiles;
  // The process kills itself at this step (counted from 1 once armed); 0: never.
  int killAtStep = 0;
  // The steps counted so far.
  int steps = 0;
  // The super-journals made: one for every commit that spanned more than one table file.
  int superJournals = 0;

private:
  struct TFile {
    sqlite3_file base;
    TFaultVfs* owner;
    bool database;
    char name[64]; // the file's own name, without its folder
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  };
  static TFile* Of(sqlite3_file* f) { return reinterpret_cast<TFile*>(f); }

  static std::string BaseName(const char* path) {
    const char* slash = path ? std::strrchr(path, '/') : nullptr;
    return slash ? slash + 1 : (path ? path : "");
  }
  void Step() {
    ++steps;
    if (killAtStep > 0 && steps == killAtStep)
      ::kill(::getpid(), SIGKILL);
  }

  static int Open(sqlite3_vfs* v, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    auto* self = static_cast<TFaultVfs*>(v->pAppData);
    TFile* file = Of(f);
    file->base.pMethods = nullptr;
    file->owner = self;
    file->database = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    std::snprintf(file->name, sizeof file->name, "%s", BaseName(name).c_str());
    if (flags & SQLITE_OPEN_SUPER_JOURNAL)
      ++self->superJournals;
    const int rc = self->real->xOpen(self->real, name, file->Real(), flags, outFlags);
    if (rc == SQLITE_OK && file->Real()->pMethods)
      file->base.pMethods = &methods;
    return rc;
  }
  static int Delete(sqlite3_vfs* v, const char* name, int syncDir) {
    auto* self = static_cast<TFaultVfs*>(v->pAppData);
    const int rc = self->real->xDelete(self->real, name, syncDir);
    self->Step();
    return rc;
  }
  static int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    TFile* file = Of(f);
    const std::string& fullFiles = file->owner->fullFiles;
    if ((file->database && file->owner->full) ||
        (!fullFiles.empty() && std::strncmp(file->name, fullFiles.c_str(), fullFiles.size()) == 0))
      return SQLITE_FULL;
    return file->Real()->pMethods->xWrite(file->Real(), data, amount, offset);
  }
  static int Sync(sqlite3_file* f, int flags) {
    TFile* file = Of(f);
    const int rc = file->Real()->pMethods->xSync(file->Real(), flags);
    file->owner->Step();
    return rc;
  }
  static int Close(sqlite3_file* f) { return Of(f)->Real()->pMethods->xClose(Of(f)->Real()); }

  // Everything else goes to the real file unchanged.
  template <auto Member, typename... A> static int Pass(sqlite3_file* f, A... args) {
    return (Of(f)->Real()->pMethods->*Member)(Of(f)->Real(), args...);
  }
  static inline const sqlite3_io_methods methods = {
      1,
      &Close,
      &Pass<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>,
      &Write,
      &Pass<&sqlite3_io_methods::xTruncate, sqlite3_int64>,
      &Sync,
      &Pass<&sqlite3_io_methods::xFileSize, sqlite3_int64*>,
      &Pass<&sqlite3_io_methods::xLock, int>,
      &Pass<&sqlite3_io_methods::xUnlock, int>,
      &Pass<&sqlite3_io_methods::xCheckReservedLock, int*>,
      &Pass<&sqlite3_io_methods::xFileControl, int, void*>,
      &Pass<&sqlite3_io_methods::xSectorSize>,
      &Pass<&sqlite3_io_methods::xDeviceCharacteristics>,
      nullptr, // version 1: no shared memory, no memory mapping
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
  };

  sqlite3_vfs* real = nullptr;
  sqlite3_vfs vfs{};
};

} // namespace rovanta::test
