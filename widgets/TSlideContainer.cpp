#include "widgets/TSlideContainer.h"

#include <QEasingCurve>
#include <QEventLoop>
#include <QPropertyAnimation>
#include <QResizeEvent>

TSlideContainer::TSlideContainer(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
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
  QWidget* old = child.data();
  // Whatever the widget was made as (a dialog, a window), in here it is a borderless child.
  incoming->setParent(this, Qt::Widget);
  child = incoming;
  if (animate && duration > 0 && isVisible())
    Animate(incoming); // the old child stays underneath until the new one covers it
  else {
    incoming->setGeometry(rect());
    incoming->show();
  }
  Release(old);
  if (child == incoming)
    emit childChanged(incoming);
}

void TSlideContainer::CloseChild() {
  QWidget* old = child.data();
  child = nullptr;
  if (!old)
    return;
  Release(old);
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

void TSlideContainer::Animate(QWidget* incoming) {
  const QRect end = rect();
  QRect start(0, 0, std::max(1, end.width() / 10), std::max(1, end.height() / 10));
  start.moveCenter(end.center());
  incoming->setGeometry(start);
  incoming->show();
  incoming->raise();

  QPointer<TSlideContainer> self(this);
  QPointer<QWidget> target(incoming);
  QEventLoop loop;
  QPropertyAnimation animation(incoming, "geometry");
  animation.setDuration(duration);
  animation.setStartValue(start);
  animation.setEndValue(end);
  animation.setEasingCurve(QEasingCurve::OutBack);
  connect(&animation, &QAbstractAnimation::stateChanged, &loop,
          [&loop](QAbstractAnimation::State state) {
            if (state == QAbstractAnimation::Stopped)
              loop.quit();
          });
  connect(incoming, &QObject::destroyed, &loop, &QEventLoop::quit);
  animating = true;
  animation.start();
  // The user's clicks and keys wait until the new child is in place.
  if (animation.state() == QAbstractAnimation::Running)
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  if (!self)
    return;
  animating = false;
  if (target)
    target->setGeometry(rect());
}

void TSlideContainer::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (child && !animating)
    child->setGeometry(rect());
}
