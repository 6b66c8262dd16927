// Fuzz target for the archive reader: arbitrary bytes as an archive file go through Scan, Verify
// and Expand into a private folder. Archive errors are expected; anything else (a crash, another
// exception, a file outside the folder) is a fault.
#include "archive/complha.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const fs::path& WorkFolder() {
  static const fs::path folder = [] {
    fs::path f = fs::temp_directory_path() / ("rovanta-fuzz-header-" + std::to_string(::getpid()));
    fs::create_directories(f);
    return f;
  }();
  return folder;
}

void Run(void (*operation)(TCompLHA&), TCompLHA& lha) {
  try {
    operation(lha);
  } catch (const ECompLHA&) {
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const fs::path root = WorkFolder();
  const fs::path target = root / "target";
  // Odd sizes are tried as self-extracting files so that the prefix reader is reached too.
  const fs::path archive = root / (size % 2 ? "input.exe" : "input.lzh");
  {
    std::ofstream out(archive, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  TCompLHA lha;
  lha.ArchiveName = archive.string();
  lha.MakeDirectories = true;
  lha.SetTargetPath(target.string());
  Run([](TCompLHA& l) { l.Scan(); }, lha);
  Run([](TCompLHA& l) { l.Verify(); }, lha);
  Run([](TCompLHA& l) { l.Expand(); }, lha);

  for (const auto& entry : fs::directory_iterator(root)) {
    const fs::path& p = entry.path();
    if (p != target && p != archive)
      std::abort(); // something was written outside the target folder
  }
  std::error_code ec;
  fs::remove_all(target, ec);
  fs::remove(archive, ec);
  return 0;
}
