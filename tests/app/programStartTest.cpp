// The real program, started as a person starts it: twice from its own folder (the second copy hands
// over to the first and ends by itself without a word, the first keeps running), on folders of
// its own, laid out as installed, and asked for its version and help on a terminal.
#include "common/testSupport.h"
#include "rovantaVersion.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

using rovanta::test::BinDir;
using rovanta::test::TTempDir;
using rovanta::test::WaitFor;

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
void Start(QProcess& process, const QString& program, const QStringList& args = {},
           QProcessEnvironment env = QProcessEnvironment::systemEnvironment()) {
  env.insert("QT_QPA_PLATFORM", "offscreen");
  process.setProcessEnvironment(env);
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.start(program, args);
}

QString Q(const std::filesystem::path& p) {
  return QString::fromStdString(p.string());
}

// A copy of the built program at the given place (a link to it where the file system allows).
std::filesystem::path PlaceProgram(const std::filesystem::path& folder) {
  const std::filesystem::path built = BinDir() / "rovanta";
  std::filesystem::create_directories(folder);
  const std::filesystem::path program = folder / "rovanta";
  std::error_code ec;
  std::filesystem::create_hard_link(built, program, ec);
  if (ec)
    std::filesystem::copy_file(built, program);
  return program;
}

// Every path under a folder, to show that nothing was written there.
std::set<std::string> Listing(const std::filesystem::path& folder) {
  std::set<std::string> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    paths.insert(entry.path().string());
  return paths;
}

bool TablesMade(const std::filesystem::path& folder) {
  return std::filesystem::exists(folder / "FF2.INI") &&
         std::filesystem::exists(folder / "data" / "kxtbl101.FF2");
}

TEST(ProgramStartTest, ASecondCopyEndsQuietlyAndLeavesTheFirstRunning) {
  const std::filesystem::path built = BinDir() / "rovanta";
  ASSERT_TRUE(std::filesystem::exists(built)) << built;
  // A copy of its own: a fresh data folder beside it, and a guard of its own (the guard is keyed
  // on the data folder), so nothing else running on the machine interferes.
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

TEST(ProgramStartTest, VersionAndHelpAnswerOnTheTerminalWithoutADisplay) {
  TTempDir folder;
  const std::filesystem::path program = PlaceProgram(folder / "stick");
  std::filesystem::create_directories(folder / "root" / "usr" / "share" / "rovanta");
  const std::filesystem::path installed = PlaceProgram(folder / "root" / "usr" / "bin");

  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    env.remove(name);
  env.insert("XDG_DATA_HOME", Q(folder / "xdg"));
  auto run = [&](const std::filesystem::path& exe, const QStringList& args) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(Q(exe), args);
    EXPECT_TRUE(process.waitForFinished(30000)) << exe << " " << args.join(' ').toStdString();
    EXPECT_EQ(process.exitCode(), 0) << exe << " " << args.join(' ').toStdString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
  };

  const struct {
    std::filesystem::path exe;
    const char* name;
  } versions[] = {{program, "rovanta"},
                  {BinDir() / "rovanta-lha", "rovanta-lha"},
                  {BinDir() / "rovanta-sample", "rovanta-sample"},
                  {BinDir() / "rovanta-report", "rovanta-report"}};
  for (const auto& v : versions)
    EXPECT_EQ(run(v.exe, {"--version"}), QString("%1 %2\n").arg(v.name, ROVANTA_VERSION));

  // Help names the folder a start with the same command line would use, and makes nothing.
  const struct {
    std::filesystem::path exe;
    QStringList args;
    std::filesystem::path expected;
  } helps[] = {{program, {"--help"}, folder / "stick"},
               {installed, {"--help"}, folder / "xdg" / "Rovanta"},
               {installed, {"--data", Q(folder / "mine"), "--help"}, folder / "mine"}};
  for (const auto& h : helps) {
    const QString text = run(h.exe, h.args);
    EXPECT_TRUE(text.startsWith("usage: rovanta [--data DIR]\n")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("\nData folder: " + Q(h.expected) + "\n")) << text.toStdString();
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "xdg"));
  EXPECT_FALSE(std::filesystem::exists(folder / "mine"));
  EXPECT_FALSE(std::filesystem::exists(folder / "stick" / "data"));
}

