/*
 * Runs one compression or expansion at a time over a shared state object that buffers both
 * streams. CompressStream and ExpandStream both go through RunCodec, which derives the key, starts
 * the state, hands it to the coder for the method, flushes, and only then reads the check value
 * and byte count. ExpandStream then compares that check value with the expected one and turns
 * failures on encrypted entries into password errors.
 */
#include "archive/lhaCodec.h"
#include "archive/lhaCodecState.h"
#include "archive/lhaMethods.h"

#include <cstring>
#include <string>

namespace {

// Indexed by TCompLHAMethod, so the order must match that enum.
const char* const MethodIds[4] = {"-lh0-", "-lh1-", "-lh5-", "-rle-"};

// -lh0-: the bytes as they are (and -rle- when compressing, as it has no encoder).
void LhaCopy(TCompLHAThreadSafety& io) {
  uint8_t block[TCompLHAThreadSafety::BufferSize];
  for (;;) {
    const std::size_t n = io.ReadBlock(block, sizeof block);
    for (std::size_t i = 0; i < n; ++i)
      io.WriteByte(block[i]);
    // ReadBlock returns a short count only at the end of the input, so an input of exactly 8,192
    // bytes takes a second, empty pass.
    if (n < sizeof block)
      break;
  }
}

} // namespace

const char* LhaMethodId(int method) {
  return (method >= 0 && method < 4) ? MethodIds[method] : "";
}

int LhaMethodFromId(const char* id5) {
  if (id5 == nullptr)
    return -1;
  // Compares exactly five bytes, so id5 needs no terminator.
  for (int i = 0; i < 4; ++i)
    if (std::memcmp(id5, MethodIds[i], 5) == 0)
      return i;
  return -1;
}

// ---------------------------------------------------------------------------------------------
// The codec

TLhaCodec::TLhaCodec() : state(std::make_unique<TCompLHAThreadSafety>()) {}
TLhaCodec::~TLhaCodec() = default;

uint32_t TLhaCodec::PasswordKey(const std::string& password) {
  if (password.empty())
    return 0;
  // Starts at 1 as the neutral factor: bytes 97 and 98 give 97 * 98 = 9506.
  uint32_t key = 1;
  for (unsigned char c : password)
    key *= c;
  return key == 0 ? ZeroProductKey : key;
}

int64_t TLhaCodec::RunCodec(std::ostream& dest, std::istream& src, bool encrypted, bool expanding,
                            int method, uint32_t originalSize, uint32_t inputCount,
                            uint16_t& check) {
  TCompLHAThreadSafety& io = *state;
  io.progress = &progress;
  io.abortRequested = abortRequested;

  // Lets the handler cancel before any input is consumed.
  if (progress) {
    int percentage = 0;
    progress(percentage);
    if (percentage == -1)
      throw ECompLHAOperationAborted("Operation cancelled");
  }

  const uint32_t key = PasswordKey(password);
  // Compressing may write at most inputCount bytes; one more raises EUnableToCompress. The
  // encrypted argument matters only when expanding, since compression enciphers whenever the key
  // is nonzero.
  io.Start(dest, src, inputCount,
           expanding ? TCompLHAThreadSafety::ExpandAllowance : static_cast<int64_t>(inputCount),
           key, !expanding && key != 0, expanding && key != 0 && encrypted);

  // Clears the buffers and key bytes on every exit, including exceptions. It does not flush, so
  // pending output must be written before the scope ends.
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
  // The output CRC, byte sum and encipherment are applied during the flush, so the check below
  // must come after it.
  io.FlushOutput();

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
  if (method == coTCR)
    method = colh0;
  const std::streampos start = src.tellg();
  src.seekg(0, std::ios::end);
  const std::streampos end = src.tellg();
  src.seekg(start);
  // Stays 0 when a position is unavailable or nothing remains, and the run then reads nothing.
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
    // A wrong key yields garbage code tables, so this failure is reported as a bad password.
    if (encrypted)
      throw EcompLHAEncrypted("Invalid password -- cannot decrypt file");
    throw;
  }
  if (method == colh0 && foreignArchive)
    return;
  // By now the output has already been written to target, so a caller catching the exception must
  // deal with it.
  if (check != expectedCRC) {
    if (encrypted)
      throw EcompLHAEncrypted("Invalid password -- cannot decrypt file");
    throw ECompLHABadCRC("Bad CRC during expansion -- data may be invalid");
  }
}
