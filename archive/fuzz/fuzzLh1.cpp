// Fuzz target of the -lh1- decoder.
#include "archive/fuzz/fuzzDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  return FuzzDecoder(colh1, data, size);
}
