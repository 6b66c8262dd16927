// Helpers of the archive container tests: hand-made archive bytes and small file utilities.
#pragma once

#include "archive/lhaCodec.h"
#include "archive/lhaCrc.h"
#include "common/testSupport.h"

#include <cstdint>
#include <filesystem>
#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace rovanta::test {

inline void AppendLe16(std::string& s, uint16_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>(v >> 8));
}

inline void AppendLe32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i)
    s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

inline uint8_t HeaderSum(const std::string& archive, std::size_t headerStart) {
  unsigned size = static_cast<unsigned char>(archive[headerStart]);
  unsigned sum = 0;
  for (unsigned i = 0; i < size; ++i)
    sum += static_cast<unsigned char>(archive[headerStart + 2 + i]);
  return static_cast<uint8_t>(sum & 0xFF);
}

// A stored (-lh0-) entry with a level 0 header, written by hand so that any name and level byte
// can be tried.
inline std::string StoredEntryLevel0(const std::string& name, const std::string& data,
                                     uint8_t levelByte = 0) {
  std::string h;
  h.push_back(static_cast<char>(22 + name.size()));
  h.push_back('\0');
  h += "-lh0-";
  AppendLe32(h, static_cast<uint32_t>(data.size()));
  AppendLe32(h, static_cast<uint32_t>(data.size()));
  AppendLe16(h, 0x6000);                    // 12:00:00
  AppendLe16(h, (24 << 9) | (1 << 5) | 15); // 15 January 2004
  h.push_back('\x20');
  h.push_back(static_cast<char>(levelByte));
  h.push_back(static_cast<char>(name.size()));
  h += name;
  AppendLe16(h, LhaCrc16(0, data.data(), data.size()));
  h[1] = static_cast<char>(HeaderSum(h, 0));
  return h + data;
}

// A stored entry with a level 1 header whose first extended header is given raw (type, data and
// next-size field), with a declared size that may be wrong on purpose.
inline std::string StoredEntryLevel1(const std::string& name, const std::string& data,
                                     const std::string& extended, uint16_t firstExtendedSize) {
  std::string h;
  h.push_back(static_cast<char>(25 + name.size()));
  h.push_back('\0');
  h += "-lh0-";
  AppendLe32(h, static_cast<uint32_t>(data.size() + extended.size()));
  AppendLe32(h, static_cast<uint32_t>(data.size()));
  AppendLe16(h, 0x6000);
  AppendLe16(h, (24 << 9) | (1 << 5) | 15);
  h.push_back('\x20');
  h.push_back('\x01');
  h.push_back(static_cast<char>(name.size()));
  h += name;
  AppendLe16(h, LhaCrc16(0, data.data(), data.size()));
  h.push_back('M');
  AppendLe16(h, firstExtendedSize);
  h[1] = static_cast<char>(HeaderSum(h, 0));
  return h + extended + data;
}

inline std::string RandomBytes(std::size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  std::string s(n, '\0');
  for (auto& c : s)
    c = static_cast<char>(gen() & 0xFF);
  return s;
}

inline std::string TextBytes(std::size_t n) {
  static const char* const words[] = {"fuel ",    "service ", "odometer ", "gallons ",
                                      "invoice ", "station ", "12.50 ",    "\r\n"};
  std::string s;
  unsigned i = 0;
  while (s.size() < n)
    s += words[(i++ * 7) % 8];
  s.resize(n);
  return s;
}

// Every file below root, as paths relative to it.
inline std::vector<std::string> FilesBelow(const std::filesystem::path& root) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root))
    out.push_back(std::filesystem::relative(e.path(), root).string());
  std::sort(out.begin(), out.end());
  return out;
}

} // namespace rovanta::test
