#include "archive/lhaPacker.h"

#include "archive/lhaCodecState.h"
#include "archive/lhaCrc.h"
#include "archive/lhaErrors.h"
#include "archive/lhaMethods.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <sstream>
#include <streambuf>

namespace {

// The -lh5- window: a piece may refer this far back into the bytes before it.
constexpr uint32_t LookBackSize = 8192;
// Pieces a worker may run ahead of the first one not yet written, for each worker.
constexpr std::size_t PiecesAheadPerWorker = 4;
// How often the waiting caller reports progress (and so sees a cancel).
constexpr auto ProgressEvery = std::chrono::milliseconds(25);

// Reads a piece's bytes where they lie in memory.
class TMemoryBuffer : public std::streambuf {
public:
  TMemoryBuffer(char* data, std::size_t n) { setg(data, data, data + n); }
};

bool IsCancel(const std::exception_ptr& e) {
  try {
    std::rethrow_exception(e);
  } catch (const ECompLHAOperationAborted&) {
    return true;
  } catch (...) {
    return false;
  }
}

// Writes bit streams one after another as one stream, whole bytes at a time, enciphered with the
// key as the codec enciphers a run's output; stops before the output would exceed its limit.
class TBitJoiner {
public:
  TBitJoiner(std::ostream& out, uint32_t key, uint32_t limit) : out(out), limit(limit) {
    for (int i = 0; i < 4; ++i)
      keyBytes[static_cast<std::size_t>(i)] = static_cast<uint8_t>(key >> (8 * i));
    buffer.reserve(BufferSize);
  }

  // False once the output would be longer than the limit.
  bool Bytes(const std::string& data) {
    if (pendingCount == 0) {
      for (char c : data)
        if (!Emit(static_cast<uint8_t>(c)))
          return false;
      return true;
    }
    for (char c : data) {
      pending = (pending << 8) | static_cast<uint8_t>(c);
      if (!Emit(static_cast<uint8_t>(pending >> pendingCount)))
        return false;
      pending &= (1u << pendingCount) - 1;
    }
    return true;
  }

  bool Bits(int count, uint8_t bits) {
    pending = (pending << count) | bits;
    pendingCount += count;
    if (pendingCount >= 8) {
      pendingCount -= 8;
      if (!Emit(static_cast<uint8_t>(pending >> pendingCount)))
        return false;
      pending &= (1u << pendingCount) - 1;
    }
    return true;
  }

  // Writes what is buffered; the bits of a last partial byte are the closing padding and go.
  void Flush() {
    out.write(reinterpret_cast<const char*>(buffer.data()),
              static_cast<std::streamsize>(buffer.size()));
    buffer.clear();
    if (!out)
      throw ECompLHAWriteError("Write error -- the disk may be full or protected");
  }

  uint32_t Written() const { return written; }

private:
  static constexpr std::size_t BufferSize = 65536;

  bool Emit(uint8_t b) {
    if (written == limit)
      return false;
    if (hasKey())
      b ^= keyBytes[written & 3];
    buffer.push_back(b);
    ++written;
    if (buffer.size() == BufferSize)
      Flush();
    return true;
  }
  bool hasKey() const { return keyBytes[0] | keyBytes[1] | keyBytes[2] | keyBytes[3]; }

  std::ostream& out;
  const uint32_t limit;
  std::array<uint8_t, 4> keyBytes{};
  std::vector<uint8_t> buffer;
  uint32_t written = 0;
  uint32_t pending = 0; // the low pendingCount bits (fewer than 8) wait for a whole byte
  int pendingCount = 0;
};

} // namespace

struct TLhaPacker::TPiece {
  std::size_t entry = 0;
  uint32_t offset = 0;
  uint32_t length = 0;
  bool last = false;

  std::atomic<int> percent{0};
  bool done = false; // the fields below are set; guarded by the mutex
  std::string data;
  int pendingCount = 0;
  uint8_t pendingBits = 0;
  uint16_t crc = 0;
};

unsigned TLhaPacker::WorkerCount() {
  return std::max(1u, std::thread::hardware_concurrency());
}

TLhaPacker::TLhaPacker(std::vector<TSource> files) {
  for (TSource& file : files) {
    TEntry entry;
    entry.path = std::move(file.path);
    entry.size = file.size;
    entry.first = pieces.size();
    uint32_t offset = 0;
    do {
      auto piece = std::make_unique<TPiece>();
      piece->entry = entries.size();
      piece->offset = offset;
      piece->length = std::min(PieceSize, entry.size - offset);
      offset += piece->length;
      piece->last = offset == entry.size;
      pieces.push_back(std::move(piece));
    } while (offset < entry.size);
    entry.count = pieces.size() - entry.first;
    entries.push_back(std::move(entry));
  }
  const std::size_t count = std::min<std::size_t>(WorkerCount(), pieces.size());
  ahead = PiecesAheadPerWorker * count;
  try {
    for (std::size_t i = 0; i < count; ++i)
      workers.emplace_back([this] { Work(); });
  } catch (...) {
    StopWorkers();
    throw;
  }
}

TLhaPacker::~TLhaPacker() {
  StopWorkers();
}

void TLhaPacker::StopWorkers() {
  {
    std::lock_guard<std::mutex> lock(mutex);
    stopping = true;
  }
  cancel = true;
  changed.notify_all();
  for (std::thread& worker : workers)
    if (worker.joinable())
      worker.join();
  workers.clear();
}

