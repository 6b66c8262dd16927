// What a child window may ask of the main window. The main window (app/) implements it; child
// windows reach it through MainHost(), so that nothing below app/ depends on the main window.
#pragma once

class QWidget;

class IMainHost {
public:
  virtual ~IMainHost() = default;
  // false disables every command; true puts back the enabled state remembered by the last
  // MarkActiveCommand. Called by a child when it starts and stops editing.
  virtual void SetCommandsEnabled(bool enabled) = 0;
  // The "Close" command: closes the current child if its close query allows it.
  virtual void actWindow() = 0;
  // Opens the help file at a numbered context (nothing visible when there is no help file).
  virtual void ShowHelp(int context) = 0;
  // Ends the program once the running operation has returned to the event loop, without the
  // close questions (a restore that left table files missing). By default the event loop ends
  // with status 1, and the program's windows and data are freed on the way out of main().
  virtual void EndProgram();
};

// The main window while it exists; nullptr otherwise (tests may install their own host).
IMainHost* MainHost();
void SetMainHost(IMainHost* host);
// What a window's Close and Help buttons do: ask the main window, when there is one, to close
// the current child (its close query decides) or to show help at a numbered context.
void CloseCurrentWindow();
void ShowHelpContext(int context);

// A child window shown in the main window's container answers whether it may close now, and does
// its closing work when it goes.
class IChildWindow {
public:
  virtual ~IChildWindow() = default;
  virtual bool CanClose() = 0;
  // The close step: the main window calls it once when the child leaves the container (closed,
  // replaced by another child, or the program ending), before the next child is made. Work that
  // reloads shared data (the cached lists) goes here, never into the destructor: the widget is
  // freed later, after the next child has loaded what it shows.
  virtual void FormClose() {}
  // Puts the focus where typing starts once the window is shown; false leaves that to the main
  // window, which focuses the window's first control in tab order.
  virtual bool TakeOpeningFocus() { return false; }
};
