// Every row of every table as text, field by field, for tests that compare what the tables hold
// before and after something (a change killed half-way, an import that failed).
#pragma once

#include "core/auSchema.h"
#include "core/auTables.h"

#include <sstream>
#include <string>

namespace rovanta::test {

struct TFieldWriter {
  std::ostringstream& out;
  void Id(const char* c, int32_t& v) { out << c << '=' << v << ';'; }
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

} // namespace rovanta::test
