// Export of the tables: Rovanta's own CSV (every table, read back by the import without loss) and
// the fuel and service records in LubeLogger's import layout.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

class TfmTables;

// Rovanta's own CSV of the vehicles given (every vehicle when none is given) and everything that
// belongs to them, with every label; the layout is described in the README. The same tables give
// the same bytes: rows are in a fixed order and vehicles are numbered in the file.
QByteArray ExportRovantaCsv(TfmTables& tables, const std::vector<int32_t>& vehicleIds = {});

// LubeLogger's import layouts: the fuel records, and the service records, of the vehicles given
// (every vehicle when none is given), in each vehicle's own units. LubeLogger keeps one fuel log
// a vehicle, its economy over every row, and no tank: the fuel file holds the fill-ups of one tank
// (a vehicle of one tank has all of its own there). An electric tank's file has the battery's
// state of charge before and after each charge.
QByteArray ExportLubeLoggerFuel(TfmTables& tables, const std::vector<int32_t>& vehicleIds = {},
                                int tank = 1);
QByteArray ExportLubeLoggerService(TfmTables& tables, const std::vector<int32_t>& vehicleIds = {});
// The files of a vehicle's LubeLogger export and their bytes: the fuel file at the path given,
// for a vehicle of two tanks the second tank's fuel file beside it ("-tank2.csv"), for LubeLogger
// a vehicle of its own, and the service file ("-service.csv").
std::vector<std::pair<QString, QByteArray>> ExportLubeLogger(TfmTables& tables, int32_t vehicle,
                                                             const QString& fuelFile);
