// The sliding window of an LZ decoder, which is also its output buffer: bytes are handed to the
// codec's output in runs rather than one at a time.
#pragma once

#include "archive/lhaCodecState.h"

#include <array>
#include <cstdint>

template <int Size, int MaxMatch> class TLzWindow {
public:
  TLzWindow(TCompLHAThreadSafety& io, uint32_t start) : io(io), pos(start), flushed(start) {
    bytes.fill(' ');
  }

  void Put(uint8_t b) {
    bytes[pos++ & Mask] = b;
    if (pos - flushed >= Size - MaxMatch)
      Flush();
  }
  // Copies length bytes from distance bytes back (the source may overlap what is written).
  void Copy(uint32_t distance, uint32_t length) {
    uint32_t from = pos - distance;
    for (uint32_t k = 0; k < length; ++k)
      bytes[pos++ & Mask] = bytes[from++ & Mask];
    if (pos - flushed >= Size - MaxMatch)
      Flush();
  }
  // Hands everything not yet written to the output.
  void Flush() {
    const uint32_t start = flushed & Mask;
    uint32_t n = pos - flushed;
    flushed = pos;
    if (start + n > static_cast<uint32_t>(Size)) {
      io.WriteBlock(bytes.data() + start, Size - start);
      n -= Size - start;
      io.WriteBlock(bytes.data(), n);
    } else {
      io.WriteBlock(bytes.data() + start, n);
    }
  }

private:
  static constexpr uint32_t Mask = Size - 1;
  TCompLHAThreadSafety& io;
  std::array<uint8_t, Size> bytes{};
  uint32_t pos;
  uint32_t flushed;
};
