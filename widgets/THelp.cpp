#include "widgets/THelp.h"

#include "widgets/THelpViewer.h"
#include "widgets/dialogService.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <functional>

namespace {
QString helpFile;
QString helpLanguage;
QPointer<THelpViewer> viewer;
} // namespace

void THelp::SetHelpFile(const QString& path) {
  helpFile = path;
}

QString THelp::HelpFile() {
  return helpFile;
}

void THelp::SetLanguage(const QString& language) {
  helpLanguage = language;
}

QString THelp::FileInUse() {
  if (helpFile.isEmpty() || helpLanguage.isEmpty())
    return helpFile;
  const QFileInfo file(helpFile);
  const QString translated = file.dir().filePath(file.completeBaseName() + QLatin1Char('_') +
                                                 helpLanguage + QLatin1Char('.') + file.suffix());
  return QFileInfo(translated).isFile() ? translated : helpFile;
}

THelpViewer* THelp::Viewer() {
  return viewer.data();
}

void THelp::CloseViewer() {
  if (viewer)
    delete viewer.data();
}

THelpViewer* THelp::Open() {
  const QString file = FileInUse();
  if (file.isEmpty())
    return nullptr;
  // A help file that is not where the program looks for it is said, with the place looked at, so
  // that the person knows why no help comes and where the file belongs.
  if (!QFileInfo(file).isFile()) {
    Dialogs().Message(QCoreApplication::translate(
                          "THelp", "The help file was not found. It was looked for at \"%1\".")
                          .arg(QDir::toNativeSeparators(file)),
                      QString(), TDlgIcon::Warning);
    return nullptr;
  }
  // A help window opened from a modal dialog must belong to it, or the dialog would block it.
  QWidget* owner = QApplication::activeModalWidget();
  const bool fresh = !viewer;
  if (fresh) {
    viewer = new THelpViewer(owner);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
  } else if (viewer->parentWidget() != owner) {
    viewer->setParent(owner, viewer->windowFlags());
  }
  // Read again on every call: the file may have been replaced while the program runs.
  if (!viewer->LoadFile(file)) {
    if (fresh)
      delete viewer.data();
    return nullptr;
  }
  return viewer.data();
}

// Opens the help window and lets show pick the topic. Help is a convenience: whatever goes wrong
// here must not disturb the user's work, so nothing leaves this function.
static bool ShowHelp(THelpViewer* (*open)(), const std::function<void(THelpViewer*)>& show) {
  try {
    THelpViewer* help = open();
    if (!help)
      return false;
    show(help);
    help->show();
    help->raise();
    help->activateWindow();
    return true;
  } catch (...) {
    return false;
  }
}

bool THelp::ShowContext(int context) {
  return ShowHelp(&THelp::Open, [context](THelpViewer* help) { help->ShowContext(context); });
}

bool THelp::ShowContents() {
  return ShowHelp(&THelp::Open, [](THelpViewer* help) { help->ShowContents(); });
}
