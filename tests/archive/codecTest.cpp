// The codec's run: check values, the run-length method, the cipher, progress and cancel, and the
// checks of an expanded entry.
#include "archive/lhaCodec.h"
#include "archive/lhaCrc.h"
#include "codecTestSupport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

using namespace rovanta::test;

namespace {

TEST(CodecCheck, Crc16ArcOfTheStandardVector) {
  // 0xBB3D is the published check value of CRC-16/ARC for the digits 1 to 9, so a wrong
  // polynomial, bit order or start value shows here.
  EXPECT_EQ(LhaCrc16(0, "123456789", 9), 0xBB3D);
  // Split updates give the same value as one (the bulk path takes 8 bytes per step).
  const std::string text = SampleText(1000);
  // A first piece of 3 bytes leaves 997 for the second call, which is 124 steps of 8 and a tail of
  // 5, so both the bulk path and the tail run from an odd offset.
  uint16_t split = LhaCrc16(0, text.data(), 3);
  split = LhaCrc16(split, text.data() + 3, text.size() - 3);
  EXPECT_EQ(split, LhaCrc16(0, text.data(), text.size()));
}

// The packer puts an entry's CRC together from the CRCs of its pieces; any split must give the
// CRC of the whole, including empty parts and parts longer than 64 KiB.
TEST(CodecCheck, Crc16OfPiecesCombinesToTheWhole) {
  const std::string text = SampleText(200000, 11);
  // 0 and 200000 leave one side empty, 7 to 9 lie around the 8-byte step, and 65536 and 65537 lie
  // around the 64 KiB mark.
  const std::size_t splits[] = {0, 1, 7, 8, 9, 4096, 65536, 65537, 199999, 200000};
  for (std::size_t at : splits) {
    const uint16_t a = LhaCrc16(0, text.data(), at);
    const uint16_t b = LhaCrc16(0, text.data() + at, text.size() - at);
    // Both pieces are summed from a start value of 0, and the length passed is that of the second
    // piece, since the first CRC has to be moved past that many bytes.
    EXPECT_EQ(LhaCrc16Combine(a, b, text.size() - at), LhaCrc16(0, text.data(), text.size()))
        << "split at " << at;
  }
}

TEST(CodecCheck, MethodIdsBothWays) {
  // The position in this array is the method number, so the order must follow the codec's
  // constants.
  const char* ids[] = {"-lh0-", "-lh1-", "-lh5-", "-rle-"};
  for (int m = 0; m < 4; ++m) {
    EXPECT_STREQ(LhaMethodId(m), ids[m]);
    EXPECT_EQ(LhaMethodFromId(ids[m]), m);
  }
  EXPECT_EQ(LhaMethodFromId("-lh6-"), -1);
  EXPECT_EQ(LhaMethodFromId("-lz5-"), -1);
}

// Expands a -rle- stream as an entry of a foreign archive, whose check is the byte sum.
std::string ExpandRle(const std::string& packed, uint32_t originalSize, uint16_t* sum = nullptr) {
  std::istringstream src(packed);
  std::ostringstream dest;
  TLhaCodec codec;
  codec.foreignArchive = true;
  uint16_t check = 0;
  // RunCodec is given no expected value and only hands back the check it worked out, so a test can
  // look at the output and the sum without a bad CRC being raised.
  codec.RunCodec(dest, src, false, true, coTCR, originalSize, static_cast<uint32_t>(packed.size()),
                 check);
  if (sum)
    *sum = check;
  return dest.str();
}

TEST(CodecRle, ExpandsEscapes) {
  struct TCase {
    const char* name;
    std::string packed;
    uint32_t size;
    std::string expected;
  };
  // 0x94 is the escape byte. A count after it gives the whole run, including the byte already
  // written: 41 94 04 writes one A and adds three. A count of 0 stands for a literal 0x94. Data
  // holding a zero byte needs the std::string constructor with a length, or it would be cut at the
  // zero.
  const TCase cases[] = {
      {"RunOfFour", "\x41\x94\x04", 4, "AAAA"},
      {"EscapedEscape", std::string("\x94\x00", 2), 1, "\x94"},
      {"CountOneAddsNothing", "\x41\x94\x01\x42", 2, "AB"},
      // After an escape sequence the byte repeated is the escape byte.
      {"RunAfterEscape", std::string("\x41\x94\x02\x94\x03", 5), 4, "AA\x94\x94"},
      {"PlainBytes", "abc", 3, "abc"},
      {"EscapeAtTheEnd", "ab\x94", 2, "ab"},
      {"StopsAtTheOriginalSize", "\x41\x94\xFF", 10, std::string(10, 'A')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ExpandRle(c.packed, c.size), c.expected);
  }
}

TEST(CodecRle, ForeignEntriesReportTheByteSum) {
  uint16_t sum = 0;
  const std::string out = ExpandRle("\x41\x94\x04", 4, &sum);
  // The sum is 260, more than one byte can hold, and it covers the expanded bytes, not the three
  // packed ones.
  EXPECT_EQ(sum, 4 * 0x41);
}

TEST(CodecPassword, KeyIsTheProductOfTheCharacterCodes) {
  EXPECT_EQ(TLhaCodec::PasswordKey(""), 0u);
  EXPECT_EQ(TLhaCodec::PasswordKey("ab"), 97u * 98u);
  // 64^6 = 2^36 is 0 modulo 2^32.
  EXPECT_EQ(TLhaCodec::PasswordKey("@@@@@@"), TLhaCodec::ZeroProductKey);
  // If the substitute were 0 itself, a product that wraps to 0 would still give a key of 0.
  EXPECT_NE(TLhaCodec::ZeroProductKey, 0u);
}

TEST(CodecPassword, EnciphersThePackedBytesAndNeedsTheRightPassword) {
  const std::string input = SampleText(20000);
  for (int method : {colh0, colh1, colh5}) {
    SCOPED_TRACE(LhaMethodId(method));
    const TPacked plain = Compress(input, method);
    // The second password is the one whose product wraps to 0, so the substitute key is taken
    // through a full round trip too.
    for (const char* pw : {"secret", "@@@@@@"}) {
      SCOPED_TRACE(pw);
      const TPacked sealed = Compress(input, method, pw);
      EXPECT_NE(sealed.data, plain.data);
      // The cipher changes bytes in place and adds none, and the CRC is that of the plain input,
      // so it does not depend on the password.
      EXPECT_EQ(sealed.data.size(), plain.data.size());
      EXPECT_EQ(sealed.crc, plain.crc);

      TLhaCodec right;
      right.password = pw;
      EXPECT_EQ(Expand(right, sealed, static_cast<uint32_t>(input.size()), true), input);

      TLhaCodec wrong;
      wrong.password = "secreT";
      // A wrong and a missing password raise the same exception type and differ only in the text,
      // so the test catches the error and compares the message, which EXPECT_THROW cannot do.
      try {
        Expand(wrong, sealed, static_cast<uint32_t>(input.size()), true);
        ADD_FAILURE() << "a wrong password expanded";
      } catch (const EcompLHAEncrypted& e) {
        EXPECT_STREQ(e.what(), "Invalid password -- cannot decrypt file");
      }

      TLhaCodec none;
      try {
        Expand(none, sealed, static_cast<uint32_t>(input.size()), true);
        ADD_FAILURE() << "expanded without a password";
      } catch (const EcompLHAEncrypted& e) {
        EXPECT_STREQ(e.what(), "File is encrypted -- password required");
      }
    }
  }
}

TEST(CodecPassword, APasswordDoesNotTouchAnEntryThatIsNotEnciphered) {
  const std::string input = SampleText(5000);
  const TPacked plain = Compress(input, colh5);
  TLhaCodec codec;
  codec.password = "secret";
  // The entry's encrypted flag decides whether the cipher runs; a password set on the codec has no
  // effect without it.
  EXPECT_EQ(Expand(codec, plain, static_cast<uint32_t>(input.size()), false), input);
}

TEST(CodecExpand, ChangedDataOrCheckIsABadCrc) {
  const std::string input = SampleText(5000);
  for (int method : {colh0, colh1, colh5}) {
    SCOPED_TRACE(LhaMethodId(method));
    TPacked p = Compress(input, method);
    // One bit of the stored CRC is flipped and the packed data stays intact, so decoding succeeds
    // and only the final comparison can fail.
    p.crc ^= 0x0100;
    try {
      Expand(p, static_cast<uint32_t>(input.size()));
      ADD_FAILURE() << "no error";
    } catch (const ECompLHABadCRC& e) {
      EXPECT_STREQ(e.what(), "Bad CRC during expansion -- data may be invalid");
    }
  }
}

TEST(CodecExpand, OnlyAStoredForeignEntrySkipsTheCheck) {
  TPacked stored{"abc", 0, colh0};
  TLhaCodec foreign;
  foreign.foreignArchive = true;
  EXPECT_EQ(Expand(foreign, stored, 3), "abc");

  TPacked rle{"abc", 0, coTCR};
  EXPECT_THROW(Expand(foreign, rle, 3), ECompLHABadCRC);
  // The run-length entry is compared with the byte sum, here 97 + 98 + 99 = 294. The text has no
  // 0x94, so it expands to itself.
  rle.crc = 'a' + 'b' + 'c';
  EXPECT_EQ(Expand(foreign, rle, 3), "abc");

  TLhaCodec own;
  EXPECT_THROW(Expand(own, stored, 3), ECompLHABadCRC);
}

TEST(CodecCompress, RunLengthMethodIsStored) {
  // CompressStream takes the method by reference and changes it to the one really used, so callers
  // must record the value it leaves here, not the one they asked for.
  int method = coTCR;
  std::istringstream src("aaaaaaaaaa");
  std::ostringstream dest;
  uint16_t crc = 0;
  TLhaCodec codec;
  EXPECT_EQ(codec.CompressStream(dest, src, method, crc), 10u);
  EXPECT_EQ(method, colh0);
  EXPECT_EQ(dest.str(), "aaaaaaaaaa");
  EXPECT_EQ(crc, LhaCrc16(0, "aaaaaaaaaa", 10));
}

TEST(CodecCompress, StartsAtTheSourcePositionAndOutputAsLongAsTheInputIsAccepted) {
  const std::string input = "header" + RandomBytes(9000);
  std::istringstream src(input);
  // Skips the 6 bytes of "header". The size limit must count only the 9000 bytes from here on, and
  // an output of exactly that size still passes.
  src.seekg(6);
  std::ostringstream dest;
  int method = colh0;
  uint16_t crc = 0;
  TLhaCodec codec;
  EXPECT_EQ(codec.CompressStream(dest, src, method, crc), 9000u);
  EXPECT_EQ(dest.str(), input.substr(6));
}

TEST(CodecProgress, ReportsEveryBufferAndFinishesAt100) {
  std::vector<int> seen;
  TLhaCodec codec;
  codec.progress = [&](int& pct) { seen.push_back(pct); };
  Compress(codec, SampleText(20000), colh5);
  // The input is read in buffers of 8192 bytes: 819200 / 20000 gives 40 and 1638400 / 20000 gives
  // 81, both rounded down. The last buffer gives 100, and the end of the run reports 100 once
  // more.
  EXPECT_EQ(seen, (std::vector<int>{0, 40, 81, 100, 100}));

  // Large inputs use done / (total / 100).
  seen.clear();
  Compress(codec, SampleText(200000), colh0);
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen[1], 8192 / 2000);
  EXPECT_EQ(seen.back(), 100);
}

