// The database: its folder, its one connection, the table files attached to it and the
// transactions that span them.
#include "engine/ffDatabaseImpl.h"
#include "engine/ffSchema.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <unistd.h>

namespace ff2 {

using namespace detail;

namespace fs = std::filesystem;

namespace {

// The connection's main database: an empty file that never holds a row. SQLite names the
// super-journal of a commit over several table files after it, so that journal is written beside
// the tables, on the same disk, and a crash in the middle of such a commit is rolled back by
// whoever opens the tables next.
constexpr const char* kAnchorFile = kDatabaseFileName;

// A path as a URI file name: every byte outside the plain ones is escaped.
std::string FileUri(const std::string& path, bool writable) {
  static const char* hex = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 15];
    }
  }
  return uri + (writable ? "?mode=rw" : "?mode=ro");
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

// Super-journals that no table's journal can still name: once no journal is left beside the
// tables, every commit they belonged to has ended one way or the other.
void RemoveStaleSuperJournals(const std::string& folder) {
  std::error_code ec;
  std::vector<fs::path> stale;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.size() > 8 && name.compare(name.size() - 8, 8, "-journal") == 0)
      return;
    if (name.rfind(std::string(kAnchorFile) + "-mj", 0) == 0)
      stale.push_back(entry.path());
  }
  for (const fs::path& p : stale)
    fs::remove(p, ec);
}

} // namespace

// ---------- the connection and its files ----------

void TDatabaseImpl::OpenConnection(const std::string& folder, bool readOnly) {
  const std::string anchor = (fs::path(folder) / kAnchorFile).string();
  auto open = [this](const std::string& mainFile) {
    db.Open(mainFile, true, false, true);
    // Only this program's own cursors can hold a file (see ffFileLock.h), on this same thread:
    // waiting long would not help.
    db.Exec("PRAGMA busy_timeout=250");
    db.Exec("PRAGMA cell_size_check=ON");
    db.QueryInt("SELECT count(*) FROM main.sqlite_master");
  };
  if (!readOnly && ::access(folder.c_str(), W_OK) == 0) {
    try {
      open(anchor);
    } catch (const ESqlError& e) {
      // The anchor is ours and holds nothing: one that is no database is made again.
      db.Close();
      if ((e.code & 0xFF) != SQLITE_NOTADB)
        throw;
      std::error_code ec;
      fs::remove(anchor, ec);
      open(anchor);
    }
  } else {
    // Nothing is written through a connection that only reads, so no commit needs the anchor.
    open(":memory:");
  }
  if (readOnly)
    db.Exec("PRAGMA query_only=ON");
}

void TDatabaseImpl::CloseConnection() {
  if (db.IsOpen() && InTransaction()) {
    try {
      db.Exec("ROLLBACK");
    } catch (const ESqlError&) {
      // closing drops it as well
    }
  }
  depth = 0;
  db.Close();
  // The files' locks go after the connection has let go of the files.
  attachments.clear();
}

