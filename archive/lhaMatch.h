// The string matcher of the LZ encoders: a sliding text buffer of two windows plus the look-ahead,
// and hash chains over three-byte prefixes. The nearest candidates come first in a chain, so of
// equally long matches the nearest is found.
#pragma once

#include "archive/lhaCodecState.h"

#include <array>
#include <cstdint>
#include <cstring>

struct TLzMatch {
  int length = 0;
  int distance = 0; // 1 = the byte just before
};

template <int DicSize, int MaxMatch, int MaxDistance> class TLzMatcher {
public:
  static constexpr int HashBits = 15;
  static constexpr int HashSize = 1 << HashBits;
  // The buffer holds one window, room to read ahead, and one longest match. Reading ahead in large
  // steps means the text and the chains are moved down rarely (moving them costs as much for a
  // small step as for a large one).
  static constexpr int SlideSize = DicSize >= 65536 ? DicSize : 65536 / DicSize * DicSize;
  static constexpr int Capacity = DicSize + SlideSize + MaxMatch;
  static constexpr int Padding = 16;  // lets the comparison read whole words near the end
  static constexpr int MaxRounds = 4; // further chains tried after a cut one

  TLzMatcher(TCompLHAThreadSafety& io, int maxChain, int niceLen = MaxMatch)
      : io(io), maxChain(maxChain), niceLen(niceLen) {
    head.fill(-1);
    prev.fill(-1);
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

  // The longest match for the string at i among earlier positions (at most maxChain tried per
  // chain). Of equally long matches the nearest is kept; a match of niceLen bytes ends the search.
  //
  // Where a chain is too long to walk to its end (inside long runs of one byte, say, where every
  // position has the same three-byte prefix), the search goes on in the chain of the three bytes
  // that end one past the best match so far: any longer match must agree there too, and that chain
  // is usually far shorter.
  TLzMatch Find(int i) const {
    TLzMatch best;
    const int avail = end - i;
    const int maxLen = avail < MaxMatch ? avail : MaxMatch;
    if (maxLen < 3)
      return best;
    int bestLen = 2;
    bool cut = Search(i, 0, head[Hash(i)], maxLen, bestLen, best);
    for (int round = 0;
         cut && best.length > 0 && bestLen < maxLen && bestLen < niceLen && round < MaxRounds;
         ++round) {
      const int before = bestLen;
      const int offset = bestLen - 2;
      cut = Search(i, offset, head[Hash(i + offset)], maxLen, bestLen, best);
      if (bestLen == before)
        break;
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

  // Walks one chain whose entries are offset bytes into their candidate strings; returns whether
  // the walk was cut short by the chain limit.
  bool Search(int i, int offset, int p, int maxLen, int& bestLen, TLzMatch& best) const {
    const uint8_t* const cur = text.data() + i;
    // A candidate can only be longer than the best so far if it agrees at both ends of it; two
    // bytes at a time are compared there before the whole string.
    const uint16_t curStart = Load16(cur);
    uint16_t curEnd = Load16(cur + bestLen - 1);
    // Entries below this lie beyond the window or before the text.
    const int lowest = (i > MaxDistance ? i - MaxDistance : 0) + offset;
    for (int chain = maxChain; p >= lowest; p = prev[p & (DicSize - 1)]) {
      if (chain-- == 0)
        return true;
      const int cand = p - offset;
      const uint8_t* const old = text.data() + cand;
      if (Load16(old + bestLen - 1) != curEnd || Load16(old) != curStart)
        continue;
      const int len = MatchLength(old, cur, maxLen);
      if (len > bestLen) {
        bestLen = len;
        best.length = len;
        best.distance = i - cand;
        if (len >= maxLen || len >= niceLen)
          return false;
        curEnd = Load16(cur + bestLen - 1);
      }
    }
    return false;
  }

  static uint16_t Load16(const uint8_t* p) {
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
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

  // Drops what lies beyond the window: the text moves down by SlideSize and so do all remembered
  // positions. The caller keeps at least DicSize bytes before pos, so nothing a match may still
  // refer to is lost.
  void Slide() {
    std::memmove(text.data(), text.data() + SlideSize, static_cast<std::size_t>(end - SlideSize));
    end -= SlideSize;
    pos -= SlideSize;
    for (int& h : head)
      h = h >= SlideSize ? h - SlideSize : -1;
    for (int& p : prev)
      p = p >= SlideSize ? p - SlideSize : -1;
  }

  TCompLHAThreadSafety& io;
  const int maxChain;
  const int niceLen; // a match this long ends the search
  // Kept inside the object, so that an encoder made again in the same memory takes none afresh.
  std::array<uint8_t, Capacity + Padding> text{};
  std::array<int, HashSize> head;
  std::array<int, DicSize> prev;
  int end = 0;
  bool inputDone = false;
};
