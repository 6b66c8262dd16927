/*
 * Turns a table definition into the SQL that creates its file, and reads the definition back from
 * the schema tables kept beside the rows. A definition has to pass ValidateDef before BuildSchema,
 * which looks names up without checking them, adds the id index and turns names into positions.
 * WriteSchema and AddIndexes generate their statements from that result, while ReadSchema goes the
 * other way and validates what it has read. CreateTable runs the writing as one transaction on a
 * new file; ReadTableFile opens an existing one read-only and checks it first.
 */
#include "engine/ffSchema.h"

#include <filesystem>
#include <set>

namespace ff2::detail {

namespace {

// The name is what ColumnInfo stores as a column's kind and what ReadSchema matches exactly, so
// changing one makes existing files fail with "unknown kind". The sqlType is the declared type in
// the rows table.
struct TKindName {
  TColumnType type;
  const char* name;
  const char* sqlType;
};
constexpr TKindName kKinds[] = {
    {TColumnType::Id, "id", "INTEGER"},  {TColumnType::Integer, "integer", "INTEGER"},
    {TColumnType::Text, "text", "TEXT"}, {TColumnType::Memo, "memo", "TEXT"},
    {TColumnType::Real, "real", "REAL"}, {TColumnType::Date, "date", "INTEGER"},
};

const TKindName& KindOf(TColumnType type) {
  for (const auto& k : kKinds)
    if (k.type == type)
      return k;
  // A type without an entry is treated as "integer", so that entry has to stay second in kKinds.
  return kKinds[1];
}

// The stored form of an empty key value: keys never hold null, so that every row has a place in
// the order of every index (and reads back the value a reader of the empty column sees).
const char* EmptyKeyDefault(TColumnType type) {
  // The result is SQL text, pasted as it is into DEFAULT clauses and UPDATE statements, which is
  // why the empty text carries its own quotes. Id, Integer and Date share the literal 0.
  switch (type) {
  case TColumnType::Text:
  case TColumnType::Memo:
    return "''";
  case TColumnType::Real:
    return "0.0";
  default:
    return "0";
  }
}

[[noreturn]] void Fail(const TTableDef& def, const std::string& what) {
  throw EEngineError("Table " + def.name + ": " + what);
}

// No quoting or escaping is needed because IsValidName admits no comma: City and Name become
// "City,Name", which SplitColumns takes apart again.
std::string JoinColumns(const std::vector<std::string>& columns) {
  std::string out;
  for (const auto& c : columns) {
    if (!out.empty())
      out += ',';
    out += c;
  }
  return out;
}

std::vector<std::string> SplitColumns(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  // The bound is inclusive so that an empty last piece is kept. For "a,b" the starts are 0 and 2,
  // and the next start, 4, exceeds the size 3 and ends the loop. Empty text yields one empty name,
  // which ValidateDef then rejects as an unknown column.
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    if (comma == std::string::npos)
      comma = text.size();
    out.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  return out;
}

} // namespace

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // std::tolower is undefined for negative values other than EOF, and char may be signed, hence
    // the casts.
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x != y && std::tolower(x) != std::tolower(y))
      return false;
  }
  return true;
}

// Only A to Z change, whatever the locale; the bytes of multi-byte characters pass through
// untouched.
std::string LowerAscii(std::string_view s) {
  std::string out(s);
  for (auto& c : out)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  return out;
}

size_t TNoCaseHash::operator()(std::string_view s) const {
  size_t h = 1469598103934665603ull;
  for (unsigned char c : s) {
    // Letters are folded before they are mixed in, because names that TNoCaseEqual calls equal
    // must hash alike: "City" and "CITY" have to reach the same bucket.
    if (c >= 'A' && c <= 'Z')
      c = static_cast<unsigned char>(c - 'A' + 'a');
    h = (h ^ c) * 1099511628211ull;
  }
  return h;
}

bool IsValidName(const std::string& name) {
  if (name.empty() || name.size() > 64)
    return false;
  for (size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    bool digit = c >= '0' && c <= '9';
    // A digit passes only after the first position, so "A1" is valid and "1A" fails at once. Since
    // dots, slashes, commas and quotes fail too, a name can serve as a file name, an SQL
    // identifier and an item of a comma-separated list.
    if (!letter && !(digit && i > 0))
      return false;
  }
  return true;
}

std::string ColumnKindName(TColumnType type) {
  return KindOf(type).name;
}

