#include "widgets/TEnterNavigator.h"

#include "widgets/TDateField.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace {
// Marks the control a filter was installed for, so that a key arriving at an inner editor moves
// on from the control as a whole.
const char* const installedProperty = "rovantaEnterNavigator";

QWidget* InstalledControl(QWidget* w) {
  for (QWidget* p = w; p; p = p->parentWidget()) {
    if (p->property(installedProperty).toBool())
      return p;
    if (p->isWindow())
      break;
  }
  return w;
}

bool TakesTabFocus(QWidget* w, QWidget* window) {
  if (w->focusProxy())
    return false; // the proxy gets its own turn in the chain
  if (!(w->focusPolicy() & Qt::TabFocus))
    return false;
  if (!w->isEnabled())
    return false;
  if (w->window() != window)
    return false;
  return window->isVisible() ? w->isVisible() : w->isVisibleTo(window);
}

// Watches every key press of the program for Enter on a button with the focus.
class TButtonEnter : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress)
      return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!TEnterNavigator::IsEnterKey(key->key()) ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
      return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    if (!button || !button->hasFocus() || !button->isEnabled() || button->autoDefault() ||
        button->isDefault())
      return false;
    button->click();
    return true;
  }
};
} // namespace

TEnterNavigator::TEnterNavigator(QObject* parent) : QObject(parent) {}

TEnterNavigator* TEnterNavigator::Instance() {
  static TEnterNavigator* instance = nullptr;
  if (!instance)
    instance = new TEnterNavigator(QCoreApplication::instance());
  return instance;
}

void TEnterNavigator::Install(QWidget* control) {
  if (!control)
    return;
  control->setProperty(installedProperty, true);
  control->removeEventFilter(Instance());
  control->installEventFilter(Instance());
  for (QWidget* child : control->findChildren<QWidget*>()) {
    if (child->window() != control->window())
      continue; // drop-down lists keep Enter for picking an item
    child->removeEventFilter(Instance());
    child->installEventFilter(Instance());
  }
}

bool TEnterNavigator::IsEnterKey(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

void TEnterNavigator::PressButtonsOnEnter() {
  static TButtonEnter* filter = nullptr;
  if (filter)
    return;
  filter = new TButtonEnter(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(filter);
}

QWidget* TEnterNavigator::NextControl(QWidget* from) {
  if (!from)
    return nullptr;
  QWidget* window = from->window();
  for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
    if (from->isAncestorOf(w))
      continue;
    if (TakesTabFocus(w, window))
      return w;
  }
  return nullptr;
}

bool TEnterNavigator::MoveFocusOn(QWidget* from) {
  QWidget* next = NextControl(from);
  if (!next)
    return false;
  next->setFocus(Qt::TabFocusReason);
  return true;
}

void TEnterNavigator::FocusAsByTab(QWidget* control) {
  if (!control)
    return;
  control->setFocus(Qt::TabFocusReason);
  QLineEdit* edit = qobject_cast<QLineEdit*>(control);
  if (auto* combo = qobject_cast<QComboBox*>(control))
    edit = combo->lineEdit();
  // A masked field puts the cursor on its first blank place itself; only free text is selected.
  if (edit && edit->inputMask().isEmpty())
    edit->selectAll();
}

bool TEnterNavigator::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress)
    return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (!IsEnterKey(key->key()) || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
    return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window()->windowType() == Qt::Popup)
    return false;
  QWidget* control = InstalledControl(widget);
  // A date field takes its typed text ("/" for today) before the focus leaves it, also when there
  // is no other control to go to.
  if (auto* date = qobject_cast<TDateField*>(control))
    date->Commit();
  MoveFocusOn(control);
  return true;
}
