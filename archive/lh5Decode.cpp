// The -lh5- decoder: reads each block's code tables, then its symbols into the window.
#include "archive/lh5Format.h"
#include "archive/lh5Huffman.h"
#include "archive/lhaBits.h"
#include "archive/lhaCodecState.h"
#include "archive/lhaMethods.h"
#include "archive/lhaWindow.h"

#include <algorithm>
#include <array>
#include <memory>

using namespace lh5;

namespace {

// The literal/length decoder looks up 10 bits at once; longer codes go on through a tree. Blocks
// are often a few hundred symbols, and filling a larger table for each costs more than it saves.
constexpr int CTableBits = 10;
constexpr int PTTableBits = 8;

[[noreturn]] void BadTable() {
  throw ELZHBadDecodeTable("Bad decode table in archive!");
}

// ---------------------------------------------------------------------------------------------
// Decoding tables

// A direct table of tableBits bits; longer codes continue in a binary tree whose nodes are
// numbered from n upwards.
template <int N, int TableBits> struct TDecodeTable {
  std::array<uint16_t, 1 << TableBits> table{};
  std::array<uint16_t, 2 * N> left{};
  std::array<uint16_t, 2 * N> right{};
  std::array<uint8_t, N> len{};

  // Builds the table from len[0..n); fails unless the lengths make a complete code.
  void Build(int n) {
    std::array<int, MaxCodeLen + 1> count{};
    for (int i = 0; i < n; ++i) {
      if (len[i] > MaxCodeLen)
        BadTable();
      ++count[len[i]];
    }
    uint32_t kraft = 0;
    for (int l = 1; l <= MaxCodeLen; ++l)
      kraft += static_cast<uint32_t>(count[l]) << (MaxCodeLen - l);
    if (kraft != (1u << MaxCodeLen))
      BadTable();

    std::array<uint16_t, N> code{};
    MakeCodes(n, len.data(), code.data());
    // Shorter codes come first, so the codes of up to TableBits bits fill the table's first
    // entries; only the entries after them, where the longer codes begin, start out unset.
    constexpr uint16_t Unset = 0xFFFF;
    uint32_t shortEnd = 0;
    for (int l = 1; l <= TableBits; ++l)
      shortEnd += static_cast<uint32_t>(count[l]) << (TableBits - l);
    std::fill(table.begin() + shortEnd, table.end(), Unset);
    int avail = n;
    for (int s = 0; s < n; ++s) {
      const int l = len[s];
      if (l == 0)
        continue;
      if (l <= TableBits) {
        const int first = code[s] << (TableBits - l);
        std::fill_n(table.begin() + first, 1 << (TableBits - l), static_cast<uint16_t>(s));
        continue;
      }
      uint16_t* p = &table[code[s] >> (l - TableBits)];
      for (int b = l - TableBits - 1; b >= 0; --b) {
        if (*p == Unset) {
          if (avail >= 2 * N)
            BadTable();
          left[avail] = right[avail] = Unset;
          *p = static_cast<uint16_t>(avail++);
        } else if (*p < n) {
          BadTable();
        }
        p = ((code[s] >> b) & 1) ? &right[*p] : &left[*p];
      }
      *p = static_cast<uint16_t>(s);
    }
  }

  // Sets every entry to the one symbol of a code that takes no bits.
  void Single(int n, int symbol) {
    len.fill(0);
    (void)n;
    table.fill(static_cast<uint16_t>(symbol));
  }

  int Decode(TBitReader& in, int n) const {
    int c = table[in.Peek(TableBits)];
    if (c >= n) {
      const uint32_t x = in.Peek(MaxCodeLen);
      uint32_t mask = 1u << (MaxCodeLen - 1 - TableBits);
      do {
        if (mask == 0 || c >= 2 * N)
          BadTable();
        c = (x & mask) ? right[c] : left[c];
        mask >>= 1;
      } while (c >= n);
    }
    in.Skip(len[c]);
    return c;
  }
};

// ---------------------------------------------------------------------------------------------
// Decoder

class TLh5Decoder {
public:
  explicit TLh5Decoder(TCompLHAThreadSafety& io) : io(io), in(io), window(io, 0) {}

