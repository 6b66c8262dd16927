// The table files of the version before units (tests/fixtures/upgrade), for the tests of bringing
// a data folder up to date and of reading one as it is. Needs the archive library.
#pragma once

#include "archive/complha.h"
#include "common/testSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace rovanta::test {

// The fixture's eight table files expanded into dataFolder (made when missing).
inline void ExpandTablesBeforeUnits(const std::filesystem::path& dataFolder) {
  std::filesystem::create_directories(dataFolder);
  TCompLHA lha;
  lha.ArchiveName = (SourceDir() / "tests/fixtures/upgrade/data-before-units.lzh").string();
  lha.SetTargetPath(dataFolder.string());
  lha.Expand();
  ASSERT_EQ(lha.ProcessedFiles.size(), 8u);
}

} // namespace rovanta::test
