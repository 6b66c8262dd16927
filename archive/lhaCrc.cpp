#include "archive/lhaCrc.h"

#include <array>

namespace {

struct TCrcTables {
  // Eight tables so that the bulk update can take eight bytes per step.
  std::array<std::array<uint16_t, 256>, 8> t{};
  TCrcTables() {
    for (int i = 0; i < 256; ++i) {
      uint16_t c = static_cast<uint16_t>(i);
      for (int k = 0; k < 8; ++k)
        c = (c & 1) ? static_cast<uint16_t>((c >> 1) ^ 0xA001) : static_cast<uint16_t>(c >> 1);
      t[0][i] = c;
    }
    for (int i = 0; i < 256; ++i)
      for (int k = 1; k < 8; ++k)
        t[k][i] = static_cast<uint16_t>((t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF]);
  }
};

const TCrcTables& CrcTables() {
  static const TCrcTables tables;
  return tables;
}

} // namespace

uint16_t LhaCrc16(uint16_t crc, const void* data, std::size_t n) {
  const auto& t = CrcTables().t;
  auto p = static_cast<const uint8_t*>(data);
  while (n >= 8) {
    crc = static_cast<uint16_t>(t[7][(crc ^ p[0]) & 0xFF] ^ t[6][((crc >> 8) ^ p[1]) & 0xFF] ^
                                t[5][p[2]] ^ t[4][p[3]] ^ t[3][p[4]] ^ t[2][p[5]] ^ t[1][p[6]] ^
                                t[0][p[7]]);
    p += 8;
    n -= 8;
  }
  while (n--)
    crc = static_cast<uint16_t>((crc >> 8) ^ t[0][(crc ^ *p++) & 0xFF]);
  return crc;
}

namespace {

// A linear map of 16-bit CRC values, as the images of the 16 single bits.
using TCrcMap = std::array<uint16_t, 16>;

uint16_t ApplyMap(const TCrcMap& m, uint16_t v) {
  uint16_t r = 0;
  for (int i = 0; v != 0; ++i, v >>= 1)
    if (v & 1)
      r ^= m[static_cast<std::size_t>(i)];
  return r;
}

TCrcMap Squared(const TCrcMap& m) {
  TCrcMap r{};
  for (std::size_t i = 0; i < 16; ++i)
    r[i] = ApplyMap(m, m[i]);
  return r;
}

} // namespace

// Going on over B from the CRC of A is the CRC of B from 0 plus what A's CRC becomes over as many
// zero bytes; that part is a linear map of A's CRC, raised to B's length by squaring.
uint16_t LhaCrc16Combine(uint16_t crcA, uint16_t crcB, uint64_t lengthB) {
  TCrcMap zeroBit{};
  zeroBit[0] = 0xA001;
  for (std::size_t i = 1; i < 16; ++i)
    zeroBit[i] = static_cast<uint16_t>(1u << (i - 1));
  TCrcMap power = Squared(Squared(Squared(zeroBit))); // one zero byte
  uint16_t shifted = crcA;
  for (uint64_t n = lengthB; n != 0 && shifted != 0; n >>= 1) {
    if (n & 1)
      shifted = ApplyMap(power, shifted);
    power = Squared(power);
  }
  return static_cast<uint16_t>(shifted ^ crcB);
}
