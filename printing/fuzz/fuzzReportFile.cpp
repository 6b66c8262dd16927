// Fuzz target for the report-file reader (what the preview opens). See fuzzReportFile.h.
#include "printing/fuzz/fuzzReportFile.h"

#include <QGuiApplication>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  CheckReportInput(data, size, true);
  return 0;
}
