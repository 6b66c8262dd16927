// The engine's tables behind the data module. Only core itself and the tests of core and of the
// engine reach them: every other layer reads and writes rows through TfmTables.
#pragma once

#include "core/auTables.h"

struct TTablesInternals {
  static ff2::TTable& Table(TfmTables& tables, TRecordKind kind) { return tables.Table(kind); }
  static std::array<ff2::TTable*, 8> TableList(TfmTables& tables) { return tables.TableList(); }
};
