// Export of the tables: Rovanta's own CSV (every table, read back by the import without loss) and
// the fuel and service records in LubeLogger's import layout.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

class TfmTables;

// Rovanta's own CSV of the vehicles given (every vehicle when none is given) and everything that
// belongs to them, with every label; the layout is described in the README. The same tables give
// the same bytes: rows are in a fixed order and vehicles are numbered in the file.
QByteArray ExportRovantaCsv(TfmTables& tables, const std::vector<int32_t>& vehicleIds = {});

// LubeLogger's import layouts: the fuel records, and the service records, of the vehicles given
// (every vehicle when none is given), in each vehicle's own units.
QByteArray ExportLubeLoggerFuel(TfmTables& tables, const std::vector<int32_t>& vehicleIds = {});
QByteArray ExportLubeLoggerService(TfmTables& tables, const std::vector<int32_t>& vehicleIds = {});
