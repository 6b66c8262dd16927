// The first-start guide: while there is no vehicle yet and no child window is shown, the main
// window's empty container says what to do first and offers the commands that do it, instead of
// an empty grey area. It disappears as soon as a child window is shown and stays away once a
// vehicle exists; it comes back when the container is emptied with no vehicle left (the last one
// deleted, a restore of a data set without vehicles).
#pragma once

#include <QWidget>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;
class TSlideContainer;
class TTitleStrip;

class TfmWelcome : public QWidget {
  Q_OBJECT

public:
  // Lies over the container's whole area and follows its current child.
  explicit TfmWelcome(TSlideContainer* container);

  // A button that runs the command exactly as its menu entry does and follows its enabled state.
  // Named after the command ("btnInfoVehicle" for actInfoVehicle). Buttons are stacked in the order
  // they are added; the first one takes the focus whenever the guide appears.
  QPushButton* AddCommand(QAction* command, const QString& caption);

  // Shows the guide when the container is empty and no vehicle is cached, hides it otherwise.
  void Refresh();

  TTitleStrip* pnlCaption = nullptr; // "Welcome to Rovanta"
  QLabel* lblText = nullptr;
  std::vector<QPushButton*> buttons;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  void FocusFirstButton();
  void FitPanel();

  TSlideContainer* container;
  QFrame* panel = nullptr;
  QVBoxLayout* commandLayout = nullptr;
  bool guiding = false;      // the guide is meant to be seen
  bool focusPending = false; // the first button takes the focus when it is enabled
};
