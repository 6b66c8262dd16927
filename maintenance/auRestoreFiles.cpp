/*
 * Carries out the replacement of table files as steps that can be resumed from what is on disk.
 * PrepareRestoreWorkFolder clears the ground, the caller fills the work folder, and
 * ReplaceTableFiles writes the marker and moves the files. The marker's presence is the only state
 * that decides what follows: with it FinishInterruptedRestore completes the moves, without it the
 * work folder is dropped. Both ways share MoveListed and RemoveRestoreWorkFolder.
 */
#include "maintenance/auRestoreFiles.h"

#include "archive/lhaFiles.h"
#include "core/auTypes.h"

#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const char* const kWorkFolderName = "~restore";
const char* const kMarkerName = "~replace.lst";
const char* const kMarkerWorkName = "~replace.new";

// One step for the whole program, held in a function static so that it exists before its first
// use.
std::function<void(const char*)>& Checkpoint() {
  static std::function<void(const char*)> step;
  return step;
}

std::string MarkerPath(const std::string& dataFolder) {
  return RestoreWorkFolder(dataFolder) + kMarkerName;
}

// Reads one name per line. Empty lines, names with a "/" and the names "." and ".." are skipped,
// so each entry stays a plain name inside the folder. A file that cannot be opened gives an empty
// list.
std::vector<std::string> ReadMarker(const std::string& path) {
  std::vector<std::string> names;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line.find('/') == std::string::npos && line != "." && line != "..")
      names.push_back(line);
  return names;
}

// Moves every listed work file that is still there over its table file. A file already moved
// is not in the work folder any more and is passed over.
bool MoveListed(const std::string& dataFolder, const std::vector<std::string>& names) {
  const std::string work = RestoreWorkFolder(dataFolder);
  bool allMoved = true;
  int moved = 0;
  for (const std::string& name : names) {
    std::error_code ec;
    if (fs::exists(work + name, ec)) {
      // A failed rename is noted and the loop goes on. The file stays in the work folder, where
      // the next run finds it.
      fs::rename(work + name, lhafiles::WithSeparator(dataFolder) + name, ec);
      if (ec)
        allMoved = false;
    }
    // Counts the names gone through, not the renames: with three names of which the second was
    // moved earlier, the points are still replaced-1 to replaced-3.
    const std::string point = "replaced-" + std::to_string(++moved);
    RestoreCheckpoint(point.c_str());
  }
  // The renames are synced before a caller removes the marker that would let them be repeated.
  lhafiles::SyncFolder(dataFolder);
  return allMoved;
}

} // namespace

std::string RestoreWorkFolder(const std::string& dataFolder) {
  return lhafiles::WithSeparator(dataFolder) + kWorkFolderName + "/";
}

std::string PrepareRestoreWorkFolder(const std::string& dataFolder) {
  // This must come first: it may still need the files in the work folder, which a new set would
  // overwrite.
  FinishInterruptedRestore(dataFolder);
  if (RestoreMarkerRemains(dataFolder))
    throw ERovanta(UnfinishedRestoreMessage(dataFolder, TUnfinishedRestore::RestoreRefused));
  const std::string work = RestoreWorkFolder(dataFolder);
  std::error_code ec;
  fs::create_directory(work, ec);
  if (ec || !lhafiles::IsFolder(work))
    throw ERovanta("Cannot create the folder " + work);
  return work;
}

