// Damaged and truncated archives: every file of the corpus (decoder inputs in its subfolders too)
// goes through Scan, Verify and Expand.
// Each run either succeeds or fails with an archive error; nothing is written outside the target
// folder and nothing hangs.
#include "archive/complha.h"
#include "archive/containerTestSupport.h"

#include <gtest/gtest.h>

using namespace rovanta::test;
namespace fs = std::filesystem;

namespace {

std::vector<fs::path> CorpusFiles() {
  std::vector<fs::path> files;
  const fs::path corpus = SourceDir() / "tests/fixtures/archive-corpus";
  for (const auto& e : fs::recursive_directory_iterator(corpus))
    if (e.is_regular_file() && e.path().filename().string()[0] != '.' &&
        e.path().extension() != ".md")
      files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

// Runs one operation; an archive error is an accepted outcome, anything else is a fault.
template <typename F> void Survives(const fs::path& file, const char* what, F operation) {
  try {
    operation();
  } catch (const ECompLHA&) {
  } catch (const std::exception& e) {
    ADD_FAILURE() << file.filename() << " " << what << ": " << e.what();
  }
}

TEST(DamagedArchives, EveryCorpusFileFailsCleanlyOrSucceeds) {
  const auto files = CorpusFiles();
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    TTempDir root;
    fs::create_directories(root / "in");
    const fs::path archive = root / "in" / file.filename();
    fs::copy_file(file, archive);

    TCompLHA lha;
    lha.ArchiveName = archive.string();
    lha.MakeDirectories = true;
    lha.CheckSpaceBeforeExpand = true;
    lha.SetTargetPath((root / "target").string());
    Survives(file, "Scan", [&] { lha.Scan(); });
    Survives(file, "Verify", [&] { lha.Verify(); });
    lha.FilesToProcess.clear();
    Survives(file, "Expand", [&] { lha.Expand(); });
    lha.SafeMode = true;
    lha.FilesToProcess.clear();
    Survives(file, "Expand in safe mode", [&] { lha.Expand(); });

    for (const auto& entry : fs::directory_iterator(root.path())) {
      const std::string name = entry.path().filename().string();
      EXPECT_TRUE(name == "in" || name == "target") << "written outside the target: " << name;
    }
    EXPECT_EQ(FilesBelow(root / "in"), std::vector<std::string>{file.filename().string()});
  }
}

} // namespace