TEST(CodecProgress, CancelAtTheFirstCallWritesNothing) {
  for (int method : {colh0, colh1, colh5}) {
    SCOPED_TRACE(LhaMethodId(method));
    TLhaCodec codec;
    int calls = 0;
    // The percentage is passed by reference, and a handler cancels by writing -1 into it.
    codec.progress = [&](int& pct) {
      ++calls;
      pct = -1;
    };
    std::istringstream src(SampleText(1000));
    std::ostringstream dest;
    int m = method;
    uint16_t crc = 0;
    try {
      codec.CompressStream(dest, src, m, crc);
      ADD_FAILURE() << "not cancelled";
    } catch (const ECompLHAOperationAborted& e) {
      EXPECT_STREQ(e.what(), "Operation cancelled");
    }
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(dest.str().empty());
    // The first report comes before any output, and the source is left at its start, so a caller
    // could begin again with the same streams.
    EXPECT_EQ(src.tellg(), 0);
  }
}

TEST(CodecProgress, CancelFlagOrLaterAnswerStopsTheRun) {
  const std::string input = SampleText(50000);
  const TPacked packed = Compress(input, colh5);

  bool abort = false;
  TLhaCodec flagged;
  flagged.abortRequested = &abort;
  // The flag is raised only after the first report above 0, so the run is stopped midway and not
  // at its start. The codec holds a pointer to the flag, which must outlive the run.
  flagged.progress = [&](int& pct) {
    if (pct > 0)
      abort = true;
  };
  EXPECT_THROW(Compress(flagged, input, colh5), ECompLHAOperationAborted);

  // The cancel is seen at the next input refill, also without a progress handler.
  TLhaCodec quiet;
  abort = true;
  quiet.abortRequested = &abort;
  EXPECT_THROW(Expand(quiet, packed, static_cast<uint32_t>(input.size())),
               ECompLHAOperationAborted);

  TLhaCodec answering;
  int calls = 0;
  answering.progress = [&](int& pct) {
    if (++calls == 3)
      pct = -1;
  };
  EXPECT_THROW(Compress(answering, input, colh1), ECompLHAOperationAborted);
}

