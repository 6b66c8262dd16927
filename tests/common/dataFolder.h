// A program folder of its own for a test or a benchmark, removed with everything in it when the
// fixture goes: a new installation's empty tables or the sample tool's records, and the tables
// open on it. What cannot be made or opened throws, so that GoogleTest fixtures (where a throw
// fails the test) and benchmarks use it alike.
#pragma once

#include "common/testSupport.h"
#include "core/auTables.h"
#include "tools/sampleData.h"

#include <filesystem>
#include <memory>
#include <string>

namespace rovanta::test {

class TDataFolder : public TTempDir {
public:
  // How the tables are left: open to read and write as the program opens them, open only to
  // read as the tools that change nothing open them, or closed, for the program or a tool to
  // open the folder itself.
  enum class TOpen { Writing, Reading, Closed };

  explicit TDataFolder(TOpen open = TOpen::Writing);
  // The sample tool's records (sample.dataFolder is set here).
  explicit TDataFolder(TSampleOptions sample, TOpen open = TOpen::Writing);

  // The table files are in the program folder's "data".
  std::filesystem::path DataPath() const { return path() / "data"; }

  // The tables, opened as asked when they are closed.
  TfmTables& Open(TOpen open = TOpen::Writing);
  // Closed, so that another table engine or process may have the files.
  void Close();
  // The open tables; throws when they are closed.
  TfmTables& operator*() const;
  TfmTables* operator->() const { return &**this; }

  // Rows stored straight through the data module into the open tables, each with nothing else
  // set; each answers the new row's id.
  int32_t AddLabel(TLabelKind kind, const std::string& text);
  int32_t AddVehicle(const std::string& name);
  int32_t AddFuel(int32_t vehicle, int32_t date, double thisOdom);

private:
  // Gone before the folder, which the base removes.
  std::unique_ptr<TfmTables> tables;
};

} // namespace rovanta::test
