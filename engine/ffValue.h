// The values of a row: how a value given to the engine is stored in the kind of its column, and
// how a stored value reads in the kind asked for. A failure here is an EEngineError that names the
// column only; the table code puts the table's name in front.
#pragma once

#include "engine/ffEngine.h"
#include "engine/ffSchema.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace ff2::detail {

// A value of a row as the cursor keeps it: the cell of the row writes.
using TValue = TCell;
inline TValue OfInt(int64_t v) {
  return TCell::Of(v);
}
inline TValue OfReal(double v) {
  return TCell::Of(v);
}
inline TValue OfText(std::string v) {
  return TCell::Of(std::move(v));
}

// Keeps the first `chars` characters of UTF-8 text.
std::string CutToChars(const std::string& text, int chars);
// A whole number or a finite real, blanks around it allowed; false for anything else.
bool ParseNumber(const std::string& text, TValue& out);
std::string FormatReal(double d);
// Days since 30 December 1899 as "yyyy-mm-dd".
std::string FormatDate(int64_t days);
// The date part of a date-time: its whole part (the fraction is the time of day on either side
// of day 0).
inline int64_t DatePart(double dateTime) {
  return static_cast<int64_t>(std::trunc(dateTime));
}
// What an empty key column holds: a key is never NULL, so that it sorts and compares as a value.
TValue EmptyValueOf(TColumnType t);
// A number that a column of numbers holds as text; the message names the table.
TValue NumberOfText(const std::string& text, const std::string& table);

// ---- into a column; `column` is the name as the caller spelled it ----
// A key value in the form its key column stores it.
TValue KeyValueFor(const TKeyValue& v, const TColumnDef& def);
// A cell of InsertRow or UpdateRow in the form its column stores it.
TValue StoredValue(const TCell& cell, const TColumnDef& column, bool key);
TValue IntegerFor(const TColumnDef& def, int64_t value);
TValue StringFor(const TColumnDef& def, const std::string& value);
TValue FloatFor(const TColumnDef& def, const std::string& column, double value);
TValue DateTimeFor(const TColumnDef& def, const std::string& column, double dateTime);

// ---- out of a column ----
int32_t IntegerOf(TValue v, const std::string& column);
std::string StringOf(const TValue& v, const TColumnDef& def);
double FloatOf(const TValue& v, const std::string& column);
double DateTimeOf(const TValue& v, const std::string& column);

} // namespace ff2::detail
