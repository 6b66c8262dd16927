/*
 * Packs, stores and expands single archive entries between two streams, with an optional
 * repeating-key XOR cipher and a 16-bit check value. CompressStream and ExpandStream both go
 * through RunCodec, which sets up the codec's one shared state with Start, runs the coder chosen
 * by method, flushes, and then reads the check value and output size back from that state. Refill
 * and FlushOutput do the ciphering, checksumming and stream access a buffer at a time. Because the
 * state is shared, one codec object can run only one operation at a time. Cancelling, output
 * growth and write failure end a run by exception.
 */
#include "archive/lhaCodec.h"
#include "archive/lhaCodecState.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

namespace {

// The position in this table is the method number that LhaMethodId and LhaMethodFromId translate,
// so the order must stay as it is.
const char* const MethodIds[4] = {"-lh0-", "-lh1-", "-lh5-", "-rle-"};

// t[k][i] is the CRC, from 0, of byte i followed by k zero bytes.
struct TCrcTables {
  // Eight tables so that the bulk update can take eight bytes per step.
  std::array<std::array<uint16_t, 256>, 8> t{};
  TCrcTables() {
    for (int i = 0; i < 256; ++i) {
      uint16_t c = static_cast<uint16_t>(i);
      // Shifts out the low bit first and folds in the polynomial when that bit was set; byte 1
      // ends as 0xC0C1.
      for (int k = 0; k < 8; ++k)
        c = (c & 1) ? static_cast<uint16_t>((c >> 1) ^ 0xA001) : static_cast<uint16_t>(c >> 1);
      t[0][i] = c;
    }
    // Each table moves the one before it on by one more zero byte, so t[0] has to be complete
    // first.
    for (int i = 0; i < 256; ++i)
      for (int k = 1; k < 8; ++k)
        t[k][i] = static_cast<uint16_t>((t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF]);
  }
};

// The tables are built on the first call; the language makes that initialization happen once even
// if several threads arrive together.
const TCrcTables& CrcTables() {
  static const TCrcTables tables;
  return tables;
}

// The pause the codec makes after each buffer: a zero-length sleep, which lets the system switch
// to other work if it has to but does not give up the processor for a time slice on a busy
// machine (a plain yield there can cost milliseconds per buffer). The user interface gets its
// turn through the progress handler.
void YieldProcessor() {
  std::this_thread::sleep_for(std::chrono::nanoseconds::zero());
}

// Integer percentage of done out of total, in the form that cannot overflow for large totals.
int Percentage(uint32_t done, uint32_t total) {
  // An empty input counts as finished, which also avoids dividing by zero.
  if (total == 0)
    return 100;
  if (total <= 100000)
    return static_cast<int>(static_cast<uint64_t>(done) * 100 / total);
  // The divisor is at least 1000 here, so rounding it down cannot push the result past 100 while
  // done <= total. For 125000 of 250000 this gives 125000 / 2500 = 50.
  return static_cast<int>(done / (total / 100));
}

} // namespace

const char* LhaMethodId(int method) {
  return (method >= 0 && method < 4) ? MethodIds[method] : "";
}

// Compares exactly 5 bytes, so id5 needs no terminator but must have 5 readable bytes. Null or an
// unknown id gives -1.
int LhaMethodFromId(const char* id5) {
  if (id5 == nullptr)
    return -1;
  for (int i = 0; i < 4; ++i)
    if (std::memcmp(id5, MethodIds[i], 5) == 0)
      return i;
  return -1;
}

// Passing the previous result as crc continues a running value, so data may be split at any point
// without changing the outcome.
uint16_t LhaCrc16(uint16_t crc, const void* data, std::size_t n) {
  const auto& t = CrcTables().t;
  auto p = static_cast<const uint8_t*>(data);
  while (n >= 8) {
    // The old 16-bit CRC reaches only the first two bytes, so it is folded into p[0] and p[1]. A
    // byte with k bytes after it in the group uses t[k]: p[0] looks in t[7], p[7] in t[0].
    crc = static_cast<uint16_t>(t[7][(crc ^ p[0]) & 0xFF] ^ t[6][((crc >> 8) ^ p[1]) & 0xFF] ^
                                t[5][p[2]] ^ t[4][p[3]] ^ t[3][p[4]] ^ t[2][p[5]] ^ t[1][p[6]] ^
                                t[0][p[7]]);
    p += 8;
    n -= 8;
  }
  while (n--)
    crc = static_cast<uint16_t>((crc >> 8) ^ t[0][(crc ^ *p++) & 0xFF]);
  return crc;
}

// ---------------------------------------------------------------------------------------------
// Codec state

