/*
 * Converts values between the kinds a caller passes, the kind a column stores and the kind a
 * reader asks for. On the way in, a value is matched to its column's type: text is cut to size,
 * numbers are parsed or rounded, and dates become whole days. On the way out, a stored cell, or a
 * column of an SQLite statement's current row, is turned into an integer, real, string or
 * date-time. Both directions share ParseNumber and FormatReal, so text and numbers convert by the
 * same rules. The functions keep no state, and a value that cannot be converted raises
 * EEngineError.
 */
#include "engine/ffValue.h"

#include <sqlite3.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <limits>

namespace ff2::detail {

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx) and cuts just before the
// character that would exceed the limit, so a multi-byte sequence is never split. With chars = 1,
// the bytes C3 A9 31 are cut at index 2, which keeps the whole two-byte character.
std::string CutToChars(const std::string& text, int chars) {
  int seen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      if (seen == chars)
        return text.substr(0, i);
      ++seen;
    }
  }
  return text;
}

// Writes `out` only on success and does not read `text` after that, so callers may pass a value's
// own text together with that same value.
bool ParseNumber(const std::string& text, TValue& out) {
  const char* b = text.data();
  const char* e = b + text.size();
  while (b < e && *b == ' ')
    ++b;
  while (e > b && e[-1] == ' ')
    --e;
  if (b == e)
    return false;
  // The integer reading comes first because a double would lose digits beyond 2^53. It must use up
  // the whole text: "12.5" stops at the point and falls through to the real reading, as does a
  // whole number too large for int64_t.
  int64_t i = 0;
  auto ri = std::from_chars(b, e, i);
  if (ri.ec == std::errc() && ri.ptr == e) {
    out = OfInt(i);
    return true;
  }
  double d = 0;
  auto rd = std::from_chars(b, e, d);
  // from_chars also accepts "inf" and "nan"; the finite test turns them away.
  if (rd.ec == std::errc() && rd.ptr == e && std::isfinite(d)) {
    out = OfReal(d);
    return true;
  }
  return false;
}

// Fifteen significant digits show 0.1 as "0.1" rather than 0.10000000000000001, at the price that
// some doubles do not read back bit for bit.
std::string FormatReal(double d) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", d);
  return buf;
}

std::string FormatDate(int64_t days) {
  using namespace std::chrono;
  if (days < -3'000'000 || days > 3'000'000) // beyond the calendar's years
    return std::to_string(days);
  // Day 0 gives "1899-12-30" and day 2 gives "1900-01-01"; negative days count back from there.
  year_month_day ymd{sys_days{year{1899} / December / 30} + std::chrono::days{days}};
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
  return buf;
}

namespace {

bool IsTextKind(TColumnType t) {
  return t == TColumnType::Text || t == TColumnType::Memo;
}

} // namespace

// Id, Integer and Date columns all get integer 0, which for a date is day 0.
TValue EmptyValueOf(TColumnType t) {
  if (IsTextKind(t))
    return OfText("");
  if (t == TColumnType::Real)
    return OfReal(0);
  return OfInt(0);
}

// Blank text fails here too: it is not taken as zero.
TValue NumberOfText(const std::string& text, const std::string& table) {
  TValue v;
  if (!ParseNumber(text, v))
    throw EEngineError("Table " + table + ": the value \"" + text + "\" is not a number");
  return v;
}

// ---------- into a column ----------

TValue KeyValueFor(const TKeyValue& v, const TColumnDef& def) {
  // A real meant for a date key drops its time of day, since date columns store whole days. For
  // other columns it stays real, so a search for 2.5 is not rounded to a neighbouring integer.
  return std::visit(
      [&](const auto& x) -> TValue {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, int64_t>) {
          return OfInt(x);
        } else if constexpr (std::is_same_v<T, double>) {
          if (!std::isfinite(x))
            throw EEngineError("a key value for column " + def.name + " is not a number");
          return def.type == TColumnType::Date ? OfInt(DatePart(x)) : OfReal(x);
        } else if constexpr (std::is_same_v<T, TDateValue>) {
          if (!std::isfinite(x.dateTime))
            throw EEngineError("a key value for column " + def.name + " is not a date");
          return OfInt(DatePart(x.dateTime));
        } else {
          return OfText(x);
        }
      },
      v);
}

