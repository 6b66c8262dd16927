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

void IMainHost::EndProgram() {
  if (QCoreApplication* app = QCoreApplication::instance())
    QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
}
