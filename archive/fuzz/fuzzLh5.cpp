// Fuzz target of the -lh5- decoder.
#include "archive/fuzz/fuzzDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  return FuzzDecoder(colh5, data, size);
}
