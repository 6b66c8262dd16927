// A folder, and the files in it, that nobody may write for as long as the guard lives: as a medium
// that cannot be written, or a folder of another user. For an ordinary user the permission bits
// do it; the superuser, whom they do not stop, gets the immutable flag of the file system, or else
// a read-only mount of the folder over itself. Holds() tells whether one of them took.
#pragma once

#include <filesystem>
#include <linux/fs.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace rovanta::test {

class TUnwritableFolder {
public:
  explicit TUnwritableFolder(const std::filesystem::path& folder) : folder(folder) {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(folder))
      paths.push_back(entry.path());
    paths.push_back(folder);
    if (::geteuid() != 0) {
      for (const fs::path& p : paths)
        fs::permissions(p,
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
      chmodded = true;
    } else {
      immutable = true;
      for (const fs::path& p : paths)
        immutable = SetImmutable(p, true) && immutable;
      if (!immutable) {
        for (const fs::path& p : paths)
          SetImmutable(p, false);
        mounted = ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0;
        if (mounted && ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                               nullptr) != 0) {
          ::umount2(folder.c_str(), MNT_DETACH);
          mounted = false;
        }
      }
    }
  }
  ~TUnwritableFolder() {
    namespace fs = std::filesystem;
    if (mounted)
      ::umount2(folder.c_str(), MNT_DETACH);
    if (immutable)
      for (const fs::path& p : paths)
        SetImmutable(p, false);
    if (chmodded)
      for (const fs::path& p : paths)
        fs::permissions(p, fs::perms::owner_write, fs::perm_options::add);
  }
  TUnwritableFolder(const TUnwritableFolder&) = delete;
  TUnwritableFolder& operator=(const TUnwritableFolder&) = delete;

  bool Holds() const {
    for (const std::filesystem::path& p : paths)
      if (::access(p.c_str(), W_OK) == 0)
        return false;
    return true;
  }

private:
  static bool SetImmutable(const std::filesystem::path& p, bool on) {
    const int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
      return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
  }

  std::filesystem::path folder;
  std::vector<std::filesystem::path> paths;
  bool chmodded = false, immutable = false, mounted = false;
};

} // namespace rovanta::test
