// Program start: one running copy, the main window with its data, the event loop.
#include "app/auMain.h"
#include "widgets/THelp.h"
#include "widgets/TRovantaApplication.h"
#include "widgets/TSingleInstance.h"
#include "widgets/guardedConnect.h"

#include <exception>
#include <memory>

int main(int argc, char** argv) {
  TRovantaApplication app(argc, argv);
  // The name, not a display name: a display name would be added to every window title.
  QApplication::setApplicationName(QStringLiteral("Rovanta"));
  THelp::SetHelpFile(QString());

  // A second copy hands over to the running one, which comes to the front, and leaves quietly
  // before it touches any data.
  TSingleInstance oneInstance;
  if (oneInstance.AnotherIsRunning())
    return 0;

  std::unique_ptr<TfmMain> mainWindow;
  try {
    mainWindow = std::make_unique<TfmMain>();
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
