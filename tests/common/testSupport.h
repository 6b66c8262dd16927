// Small helpers shared by the tests: a fresh temporary folder per test, file reading and writing.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>

namespace rovanta::test {

// A fresh, empty folder removed with everything in it when the guard goes.
class TTempDir {
public:
  TTempDir() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
      auto candidate = base / ("rovanta-test-" + std::to_string(::getpid()) + "-" +
                               std::to_string(counter++) + "-" + std::to_string(rd() % 100000));
      std::error_code ec;
      if (std::filesystem::create_directory(candidate, ec)) {
        path_ = candidate;
        return;
      }
    }
    throw std::runtime_error("cannot create a temporary folder");
  }
  ~TTempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
  std::filesystem::path path_;
};

inline std::string ReadFileBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in)
    throw std::runtime_error("cannot read " + p.string());
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFileBytes(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  if (!out)
    throw std::runtime_error("cannot write " + p.string());
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The table files of a data folder by name, each as its size and a hash of its bytes (short
// enough to read in a failure message).
using TTableBytes = std::map<std::string, std::pair<std::size_t, std::size_t>>;

inline TTableBytes ReadTables(const std::filesystem::path& dataFolder) {
  TTableBytes files;
  for (const auto& entry : std::filesystem::directory_iterator(dataFolder))
    if (entry.is_regular_file() && entry.path().extension() == ".FF2") {
      const std::string bytes = ReadFileBytes(entry.path());
      files[entry.path().filename().string()] = {bytes.size(), std::hash<std::string>{}(bytes)};
    }
  return files;
}

// Folder of the source tree (fixtures live under tests/fixtures) and of the built executables.
inline std::filesystem::path SourceDir() {
  const char* s = std::getenv("ROVANTA_SOURCE_DIR");
  return s ? std::filesystem::path(s) : std::filesystem::current_path();
}
inline std::filesystem::path BinDir() {
  const char* s = std::getenv("ROVANTA_BIN_DIR");
  return s ? std::filesystem::path(s) : std::filesystem::current_path();
}

// Polls the condition every 50 ms until it holds (true) or the time is up (false); for what
// another process does, which no signal of ours reports.
inline bool WaitFor(const std::function<bool()>& condition, int milliseconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end)
      return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

} // namespace rovanta::test
