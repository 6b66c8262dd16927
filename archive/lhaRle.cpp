// -rle-: the run-length method of the foreign multi-file archives (expanding only).
#include "archive/lhaCodecState.h"
#include "archive/lhaMethods.h"

namespace {
constexpr uint8_t Escape = 0x94;
}

// An escape byte is followed by a count: 0 stands for the escape byte itself, n for n - 1 more
// copies of the byte before the escape.
void RleDecode(TCompLHAThreadSafety& io, uint32_t originalSize) {
  uint32_t done = 0;
  uint8_t previous = 0;
  while (done < originalSize) {
    const uint8_t b = io.ReadByte();
    if (io.EndOfInput())
      break;
    if (b != Escape) {
      io.WriteByte(b);
      ++done;
    } else {
      const uint8_t n = io.ReadByte();
      if (io.EndOfInput())
        break;
      if (n == 0) {
        io.WriteByte(Escape);
        ++done;
      } else {
        for (int k = 1; k < n && done < originalSize; ++k, ++done)
          io.WriteByte(previous);
      }
    }
    previous = b;
  }
}
