#include "widgets/TSlideContainer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEasingCurve>
#include <QKeyEvent>
#include <QKeySequence>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QVariantAnimation>
#include <QWheelEvent>

namespace {

// The gap kept between a control scrolled into sight and the edge of the container.
constexpr int kSightMargin = 8;

} // namespace

TSlideContainer::TSlideContainer(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  hBar = new QScrollBar(Qt::Horizontal, this);
  hBar->setObjectName(QStringLiteral("sbHorizontal"));
  vBar = new QScrollBar(Qt::Vertical, this);
  vBar->setObjectName(QStringLiteral("sbVertical"));
  corner = new QWidget(this);
  corner->setAutoFillBackground(true);
  for (QWidget* part : {static_cast<QWidget*>(hBar), static_cast<QWidget*>(vBar), corner})
    part->hide();
  for (QScrollBar* bar : {hBar, vBar}) {
    bar->setSingleStep(20);
    connect(bar, &QScrollBar::valueChanged, this, [this] {
      if (!Transitioning())
        PlaceChild();
    });
  }
  // Tab and the accelerators may move the focus to a control scrolled out of sight.
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { ScrollIntoSight(now); });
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
    PlaceChild();
    incoming->show();
    return;
  }
  EndTransition(); // a transition still running is cut short: its child is in place at once
  QWidget* old = child.data();
  // Whatever the widget was made as (a dialog, a window), in here it is a borderless child.
  incoming->setParent(this, Qt::Widget);
  child = incoming;
  // A new child starts at its top left corner.
  hBar->setValue(0);
  vBar->setValue(0);
  if (animate && duration > 0 && isVisible()) {
    // The old child stays in sight underneath, taking no input, until the new one covers it.
    if (old) {
      old->setEnabled(false);
      covered.emplace_back(old);
    }
    StartTransition(incoming);
  } else {
    PlaceChild();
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
  PlaceChild();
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
  // The bars come once the child is in place.
  const QRect end = ChildPlace(false);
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
  PlaceChild();
  ReleaseCovered();
}

void TSlideContainer::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (transition)
    transition->setEndValue(ChildPlace(false));
  else
    PlaceChild();
}

bool TSlideContainer::event(QEvent* event) {
  // The child asks for other room (its layout changed): the window around may have to follow, and
  // the bars too.
  if (event->type() == QEvent::LayoutRequest) {
    updateGeometry();
    if (!Transitioning())
      PlaceChild();
  }
  return QWidget::event(event);
}

void TSlideContainer::wheelEvent(QWheelEvent* event) {
  // What the child's own controls do not take moves a child larger than the container.
  QScrollBar* bar = vBar->isVisible() && !(event->modifiers() & Qt::AltModifier) ? vBar : hBar;
  if (!bar->isVisible()) {
    QWidget::wheelEvent(event);
    return;
  }
  QCoreApplication::sendEvent(bar, event);
}

QSize TSlideContainer::ChildNeeds() const {
  if (!child)
    return QSize(0, 0);
  const QSize need = child->minimumSizeHint().expandedTo(child->minimumSize());
  const QSize wish = child->property(kWantedSizeProperty).toSize();
  if (!wish.isValid())
    return need;
  return need.expandedTo(largest.isValid() ? wish.boundedTo(largest) : wish);
}

QSize TSlideContainer::minimumSizeHint() const {
  if (!child)
    return QWidget::minimumSizeHint();
  const QSize need = ChildNeeds();
  return largest.isValid() ? need.boundedTo(largest) : need;
}

void TSlideContainer::SetLargestSize(const QSize& size) {
  if (size == largest)
    return;
  largest = size;
  updateGeometry();
  if (!Transitioning())
    PlaceChild();
}

QRect TSlideContainer::ChildPlace(bool showBars) {
  const QSize need = ChildNeeds();
  const int across = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  bool wide = false, tall = false;
  if (child) {
    // One bar takes room from the other way: a second look decides whether that needs one too.
    for (int look = 0; look < 2; ++look) {
      wide = need.width() > width() - (tall ? across : 0);
      tall = need.height() > height() - (wide ? across : 0);
    }
  }
  const QSize view(width() - (tall ? across : 0), height() - (wide ? across : 0));
  hBar->setRange(0, wide ? need.width() - view.width() : 0);
  hBar->setPageStep(std::max(1, view.width()));
  vBar->setRange(0, tall ? need.height() - view.height() : 0);
  vBar->setPageStep(std::max(1, view.height()));
  hBar->setGeometry(0, view.height(), view.width(), across);
  vBar->setGeometry(view.width(), 0, across, view.height());
  corner->setGeometry(view.width(), view.height(), across, across);
  hBar->setVisible(showBars && wide);
  vBar->setVisible(showBars && tall);
  corner->setVisible(showBars && wide && tall);
  for (QWidget* part : {static_cast<QWidget*>(hBar), static_cast<QWidget*>(vBar), corner})
    part->raise();
  return QRect(QPoint(wide ? -hBar->value() : 0, tall ? -vBar->value() : 0), need.expandedTo(view));
}

void TSlideContainer::PlaceChild() {
  const QRect place = ChildPlace(true);
  if (child)
    child->setGeometry(place);
}

void TSlideContainer::ScrollIntoSight(QWidget* focused) {
  if (!focused || !child || !child->isAncestorOf(focused) || Transitioning() ||
      (!hBar->isVisible() && !vBar->isVisible()))
    return;
  const QRect view(0, 0, vBar->isVisible() ? vBar->x() : width(),
                   hBar->isVisible() ? hBar->y() : height());
  const QRect at(focused->mapTo(this, QPoint(0, 0)), focused->size());
  const auto move = [](QScrollBar* bar, int low, int high, int viewLow, int viewHigh) {
    if (!bar->isVisible())
      return;
    if (high > viewHigh)
      bar->setValue(bar->value() + std::min(high - viewHigh + kSightMargin, low - viewLow));
    else if (low < viewLow)
      bar->setValue(bar->value() - (viewLow - low) - kSightMargin);
  };
  move(hBar, at.left(), at.right(), view.left(), view.right());
  move(vBar, at.top(), at.bottom(), view.top(), view.bottom());
}