TEST(ProgramStartTest, AnInstalledCopyKeepsItsDataInTheUsersDataFolder) {
  for (const bool xdgSet : {true, false}) {
    SCOPED_TRACE(xdgSet ? "XDG_DATA_HOME set" : "XDG_DATA_HOME unset");
    TTempDir folder;
    const std::filesystem::path root = folder / "root";
    std::filesystem::create_directories(root / "usr" / "share" / "rovanta");
    const std::filesystem::path program = PlaceProgram(root / "usr" / "bin");
    const std::set<std::string> before = Listing(root);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", Q(folder / "home"));
    env.remove("XDG_DATA_HOME");
    if (xdgSet)
      env.insert("XDG_DATA_HOME", Q(folder / "xdg"));
    const std::filesystem::path data =
        xdgSet ? folder / "xdg" / "Rovanta" : folder / "home" / ".local" / "share" / "Rovanta";

    QProcess copy;
    TProcessGuard guard{copy};
    Start(copy, Q(program), {}, env);
    ASSERT_TRUE(copy.waitForStarted(10000));
    EXPECT_TRUE(WaitFor([&] { return TablesMade(data); }, 30000)) << "no tables in " << data;
    EXPECT_EQ(copy.state(), QProcess::Running);
    EXPECT_EQ(Listing(root), before) << "nothing is written beside the installed program";
  }
}

TEST(ProgramStartTest, EachDataFolderRunsACopyOfItsOwn) {
  TTempDir folder;
  const std::filesystem::path program = PlaceProgram(folder / "program");
  const std::filesystem::path mine = folder / "new" / "mine";
  const std::filesystem::path other = folder / "other";
  std::filesystem::create_directories(other);

  QProcess first;
  TProcessGuard firstGuard{first};
  Start(first, Q(program), {"--data", Q(mine)});
  ASSERT_TRUE(first.waitForStarted(10000));
  ASSERT_TRUE(WaitFor([&] { return TablesMade(mine); }, 30000)) << "a new folder with tables";

  // Another folder: a copy of its own, running beside the first.
  QProcess beside;
  TProcessGuard besideGuard{beside};
  Start(beside, Q(program), {"--data=" + Q(other)});
  ASSERT_TRUE(beside.waitForStarted(10000));
  EXPECT_TRUE(WaitFor([&] { return TablesMade(other); }, 30000)) << "an existing empty folder";
  EXPECT_EQ(beside.state(), QProcess::Running);

  // The first folder again: hands over and ends.
  QProcess again;
  TProcessGuard againGuard{again};
  Start(again, Q(program), {"--data", Q(folder / "new" / ".." / "new" / "mine")});
  ASSERT_TRUE(again.waitForFinished(15000)) << "the copy on the same folder is still running";
  EXPECT_EQ(again.exitCode(), 0);
  EXPECT_EQ(first.state(), QProcess::Running);
  EXPECT_EQ(Listing(folder / "program"), std::set<std::string>{Q(program).toStdString()});
}

TEST(ProgramStartTest, ADataFolderThatCannotBeMadeIsRefusedAndNothingIsMadeElsewhere) {
  TTempDir folder;
  const std::filesystem::path program = PlaceProgram(folder / "program");
  rovanta::test::WriteFileBytes(folder / "taken", "a file");
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_DATA_HOME", Q(folder / "xdg"));
  env.insert("QT_QPA_PLATFORM", "offscreen");

  const struct {
    QStringList args;
    const char* message;
  } cases[] = {
      {{"--data", Q(folder / "taken" / "records")},
       "rovanta: Unable to create the data folder %1/taken/records: Not a directory\n"},
      {{"--data"}, "rovanta: --data needs a folder\nTry rovanta --help.\n"},
      {{"--dta", Q(folder.path())}, "rovanta: unknown option --dta\nTry rovanta --help.\n"},
  };
  for (const auto& c : cases) {
    QProcess copy;
    TProcessGuard guard{copy};
    copy.setProcessEnvironment(env);
    copy.start(Q(program), c.args);
    ASSERT_TRUE(copy.waitForFinished(15000)) << c.args.join(' ').toStdString();
    EXPECT_EQ(copy.exitCode(), 1) << c.args.join(' ').toStdString();
    EXPECT_EQ(QString::fromLocal8Bit(copy.readAllStandardError())
                  .remove(QRegularExpression("^QStandardPaths: [^\n]*\n")),
              QString(c.message).replace("%1", Q(folder.path())));
  }
  EXPECT_EQ(Listing(folder.path()),
            (std::set<std::string>{Q(folder / "program").toStdString(), Q(program).toStdString(),
                                   Q(folder / "taken").toStdString()}));
}

} // namespace
