// The program's help: one optional help file (normally "Rovanta.hlp" beside the program), opened
// in the help window at a numbered context or at its contents page. When the file is not where it
// was looked for, help says so and names the place; a file that cannot be read or holds no topic
// quietly shows nothing. With no help file set at all, help does nothing.
#pragma once

#include <QString>

class THelpViewer;

class THelp {
public:
  // Where the help file is looked for; empty: no help at all.
  static void SetHelpFile(const QString& path);
  static QString HelpFile();
  // The language of the interface ("de"); help opens the file of that language where one lies
  // beside the help file ("Rovanta_de.hlp" beside "Rovanta.hlp"), else the help file itself.
  static void SetLanguage(const QString& language);
  // The file help opens: the help file in the language set, or the help file.
  static QString FileInUse();
  // Open the help window at a context / at the contents; false when nothing was shown.
  static bool ShowContext(int context);
  static bool ShowContents();
  // The help window while it is open, else nullptr.
  static THelpViewer* Viewer();
  static void CloseViewer();

private:
  static THelpViewer* Open();
};
