/*
 * Turns entry headers into TLhaHeader values and back. Open measures the file and finds where the
 * first header lies; each Next then reads one header there, as the foreign kind or as level 0 or
 * 1, and moves past the entry's data. Header bytes are read through ReadAt, which refuses a range
 * outside the file. BuildLhaHeader needs no reader and writes the layout that ReadLha parses, so a
 * change to one must be matched in the other.
 */
#include "archive/lhaHeader.h"

#include "archive/lhaCodec.h"
#include "archive/lhaErrors.h"
#include "archive/lhaFiles.h"
#include "archive/lhaLittleEndian.h"
#include "archive/lhaNames.h"

#include <algorithm>
#include <cstring>
#include <vector>

using namespace lhafiles;
using namespace lhabytes;
using lhanames::EndsWithIgnoreCase;

namespace {

const char* const kDamagedExtended = "Unexpected end of extended header section in archive";

} // namespace

void TLhaArchiveReader::Open(const std::string& path) {
  // A folder is refused before opening, since some systems let one be opened as a stream.
  if (IsFile(path))
    in.open(path, std::ios::binary);
  if (!in.is_open())
    throw ECompLHAFileError("Cannot open file " + path);
  in.seekg(0, std::ios::end);
  const auto end = in.tellg();
  if (end < 0)
    throw ECompLHAFileError("Cannot open file " + path);
  size = static_cast<uint64_t>(end);
  // The foreign signature is looked for after the program part, so a self-extracting file may hold
  // either kind.
  next = SkipSelfExtractingPrefix(path);
  unsigned char volm[21];
  if (size - next >= 21 && ReadAt(next, volm, 21) && std::memcmp(volm, "VOLM\x1a", 5) == 0) {
    foreign = true;
    if (volm[12] != 1)
      throw ECompLHAInvalidHeader("TVolmar archive type must be multi-file");
    next += 21;
  }
}

bool TLhaArchiveReader::Next(TLhaHeader& h) {
  h = TLhaHeader();
  if (next >= size)
    return false;
  bool found = foreign ? ReadForeign(h) : ReadLha(h);
  if (found) {
    in.clear();
    in.seekg(static_cast<std::streamoff>(h.dataOffset));
    // The position moves on only after a header was read. Data that runs past the end of the file
    // leaves next beyond size, and the following call then returns false.
    next = h.dataOffset + h.packed;
  }
  return found;
}

// Next does not make this check, so a cut-off entry can still be listed; callers that use the data
// must call this first.
void TLhaArchiveReader::CheckData(const TLhaHeader& h) const {
  if (h.dataOffset + h.packed > size)
    throw ECompLHAInvalidHeader("Unexpected end of archive in entry " + h.name);
}

bool TLhaArchiveReader::ReadAt(uint64_t pos, void* buffer, std::size_t n) {
  // Testing pos first keeps size - pos from wrapping around.
  if (pos > size || size - pos < n)
    return false;
  // An earlier read may have left the end-of-file or fail state set, which would make this read
  // fail.
  in.clear();
  in.seekg(static_cast<std::streamoff>(pos));
  in.read(static_cast<char*>(buffer), static_cast<std::streamsize>(n));
  return static_cast<std::size_t>(in.gcount()) == n;
}

uint64_t TLhaArchiveReader::SkipSelfExtractingPrefix(const std::string& path) {
  unsigned char mz[6];
  if (!EndsWithIgnoreCase(path, ".EXE") || size <= 5 || !ReadAt(0, mz, 6) || mz[0] != 'M' ||
      mz[1] != 'Z')
    return 0;
  // The MZ header gives the program's length as 512-byte pages (offset 4) and the bytes used in
  // the last page (offset 2). With 3 pages and 100 bytes the archive starts at 1536 + 100 - 512 =
  // 1124.
  int64_t p = static_cast<int64_t>(Le16(mz + 4)) * 512 + Le16(mz + 2) - 512;
  if (p < 0 || static_cast<uint64_t>(p) > size)
    return 0;
  return static_cast<uint64_t>(p);
}