// Stops at the first violation. BuildSchema relies on these checks: it takes column 0 for the id
// and looks up index columns with at().
void ValidateDef(const TTableDef& def) {
  if (!IsValidName(def.name))
    throw EEngineError("Table \"" + def.name + "\": not a valid table name");
  if (def.columns.empty() || !EqualNoCase(def.columns[0].name, kIdColumn) ||
      def.columns[0].type != TColumnType::Id)
    Fail(def, "the first column must be the id column InternalID");
  TNoCaseMap<TColumnType> columns;
  for (size_t i = 0; i < def.columns.size(); ++i) {
    const auto& c = def.columns[i];
    if (!IsValidName(c.name))
      Fail(def, "\"" + c.name + "\" is not a valid column name");
    // Tested before the general duplicate check below, so that a second id column gets its own
    // message.
    if (i > 0 && EqualNoCase(c.name, kIdColumn))
      Fail(def, "column InternalID appears twice");
    if (c.type == TColumnType::Text && c.size <= 0)
      Fail(def, "text column " + c.name + " needs a size");
    // The map ignores case, as SQLite does with column names, so City and CITY count as the same
    // column.
    if (!columns.emplace(c.name, c.type).second)
      Fail(def, "column " + c.name + " appears twice");
  }
  std::set<std::string> indexNames;
  // A text column compares one way in every index: its collation belongs to the column.
  TNoCaseMap<bool> textCaseInsensitive;
  for (const auto& ix : def.indexes) {
    if (!IsValidName(ix.name))
      Fail(def, "\"" + ix.name + "\" is not a valid index name");
    if (!indexNames.insert(LowerAscii(ix.name)).second)
      Fail(def, "index " + ix.name + " appears twice");
    if (ix.columns.empty() || ix.columns.size() > 8)
      Fail(def, "index " + ix.name + " needs one to eight key columns");
    for (const auto& col : ix.columns) {
      auto it = columns.find(col);
      if (it == columns.end())
        Fail(def, "index " + ix.name + " names unknown column " + col);
      if (it->second == TColumnType::Text || it->second == TColumnType::Memo) {
        // The first index to use a text column records its setting, and later ones must agree. If
        // one index on City is case-insensitive and a second is not, the second emplace finds the
        // entry true, compares it with false and fails. Number and date keys are not compared, as
        // collation does not affect them.
        auto [pos, fresh] = textCaseInsensitive.emplace(col, ix.caseInsensitive);
        if (!fresh && pos->second != ix.caseInsensitive)
          Fail(def,
               "column " + col + " is a key of both a case-insensitive and a case-sensitive index");
      }
    }
  }
}

TSchema BuildSchema(const TTableDef& def) {
  TSchema s;
  s.def = def;
  // The schema's own spelling of InternalID is the one every query uses.
  s.def.columns[0].name = kIdColumn;
  // Only an index on InternalID alone counts; one that merely contains it does not give the plain
  // id order.
  bool hasIdIndex = false;
  for (auto& ix : s.def.indexes)
    if (ix.columns.size() == 1 && EqualNoCase(ix.columns[0], kIdColumn))
      hasIdIndex = true;
  // Goes in front, so it takes position 0 in the index list. WriteSchema stores it in IndexInfo
  // with the others, so a definition read back already has it and it is not added twice.
  if (!hasIdIndex)
    s.def.indexes.insert(s.def.indexes.begin(), TIndexDef{kIdColumn, {kIdColumn}, true, false});
  for (size_t i = 0; i < s.def.columns.size(); ++i)
    s.columnByName.emplace(s.def.columns[i].name, static_cast<int>(i));
  s.keyColumn.assign(s.def.columns.size(), false);
  for (auto& ix : s.def.indexes) {
    TIndexInfo info;
    for (auto& col : ix.columns) {
      int pos = s.columnByName.at(col);
      // Replaces the index's spelling with the column's own. The loop works on references into
      // s.def, so the stored definition changes too, and info.def must be copied only after this
      // loop.
      col = s.def.columns[static_cast<size_t>(pos)].name;
      info.keyColumns.push_back(pos);
      s.keyColumn[static_cast<size_t>(pos)] = true;
    }
    info.def = ix;
    info.orderColumns = info.keyColumns;
    // Rows with equal keys need a fixed order, so the id is appended unless the key already ends
    // with it. With columns InternalID, City, Name, an index on City and Name has keys 1, 2 and
    // order 1, 2, 0; one on City and InternalID keeps 1, 0.
    info.idTieBreak = info.keyColumns.back() != 0;
    if (info.idTieBreak)
      info.orderColumns.push_back(0);
    // The size before the push is the position the entry is about to take.
    s.indexByName.emplace(ix.name, static_cast<int>(s.indexes.size()));
    s.indexes.push_back(std::move(info));
  }
  s.keyColumn[0] = false; // the id is never null anyway
  return s;
}

