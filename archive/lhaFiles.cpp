/*
 * Wraps POSIX calls and std::filesystem in free functions that keep no state between calls.
 * Failures come back as false, 0, -1 or an empty string, except that MakeFolders throws and the
 * functions setting times or permissions report nothing. Time stamps pass through one pair of
 * converters, and MakeFolders finds parents with FolderPart. A file from MakeTempFile can be given
 * normal permissions, synced, and then moved over its target by ReplaceFile.
 */
#include "archive/lhaFiles.h"

#include "archive/lhaErrors.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace lhafiles {

uint32_t DosTimeFromTime(std::time_t t) {
  std::tm tm{};
  if (!localtime_r(&t, &tm) || tm.tm_year < 80)
    return (1u << 21) | (1u << 16); // 1 January 1980, the first day the format can hold
  // The year field has 7 bits counted from 1980, so it ends at 127, which is 2107 (tm_year 207).
  if (tm.tm_year > 207) {           // the last day the format can hold
    tm.tm_year = 207;
    tm.tm_mon = 11;
    tm.tm_mday = 31;
    tm.tm_hour = 23;
    tm.tm_min = 59;
    tm.tm_sec = 58;
  }
  // Year from bit 9, month from bit 5, day in the low 5 bits: 1 January 1980 gives 0x0021.
  uint32_t date = (static_cast<uint32_t>(tm.tm_year - 80) << 9) |
                  (static_cast<uint32_t>(tm.tm_mon + 1) << 5) | static_cast<uint32_t>(tm.tm_mday);
  // Seconds are stored halved to fit 5 bits, so an odd second is lost: 59 is stored as 29 and
  // comes back as 58.
  uint32_t time = (static_cast<uint32_t>(tm.tm_hour) << 11) |
                  (static_cast<uint32_t>(tm.tm_min) << 5) | static_cast<uint32_t>(tm.tm_sec / 2);
  return (date << 16) | time;
}

std::time_t TimeFromDosTime(uint32_t dosTime) {
  uint32_t time = dosTime & 0xFFFF;
  uint32_t date = dosTime >> 16;
  std::tm tm{};
  tm.tm_year = static_cast<int>(date >> 9) + 80;
  // Month and day count from 1; a stored 0 is raised to 1, since mktime would otherwise step back
  // into the previous month or year.
  tm.tm_mon = std::max(1, static_cast<int>((date >> 5) & 15)) - 1;
  tm.tm_mday = std::max(1, static_cast<int>(date & 31));
  tm.tm_hour = static_cast<int>(time >> 11);
  tm.tm_min = static_cast<int>((time >> 5) & 63);
  tm.tm_sec = static_cast<int>(time & 31) * 2;
  // Lets mktime decide whether summer time applied on that date.
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

double NowAsDateTime() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  // The local wall-clock time counted as if it were UTC gives whole local days since 1970.
  std::tm copy = tm;
  std::time_t localAsUtc = timegm(&copy);
  // 25569 is the day number of 1 January 1970, so noon on that day gives 25569.5.
  return 25569.0 + static_cast<double>(localAsUtc) / 86400.0;
}

bool IsFile(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsFolder(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileDosTime(const std::string& path, uint32_t& dosTime) {
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
    return false;
  dosTime = DosTimeFromTime(st.st_mtime);
  return true;
}

void SetFileDosTime(const std::string& path, uint32_t dosTime) {
  struct timespec times[2];
  times[0].tv_sec = 0;
  // Leaves the access time as it is; only the modification time is set.
  times[0].tv_nsec = UTIME_OMIT;
  times[1].tv_sec = TimeFromDosTime(dosTime);
  times[1].tv_nsec = 0;
  ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

uint8_t FileAttribute(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0)
    return 0;
  return (st.st_mode & S_IWUSR) ? 0 : 1;
}

// Setting read-only clears all three write bits, but clearing it restores the owner's alone: 0666
// becomes 0444, then 0644.
void SetFileAttribute(const std::string& path, uint8_t attribute) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0)
    return;
  mode_t mode = st.st_mode & 07777;
  if (attribute & 1)
    mode &= ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH);
  else
    mode |= S_IWUSR;
  if (mode != (st.st_mode & 07777))
    ::chmod(path.c_str(), mode);
}

