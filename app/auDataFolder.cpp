/*
 * Finds the one folder for the program's data and makes it when needed. CurrentStartPlace gathers
 * what the process knows into a TStartPlace, ChooseDataFolder decides from that, and
 * MakeDataFolder then creates the result. The first two change nothing on disk, so a choice can
 * also be worked out for a start place filled in by hand.
 */
#include "app/auDataFolder.h"

#include "core/auTypes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

namespace {

const char* const userFolderName = "Rovanta";

QString Absolute(const QString& path) {
  // A relative path is taken from the working directory: "cars" given in /home/u becomes
  // /home/u/cars. Fixing it here keeps the folder the same if the working directory changes later.
  return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

} // namespace

TStartPlace CurrentStartPlace(const QString& dataOption) {
  TStartPlace place;
  place.programFolder = QCoreApplication::applicationDirPath();
  place.dataOption = dataOption;
  place.xdgDataHome = qEnvironmentVariable("XDG_DATA_HOME");
  place.home = QDir::homePath();
  return place;
}

bool IsInstalledLayout(const QString& programFolder) {
  // Cleaned first, so that "/usr/bin/." also ends in "bin".
  const QDir bin(QDir::cleanPath(programFolder));
  if (bin.dirName() != QLatin1String("bin"))
    return false;
  return QFileInfo(bin.absoluteFilePath(QStringLiteral("../share/rovanta"))).isDir();
}

QString ResourceFolder(const QString& programFolder) {
  if (IsInstalledLayout(programFolder))
    return QDir::cleanPath(
        QDir(programFolder).absoluteFilePath(QStringLiteral("../share/rovanta")));
  return QDir::cleanPath(programFolder);
}

QString UserDataFolder(const TStartPlace& place) {
  // A relative XDG_DATA_HOME is invalid and is ignored, as the base directory rules say.
  const QString base = !place.xdgDataHome.isEmpty() && QDir::isAbsolutePath(place.xdgDataHome)
                           ? place.xdgDataHome
                           : QDir(place.home).filePath(QStringLiteral(".local/share"));
  return QDir::cleanPath(QDir(base).filePath(QLatin1String(userFolderName)));
}

bool IsWritableFolder(const QString& folder) {
  const QFileInfo info(folder);
  return info.isDir() && info.isWritable();
}

TDataFolder ChooseDataFolder(const TStartPlace& place,
                             const std::function<bool(const QString&)>& writable) {
  // A folder named by the option wins without a check; one that does not exist yet is made, or
  // refused, by MakeDataFolder.
  if (!place.dataOption.isEmpty())
    return {Absolute(place.dataOption), TDataFolderKind::Chosen};
  // The installed layout comes first: its folders are never probed for writing.
  if (IsInstalledLayout(place.programFolder) || !writable(place.programFolder))
    return {UserDataFolder(place), TDataFolderKind::User};
  return {QDir::cleanPath(place.programFolder), TDataFolderKind::Own};
}

void MakeDataFolder(const TDataFolder& folder) {
  namespace fs = std::filesystem;
  const fs::path path(folder.path.toStdString());
  std::error_code ec;
  // The error_code forms do not throw on a file system error; a failed test falls through to the
  // creation, whose error is the one reported.
  if (fs::is_directory(path, ec))
    return;
  if (fs::exists(path, ec))
    throw ERovanta(
        QCoreApplication::translate(
            "TDataFolder", "Unable to create the data folder %1: a file of that name is in the way")
            .arg(folder.path));
  fs::create_directories(path, ec);
  // A failure of the test alone leaves ec clear, and the message then gives the general reason.
  std::error_code made;
  if (ec || !fs::is_directory(path, made))
    throw ERovanta(
        QCoreApplication::translate("TDataFolder", "Unable to create the data folder %1: %2")
            .arg(folder.path,
                 ec ? QString::fromStdString(ec.message())
                    : QCoreApplication::translate("TDataFolder", "it cannot be made")));
}