TAttachment& TDatabaseImpl::Attach(const std::string& folder, const std::string& table,
                                   bool exclusive, bool readOnly) {
  const std::string key = LowerAscii(table);
  const std::string path = (fs::path(folder) / (table + ".FF2")).string();
  auto refuse = [&](const std::string& why) -> void {
    throw EEngineError("Table " + table + ": cannot open file " + path + ": " + why);
  };
  if (auto it = attachments.find(key); it != attachments.end()) {
    TAttachment& a = *it->second;
    if (exclusive)
      refuse("the table is in use and cannot be opened exclusively");
    if (a.exclusive)
      refuse("the table is open exclusively");
    ++a.users;
    return a;
  }
  auto a = std::make_unique<TAttachment>();
  a->table = table;
  a->path = path;
  a->exclusive = exclusive;
  a->lock = std::make_unique<TFileLock>(
      table, path, exclusive ? TFileLock::TMode::Exclusive : TFileLock::TMode::Shared);
  std::error_code ec;
  if (fs::file_size(path, ec) == 0 && !ec)
    refuse("the file is empty");
  if (InTransaction())
    refuse("a table cannot be opened while a transaction is running");
  if (!db.IsOpen())
    OpenConnection(folder, readOnly);
  a->schema = QuoteName("ff2_" + key);
  a->rows = a->schema + "." + kRowsTable;
  const bool writable = ::access(path.c_str(), W_OK) == 0;
  try {
    {
      // Attaching reads the file, and SQLite rolls back a commit that a crash cut short before
      // anything else can read it.
      TSqlStmt attach(db.get(), "ATTACH DATABASE ? AS " + a->schema);
      attach.Bind(1, FileUri(path, writable));
      attach.Step();
    }
    try {
      // A rollback journal, synced in full and with the folder synced after the journal is
      // removed at commit: a post that returned is on disk even after a power loss. A write-ahead
      // log would be faster, but it keeps committed rows in a second file beside the table, and
      // backup, restore and pack treat each table as its one ".FF2" file; it would also give up
      // the atomic commit over several files.
      if (!readOnly) {
        db.Exec("PRAGMA " + a->schema + ".journal_mode=DELETE");
        db.Exec("PRAGMA " + a->schema + ".synchronous=EXTRA");
      }
      // Pages stay cached between statements while the file is unchanged; a table of the
      // program (100,000 rows at the most) then fits, and walks are not served from the file
      // each time.
      db.Exec("PRAGMA " + a->schema + ".cache_size=-32768");
      if (db.QueryInt("SELECT count(*) FROM " + a->schema +
                      ".sqlite_master WHERE type = 'table' AND name IN "
                      "('Records', 'TableInfo', 'ColumnInfo', 'IndexInfo')") != 4)
        throw ESqlError(SQLITE_NOTADB, "the file holds no table");
    } catch (...) {
      try {
        db.Exec("DETACH DATABASE " + a->schema);
      } catch (const ESqlError&) {
      }
      throw;
    }
  } catch (const ESqlError& e) {
    const int primary = e.code & 0xFF;
    const bool cutShort = Exists(path + "-journal");
    if (attachments.empty())
      CloseConnection();
    if (cutShort && (primary == SQLITE_READONLY || primary == SQLITE_IOERR ||
                     primary == SQLITE_CANTOPEN || primary == SQLITE_PERM))
      refuse("the last change to the table was cut short (the program or the computer stopped "
             "while it was saved), and it cannot be undone because the file or its folder cannot "
             "be written to. Make the data folder writable, or copy it to a disk that can be "
             "written, and open it again: the change is then undone and the table is as it was "
             "before it (" +
             std::string(e.what()) + ")");
    refuse(e.what());
  }
  if (!readOnly && a->lock->SoleUser()) {
    // Attaching rolled back a journal that was hot; one still there was never made whole (its
    // header is written last, when it is synced) and nobody else is writing the file: it is the
    // remains of a commit cut short before this file's part of it began.
    std::error_code ec;
    fs::remove(path + "-journal", ec);
    RemoveStaleSuperJournals(folder);
  }
  a->users = 1;
  return *attachments.emplace(key, std::move(a)).first->second;
}

void TDatabaseImpl::Release(TAttachment& a) {
  if (--a.users > 0)
    return;
  if (InTransaction()) {
    try {
      db.Exec("ROLLBACK");
    } catch (const ESqlError&) {
    }
    depth = 0;
    ForgetAllRows();
  }
  const std::string key = LowerAscii(a.table);
  if (attachments.size() == 1) {
    CloseConnection();
    return;
  }
  try {
    db.Exec("DETACH DATABASE " + a.schema);
  } catch (const ESqlError&) {
    // Still held by a statement somewhere: the file goes with the connection.
    a.users = 0;
    return;
  }
  attachments.erase(key);
}

void TDatabaseImpl::ForgetAllRows() {
  for (auto& [key, a] : attachments)
    a->lock->ForgetRows();
}

bool TDatabaseImpl::InTransaction() {
  const bool open = db.IsOpen() && !sqlite3_get_autocommit(db.get());
  if (!open)
    depth = 0;
  return open;
}

// ---------- holding a folder ----------

THoldFolder::THoldFolder(const std::string& folder) {
  // A folder that is not there holds no table to keep from anyone; the work on it says so.
  std::error_code ec;
  if (fs::is_directory(folder, ec))
    lock = std::make_shared<TFolderLock>(folder, TFolderLock::TMode::Exclusive);
}

THoldFolder::~THoldFolder() = default;

// ---------- database ----------

TDatabase::TDatabase(TEngine& engine) : engine(engine), impl(std::make_unique<TImpl>()) {}

TDatabase::~TDatabase() {
  Close();
  // Tables outliving their database must not reach back into it.
  for (TTable* t : tables)
    t->DetachFromDatabase();
}

void TDatabase::SetAliasName(const std::string& aliasName) {
  if (active)
    throw EEngineError("Database " + alias +
                       ": cannot change the alias while the database is open");
  alias = aliasName;
}