void TCompLHAThreadSafety::Start(std::ostream& dest, std::istream& src, uint32_t count,
                                 int64_t outputAllowance, uint32_t key, bool encipher,
                                 bool decipher) {
  source = &src;
  destination = &dest;
  inPos = inEnd = 0;
  bytesToRead = count;
  inputCount = count;
  bytesRead = 0;
  endOfInput = false;
  overrunBytes = 0;
  outPos = 0;
  allowance = outputAllowance;
  outputCount = 0;
  inputCRC = outputCRC = 0;
  outputSum = 0;
  encipherOutput = encipher;
  decipherInput = decipher;
  // The lowest byte comes first: key 0x04030201 is used as 1, 2, 3, 4.
  for (int i = 0; i < 4; ++i)
    keyBytes[i] = static_cast<uint8_t>(key >> (8 * i));
  keyIndex = 0;
}

// Detaches the streams and wipes the buffers and key bytes. Counts and check values stay until the
// next Start.
void TCompLHAThreadSafety::Finish() {
  source = nullptr;
  destination = nullptr;
  inPos = inEnd = outPos = 0;
  inBuf.fill(0);
  outBuf.fill(0);
  keyBytes.fill(0);
}

// XOR undoes itself, so the same routine enciphers and deciphers. keyIndex carries over between
// calls, so buffer boundaries do not matter: after a 5-byte call the next byte uses keyBytes[1].
void TCompLHAThreadSafety::Cipher(uint8_t* data, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    data[i] ^= keyBytes[keyIndex];
    keyIndex = (keyIndex + 1) & 3;
  }
}

// The handler cancels by setting percentage to -1. The abort flag is honoured even when there is
// no handler, and a handler that is set still gets its call first.
void TCompLHAThreadSafety::Report(int percentage) {
  bool cancel = abortRequested != nullptr && *abortRequested;
  if (progress != nullptr && *progress) {
    (*progress)(percentage);
    if (percentage == -1)
      cancel = true;
  }
  if (cancel)
    throw ECompLHAOperationAborted("Operation cancelled");
}

uint8_t TCompLHAThreadSafety::Refill() {
  // Assumed until data has really arrived. Callers must test this flag and not the returned byte,
  // because 0 is also a valid data byte.
  endOfInput = true;
  inPos = inEnd = 0;
  if (bytesToRead == 0 || source == nullptr) {
    ++overrunBytes;
    return 0;
  }
  const uint32_t want = bytesToRead < BufferSize ? bytesToRead : BufferSize;
  source->read(reinterpret_cast<char*>(inBuf.data()), want);
  const auto got = static_cast<uint32_t>(source->gcount());
  if (got < want) {
    // The stream ended early: treat the rest of the count as absent and leave the stream usable
    // for the caller, who may seek it back.
    bytesToRead = 0;
    source->clear();
  } else {
    bytesToRead -= got;
  }
  if (got == 0) {
    ++overrunBytes;
    return 0;
  }
  int percentage = 0;
  if (progress != nullptr && *progress) {
    bytesRead += got;
    percentage = Percentage(bytesRead, inputCount);
  }
  Report(percentage);
  YieldProcessor();
  endOfInput = false;

  // The check value covers the bytes as read, before deciphering.
  inputCRC = LhaCrc16(inputCRC, inBuf.data(), got);
  if (decipherInput)
    Cipher(inBuf.data(), got);
  inEnd = static_cast<int>(got);
  // The first byte is handed back directly, so the buffer continues at the second.
  inPos = 1;
  return inBuf[0];
}

// Returns fewer than n bytes only when the input has ended.
std::size_t TCompLHAThreadSafety::ReadBlock(uint8_t* dst, std::size_t n) {
  std::size_t done = 0;
  while (done < n) {
    if (inPos == inEnd) {
      // Refill has already consumed the byte it returns, so it must be stored here or it would be
      // lost.
      const uint8_t first = Refill();
      if (endOfInput)
        break;
      dst[done++] = first;
      continue;
    }
    const std::size_t take =
        std::min<std::size_t>(n - done, static_cast<std::size_t>(inEnd - inPos));
    std::memcpy(dst + done, inBuf.data() + inPos, take);
    inPos += static_cast<int>(take);
    done += take;
  }
  return done;
}

void TCompLHAThreadSafety::ThrowUnableToCompress() {
  throw EUnableToCompress("Could not compress data, will store instead");
}

