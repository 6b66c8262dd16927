/*
 * Checks that a second copy of a program under the same key finds the first one and signals it,
 * and that the key can be taken again after the first copy ends or crashes. The copies are objects
 * in one process that meet through a local socket named after the key.
 */
#include "widgets/TSingleInstance.h"

#include <QFile>
#include <QSignalSpy>
#include <QUuid>
#include <QWidget>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A fresh key for each call keeps tests, and test runs at the same time, from finding each other's
// sockets.
QString UniqueKey() {
  return "singleInstanceTest-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

TEST(SingleInstance, SecondCopyFindsTheFirstAndAsksItToComeForward) {
  const QString key = UniqueKey();
  TSingleInstance first(key);
  QSignalSpy activated(&first, &TSingleInstance::activateRequested);
  ASSERT_FALSE(first.AnotherIsRunning());

  TSingleInstance second(key);
  EXPECT_TRUE(second.AnotherIsRunning());
  // The request comes in through the event loop, so the test has to let the loop run until the
  // signal arrives or five seconds pass.
  EXPECT_TRUE(activated.wait(5000));
  EXPECT_EQ(activated.count(), 1);

  // A copy with another key (another install) runs on its own.
  TSingleInstance other(UniqueKey());
  EXPECT_FALSE(other.AnotherIsRunning());
}

TEST(SingleInstance, NameIsFreeAgainWhenTheFirstCopyEnds) {
  const QString key = UniqueKey();
  {
    TSingleInstance first(key);
    ASSERT_FALSE(first.AnotherIsRunning());
  }
  TSingleInstance next(key);
  EXPECT_FALSE(next.AnotherIsRunning());
}

TEST(SingleInstance, SocketLeftByACrashedCopyIsTakenOver) {
  const QString key = UniqueKey();
  // Serves only to learn the socket's path; it is never asked whether another copy runs.
  TSingleInstance probe(key);
  const QByteArray path = QFile::encodeName(probe.ServerName());
  ASSERT_TRUE(path.startsWith('/')) << "expected a socket in the runtime folder";

  // A bound socket that nobody listens on any more, as a killed copy leaves it.
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // The strict comparison leaves room in the fixed-size array for the closing zero byte, which the
  // zeroed struct supplies.
  ASSERT_LT(static_cast<size_t>(path.size()), sizeof(addr.sun_path));
  memcpy(addr.sun_path, path.constData(), static_cast<size_t>(path.size()));
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
  ::close(fd);
  // Closing a bound Unix socket does not remove its file, and that leftover is what the next copy
  // has to get past.
  ASSERT_TRUE(QFile::exists(probe.ServerName()));

  TSingleInstance first(key);
  EXPECT_FALSE(first.AnotherIsRunning());
  QSignalSpy activated(&first, &TSingleInstance::activateRequested);
  TSingleInstance second(key);
  EXPECT_TRUE(second.AnotherIsRunning());
  EXPECT_TRUE(activated.wait(5000));
}

TEST(SingleInstance, BringToFrontRestoresAMinimisedWindow) {
  QWidget window;
  window.show();
  window.showMinimized();
  TSingleInstance::BringToFront(&window);
  EXPECT_FALSE(window.isMinimized());
  EXPECT_TRUE(window.isVisible());
}

} // namespace
