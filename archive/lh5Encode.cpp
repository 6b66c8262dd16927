// The -lh5- encoder: a lazy match search priced by the recent symbols, and blocks cut where the
// statistics of a group of symbols change.
#include "archive/lh5Format.h"
#include "archive/lh5Huffman.h"
#include "archive/lhaBits.h"
#include "archive/lhaCodecState.h"
#include "archive/lhaMatch.h"
#include "archive/lhaMethods.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <vector>

using namespace lh5;

namespace {

// Symbols are gathered in groups of this many and each group is cut into blocks where the
// statistics change (the tables' pages mix headers, offsets, records and free space).
constexpr int GroupSymbols = 32768;
// Block boundaries fall on multiples of this many symbols of the group.
constexpr int CutStep = 4;
// The estimate of a block's tables, in bits: a fixed part (its symbol count, the length code's
// table, the position code's), and for the literal/length code lengths a part per symbol used
// and per run of unused symbols; chosen by the sizes they give (see bench/README.md).
constexpr int64_t TableBits = 40;
constexpr int64_t UsedSymbolBits = 2;
constexpr int64_t UnusedRunBits = 2;
constexpr int64_t PositionTableBits = 3 * 14;
// Parts of fewer symbols are not cut again (cutting them saved nothing on the benchmark tables).
constexpr int MinSplit = 256;
constexpr int MaxChain = 32;
// A match this long ends the search for a longer one.
constexpr int NiceLength = 64;
// Matches up to this length are checked against the price of their bytes as literals.
constexpr int PricedMatchMax = 4;
// The parse prices symbols by their share of the last PriceWindow symbols (the codes of a block
// follow the data as closely); the literals' average is worked out again every PriceEvery.
constexpr int PriceWindow = 4096;
constexpr int PriceEvery = 256;
// Assumed code lengths of symbols the window does not hold: about the longest codes of a block,
// low enough that a match whose length or distance the window happens not to hold is still
// weighed fairly (higher prices kept such matches out and cost 0.5% on the benchmark tables).
constexpr int UnusedCPrice = 9;
constexpr int UnusedPPrice = 5;
// A match one byte later is taken (after a literal) only when it is estimated this much cheaper,
// in sixteenths of a bit.
constexpr int LaterMatchMargin = 56;

int BitLength(unsigned v) {
  return v == 0 ? 0 : 32 - __builtin_clz(v);
}

// f log2 f for every count a group of symbols can reach, in fixed point of FixedOne to the bit:
// whole numbers add up exactly in any order, and sums held in registers need no rounding step.
constexpr int FixedShift = 24;
constexpr double FixedOne = 1 << FixedShift;

const std::vector<int64_t>& FLogFTable() {
  static const std::vector<int64_t> table = [] {
    std::vector<int64_t> t(GroupSymbols + 1, 0);
    for (int k = 1; k <= GroupSymbols; ++k) {
      const double bits = k * std::log2(static_cast<double>(k));
      t[static_cast<std::size_t>(k)] = std::llround(bits * FixedOne);
    }
    return t;
  }();
  return table;
}

const std::vector<int64_t>& FLogFStepTable() {
  static const std::vector<int64_t> table = [] {
    const std::vector<int64_t>& fLogF = FLogFTable();
    std::vector<int64_t> t(GroupSymbols, 0);
    for (std::size_t k = 0; k < t.size(); ++k)
      t[k] = fLogF[k + 1] - fLogF[k];
    return t;
  }();
  return table;
}

// 16 log2 k, rounded, for every count the price window can hold.
const std::vector<int16_t>& Log2Sixteenths() {
  static const std::vector<int16_t> table = [] {
    std::vector<int16_t> t(PriceWindow + 1, 0);
    for (int k = 1; k <= PriceWindow; ++k)
      t[static_cast<std::size_t>(k)] = static_cast<int16_t>(std::lround(16 * std::log2(k)));
    return t;
  }();
  return table;
}

class TLh5Encoder {
public:
  explicit TLh5Encoder(TCompLHAThreadSafety& io) : out(io), matcher(io, MaxChain, NiceLength) {}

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
      // A literal now when there is no match, or when the match one byte on is longer (or,
      // once there are prices, cheaper).
      if (last.length < Threshold ||
          (havePrices ? LaterIsCheaper(text[mt.pos - 1], last, cur) : cur.length > last.length)) {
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

  // Whether a short match is cheaper than its bytes sent as literals, at the prices of the recent
  // symbols (a distant short match can cost more than the literals).
  bool WorthAMatch(int i, const TLzMatch& m) const {
    const int matchBits = MatchBits(m);
    const uint8_t* t = matcher.Text() + i;
    int literalBits = 0;
    for (int k = 0; k < m.length; ++k)
      literalBits += CPrice(t[k]);
    return matchBits <= literalBits;
  }

  // The price of a match in sixteenths of a bit, with its position's extra bits.
  int MatchBits(const TLzMatch& m) const {
    const int p = m.distance - 1;
    const int pc = BitLength(static_cast<unsigned>(p));
    return CPrice(256 + m.length - Threshold) + PPrice(pc) + (pc > 1 ? 16 * (pc - 1) : 0);
  }

  // Whether a literal and then the match `cur` one byte later is cheaper than the match `last`
  // now. The two cover different lengths: the shorter is reckoned with its missing bytes as
  // literals of the average price, in sixteenths of a bit.
  bool LaterIsCheaper(uint8_t literal, const TLzMatch& last, const TLzMatch& cur) const {
    if (cur.length < Threshold)
      return false;
    const int lastEnd = last.length;
    const int curEnd = 1 + cur.length;
    const int end = std::max(lastEnd, curEnd);
    const int now = MatchBits(last) + (end - lastEnd) * averageLiteral;
    const int later = CPrice(literal) + MatchBits(cur) + (end - curEnd) * averageLiteral;
    return later + LaterMatchMargin < now;
  }

  // Prices in sixteenths of a bit: the length of a code by the symbol's share of the window, 16
  // log2 of the symbols (or of the matches, for a position class) over its count, at least a bit.
  int CPrice(int c) const {
    const int n = windowC[c];
    return n > 0 ? std::max(16, log2x16[windowCount] - log2x16[n]) : 16 * UnusedCPrice;
  }
  int PPrice(int pc) const {
    const int n = windowP[pc];
    return n > 0 ? std::max(16, log2x16[windowCount - windowP[NP]] - log2x16[n])
                 : 16 * UnusedPPrice;
  }

  // Takes the symbol into the window of recent symbols (in place of the oldest once it is full).
  void Remember(int c, int pc) {
    if (windowCount == PriceWindow) {
      --windowC[recentC[windowNext]];
      --windowP[recentPc[windowNext]];
    } else {
      ++windowCount;
    }
    recentC[windowNext] = static_cast<uint16_t>(c);
    recentPc[windowNext] = static_cast<uint8_t>(pc);
    windowNext = (windowNext + 1) % PriceWindow;
    ++windowC[c];
    ++windowP[pc];
    if (++sinceUpdate >= PriceEvery) {
      sinceUpdate = 0;
      // The literals' average price: 16 log2 of the symbols less their mean 16 log2 count.
      long logs = 0;
      int literals = 0;
      for (int k = 0; k < 256; ++k) {
        const int n = windowC[k];
        logs += static_cast<long>(n) * log2x16[n];
        literals += n;
      }
      averageLiteral =
          literals > 0 ? log2x16[windowCount] - static_cast<int>(logs / literals) : 8 * 16;
      havePrices = true;
    }
  }

  void OutputSymbol(int c, int p) {
    if (symbols == GroupSymbols)
      SendGroup();
    symC[symbols] = static_cast<uint16_t>(c);
    symP[symbols] = static_cast<uint16_t>(p);
    symPc[symbols] = static_cast<uint8_t>(c < 256 ? NP : BitLength(static_cast<unsigned>(p)));
    Remember(c, symPc[symbols]);
    ++symbols;
  }

  // The symbol counts of a run of symbols. c[s + 1] counts literal/length symbol s; c[0] and
  // c[NC + 1] stand for the ends of the code and count as used. p[k] counts position class k, and
  // p[NP] the literals: every symbol is counted there alike (taking no branch on its kind), and
  // the literals' share is taken off when the cost is reckoned.
  struct TCounts {
    std::array<int, NC + 2> c{};
    std::array<int, NP + 1> p{};

    void Clear() {
      c.fill(0);
      c[0] = c[NC + 1] = 1;
      p.fill(0);
    }
  };
  using TSideCosts = std::array<int64_t, GroupSymbols / CutStep + 1>;

  // The cuts of a part [begin, end) fall on begin + CutStep, begin + 2 CutStep, ... up to
  // end - CutStep; headCost[at / CutStep] holds the estimated bits of [begin, at) and
  // tailCost[at / CutStep] those of [at, end). A part cut in two hands on one side of them: the
  // part before the cut starts where its whole did, so its head costs are the whole's, and the
  // part after it ends where the whole did, so its tail costs are. Only the other side is counted
  // again, one symbol at a time.

  // Counts the symbols of [begin, end) from its start (FromEnd false) or from its end; after each
  // CutStep symbols the estimated bits of those counted so far go to side[at / CutStep], at being
  // the cut between them and the rest. Returns the estimated bits of the whole part: the entropy
  // of its two codes and its tables. (Estimates are in the fixed point of FLogFTable.) The running
  // figures live in locals, where the stores into the counts cannot touch them.
  template <bool FromEnd> int64_t CountSide(int begin, int end, TSideCosts& side) {
    counts.Clear();
    int* const c = counts.c.data();
    int* const p = counts.p.data();
    const uint16_t* const sc = symC.data();
    const uint8_t* const spc = symPc.data();
    const int64_t* const step = fLogFStep;
    const int64_t* const whole = fLogF;
    int64_t cSum = 0; // the sums of f log2 f (literals included in pSum)
    int64_t pSum = 0;
    int total = 0;
    int used = 0; // literal/length symbols used
    int runs = 1; // runs of unused ones
    // A symbol coming into use splits the run of unused symbols around it (or ends a run of
    // one): 1 less the number of its neighbours in use.
    const auto add = [&](int i) {
      const int s = sc[i] + 1;
      const int g = c[s]++;
      cSum += step[g];
      if (g == 0) {
        ++used;
        runs += 1 - (c[s - 1] > 0) - (c[s + 1] > 0);
      }
      pSum += step[p[spc[i]]++];
      ++total;
    };
    const auto cost = [&] {
      const int literals = p[NP];
      const int64_t entropy =
          whole[total] - cSum + whole[total - literals] - (pSum - whole[literals]);
      const int64_t tables =
          TableBits + PositionTableBits + UsedSymbolBits * used + UnusedRunBits * runs;
      return entropy + (tables << FixedShift);
    };
    if (!FromEnd) {
      int i = begin;
      for (int at = begin + CutStep; at <= end - CutStep; at += CutStep) {
        for (; i < at; ++i)
          add(i);
        side[static_cast<std::size_t>(at / CutStep)] = cost();
      }
      for (; i < end; ++i)
        add(i);
    } else {
      int i = end;
      const int last = begin + (end - begin - CutStep) / CutStep * CutStep;
      for (int at = last; at >= begin + CutStep; at -= CutStep) {
        for (; i > at;)
          add(--i);
        side[static_cast<std::size_t>(at / CutStep)] = cost();
      }
      for (; i > begin;)
        add(--i);
    }
    return cost();
  }

  // Fills headCost for the cuts of [begin, end); returns the bits of the whole part.
  int64_t CountHeads(int begin, int end) { return CountSide<false>(begin, end, headCost); }

  // Fills tailCost for the cuts of [begin, end); returns the bits of the whole part.
  int64_t CountTails(int begin, int end) { return CountSide<true>(begin, end, tailCost); }

  // Cuts symbols [begin, end), whose head and tail costs are filled and whose own bits are
  // wholeBits, where the estimated bits of the two parts are fewest, if that is fewer than the
  // whole's; then each part in turn. The cuts are added to bounds in order.
  void Split(int begin, int end, int64_t wholeBits, std::vector<int>& bounds) {
    if (end - begin < MinSplit)
      return;
    int64_t best = wholeBits;
    int cut = -1;
    for (int at = begin + CutStep; at <= end - CutStep; at += CutStep) {
      const std::size_t k = static_cast<std::size_t>(at / CutStep);
      const int64_t bits = headCost[k] + tailCost[k];
      if (bits < best) {
        best = bits;
        cut = at;
      }
    }
    if (cut < 0)
      return;
    const std::size_t k = static_cast<std::size_t>(cut / CutStep);
    const int64_t headBits = headCost[k];
    const int64_t tailBits = tailCost[k];
    if (cut - begin >= MinSplit) {
      CountTails(begin, cut);
      Split(begin, cut, headBits, bounds);
    }
    bounds.push_back(cut);
    if (end - cut >= MinSplit) {
      CountHeads(cut, end);
      Split(cut, end, tailBits, bounds);
    }
  }

  // The bits symbols [begin, end) take sent as one block (the code tables are left as for it).
  long ExactBits(int begin, int end) {
    CountBlock(begin, end);
    long bits = 16;
    for (int pc = 2; pc < NP; ++pc)
      bits += static_cast<long>(pFreq[pc]) * (pc - 1); // the positions' extra bits
    int cSingle = 0, pSingle = 0;
    if (MakeLengths(NC, cFreq.data(), cLen.data(), &cSingle) >= 2) {
      bits += CodeBits();
    } else {
      bits += 2 * TBit + 2 * CBit;
    }
    if (MakeLengths(NP, pFreq.data(), pLen.data(), &pSingle) >= 2) {
      bits += PtLengthBits(NP, PBit, -1, pLen.data());
      for (int p = 0; p < NP; ++p)
        bits += static_cast<long>(pFreq[p]) * pLen[p];
    } else {
      bits += 2 * PBit;
    }
    return bits;
  }

  // The bits of the literal/length code as cLen makes it: its table, sent through the length code
  // (made here into tLen) with its zeros the fixed way, and the symbols counted in cFreq. (Only
  // the block sent plans its zeros: the saving is a few bits a block, too little to weigh in the
  // choice of blocks and lengths.)
  long CodeBits() {
    long bits = CountCTable(nullptr);
    for (int c = 0; c < NC; ++c)
      bits += static_cast<long>(cFreq[c]) * cLen[c];
    return bits;
  }

  // Prices in bits of the three ways the literal/length table sends zero lengths: a single zero
  // (length-code symbol 0), a run of 3 to 18 (symbol 1 and 4 bits) and a run of 20 or more
  // (symbol 2 and CBit bits).
  struct TZeroPrices {
    int one = 0;
    int shortRun = 0;
    int longRun = 0;
  };

  // Sends a run of zero lengths as send(symbol, zeros). Without prices the fixed way: one or two
  // single zeros, a short run, a zero and a short run for 19, a long run beyond. With prices the
  // cheapest of single zeros, short runs (even in size, or of 18 with one or two single zeros
  // after them) and one long run.
  template <class F> static void SendZeros(int run, const TZeroPrices* prices, F&& send) {
    if (prices == nullptr) {
      if (run <= 2) {
        for (int r = 0; r < run; ++r)
          send(0, 1);
      } else if (run <= 18) {
        send(1, run);
      } else if (run == 19) {
        send(0, 1);
        send(1, 18);
      } else {
        send(2, run);
      }
      return;
    }
    const TZeroPrices& pr = *prices;
    enum { Singles, EvenRuns, FullRuns, LongRun } plan = Singles;
    int best = run * pr.one;
    const int even = (run + 17) / 18; // the fewest short runs that hold it
    if (run >= 3 && 3 * even <= run && even * pr.shortRun < best) {
      best = even * pr.shortRun;
      plan = EvenRuns;
    }
    const int full = run / 18;
    const int rest = run - 18 * full;
    if (full >= 1 && rest <= 2 && full * pr.shortRun + rest * pr.one < best) {
      best = full * pr.shortRun + rest * pr.one;
      plan = FullRuns;
    }
    if (run >= 20 && pr.longRun < best)
      plan = LongRun;
    switch (plan) {
    case Singles:
      for (int r = 0; r < run; ++r)
        send(0, 1);
      break;
    case EvenRuns:
      for (int k = 0; k < even; ++k)
        send(1, run / even + (k < run % even ? 1 : 0));
      break;
    case FullRuns:
      for (int k = 0; k < full; ++k)
        send(1, 18);
      for (int r = 0; r < rest; ++r)
        send(0, 1);
      break;
    case LongRun:
      send(2, run);
      break;
    }
  }

  // Walks cLen as the table sends it: send(symbol of the length code, zeros it stands for).
  template <class F> void WalkCLengths(const TZeroPrices* prices, F&& send) const {
    int n = NC;
    while (n > 0 && cLen[n - 1] == 0)
      --n;
    int i = 0;
    while (i < n) {
      const int k = cLen[i++];
      if (k != 0) {
        send(k + 2, 0);
        continue;
      }
      int run = 1;
      while (i < n && cLen[i] == 0) {
        ++i;
        ++run;
      }
      SendZeros(run, prices, send);
    }
  }

  // The length code of the table, in tFreq and tLen, for the zeros sent as given; returns the
  // bits of the table: the length code's own table, then cLen through it.
  long CountCTable(const TZeroPrices* prices) {
    tFreq.fill(0);
    WalkCLengths(prices, [this](int symbol, int) { ++tFreq[symbol]; });
    long bits = CBit;
    tUsed = MakeLengths(NT, tFreq.data(), tLen.data(), &tSingle);
    if (tUsed >= 2)
      bits += PtLengthBits(NT, TBit, 3, tLen.data());
    else
      bits += 2 * TBit;
    for (int t = 0; t < NT; ++t)
      bits += static_cast<long>(tFreq[t]) * tLen[t];
    bits += static_cast<long>(tFreq[1]) * 4 + static_cast<long>(tFreq[2]) * CBit; // run counts
    return bits;
  }

  // Plans how the literal/length table goes: the zeros the fixed way, or the cheapest way under
  // the prices of the length code the fixed way makes, whichever takes fewer bits (the length
  // code changes with the way). Leaves tFreq, tLen and zeroPrices for it; returns its bits.
  long PlanCTable() {
    const long fixedBits = CountCTable(nullptr);
    // A symbol the fixed way leaves unused is priced as a long code.
    const auto price = [this](int t) { return tLen[t] != 0 ? tLen[t] : 7; };
    const TZeroPrices pr{price(0), price(1) + 4, price(2) + CBit};
    const std::array<uint16_t, NT> fixedFreq = tFreq;
    const std::array<uint8_t, NT> fixedLen = tLen;
    const int fixedUsed = tUsed, fixedSingle = tSingle;
    const long pricedBits = CountCTable(&pr);
    if (pricedBits < fixedBits) {
      zeroPrices = pr;
      zerosPriced = true;
      return pricedBits;
    }
    tFreq = fixedFreq;
    tLen = fixedLen;
    tUsed = fixedUsed;
    tSingle = fixedSingle;
    zerosPriced = false;
    return fixedBits;
  }

  // The literal/length code lengths for the counts in cFreq. Lengths made from counts raised by a
  // small bias are flatter and often cheaper in all, their table holding fewer distinct lengths;
  // larger blocks, where that pays for the trial, try a bias of 1 and 2 besides none.
  int MakeCLengths(int symbolCount) {
    const int tries = symbolCount >= 1024 ? 3 : symbolCount >= 256 ? 2 : 1;
    int single = 0;
    if (tries == 1) {
      const int used = MakeLengths(NC, cFreq.data(), cLen.data(), &single);
      return used >= 2 ? used : -single - 1;
    }
    long bestBits = -1;
    int used = 0;
    for (int bias = 0; bias < tries; ++bias) {
      used = MakeLengths(NC, Biased(bias), cLen.data(), &single);
      if (used < 2)
        return -single - 1;
      const long bits = CodeBits();
      if (bestBits < 0 || bits < bestBits) {
        bestBits = bits;
        bestLen = cLen;
      }
    }
    cLen = bestLen;
    return used;
  }

  // cFreq with bias added to the counts of the symbols used.
  const uint16_t* Biased(int bias) {
    if (bias == 0)
      return cFreq.data();
    for (int c = 0; c < NC; ++c)
      cBiased[c] = cFreq[c] ? static_cast<uint16_t>(cFreq[c] + bias) : 0;
    return cBiased.data();
  }

  // The bits WritePtLengths takes for these lengths.
  static long PtLengthBits(int n, int nbit, int special, const uint8_t* len) {
    while (n > 0 && len[n - 1] == 0)
      --n;
    long bits = nbit;
    int i = 0;
    while (i < n) {
      const int k = len[i++];
      bits += k <= 6 ? 3 : k - 3;
      if (i == special) {
        while (i < 6 && len[i] == 0)
          ++i;
        bits += 2;
      }
    }
    return bits;
  }

  // Sends the gathered symbols as the blocks that are estimated to take the fewest bits, found by
  // cutting the group in two where that saves the most, and each part again, then joining
  // neighbours that cost fewer bits together.
  void SendGroup() {
    if (symbols == 0)
      return;
    bounds.clear();
    bounds.push_back(0);
    if (symbols >= MinSplit) {
      const int64_t wholeBits = CountHeads(0, symbols);
      CountTails(0, symbols);
      Split(0, symbols, wholeBits, bounds);
    }
    bounds.push_back(symbols);
    // The estimate errs most on small blocks: neighbours that cost fewer bits together, counted
    // exactly, are joined.
    blockBits.clear();
    for (std::size_t b = 0; b + 1 < bounds.size(); ++b)
      blockBits.push_back(ExactBits(bounds[b], bounds[b + 1]));
    for (std::size_t b = 0; b + 2 < bounds.size();) {
      const long joined = ExactBits(bounds[b], bounds[b + 2]);
      if (joined <= blockBits[b] + blockBits[b + 1]) {
        bounds.erase(bounds.begin() + static_cast<std::ptrdiff_t>(b) + 1);
        blockBits.erase(blockBits.begin() + static_cast<std::ptrdiff_t>(b) + 1);
        blockBits[b] = joined;
      } else {
        ++b;
      }
    }
    MoveBounds();
    for (std::size_t b = 0; b + 1 < bounds.size(); ++b)
      SendBlock(bounds[b], bounds[b + 1]);
    symbols = 0;
  }

  // A boundary was chosen for the part it cut, which later cuts and joins may have changed: each
  // one moves to where the estimate of the two blocks on either side of it is least, if their
  // exact bits there are fewer.
  void MoveBounds() {
    for (std::size_t b = 1; b + 1 < bounds.size(); ++b) {
      const int begin = bounds[b - 1];
      const int end = bounds[b + 1];
      CountHeads(begin, end);
      CountTails(begin, end);
      int64_t best = std::numeric_limits<int64_t>::max();
      int cut = bounds[b];
      for (int at = begin + CutStep; at <= end - CutStep; at += CutStep) {
        const std::size_t k = static_cast<std::size_t>(at / CutStep);
        if (headCost[k] + tailCost[k] < best) {
          best = headCost[k] + tailCost[k];
          cut = at;
        }
      }
      if (cut == bounds[b])
        continue;
      const long head = ExactBits(begin, cut);
      const long tail = ExactBits(cut, end);
      if (head + tail < blockBits[b - 1] + blockBits[b]) {
        bounds[b] = cut;
        blockBits[b - 1] = head;
        blockBits[b] = tail;
      }
    }
  }

  // The counts of symbols [begin, end) in cFreq and pFreq.
  void CountBlock(int begin, int end) {
    cFreq.fill(0);
    pFreqAndLiterals.fill(0);
    for (int i = begin; i < end; ++i) {
      ++cFreq[symC[i]];
      ++pFreqAndLiterals[symPc[i]];
    }
    std::copy_n(pFreqAndLiterals.begin(), NP, pFreq.begin());
  }

  void SendBlock(int begin, int end) {
    CountBlock(begin, end);
    int pSingle = 0;
    out.Put(16, static_cast<uint32_t>(end - begin));
    const int cUsed = MakeCLengths(end - begin);
    const int cSingle = cUsed < 0 ? -cUsed - 1 : 0;
    if (cUsed >= 2) {
      MakeCodes(NC, cLen.data(), cCode.data());
      PlanCTable();
      if (tUsed >= 2) {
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
  }

  void WriteCLengths() {
    int n = NC;
    while (n > 0 && cLen[n - 1] == 0)
      --n;
    out.Put(CBit, static_cast<uint32_t>(n));
    WalkCLengths(zerosPriced ? &zeroPrices : nullptr, [this](int symbol, int zeros) {
      out.Put(tLen[symbol], tCode[symbol]);
      if (symbol == 1)
        out.Put(4, static_cast<uint32_t>(zeros - 3));
      else if (symbol == 2)
        out.Put(CBit, static_cast<uint32_t>(zeros - 20));
    });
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
  const int64_t* const fLogF = FLogFTable().data();
  // (f + 1) log2 (f + 1) - f log2 f.
  const int64_t* const fLogFStep = FLogFStepTable().data();

  std::array<uint16_t, GroupSymbols> symC{};
  std::array<uint16_t, GroupSymbols> symP{};
  std::array<uint8_t, GroupSymbols> symPc{}; // the position class of a match, NP for a literal
  int symbols = 0;
  // The estimated bits on either side of each cut of the part being cut (see CountHeads).
  TCounts counts;
  TSideCosts headCost;
  TSideCosts tailCost;
  std::vector<int> bounds;
  std::vector<long> blockBits;

  // The window of recent symbols (recentC and recentPc a ring, windowNext its oldest entry once
  // full) and their counts.
  std::array<uint16_t, PriceWindow> recentC{};
  std::array<uint8_t, PriceWindow> recentPc{};
  std::array<int, NC> windowC{};
  std::array<int, NP + 1> windowP{}; // the last counts the literals
  int windowCount = 0;
  int windowNext = 0;
  int sinceUpdate = 0;
  const int16_t* const log2x16 = Log2Sixteenths().data();
  // The literals' average price in sixteenths of a bit.
  bool havePrices = false;
  int averageLiteral = 8 * 16;

  std::array<uint16_t, NC> cFreq{};
  std::array<uint16_t, NC> cBiased{};
  std::array<uint8_t, NC> cLen{};
  std::array<uint8_t, NC> bestLen{};
  std::array<uint16_t, NC> cCode{};
  std::array<uint16_t, NT> tFreq{};
  std::array<uint8_t, NT> tLen{};
  std::array<uint16_t, NT> tCode{};
  // The symbols of the length code in use (below 2, tSingle is the one sent).
  int tUsed = 0;
  int tSingle = 0;
  TZeroPrices zeroPrices;
  bool zerosPriced = false;
  std::array<uint16_t, NP> pFreq{};
  std::array<uint16_t, NP + 1> pFreqAndLiterals{}; // the last counts the literals
  std::array<uint8_t, NP> pLen{};
  std::array<uint16_t, NP> pCode{};
};

} // namespace

void Lh5Encode(TCompLHAThreadSafety& io) {
  auto encoder = std::make_unique<TLh5Encoder>(io);
  encoder->Run();
}

TLh5Room::TLh5Room()
    : memory(::operator new (sizeof(TLh5Encoder), std::align_val_t{alignof(TLh5Encoder)})) {}

TLh5Room::~TLh5Room() {
  ::operator delete (memory, std::align_val_t{alignof(TLh5Encoder)});
}

void Lh5EncodePiece(TCompLHAThreadSafety& io, TLh5Room& room, int lookBack, bool last,
                    int& pendingCount, uint8_t& pendingBits) {
  struct TEnd {
    void operator()(TLh5Encoder* e) const { e->~TLh5Encoder(); }
  };
  const std::unique_ptr<TLh5Encoder, TEnd> encoder(new (room.Memory()) TLh5Encoder(io));
  encoder->Run(lookBack, last);
  pendingCount = encoder->PendingCount();
  pendingBits = encoder->PendingBits();
}
