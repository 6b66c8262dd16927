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
  tables = std::move(opened);
  return *tables;
}

void TDataFolder::Close() {
  tables.reset();
}

TfmTables& TDataFolder::operator*() const {
  if (!tables)
    throw std::logic_error("the tables of " + str() + " are closed");
  return *tables;
}

} // namespace rovanta::test
