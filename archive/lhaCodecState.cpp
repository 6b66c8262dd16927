#include "archive/lhaCodecState.h"
#include "archive/lhaCrc.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

// The pause the codec makes after each buffer: a zero-length sleep, which lets the system switch
// to other work if it has to but does not give up the processor for a time slice on a busy
// machine (a plain yield there can cost milliseconds per buffer). The user interface gets its
// turn through the progress handler.
void YieldProcessor() {
  std::this_thread::sleep_for(std::chrono::nanoseconds::zero());
}

// Integer percentage of done out of total, in the form that cannot overflow for large totals.
int Percentage(uint32_t done, uint32_t total) {
  if (total == 0)
    return 100;
  if (total <= 100000)
    return static_cast<int>(static_cast<uint64_t>(done) * 100 / total);
  return static_cast<int>(done / (total / 100));
}

} // namespace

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
  for (int i = 0; i < 4; ++i)
    keyBytes[i] = static_cast<uint8_t>(key >> (8 * i));
  keyIndex = 0;
}

void TCompLHAThreadSafety::Finish() {
  source = nullptr;
  destination = nullptr;
  inPos = inEnd = outPos = 0;
  inBuf.fill(0);
  outBuf.fill(0);
  keyBytes.fill(0);
}

void TCompLHAThreadSafety::Cipher(uint8_t* data, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    data[i] ^= keyBytes[keyIndex];
    keyIndex = (keyIndex + 1) & 3;
  }
}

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
  inPos = 1;
  return inBuf[0];
}

std::size_t TCompLHAThreadSafety::ReadBlock(uint8_t* dst, std::size_t n) {
  std::size_t done = 0;
  while (done < n) {
    if (inPos == inEnd) {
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

void TCompLHAThreadSafety::FlushOutput() {
  if (outPos == 0)
    return;
  YieldProcessor();
  if (encipherOutput)
    Cipher(outBuf.data(), static_cast<std::size_t>(outPos));
  outputCRC = LhaCrc16(outputCRC, outBuf.data(), static_cast<std::size_t>(outPos));
  for (int i = 0; i < outPos; ++i)
    outputSum += outBuf[i];
  destination->write(reinterpret_cast<const char*>(outBuf.data()), outPos);
  if (!*destination)
    throw ECompLHAWriteError("Write error -- the disk may be full or protected");
  outputCount += outPos;
  outPos = 0;
}
