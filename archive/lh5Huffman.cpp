#include "archive/lh5Huffman.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace lh5 {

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

int MakeLengths(int n, const uint16_t* freq, uint8_t* len, int* single) {
  // The used symbols sorted by count, equal counts in symbol order: a counting sort by the low
  // byte of the count, then by the high byte where a count reaches it. (The arrays are left
  // unfilled: every entry read is written first.)
  std::array<int, NC> used;
  int m = 0;
  unsigned highest = 0;
  std::memset(len, 0, static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    // Most symbols of a small block are unused: four counts at a time are skipped while zero.
    uint64_t four = 0;
    if (i + 4 <= n)
      std::memcpy(&four, freq + i, sizeof four);
    else
      four = 1;
    if (four == 0) {
      i += 3;
      continue;
    }
    if (freq[i]) {
      used[m++] = i;
      highest |= freq[i];
    }
  }
  *single = m == 1 ? used[0] : 0;
  if (m < 2)
    return m;
  std::array<int, NC> syms;
  // A count's byte is at most `top` (the counts or'ed together bound them all).
  auto byByte = [&](const int* from, int* to, int shift, int top) {
    std::array<int, 257> start;
    std::fill_n(start.begin(), top + 2, 0);
    for (int i = 0; i < m; ++i)
      ++start[((freq[from[i]] >> shift) & 255) + 1];
    for (int b = 0; b < top; ++b)
      start[b + 1] += start[b];
    for (int i = 0; i < m; ++i)
      to[start[(freq[from[i]] >> shift) & 255]++] = from[i];
  };
  if (highest < 256) {
    byByte(used.data(), syms.data(), 0, static_cast<int>(highest));
  } else {
    std::array<int, NC> low;
    byByte(used.data(), low.data(), 0, 255);
    byByte(low.data(), syms.data(), 8, static_cast<int>(highest >> 8));
  }

  // Code lengths in place over the counts in ascending order (leaves and merged nodes both come
  // in ascending order, so two cursors find the two smallest): first each merged node's parent,
  // then each node's depth, then each leaf's depth, the deepest leaves being the rarest.
  std::array<uint32_t, NC> a;
  for (int i = 0; i < m; ++i)
    a[i] = freq[syms[i]];
  a[0] += a[1];
  int root = 0, leaf = 2;
  for (int next = 1; next < m - 1; ++next) {
    if (leaf >= m || a[root] < a[leaf]) {
      a[next] = a[root];
      a[root++] = static_cast<uint32_t>(next);
    } else {
      a[next] = a[leaf++];
    }
    if (leaf >= m || (root < next && a[root] < a[leaf])) {
      a[next] += a[root];
      a[root++] = static_cast<uint32_t>(next);
    } else {
      a[next] += a[leaf++];
    }
  }
  a[m - 2] = 0;
  for (int next = m - 3; next >= 0; --next)
    a[next] = a[a[next]] + 1;
  std::array<int, MaxCodeLen + 1> count{};
  {
    int avail = 1, used = 0, depth = 0, node = m - 2;
    while (avail > 0) {
      while (node >= 0 && static_cast<int>(a[node]) == depth) {
        ++used;
        --node;
      }
      // avail - used leaves at this depth
      count[std::min(depth, MaxCodeLen)] += avail - used;
      avail = 2 * used;
      ++depth;
      used = 0;
    }
  }

  // Everything deeper than 16 was folded into 16; restore the Kraft sum by lengthening the
  // deepest shorter codes.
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

} // namespace lh5