  void Run(uint32_t originalSize) {
    uint32_t done = 0;
    unsigned blockLeft = 0;
    while (done < originalSize) {
      if (io.InputOverrun())
        break;
      if (blockLeft == 0) {
        blockLeft = in.Get(16);
        ReadPtLengths(NT, TBit, 3, tTable);
        ReadCLengths();
        ReadPtLengths(NP, PBit, -1, pTable);
        continue;
      }
      --blockLeft;
      const int c = cTable.Decode(in, NC);
      if (c < 256) {
        window.Put(static_cast<uint8_t>(c));
        ++done;
        continue;
      }
      uint32_t length = static_cast<uint32_t>(c - 256 + Threshold);
      int p = pTable.Decode(in, NP);
      if (p > 1)
        p = (1 << (p - 1)) + static_cast<int>(in.Get(p - 1));
      if (length > originalSize - done)
        length = originalSize - done;
      window.Copy(static_cast<uint32_t>(p) + 1, length);
      done += length;
    }
    window.Flush();
  }

private:
  template <int N>
  void ReadPtLengths(int nn, int nbit, int special, TDecodeTable<N, PTTableBits>& t) {
    const int n = static_cast<int>(in.Get(nbit));
    if (n == 0) {
      const int c = static_cast<int>(in.Get(nbit));
      if (c >= nn)
        BadTable();
      t.Single(nn, c);
      return;
    }
    if (n > nn)
      BadTable();
    int i = 0;
    while (i < n) {
      int c = static_cast<int>(in.Peek(3));
      if (c == 7) {
        const uint32_t x = in.Peek(16);
        for (uint32_t mask = 1u << 12; x & mask; mask >>= 1)
          ++c;
        if (c > MaxCodeLen)
          BadTable();
        in.Skip(c - 3);
      } else {
        in.Skip(3);
      }
      t.len[i++] = static_cast<uint8_t>(c);
      if (i == special) {
        int zeros = static_cast<int>(in.Get(2));
        while (zeros-- > 0 && i < nn)
          t.len[i++] = 0;
      }
    }
    while (i < nn)
      t.len[i++] = 0;
    t.Build(nn);
  }

  void ReadCLengths() {
    const int n = static_cast<int>(in.Get(CBit));
    if (n == 0) {
      const int c = static_cast<int>(in.Get(CBit));
      if (c >= NC)
        BadTable();
      cTable.Single(NC, c);
      return;
    }
    if (n > NC)
      BadTable();
    int i = 0;
    while (i < n) {
      const int c = tTable.Decode(in, NT);
      if (c <= 2) {
        int zeros = c == 0   ? 1
                    : c == 1 ? static_cast<int>(in.Get(4)) + 3
                             : static_cast<int>(in.Get(CBit)) + 20;
        if (zeros > NC - i)
          BadTable();
        while (zeros-- > 0)
          cTable.len[i++] = 0;
      } else {
        cTable.len[i++] = static_cast<uint8_t>(c - 2);
      }
    }
    while (i < NC)
      cTable.len[i++] = 0;
    cTable.Build(NC);
  }

  TCompLHAThreadSafety& io;
  TBitReader in;
  TLzWindow<DicSize, MaxMatch> window;
  TDecodeTable<NC, CTableBits> cTable;
  TDecodeTable<NT, PTTableBits> tTable;
  TDecodeTable<NP, PTTableBits> pTable;
};

} // namespace

void Lh5Decode(TCompLHAThreadSafety& io, uint32_t originalSize) {
  if (originalSize == 0)
    return;
  auto decoder = std::make_unique<TLh5Decoder>(io);
  decoder->Run(originalSize);
}
