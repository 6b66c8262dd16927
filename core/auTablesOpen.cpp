// Opening and closing the tables, bringing table files of an earlier version up to date, and
// packing them.
#include "core/auTables.h"

#include "core/auSchema.h"
#include "core/auTools.h"

#include <QCoreApplication>
#include <chrono>
#include <filesystem>
#include <thread>

namespace {

void ProcessPendingEvents() {
  if (QCoreApplication::instance())
    QCoreApplication::processEvents();
}

} // namespace

// ---------- database ----------

bool TfmTables::OpenDatabase() {
  engine.SetSingleUser(programFolder);
  // A failing alias shows up, with the engine's own message, when the tables are opened.
  try {
    engine.AddAlias("Rovanta", DataFolder());
  } catch (const ff2::EEngineError&) {
  }
  kxdbnDataBase.SetAliasName("Rovanta");
  return true;
}

void TfmTables::SetTablesActive(bool open) {
  ProcessPendingEvents();
  if (open) {
    if (!kxdbnDataBase.Active())
      kxdbnDataBase.Open();
    // Tables written by an earlier version gain the columns added since, all in one transaction,
    // before any is read. A commit that a crash cut short is rolled back on the way, as each
    // table file is first attached.
    bool allClosed = true;
    for (ff2::TTable* t : TableList())
      allClosed = allClosed && !t->Active();
    if (allClosed && !kxdbnDataBase.ReadOnly())
      kxdbnDataBase.AddMissingColumns(TableDefs());
    for (ff2::TTable* t : TableList())
      if (!t->Active())
        t->Open();
  } else {
    for (ff2::TTable* t : TableList())
      if (t->Active())
        t->Close();
    if (kxdbnDataBase.Active())
      kxdbnDataBase.Close();
  }
}

bool TfmTables::TablesActive() {
  for (ff2::TTable* t : TableList())
    if (!t->Active())
      return false;
  return true;
}

void TfmTables::OpenTables(const std::string& dataFolder, bool readOnly) {
  std::error_code ec;
  if (!std::filesystem::is_directory(dataFolder, ec))
    throw ERovanta(QCoreApplication::translate("Tables", "The data folder %1 does not exist")
                       .arg(QString::fromStdString(dataFolder)));
  engine.AddAlias("Rovanta", dataFolder);
  kxdbnDataBase.SetAliasName("Rovanta");
  kxdbnDataBase.SetReadOnly(readOnly);
  SetTablesActive(true);
}

void TfmTables::OpenTablesForReading(const std::string& dataFolder) {
  OpenTables(dataFolder, true);
}

void TfmTables::OpenTablesForChanging(const std::string& dataFolder) {
  OpenTables(dataFolder, false);
}

void TfmTables::SetTablesExclusive(bool exclusive) {
  for (ff2::TTable* t : TableList())
    t->SetExclusive(exclusive);
}

void TfmTables::PackAllTables(ITableProgress* progress) {
  using namespace std::chrono_literals;
  // Released in reverse order on every exit: the database is closed, then the progress is told
  // that the work has ended.
  TAtExit finish([progress] {
    if (progress)
      progress->Finished();
  });
  auto report = [progress](int percent) {
    if (progress)
      progress->Progress(percent);
  };
  TAtExit closeDatabase([this] { kxdbnDataBase.Close(); });

  if (progress)
    progress->Started("Packing Tables");
  if (!kxdbnDataBase.Active())
    kxdbnDataBase.Open();

  for (ff2::TTable* t : TableList()) {
    report(0);
    const int task = kxdbnDataBase.PackTable(t->TableName());
    int polls = 0;
    for (;;) {
      const ff2::TTaskStatus status = engine.TaskStatus(task);
      if (!status.error.empty())
        throw ff2::EEngineError(status.error);
      if (status.completed)
        break;
      // The worker needs the processor more than this loop does.
      std::this_thread::sleep_for(1ms);
      if (++polls > 100) {
        report(status.percentDone);
        polls = 0;
      }
    }
  }
  report(100);
}
