// The table files of earlier versions (tests/fixtures/upgrade), for the tests of bringing a data
// folder up to date and of reading one as it is. Needs the archive library.
#pragma once

#include "archive/complha.h"
#include "common/testSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace rovanta::test {

// The eight table files of a fixture ("data-before-units.lzh") expanded into dataFolder (made
// when missing).
inline void ExpandUpgradeFixture(const std::filesystem::path& dataFolder, const char* fixture) {
  std::filesystem::create_directories(dataFolder);
  TCompLHA lha;
  lha.ArchiveName = (SourceDir() / "tests/fixtures/upgrade" / fixture).string();
  lha.SetTargetPath(dataFolder.string());
  lha.Expand();
  ASSERT_EQ(lha.ProcessedFiles.size(), 8u);
}

// The version before vehicles had units, partial and missed fill-ups and repeating reminders.
inline void ExpandTablesBeforeUnits(const std::filesystem::path& dataFolder) {
  ExpandUpgradeFixture(dataFolder, "data-before-units.lzh");
}

// The version before vehicles had tanks and fill-ups their tank, grade and charge.
inline void ExpandTablesBeforeTanks(const std::filesystem::path& dataFolder) {
  ExpandUpgradeFixture(dataFolder, "data-before-tanks.lzh");
}

} // namespace rovanta::test
