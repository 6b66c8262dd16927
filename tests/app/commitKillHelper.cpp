// Runs one change over several tables on a program folder and stops dead (SIGKILL, as a crash or a
// power cut would) at the n-th step of its commit: each sync and each delete of a file counts.
//   commitKillHelper <program folder> <change> <step> [file]
// Changes: import (of the file), convert (the first vehicle to kilometres and litres), delete (the
// first vehicle with its records), merge (the station "Shel" into "Shell"), upgrade (opening a
// folder of the version before units). Step 0 never stops. Prints "steps N super M" (the steps
// and super-journals of the change) and exits with 0 when the change went through, 1 on an error.
#include "common/faultVfs.h"
#include "core/auSchema.h"
#include "core/auTables.h"
#include "core/auUnits.h"
#include "exchange/exImport.h"

#include <QCoreApplication>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

int32_t LabelOf(TfmTables& tables, const char* text) {
  for (const TLabelRecord& l : tables.Rows(ixLabelId))
    if (l.Label == text)
      return l.InternalID;
  throw ERovanta(std::string("no label ") + text);
}

void Change(TfmTables& tables, const std::string& change, const QString& file) {
  const int32_t vehicle =
      tables.FirstRow(ixVehicleId) ? tables.FirstRow(ixVehicleId)->InternalID : -1;
  if (change == "import") {
    TImportSet set = ReadImportFiles({file});
    if (!ResolveImportDates(set, TDateOrder::Unknown))
      throw ERovanta("the dates of the file cannot be read");
    PlanImportVehicles(tables, set, -1);
    ApplyImport(tables, set, TImportOptions());
  } else if (change == "convert") {
    TUnits metric;
    metric.distance = duKilometres;
    metric.volume = vuLitres;
    metric.economy = euLitresPer100Km;
    ConvertVehicleRecords(tables, vehicle, UnitsOfVehicle(tables, vehicle), metric);
  } else if (change == "delete") {
    tables.DeleteVehicleAndRecords(vehicle);
  } else if (change == "merge") {
    tables.MergeLabel(LabelOf(tables, "Shel"), LabelOf(tables, "Shell"));
  } else if (change != "upgrade") {
    throw ERovanta("unknown change " + change);
  }
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 4)
    return 2;
  QCoreApplication app(argc, argv);
  const std::string change = argv[2];
  const int step = std::stoi(argv[3]);
  const QString file = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString();
  rovanta::test::TFaultVfs vfs;
  try {
    TfmTables tables(argv[1]);
    tables.OpenDatabase();
    // Bringing an earlier version up to date happens as the tables open.
    if (change == "upgrade")
      vfs.killAtStep = step;
    tables.SetTablesActive(true);
    if (change != "upgrade") {
      vfs.steps = 0;
      vfs.superJournals = 0;
      vfs.killAtStep = step;
      Change(tables, change, file);
    }
    vfs.killAtStep = 0;
    std::cout << "steps " << vfs.steps << " super " << vfs.superJournals << std::endl;
  } catch (const std::exception& e) {
    std::cerr << e.what() << std::endl;
    return 1;
  }
  return 0;
}
