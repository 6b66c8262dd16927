// The work areas of one codec run: the buffered source and destination with their check values,
// the cipher, and the hooks for progress and cancel. The method coders read and write bytes only
// through this object.
#pragma once

#include "archive/lhaErrors.h"
#include "archive/lhaProgress.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <istream>
#include <ostream>

class TCompLHAThreadSafety {
public:
  static constexpr int BufferSize = 8192;
  static constexpr int64_t ExpandAllowance = 2147483647;

  // Attached for a run by the codec.
  const TLhaProgress* progress = nullptr;
  const bool* abortRequested = nullptr;

  // Prepares a run over inputCount bytes of src writing to dest.
  void Start(std::ostream& dest, std::istream& src, uint32_t inputCount, int64_t allowance,
             uint32_t key, bool encipherOutput, bool decipherInput);
  // Drops the buffers; called on every exit of a run.
  void Finish();

  // The next input byte, or 0 with EndOfInput() set once the source is exhausted.
  uint8_t ReadByte() {
    if (inPos < inEnd)
      return inBuf[inPos++];
    return Refill();
  }
  // Up to n input bytes into dst; fewer only at the end of the input.
  std::size_t ReadBlock(uint8_t* dst, std::size_t n);
  bool EndOfInput() const { return endOfInput; }
  // True once the coders have asked for clearly more bytes than the source holds: a decoder that
  // sees this has run off the end of damaged or truncated data and stops.
  bool InputOverrun() const { return overrunBytes > OverrunSlack; }

  void WriteByte(uint8_t b) {
    if (allowance <= 0)
      ThrowUnableToCompress();
    --allowance;
    if (outPos == BufferSize)
      FlushOutput();
    outBuf[outPos++] = b;
  }
  // Writes n bytes as WriteByte would, a buffer at a time.
  void WriteBlock(const uint8_t* data, std::size_t n);
  // Writes out the output buffer (enciphering it and adding it to the check values).
  void FlushOutput();

  uint16_t InputCRC() const { return inputCRC; }
  uint16_t OutputCRC() const { return outputCRC; }
  uint32_t OutputSum() const { return outputSum; }
  int64_t OutputCount() const { return outputCount + outPos; }

private:
  static constexpr int OverrunSlack = 64;

  uint8_t Refill();
  [[noreturn]] static void ThrowUnableToCompress();
  void Cipher(uint8_t* data, std::size_t n);
  void Report(int percentage);

  std::istream* source = nullptr;
  std::ostream* destination = nullptr;

  std::array<uint8_t, BufferSize> inBuf{};
  int inPos = 0;
  int inEnd = 0;
  uint32_t bytesToRead = 0;
  uint32_t inputCount = 0;
  uint32_t bytesRead = 0;
  bool endOfInput = false;
  int overrunBytes = 0;

  std::array<uint8_t, BufferSize> outBuf{};
  int outPos = 0;
  int64_t allowance = 0;
  int64_t outputCount = 0; // bytes already handed to the destination

  uint16_t inputCRC = 0;
  uint16_t outputCRC = 0;
  uint32_t outputSum = 0;

  bool decipherInput = false;
  bool encipherOutput = false;
  std::array<uint8_t, 4> keyBytes{};
  int keyIndex = 0;
};
