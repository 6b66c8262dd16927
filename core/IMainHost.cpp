#include "core/IMainHost.h"

#include <QCoreApplication>

namespace {
IMainHost* host = nullptr;
}

IMainHost* MainHost() {
  return host;
}
void SetMainHost(IMainHost* h) {
  host = h;
}

void CloseCurrentWindow() {
  if (host)
    host->actWindow();
}
void ShowHelpContext(int context) {
  if (host)
    host->ShowHelp(context);
}

void IMainHost::EndProgram() {
  // The event loop ends as such, not through quit(): quitting asks every window to close, and
  // windows that may refuse (a progress window, a child with unsaved edits) are exactly what
  // must not keep a program without its data files running.
  if (QCoreApplication* app = QCoreApplication::instance())
    QMetaObject::invokeMethod(
        app, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
}
