// The Enter key in entry controls and "View By" selectors: instead of acting inside the control it
// moves the focus on to the next control of the window's tab order, as Tab would.
#pragma once

#include <QObject>

class QWidget;

class TEnterNavigator : public QObject {
  Q_OBJECT
public:
  // Lets the control (and the editor inside it, for example an editable combo's line edit) pass
  // Enter on to the next control. Installing twice does no harm.
  static void Install(QWidget* control);

  // The control the focus goes to from the given one: the next one in tab order, forward, that is
  // enabled, visible and takes focus by Tab. Null when there is none.
  static QWidget* NextControl(QWidget* from);
  // Moves the focus as Enter does; false when there was nowhere to go.
  static bool MoveFocusOn(QWidget* from);
  // Gives the control the focus as Tab does, its text selected so that what is typed replaces it.
  // Also when the control had the focus already or its window is not active just now (a message
  // box in between took the focus away: coming back from it selects nothing by itself).
  static void FocusAsByTab(QWidget* control);

  static bool IsEnterKey(int key);

  // From now on Enter on a focused push button presses it, as Space does, in every window of the
  // program. A button that takes Enter itself (the default buttons of a dialog) keeps doing so.
  static void PressButtonsOnEnter();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  explicit TEnterNavigator(QObject* parent);
  static TEnterNavigator* Instance();
};
