// Fuzz target of the -rle- decoder.
#include "archive/fuzz/fuzzDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  return FuzzDecoder(coTCR, data, size);
}
