#include "widgets/TSlideContainer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEasingCurve>
#include <QKeyEvent>
#include <QKeySequence>
#include <QResizeEvent>
#include <QVariantAnimation>

TSlideContainer::TSlideContainer(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  // Key events go to the focused control first; the filter sees them before the window's
  // shortcuts (menu accelerators) are looked up.
  qApp->installEventFilter(this);
}

TSlideContainer::~TSlideContainer() {
  qApp->removeEventFilter(this);
}

QAbstractButton* TSlideContainer::AcceleratedButton(int key) const {
  if (!child || Transitioning() || !child->isEnabled())
    return nullptr;
  const QKeySequence wanted(QKeyCombination(Qt::AltModifier, Qt::Key(key)));
  for (QAbstractButton* button : child->findChildren<QAbstractButton*>()) {
    if (button->isVisible() && button->isEnabled() &&
        QKeySequence::mnemonic(button->text()) == wanted)
      return button;
  }
  return nullptr;
}

bool TSlideContainer::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
    return false;
  auto* key = static_cast<QKeyEvent*>(event);
  auto* target = qobject_cast<QWidget*>(watched);
  if (key->modifiers() != Qt::AltModifier || !target || target->window() != window() ||
      QApplication::activePopupWidget() || QApplication::activeModalWidget())
    return false;
  QAbstractButton* button = AcceleratedButton(key->key());
  if (!button)
    return false;
  if (type == QEvent::ShortcutOverride) {
    // Taken as a key press by the focused control instead of a window shortcut.
    event->accept();
    return true;
  }
  if (!key->isAutoRepeat()) {
    button->setFocus(Qt::ShortcutFocusReason);
    button->click();
  }
  return true;
}

void TSlideContainer::ShowChild(QWidget* incoming) {
  if (!incoming) {
    CloseChild();
    return;
  }
  if (incoming == child) {
    incoming->setGeometry(rect());
    incoming->show();
    return;
  }
  EndTransition(); // a transition still running is cut short: its child is in place at once
  QWidget* old = child.data();
  // Whatever the widget was made as (a dialog, a window), in here it is a borderless child.
  incoming->setParent(this, Qt::Widget);
  child = incoming;
  if (animate && duration > 0 && isVisible()) {
    // The old child stays in sight underneath, taking no input, until the new one covers it.
    if (old) {
      old->setEnabled(false);
      covered.emplace_back(old);
    }
    StartTransition(incoming);
  } else {
    incoming->setGeometry(rect());
    incoming->show();
    Release(old);
  }
  updateGeometry();
  emit childChanged(incoming);
}

void TSlideContainer::CloseChild() {
  EndTransition();
  QWidget* old = child.data();
  child = nullptr;
  if (!old)
    return;
  Release(old);
  updateGeometry();
  emit childChanged(nullptr);
}

void TSlideContainer::Release(QWidget* old) {
  if (!old)
    return;
  old->hide();
  // Deferred: the old child may be the one whose button started this (its Close button, say),
  // and deleting it under its own handler would pull the ground from under that handler.
  old->deleteLater();
}

void TSlideContainer::ReleaseCovered() {
  std::vector<QPointer<QWidget>> going;
  going.swap(covered);
  for (const QPointer<QWidget>& old : going)
    Release(old.data());
}

void TSlideContainer::StartTransition(QWidget* incoming) {
  const QRect end = rect();
  QRect start(0, 0, std::max(1, end.width() / 10), std::max(1, end.height() / 10));
  start.moveCenter(end.center());
  incoming->setGeometry(start);
  incoming->show();
  incoming->raise();

  // Owned by the container and stopped with it; the child it moves is reached only through a
  // guarded pointer, so a child freed meanwhile is never touched.
  auto* animation = new QVariantAnimation(this);
  animation->setDuration(duration);
  animation->setStartValue(start);
  animation->setEndValue(end);
  animation->setEasingCurve(QEasingCurve::OutBack);
  QPointer<QWidget> target(incoming);
  connect(animation, &QVariantAnimation::valueChanged, this, [target](const QVariant& value) {
    if (target)
      target->setGeometry(value.toRect());
  });
  connect(animation, &QAbstractAnimation::finished, this, [this] { EndTransition(); });
  transition = animation;
  animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void TSlideContainer::EndTransition() {
  if (QVariantAnimation* running = transition.data()) {
    transition = nullptr;
    running->stop(); // deletes it
  }
  if (child)
    child->setGeometry(rect());
  ReleaseCovered();
}

void TSlideContainer::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (transition)
    transition->setEndValue(rect());
  else if (child)
    child->setGeometry(rect());
}

QSize TSlideContainer::minimumSizeHint() const {
  if (!child)
    return QWidget::minimumSizeHint();
  return child->minimumSizeHint().expandedTo(child->minimumSize());
}
