// Guarded connections: an error raised by a handler ends at the handler, is shown in the error box,
// and the emitting code and the other handlers carry on as if nothing had happened.
#include "common/scriptedDialogs.h"
#include "widgets/guardedConnect.h"

#include <QObject>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

class TSender : public QObject {
  Q_OBJECT
signals:
  void fired(int number, const QString& text);
};

class TReceiver : public QObject {
  Q_OBJECT
public:
  void Take(int number, const QString& text) {
    seen.push_back(text + QString::number(number));
    if (number < 0)
      throw std::runtime_error("Negative numbers are refused");
  }
  void TakeNumber(int number) { seen.push_back(QString::number(number)); }
  QStringList seen;
};

TEST(GuardedConnect, AnErrorIsShownAndEndsAtItsHandler) {
  TScriptedDialogs dialogs;
  TSender sender;
  TReceiver receiver;
  QStringList log;
  ConnectGuarded(&sender, &TSender::fired, &receiver, [&](int number, const QString& text) {
    log << "first " + text;
    if (number == 1)
      throw std::runtime_error("Label \"Zephyr\" cannot be saved");
    if (number == 2)
      throw 42; // not a std::exception: still shown, with the program's own words
  });
  ConnectGuarded(&sender, &TSender::fired, &receiver, &TReceiver::Take);
  QObject::connect(&sender, &TSender::fired, &receiver, [&] { log << "plain"; });

  for (int number : {0, 1, 2, -1})
    emit sender.fired(number, "n"); // returns normally every time

  EXPECT_EQ(dialogs.Errors(),
            (QStringList{"Label \"Zephyr\" cannot be saved", "An unexpected error occurred.",
                         "Negative numbers are refused"}));
  EXPECT_EQ(log, (QStringList{"first n", "plain", "first n", "plain", "first n", "plain", "first n",
                              "plain"}));
  EXPECT_EQ(receiver.seen, (QStringList{"n0", "n1", "n2", "n-1"}));
}

TEST(GuardedConnect, HandlersTakeTheLeadingArgumentsAndEndWithTheirContext) {
  TScriptedDialogs dialogs;
  TSender sender;
  auto receiver = std::make_unique<TReceiver>();
  int bare = 0;
  QString textOnly;
  ConnectGuarded(&sender, &TSender::fired, receiver.get(), &TReceiver::TakeNumber);
  ConnectGuarded(&sender, &TSender::fired, receiver.get(), [&] { ++bare; });
  ConnectGuarded(&sender, &TSender::fired, receiver.get(),
                 [&](int, const QString& text) { textOnly = text; });

  emit sender.fired(7, "seven");
  EXPECT_EQ(receiver->seen, QStringList{"7"});
  EXPECT_EQ(bare, 1);
  EXPECT_EQ(textOnly, "seven");

  receiver.reset();
  emit sender.fired(8, "eight"); // the context is gone: none of its handlers runs
  EXPECT_EQ(bare, 1);
  EXPECT_EQ(textOnly, "seven");
  EXPECT_TRUE(dialogs.asked.empty());
}

} // namespace

#include "guardedConnectTest.moc"