void TDatabase::SetReadOnly(bool value) {
  readOnly = value;
}

void TDatabase::Open() {
  if (active)
    return;
  const std::string path = engine.AliasPath(alias);
  std::error_code ec;
  // A folder that is not there is reported by the tables, with the file they miss.
  if (fs::is_directory(path, ec))
    impl->folderLock = std::make_unique<TFolderLock>(path, TFolderLock::TMode::Shared);
  folder = path;
  active = true;
}

void TDatabase::Close() {
  for (TTable* t : tables)
    t->Close();
  impl->CloseConnection();
  impl->folderLock.reset();
  active = false;
}

std::string TDatabase::Folder() const {
  if (!active)
    throw EEngineError("Database " + alias + " is not open");
  return folder;
}

int TDatabase::PackTable(const std::string& tableName) {
  return engine.StartPack(Folder(), tableName);
}

// ---------- transactions ----------

namespace {

std::string SavepointName(int depth) {
  return "ff2_savepoint_" + std::to_string(depth);
}

} // namespace

void TDatabase::StartTransaction() {
  const std::string where = "Database " + alias + ": ";
  if (!impl->db.IsOpen())
    throw EEngineError(where + "cannot start a transaction: no table is open");
  try {
    if (!impl->InTransaction())
      impl->db.Exec("BEGIN");
    else
      impl->db.Exec("SAVEPOINT " + SavepointName(impl->depth));
    ++impl->depth;
  } catch (const ESqlError& e) {
    throw EEngineError(where + "cannot start a transaction: " + e.what());
  }
}

void TDatabase::Commit() {
  const std::string where = "Database " + alias + ": ";
  if (!impl->InTransaction())
    throw EEngineError(where + "no transaction to commit");
  try {
    if (impl->depth > 1) {
      impl->db.Exec("RELEASE " + SavepointName(impl->depth - 1));
      --impl->depth;
      return;
    }
    impl->db.Exec("COMMIT");
    impl->depth = 0;
  } catch (const ESqlError& e) {
    // Some failures (a full disk) have rolled the transaction back already; every other one is
    // rolled back here, so that nothing of the change stays and no transaction is left open.
    if (impl->InTransaction()) {
      try {
        impl->db.Exec("ROLLBACK");
      } catch (const ESqlError&) {
      }
    }
    impl->depth = 0;
    impl->ForgetAllRows();
    throw EEngineError(where + "cannot commit: " + e.what());
  }
}

void TDatabase::Rollback() {
  const std::string where = "Database " + alias + ": ";
  if (!impl->InTransaction()) {
    impl->ForgetAllRows();
    throw EEngineError(where + "no transaction to roll back");
  }
  try {
    if (impl->depth > 1) {
      const std::string savepoint = SavepointName(impl->depth - 1);
      impl->db.Exec("ROLLBACK TO " + savepoint);
      impl->db.Exec("RELEASE " + savepoint);
      --impl->depth;
    } else {
      impl->db.Exec("ROLLBACK");
      impl->depth = 0;
    }
  } catch (const ESqlError& e) {
    impl->ForgetAllRows();
    throw EEngineError(where + "cannot roll back: " + e.what());
  }
  impl->ForgetAllRows();
}

bool TDatabase::InTransaction() const {
  return impl->InTransaction();
}

// ---------- bringing files up to date ----------