bool TLhaArchiveReader::ReadLha(TLhaHeader& h) {
  unsigned char b[22];
  // A zero size byte marks the end of the archive.
  if (!ReadAt(next, b, 22) || b[0] == 0)
    return false;
  unsigned headerSize = b[0];
  uint8_t levelByte = b[20];
  h.level = levelByte & 0x7F;
  h.encrypted = (levelByte & 0x80) != 0;
  if (h.level != 0 && h.level != 1)
    throw ECompLHAInvalidHeaderLevel("Unsupported header level in archive: " +
                                     std::to_string(levelByte));
  unsigned n = b[21];
  // The name and the two CRC bytes after it must also be present; ReadAt has shown that at least
  // 22 bytes remain.
  if (size - next < 22u + n + 2u)
    return false;
  std::memcpy(h.id, b + 2, 5);
  h.method = LhaMethodFromId(h.id);
  h.packed = Le32(b + 7);
  h.original = Le32(b + 11);
  h.dateTime = static_cast<uint32_t>(Le16(b + 15)) | (static_cast<uint32_t>(Le16(b + 17)) << 16);
  h.attribute = b[19];

  // The size byte does not count itself or the checksum. Level 0 therefore needs 20 fixed bytes,
  // the name and a 2-byte CRC; level 1 adds the system byte and the 2-byte size of the first
  // extended header.
  unsigned minimum = h.level == 0 ? 22 + n : 25 + n;
  if (size - next < 2u + headerSize) {
    if (h.level == 0)
      return false;
    throw ECompLHAInvalidHeader(kDamagedExtended);
  }
  // Past this check the reads at 22 + n and 24 + n stay inside the header; a larger size is
  // accepted.
  if (headerSize < minimum)
    throw ECompLHAInvalidHeader(h.level == 0 ? std::string("Invalid header size in archive")
                                             : std::string(kDamagedExtended));
  std::string header(2 + headerSize, '\0');
  ReadAt(next, header.data(), header.size());
  auto* hb = reinterpret_cast<const unsigned char*>(header.data());
  unsigned sum = 0;
  for (unsigned i = 2; i < 2 + headerSize; ++i)
    sum += hb[i];
  sum &= 0xFF;
  if (sum != b[1])
    throw ECompLHABadChecksum(std::string(h.level == 0 ? "Bad checksum in LHARC archive header: "
                                                       : "Bad checksum in LHA archive header: ") +
                              std::to_string(sum));
  h.name.assign(header.data() + 22, n);
  h.crc = Le16(hb + 22 + n);
  h.dataOffset = next + 2 + headerSize;
  if (h.level == 0)
    return true;

  // Besides "M" and "U", independent archivers write 0 for an unspecified system; the
  // extended headers that follow read the same.
  char os = static_cast<char>(hb[24 + n]);
  if (os != 'M' && os != 'U' && os != '\0')
    throw ECompLHAInvalidHeader(std::string("Unsupported OS mode in archive: ") + os);
  unsigned extSize = Le16(hb + headerSize); // the last two bytes of the base header
  uint64_t pos = h.dataOffset;
  uint64_t extTotal = 0;
  std::string folder;
  // Each extended header is a type byte, data and the size of the next one, so 3 is the smallest
  // size and 0 ends the chain. Every round moves at least 3 bytes on within the file, so the loop
  // ends.
  while (extSize != 0) {
    if (extSize < 3 || pos > size || size - pos < extSize)
      throw ECompLHAInvalidHeader(kDamagedExtended);
    std::string ext(extSize, '\0');
    if (!ReadAt(pos, ext.data(), extSize))
      throw ECompLHAInvalidHeader(kDamagedExtended);
    auto* eb = reinterpret_cast<const unsigned char*>(ext.data());
    std::size_t dataSize = extSize - 3;
    if (eb[0] == 0x02) {
      folder.assign(ext.data() + 1, dataSize);
      // Folder names are stored with 0xFF as the separator.
      std::replace(folder.begin(), folder.end(), '\xff', '\\');
    } else if (eb[0] == 0x40 && dataSize >= 1) {
      h.attribute = eb[1];
    }
    pos += extSize;
    extTotal += extSize;
    extSize = Le16(eb + extSize - 2);
  }
  // Level 1 counts the extended headers in the packed size. The check comes before the
  // subtraction, which would otherwise wrap; 1000 stored with 20 bytes of extended headers leaves
  // 980 bytes of data.
  if (extTotal > h.packed)
    throw ECompLHAInvalidHeader(kDamagedExtended);
  h.packed -= static_cast<uint32_t>(extTotal);
  h.dataOffset = pos;
  h.name = folder + h.name;
  return true;
}