// Works in two steps: the cell is first copied in its own kind, then brought to the column's kind.
// Null leaves early, as the empty value for a key and as null otherwise.
TValue StoredValue(const TCell& cell, const TColumnDef& column, bool key) {
  TValue v;
  switch (cell.kind) {
  case TCell::TKind::Null:
    return key ? EmptyValueOf(column.type) : TValue();
  case TCell::TKind::Integer:
    v = OfInt(cell.integer);
    break;
  case TCell::TKind::Real:
    v = OfReal(cell.real);
    break;
  case TCell::TKind::Text:
    v = OfText(cell.text);
    break;
  }
  switch (column.type) {
  case TColumnType::Text:
    if (v.kind != TValue::TKind::Text)
      v = OfText(v.kind == TValue::TKind::Integer ? std::to_string(v.integer) : FormatReal(v.real));
    v.text = CutToChars(v.text, column.size);
    return v;
  case TColumnType::Memo:
    if (v.kind != TValue::TKind::Text)
      v = OfText(v.kind == TValue::TKind::Integer ? std::to_string(v.integer) : FormatReal(v.real));
    return v;
  case TColumnType::Real:
    if (v.kind == TValue::TKind::Integer)
      return OfReal(static_cast<double>(v.integer));
    if (v.kind == TValue::TKind::Real && !std::isfinite(v.real))
      throw EEngineError("a value for column " + column.name + " is not a number");
    if (v.kind == TValue::TKind::Text && !ParseNumber(v.text, v))
      throw EEngineError("\"" + cell.text + "\" is not a valid value for column " + column.name);
    // Text such as "5" parses as an integer, so it is widened here to keep every non-null value of
    // a Real column real.
    return v.kind == TValue::TKind::Integer ? OfReal(static_cast<double>(v.integer)) : v;
  default:
    if (v.kind == TValue::TKind::Text && !ParseNumber(v.text, v))
      throw EEngineError("\"" + cell.text + "\" is not a valid value for column " + column.name);
    if (v.kind == TValue::TKind::Real) {
      // Written as a negated "less than" so that NaN fails as well. The limit lies just under
      // 2^63, which keeps the conversions below defined. A real 2.7 then becomes day 2 in a Date
      // column but 3 in an Integer one.
      if (!(std::fabs(v.real) < 9.2e18))
        throw EEngineError("a value for column " + column.name + " is out of the integer range");
      // A date keeps the whole days of a date-time; other integers are rounded.
      v = OfInt(column.type == TColumnType::Date ? DatePart(v.real) : std::llround(v.real));
    }
    return v;
  }
}

// For a Date column the integer is taken as the day count itself.
TValue IntegerFor(const TColumnDef& def, int64_t value) {
  switch (def.type) {
  case TColumnType::Real:
    return OfReal(static_cast<double>(value));
  case TColumnType::Text:
  case TColumnType::Memo:
    return OfText(std::to_string(value));
  default:
    return OfInt(value);
  }
}

TValue StringFor(const TColumnDef& def, const std::string& value) {
  switch (def.type) {
  case TColumnType::Text:
    return OfText(CutToChars(value, def.size));
  case TColumnType::Memo:
    return OfText(value);
  case TColumnType::Date:
    throw EEngineError("column " + def.name + " takes a date, not the text \"" + value + "\"");
  default:
    break;
  }
  // Only number columns get this far, and blank text clears them to null. Text and Memo columns
  // have already kept their blanks as written.
  if (value.find_first_not_of(' ') == std::string::npos)
    return TValue();
  TValue n;
  if (!ParseNumber(value, n))
    throw EEngineError("\"" + value + "\" is not a valid value for column " + def.name);
  if (def.type == TColumnType::Real)
    return OfReal(n.kind == TValue::TKind::Integer ? static_cast<double>(n.integer) : n.real);
  // Stricter than StoredValue, which rounds: "2.5" is refused for an integer column, and so is
  // "1e3", because ParseNumber reads it as a real.
  if (n.kind != TValue::TKind::Integer)
    throw EEngineError("\"" + value + "\" is not a valid value for column " + def.name);
  return n;
}

TValue FloatFor(const TColumnDef& def, const std::string& column, double value) {
  if (!std::isfinite(value))
    throw EEngineError("a value for column " + column + " is not a number");
  switch (def.type) {
  case TColumnType::Real:
    return OfReal(value);
  case TColumnType::Date:
    return OfInt(DatePart(value));
  case TColumnType::Text:
  case TColumnType::Memo:
    return OfText(FormatReal(value));
  default:
    // NaN was refused above, so a plain comparison is enough before llround.
    if (std::fabs(value) > 9.2e18)
      throw EEngineError("a value for column " + column + " is out of the integer range");
    return OfInt(std::llround(value));
  }
}

TValue DateTimeFor(const TColumnDef& def, const std::string& column, double dateTime) {
  // Far beyond any calendar date; keeps the conversion to whole days defined.
  if (!std::isfinite(dateTime) || std::fabs(dateTime) > 1e9)
    throw EEngineError("a value for column " + column + " is not a valid date");
  switch (def.type) {
  case TColumnType::Real:
    return OfReal(dateTime);
  case TColumnType::Text:
  case TColumnType::Memo:
    throw EEngineError("column " + column + " holds text and cannot take a date");
  default:
    return OfInt(DatePart(dateTime));
  }
}

// ---------- out of a column ----------

