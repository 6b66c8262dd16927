// Shared body of the decoder fuzz targets: expands arbitrary bytes with the decoder of one method.
// It must end with an error or with at most the asked size, never crash, hang or touch memory
// outside its work areas.
#pragma once

#include "archive/lhaCodec.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

inline int FuzzDecoder(int method, const uint8_t* data, std::size_t size) {
  if (size < 2)
    return 0;
  // The first two bytes choose the original size, up to 1 MiB.
  const uint32_t originalSize = ((uint32_t{data[0]} << 8) | data[1]) * 16u;
  const std::string packed(reinterpret_cast<const char*>(data + 2), size - 2);
  std::istringstream src(packed);
  std::ostringstream dest;
  TLhaCodec codec;
  uint16_t check = 0;
  try {
    codec.RunCodec(dest, src, false, true, method, originalSize,
                   static_cast<uint32_t>(packed.size()), check);
  } catch (const ECompLHA&) {
    return 0;
  }
  if (dest.str().size() > originalSize)
    __builtin_trap();
  return 0;
}
