// The check for due reminders that the main window runs when it opens and again when it closes.
// The main window only needs two things of it: how many reminders are due, and showing them.
#pragma once

#include <functional>
#include <memory>

class QWidget;

class IDueReminders {
public:
  virtual ~IDueReminders() = default;
  // Works out which reminders are due today and answers how many there are.
  virtual int CollectDue() = 0;
  // Shows the reminders collected, modally; the user closes the window.
  virtual void ShowModal() = 0;
};

// Makes the check for one opening or closing, owned by the given window.
using TDueRemindersFactory = std::function<std::unique_ptr<IDueReminders>(QWidget* owner)>;

// The program's own check: the "Reminders for Today" window, owned by the given window.
std::unique_ptr<IDueReminders> CreateDueReminders(QWidget* owner);