std::vector<std::string> IndexStatements(const TSchema& schema, const TIndexInfo& info,
                                         const std::string& prefix) {
  std::vector<std::string> statements;
  // No tie-break and a single key column can only mean the key is column 0, InternalID.
  if (!info.idTieBreak && info.keyColumns.size() == 1)
    return statements; // the InternalID index is the table's own order
  auto list = [&schema](const std::vector<int>& positions) {
    std::string out;
    for (int c : positions) {
      if (!out.empty())
        out += ", ";
      out += QuoteName(schema.def.columns[static_cast<size_t>(c)].name);
    }
    return out;
  };
  statements.push_back("CREATE INDEX " + prefix + QuoteName("ix_" + info.def.name) + " ON " +
                       kRowsTable + " (" + list(info.orderColumns) + ")");
  // Uniqueness needs an index of its own: the id at the end of the ix_ index makes every entry
  // there distinct, so two rows with the same key would both be accepted.
  if (info.def.unique)
    statements.push_back("CREATE UNIQUE INDEX " + prefix + QuoteName("ux_" + info.def.name) +
                         " ON " + kRowsTable + " (" + list(info.keyColumns) + ")");
  return statements;
}

// A former value counts only for id and integer columns: an integer column with former value 7
// gives "7", without one "0". Other kinds get the empty value of their kind.
std::string EmptyKeySql(const TColumnDef& column) {
  const bool number = column.type == TColumnType::Id || column.type == TColumnType::Integer;
  if (number && column.formerValue)
    return std::to_string(*column.formerValue);
  return EmptyKeyDefault(column.type);
}

// Expects an empty database and opens no transaction itself; CreateTable puts one around it so
// that a failure leaves no half-written schema.
void WriteSchema(TSqlDb& db, const TTableDef& rawDef) {
  TSchema schema = BuildSchema(rawDef);
  const TTableDef& def = schema.def;
  // The table's own columns. Key columns are NOT NULL with their empty value as default; text
  // columns of a case-insensitive index carry that collation so the index and every query on it
  // agree.
  TNoCaseMap<bool> noCase;
  for (const auto& ix : def.indexes)
    if (ix.caseInsensitive)
      for (const auto& c : ix.columns)
        noCase[c] = true;
  // AUTOINCREMENT keeps SQLite from giving a deleted row's id to a later row. The loop below
  // starts at 1 because the id column is declared here.
  std::string sql = std::string("CREATE TABLE ") + kRowsTable + " (" + QuoteName(kIdColumn) +
                    " INTEGER PRIMARY KEY AUTOINCREMENT";
  for (size_t i = 1; i < def.columns.size(); ++i) {
    const auto& c = def.columns[i];
    sql += ", " + QuoteName(c.name) + " " + KindOf(c.type).sqlType;
    bool text = c.type == TColumnType::Text || c.type == TColumnType::Memo;
    if (text && noCase.count(c.name))
      sql += " COLLATE NOCASE";
    if (schema.keyColumn[i])
      sql += std::string(" NOT NULL DEFAULT ") + EmptyKeyDefault(c.type);
  }
  sql += ")";
  db.Exec(sql);
  for (const auto& info : schema.indexes)
    for (const std::string& statement : IndexStatements(schema, info, ""))
      db.Exec(statement);
  db.Exec("CREATE TABLE \"TableInfo\" (\"Key\" TEXT PRIMARY KEY, \"Value\" TEXT NOT NULL)");
  db.Exec("CREATE TABLE \"ColumnInfo\" (\"Position\" INTEGER PRIMARY KEY, \"Name\" TEXT NOT NULL, "
          "\"Kind\" TEXT NOT NULL, \"Size\" INTEGER NOT NULL)");
  db.Exec("CREATE TABLE \"IndexInfo\" (\"Position\" INTEGER PRIMARY KEY, \"Name\" TEXT NOT NULL, "
          "\"Columns\" TEXT NOT NULL, \"IsUnique\" INTEGER NOT NULL, \"NoCase\" INTEGER NOT NULL)");
  {
    TSqlStmt s(db.get(), "INSERT INTO \"TableInfo\" VALUES (?, ?)");
    s.Bind(1, std::string("Name"));
    s.Bind(2, def.name);
    s.Step();
    // SQLite refuses to bind to a statement that has been stepped and not reset since.
    s.Reset();
    s.Bind(1, std::string("Format"));
    s.Bind(2, std::string("1"));
    s.Step();
  }
  {
    TSqlStmt s(db.get(), "INSERT INTO \"ColumnInfo\" VALUES (?, ?, ?, ?)");
    for (size_t i = 0; i < def.columns.size(); ++i) {
      s.Reset();
      s.Bind(1, static_cast<int64_t>(i));
      s.Bind(2, def.columns[i].name);
      s.Bind(3, std::string(KindOf(def.columns[i].type).name));
      s.Bind(4, static_cast<int64_t>(def.columns[i].size));
      s.Step();
    }
  }
  {
    TSqlStmt s(db.get(), "INSERT INTO \"IndexInfo\" VALUES (?, ?, ?, ?, ?)");
    // This list comes from BuildSchema, so it includes the id index even when the caller's
    // definition had none.
    for (size_t i = 0; i < def.indexes.size(); ++i) {
      const auto& ix = def.indexes[i];
      s.Reset();
      s.Bind(1, static_cast<int64_t>(i));
      s.Bind(2, ix.name);
      s.Bind(3, JoinColumns(ix.columns));
      s.Bind(4, static_cast<int64_t>(ix.unique));
      s.Bind(5, static_cast<int64_t>(ix.caseInsensitive));
      s.Step();
    }
  }
}

