// Bit-level reading and writing over the codec's byte stream, most significant bit first, as
// both LZ methods store their codes.
#pragma once

#include "archive/lhaCodecState.h"

#include <cstdint>

// Keeps at least 32 bits ready. Past the end of the input it reads zero bits; the decoders watch
// TCompLHAThreadSafety::InputOverrun() to stop there.
class TBitReader {
public:
  explicit TBitReader(TCompLHAThreadSafety& io) : io(io) { Fill(); }

  // The next n bits (0 <= n <= 32) without consuming them.
  uint32_t Peek(int n) const { return n == 0 ? 0u : static_cast<uint32_t>(bits >> (64 - n)); }
  // Consumes n bits (0 <= n <= 32).
  void Skip(int n) {
    bits <<= n;
    count -= n;
    if (count < 32)
      Fill();
  }
  uint32_t Get(int n) {
    const uint32_t v = Peek(n);
    Skip(n);
    return v;
  }

private:
  void Fill() {
    while (count <= 56) {
      bits |= static_cast<uint64_t>(io.ReadByte()) << (56 - count);
      count += 8;
    }
  }

  TCompLHAThreadSafety& io;
  uint64_t bits = 0; // left-aligned
  int count = 0;
};

class TBitWriter {
public:
  explicit TBitWriter(TCompLHAThreadSafety& io) : io(io) {}

  // Writes the low n bits of v (0 <= n <= 32), most significant first.
  void Put(int n, uint32_t v) {
    if (n == 0)
      return;
    bits = (bits << n) | (static_cast<uint64_t>(v) & ((uint64_t{1} << n) - 1));
    count += n;
    while (count >= 8) {
      count -= 8;
      io.WriteByte(static_cast<uint8_t>(bits >> count));
    }
  }
  // Writes a partly filled last byte, padded with zero bits.
  void FlushPartialByte() {
    if (count > 0)
      io.WriteByte(static_cast<uint8_t>(bits << (8 - count)));
    count = 0;
  }
  // The bits not yet written (fewer than 8), in the low bits of PendingBits().
  int PendingCount() const { return count; }
  uint8_t PendingBits() const { return static_cast<uint8_t>(bits & ((uint64_t{1} << count) - 1)); }

private:
  TCompLHAThreadSafety& io;
  uint64_t bits = 0; // the low `count` bits are pending
  int count = 0;
};