void TCompLHAThreadSafety::WriteBlock(const uint8_t* data, std::size_t n) {
  while (n > 0) {
    // Checked only while data remains, so output that exactly uses up the allowance passes. With
    // 10 left and 12 bytes to write, 10 are buffered and the next round throws. Buffers flushed
    // earlier are already in the destination by then.
    if (allowance <= 0)
      ThrowUnableToCompress();
    if (outPos == BufferSize)
      FlushOutput();
    std::size_t take = std::min<std::size_t>(n, static_cast<std::size_t>(BufferSize - outPos));
    if (static_cast<int64_t>(take) > allowance)
      take = static_cast<std::size_t>(allowance);
    std::memcpy(outBuf.data() + outPos, data, take);
    outPos += static_cast<int>(take);
    allowance -= static_cast<int64_t>(take);
    data += take;
    n -= take;
  }
}

// The output CRC, sum and count advance only here, so they leave out whatever is still buffered.
void TCompLHAThreadSafety::FlushOutput() {
  if (outPos == 0)
    return;
  YieldProcessor();
  if (encipherOutput)
    Cipher(outBuf.data(), static_cast<std::size_t>(outPos));
  // Taken after ciphering, so it covers the bytes as written. RunCodec enciphers only when
  // compressing, so on expansion this is the CRC of the plain data.
  outputCRC = LhaCrc16(outputCRC, outBuf.data(), static_cast<std::size_t>(outPos));
  for (int i = 0; i < outPos; ++i)
    outputSum += outBuf[i];
  destination->write(reinterpret_cast<const char*>(outBuf.data()), outPos);
  if (!*destination)
    throw ECompLHAWriteError("Write error -- the disk may be full or protected");
  outputCount += outPos;
  outPos = 0;
}

void LhaCopy(TCompLHAThreadSafety& io) {
  uint8_t block[TCompLHAThreadSafety::BufferSize];
  for (;;) {
    const std::size_t n = io.ReadBlock(block, sizeof block);
    for (std::size_t i = 0; i < n; ++i)
      io.WriteByte(block[i]);
    // A short block marks the end; input that is an exact multiple of the block size takes one
    // more read that returns 0.
    if (n < sizeof block)
      break;
  }
}

namespace {

// A linear map of 16-bit CRC values, as the images of the 16 single bits.
using TCrcMap = std::array<uint16_t, 16>;

// XORs the images of the set bits: v = 5 gives m[0] ^ m[2].
uint16_t ApplyMap(const TCrcMap& m, uint16_t v) {
  uint16_t r = 0;
  for (int i = 0; v != 0; ++i, v >>= 1)
    if (v & 1)
      r ^= m[static_cast<std::size_t>(i)];
  return r;
}

// Gives the map that applies m twice, by sending each single-bit image through m again.
TCrcMap Squared(const TCrcMap& m) {
  TCrcMap r{};
  for (std::size_t i = 0; i < 16; ++i)
    r[i] = ApplyMap(m, m[i]);
  return r;
}

} // namespace

// Going on over B from the CRC of A is the CRC of B from 0 plus what A's CRC becomes over as many
// zero bytes; that part is a linear map of A's CRC, raised to B's length by squaring.
uint16_t LhaCrc16Combine(uint16_t crcA, uint16_t crcB, uint64_t lengthB) {
  // The CRC step for one zero bit: bit 0 turns into the polynomial and every other bit moves down
  // one place.
  TCrcMap zeroBit{};
  zeroBit[0] = 0xA001;
  for (std::size_t i = 1; i < 16; ++i)
    zeroBit[i] = static_cast<uint16_t>(1u << (i - 1));
  TCrcMap power = Squared(Squared(Squared(zeroBit))); // one zero byte
  uint16_t shifted = crcA;
  // power covers 1, 2, 4, ... zero bytes in turn; a lengthB of 5 applies the maps for 1 and 4. A
  // zero CRC stays zero under any such map, so the loop can stop early.
  for (uint64_t n = lengthB; n != 0 && shifted != 0; n >>= 1) {
    if (n & 1)
      shifted = ApplyMap(power, shifted);
    power = Squared(power);
  }
  return static_cast<uint16_t>(shifted ^ crcB);
}

// ---------------------------------------------------------------------------------------------
// The codec

TLhaCodec::TLhaCodec() : state(std::make_unique<TCompLHAThreadSafety>()) {}
TLhaCodec::~TLhaCodec() = default;

// Multiplies the password bytes modulo 2^32; "ab" gives 97 * 98 = 9506. An empty password gives 0,
// which RunCodec takes as no cipher.
uint32_t TLhaCodec::PasswordKey(const std::string& password) {
  if (password.empty())
    return 0;
  uint32_t key = 1;
  for (unsigned char c : password)
    key *= c;
  // The product can wrap to 0, as eight letters "p" (112 = 16 * 7) do, and must not be mistaken
  // for having no password.
  return key == 0 ? ZeroProductKey : key;
}

