// What the engine's interface and its inner parts share: its error, the definition of a table, and
// the key values of searches, apart from the engine, database and table classes that use them.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace ff2 {

// Every engine failure; the message names the table or file concerned.
class EEngineError : public std::runtime_error {
public:
  explicit EEngineError(const std::string& message) : std::runtime_error(message) {}
};

// The engine's own file in a data folder beside the tables (see TDatabase); it holds no rows.
inline constexpr const char* kDatabaseFileName = "FF2.DB";

// ---------- schema ----------

enum class TColumnType { Id, Integer, Text, Memo, Real, Date };

struct TColumnDef {
  std::string name;
  TColumnType type;
  int size = 0; // characters, for Text
  // What a number column holds in the rows written before it was added, once an index added after
  // it makes it a key: keys never hold null. Unset: the empty value of its kind.
  std::optional<int64_t> formerValue = std::nullopt;
};

struct TIndexDef {
  std::string name;
  std::vector<std::string> columns; // key columns in order (InternalID is implied last)
  bool unique = false;
  bool caseInsensitive = false; // text keys compared ignoring letter case
};

struct TTableDef {
  std::string name;                // e.g. "kxtbl104"
  std::vector<TColumnDef> columns; // the first is InternalID (auto-increment, never reused)
  std::vector<TIndexDef> indexes;  // includes the unique "InternalID" index
};

// ---------- values ----------

// A key value for searches and ranges: integer, real, or a date given as a date-time (days since
// 30 December 1899; only the whole part counts).
struct TDateValue {
  double dateTime = 0;
};
using TKeyValue = std::variant<int64_t, double, TDateValue, std::string>;

} // namespace ff2
