// The program's help: one optional help file (normally "Rovanta.hlp" beside the program), opened
// in the help window at a numbered context or at its contents page. Without a readable file help
// quietly does nothing, so a missing help file never gets in the user's way.
#pragma once

#include <QString>

class THelpViewer;

class THelp {
public:
  // Empty: no help file.
  static void SetHelpFile(const QString& path);
  static QString HelpFile();
  // Open the help window at a context / at the contents; false when nothing was shown.
  static bool ShowContext(int context);
  static bool ShowContents();
  // The help window while it is open, else nullptr.
  static THelpViewer* Viewer();
  static void CloseViewer();

private:
  static THelpViewer* Open();
};
