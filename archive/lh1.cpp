// -lh1-: LZ77 over a 4,096-byte window with one adaptive Huffman code for literals and match
// lengths, and a fixed code for the upper six bits of each match position.
#include "archive/lhaBits.h"
#include "archive/lhaCodecState.h"
#include "archive/lhaMatch.h"
#include "archive/lhaMethods.h"
#include "archive/lhaWindow.h"

#include <array>
#include <cstring>
#include <memory>

namespace {

constexpr int WindowSize = 4096;
constexpr int LookAhead = 60;
constexpr int StartPos = WindowSize - LookAhead; // 4,036: the window before it holds spaces
constexpr int Threshold = 3;
constexpr int NChar = 256 + LookAhead - Threshold + 1; // 314 symbols
constexpr int TreeSize = 2 * NChar - 1;                // 627 nodes
constexpr int Root = TreeSize - 1;
constexpr unsigned RebuildFreq = 0x8000;
constexpr int MaxChain = 256;

// Lengths of the fixed code for the upper six position bits; the codes themselves are canonical
// (shorter first, in order).
constexpr std::array<uint8_t, 64> PositionLen = {
    3, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7,
    7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8};

struct TPositionCode {
  std::array<uint8_t, 64> code{};   // right-aligned, PositionLen bits
  std::array<uint8_t, 256> upper{}; // by the next 8 bits: the upper six bits
  TPositionCode() {
    unsigned c = 0;
    int len = PositionLen[0];
    for (int i = 0; i < 64; ++i) {
      c <<= PositionLen[i] - len;
      len = PositionLen[i];
      code[i] = static_cast<uint8_t>(c);
      const unsigned first = c << (8 - len);
      for (unsigned k = 0; k < (1u << (8 - len)); ++k)
        upper[first + k] = static_cast<uint8_t>(i);
      ++c;
    }
  }
};

const TPositionCode& PositionCode() {
  static const TPositionCode table;
  return table;
}

// The adaptive Huffman tree. Nodes are kept in ascending order of frequency; son[n] is the left
// child of an inner node (its sibling follows it) or TreeSize + symbol for a leaf, and parent maps
// nodes and (at TreeSize + symbol) leaves to their parent position.
class TAdaptiveHuffman {
public:
  TAdaptiveHuffman() {
    for (int i = 0; i < NChar; ++i) {
      freq[i] = 1;
      son[i] = i + TreeSize;
      parent[i + TreeSize] = i;
    }
    for (int i = 0, j = NChar; j <= Root; i += 2, ++j) {
      freq[j] = freq[i] + freq[i + 1];
      son[j] = i;
      parent[i] = parent[i + 1] = j;
    }
    freq[TreeSize] = 0xFFFF; // stops the search in Update
    parent[Root] = 0;
  }

  void Encode(TBitWriter& out, int c) {
    uint64_t code = 0;
    int n = 0;
    for (int k = parent[c + TreeSize]; k != Root; k = parent[k])
      code |= static_cast<uint64_t>(k & 1) << n++;
    // A path cannot reach 32 bits: that needs a root frequency far above the rebuild limit.
    out.Put(n, static_cast<uint32_t>(code));
    Update(c);
  }

  int Decode(TBitReader& in) {
    int c = son[Root];
    while (c < TreeSize)
      c = son[c + static_cast<int>(in.Get(1))];
    c -= TreeSize;
    Update(c);
    return c;
  }

private:
  void Update(int c) {
    if (freq[Root] == RebuildFreq)
      Rebuild();
    c = parent[c + TreeSize];
    do {
      const unsigned k = ++freq[c];
      int l = c + 1;
      if (k > freq[l]) {
        while (k > freq[++l]) {
        }
        --l;
        freq[c] = freq[l];
        freq[l] = k;
        const int i = son[c];
        parent[i] = l;
        if (i < TreeSize)
          parent[i + 1] = l;
        const int j = son[l];
        son[l] = i;
        parent[j] = c;
        if (j < TreeSize)
          parent[j + 1] = c;
        son[c] = j;
        c = l;
      }
      c = parent[c];
    } while (c != 0);
  }

