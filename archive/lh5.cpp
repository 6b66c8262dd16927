// -lh5-: LZ77 over an 8,192-byte window with static Huffman codes sent per block.
//
// A block starts with its symbol count (16 bits), then the code lengths of the length code, the
// literal/length code lengths coded with it, the position code lengths, and the symbols. A code
// used by only one symbol is sent as a count of 0 followed by that symbol.
#include "archive/lhaBits.h"
#include "archive/lhaCodecState.h"
#include "archive/lhaMatch.h"
#include "archive/lhaWindow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int DicBits = 13;
constexpr int DicSize = 1 << DicBits;
constexpr int MaxMatch = 256;
constexpr int Threshold = 3;
constexpr int NC = 256 + MaxMatch - Threshold + 1; // 510 literal and length symbols
constexpr int NP = DicBits + 1;                    // 14 position symbols
constexpr int NT = 16 + 3;                         // 19 symbols of the length code
constexpr int CBit = 9;
constexpr int PBit = 4;
constexpr int TBit = 5;
constexpr int MaxCodeLen = 16;
constexpr int CTableBits = 12;
constexpr int PTTableBits = 8;

// Symbols are gathered in groups of this many and each group is cut into blocks where the
// statistics change (the tables' pages mix headers, offsets, records and free space).
constexpr int GroupSymbols = 16384;
// Block boundaries fall on multiples of this many symbols of the group; a block spans at most
// MaxBlockCells of them.
constexpr int CellSymbols = 256;
constexpr int GroupCells = GroupSymbols / CellSymbols;
constexpr int MaxBlockCells = 16;
constexpr int MaxChain = 64;
// Matches up to this length are checked against the price of their bytes as literals.
constexpr int PricedMatchMax = 4;
// Assumed code lengths of symbols the previous block did not use.
constexpr int UnusedCPrice = 14;
constexpr int UnusedPPrice = 8;

[[noreturn]] void BadTable() {
  throw ELZHBadDecodeTable("Bad decode table in archive!");
}

int BitLength(unsigned v) {
  int n = 0;
  while (v) {
    v >>= 1;
    ++n;
  }
  return n;
}

// ---------------------------------------------------------------------------------------------
// Code construction shared by both directions

// Canonical codes: shorter codes first, equal lengths in symbol order.
void MakeCodes(int n, const uint8_t* len, uint16_t* code) {
  std::array<uint32_t, MaxCodeLen + 2> next{};
  std::array<int, MaxCodeLen + 1> count{};
  for (int i = 0; i < n; ++i)
    ++count[len[i]];
  count[0] = 0;
  uint32_t c = 0;
  for (int l = 1; l <= MaxCodeLen; ++l) {
    c = (c + static_cast<uint32_t>(count[l - 1])) << 1;
    next[l] = c;
  }
  for (int i = 0; i < n; ++i)
    if (len[i])
      code[i] = static_cast<uint16_t>(next[len[i]]++);
}