TEST(CodecRun, ADestinationThatRefusesBytesFailsTheRun) {
  // A streambuf with no put area sends single characters to overflow and blocks to xsputn, so both
  // must refuse. The stream then only sets its error state and throws nothing, and the codec has
  // to notice that by itself.
  struct TFullDisk : std::streambuf {
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
  } full;
  std::ostream dest(&full);
  const std::string input = SampleText(20000);
  std::istringstream src(input);
  TLhaCodec codec;
  int method = colh5;
  uint16_t crc = 0;
  EXPECT_THROW(codec.CompressStream(dest, src, method, crc), ECompLHAWriteError);
}

TEST(CodecRun, ACodecServesManyRuns) {
  // Nothing of one run may leak into the next, including after a failed run.
  TLhaCodec codec;
  const std::string a = SampleText(30000, 1), b = SampleText(12000, 2);
  const TPacked pa = Compress(codec, a, colh5);
  // Random bytes outgrow their input under this method, so the run breaks off partway, and the
  // next call has to start from a clean state on the same codec.
  EXPECT_THROW(Compress(codec, RandomBytes(10000), colh5), EUnableToCompress);
  const TPacked pb = Compress(codec, b, colh1);
  // The entries are expanded in the reverse order of packing, so the decoder also changes from one
  // method to the other between runs.
  EXPECT_EQ(Expand(codec, pb, static_cast<uint32_t>(b.size())), b);
  EXPECT_EQ(Expand(codec, pa, static_cast<uint32_t>(a.size())), a);
  EXPECT_EQ(pa.data, Compress(a, colh5).data);
}

} // namespace
