#include "app/auDueReminders.h"

#include "reminders/auShowReminder.h"

#include <QPointer>

namespace {

// The reminders window for one check: made with the check, freed with it.
class TDueRemindersWindow : public IDueReminders {
public:
  explicit TDueRemindersWindow(QWidget* owner) : window(new TfmShowReminder(owner)) {}
  ~TDueRemindersWindow() override { delete window.data(); }

  int CollectDue() override {
    window->CollectDueReminders();
    return int(window->Reminders().size());
  }
  void ShowModal() override {
    if (window)
      window->exec();
  }

private:
  // Owned by the owner window too; should that go first, nothing is freed twice.
  QPointer<TfmShowReminder> window;
};

} // namespace

std::unique_ptr<IDueReminders> CreateDueReminders(QWidget* owner) {
  return std::make_unique<TDueRemindersWindow>(owner);
}
