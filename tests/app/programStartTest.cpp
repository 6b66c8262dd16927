// The real program, started twice from its own folder: the second copy hands over to the first and
// ends by itself without a word, the first keeps running.
#include "common/testSupport.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <filesystem>

using rovanta::test::BinDir;
using rovanta::test::WaitFor;
using rovanta::test::TTempDir;

namespace {

// Kills a started copy on every exit of the test.
struct TProcessGuard {
  QProcess& process;
  ~TProcessGuard() {
    if (process.state() != QProcess::NotRunning) {
      process.kill();
      process.waitForFinished(5000);
    }
  }
};

// Starts a copy in the offscreen platform, its output passed through to the test's.
void Start(QProcess& process, const QString& program) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  process.setProcessEnvironment(env);
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.start(program, {});
}

TEST(ProgramStartTest, ASecondCopyEndsQuietlyAndLeavesTheFirstRunning) {
  const std::filesystem::path built = BinDir() / "rovanta";
  ASSERT_TRUE(std::filesystem::exists(built)) << built;
  // A copy of its own: a fresh data folder beside it, and a guard of its own (the guard is keyed
  // on the program's path), so nothing else running on the machine interferes.
  TTempDir folder;
  const std::filesystem::path program = folder / "rovanta";
  std::filesystem::copy_file(built, program);

  const QString programPath = QString::fromStdString(program.string());

  QProcess first;
  TProcessGuard firstGuard{first};
  Start(first, programPath);
  ASSERT_TRUE(first.waitForStarted(10000));
  // The engine's settings file is written after the guard has started listening.
  ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(folder / "FF2.INI"); }, 30000))
      << "the first copy did not come up";
  ASSERT_TRUE(std::filesystem::exists(folder / "data" / "kxtbl101.FF2"));

  QProcess second;
  TProcessGuard secondGuard{second};
  Start(second, programPath);
  ASSERT_TRUE(second.waitForStarted(10000));
  // A message box would keep it waiting for a click, so ending by itself means it said nothing.
  ASSERT_TRUE(second.waitForFinished(15000)) << "the second copy is still running";
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);

  EXPECT_FALSE(first.waitForFinished(500));
  EXPECT_EQ(first.state(), QProcess::Running);
}

} // namespace
