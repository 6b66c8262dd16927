/*
 * Makes the table files in the temporary folder first, then opens them through one owned
 * TfmTables, which the Add methods reach by operator*. After Close those methods throw until Open
 * is called again.
 */
#include "common/dataFolder.h"

#include "core/auSchema.h"

#include <stdexcept>

namespace rovanta::test {

TDataFolder::TDataFolder(TOpen open) {
  if (!CreateDataOnNewInstallation(path()))
    throw std::runtime_error("cannot make the tables of a new installation in " + str());
  if (open != TOpen::Closed)
    Open(open);
}

TDataFolder::TDataFolder(TSampleOptions sample, TOpen open) {
  sample.dataFolder = DataPath().string();
  WriteSampleData(sample);
  if (open != TOpen::Closed)
    Open(open);
}

// Tables already open come back in the mode they have, so going from Reading to Writing needs
// Close first. Asking for Closed while nothing is open throws.
TfmTables& TDataFolder::Open(TOpen open) {
  if (tables || open == TOpen::Closed)
    return **this;
  auto opened = std::make_unique<TfmTables>(str());
  if (open == TOpen::Reading) {
    opened->OpenTablesForReading(DataPath().string());
  } else {
    opened->OpenDatabase();
    opened->SetTablesActive(true);
  }
  // Kept only once opening has succeeded: a throw above leaves the folder closed, and Open can be
  // tried again.
  tables = std::move(opened);
  return *tables;
}

void TDataFolder::Close() {
  // References handed out by Open dangle from here on.
  tables.reset();
}

TfmTables& TDataFolder::operator*() const {
  if (!tables)
    throw std::logic_error("the tables of " + str() + " are closed");
  return *tables;
}

int32_t TDataFolder::AddLabel(TLabelKind kind, const std::string& text) {
  TfmTables& t = **this;
  t.LabelRec.Clear();
  t.LabelRec.Kind = kind;
  t.LabelRec.Label = text;
  int32_t id = -1;
  t.SaveRecord(rkLabel, id);
  return id;
}

int32_t TDataFolder::AddVehicle(const std::string& name) {
  TfmTables& t = **this;
  t.VehicleRec.Clear();
  t.VehicleRec.Name = name;
  int32_t id = -1;
  t.SaveRecord(rkVehicle, id);
  return id;
}

int32_t TDataFolder::AddFuel(int32_t vehicle, int32_t date, double thisOdom) {
  TfmTables& t = **this;
  // The record is shared between calls, so fields not set below would otherwise keep an earlier
  // row's values.
  t.FuelRec.Clear();
  t.FuelRec.VehicleIntID = vehicle;
  t.FuelRec.Date = date;
  t.FuelRec.ThisOdom = thisOdom;
  int32_t id = -1;
  t.SaveRecord(rkFuel, id);
  return id;
}

} // namespace rovanta::test
