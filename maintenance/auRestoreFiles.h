// Replacing the table files from a backup set without ever leaving a table half written.
//
// The set is expanded into a work folder inside the data folder (so that every replacement is a
// rename on the same volume) and checked there. Only then is a marker written that lists the files
// to move, and each table file is replaced by a rename. A replacement cut short (a crash, a kill)
// is finished at the next start from the marker; a work folder without one is simply dropped. The
// data folder therefore holds either all the old table files or all the restored ones.
#pragma once

#include <functional>
#include <string>
#include <vector>

// The work folder of a restore in the data folder, with a final "/".
std::string RestoreWorkFolder(const std::string& dataFolder);

// Finishes or drops what an earlier restore left, then makes an empty work folder; answers its
// path (with "/"). Raises ERovanta when it cannot be made, or when an earlier replacement cannot
// be finished: a new set is never expanded beside another set's marker.
std::string PrepareRestoreWorkFolder(const std::string& dataFolder);

// Moves work/<name> over dataFolder/<name> for every name: the work files and folder are synced,
// the marker written, the files renamed, and the marker and work folder removed. Raises ERovanta
// when the files cannot be made safe before the first rename; after it, a failing rename is
// retried at the next start. marked is set once this call's marker bears its name, from which
// moment the replacement is decided (and only then may the caller finish it).
void ReplaceTableFiles(const std::string& dataFolder, const std::vector<std::string>& names,
                       bool& marked);

// True while a marker of a replacement that is not finished remains: the data folder then holds
// table files of two sets, and the tables must not be opened nor another restore started.
bool RestoreMarkerRemains(const std::string& dataFolder);

// What the person is told while a marker remains: at start-up (the tables are not opened), and
// when a restore is refused or could not replace every table file (the program ends).
enum class TUnfinishedRestore { AtStart, RestoreRefused, ProgramEnds };
std::string UnfinishedRestoreMessage(const std::string& dataFolder, TUnfinishedRestore when);

// Removes the work folder and whatever is in it (a restore that failed or was cancelled).
void RemoveRestoreWorkFolder(const std::string& dataFolder);

// At start-up, before the tables are opened: completes a replacement that had begun and drops a
// work folder of one that had not. True when table files were replaced (also when some could not
// be: RestoreMarkerRemains then tells).
bool FinishInterruptedRestore(const std::string& dataFolder);

// For tests that stop the program at a given point of a restore: the step is called with the
// name of each point reached ("expanding", "expanded", "marked", "replaced-1" ... "replaced-8",
// "done"). Empty by default.
void SetRestoreCheckpoint(std::function<void(const char* point)> step);
void RestoreCheckpoint(const char* point);
