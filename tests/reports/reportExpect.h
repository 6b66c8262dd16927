// Report texts compared with the expected files under tests/fixtures/reports. A missing expected
// file is a failure; the test never writes one. scripts/update-report-expected.sh collects
// the texts of a run (ROVANTA_REPORT_ACTUAL_DIR) and copies them there after a deliberate change.
#pragma once

#include "common/testSupport.h"

#include <QString>
#include <QStringList>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace rovanta::test {

inline std::filesystem::path ExpectedReportFile(const std::string& name) {
  return SourceDir() / "tests" / "fixtures" / "reports" / name;
}

// The text made readable for a failure message: CR LF as a line end, form feeds and lone CRs shown.
inline std::string Visible(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      out += "\n";
      ++i;
    } else if (text[i] == '\r') {
      out += "<CR>";
    } else if (text[i] == '\f') {
      out += "<FF>\n";
    } else {
      out += text[i];
    }
  }
  return out;
}

inline void ExpectReportText(const std::string& name, const std::string& actual) {
  if (const char* dir = std::getenv("ROVANTA_REPORT_ACTUAL_DIR"); dir && *dir)
    WriteFileBytes(std::filesystem::path(dir) / name, actual);
  const auto expectedPath = ExpectedReportFile(name);
  if (!std::filesystem::exists(expectedPath)) {
    ADD_FAILURE() << "missing expected file " << expectedPath
                  << " (scripts/update-report-expected.sh makes it); the text was:\n"
                  << Visible(actual);
    return;
  }
  const std::string expected = ReadFileBytes(expectedPath);
  EXPECT_EQ(Visible(actual), Visible(expected)) << "differs from " << expectedPath;
  EXPECT_EQ(actual, expected) << "byte for byte: " << expectedPath;
}

} // namespace rovanta::test
