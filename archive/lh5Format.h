// -lh5-: LZ77 over an 8,192-byte window with static Huffman codes sent per block.
//
// A block starts with its symbol count (16 bits), then the code lengths of the length code, the
// literal/length code lengths coded with it, the position code lengths, and the symbols. A code
// used by only one symbol is sent as a count of 0 followed by that symbol.
#pragma once

namespace lh5 {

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

} // namespace lh5