// Huffman code lengths of at most 16 bits for the used symbols. Returns the number of symbols
// used; with fewer than two, all lengths are 0 and *single receives the symbol (or 0).
int MakeLengths(int n, const uint16_t* freq, uint8_t* len, int* single) {
  std::array<int, NC> syms{};
  int m = 0;
  for (int i = 0; i < n; ++i) {
    len[i] = 0;
    if (freq[i])
      syms[m++] = i;
  }
  *single = m == 1 ? syms[0] : 0;
  if (m < 2)
    return m;
  std::stable_sort(syms.begin(), syms.begin() + m, [&](int a, int b) { return freq[a] < freq[b]; });

  // Two-queue construction: leaves in ascending order, merged nodes appear in ascending order.
  std::array<uint32_t, 2 * NC> weight{};
  std::array<int, 2 * NC> parent{};
  for (int i = 0; i < m; ++i)
    weight[i] = freq[syms[i]];
  int leaf = 0, node = m, made = m;
  auto takeSmallest = [&]() {
    if (leaf < m && (node >= made || weight[leaf] <= weight[node]))
      return leaf++;
    return node++;
  };
  while (made < 2 * m - 1) {
    const int a = takeSmallest();
    const int b = takeSmallest();
    weight[made] = weight[a] + weight[b];
    parent[a] = parent[b] = made;
    ++made;
  }
  std::array<int, 2 * NC> depth{};
  depth[2 * m - 2] = 0;
  for (int i = 2 * m - 3; i >= 0; --i)
    depth[i] = depth[parent[i]] + 1;

  // Count codes per length, folding everything deeper than 16 into 16, then restore the Kraft
  // sum by lengthening the deepest shorter codes.
  std::array<int, MaxCodeLen + 1> count{};
  for (int i = 0; i < m; ++i)
    ++count[std::min(depth[i], MaxCodeLen)];
  uint32_t kraft = 0;
  for (int l = 1; l <= MaxCodeLen; ++l)
    kraft += static_cast<uint32_t>(count[l]) << (MaxCodeLen - l);
  while (kraft > (1u << MaxCodeLen)) {
    --count[MaxCodeLen];
    for (int l = MaxCodeLen - 1; l > 0; --l) {
      if (count[l]) {
        --count[l];
        count[l + 1] += 2;
        break;
      }
    }
    --kraft;
  }
  // The most frequent symbols (at the end of syms) get the shortest codes.
  int k = m - 1;
  for (int l = 1; l <= MaxCodeLen; ++l)
    for (int c = count[l]; c > 0; --c)
      len[syms[k--]] = static_cast<uint8_t>(l);
  return m;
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
    constexpr uint16_t Unset = 0xFFFF;
    table.fill(Unset);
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

// ---------------------------------------------------------------------------------------------
// Encoder

// f log2 f for every count a group of symbols can reach.
const std::vector<double>& FLogFTable() {
  static const std::vector<double> table = [] {
    std::vector<double> t(GroupSymbols + 1, 0.0);
    for (int k = 1; k <= GroupSymbols; ++k)
      t[static_cast<std::size_t>(k)] = k * std::log2(static_cast<double>(k));
    return t;
  }();
  return table;
}

class TLh5Encoder {
public:
  explicit TLh5Encoder(TCompLHAThreadSafety& io) : out(io), matcher(io, MaxChain) {}

  // Codes the input after its first lookBack bytes, which only enter the chains (the bytes before
  // a piece of a larger input, which its matches may refer to). The last piece of an input ends
  // with the closing bits; the others leave their last bits pending (PendingBits()).
  void Run(int lookBack = 0, bool closing = true) {
    auto& mt = matcher;
    mt.Fill();
    if (mt.End() == 0)
      return; // nothing at all, not even the closing bits
    for (; mt.pos < lookBack && mt.pos < mt.End(); mt.Fill())
      mt.Insert(mt.pos++);
    if (mt.pos == mt.End()) {
      if (closing)
        out.Put(7, 0);
      return;
    }
    const uint8_t* text = mt.Text();
    TLzMatch cur = FindAndInsert(mt.pos);
    while (mt.pos < mt.End()) {
      const TLzMatch last = cur;
      ++mt.pos;
      mt.Fill();
      text = mt.Text();
      cur = mt.pos < mt.End() ? FindAndInsert(mt.pos) : TLzMatch{};
      if (last.length < Threshold || cur.length > last.length) {
        OutputSymbol(text[mt.pos - 1], 0);
        continue;
      }
      OutputSymbol(256 + last.length - Threshold, last.distance - 1);
      // The rest of the match only enters the chains; the search resumes after it.
      for (int k = 0; k < last.length - 2; ++k) {
        ++mt.pos;
        mt.Fill();
        mt.Insert(mt.pos);
      }
      ++mt.pos;
      mt.Fill();
      cur = mt.pos < mt.End() ? FindAndInsert(mt.pos) : TLzMatch{};
    }
    SendGroup();
    if (closing)
      out.Put(7, 0);
  }

  int PendingCount() const { return out.PendingCount(); }
  uint8_t PendingBits() const { return out.PendingBits(); }

private:
  TLzMatch FindAndInsert(int i) {
    TLzMatch m = matcher.Find(i);
    matcher.Insert(i);
    if (havePrices && m.length >= Threshold && m.length <= PricedMatchMax && !WorthAMatch(i, m))
      m = TLzMatch{};
    return m;
  }

  // Whether a short match is cheaper than its bytes sent as literals, priced with the codes of
  // the previous block (a distant short match can cost more than the literals).
  bool WorthAMatch(int i, const TLzMatch& m) const {
    const int p = m.distance - 1;
    const int pc = BitLength(static_cast<unsigned>(p));
    const int matchBits = cPrice[256 + m.length - Threshold] + pPrice[pc] + (pc > 1 ? pc - 1 : 0);
    const uint8_t* t = matcher.Text() + i;
    int literalBits = 0;
    for (int k = 0; k < m.length; ++k)
      literalBits += cPrice[t[k]];
    return matchBits <= literalBits;
  }

  void UpdatePrices() {
    for (int i = 0; i < NC; ++i)
      cPrice[i] = cLen[i] ? cLen[i] : UnusedCPrice;
    for (int i = 0; i < NP; ++i)
      pPrice[i] = pLen[i] ? pLen[i] : UnusedPPrice;
    havePrices = true;
  }

  void OutputSymbol(int c, int p) {
    if (symbols == GroupSymbols)
      SendGroup();
    symC[symbols] = static_cast<uint16_t>(c);
    symP[symbols] = static_cast<uint16_t>(p);
    ++symbols;
  }

  // Sends the gathered symbols as the blocks that are estimated to take the fewest bits: a
  // shortest path over the cell boundaries, each block priced by the entropy of its two codes
  // and an estimate of its tables.
  void SendGroup() {
    if (symbols == 0)
      return;
    const int cells = (symbols + CellSymbols - 1) / CellSymbols;
    for (int k = 0; k < cells; ++k) {
      std::copy(cCount[k].begin(), cCount[k].end(), cCount[k + 1].begin());
      std::copy(pCount[k].begin(), pCount[k].end(), pCount[k + 1].begin());
      const int last = std::min(symbols, (k + 1) * CellSymbols);
      for (int i = k * CellSymbols; i < last; ++i) {
        const int c = symC[i];
        ++cCount[k + 1][c];
        if (c >= 256)
          ++pCount[k + 1][BitLength(symP[i])];
      }
    }
    std::array<double, GroupCells + 1> best{};
    std::array<int, GroupCells + 1> from{};
    for (int j = 1; j <= cells; ++j) {
      best[j] = -1;
      for (int i = std::max(0, j - MaxBlockCells); i < j; ++i) {
        const double cost = best[i] + BlockCost(i, j);
        if (best[j] < 0 || cost < best[j]) {
          best[j] = cost;
          from[j] = i;
        }
      }
    }
    std::array<int, GroupCells + 1> cuts{};
    int n = 0;
    for (int j = cells; j > 0; j = from[j])
      cuts[n++] = j;
    int begin = 0;
    while (n > 0) {
      const int end = std::min(symbols, cuts[--n] * CellSymbols);
      SendBlock(begin, end);
      begin = end;
    }
    symbols = 0;
  }

  // The estimated bits of the symbols of cells [i, j) sent as one block.
  double BlockCost(int i, int j) const {
    double bits = 16 + 19 * 4; // symbol count and the length code's table
    int cTotal = 0, pTotal = 0;
    double cSum = 0, pSum = 0;
    bool inZeros = false;
    for (int c = 0; c < NC; ++c) {
      const int f = cCount[j][c] - cCount[i][c];
      if (f == 0) {
        if (!inZeros)
          bits += 6; // a run of unused symbols
        inZeros = true;
        continue;
      }
      inZeros = false;
      bits += 4; // the symbol's code length
      cTotal += f;
      cSum += FLogF(f);
    }
    for (int c = 0; c < NP; ++c) {
      const int f = pCount[j][c] - pCount[i][c];
      bits += 3;
      pTotal += f;
      pSum += FLogF(f);
    }
    bits += FLogF(cTotal) - cSum + FLogF(pTotal) - pSum;
    return bits;
  }

  // f log2 f, from a table.
  double FLogF(int f) const { return fLogF[f]; }

  void SendBlock(int begin, int end) {
    cFreq.fill(0);
    pFreq.fill(0);
    for (int i = begin; i < end; ++i) {
      const int c = symC[i];
      ++cFreq[c];
      if (c >= 256)
        ++pFreq[BitLength(symP[i])];
    }
    int cSingle = 0, tSingle = 0, pSingle = 0;
    out.Put(16, static_cast<uint32_t>(end - begin));
    if (MakeLengths(NC, cFreq.data(), cLen.data(), &cSingle) >= 2) {
      MakeCodes(NC, cLen.data(), cCode.data());
      CountTFreq();
      if (MakeLengths(NT, tFreq.data(), tLen.data(), &tSingle) >= 2) {
        MakeCodes(NT, tLen.data(), tCode.data());
        WritePtLengths(NT, TBit, 3, tLen.data());
      } else {
        out.Put(TBit, 0);
        out.Put(TBit, static_cast<uint32_t>(tSingle));
      }
      WriteCLengths();
    } else {
      out.Put(TBit, 0);
      out.Put(TBit, 0);
      out.Put(CBit, 0);
      out.Put(CBit, static_cast<uint32_t>(cSingle));
    }
    if (MakeLengths(NP, pFreq.data(), pLen.data(), &pSingle) >= 2) {
      MakeCodes(NP, pLen.data(), pCode.data());
      WritePtLengths(NP, PBit, -1, pLen.data());
    } else {
      out.Put(PBit, 0);
      out.Put(PBit, static_cast<uint32_t>(pSingle));
    }

    for (int i = begin; i < end; ++i) {
      const int c = symC[i];
      out.Put(cLen[c], cCode[c]);
      if (c < 256)
        continue;
      const unsigned p = symP[i];
      const int pc = BitLength(p);
      out.Put(pLen[pc], pCode[pc]);
      if (pc > 1)
        out.Put(pc - 1, p & ((1u << (pc - 1)) - 1));
    }
    UpdatePrices();
  }

  void CountTFreq() {
    tFreq.fill(0);
    int n = NC;
    while (n > 0 && cLen[n - 1] == 0)
      --n;
    int i = 0;
    while (i < n) {
      const int k = cLen[i++];
      if (k != 0) {
        ++tFreq[k + 2];
        continue;
      }
      int run = 1;
      while (i < n && cLen[i] == 0) {
        ++i;
        ++run;
      }
      if (run <= 2)
        tFreq[0] += static_cast<uint16_t>(run);
      else if (run <= 18)
        ++tFreq[1];
      else if (run == 19) {
        ++tFreq[0];
        ++tFreq[1];
      } else
        ++tFreq[2];
    }
  }

  void WriteCLengths() {
    int n = NC;
    while (n > 0 && cLen[n - 1] == 0)
      --n;
    out.Put(CBit, static_cast<uint32_t>(n));
    int i = 0;
    while (i < n) {
      const int k = cLen[i++];
      if (k != 0) {
        out.Put(tLen[k + 2], tCode[k + 2]);
        continue;
      }
      int run = 1;
      while (i < n && cLen[i] == 0) {
        ++i;
        ++run;
      }
      if (run <= 2) {
        for (int r = 0; r < run; ++r)
          out.Put(tLen[0], tCode[0]);
      } else if (run <= 18) {
        out.Put(tLen[1], tCode[1]);
        out.Put(4, static_cast<uint32_t>(run - 3));
      } else if (run == 19) {
        out.Put(tLen[0], tCode[0]);
        out.Put(tLen[1], tCode[1]);
        out.Put(4, 15);
      } else {
        out.Put(tLen[2], tCode[2]);
        out.Put(CBit, static_cast<uint32_t>(run - 20));
      }
    }
  }

  void WritePtLengths(int n, int nbit, int special, const uint8_t* len) {
    while (n > 0 && len[n - 1] == 0)
      --n;
    out.Put(nbit, static_cast<uint32_t>(n));
    int i = 0;
    while (i < n) {
      const int k = len[i++];
      if (k <= 6)
        out.Put(3, static_cast<uint32_t>(k));
      else
        out.Put(k - 3, (1u << (k - 3)) - 2);
      if (i == special) {
        while (i < 6 && len[i] == 0)
          ++i;
        out.Put(2, static_cast<uint32_t>((i - 3) & 3));
      }
    }
  }

  TBitWriter out;
  TLzMatcher<DicSize, MaxMatch, DicSize> matcher;
  // Taken once: the table's guard costs a check on every use inside the block pricing.
  const double* const fLogF = FLogFTable().data();

  std::array<uint16_t, GroupSymbols> symC{};
  std::array<uint16_t, GroupSymbols> symP{};
  int symbols = 0;
  // Symbol counts of the group's first k cells, for k = 0 .. cells.
  std::array<std::array<uint16_t, NC>, GroupCells + 1> cCount{};
  std::array<std::array<uint16_t, NP>, GroupCells + 1> pCount{};

  bool havePrices = false;
  std::array<uint8_t, NC> cPrice{};
  std::array<uint8_t, NP> pPrice{};

  std::array<uint16_t, NC> cFreq{};
  std::array<uint8_t, NC> cLen{};
  std::array<uint16_t, NC> cCode{};
  std::array<uint16_t, NT> tFreq{};
  std::array<uint8_t, NT> tLen{};
  std::array<uint16_t, NT> tCode{};
  std::array<uint16_t, NP> pFreq{};
  std::array<uint8_t, NP> pLen{};
  std::array<uint16_t, NP> pCode{};
};

} // namespace

void Lh5Encode(TCompLHAThreadSafety& io) {
  auto encoder = std::make_unique<TLh5Encoder>(io);
  encoder->Run();
}

void Lh5EncodePiece(TCompLHAThreadSafety& io, int lookBack, bool last, int& pendingCount,
                    uint8_t& pendingBits) {
  auto encoder = std::make_unique<TLh5Encoder>(io);
  encoder->Run(lookBack, last);
  pendingCount = encoder->PendingCount();
  pendingBits = encoder->PendingBits();
}

void Lh5Decode(TCompLHAThreadSafety& io, uint32_t originalSize) {
  if (originalSize == 0)
    return;
  auto decoder = std::make_unique<TLh5Decoder>(io);
  decoder->Run(originalSize);
}
