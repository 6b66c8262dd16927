// Runs one of the built programs (found through ROVANTA_BIN_DIR) to its end and answers its exit
// status and what it printed, for the tests of the command-line tools.
#pragma once

#include "common/testSupport.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <string>

namespace rovanta::test {

struct TToolRun {
  int exitCode = -1; // -1 when it crashed or did not finish
  std::string out;
  std::string err;
};

inline TToolRun RunProgram(const char* program, const QStringList& args) {
  QProcess tool;
  tool.start(QString::fromStdString((BinDir() / program).string()), args);
  TToolRun run;
  if (!tool.waitForFinished(120000)) {
    tool.kill();
    tool.waitForFinished();
    run.err = "the tool did not finish";
    return run;
  }
  run.exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
  run.out = tool.readAllStandardOutput().toStdString();
  run.err = tool.readAllStandardError().toStdString();
  return run;
}

} // namespace rovanta::test