// Expects updated to contain the added indexes already, since each is looked up there by name. It
// starts no transaction, so the caller has to provide one if the steps should stand or fall
// together.
void AddIndexes(TSqlDb& db, const std::string& schema, const TTableDef& updated,
                const std::vector<TIndexDef>& added) {
  const TSchema built = BuildSchema(updated);
  const std::string rows = schema + "." + kRowsTable;
  // New entries continue after the highest position: with 0 to 2 taken the first gets 3, and an
  // empty list gives -1, so the first gets 0.
  int64_t position =
      db.QueryInt("SELECT coalesce(max(\"Position\"), -1) FROM " + schema + ".\"IndexInfo\"");
  TSqlStmt info(db.get(), "INSERT INTO " + schema + ".\"IndexInfo\" VALUES (?, ?, ?, ?, ?)");
  for (const TIndexDef& ix : added) {
    const TIndexInfo& index = built.indexes[static_cast<size_t>(built.indexByName.at(ix.name))];
    // The rows of before the column was added hold null in it; as a key it needs a value, the one
    // those rows were read as.
    for (int c : index.keyColumns) {
      const TColumnDef& column = built.def.columns[static_cast<size_t>(c)];
      // Has to come before the index is created, so that a unique index compares the filled-in
      // values; SQLite would treat nulls as distinct from each other.
      db.Exec("UPDATE " + rows + " SET " + QuoteName(column.name) + " = " + EmptyKeySql(column) +
              " WHERE " + QuoteName(column.name) + " IS NULL");
    }
    for (const std::string& statement : IndexStatements(built, index, schema + "."))
      db.Exec(statement);
    info.Reset();
    info.Bind(1, ++position);
    info.Bind(2, ix.name);
    info.Bind(3, JoinColumns(ix.columns));
    info.Bind(4, static_cast<int64_t>(ix.unique));
    info.Bind(5, static_cast<int64_t>(ix.caseInsensitive));
    info.Step();
  }
}

std::string ColumnSqlType(TColumnType type) {
  return KindOf(type).sqlType;
}