int32_t IntegerOf(TValue v, const std::string& column) {
  // `v` is a copy, so the parsed number can replace it. A failed parse leaves it alone, and the
  // message can still quote its text.
  if (v.kind == TValue::TKind::Text && !ParseNumber(v.text, v))
    throw EEngineError("the value \"" + v.text + "\" of column " + column + " is not an integer");
  int64_t x = 0;
  if (v.kind == TValue::TKind::Integer) {
    x = v.integer;
  } else if (v.kind == TValue::TKind::Real) {
    // A coarse limit that only keeps llround defined; the exact 32-bit check follows the rounding,
    // so 2147483647.4 still passes. Null matches neither branch and reads as 0.
    if (!(std::fabs(v.real) < 3e9))
      throw EEngineError("the value of column " + column + " is out of the integer range");
    x = std::llround(v.real);
  }
  if (x < std::numeric_limits<int32_t>::min() || x > std::numeric_limits<int32_t>::max())
    throw EEngineError("the value of column " + column + " is out of the integer range");
  return static_cast<int32_t>(x);
}

// The column's definition matters only for integers, where it tells a day count from a plain
// number: 2 reads as "1900-01-01" in a Date column and as "2" elsewhere.
std::string StringOf(const TValue& v, const TColumnDef& def) {
  switch (v.kind) {
  case TValue::TKind::Null:
    return {};
  case TValue::TKind::Integer:
    return def.type == TColumnType::Date ? FormatDate(v.integer) : std::to_string(v.integer);
  case TValue::TKind::Real:
    return FormatReal(v.real);
  default:
    return v.text;
  }
}

// Null reads as 0, but empty text throws, because ParseNumber finds no number in it.
double FloatOf(const TValue& v, const std::string& column) {
  switch (v.kind) {
  case TValue::TKind::Null:
    return 0;
  case TValue::TKind::Integer:
    return static_cast<double>(v.integer);
  case TValue::TKind::Real:
    return v.real;
  default: {
    TValue n;
    if (!ParseNumber(v.text, n))
      throw EEngineError("the value \"" + v.text + "\" of column " + column + " is not a number");
    return n.kind == TValue::TKind::Integer ? static_cast<double>(n.integer) : n.real;
  }
  }
}

// Text is refused even when it spells a number, unlike in FloatOf.
double DateTimeOf(const TValue& v, const std::string& column) {
  switch (v.kind) {
  case TValue::TKind::Null:
    return 0; // an empty date is 30 December 1899
  case TValue::TKind::Integer:
    return static_cast<double>(v.integer);
  case TValue::TKind::Real:
    return v.real;
  default:
    throw EEngineError("the value \"" + v.text + "\" of column " + column + " is not a date");
  }
}

} // namespace ff2::detail

// ---------- a row met by a walk ----------

namespace ff2 {

using namespace detail;

// The other readers turn NULL into 0 or an empty string, so this is the way to tell it from a
// stored zero or empty text.
bool TScanRow::IsNull(int column) const {
  return sqlite3_column_type(static_cast<sqlite3_stmt*>(statement), column) == SQLITE_NULL;
}

// Goes by the kind SQLite holds in this row, not by the column's declared type. Reals are rounded,
// halves away from zero: 2.5 gives 3.
int64_t TScanRow::Integer(int column) const {
  auto* st = static_cast<sqlite3_stmt*>(statement);
  switch (sqlite3_column_type(st, column)) {
  case SQLITE_INTEGER:
    return sqlite3_column_int64(st, column);
  case SQLITE_FLOAT: {
    const double r = sqlite3_column_double(st, column);
    if (!(std::fabs(r) < 9.2e18))
      throw EEngineError("Table " + table + ": a value is out of the integer range");
    return std::llround(r);
  }
  case SQLITE_NULL:
    return 0;
  default: {
    const TValue v = NumberOfText(Text(column), table);
    return v.kind == TValue::TKind::Integer ? v.integer : std::llround(v.real);
  }
  }
}

double TScanRow::Real(int column) const {
  auto* st = static_cast<sqlite3_stmt*>(statement);
  switch (sqlite3_column_type(st, column)) {
  case SQLITE_INTEGER:
  case SQLITE_FLOAT:
    return sqlite3_column_double(st, column);
  case SQLITE_NULL:
    return 0;
  default: {
    const TValue v = NumberOfText(Text(column), table);
    return v.kind == TValue::TKind::Integer ? static_cast<double>(v.integer) : v.real;
  }
  }
}

// Reals go through FormatReal so that they read as StringOf writes them. Integers come out as
// plain digits, even day counts, since no column definition is at hand here.
std::string TScanRow::Text(int column) const {
  auto* st = static_cast<sqlite3_stmt*>(statement);
  if (sqlite3_column_type(st, column) == SQLITE_FLOAT)
    return FormatReal(sqlite3_column_double(st, column));
  // The text is fetched before its length because sqlite3_column_text may convert the value, and
  // the byte count must be that of the converted UTF-8. Using the count also keeps any zero bytes
  // inside the text. NULL gives a null pointer and so an empty string.
  auto p = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
  return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(st, column))) : std::string();
}

} // namespace ff2
