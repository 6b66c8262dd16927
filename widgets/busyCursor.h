// The busy cursor for the length of a scope: shown on construction, the previous cursor restored
// on every exit, errors included.
#pragma once

#include <QCursor>
#include <QGuiApplication>

class TBusyCursor {
public:
  TBusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
  ~TBusyCursor() { Release(); }
  // Restores the cursor early (for example before a modal question); later calls do nothing.
  void Release() {
    if (active) {
      QGuiApplication::restoreOverrideCursor();
      active = false;
    }
  }
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;

private:
  bool active = true;
};

// The opposite: shows the normal cursor for a scope (around a prompt inside a busy operation).
class TNormalCursor {
public:
  TNormalCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor)); }
  ~TNormalCursor() { QGuiApplication::restoreOverrideCursor(); }
  TNormalCursor(const TNormalCursor&) = delete;
  TNormalCursor& operator=(const TNormalCursor&) = delete;
};