// The rows come back by position, which restores the column order and with it the id as column 0.
// The schema name goes into the SQL unchanged, so it has to arrive quoted.
TTableDef ReadSchema(TSqlDb& db, const std::string& tableName, const std::string& schema) {
  TTableDef def;
  def.name = tableName;
  {
    TSqlStmt s(db.get(), "SELECT \"Name\", \"Kind\", \"Size\" FROM " + schema +
                             ".\"ColumnInfo\" ORDER BY \"Position\"");
    while (s.Step()) {
      TColumnDef c;
      c.name = s.Text(0);
      std::string kind = s.Text(1);
      bool known = false;
      for (const auto& k : kKinds)
        if (kind == k.name) {
          c.type = k.type;
          known = true;
        }
      if (!known)
        throw EEngineError("Table " + tableName + ": column " + c.name + " has unknown kind \"" +
                           kind + "\"");
      c.size = static_cast<int>(s.Int(2));
      def.columns.push_back(c);
    }
  }
  {
    TSqlStmt s(db.get(), "SELECT \"Name\", \"Columns\", \"IsUnique\", \"NoCase\" FROM " + schema +
                             ".\"IndexInfo\" ORDER BY \"Position\"");
    while (s.Step()) {
      TIndexDef ix;
      ix.name = s.Text(0);
      ix.columns = SplitColumns(s.Text(1));
      ix.unique = s.Int(2) != 0;
      ix.caseInsensitive = s.Int(3) != 0;
      def.indexes.push_back(ix);
    }
  }
  // A file is trusted no more than a caller: the same checks as for a new table.
  ValidateDef(def);
  return def;
}

} // namespace ff2::detail

namespace ff2 {

void CreateTable(const std::string& folder, const TTableDef& def) {
  using namespace detail;
  // Comes before the path is built, because the name becomes part of it.
  ValidateDef(def);
  std::filesystem::path path = std::filesystem::path(folder) / (def.name + ".FF2");
  std::error_code ec;
  // An existing file must be refused before the try block, whose handler deletes the file at this
  // path.
  if (std::filesystem::exists(path, ec))
    throw EEngineError("Table " + def.name + ": cannot create file " + path.string() +
                       ": the file exists already");
  try {
    TSqlDb db;
    db.Open(path.string(), true);
    // SQLite cannot change the journal mode inside a transaction, so this precedes BEGIN.
    db.Exec("PRAGMA journal_mode=DELETE");
    db.Exec("BEGIN IMMEDIATE");
    WriteSchema(db, def);
    db.Exec("COMMIT");
  } catch (const std::exception& e) {
    // Unwinding has already destroyed db and closed its handle here. The error_code overloads keep
    // a failed removal from replacing the original exception.
    std::filesystem::remove(path, ec);
    std::filesystem::remove(path.string() + "-journal", ec);
    if (dynamic_cast<const EEngineError*>(&e))
      throw;
    throw EEngineError("Table " + def.name + ": cannot create file " + path.string() + ": " +
                       e.what());
  }
}

TTableDef ReadTableFile(const std::string& path, const std::string& tableName) {
  using namespace detail;
  auto fail = [&](const std::string& why) -> void {
    throw EEngineError("Table " + tableName + ": cannot open file " + path + ": " + why);
  };
  std::error_code ec;
  // SQLite would open a zero-length file as a valid empty database, so it is caught here. A
  // missing file sets ec instead and is reported by the open below.
  if (std::filesystem::file_size(path, ec) == 0 && !ec)
    fail("the file is empty");
  TTableDef def;
  try {
    TSqlDb db;
    db.Open(path, false, true);
    if (db.QueryInt("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN "
                    "('Records', 'TableInfo', 'ColumnInfo', 'IndexInfo')") != 4)
      throw ESqlError(SQLITE_NOTADB, "the file holds no table");
    TSqlStmt check(db.get(), "PRAGMA quick_check");
    // quick_check answers with a single row "ok" for a sound file and with descriptions of the
    // problems otherwise.
    if (!check.Step() || check.Text(0) != "ok")
      throw ESqlError(SQLITE_CORRUPT, "the file is damaged");
    def = ReadSchema(db, tableName);
    // The rows hold every column the schema names, or the first walk would fail.
    std::string select = "SELECT ";
    for (size_t c = 0; c < def.columns.size(); ++c)
      select += (c ? ", " : "") + QuoteName(def.columns[c].name);
    TSqlStmt columns(db.get(), select + " FROM " + kRowsTable + " LIMIT 1");
  } catch (const ESqlError& e) {
    // An exception thrown in a handler is not caught by its sibling handlers, so this message is
    // not wrapped a second time by the one below.
    fail(e.what());
  } catch (const EEngineError& e) {
    fail(std::string("the schema in the file is damaged (") + e.what() + ")");
  }
  return def;
}

} // namespace ff2
