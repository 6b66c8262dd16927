// Every row of every table as text, field by field, for tests that compare what the tables hold
// before and after something (a change killed half-way, an import that failed).
#pragma once

#include "core/auSchema.h"
#include "core/auTables.h"

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace rovanta::test {

struct TFieldWriter {
  std::ostringstream& out;
  // Where given, writes an id in words instead (answering true), or leaves it out.
  const std::function<bool(const char* column, int32_t id, std::ostringstream& out)>* idText =
      nullptr;
  void Id(const char* c, int32_t& v) {
    if (idText && (*idText)(c, v, out))
      return;
    out << c << '=' << v << ';';
  }
  void Integer(const char* c, int32_t& v) { out << c << '=' << v << ';'; }
  void Kind(const char* c, uint8_t& v) { out << c << '=' << int(v) << ';'; }
  template <int N> void Text(const char* c, TText<N>& v) { out << c << "=\"" << v.str() << "\";"; }
  void Memo(const char* c, std::string& v) { out << c << "=\"" << v << "\";"; }
  void Real(const char* c, double& v) {
    out.precision(17);
    out << c << '=' << v << ';';
  }
  void Date(const char* c, int32_t& v) { out << c << '=' << v << ';'; }
};

template <class R> void DumpRows(TfmTables& tables, const char* name, std::ostringstream& out) {
  out << name << ":\n";
  for (R r : tables.Rows(ixKey<R>)) {
    VisitColumns(r, TFieldWriter{out});
    out << '\n';
  }
}

inline std::string DumpTables(TfmTables& tables) {
  std::ostringstream out;
  DumpRows<TLabelRecord>(tables, "labels", out);
  DumpRows<TVehicleRecord>(tables, "vehicles", out);
  DumpRows<TReminderRecord>(tables, "reminders", out);
  DumpRows<TAccessoryRecord>(tables, "accessories", out);
  DumpRows<TServiceRecord>(tables, "service", out);
  DumpRows<TFuelRecord>(tables, "fuel", out);
  DumpRows<TPurchaseRecord>(tables, "purchases", out);
  DumpRows<TInsuranceRecord>(tables, "insurance", out);
  return out.str();
}

// Every row of every table with the ids put aside: a row's own id is left out, a reference to a
// label reads as the label's kind and text and one to a vehicle as the vehicle's name, and the
// rows of each table are sorted. Two folders compare equal when they hold the same records,
// whatever ids they were given.
template <class R>
void DumpRowsWithoutIds(
    TfmTables& tables, const char* name,
    const std::function<bool(const char*, int32_t, std::ostringstream&)>& idText,
    std::string& text) {
  std::vector<std::string> rows;
  for (R r : tables.Rows(ixKey<R>)) {
    std::ostringstream out;
    VisitColumns(r, TFieldWriter{out, &idText});
    rows.push_back(out.str());
  }
  std::sort(rows.begin(), rows.end());
  text += std::string(name) + ":\n";
  for (const std::string& r : rows)
    text += r + "\n";
}

inline std::string DumpTablesWithoutIds(TfmTables& tables) {
  std::map<int32_t, std::string> labels, vehicles;
  for (const TLabelRecord& l : tables.Rows(ixLabelId))
    labels[l.InternalID] = std::to_string(int(l.Kind)) + ":" + l.Label.str();
  for (const TVehicleRecord& v : tables.Rows(ixVehicleId))
    vehicles[v.InternalID] = v.Name.str();
  const std::function<bool(const char*, int32_t, std::ostringstream&)> idText =
      [&](const char* column, int32_t id, std::ostringstream& out) {
        const std::string_view c(column);
        if (c == "InternalID")
          return true;
        const auto& names = c == "VehicleIntID" ? vehicles : labels;
        const auto found = names.find(id);
        out << column << '='
            << (found != names.end() ? found->second
                : id == -1           ? "none"
                                     : "?" + std::to_string(id))
            << ';';
        return true;
      };
  std::string text;
  DumpRowsWithoutIds<TLabelRecord>(tables, "labels", idText, text);
  DumpRowsWithoutIds<TVehicleRecord>(tables, "vehicles", idText, text);
  DumpRowsWithoutIds<TFuelRecord>(tables, "fuel", idText, text);
  DumpRowsWithoutIds<TServiceRecord>(tables, "service", idText, text);
  DumpRowsWithoutIds<TInsuranceRecord>(tables, "insurance", idText, text);
  DumpRowsWithoutIds<TPurchaseRecord>(tables, "purchases", idText, text);
  DumpRowsWithoutIds<TAccessoryRecord>(tables, "accessories", idText, text);
  DumpRowsWithoutIds<TReminderRecord>(tables, "reminders", idText, text);
  return text;
}

} // namespace rovanta::test