  // Halves every leaf frequency (rounding up) and builds the tree again from the leaves.
  void Rebuild() {
    int j = 0;
    for (int i = 0; i < TreeSize; ++i) {
      if (son[i] >= TreeSize) {
        freq[j] = (freq[i] + 1) / 2;
        son[j] = son[i];
        ++j;
      }
    }
    for (int i = 0, k = NChar; k < TreeSize; i += 2, ++k) {
      const unsigned f = freq[i] + freq[i + 1];
      int at = k;
      while (f < freq[at - 1])
        --at;
      std::memmove(&freq[at + 1], &freq[at], sizeof freq[0] * static_cast<std::size_t>(k - at));
      std::memmove(&son[at + 1], &son[at], sizeof son[0] * static_cast<std::size_t>(k - at));
      freq[at] = f;
      son[at] = i;
    }
    for (int i = 0; i < TreeSize; ++i) {
      const int k = son[i];
      parent[k] = i;
      if (k < TreeSize)
        parent[k + 1] = i;
    }
  }

  std::array<unsigned, TreeSize + 1> freq{};
  std::array<int, TreeSize> son{};
  std::array<int, TreeSize + NChar> parent{};
};

class TLh1Decoder {
public:
  explicit TLh1Decoder(TCompLHAThreadSafety& io) : io(io), in(io), window(io, StartPos) {}

  void Run(uint32_t originalSize) {
    const auto& pc = PositionCode();
    uint32_t done = 0;
    while (done < originalSize && !io.InputOverrun()) {
      const int c = huff.Decode(in);
      if (c < 256) {
        window.Put(static_cast<uint8_t>(c));
        ++done;
        continue;
      }
      const int upper = pc.upper[in.Peek(8)];
      in.Skip(PositionLen[upper]);
      const uint32_t distance = ((static_cast<uint32_t>(upper) << 6) | in.Get(6)) + 1;
      uint32_t length = static_cast<uint32_t>(c - 256 + Threshold);
      if (length > originalSize - done)
        length = originalSize - done;
      window.Copy(distance, length);
      done += length;
    }
    window.Flush();
  }

private:
  TCompLHAThreadSafety& io;
  TBitReader in;
  TAdaptiveHuffman huff;
  TLzWindow<WindowSize, LookAhead> window;
};

class TLh1Encoder {
public:
  explicit TLh1Encoder(TCompLHAThreadSafety& io) : out(io), matcher(io, MaxChain) {}

  void Run() {
    // Our decoder starts with a window of spaces, but other -lh1- decoders do not all agree on
    // what the window holds before the first byte. Matches therefore only ever refer to bytes of
    // this file, so that every decoder expands our data alike.
    auto& mt = matcher;
    mt.Fill();
    if (mt.End() == 0)
      return;
    const auto& pc = PositionCode();
    while (mt.pos < mt.End()) {
      const TLzMatch m = mt.Find(mt.pos);
      mt.Insert(mt.pos);
      if (m.length < Threshold) {
        huff.Encode(out, mt.Text()[mt.pos]);
        ++mt.pos;
        mt.Fill();
        continue;
      }
      huff.Encode(out, 256 + m.length - Threshold);
      const unsigned d = static_cast<unsigned>(m.distance - 1);
      out.Put(PositionLen[d >> 6], pc.code[d >> 6]);
      out.Put(6, d & 63);
      ++mt.pos;
      mt.Fill();
      for (int k = 1; k < m.length; ++k) {
        mt.Insert(mt.pos);
        ++mt.pos;
        mt.Fill();
      }
    }
    out.FlushPartialByte();
  }

private:
  TBitWriter out;
  // Distances stay within the part of the window that the look-ahead does not overwrite.
  TLzMatcher<WindowSize, LookAhead, WindowSize - LookAhead> matcher;
  TAdaptiveHuffman huff;
};

} // namespace

void Lh1Encode(TCompLHAThreadSafety& io) {
  auto encoder = std::make_unique<TLh1Encoder>(io);
  encoder->Run();
}

void Lh1Decode(TCompLHAThreadSafety& io, uint32_t originalSize) {
  if (originalSize == 0)
    return;
  auto decoder = std::make_unique<TLh1Decoder>(io);
  decoder->Run(originalSize);
}
