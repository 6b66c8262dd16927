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
// path (with "/"). Raises ERovanta when it cannot be made.
std::string PrepareRestoreWorkFolder(const std::string& dataFolder);

// Moves work/<name> over dataFolder/<name> for every name: the work files and folder are synced,
// the marker written, the files renamed, and the marker and work folder removed. Raises ERovanta
// when the files cannot be made safe before the first rename; after it, a failing rename is
// retried at the next start.
void ReplaceTableFiles(const std::string& dataFolder, const std::vector<std::string>& names);

// Removes the work folder and whatever is in it (a restore that failed or was cancelled).
void RemoveRestoreWorkFolder(const std::string& dataFolder);

// At start-up, before the tables are opened: completes a replacement that had begun and drops a
// work folder of one that had not. True when table files were replaced.
bool FinishInterruptedRestore(const std::string& dataFolder);

// For tests that stop the program at a given point of a restore: the step is called with the
// name of each point reached ("expanding", "expanded", "marked", "replaced-1" ... "replaced-8",
// "done"). Empty by default.
void SetRestoreCheckpoint(std::function<void(const char* point)> step);
void RestoreCheckpoint(const char* point);
