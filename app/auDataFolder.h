// Where the program keeps its data: the "data" folder, FF2.INI, kxConfig.ini, the report scratch
// files and the backup work folder all lie in one folder, decided once at start.
//
// - "--data DIR" names it.
// - An installed program (its folder is "<prefix>/bin" and "<prefix>/share/rovanta" exists) and a
//   copy whose folder cannot be written use the user's data folder, "$XDG_DATA_HOME/Rovanta"
//   ("~/.local/share/Rovanta" when that is unset).
// - Any other copy (a build folder, a folder of its own) uses its own folder.
//
// The installed layout is read from the folders alone, never from permissions, so it holds for
// every user, root included.
#pragma once

#include <QString>
#include <functional>

struct TStartPlace {
  QString programFolder; // the folder of the program file
  QString dataOption;    // "--data DIR" as given; empty when not given
  QString xdgDataHome;   // $XDG_DATA_HOME; empty when unset
  QString home;          // $HOME
};

enum class TDataFolderKind { Own, User, Chosen };

struct TDataFolder {
  QString path; // absolute, without a trailing separator
  TDataFolderKind kind = TDataFolderKind::Own;
};

// The start place of this process: the program's folder and the environment.
TStartPlace CurrentStartPlace(const QString& dataOption);

// True when programFolder is "<prefix>/bin" beside "<prefix>/share/rovanta".
bool IsInstalledLayout(const QString& programFolder);
// The folder of the files the program only reads (the help file): "<prefix>/share/rovanta" when
// installed, the program's own folder otherwise.
QString ResourceFolder(const QString& programFolder);
// "$XDG_DATA_HOME/Rovanta", or "$HOME/.local/share/Rovanta" when XDG_DATA_HOME is unset or not an
// absolute path.
QString UserDataFolder(const TStartPlace& place);
// True when a file could be made in folder by this process.
bool IsWritableFolder(const QString& folder);

// Decides the folder; nothing is created or written. writable answers for the program's folder
// (the real check by default).
TDataFolder
ChooseDataFolder(const TStartPlace& place,
                 const std::function<bool(const QString&)>& writable = IsWritableFolder);

// Makes the chosen folder (and the folders above it) when it is new; the tables in it are made
// by the main window. ERovanta naming the folder and the reason when it cannot be made, or when
// the name is taken by something that is not a folder.
void MakeDataFolder(const TDataFolder& folder);
