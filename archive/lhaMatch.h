// The string matcher of the LZ encoders: a sliding text buffer of two windows plus the look-ahead,
// and hash chains over three-byte prefixes. The nearest candidates come first in a chain, so of
// equally long matches the nearest is found.
#pragma once

#include "archive/lhaCodecState.h"

#include <cstdint>
#include <cstring>
#include <vector>

struct TLzMatch {
  int length = 0;
  int distance = 0; // 1 = the byte just before
};

template <int DicSize, int MaxMatch, int MaxDistance>
class TLzMatcher {
public:
  static constexpr int HashBits = 15;
  static constexpr int HashSize = 1 << HashBits;
  static constexpr int Capacity = 2 * DicSize + MaxMatch;
  static constexpr int Padding = 16; // lets the comparison read whole words near the end

  TLzMatcher(TCompLHAThreadSafety& io, int maxChain)
      : io(io), maxChain(maxChain), text(Capacity + Padding, 0), head(HashSize, -1),
        prev(DicSize, -1) {}

  // Puts bytes in front of the input that the decoder also starts with (its pre-filled window).
  void Preload(const uint8_t* bytes, int n) {
    std::memcpy(text.data(), bytes, static_cast<std::size_t>(n));
    end = n;
    pos = n;
  }

  // Makes sure at least MaxMatch bytes follow pos, or everything that is left of the input.
  void Fill() {
    if (inputDone || end - pos >= MaxMatch)
      return;
    if (end == Capacity)
      Slide();
    const std::size_t want = static_cast<std::size_t>(Capacity - end);
    const std::size_t got = io.ReadBlock(text.data() + end, want);
    end += static_cast<int>(got);
    if (got < want)
      inputDone = true;
  }

  void Insert(int i) {
    const uint32_t h = Hash(i);
    prev[i & (DicSize - 1)] = head[h];
    head[h] = i;
  }

  // The longest match for the string at i among earlier positions (at most maxChain tried).
  TLzMatch Find(int i) const {
    TLzMatch best;
    const int avail = end - i;
    const int maxLen = avail < MaxMatch ? avail : MaxMatch;
    if (maxLen < 3)
      return best;
    int bestLen = 2;
    const uint8_t* const cur = text.data() + i;
    int cand = head[Hash(i)];
    for (int chain = maxChain; cand >= 0 && chain > 0; --chain) {
      const int distance = i - cand;
      if (distance > MaxDistance)
        break;
      const uint8_t* const old = text.data() + cand;
      if (old[bestLen] == cur[bestLen] && old[0] == cur[0] && old[1] == cur[1]) {
        const int len = MatchLength(old, cur, maxLen);
        if (len > bestLen) {
          bestLen = len;
          best.length = len;
          best.distance = distance;
          if (len == maxLen)
            break;
        }
      }
      cand = prev[cand & (DicSize - 1)];
    }
    return best;
  }

  const uint8_t* Text() const { return text.data(); }
  int pos = 0; // the next byte to code
  int End() const { return end; }

private:
  uint32_t Hash(int i) const {
    const uint8_t* p = text.data() + i;
    const uint32_t v = (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
    return (v * 2654435761u) >> (32 - HashBits);
  }

  static int MatchLength(const uint8_t* a, const uint8_t* b, int maxLen) {
    int n = 0;
    while (n + 8 <= maxLen) {
      uint64_t x, y;
      std::memcpy(&x, a + n, 8);
      std::memcpy(&y, b + n, 8);
      if (x != y)
        return n + (__builtin_ctzll(x ^ y) >> 3);
      n += 8;
    }
    while (n < maxLen && a[n] == b[n])
      ++n;
    return n;
  }

  // Drops the older window: the text moves down by DicSize and so do all remembered positions.
  void Slide() {
    std::memmove(text.data(), text.data() + DicSize, static_cast<std::size_t>(end - DicSize));
    end -= DicSize;
    pos -= DicSize;
    for (int& h : head)
      h = h >= DicSize ? h - DicSize : -1;
    for (int& p : prev)
      p = p >= DicSize ? p - DicSize : -1;
  }

  TCompLHAThreadSafety& io;
  const int maxChain;
  std::vector<uint8_t> text;
  std::vector<int> head;
  std::vector<int> prev;
  int end = 0;
  bool inputDone = false;
};
