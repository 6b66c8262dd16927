#include "widgets/TSingleInstance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QWidget>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
const QByteArray activateMessage = "activate\n";
constexpr int connectTimeoutMs = 1000;
constexpr int writeTimeoutMs = 1000;

QString UserId() {
#ifdef Q_OS_UNIX
  return QString::number(::getuid());
#else
  return qEnvironmentVariable("USERNAME");
#endif
}

QString DefaultKey() {
  const QString path = QCoreApplication::applicationFilePath();
  const QString canonical = QFileInfo(path).canonicalFilePath();
  return canonical.isEmpty() ? path : canonical;
}

// A socket in the user's own runtime folder (mode 0700) cannot be taken over by another user, so
// whoever answers there is a copy of ours.
QString MakeServerName(const QString& key) {
  const QByteArray digest = QCryptographicHash::hash((UserId() + QLatin1Char('\n') + key).toUtf8(),
                                                     QCryptographicHash::Sha256)
                                .toHex()
                                .left(24);
  const QString base = QStringLiteral("rovanta-") + QString::fromLatin1(digest);
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (!runtime.isEmpty() && QDir(runtime).exists())
    return QDir(runtime).filePath(base);
  return base;
}
} // namespace

TSingleInstance::TSingleInstance(const QString& key, QObject* parent)
    : QObject(parent), serverName(MakeServerName(key.isEmpty() ? DefaultKey() : key)) {}

TSingleInstance::~TSingleInstance() {
  if (server)
    server->close();
}

bool TSingleInstance::AnotherIsRunning() {
  if (server && server->isListening())
    return false;
  if (SendActivate())
    return true;
  if (Listen())
    return false;
  // The name is taken, yet nobody answered a moment ago. Either a copy started at the same time
  // and has just begun listening, or a crashed copy left its socket behind.
  if (SendActivate())
    return true;
  QLocalServer::removeServer(serverName);
  Listen();
  return false;
}

bool TSingleInstance::SendActivate() {
  QLocalSocket socket;
  socket.connectToServer(serverName);
  if (!socket.waitForConnected(connectTimeoutMs))
    return false;
  socket.write(activateMessage);
  socket.flush();
  socket.waitForBytesWritten(writeTimeoutMs);
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState)
    socket.waitForDisconnected(writeTimeoutMs);
  return true;
}

bool TSingleInstance::Listen() {
  if (!server) {
    server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server, &QLocalServer::newConnection, this, &TSingleInstance::OnNewConnection);
  }
  return server->listen(serverName);
}

void TSingleInstance::OnNewConnection() {
  while (QLocalSocket* socket = server->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    auto readRequest = [this, socket] {
      // Only the one request we know is acted on; anything else is dropped with the connection.
      if (socket->bytesAvailable() < activateMessage.size() &&
          socket->state() == QLocalSocket::ConnectedState)
        return;
      const QByteArray request = socket->read(activateMessage.size());
      socket->disconnect(this);
      if (request == activateMessage)
        emit activateRequested();
      socket->abort();
    };
    connect(socket, &QLocalSocket::readyRead, this, readRequest);
    if (socket->bytesAvailable() > 0)
      readRequest();
  }
}

void TSingleInstance::BringToFront(QWidget* window) {
  if (!window)
    return;
  if (window->isMinimized())
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  window->show();
  window->raise();
  window->activateWindow();
}