void TLhaPacker::Work() {
  TLh5Room room;
  std::string text;
  for (;;) {
    TPiece* piece = nullptr;
    {
      std::unique_lock<std::mutex> lock(mutex);
      changed.wait(lock,
                   [this] { return stopping || next >= pieces.size() || next < released + ahead; });
      if (stopping || cancel || next >= pieces.size())
        return;
      piece = pieces[next++].get();
    }
    std::exception_ptr error;
    try {
      Pack(*piece, room, text);
    } catch (...) {
      error = std::current_exception();
    }
    {
      std::lock_guard<std::mutex> lock(mutex);
      piece->done = true;
      // A piece stopped by the cancel is no failure of its own.
      if (error && !failure && !IsCancel(error))
        failure = error;
      if (failure)
        stopping = true;
    }
    if (error)
      cancel = true;
    changed.notify_all();
  }
}

void TLhaPacker::Pack(TPiece& piece, TLh5Room& room, std::string& text) {
  const TEntry& entry = entries[piece.entry];
  const uint32_t lookBack = std::min(piece.offset, LookBackSize);
  const uint32_t count = lookBack + piece.length;
  text.resize(count); // every byte is read below
  if (count > 0) {
    std::ifstream in(entry.path, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(piece.offset - lookBack));
    in.read(text.data(), static_cast<std::streamsize>(count));
    if (!in || static_cast<uint32_t>(in.gcount()) != count)
      throw ECompLHAFileError("Cannot read file " + entry.path);
  }
  piece.crc = LhaCrc16(0, text.data() + lookBack, piece.length);

  TMemoryBuffer source(text.data(), text.size());
  std::istream src(&source);
  std::ostringstream dest;
  const TLhaProgress progress = [this, &piece](int& percentage) {
    piece.percent.store(percentage, std::memory_order_relaxed);
    if (cancel.load(std::memory_order_relaxed))
      percentage = -1;
  };
  auto io = std::make_unique<TCompLHAThreadSafety>();
  io->progress = &progress;
  io->Start(dest, src, count, TCompLHAThreadSafety::ExpandAllowance, 0, false, false);
  struct TFinishGuard {
    TCompLHAThreadSafety& io;
    ~TFinishGuard() { io.Finish(); }
  } guard{*io};
  int pendingCount = 0;
  uint8_t pendingBits = 0;
  Lh5EncodePiece(*io, room, static_cast<int>(lookBack), piece.last, pendingCount, pendingBits);
  io->FlushOutput();
  piece.data = std::move(dest).str();
  piece.pendingCount = pendingCount;
  piece.pendingBits = pendingBits;
  piece.percent = 100;
}

void TLhaPacker::Release(std::size_t end) {
  {
    std::lock_guard<std::mutex> lock(mutex);
    // A piece still being packed (after a cancel or a failure) keeps its data until the end.
    for (std::size_t i = released; i < end; ++i)
      if (pieces[i]->done)
        std::string().swap(pieces[i]->data);
    released = std::max(released, end);
  }
  changed.notify_all();
}

bool TLhaPacker::WriteEntry(std::size_t index, std::ostream& out, uint32_t key, uint32_t limit,
                            uint32_t& packed, uint16_t& crc, const TLhaProgress& progress,
                            const bool* abortRequested) {
  const TEntry& entry = entries.at(index);
  const auto stop = [this] {
    cancel = true;
    throw ECompLHAOperationAborted("Operation cancelled");
  };
  const auto report = [&](int percentage) {
    if (progress) {
      progress(percentage);
      if (percentage == -1)
        stop();
    }
    if (abortRequested != nullptr && *abortRequested)
      stop();
  };
  // Whatever happens, the pieces of this entry are done with and workers may go on.
  struct TReleaseGuard {
    TLhaPacker& packer;
    std::size_t end;
    ~TReleaseGuard() { packer.Release(end); }
  } release{*this, entry.first + entry.count};

  report(0);
  TBitJoiner joiner(out, key, limit);
  crc = 0;
  for (std::size_t k = 0; k < entry.count; ++k) {
    TPiece& piece = *pieces[entry.first + k];
    {
      std::unique_lock<std::mutex> lock(mutex);
      for (;;) {
        if (failure)
          std::rethrow_exception(failure);
        if (piece.done)
          break;
        changed.wait_for(lock, ProgressEvery);
        if (piece.done || failure)
          continue;
        lock.unlock();
        // Whole pieces done count by their size, the piece waited for by its share done.
        uint64_t done = 0;
        for (std::size_t j = 0; j < k; ++j)
          done += pieces[entry.first + j]->length;
        const int share = std::clamp(piece.percent.load(std::memory_order_relaxed), 0, 100);
        done += uint64_t{piece.length} * static_cast<uint64_t>(share) / 100;
        report(entry.size == 0 ? 0 : static_cast<int>(done * 100 / entry.size));
        lock.lock();
      }
    }
    crc = LhaCrc16Combine(crc, piece.crc, piece.length);
    if (!joiner.Bytes(piece.data) || !joiner.Bits(piece.pendingCount, piece.pendingBits)) {
      joiner.Flush();
      return false;
    }
    Release(entry.first + k + 1);
  }
  joiner.Flush();
  packed = joiner.Written();
  report(100);
  return true;
}
