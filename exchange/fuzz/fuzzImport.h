// Shared body of the import fuzz target and of the test that replays its corpus: arbitrary bytes
// are read as an import file, recognised by their content and as each layout in turn, and every
// field as a number, a yes/no and a date. Reading must end with rows or an ERovanta, never a crash,
// a hang or another exception; every row must start on a line of the text, in order.
#pragma once

#include "exchange/exCsvReader.h"
#include "exchange/exImport.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

inline void CheckImportSet(TImportSet& set) {
  ResolveImportDates(set, TDateOrder::DMY);
  for (const TImportFuel& f : set.fuel)
    if (f.vehicle < 0 || size_t(f.vehicle) >= set.vehicles.size())
      __builtin_trap();
  for (const TImportService& s : set.service)
    if (s.vehicle < 0 || size_t(s.vehicle) >= set.vehicles.size())
      __builtin_trap();
}

// True when the bytes were recognised as a layout.
inline bool CheckImportBytes(const QByteArray& bytes) {
  const QString text = DecodeCsvBytes(bytes);
  int openQuote = 0;
  const std::vector<TCsvRow> rows = ParseCsv(text, DetectCsvSeparator(text), &openQuote);
  // Read piece by piece, in pieces of a few bytes that cut characters, line ends and quotes
  // apart, the file gives the same rows as read whole.
  for (qsizetype piece : {qsizetype(1), qsizetype(7), qsizetype(1) << 16}) {
    size_t at = 0;
    bool same = true;
    const int open = ReadCsvRows(
        bytes, DetectCsvSeparator(text),
        [&](const TCsvRowView& row) {
          const TCsvRow whole = row.ToRow();
          same = same && at < rows.size() && rows[at].line == whole.line &&
                 rows[at].fields == whole.fields;
          ++at;
          return true;
        },
        piece);
    if (!same || at != rows.size() || open != openQuote)
      __builtin_trap();
  }
  int line = 0;
  const int lines = int(text.count(u'\n') + text.count(u'\r')) + 1;
  for (const TCsvRow& row : rows) {
    if (row.line <= line || row.line > lines)
      __builtin_trap();
    line = row.line;
    for (const QString& field : row.fields) {
      ParseCsvNumber(field);
      ParseCsvNumber(field, TDecimalMark::Comma);
      ParseYesNo(field);
      ParseCsvDate(field, TDateOrder::MDY);
    }
  }
  bool recognised = false;
  try {
    TImportSet set = ReadImportBytes(bytes, QStringLiteral("fuzz.csv"));
    CheckImportSet(set);
    recognised = true;
  } catch (const ERovanta&) {
  }
  for (const QString& layout : ImportLayoutNames()) {
    try {
      TImportSet set = ReadImportBytes(bytes, QStringLiteral("fuzz.csv"), layout);
      CheckImportSet(set);
    } catch (const ERovanta&) {
    }
  }
  return recognised;
}

inline void CheckImportInput(const uint8_t* data, std::size_t size) {
  CheckImportBytes(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
}