void ReplaceTableFiles(const std::string& dataFolder, const std::vector<std::string>& names,
                       bool& marked) {
  // Cleared at once, so an exception before the marker's rename tells the caller that nothing was
  // decided.
  marked = false;
  const std::string work = RestoreWorkFolder(dataFolder);
  for (const std::string& name : names)
    if (!lhafiles::SyncFile(work + name))
      throw ERovanta("Cannot write " + work + name);
  {
    // The list is written under a working name, so a half-written list is never taken for a
    // marker.
    std::ofstream marker(work + kMarkerWorkName, std::ios::trunc);
    for (const std::string& name : names)
      marker << name << '\n';
    // Closing flushes the buffer, so a late write error shows in the stream's state tested next.
    marker.close();
    if (!marker || !lhafiles::SyncFile(work + kMarkerWorkName))
      throw ERovanta("Cannot write " + work + kMarkerWorkName);
  }
  // From the moment the marker bears its name, the replacement is decided.
  if (std::rename((work + kMarkerWorkName).c_str(), MarkerPath(dataFolder).c_str()) != 0)
    throw ERovanta("Cannot write " + MarkerPath(dataFolder));
  // Set before the sync below, which can raise: by then the marker already bears its name and the
  // next start would act on it.
  marked = true;
  // The marker's new name must be on disk before the first table file moves; otherwise a crash
  // could leave mixed files with no list to finish from.
  if (!lhafiles::SyncFolder(work))
    throw ERovanta("Cannot write " + MarkerPath(dataFolder));
  RestoreCheckpoint("marked");
  if (!MoveListed(dataFolder, names))
    throw ERovanta("Not every table file could be replaced; the program finishes it at its next "
                   "start.");
  // Reached only when every move succeeded. After a failure the marker and the remaining work
  // files stay for the next start.
  RemoveRestoreWorkFolder(dataFolder);
  RestoreCheckpoint("done");
}

void RemoveRestoreWorkFolder(const std::string& dataFolder) {
  std::error_code ec;
  // The marker goes first: without it what is left is only a work folder to drop.
  fs::remove(MarkerPath(dataFolder), ec);
  // Makes the marker's removal lasting before the files beside it are deleted.
  lhafiles::SyncFolder(RestoreWorkFolder(dataFolder));
  fs::remove_all(RestoreWorkFolder(dataFolder), ec);
}

// No work folder, or one without a marker, answers false. With a marker of five names, two of them
// already moved, the other three are moved and the answer is true.
bool FinishInterruptedRestore(const std::string& dataFolder) {
  const std::string work = RestoreWorkFolder(dataFolder);
  if (!lhafiles::IsFolder(work))
    return false;
  bool replaced = false;
  if (lhafiles::IsFile(MarkerPath(dataFolder))) {
    if (!MoveListed(dataFolder, ReadMarker(MarkerPath(dataFolder))))
      return true; // left for the next start; the files moved so far stay moved
    replaced = true;
  }
  RemoveRestoreWorkFolder(dataFolder);
  return replaced;
}

bool RestoreMarkerRemains(const std::string& dataFolder) {
  return lhafiles::IsFile(MarkerPath(dataFolder));
}

// All values go into one arg call, which fills the places in a single pass, so a "%1" within a
// folder name is left as it is. The last text does not name the marker, so there %2 is the advice.
std::string UnfinishedRestoreMessage(const std::string& dataFolder, TUnfinishedRestore when) {
  const QString folder = QString::fromStdString(dataFolder);
  const QString marker = QString::fromStdString(RestoreWorkFolder(dataFolder) + kMarkerName);
  const QString advice = QCoreApplication::translate(
      "TRestoreFiles", "Make sure the data folder and its table files can be written, then "
                       "start the program again to finish the restore.");
  QString message;
  switch (when) {
  case TUnfinishedRestore::AtStart:
    message = QCoreApplication::translate(
                  "TRestoreFiles",
                  "A restore could not replace every table file in %1 (its list %2 remains). The "
                  "tables are not opened until it is finished, so that old and restored tables "
                  "are never used together. %3")
                  .arg(folder, marker, advice);
    break;
  case TUnfinishedRestore::RestoreRefused:
    message = QCoreApplication::translate(
                  "TRestoreFiles",
                  "An earlier restore could not replace every table file in %1 (its list %2 "
                  "remains). No other restore can start, and the tables are not opened, until it "
                  "is finished; the program ends now. %3")
                  .arg(folder, marker, advice);
    break;
  case TUnfinishedRestore::ProgramEnds:
    message = QCoreApplication::translate(
                  "TRestoreFiles",
                  "Not every table file could be replaced in %1. The program ends now, so that old "
                  "and restored tables are never used together. %2")
                  .arg(folder, advice);
    break;
  }
  return message.toStdString();
}

void SetRestoreCheckpoint(std::function<void(const char*)> step) {
  Checkpoint() = std::move(step);
}

// Does nothing while no step is set.
void RestoreCheckpoint(const char* point) {
  if (Checkpoint())
    Checkpoint()(point);
}
