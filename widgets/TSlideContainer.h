// The main window's client area: holds at most one child window, borderless and filling it.
// Showing a new child frees the one before (without asking it) and brings the new one in with a
// short transition that grows it from the centre outwards.
//
// The transition is an animation run by the program's own event loop: ShowChild returns at once
// with the new child current, in place and taking input, and nothing waits in a local event loop.
// The child before stays underneath, disabled, until the new one covers it, and is freed then.
//
// The container never asks for more room than it can be given on the screen (SetLargestSize): a
// child that needs more than the container has is moved with scroll bars instead of being cut, and
// the control that takes the focus is scrolled into sight.
//
// The child's own accelerators come first: Alt and a letter that a button, check box or radio
// button of the child underlines presses it, even where a menu of the window underlines the same
// letter ("&Restore" beside the "&Reports" menu, "&Help" beside the "&Help" menu). A letter no
// control of the child claims still opens the menu.
#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

class QAbstractButton;
class QScrollBar;
class QVariantAnimation;

class TSlideContainer : public QWidget {
  Q_OBJECT

public:
  // A child that reads better with more room than it needs (a chart) names the size it would like
  // in this property (a QSize): the container asks for it as far as the screen allows.
  static constexpr const char* kWantedSizeProperty = "wantedSize";

  explicit TSlideContainer(QWidget* parent = nullptr);
  ~TSlideContainer() override;

  // Takes ownership of child and shows it; the previous child is deleted (deleteLater, so a child
  // may trigger its own replacement from one of its handlers): at once without a transition, at
  // the transition's end with one. nullptr is the same as CloseChild.
  void ShowChild(QWidget* child);
  QWidget* CurrentChild() const { return child.data(); }
  // Frees the current child (and any still under a transition), leaving the container empty. It
  // does not ask the child: whoever calls this has asked it first (its close query).
  void CloseChild();

  void SetAnimationEnabled(bool enabled) { animate = enabled; }
  bool AnimationEnabled() const { return animate; }
  void SetDuration(int milliseconds) { duration = milliseconds; }
  int Duration() const { return duration; }
  // A transition is running.
  bool Transitioning() const { return !transition.isNull(); }
  // The current child's, up to the largest size: the window holding the container never gets so
  // small that it clips the child, nor larger than the screen for it.
  QSize minimumSizeHint() const override;
  // The most room the container can be given (the screen's, less what the window puts around it);
  // an invalid size sets no limit.
  void SetLargestSize(const QSize& size);
  QSize LargestSize() const { return largest; }
  // Shown only while the current child needs more room than the container has.
  QScrollBar* HorizontalScrollBar() const { return hBar; }
  QScrollBar* VerticalScrollBar() const { return vBar; }

signals:
  void childChanged(QWidget* child);

protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // The enabled, visible button of the current child that the key (Alt and a letter) presses.
  QAbstractButton* AcceleratedButton(int key) const;
  void Release(QWidget* old);
  void ReleaseCovered();
  void StartTransition(QWidget* incoming);
  void EndTransition();
  // The room the current child asks for.
  QSize ChildNeeds() const;
  // Where the current child goes in the container as it is now: filling it, or larger and moved by
  // the scroll bars, which are set up for it (and shown when showBars is true).
  QRect ChildPlace(bool showBars);
  void PlaceChild();
  void ScrollIntoSight(QWidget* focused);

  QPointer<QWidget> child;
  // Children being covered by the transition, freed when it ends.
  std::vector<QPointer<QWidget>> covered;
  QPointer<QVariantAnimation> transition;
  QScrollBar* hBar = nullptr;
  QScrollBar* vBar = nullptr;
  QWidget* corner = nullptr; // between the two bars
  QSize largest;
  bool animate = true;
  int duration = 600;
};
