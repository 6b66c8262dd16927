// Round trips and damaged data for the LZ methods and the copy method.
#include "archive/lhaCodec.h"
#include "archive/lhaCrc.h"
#include "codecTestSupport.h"
#include "common/testSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>

using namespace rovanta::test;

namespace {

struct TInput {
  const char* name;
  std::string bytes;
};

std::vector<TInput> RoundTripInputs() {
  std::string runs;
  for (int i = 0; i < 40; ++i)
    runs += std::string(static_cast<std::size_t>(1000 + i * 37), static_cast<char>('a' + i % 3));
  std::string mixed =
      SampleText(30000) + RandomBytes(3000) + std::string(5000, '\0') + SampleText(30000, 3);
  return {
      {"OneByte", "x"},
      {"TwoBytes", "ab"},
      {"Spaces", std::string(5000, ' ')},
      {"SpacesThenText", std::string(70, ' ') + "after the spaces" + std::string(3, ' ')},
      {"ShortText", SampleText(300)},
      {"Text8191", SampleText(8191)},
      {"Text8192", SampleText(8192)},
      {"Text8193", SampleText(8193)},
      {"Text16385", SampleText(16385)},
      // Large enough for several blocks and several slides of the text buffer.
      {"Text300k", SampleText(300000)},
      {"LongRuns", runs},
      {"AllByteValues",
       [] {
         std::string s;
         for (int r = 0; r < 64; ++r)
           for (int b = 0; b < 256; ++b)
             s += static_cast<char>(b);
         return s;
       }()},
      {"Random", RandomBytes(20000)},
      {"Mixed", mixed},
  };
}

class CodecRoundTrip : public ::testing::TestWithParam<int> {};

TEST_P(CodecRoundTrip, ExpandsToTheSameBytesWithTheInputCRC) {
  const int method = GetParam();
  for (const auto& in : RoundTripInputs()) {
    SCOPED_TRACE(in.name);
    const uint16_t crc = LhaCrc16(0, in.bytes.data(), in.bytes.size());
    TPacked p = CompressUnbounded(in.bytes, method);
    EXPECT_EQ(p.crc, crc);
    EXPECT_EQ(Expand(p, static_cast<uint32_t>(in.bytes.size())), in.bytes);
  }
}

TEST_P(CodecRoundTrip, EmptyInputGivesNoBytesAndExpandsToNothing) {
  TPacked p = Compress("", GetParam());
  EXPECT_TRUE(p.data.empty());
  EXPECT_EQ(p.crc, 0);
  EXPECT_EQ(Expand(p, 0), "");
}

TEST_P(CodecRoundTrip, RandomDataIsRefusedAsSoonAsItOutgrowsTheInput) {
  const int method = GetParam();
  if (method == colh0)
    GTEST_SKIP() << "copying never grows";
  const std::string input = RandomBytes(20000);
  std::istringstream src(input);
  std::ostringstream dest;
  TLhaCodec codec;
  int m = method;
  uint16_t crc = 0;
  EXPECT_THROW(codec.CompressStream(dest, src, m, crc), EUnableToCompress);
  EXPECT_LE(dest.str().size(), input.size());
}

TEST_P(CodecRoundTrip, DamagedOrTruncatedDataFailsWithoutCrashing) {
  const int method = GetParam();
  const std::string input = SampleText(20000) + std::string(3000, ' ') + SampleText(5000, 9);
  const TPacked good = Compress(input, method);
  std::mt19937 rng(5);
  int failures = 0;
  for (int round = 0; round < 300; ++round) {
    TPacked bad = good;
    if (round % 3 == 0) {
      bad.data.resize(rng() % bad.data.size());
    } else {
      for (int k = 0; k < 1 + round % 4; ++k)
        bad.data[rng() % bad.data.size()] ^= static_cast<char>(1 + rng() % 255);
    }
    try {
      const std::string out = Expand(bad, static_cast<uint32_t>(input.size()));
      // A change that the check cannot see must at least keep the size.
      EXPECT_EQ(out.size(), input.size());
    } catch (const ECompLHA&) {
      ++failures;
    }
  }
  if (method != colh0) {
    EXPECT_GT(failures, 250);
  }
}

INSTANTIATE_TEST_SUITE_P(Methods, CodecRoundTrip, ::testing::Values(colh0, colh1, colh5),
                         [](const auto& info) {
                           return std::string(LhaMethodId(info.param) + 1, 3);
                         });

// Pages laid out as a table file's, data and index pages mixed: a header, an array of two-byte
// record offsets, free space of zeros, then records of a fixed layout. The records of data pages
// hold eight-byte figures with arbitrary low bytes; those of index pages short ascending keys.
// Each part of a page wants a code of its own.
std::string TablePages(int pages, unsigned seed) {
  std::mt19937 random(seed);
  auto below = [&](unsigned n) { return static_cast<char>(random() % n); };
  std::string out;
  unsigned row = 0;
  for (int page = 0; page < pages; ++page) {
    std::string p(4096, '\0');
    const bool data = random() % 2 == 0;
    const int size = data ? 51 : 12;
    const int records =
        data ? 20 + static_cast<int>(random() % 41) : 150 + static_cast<int>(random() % 101);
    p[0] = data ? 0x0D : 0x0A;
    p[3] = static_cast<char>(records);
    for (int r = 0; r < records; ++r) {
      const int at = 4096 - (r + 1) * size;
      p[static_cast<std::size_t>(8 + 2 * r)] = static_cast<char>(at >> 8);
      p[static_cast<std::size_t>(9 + 2 * r)] = static_cast<char>(at & 0xFF);
      std::string record;
      if (data) {
        record =
            std::string("\x30\x9d\x0c\x00\x09\x03\x07\x07\x01\x07\x07\x0d\x08\x08\x00\xab", 16);
        for (int f = 0; f < 4; ++f) {
          record += static_cast<char>(0x40 + f);
          record += static_cast<char>(0x2E + random() % 3);
          for (unsigned b = 2; b < 8; ++b)
            record += below(b < 4 ? 256 : 7 + b);
        }
        record += {static_cast<char>(page), static_cast<char>(r), '\0'};
      } else {
        row += 1 + random() % 3;
        record = std::string("\x0b\x04\x01\x02\x03", 5);
        record += {static_cast<char>(1 + random() % 8),
                   '\x23',
                   static_cast<char>(row >> 8),
                   static_cast<char>(row),
                   '\x01',
                   static_cast<char>(row >> 16),
                   '\0'};
      }
      p.replace(static_cast<std::size_t>(at), record.size(), record);
    }
    out += p;
  }
  return out;
}

TEST(CodecLz, Lh5CutsBlocksWhereTheStatisticsChange) {
  // 174,232 bytes with blocks cut only every 256 symbols; 171,315 with cuts on every eighth symbol
  // and no boundary moved afterwards; 170,955 with the parse priced by the block before; 168,967
  // now.
  const std::string pages = TablePages(200, 5);
  const TPacked packed = Compress(pages, colh5);
  EXPECT_LE(packed.data.size(), 169100u);
  EXPECT_EQ(Expand(packed, static_cast<uint32_t>(pages.size())), pages);
}

TEST(CodecLz, DecodersStopAtTheOriginalSize) {
  const std::string input = SampleText(10000);
  for (int method : {colh1, colh5}) {
    TPacked p = Compress(input, method);
    std::istringstream src(p.data);
    std::ostringstream dest;
    TLhaCodec codec;
    uint16_t check = 0;
    codec.RunCodec(dest, src, false, true, method, 4321, static_cast<uint32_t>(p.data.size()),
                   check);
    EXPECT_EQ(dest.str(), input.substr(0, 4321));
  }
}

TEST(CodecLz, Lh5DecoderStartsWithAWindowOfSpaces) {
  // One block of one symbol: every code has a single symbol (sent as a count of 0 and the
  // symbol, taking no bits per use); the symbol is a match of 10 bytes 100 bytes back, before the
  // first byte of the file.
  const TPacked p{std::string("\x00\x01\x00\x00\x10\x70\x78\xC0", 8), LhaCrc16(0, "          ", 10),
                  colh5};
  EXPECT_EQ(Expand(p, 10), std::string(10, ' '));
}

TEST(CodecLz, ExpandsLh5DataOfAnotherArchiver) {
  // Packed data cut out of an archive made by an independent archiver from this input.
  const std::string input =
      SampleText(40000, 21) + RandomBytes(3000, 4) + std::string(700, 'z') + SampleText(10000, 22);
  const TPacked p{ReadFileBytes(SourceDir() / "tests/fixtures/archive-codec/jlhaSample.lh5"),
                  0xEE8A, colh5};
  EXPECT_EQ(LhaCrc16(0, input.data(), input.size()), 0xEE8A);
  EXPECT_EQ(Expand(p, static_cast<uint32_t>(input.size())), input);
}

// Inputs found by the decoder fuzz targets, in their format: two bytes giving the original size in
// units of 16 bytes, then the packed data. Each must end in a codec error or in at most the asked
// size (under the sanitizer build this is the memory check as well).
TEST(CodecLz, FuzzCorpusFailsCleanlyOrStopsAtTheSize) {
  const std::pair<const char*, int> folders[] = {
      {"fuzzLh1", colh1}, {"fuzzLh5", colh5}, {"fuzzRle", coTCR}};
  int seen = 0;
  for (const auto& [folder, method] : folders) {
    const auto dir = SourceDir() / "tests/fixtures/archive-corpus" / folder;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      SCOPED_TRACE(entry.path().string());
      const std::string bytes = ReadFileBytes(entry.path());
      if (bytes.size() < 2)
        continue;
      ++seen;
      const uint32_t originalSize = ((static_cast<uint32_t>(static_cast<uint8_t>(bytes[0])) << 8) |
                                     static_cast<uint8_t>(bytes[1])) *
                                    16u;
      std::istringstream src(bytes.substr(2));
      std::ostringstream dest;
      TLhaCodec codec;
      uint16_t check = 0;
      try {
        codec.RunCodec(dest, src, false, true, method, originalSize,
                       static_cast<uint32_t>(bytes.size() - 2), check);
      } catch (const ECompLHA&) {
        continue;
      }
      EXPECT_LE(dest.str().size(), originalSize);
    }
  }
  EXPECT_GT(seen, 10);
}

// Decoding tables whose code lengths do not form a complete code.
TEST(CodecLz, IncompleteCodeLengthsAreABadTable) {
  struct TCase {
    const char* name;
    std::string data;
  };
  // Block of 1 symbol; length code: 2 lengths (3 bits each: 1 and 0), so only half the code
  // space is used.
  const TCase cases[] = {
      {"LengthCodeHalfUsed", std::string("\x00\x01\x11\x00\x00\x00", 6)},
      {"AllBitsSet", std::string(32, '\xFF')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TPacked p{c.data, 0, colh5};
    EXPECT_THROW(Expand(p, 100), ELZHBadDecodeTable);
  }
}

} // namespace
