// The program's application object. Its notify() is the default error handler: an error raised by
// any event handler or slot is shown in an error box and the user action that raised it is
// abandoned, so the window and the user's input stay as they were.
#pragma once

#include <QApplication>
#include <exception>
#include <functional>

class TRovantaApplication : public QApplication {
  Q_OBJECT
public:
  TRovantaApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};

// Shows the error's message (UTF-8) in an error box through the dialog service.
void ShowException(const std::exception& error);

// Runs an action outside the event dispatch (for example from main) under the same rule as
// notify(): an error is shown and the action abandoned. Answers true when the action ran through.
bool RunGuarded(const std::function<void()>& action);
