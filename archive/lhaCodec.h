// The codec: turns the bytes of one file into the packed data of one archive entry and back.
// Methods -lh0- (stored), -lh1-, -lh5- both ways, -rle- expanding only. It checks CRC-16/ARC (or
// the byte sum of the foreign multi-file kind), enciphers with a key made from a password, reports
// progress every 8,192 bytes read and honours a cancel request at each input refill.
#pragma once

#include "archive/lhaErrors.h"
#include "archive/lhaProgress.h"

#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <string>

// Method numbers; also the index into the table of header identifiers.
enum TCompLHAMethod { colh0 = 0, colh1 = 1, colh5 = 2, coTCR = 3 };

// "-lh0-", "-lh1-", "-lh5-", "-rle-" by method number.
const char* LhaMethodId(int method);
// The method number of a 5-byte header identifier, or -1 when it is none of the four.
int LhaMethodFromId(const char* id5);

class TCompLHAThreadSafety; // the work areas of one run

class TLhaCodec {
public:
  TLhaCodec();
  ~TLhaCodec();
  TLhaCodec(const TLhaCodec&) = delete;
  TLhaCodec& operator=(const TLhaCodec&) = delete;

  // Hooks of the owning archive component.
  TLhaProgress progress;                // may be empty
  const bool* abortRequested = nullptr; // the component's cancel flag, read at each refill
  std::string password;                 // non-empty: compressed output is enciphered
  bool foreignArchive = false;          // expanding reports the byte sum instead of the CRC

  // The key used when the product of a password's character codes is 0 modulo 2^32 (enough even
  // codes among them), so that such a password still enciphers.
  static constexpr uint32_t ZeroProductKey = 0x6D2B79F5u;

  // 0 for an empty password, else the product of the character codes (bytes) modulo 2^32
  // (ZeroProductKey when that product is 0).
  static uint32_t PasswordKey(const std::string& password);

  // One run over exactly inputCount bytes of src from its current position, writing to dest at its
  // current position. Compressing: check receives the CRC of the bytes read; the result is the
  // packed size. Expanding: produces originalSize bytes; check receives the CRC (or byte sum) of
  // the bytes written.
  int64_t RunCodec(std::ostream& dest, std::istream& src, bool encrypted, bool expanding,
                   int method, uint32_t originalSize, uint32_t inputCount, uint16_t& check);

  // Compresses src from its current position to its end. method is in and out: method 3 (which
  // has no encoder) is stored with method 0 and comes back as 0. Raises EUnableToCompress as soon
  // as the packed data would be longer than the input; the caller then stores the entry.
  uint32_t CompressStream(std::ostream& archive, std::istream& src, int& method, uint16_t& crc);

  // Expands one entry whose packed data starts at archive's current position and checks it.
  void ExpandStream(std::ostream& target, std::istream& archive, bool encrypted, int method,
                    uint16_t expectedCRC, uint32_t originalSize, uint32_t packedSize);

private:
  std::unique_ptr<TCompLHAThreadSafety> state;
};
