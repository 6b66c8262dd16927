// Little-endian numbers of archive headers and segment records.
#pragma once

#include <cstdint>
#include <string>

namespace lhabytes {

// Reads byte by byte, so p needs no alignment: 34 12 gives 0x1234.
inline uint16_t Le16(const void* p) {
  auto* b = static_cast<const unsigned char*>(p);
  return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

inline uint32_t Le32(const void* p) {
  auto* b = static_cast<const unsigned char*>(p);
  // Widened before shifting, as a top byte of 0x80 or more would overflow int.
  return static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
         (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
}

inline void PutLe16(std::string& s, uint16_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>(v >> 8));
}

// Appends exactly four bytes, lowest first: 0x12345678 becomes 78 56 34 12.
inline void PutLe32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i)
    s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

} // namespace lhabytes