bool TLhaArchiveReader::ReadForeign(TLhaHeader& h) {
  unsigned char b[25];
  if (!ReadAt(next, b, 25))
    return false;
  // The length is a signed 16-bit value, so 0x8000 and above are refused as negative.
  int16_t nameLength = static_cast<int16_t>(Le16(b));
  if (nameLength < 0)
    throw ECompLHAInvalidHeader("Invalid header size in archive");
  if (size - next - 25 < static_cast<uint64_t>(nameLength))
    return false;
  h.name.assign(static_cast<std::size_t>(nameLength), '\0');
  ReadAt(next + 25, h.name.data(), h.name.size());
  h.dateTime = Le32(b + 2);
  h.attribute = b[6];
  h.original = Le32(b + 8);
  h.packed = Le32(b + 12);
  h.crc = Le16(b + 17);
  if (static_cast<int32_t>(Le32(b + 21)) > 0)
    throw ECompLHAUnrecognizedCompressionMethod("Sorry - can't handle locked TVolmar archives");
  static const int kMethods[] = {colh0, coTCR, colh1, -1, colh5};
  if (b[16] == 3)
    throw ECompLHAUnrecognizedCompressionMethod(
        "Sorry - can't handle custom TVolmar compression method");
  // A method outside the table gives -1 and a placeholder identifier instead of an error, so the
  // entry can still be listed. The escaped question marks there keep the text from being read as a
  // trigraph.
  h.method = b[16] < 5 ? kMethods[b[16]] : -1;
  if (h.method >= 0)
    std::memcpy(h.id, LhaMethodId(h.method), 5);
  else
    std::memcpy(h.id, "-\?\?\?-", 5);
  h.level = 0;
  h.encrypted = false;
  h.dataOffset = next + 25 + static_cast<uint64_t>(nameLength);
  return true;
}

std::string BuildLhaHeader(const TLhaHeader& h) {
  std::string nameField = h.name;
  std::string folder;
  if (h.level == 1) {
    // Level 1 keeps only the last part in the base header; level 0 stores the whole path as the
    // name.
    auto pos = h.name.find_last_of('\\');
    if (pos != std::string::npos) {
      folder = h.name.substr(0, pos + 1);
      nameField = h.name.substr(pos + 1);
    }
  }
  // The size has one byte, which limits the name field to 233 bytes at level 0 and 230 at level 1.
  std::size_t baseSize = (h.level == 0 ? 22 : 25) + nameField.size();
  if (baseSize > 255)
    throw ECompLHAWriteError("File name too long for the archive: " + h.name);
  // The folder's header adds a type byte and the 2-byte next size, and its total must fit in 16
  // bits.
  if (folder.size() + 3 > 0xFFFF)
    throw ECompLHAWriteError("Folder name too long for the archive: " + h.name);

  std::vector<std::string> extended;
  uint32_t packed = h.packed;
  uint8_t attribute = h.attribute;
  if (h.level == 1) {
    // The attribute travels in its own extended header; 0x20 (archive) alone is not worth one.
    if ((h.attribute & 0x7F & ~0x20) != 0) {
      // Attribute 0x21 gets here because of bit 0 and is written as 0x21 0x00; with the type byte
      // and the next size this header declares 5 bytes.
      std::string e;
      e.push_back('\x40');
      PutLe16(e, static_cast<uint16_t>((h.attribute & 0x7F) | 0x20));
      extended.push_back(e);
    }
    if (!folder.empty()) {
      std::string e;
      e.push_back('\x02');
      for (char c : folder)
        e.push_back(c == '\\' ? '\xff' : c);
      extended.push_back(e);
    }
    attribute = 0x20;
  } else {
    attribute = static_cast<uint8_t>((h.attribute & 0x7F) | 0x20);
  }
  // Each extended header is followed by the size of the next one; the declared size of each
  // counts its type, data and that field.
  for (auto& e : extended)
    packed += static_cast<uint32_t>(e.size() + 2);

  std::string out;
  out.push_back(static_cast<char>(baseSize));
  // Room for the checksum, filled in once the base header is complete.
  out.push_back('\0');
  out.append(h.id, 5);
  PutLe32(out, packed);
  PutLe32(out, h.original);
  PutLe16(out, static_cast<uint16_t>(h.dateTime & 0xFFFF));
  PutLe16(out, static_cast<uint16_t>(h.dateTime >> 16));
  out.push_back(static_cast<char>(attribute));
  out.push_back(static_cast<char>(h.level | (h.encrypted ? 0x80 : 0)));
  out.push_back(static_cast<char>(nameField.size()));
  out += nameField;
  PutLe16(out, h.crc);
  if (h.level == 1) {
    out.push_back('M');
    PutLe16(out, extended.empty() ? 0 : static_cast<uint16_t>(extended[0].size() + 2));
  }
  // The sum is taken before the extended headers are appended, because ReadLha checks the base
  // header alone.
  unsigned sum = 0;
  for (std::size_t i = 2; i < out.size(); ++i)
    sum += static_cast<unsigned char>(out[i]);
  out[1] = static_cast<char>(sum & 0xFF);
  for (std::size_t i = 0; i < extended.size(); ++i) {
    out += extended[i];
    PutLe16(out, i + 1 < extended.size() ? static_cast<uint16_t>(extended[i + 1].size() + 2) : 0);
  }
  return out;
}
