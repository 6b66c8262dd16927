// Program start: the data folder on a new installation, the tables opened, one main window.
#include "core/auSchema.h"
#include "core/auTables.h"
#include "widgets/dialogService.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <exception>
#include <memory>

namespace {

void CentreOnScreen(QWidget& window) {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
  }
}

} // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Rovanta");
  QApplication::setApplicationDisplayName("Rovanta");

  std::unique_ptr<TfmTables> tables;
  try {
    const std::string programFolder = QCoreApplication::applicationDirPath().toStdString();
    CreateDataOnNewInstallation(programFolder);
    tables = std::make_unique<TfmTables>(programFolder);
    if (!tables->OpenDatabase()) {
      Dialogs().Error("Data Files not found");
      return 1;
    }
    tables->SetTablesActive(true);
  } catch (const std::exception& e) {
    Dialogs().Error(QString::fromStdString(e.what()));
    return 1;
  }

  QMainWindow mainWindow;
  mainWindow.setObjectName("fmMain");
  mainWindow.setWindowTitle("Rovanta");
  mainWindow.resize(667, 510);
  CentreOnScreen(mainWindow);
  mainWindow.show();
  return app.exec();
}
