// Packs the data of an archive's new entries with -lh5- on one worker thread per core, while the
// caller writes the entries in their order. Each file is cut into pieces of PieceSize bytes that
// are coded apart, each remembering the window of bytes before it, so that one large file keeps
// every core busy too; the pieces' bit streams follow one another in the entry's data as one
// stream. Where the pieces fall depends on the file's size only, so a file packs to the same
// bytes on any machine.
//
// Workers keep what they pack in memory and run at most a few pieces ahead of the one being
// written, so memory stays bounded whatever the files' sizes. A cancel or a failure stops every
// worker at its next check (after each 8,192 bytes read); the destructor waits for them.
#pragma once

#include "archive/lhaProgress.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

class TLh5Room;

class TLhaPacker {
public:
  static constexpr uint32_t PieceSize = 1u << 20;

  struct TSource {
    std::string path;
    uint32_t size = 0;
  };

  // Starts packing the files (each size bytes from its start) at once.
  explicit TLhaPacker(std::vector<TSource> files);
  ~TLhaPacker();
  TLhaPacker(const TLhaPacker&) = delete;
  TLhaPacker& operator=(const TLhaPacker&) = delete;

  // One per core, at least one.
  static unsigned WorkerCount();

  // Writes the packed data of entry `index` (entries are taken in order) to out, enciphered with
  // key unless it is 0, and gives its size and the CRC of the file. While it waits for the pieces,
  // progress gets the percentage of the entry done; setting it to -1, or *abortRequested becoming
  // true, stops every worker and raises ECompLHAOperationAborted. A worker's failure is raised
  // here. Returns false, having written at most limit bytes, as soon as the data would be longer
  // than limit: the caller then stores the file instead.
  bool WriteEntry(std::size_t index, std::ostream& out, uint32_t key, uint32_t limit,
                  uint32_t& packed, uint16_t& crc, const TLhaProgress& progress,
                  const bool* abortRequested);

private:
  struct TPiece;
  struct TEntry {
    std::string path;
    uint32_t size = 0;
    std::size_t first = 0; // index of its first piece
    std::size_t count = 0;
  };

  void Work();
  // room and text are the worker's, kept from one piece to the next.
  void Pack(TPiece& piece, TLh5Room& room, std::string& text);
  // Marks every piece before `end` as written, so that workers may go further ahead.
  void Release(std::size_t end);
  void StopWorkers();

  std::vector<TEntry> entries;
  std::vector<std::unique_ptr<TPiece>> pieces;
  std::mutex mutex;
  std::condition_variable changed;
  std::size_t next = 0;     // the next piece a worker takes
  std::size_t released = 0; // pieces before this one are written
  std::size_t ahead = 0;    // how far beyond `released` a worker may start
  bool stopping = false;
  std::exception_ptr failure; // the first failure of a worker
  std::atomic<bool> cancel{false};
  std::vector<std::thread> workers;
};
