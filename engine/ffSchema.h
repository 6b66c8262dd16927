// The schema of a table file: columns and indexes as stored inside the file itself, so that a
// table can be opened from its file alone.
#pragma once

#include "engine/ffTypes.h"
#include "engine/ffSqlite.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ff2::detail {

// The data table inside every table file. The schema tables sit beside it.
inline constexpr const char* kRowsTable = "\"Records\"";
inline constexpr const char* kIdColumn = "InternalID";

bool EqualNoCase(std::string_view a, std::string_view b);
std::string LowerAscii(std::string_view s);
// Names of tables, columns and indexes: a letter or underscore, then letters, digits, underscores.
bool IsValidName(const std::string& name);

struct TNoCaseHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const;
};
struct TNoCaseEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return EqualNoCase(a, b); }
};
template <class T> using TNoCaseMap = std::unordered_map<std::string, T, TNoCaseHash, TNoCaseEqual>;

// An index as the cursor uses it: positions of its key columns in the row, and the full order
// (key columns, then InternalID unless the key already ends with it).
struct TIndexInfo {
  TIndexDef def;
  std::vector<int> keyColumns;
  std::vector<int> orderColumns;
  bool idTieBreak = true;
};

struct TSchema {
  TTableDef def;
  std::vector<TIndexInfo> indexes;
  TNoCaseMap<int> columnByName;
  TNoCaseMap<int> indexByName;
  std::vector<bool> keyColumn; // true for columns that are a key of some index
};

// Checks a definition (names, kinds, index columns); throws EEngineError naming the table.
void ValidateDef(const TTableDef& def);
// Builds the lookup structures of a checked definition.
TSchema BuildSchema(const TTableDef& def);
// The statements that make the index of a schema over its rows table, the index names after
// prefix (empty, or an attached database's quoted name and a dot); none for the InternalID index,
// which is the table's own order.
std::vector<std::string> IndexStatements(const TSchema& schema, const TIndexInfo& info,
                                         const std::string& prefix);
// The SQL literal an empty cell of the column holds once the column is a key: its former value,
// or the empty value of its kind.
std::string EmptyKeySql(const TColumnDef& column);
// Writes the data table, its indexes and the schema tables into an empty database.
void WriteSchema(TSqlDb& db, const TTableDef& def);
// Adds the indexes of updated named in added to the table file attached under schema (quoted),
// whose columns are those of updated already: their key cells left null by rows of before get
// their empty key value, and the file's index list gains them. Throws ESqlError.
void AddIndexes(TSqlDb& db, const std::string& schema, const TTableDef& updated,
                const std::vector<TIndexDef>& added);
// Reads the schema of a table file attached to db under schema (quoted already, such as
// "\"main\""); throws ESqlError or EEngineError.
TTableDef ReadSchema(TSqlDb& db, const std::string& tableName,
                     const std::string& schema = "\"main\"");
// The definition of a column, as ALTER TABLE adds it and the file's column list records it.
std::string ColumnSqlType(TColumnType type);

std::string ColumnKindName(TColumnType type);

} // namespace ff2::detail
