// The Huffman codes of -lh5- blocks: code lengths from symbol counts (the encoder) and the
// canonical codes for given lengths (both directions).
#pragma once

#include "archive/lh5Format.h"

#include <cstdint>

namespace lh5 {

// Canonical codes: shorter codes first, equal lengths in symbol order.
void MakeCodes(int n, const uint8_t* len, uint16_t* code);

// Huffman code lengths of at most 16 bits for the used symbols. Returns the number of symbols
// used; with fewer than two, all lengths are 0 and *single receives the symbol (or 0).
int MakeLengths(int n, const uint16_t* freq, uint8_t* len, int* single);

} // namespace lh5
