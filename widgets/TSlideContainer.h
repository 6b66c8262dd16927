// The main window's client area: holds at most one child window, borderless and filling it.
// Showing a new child frees the one before (without asking it) and brings the new one in with a
// short transition that grows it from the centre outwards. The transition runs on the UI thread
// and is over when ShowChild returns, so the caller may use the child at once.
#pragma once

#include <QPointer>
#include <QWidget>

class TSlideContainer : public QWidget {
  Q_OBJECT

public:
  explicit TSlideContainer(QWidget* parent = nullptr);

  // Takes ownership of child and shows it; the previous child is hidden at once and deleted
  // (deleteLater, so a child may trigger its own replacement from one of its handlers).
  // nullptr is the same as CloseChild.
  void ShowChild(QWidget* child);
  QWidget* CurrentChild() const { return child.data(); }
  // Frees the current child, leaving the container empty. It does not ask the child: whoever
  // calls this has asked it first (its close query).
  void CloseChild();

  void SetAnimationEnabled(bool enabled) { animate = enabled; }
  bool AnimationEnabled() const { return animate; }
  void SetDuration(int milliseconds) { duration = milliseconds; }
  int Duration() const { return duration; }

signals:
  void childChanged(QWidget* child);

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  void Release(QWidget* old);
  void Animate(QWidget* incoming);

  QPointer<QWidget> child;
  bool animate = true;
  bool animating = false;
  int duration = 600;
};
