// A data folder of its own for the import tests, its tables open: empty, or filled by the sample
// tool.
#pragma once

#include "common/testSupport.h"
#include "core/auTables.h"
#include "tools/sampleData.h"

#include <memory>
#include <string>

namespace rovanta::test {

class TDataFolder {
public:
  TDataFolder() {
    CreateDataOnNewInstallation(dir.path());
    Open();
  }
  explicit TDataFolder(TSampleOptions sample) {
    sample.dataFolder = (dir / "data").string();
    WriteSampleData(sample);
    Open();
  }
  TfmTables& operator*() { return *tables; }
  TfmTables* operator->() { return tables.get(); }
  std::string Folder() const { return dir.str(); }

private:
  void Open() {
    tables = std::make_unique<TfmTables>(dir.str());
    tables->OpenDatabase();
    tables->SetTablesActive(true);
  }
  TTempDir dir;
  std::unique_ptr<TfmTables> tables;
};

} // namespace rovanta::test
