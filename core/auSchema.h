// The columns and indexes of the eight tables, and the first-run step that creates them.
#pragma once

#include "core/auTypes.h"
#include "engine/ffEngine.h"

#include <filesystem>

// The definition of a table: every column in record field order, the unique "InternalID" index
// and the table's other indexes.
const ff2::TTableDef& TableDef(TRecordKind kind);

// On a new installation, when "<programFolder>/data" does not exist, creates that folder and the
// eight empty tables and answers true. When the folder exists nothing is created, not even a
// missing table file: opening the tables then fails and names the file, and an empty table never
// takes the place of lost data. If creating fails halfway, what was created is removed again, so
// the next start tries afresh.
bool CreateDataOnNewInstallation(const std::filesystem::path& programFolder);
