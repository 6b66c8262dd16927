// Runs a restore on a program folder and stops dead (SIGKILL, as a crash or a power cut would) at a
// named point of it: restoreKillHelper <program folder> <set folder> <point>. Exits with 3 when
// the point was never reached.
#include "core/auTables.h"
#include "maintenance/auLHA.h"
#include "maintenance/auRestoreFiles.h"
#include "common/scriptedDialogs.h"

#include <QApplication>
#include <csignal>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc != 4)
    return 2;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const std::string point = argv[3];
  TScriptedDialogs dialogs;
  dialogs.QueueAnswer(TDlgResult::Yes);
  TfmTables tables(argv[1]);
  tables.OpenDatabase();
  tables.SetTablesActive(true);
  SetRestoreCheckpoint([&point](const char* reached) {
    if (point == reached)
      ::kill(::getpid(), SIGKILL);
  });
  Tfmlha progress;
  progress.RestoreTables(QString::fromStdString(std::string(argv[2]) + "/"));
  return 3;
}