int64_t TLhaCodec::RunCodec(std::ostream& dest, std::istream& src, bool encrypted, bool expanding,
                            int method, uint32_t originalSize, uint32_t inputCount,
                            uint16_t& check) {
  TCompLHAThreadSafety& io = *state;
  io.progress = &progress;
  io.abortRequested = abortRequested;

  // Lets the handler cancel before either stream is touched.
  if (progress) {
    int percentage = 0;
    progress(percentage);
    if (percentage == -1)
      throw ECompLHAOperationAborted("Operation cancelled");
  }

  const uint32_t key = PasswordKey(password);
  // Compression may not produce more bytes than it reads. It enciphers whenever a password is set,
  // while expansion deciphers only entries marked encrypted.
  io.Start(dest, src, inputCount,
           expanding ? TCompLHAThreadSafety::ExpandAllowance : static_cast<int64_t>(inputCount),
           key, !expanding && key != 0, expanding && key != 0 && encrypted);

  // Runs Finish on every way out, exceptions included, so no stream pointer or key outlives the
  // run.
  struct TFinishGuard {
    TCompLHAThreadSafety& io;
    ~TFinishGuard() { io.Finish(); }
  } guard{io};

  if (expanding) {
    switch (method) {
    case colh0:
      LhaCopy(io);
      break;
    case colh1:
      Lh1Decode(io, originalSize);
      break;
    case colh5:
      Lh5Decode(io, originalSize);
      break;
    case coTCR:
      RleDecode(io, originalSize);
      break;
    default:
      throw ECompLHAUnrecognizedCompressionMethod("Unrecognized compression method: \"" +
                                                  std::to_string(method) + "\" in header");
    }
  } else {
    switch (method) {
    // There is no encoder for the run-length method; storing keeps the entry readable.
    case colh0:
    case coTCR:
      LhaCopy(io);
      break;
    case colh1:
      Lh1Encode(io);
      break;
    case colh5:
      Lh5Encode(io);
      break;
    default:
      throw ECompLHAUnrecognizedCompressionMethod("Unrecognized compression method: \"" +
                                                  std::to_string(method) + "\" in header");
    }
  }
  // Must come before the check value and count are read, since the last partial buffer is not in
  // them yet.
  io.FlushOutput();

  // Both directions check the plain data: the output when expanding, the input when compressing.
  // Foreign archives use the low 16 bits of the byte sum instead of a CRC.
  if (expanding)
    check = foreignArchive ? static_cast<uint16_t>(io.OutputSum() & 0xFFFF) : io.OutputCRC();
  else
    check = io.InputCRC();

  if (progress) {
    int percentage = 100;
    progress(percentage);
  }
  return io.OutputCount();
}

uint32_t TLhaCodec::CompressStream(std::ostream& archive, std::istream& src, int& method,
                                   uint16_t& crc) {
  // Written back through the reference, so the caller sees the method really used.
  if (method == coTCR)
    method = colh0;
  // Compresses from the current position to the end. A stream that cannot report its position
  // leaves size at 0, and then nothing is read.
  const std::streampos start = src.tellg();
  src.seekg(0, std::ios::end);
  const std::streampos end = src.tellg();
  src.seekg(start);
  uint32_t size = 0;
  if (start != std::streampos(-1) && end != std::streampos(-1) && end > start)
    size = static_cast<uint32_t>(end - start);
  crc = 0;
  return static_cast<uint32_t>(RunCodec(archive, src, false, false, method, 0, size, crc));
}

void TLhaCodec::ExpandStream(std::ostream& target, std::istream& archive, bool encrypted,
                             int method, uint16_t expectedCRC, uint32_t originalSize,
                             uint32_t packedSize) {
  if (encrypted && password.empty())
    throw EcompLHAEncrypted("File is encrypted -- password required");
  uint16_t check = 0;
  try {
    RunCodec(target, archive, encrypted, true, method, originalSize, packedSize, check);
  } catch (const ELZHBadDecodeTable&) {
    // A wrong key turns the input into noise that may form an impossible decode table, so for an
    // encrypted entry this is reported as a bad password.
    if (encrypted)
      throw EcompLHAEncrypted("Invalid password -- cannot decrypt file");
    throw;
  }
  // Stored entries of foreign archives are accepted without comparing the check value.
  if (method == colh0 && foreignArchive)
    return;
  // The expanded data has already been written to target when this throws.
  if (check != expectedCRC) {
    if (encrypted)
      throw EcompLHAEncrypted("Invalid password -- cannot decrypt file");
    throw ECompLHABadCRC("Bad CRC during expansion -- data may be invalid");
  }
}
