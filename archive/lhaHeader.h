// The entry headers of an archive: levels 0 and 1 written and read (level 1 with its extended
// headers for the folder and the attribute), the headers of the foreign multi-file kind read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

// One entry's header as read or to be written.
struct TLhaHeader {
  char id[5] = {'-', 'l', 'h', '0', '-'};
  int method = 0;      // -1 for an identifier we do not know
  uint32_t packed = 0; // data size, extended headers not counted
  uint32_t original = 0;
  uint32_t dateTime = 0;
  uint8_t attribute = 0;
  int level = 0;
  bool encrypted = false;
  std::string name; // stored name, "\" between folders
  uint16_t crc = 0;
  uint64_t dataOffset = 0;

  std::string MethodId() const { return std::string(id, 5); }
};

// The bytes of a header of level 0 or 1 (with its extended headers) for the given values.
std::string BuildLhaHeader(const TLhaHeader& h);

// Reads the entries of an archive one header at a time. Every length taken from a header is
// checked against the bytes the file holds before it is used.
class TLhaArchiveReader {
public:
  std::ifstream in;
  uint64_t size = 0;
  bool foreign = false;

  void Open(const std::string& path);
  // Reads the next header; false when no whole header is left. Afterwards the stream stands at
  // the entry's data.
  bool Next(TLhaHeader& h);
  // Before an entry's data is used: it must lie within the file.
  void CheckData(const TLhaHeader& h) const;

private:
  uint64_t next = 0;

  bool ReadAt(uint64_t pos, void* buffer, std::size_t n);
  uint64_t SkipSelfExtractingPrefix(const std::string& path);
  bool ReadLha(TLhaHeader& h);
  bool ReadForeign(TLhaHeader& h);
};
