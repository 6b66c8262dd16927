#include "widgets/TRovantaApplication.h"

#include "widgets/dialogService.h"

#include <QCoreApplication>
#include <QString>

namespace {
// Something that is not a std::exception carries no text of its own; the user still learns that
// the action did not happen instead of the program ending.
const char* const unknownErrorText =
    QT_TRANSLATE_NOOP("TRovantaApplication", "An unexpected error occurred.");

void ShowUnknownError() {
  Dialogs().Error(QCoreApplication::translate("TRovantaApplication", unknownErrorText));
}
} // namespace

TRovantaApplication::TRovantaApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TRovantaApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowException(error);
  } catch (...) {
    ShowUnknownError();
  }
  // The event counts as handled: nothing further happens for the abandoned action.
  if (event)
    event->accept();
  return true;
}

void ShowException(const std::exception& error) {
  Dialogs().Error(QString::fromUtf8(error.what()));
}

bool RunGuarded(const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    ShowException(error);
  } catch (...) {
    ShowUnknownError();
  }
  return false;
}