std::vector<std::string> TDatabase::AddMissingColumns(const std::vector<TTableDef>& defs) {
  struct TWork {
    const TTableDef* def;
    TAttachment* attachment;
    std::vector<TColumnDef> lacking;
    std::vector<TIndexDef> lackingIndexes = {};
    TTableDef updated = {}; // the file's columns and indexes once brought up to date
  };
  const std::string dir = Folder();
  std::vector<TWork> work;
  // Released on every exit, after the transaction has ended.
  struct TReleaseAll {
    TDatabaseImpl& impl;
    std::vector<TWork>& work;
    ~TReleaseAll() {
      for (auto it = work.rbegin(); it != work.rend(); ++it)
        impl.Release(*it->attachment);
    }
  } releaseAll{*impl, work};
  for (const TTableDef& def : defs) {
    ValidateDef(def);
    const std::string path = (fs::path(dir) / (def.name + ".FF2")).string();
    auto fail = [&](const std::string& why) -> void {
      throw EEngineError("Table " + def.name + ": cannot bring file " + path +
                         " up to date: " + why);
    };
    if (!Exists(path))
      continue;
    if (impl->attachments.count(LowerAscii(def.name)))
      fail("the table is open");
    TAttachment& a = impl->Attach(dir, def.name, true, readOnly);
    work.push_back({&def, &a, {}});
    TTableDef file;
    try {
      file = ReadSchema(impl->db, def.name, a.schema);
    } catch (const std::exception& e) {
      fail(std::string("the schema in the file is damaged (") + e.what() + ")");
    }
    TNoCaseMap<TColumnType> present;
    for (const TColumnDef& c : file.columns)
      present.emplace(c.name, c.type);
    TWork& w = work.back();
    for (const TColumnDef& c : def.columns) {
      auto it = present.find(c.name);
      if (it == present.end())
        w.lacking.push_back(c);
      else if (it->second != c.type)
        fail("the column " + c.name + " is stored as " + ColumnKindName(it->second) + ", not " +
             ColumnKindName(c.type));
    }
    TNoCaseMap<bool> indexed;
    for (const TIndexDef& ix : file.indexes)
      indexed.emplace(ix.name, true);
    for (const TIndexDef& ix : def.indexes)
      if (!indexed.count(ix.name))
        w.lackingIndexes.push_back(ix);
    if (w.lackingIndexes.empty())
      continue;
    // The file's columns as the def knows them (their former values), then those it gains.
    TNoCaseMap<const TColumnDef*> known;
    for (const TColumnDef& c : def.columns)
      known.emplace(c.name, &c);
    w.updated = file;
    for (TColumnDef& c : w.updated.columns)
      if (auto it = known.find(c.name); it != known.end())
        c.formerValue = it->second->formerValue;
    w.updated.columns.insert(w.updated.columns.end(), w.lacking.begin(), w.lacking.end());
    w.updated.indexes.insert(w.updated.indexes.end(), w.lackingIndexes.begin(),
                             w.lackingIndexes.end());
    try {
      ValidateDef(w.updated);
    } catch (const EEngineError& e) {
      fail(e.what());
    }
    // A text column's collation is fixed when its table is made; an index added later could not
    // compare it the way its definition asks.
    for (const TIndexDef& ix : w.lackingIndexes)
      for (const std::string& column : ix.columns) {
        const TColumnType type = known.at(column)->type;
        if (ix.caseInsensitive && (type == TColumnType::Text || type == TColumnType::Memo))
          fail("the index " + ix.name + " ignores letter case, which an index added to a file " +
               "cannot do");
      }
  }
  std::vector<std::string> changed;
  for (const TWork& w : work)
    if (!w.lacking.empty() || !w.lackingIndexes.empty())
      changed.push_back(w.def->name);
  if (changed.empty())
    return changed;
  std::string names;
  for (const std::string& n : changed)
    names += (names.empty() ? "" : ", ") + n;
  const std::string failure = "Tables " + names + ": cannot bring the files in " + dir +
                              " up to date (nothing was changed): ";
  try {
    StartTransaction();
  } catch (const EEngineError& e) {
    throw EEngineError(failure + e.what());
  }
  const TWork* current = nullptr;
  try {
    for (const TWork& w : work) {
      current = &w;
      const std::string& schema = w.attachment->schema;
      if (!w.lacking.empty()) {
        int64_t position = impl->db.QueryInt("SELECT coalesce(max(\"Position\"), -1) FROM " +
                                             schema + ".\"ColumnInfo\"");
        TSqlStmt info(impl->db.get(),
                      "INSERT INTO " + schema + ".\"ColumnInfo\" VALUES (?, ?, ?, ?)");
        for (const TColumnDef& c : w.lacking) {
          impl->db.Exec("ALTER TABLE " + w.attachment->rows + " ADD COLUMN " + QuoteName(c.name) +
                        " " + ColumnSqlType(c.type));
          info.Reset();
          info.Bind(1, ++position);
          info.Bind(2, c.name);
          info.Bind(3, ColumnKindName(c.type));
          info.Bind(4, static_cast<int64_t>(c.size));
          info.Step();
        }
      }
      if (!w.lackingIndexes.empty())
        AddIndexes(impl->db, schema, w.updated, w.lackingIndexes);
    }
  } catch (const ESqlError& e) {
    try {
      Rollback();
    } catch (const EEngineError&) {
    }
    throw EEngineError("Table " + current->def->name + ": cannot bring file " +
                       current->attachment->path + " up to date: " + e.what() +
                       "; no table file was changed");
  }
  try {
    Commit();
  } catch (const EEngineError& e) {
    throw EEngineError(failure + e.what());
  }
  return changed;
}

} // namespace ff2
