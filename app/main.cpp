// Program start: the data folder, one running copy per data folder, the main window with its data,
// the event loop. "--help" and "--version" answer on the terminal without a window.
#include "app/auDataFolder.h"
#include "app/auMain.h"
#include "core/auLanguage.h"
#include "core/auSettings.h"
#include "rovantaVersion.h"
#include "widgets/THelp.h"
#include "widgets/TRovantaApplication.h"
#include "widgets/TSingleInstance.h"
#include "widgets/guardedConnect.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QStringList>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>

namespace {

// Translated where it is printed, once the language is known.
const char* const usageText = QT_TRANSLATE_NOOP(
    "rovanta",
    "usage: rovanta [--data DIR]\n"
    "\n"
    "Rovanta keeps the records of your vehicles: fuel purchases, service, insurance, purchase\n"
    "details and reminders.\n"
    "\n"
    "  --data DIR   keep the data in DIR (the folder that holds the \"data\" folder, FF2.INI and\n"
    "               kxConfig.ini); a new folder is made, with empty tables\n"
    "  --help       show this text and the data folder in use\n"
    "  --version    show the version\n"
    "\n"
    "Without --data, an installed Rovanta, and a copy in a folder that cannot be written,\n"
    "keep the data in $XDG_DATA_HOME/Rovanta (~/.local/share/Rovanta when XDG_DATA_HOME is\n"
    "unset); any other copy keeps it in its own folder.\n");

QString Translated(const char* text) {
  return QCoreApplication::translate("rovanta", text);
}

enum class TArgumentError { None, DataWithoutFolder, UnknownOption, UnexpectedArgument };

// The command line is read before the language is known (the preference lies in the data folder
// it names), so what is wrong with it is kept apart from its words.
struct TStartArguments {
  bool help = false;
  bool version = false;
  QString data;
  TArgumentError error = TArgumentError::None;
  QString wrongArgument;
};

bool AsksForText(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h") ||
        !std::strcmp(argv[i], "--version"))
      return true;
  return false;
}

// The program's own options; the application object has taken out the platform's (-platform ...)
// by then.
TStartArguments ParseArguments(const QStringList& args) {
  TStartArguments a;
  for (int i = 0; i < args.size() && a.error == TArgumentError::None; ++i) {
    const QString& arg = args[i];
    if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
      a.help = true;
    } else if (arg == QLatin1String("--version")) {
      a.version = true;
    } else if (arg == QLatin1String("--data") || arg.startsWith(QLatin1String("--data="))) {
      if (arg == QLatin1String("--data"))
        a.data = i + 1 < args.size() ? args[++i] : QString();
      else
        a.data = arg.mid(7);
      if (a.data.isEmpty())
        a.error = TArgumentError::DataWithoutFolder;
    } else {
      a.error = arg.startsWith(QLatin1Char('-')) ? TArgumentError::UnknownOption
                                                 : TArgumentError::UnexpectedArgument;
      a.wrongArgument = arg;
    }
  }
  return a;
}

int WrongCommandLine(const TStartArguments& args) {
  QString error;
  switch (args.error) {
  case TArgumentError::None:
    return 0;
  case TArgumentError::DataWithoutFolder:
    error = Translated(QT_TRANSLATE_NOOP("rovanta", "--data needs a folder"));
    break;
  case TArgumentError::UnknownOption:
    error = Translated(QT_TRANSLATE_NOOP("rovanta", "unknown option %1")).arg(args.wrongArgument);
    break;
  case TArgumentError::UnexpectedArgument:
    error =
        Translated(QT_TRANSLATE_NOOP("rovanta", "unexpected argument %1")).arg(args.wrongArgument);
    break;
  }
  const QString text = QStringLiteral("rovanta: ") + error + QLatin1Char('\n') +
                       Translated(QT_TRANSLATE_NOOP("rovanta", "Try rovanta --help.")) +
                       QLatin1Char('\n');
  std::fputs(text.toLocal8Bit().constData(), stderr);
  return 1;
}

// Qt's own texts and ours in the language chosen in the data folder's settings, else the system's.
void UseLanguage(const TDataFolder& folder) {
  const QString language = LanguageInUseFor(SettingsFileIn(folder.path));
  InstallTranslations(language, TranslationsFolder(QCoreApplication::applicationDirPath()));
  THelp::SetLanguage(language);
}

int AnswerOnTerminal(const TStartArguments& args, const TDataFolder& folder) {
  if (args.error != TArgumentError::None)
    return WrongCommandLine(args);
  if (args.version) {
    std::printf("rovanta %s\n", ROVANTA_VERSION);
    return 0;
  }
  const QString text =
      Translated(usageText) + QLatin1Char('\n') +
      Translated(QT_TRANSLATE_NOOP("rovanta", "Data folder: %1")).arg(folder.path) +
      QLatin1Char('\n');
  std::fputs(text.toLocal8Bit().constData(), stdout);
  return 0;
}

} // namespace

int main(int argc, char** argv) {
  // No window, so no display is needed for these.
  if (AsksForText(argc, argv)) {
    QCoreApplication core(argc, argv);
    const TStartArguments args = ParseArguments(QCoreApplication::arguments().mid(1));
    const TDataFolder folder = ChooseDataFolder(CurrentStartPlace(args.data));
    UseLanguage(folder);
    return AnswerOnTerminal(args, folder);
  }

  TRovantaApplication app(argc, argv);
  // The name, not a display name: a display name would be added to every window title.
  QApplication::setApplicationName(QStringLiteral("Rovanta"));
  // The desktop matches the window to the menu entry by these; an installed program finds its
  // icon in the icon theme, a copy of its own has none.
  QGuiApplication::setDesktopFileName(QStringLiteral("rovanta"));
  const QIcon icon = QIcon::fromTheme(QStringLiteral("rovanta"));
  if (!icon.isNull())
    QApplication::setWindowIcon(icon);
  THelp::SetHelpFile(QString());

  const TStartArguments args = ParseArguments(QCoreApplication::arguments().mid(1));
  const TDataFolder folder = ChooseDataFolder(CurrentStartPlace(args.data));
  // Before any window is made, so that every text is made in the language in use.
  UseLanguage(folder);
  if (args.error != TArgumentError::None)
    return WrongCommandLine(args);
  try {
    MakeDataFolder(folder);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "rovanta: %s\n", error.what());
    // Started from the menu nobody reads the terminal; a folder given on the command line was.
    if (folder.kind != TDataFolderKind::Chosen)
      ShowException(error);
    return 1;
  }

  // A second copy on the same data folder hands over to the running one, which comes to the
  // front, and leaves quietly before it touches any data. Copies on other folders run side by side.
  TSingleInstance oneInstance(QFileInfo(folder.path).canonicalFilePath());
  if (oneInstance.AnotherIsRunning())
    return 0;

  std::unique_ptr<TfmMain> mainWindow;
  try {
    mainWindow = std::make_unique<TfmMain>(folder.path,
                                           ResourceFolder(QCoreApplication::applicationDirPath()));
  } catch (const std::exception& error) {
    // "Data Files not found", or a table that cannot be opened: the message says which.
    ShowException(error);
    return 1;
  }
  ConnectGuarded(&oneInstance, &TSingleInstance::activateRequested, mainWindow.get(),
                 [window = mainWindow.get()] { TSingleInstance::BringToFront(window); });

  mainWindow->show();
  const int status = app.exec();
  mainWindow.reset();
  return status;
}
