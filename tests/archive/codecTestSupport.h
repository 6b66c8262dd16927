// Shared helpers of the codec tests: sample inputs and one-call compress/expand over strings.
#pragma once

#include "archive/lhaCodec.h"

#include <cstdint>
#include <random>
#include <sstream>
#include <string>

namespace rovanta::test {

// Word salad with the repetition of ordinary text.
inline std::string SampleText(std::size_t size, unsigned seed = 7) {
  static const char* const words[] = {"fuel",  "service", "odometer",  "station", "gallons",
                                      "the",   "vehicle", "insurance", "oil",     "change",
                                      "tires", "and",     "of",        "12.50",   "2004\n"};
  std::mt19937 rng(seed);
  std::string s;
  while (s.size() < size) {
    s += words[rng() % std::size(words)];
    s += ' ';
  }
  s.resize(size);
  return s;
}

inline std::string RandomBytes(std::size_t size, unsigned seed = 11) {
  std::mt19937 rng(seed);
  std::string s(size, '\0');
  for (auto& c : s)
    c = static_cast<char>(rng());
  return s;
}

struct TPacked {
  std::string data;
  uint16_t crc = 0;
  int method = 0;
};

inline TPacked Compress(TLhaCodec& codec, const std::string& input, int method) {
  std::istringstream src(input);
  std::ostringstream dest;
  TPacked p;
  p.method = method;
  const uint32_t size = codec.CompressStream(dest, src, p.method, p.crc);
  p.data = dest.str();
  if (size != p.data.size())
    throw std::runtime_error("packed size differs from the bytes written");
  return p;
}

inline TPacked Compress(const std::string& input, int method, const std::string& password = "") {
  TLhaCodec codec;
  codec.password = password;
  return Compress(codec, input, method);
}

// Compresses without the limit of the input size (a tiny or random input may pack larger): the
// run is told of more input than the stream holds and ends at the stream's end.
inline TPacked CompressUnbounded(const std::string& input, int method) {
  std::istringstream src(input);
  std::ostringstream dest;
  TLhaCodec codec;
  TPacked p;
  p.method = method;
  codec.RunCodec(dest, src, false, false, method, 0, static_cast<uint32_t>(input.size() * 2 + 64),
                 p.crc);
  p.data = dest.str();
  return p;
}

// Expands and checks like the archive does; throws the codec's errors.
inline std::string Expand(TLhaCodec& codec, const TPacked& p, uint32_t originalSize,
                          bool encrypted = false) {
  std::istringstream src(p.data);
  std::ostringstream dest;
  codec.ExpandStream(dest, src, encrypted, p.method, p.crc, originalSize,
                     static_cast<uint32_t>(p.data.size()));
  return dest.str();
}

inline std::string Expand(const TPacked& p, uint32_t originalSize) {
  TLhaCodec codec;
  return Expand(codec, p, originalSize);
}

} // namespace rovanta::test
