// The main window's client area: holds at most one child window, borderless and filling it.
// Showing a new child frees the one before (without asking it) and brings the new one in with a
// short transition that grows it from the centre outwards.
//
// The transition is an animation run by the program's own event loop: ShowChild returns at once
// with the new child current, in place and taking input, and nothing waits in a local event loop.
// The child before stays underneath, disabled, until the new one covers it, and is freed then.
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
class QVariantAnimation;

class TSlideContainer : public QWidget {
  Q_OBJECT

public:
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
  // The current child's: the window holding the container never gets so small that it clips it.
  QSize minimumSizeHint() const override;

signals:
  void childChanged(QWidget* child);

protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // The enabled, visible button of the current child that the key (Alt and a letter) presses.
  QAbstractButton* AcceleratedButton(int key) const;
  void Release(QWidget* old);
  void ReleaseCovered();
  void StartTransition(QWidget* incoming);
  void EndTransition();

  QPointer<QWidget> child;
  // Children being covered by the transition, freed when it ends.
  std::vector<QPointer<QWidget>> covered;
  QPointer<QVariantAnimation> transition;
  bool animate = true;
  int duration = 600;
};
