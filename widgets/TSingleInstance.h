// Makes sure only one copy of the program runs per user and key (the program uses its data
// folder). The first copy listens on a local socket; a later copy finds it, asks it to come to the
// front and then ends quietly.
#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QWidget;

class TSingleInstance : public QObject {
  Q_OBJECT
public:
  // The key names the program; empty means this executable (its full path). The socket name is
  // derived from the key and the user, so copies of other users or other installs don't collide.
  explicit TSingleInstance(const QString& key = QString(), QObject* parent = nullptr);
  ~TSingleInstance() override;

  // True when another copy is running; that copy has then been asked to come to the front and
  // this one should end without a word. False makes this copy the running one: from now on it
  // receives the requests of later copies as activateRequested().
  bool AnotherIsRunning();

  // The name of the local socket used for the key (a path in the user's private runtime folder
  // when there is one).
  QString ServerName() const { return serverName; }

  // Brings a main window to the front: restored when minimised, raised and activated.
  static void BringToFront(QWidget* window);

signals:
  void activateRequested();

private:
  bool SendActivate();
  bool Listen();
  void OnNewConnection();

  QString serverName;
  QLocalServer* server = nullptr;
};
