// Fuzz target for the import's reader: a file from elsewhere is never trusted. See fuzzImport.h.
#include "exchange/fuzz/fuzzImport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  CheckImportInput(data, size);
  return 0;
}