void SetDefaultFilePermissions(const std::string& path) {
  // umask can be read only by replacing it, so the next call puts the old mask back. With mask 022
  // the file gets 0644 instead of mkstemp's 0600.
  mode_t mask = ::umask(0);
  ::umask(mask);
  ::chmod(path.c_str(), 0666 & ~mask);
}

int64_t FileSize(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0)
    return -1;
  return static_cast<int64_t>(st.st_size);
}

uint64_t FreeSpace(const std::string& path) {
  fs::path p = path.empty() ? fs::path(".") : fs::path(path);
  // Climbs until a folder answers: "out/a" is tried, then "out", then "."; the root or "." failing
  // ends the search with 0.
  for (int guard = 0; guard < 4096; ++guard) {
    struct statvfs sv {};
    if (::statvfs(p.c_str(), &sv) == 0)
      return static_cast<uint64_t>(sv.f_bavail) * static_cast<uint64_t>(sv.f_frsize);
    if (p.empty() || p == p.root_path())
      return 0;
    fs::path parent = p.parent_path();
    if (parent.empty())
      parent = ".";
    if (parent == p)
      return 0;
    p = parent;
  }
  return 0;
}

void MakeFolders(const std::string& folder) {
  std::string f = folder;
  while (f.size() > 1 && f.back() == '/')
    f.pop_back();
  // Only a bare drive ("C:") or the root can be taken as given; short relative names are folders.
  if (f.empty() || f == "/" || (f.size() == 2 && f[1] == ':') || IsFolder(f))
    return;
  // FolderPart keeps the final "/", which the recursive call strips: "a/b" leads to "a/", then
  // "a", then the empty path that ends it.
  MakeFolders(FolderPart(f));
  // A failed mkdir is accepted if the folder exists by now, for example because another process
  // made it.
  if (::mkdir(f.c_str(), 0777) != 0 && !IsFolder(f))
    throw ECompLHAFileError("Cannot create folder " + f);
}

std::string MakeTempFile(const std::string& folder, const std::string& prefix) {
  std::string pattern =
      (folder.empty() ? std::string() : WithSeparator(folder)) + prefix + "XXXXXX";
  // mkstemp overwrites the six X in place, so it needs a writable, terminated copy.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  int fd = ::mkstemp(buffer.data());
  if (fd < 0)
    return std::string();
  ::close(fd);
  return std::string(buffer.data());
}

namespace {
bool SyncPath(const std::string& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0)
    return false;
  const bool synced = ::fsync(fd) == 0;
  // close stands first so that it runs even when fsync failed.
  return ::close(fd) == 0 && synced;
}
} // namespace

bool SyncFile(const std::string& path) {
  return SyncPath(path, O_RDONLY);
}

bool SyncFolder(const std::string& folder) {
  return SyncPath(folder.empty() ? std::string(".") : folder, O_RDONLY | O_DIRECTORY);
}

bool ReplaceFile(const std::string& source, const std::string& target) {
  std::error_code ec;
  fs::rename(source, target, ec);
  if (!ec)
    return true;
  // Any other rename error leaves the source in place for the caller.
  if (ec != std::errc::cross_device_link)
    return false;
  // Work folders may sit on another volume: copy, then drop the work file.
  if (!fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec) || ec)
    return false;
  // A failed delete is ignored, as the target is already complete.
  fs::remove(source, ec);
  return true;
}

std::string FolderPart(const std::string& path) {
  auto pos = path.find_last_of('/');
  return pos == std::string::npos ? std::string() : path.substr(0, pos + 1);
}

std::string NamePart(const std::string& path) {
  auto pos = path.find_last_of('/');
  return pos == std::string::npos ? path : path.substr(pos + 1);
}

std::string WithSeparator(const std::string& folder) {
  // Empty stays empty, because adding "/" would turn the current folder into the root.
  if (folder.empty() || folder.back() == '/' || folder.back() == '\\')
    return folder;
  return folder + "/";
}

std::string ToStoredSeparators(std::string name) {
  std::replace(name.begin(), name.end(), '/', '\\');
  return name;
}

std::string ToPathSeparators(std::string name) {
  std::replace(name.begin(), name.end(), '\\', '/');
  return name;
}

std::string LowerCase(std::string s) {
  for (auto& c : s)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string UpperCase(std::string s) {
  for (auto& c : s)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

} // namespace lhafiles
