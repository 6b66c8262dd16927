#include "app/auDueReminders.h"

namespace {

// Stands in for the reminders window: finds nothing due.
class TNoDueReminders : public IDueReminders {
public:
  int CollectDue() override { return 0; }
  void ShowModal() override {}
};

} // namespace

std::unique_ptr<IDueReminders> CreateDueReminders(QWidget* /*owner*/) {
  // The reminders window plugs in here: wrap it so that CollectDue runs its due computation and
  // ShowModal its exec().
  return std::make_unique<TNoDueReminders>();
}
