/*
 * Writes, lists, checks and unpacks LHA archives. TArchiveReader walks the headers one at a time,
 * and Scan, Expand and CopyPass are loops over it; BuildHeader is its writing counterpart.
 * Compress writes the new entries first and then, when it replaces an archive, lets CopyPass
 * append the old entries that were not added again before the work file takes the archive's place.
 * The callbacks and ConfirmFile steer each entry through its proposed name: an empty one skips the
 * entry, "*" ends the selection. One codec serves all entries and is set up again for each.
 */
#include "archive/complha.h"

#include "archive/lhaFiles.h"
#include "archive/lhaLittleEndian.h"
#include "archive/lhaPacker.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <limits>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace lhafiles;
using namespace lhabytes;

namespace {

const char* const kDamagedExtended = "Unexpected end of extended header section in archive";
const char* const kForeignReadOnly = "Cannot alter TVolmar archives!";

bool EndsWithIgnoreCase(const std::string& s, const std::string& tail) {
  // The size test must come first: without it the subtraction in substr would wrap for a tail
  // longer than s.
  return s.size() >= tail.size() && LowerCase(s.substr(s.size() - tail.size())) == LowerCase(tail);
}

bool StartsWithIgnoreCase(const std::string& s, const std::string& head) {
  return s.size() >= head.size() && LowerCase(s.substr(0, head.size())) == LowerCase(head);
}

// One part of a name (base or extension) against the same part of a pattern.
bool PartMatches(const std::string& x, const std::string& p) {
  // Extension parts carry their dot, so the pattern "*.*" arrives here as "*" and then as ".*".
  if (p == "*" || p == ".*" || (p.empty() && x.empty()))
    return true;
  auto star = p.find('*');
  std::size_t compared;
  // With a star, only the characters before it are compared: ".tx*" compares three and accepts
  // ".tx" as well as ".txt". Without one, both parts must have the same length.
  if (star != std::string::npos && star >= 1) {
    compared = star;
  } else {
    if (x.size() != p.size())
      return false;
    compared = p.size();
  }
  if (x.size() < compared)
    return false;
  // A "?" stands for one character that must exist; the length tests above also keep x[i] within
  // the string.
  for (std::size_t i = 0; i < compared; ++i)
    if (p[i] != '?' && p[i] != x[i])
      return false;
  return true;
}

// Splits at the last dot, which stays with the extension: "a.b.txt" gives "a.b" and ".txt".
// Without a dot noExt is used; LhaNameMatches passes "." for names and "*" for patterns, so the
// pattern "read" also matches "read.me", while "read." matches "read" but not "read.me".
void SplitBaseExt(const std::string& s, std::string& base, std::string& ext, const char* noExt) {
  auto dot = s.find_last_of('.');
  if (dot == std::string::npos) {
    base = s;
    ext = noExt;
  } else {
    base = s.substr(0, dot);
    ext = s.substr(dot);
  }
}

// Fills the first "%s" only, so ConfirmFile can nest two calls, the inner one for the name and the
// outer one for the proposed name. Text without "%s" comes back unchanged.
std::string ReplaceFirst(std::string text, const std::string& value) {
  auto pos = text.find("%s");
  if (pos != std::string::npos)
    text.replace(pos, 2, value);
  return text;
}

// Can an entry name be turned into a path below the target folder without leaving it?
bool IsUnsafeEntryName(const std::string& name) {
  // C file functions end a path at a zero character, so a name holding one would mean a different
  // file there.
  if (name.empty() || name.find('\0') != std::string::npos)
    return true;
  if (name[0] == '\\' || name[0] == '/')
    return true;
  // A second character ":" is taken as a drive prefix.
  if (name.size() >= 2 && name[1] == ':')
    return true;
  std::size_t start = 0;
  while (start <= name.size()) {
    auto end = name.find_first_of("\\/", start);
    if (end == std::string::npos)
      end = name.size();
    // Only a part that is exactly ".." is refused: "a\..\b" is caught, "..a" and "a..b" pass. Both
    // separators are looked for, because entry names may hold either.
    if (name.compare(start, end - start, "..") == 0 && end - start == 2)
      return true;
    start = end + 1;
  }
  return false;
}

// The codec reports a cancel as an exception; ExpandOneEntry uses this to turn it into a quiet
// stop instead of an error.
bool IsCancel(const std::exception& e) {
  return dynamic_cast<const ECompLHAOperationAborted*>(&e) != nullptr;
}

// Compress passes these on as they are after a failed copy pass, because they speak of the old
// archive's contents; other failures there are reported as a disk problem.
bool IsHeaderError(const std::exception& e) {
  return dynamic_cast<const ECompLHAInvalidHeader*>(&e) ||
         dynamic_cast<const ECompLHAInvalidHeaderLevel*>(&e) ||
         dynamic_cast<const ECompLHABadChecksum*>(&e) ||
         dynamic_cast<const ECompLHAUnrecognizedCompressionMethod*>(&e);
}

// A dot that begins the name does not start an extension: with ".$$$", "x/a.lzh" becomes
// "x/a.$$$", but ".lzh" becomes ".lzh.$$$".
std::string WithExtension(const std::string& path, const std::string& ext) {
  std::string folder = FolderPart(path);
  std::string name = NamePart(path);
  auto dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0)
    name.erase(dot);
  return folder + name + ext;
}

// Stream writes report failure only by setting a state bit. That bit stays set until cleared, so
// one check after several writes catches a failure in an earlier one.
void CheckWritten(std::ostream& out, const std::string& path) {
  if (!out)
    throw ECompLHAWriteError("Cannot write to file " + path);
}

// Closing flushes what the stream still buffers; a failure there is a write error like any other.
template <typename Stream> void CloseWritten(Stream& out, const std::string& path) {
  out.close();
  CheckWritten(out, path);
}

} // namespace

bool LhaNameMatches(const std::string& name, const std::string& pattern) {
  std::string n = LowerCase(ToPathSeparators(name));
  std::string p = LowerCase(ToPathSeparators(pattern));
  if (FolderPart(n) != FolderPart(p))
    return false;
  std::string nBase, nExt, pBase, pExt;
  SplitBaseExt(NamePart(n), nBase, nExt, ".");
  SplitBaseExt(NamePart(p), pBase, pExt, "*");
  return PartMatches(nBase, pBase) && PartMatches(nExt, pExt);
}

// ---------------------------------------------------------------------------------------------
// Headers

struct TCompLHA::THeader {
  char id[5] = {'-', 'l', 'h', '0', '-'};
  int method = 0;      // -1 for an identifier we do not know
  uint32_t packed = 0; // data size, extended headers not counted
  uint32_t original = 0;
  // DOS time in the low 16 bits and DOS date in the high 16, the order in which the two fields lie
  // in the header.
  uint32_t dateTime = 0;
  uint8_t attribute = 0;
  int level = 0;
  bool encrypted = false;
  std::string name; // stored name, "\" between folders
  uint16_t crc = 0;
  // Offset of the packed data from the start of the file, past any extended headers. Its 64 bits
  // keep the sum with packed from wrapping.
  uint64_t dataOffset = 0;

  // The array has no terminating zero, so the length must be given.
  std::string MethodId() const { return std::string(id, 5); }

  TCompLHAFileInfo Info() const {
    TCompLHAFileInfo info;
    info.Method = method;
    info.PackedSize = packed;
    info.OriginalSize = original;
    info.DateTime = dateTime;
    info.Attribute = attribute;
    info.Level = level;
    info.CRC = crc;
    info.DataOffset = static_cast<uint32_t>(dataOffset);
    info.Encrypted = encrypted;
    return info;
  }
};

// Reads the entries of an archive one header at a time. Every length taken from a header is
// checked against the bytes the file holds before it is used.
class TCompLHA::TArchiveReader {
public:
  // Open to the callers because Expand and CopyPass read the packed data straight from it once
  // Next has placed it there.
  std::ifstream in;
  uint64_t size = 0;
  // Found out by Open; it decides which of the two header layouts Next reads.
  bool foreign = false;

  void Open(const std::string& path) {
    if (IsFile(path))
      in.open(path, std::ios::binary);
    if (!in.is_open())
      throw ECompLHAFileError("Cannot open file " + path);
    in.seekg(0, std::ios::end);
    const auto end = in.tellg();
    if (end < 0)
      throw ECompLHAFileError("Cannot open file " + path);
    size = static_cast<uint64_t>(end);
    next = SkipSelfExtractingPrefix(path);
    unsigned char volm[21];
    // A TVolmar archive starts with a 21-byte prologue, known by "VOLM" and the byte 0x1A. The
    // entries follow directly after it. The subtraction cannot wrap, since the skipped prefix is
    // at most the file size.
    if (size - next >= 21 && ReadAt(next, volm, 21) && std::memcmp(volm, "VOLM\x1a", 5) == 0) {
      foreign = true;
      if (volm[12] != 1)
        throw ECompLHAInvalidHeader("TVolmar archive type must be multi-file");
      next += 21;
    }
  }

  // Reads the next header; false when no whole header is left. Afterwards the stream stands at
  // the entry's data.
  bool Next(THeader& h) {
    // A fresh header, so that an encrypted flag or method from the previous entry cannot carry
    // over.
    h = THeader();
    if (next >= size)
      return false;
    bool found = foreign ? ReadForeign(h) : ReadLha(h);
    if (found) {
      // A short read leaves the fail bit set, and the seek would then do nothing.
      in.clear();
      in.seekg(static_cast<std::streamoff>(h.dataOffset));
      // The next header begins where this data ends, so a caller that only lists entries, like
      // Scan, need not read the data at all.
      next = h.dataOffset + h.packed;
    }
    return found;
  }

  // Before an entry's data is used: it must lie within the file.
  void CheckData(const THeader& h) const {
    // Next leaves this test to its callers: Scan can still list a last entry whose data is cut
    // off, while Expand and CopyPass refuse it.
    if (h.dataOffset + h.packed > size)
      throw ECompLHAInvalidHeader("Unexpected end of archive in entry " + h.name);
  }

private:
  // Offset of the next header. It may lie beyond size after a cut-off entry; Next tests for that
  // before the readers subtract it from size.
  uint64_t next = 0;

  bool ReadAt(uint64_t pos, void* buffer, std::size_t n) {
    // The position is tested first, so that size - pos cannot wrap. A block that lies only partly
    // in the file counts as a failed read.
    if (pos > size || size - pos < n)
      return false;
    in.clear();
    in.seekg(static_cast<std::streamoff>(pos));
    in.read(static_cast<char*>(buffer), static_cast<std::streamsize>(n));
    return static_cast<std::size_t>(in.gcount()) == n;
  }

  uint64_t SkipSelfExtractingPrefix(const std::string& path) {
    unsigned char mz[6];
    if (!EndsWithIgnoreCase(path, ".EXE") || size <= 5 || !ReadAt(0, mz, 6) || mz[0] != 'M' ||
        mz[1] != 'Z')
      return 0;
    // A DOS program header gives the length in 512-byte pages at offset 4 and the bytes used in
    // the last page at offset 2. With 5 pages and 100 bytes the archive starts at 5 * 512 + 100 -
    // 512 = 2148.
    int64_t p = static_cast<int64_t>(Le16(mz + 4)) * 512 + Le16(mz + 2) - 512;
    if (p < 0 || static_cast<uint64_t>(p) > size)
      return 0;
    return static_cast<uint64_t>(p);
  }

  // Reads a level 0 or level 1 header. Byte 0 is the header size without the first two bytes, byte
  // 1 the checksum over the rest. A zero size byte is the archive's end mark and answers false, as
  // does a header too short to judge; a header that contradicts itself throws.
  bool ReadLha(THeader& h) {
    unsigned char b[22];
    if (!ReadAt(next, b, 22) || b[0] == 0)
      return false;
    unsigned headerSize = b[0];
    uint8_t levelByte = b[20];
    // The top bit marks encrypted data and the other seven hold the level: 0x81 is an encrypted
    // level 1 entry.
    h.level = levelByte & 0x7F;
    h.encrypted = (levelByte & 0x80) != 0;
    if (h.level != 0 && h.level != 1)
      throw ECompLHAInvalidHeaderLevel("Unsupported header level in archive: " +
                                       std::to_string(levelByte));
    unsigned n = b[21];
    // The 22 fixed bytes, the name and the two CRC bytes must all be in the file.
    if (size - next < 22u + n + 2u)
      return false;
    std::memcpy(h.id, b + 2, 5);
    h.method = LhaMethodFromId(h.id);
    h.packed = Le32(b + 7);
    h.original = Le32(b + 11);
    h.dateTime = static_cast<uint32_t>(Le16(b + 15)) | (static_cast<uint32_t>(Le16(b + 17)) << 16);
    h.attribute = b[19];

    // The smallest size the fields allow. After the first two bytes come 20 fixed bytes, the name
    // and the CRC, so 22 + n; level 1 adds the system byte and the two-byte size of the first
    // extended header. A name of 8 characters needs 30 or 33.
    unsigned minimum = h.level == 0 ? 22 + n : 25 + n;
    // A level 0 header cut off by the end of the file ends the listing quietly; at level 1 it is
    // an error.
    if (size - next < 2u + headerSize) {
      if (h.level == 0)
        return false;
      throw ECompLHAInvalidHeader(kDamagedExtended);
    }
    if (headerSize < minimum)
      throw ECompLHAInvalidHeader(h.level == 0 ? std::string("Invalid header size in archive")
                                               : std::string(kDamagedExtended));
    std::string header(2 + headerSize, '\0');
    ReadAt(next, header.data(), header.size());
    auto* hb = reinterpret_cast<const unsigned char*>(header.data());
    // The sum of all bytes after the first two, cut to 8 bits, must equal byte 1. BuildHeader
    // forms it the same way.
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
    // Each extended header is a type byte, its data and the two-byte size of the next one, hence
    // the minimum of 3. Size 0 ends the chain. Since every turn moves pos forward by at least 3
    // within the file, the loop must end.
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
        // Folder parts are separated by 0xFF in the file; in memory the stored form uses "\"
        // throughout.
        std::replace(folder.begin(), folder.end(), '\xff', '\\');
      } else if (eb[0] == 0x40 && dataSize >= 1) {
        // Replaces the attribute of the base header, which BuildHeader sets to a plain 0x20 at
        // level 1.
        h.attribute = eb[1];
      }
      pos += extSize;
      extTotal += extSize;
      extSize = Le16(eb + extSize - 2);
    }
    // At level 1 the packed size also counts the extended headers, so they are taken off to leave
    // the data alone: 1000 with headers of 5 and 12 bytes leaves 983. This test keeps the
    // subtraction from wrapping.
    if (extTotal > h.packed)
      throw ECompLHAInvalidHeader(kDamagedExtended);
    h.packed -= static_cast<uint32_t>(extTotal);
    h.dataOffset = pos;
    // Joined without a separator, because the folder field carries its own at the end, as
    // BuildHeader writes it.
    h.name = folder + h.name;
    return true;
  }

  // A TVolmar header is 25 fixed bytes followed by the name, and the data comes right after. It
  // has no checksum test and no extended headers; the fields are brought into the same THeader, so
  // Expand and Scan need not tell the formats apart.
  bool ReadForeign(THeader& h) {
    unsigned char b[25];
    if (!ReadAt(next, b, 25))
      return false;
    int16_t nameLength = static_cast<int16_t>(Le16(b));
    if (nameLength < 0)
      throw ECompLHAInvalidHeader("Invalid header size in archive");
    // ReadAt has just shown that 25 bytes are there, so this subtraction cannot wrap.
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
    // Translates the archive's method number into the codec's. Number 3 is refused before the
    // lookup, so its -1 only holds the place; numbers from 5 up also become -1, which lets Scan
    // list the entry while Expand refuses it.
    static const int kMethods[] = {colh0, coTCR, colh1, -1, colh5};
    if (b[16] == 3)
      throw ECompLHAUnrecognizedCompressionMethod(
          "Sorry - can't handle custom TVolmar compression method");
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
};

// Turns a header into bytes. Level 0 keeps the folder in the name field, level 1 moves it to an
// extended header. Callers give packed as the data size alone; the extended headers are added
// here, the reverse of what ReadLha does. The length depends on level, name and attribute but not
// on sizes, CRC or method, and the writers rely on that when they overwrite a header.
std::string TCompLHA::BuildHeader(const THeader& h) {
  std::string nameField = h.name;
  std::string folder;
  if (h.level == 1) {
    auto pos = h.name.find_last_of('\\');
    if (pos != std::string::npos) {
      folder = h.name.substr(0, pos + 1);
      nameField = h.name.substr(pos + 1);
    }
  }
  // Same count as the minimum in ReadLha. It must fit in one byte, which limits the name field to
  // 233 characters at level 0 and 230 at level 1.
  std::size_t baseSize = (h.level == 0 ? 22 : 25) + nameField.size();
  if (baseSize > 255)
    throw ECompLHAWriteError("File name too long for the archive: " + h.name);
  // Type byte, folder and the size field after them make folder.size() + 3, which must fit the
  // two-byte size.
  if (folder.size() + 3 > 0xFFFF)
    throw ECompLHAWriteError("Folder name too long for the archive: " + h.name);

  std::vector<std::string> extended;
  uint32_t packed = h.packed;
  uint8_t attribute = h.attribute;
  if (h.level == 1) {
    // The attribute travels in its own extended header; 0x20 (archive) alone is not worth one.
    if ((h.attribute & 0x7F & ~0x20) != 0) {
      std::string e;
      e.push_back('\x40');
      // Drops the top bit and adds the archive bit: attribute 0x01 is written as 0x21.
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
  // Holds the place of the checksum, which can be formed only when the other base fields are
  // there.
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
  // Summed before the extended headers are appended, because the checksum covers the base header
  // alone.
  unsigned sum = 0;
  for (std::size_t i = 2; i < out.size(); ++i)
    sum += static_cast<unsigned char>(out[i]);
  out[1] = static_cast<char>(sum & 0xFF);
  for (std::size_t i = 0; i < extended.size(); ++i) {
    out += extended[i];
    // Attribute 0x01 and folder "docs\" give headers of 5 and 8 bytes, this size field included:
    // the base header ends with 5, the first is followed by 8 and the last by 0.
    PutLe16(out, i + 1 < extended.size() ? static_cast<uint16_t>(extended[i + 1].size() + 2) : 0);
  }
  return out;
}

namespace {

// Copies exactly count bytes or throws. Pieces are at most 8192 bytes: 20000 go as 8192, 8192 and
// 3616.
void CopyBytes(std::ostream& out, std::istream& in, uint64_t count, const std::string& outPath) {
  char buffer[8192];
  while (count > 0) {
    auto n = static_cast<std::streamsize>(std::min<uint64_t>(count, sizeof buffer));
    in.read(buffer, n);
    if (in.gcount() != n)
      throw ECompLHAInvalidHeader("Unexpected end of archive");
    out.write(buffer, n);
    CheckWritten(out, outPath);
    count -= static_cast<uint64_t>(n);
  }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The component

TCompLHA::TCompLHA()
    : ConfirmMessages{"Please confirm", "Compress %s as %s?", "Expand %s to %s?",
                      "Delete %s from the archive?", "Verify archive integrity of %s?"} {}

TCompLHA::~TCompLHA() = default;

// The separator at the end matters: Expand puts an entry's name directly behind this path, and
// StoredName cuts it off the front of a source.
void TCompLHA::SetTargetPath(const std::string& value) {
  targetPath = WithSeparator(value);
}

void TCompLHA::SetTempArchivePath(const std::string& value) {
  tempArchivePath = WithSeparator(value);
}

// Run before each entry, so that a password or progress handler changed by a callback counts from
// the next one. The abort flag is passed by address, so setting it in the middle of an entry
// reaches the codec too.
void TCompLHA::PrepareCodec() {
  codec.progress = OnShowProgress;
  codec.abortRequested = &AbortRequested;
  codec.password = Password;
  codec.foreignArchive = IsForeignArchive;
}

void TCompLHA::ConfirmFile(TCompLHAProcessMode mode, const std::string& name,
                           std::string& proposed) {
  // The answer comes back in proposed: Yes leaves it, No empties it, Cancel makes it "*". A name
  // that a callback has already emptied or set to "*" raises no question.
  if (!Confirm || proposed.empty() || proposed == "*" || ConfirmMessages.empty())
    return;
  // Text 0 is the title. Verify runs in expand mode, so VerifyMode picks 4 instead of 2. If the
  // list is too short to hold the text, the question is left out.
  std::size_t index = mode == cmLHACompress ? 1 : mode == cmLHADelete ? 3 : VerifyMode ? 4 : 2;
  if (index >= ConfirmMessages.size())
    return;
  std::string text = ReplaceFirst(ReplaceFirst(ConfirmMessages[index], name), proposed);
  // Without a handler the answer is Yes.
  TConfirmAnswer answer = OnConfirm ? OnConfirm(ConfirmMessages[0], text) : TConfirmAnswer::Yes;
  if (answer == TConfirmAnswer::No)
    proposed.clear();
  else if (answer == TConfirmAnswer::Cancel)
    proposed = "*";
}

// Fills FileNames and FileInfos in step, so one index gives the name and details of the same
// entry. Without an archive both are empty and the answer is false; on a damaged header the
// exception leaves the entries read so far in the lists.
bool TCompLHA::Scan() {
  FileNames.clear();
  FileInfos.clear();
  if (!IsFile(ArchiveName))
    return false;
  TArchiveReader reader;
  reader.Open(ArchiveName);
  IsForeignArchive = reader.foreign;
  THeader h;
  while (reader.Next(h)) {
    FileNames.push_back(h.name);
    FileInfos.push_back(h.Info());
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Compress

namespace {

void ExpandFolder(const std::string& folder, const std::string& pattern, bool subfolders,
                  std::vector<std::string>& out) {
  // Errors go into ec instead of being thrown, so a folder that cannot be read simply adds
  // nothing.
  std::error_code ec;
  fs::path dir = folder.empty() ? fs::path(".") : fs::path(folder);
  std::vector<fs::directory_entry> entries;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    entries.push_back(*it);
  // Directory order depends on the file system; sorting makes the order of the entries repeatable.
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
  for (const auto& entry : entries) {
    std::string name = entry.path().filename().string();
    // Names that begin with a dot are left out, files and folders alike, even where the pattern
    // would match.
    if (name.empty() || name[0] == '.')
      continue;
    std::string path = folder + name;
    // Links to folders are not entered, so a link that points back up cannot make this recurse
    // without end. A link to a regular file is still added.
    if (entry.is_symlink(ec) ? false : entry.is_directory(ec)) {
      if (subfolders)
        ExpandFolder(path + "/", pattern, true, out);
    } else if (entry.is_regular_file(ec) && LhaNameMatches(name, pattern)) {
      out.push_back(path);
    }
  }
}

// Replaces every entry with "*" or "?" by the files it names; a final "/S" searches subfolders.
void ExpandWildcards(std::vector<std::string>& files) {
  std::vector<std::string> result;
  for (const auto& entry : files) {
    // A plain name passes through even if no such file exists; StoredName and AddFiles deal with
    // that.
    if (entry.find_first_of("*?") == std::string::npos) {
      result.push_back(entry);
      continue;
    }
    std::string pattern = entry;
    bool subfolders = false;
    if (EndsWithIgnoreCase(pattern, "/S") && pattern.find_first_of("*?") < pattern.size() - 2) {
      subfolders = true;
      pattern.erase(pattern.size() - 2);
    }
    ExpandFolder(FolderPart(pattern), NamePart(pattern), subfolders, result);
  }
  files.swap(result);
}

} // namespace

// Gives a name the form kept in the archive, without drive or root: "c:\docs\a.txt" becomes
// "docs\a.txt".
void TCompLHA::NormaliseStoredName(std::string& name) const {
  name = ToStoredSeparators(name);
  if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0])))
    name.erase(0, 2);
  // A path from the root has no drive here; its leading separators go the same way.
  std::size_t lead = 0;
  while (lead < name.size() && name[lead] == '\\')
    ++lead;
  name.erase(0, lead);
  if (ForceUpperCase || ArchiveType == caLHARC)
    name = UpperCase(name);
}

// Answers the name to store, empty to leave the file out or "*" to stop. A source whose time
// cannot be read is left out before any callback or question. The callback sees the finished name
// and may change it; its answer is normalised again, since it may bring back a drive or a root.
std::string TCompLHA::StoredName(const std::string& source, uint32_t& dateTime) {
  std::string n = source;
  if (StorePath && !targetPath.empty() && StartsWithIgnoreCase(n, targetPath))
    n.erase(0, targetPath.size());
  if (!StorePath)
    n = NamePart(ToPathSeparators(n));
  NormaliseStoredName(n);
  if (!FileDosTime(source, dateTime))
    return std::string();
  if (OnCheckFile) {
    OnCheckFile(source, n, dateTime, cmLHACompress);
    if (n.empty() || n == "*")
      return n;
    NormaliseStoredName(n);
  }
  ConfirmFile(cmLHACompress, source, n);
  return n;
}

// The header is written twice: first to take up its room, then over the same bytes once packed
// size, CRC and method are known. This works because both have the same length.
void TCompLHA::WriteEntry(std::fstream& out, std::ifstream& src, const std::string& storedName,
                          const std::string& sourcePath) {
  const std::streampos headerPos = out.tellp();
  const std::streampos sourcePos = src.tellg();
  src.seekg(0, std::ios::end);
  const int64_t original = static_cast<int64_t>(src.tellg() - sourcePos);
  src.seekg(sourcePos);
  // The header holds the size in 32 bits.
  if (original > static_cast<int64_t>(std::numeric_limits<uint32_t>::max()))
    throw ECompLHAFileError("File too large for the archive: " + sourcePath);

  THeader h;
  h.name = storedName;
  h.level = ArchiveType == caLHARC ? 0 : 1;
  FileDosTime(sourcePath, h.dateTime);
  h.attribute = FileAttribute(sourcePath) & 0x7F;
  h.original = static_cast<uint32_t>(original);
  int method = CompressionMethod;
  std::memcpy(h.id, LhaMethodId(method == coTCR ? colh0 : method), 5);

  const std::string firstHeader = BuildHeader(h);
  out.write(firstHeader.data(), static_cast<std::streamsize>(firstHeader.size()));
  CheckWritten(out, ArchiveName);
  const std::streampos dataPos = out.tellp();

  PrepareCodec();
  uint16_t crc = 0;
  uint32_t packed;
  try {
    packed = codec.CompressStream(out, src, method, crc);
  } catch (const EUnableToCompress&) {
    // The data did not get smaller, so it is written again uncompressed over the first attempt.
    // Both streams go back to where the data began, and their states are cleared first, since a
    // seek on a failed stream does nothing.
    out.clear();
    out.seekp(dataPos);
    src.clear();
    src.seekg(sourcePos);
    method = colh0;
    crc = 0;
    packed = codec.CompressStream(out, src, method, crc);
  }
  CheckWritten(out, ArchiveName);
  h.packed = packed;
  h.crc = crc;
  h.method = method;
  std::memcpy(h.id, LhaMethodId(method), 5);
  h.encrypted = !Password.empty();
  std::string header = BuildHeader(h);
  out.seekp(headerPos);
  out.write(header.data(), static_cast<std::streamsize>(header.size()));
  // Overwriting the header moved the write position; the next entry must start right behind this
  // data.
  out.seekp(dataPos + static_cast<std::streamoff>(packed));
  CheckWritten(out, ArchiveName);
}

// The data packed by the workers; data that would not get smaller is stored, as the codec does.
void TCompLHA::WritePackedEntry(std::fstream& out, TLhaPacker& packer, std::size_t index,
                                const std::string& storedName, const std::string& sourcePath,
                                uint32_t original) {
  const std::streampos headerPos = out.tellp();
  THeader h;
  h.name = storedName;
  h.level = ArchiveType == caLHARC ? 0 : 1;
  FileDosTime(sourcePath, h.dateTime);
  h.attribute = FileAttribute(sourcePath) & 0x7F;
  // Measured by AddFiles, which has already refused sizes beyond 32 bits.
  h.original = original;
  int method = colh5;
  std::memcpy(h.id, LhaMethodId(method), 5);

  const std::string firstHeader = BuildHeader(h);
  out.write(firstHeader.data(), static_cast<std::streamsize>(firstHeader.size()));
  CheckWritten(out, ArchiveName);
  const std::streampos dataPos = out.tellp();

  PrepareCodec();
  uint16_t crc = 0;
  uint32_t packed = 0;
  // False means the packed data was not worth keeping; the source is then read again from disk and
  // stored uncompressed.
  if (!packer.WriteEntry(index, out, TLhaCodec::PasswordKey(Password), original, packed, crc,
                         codec.progress, codec.abortRequested)) {
    std::ifstream src(sourcePath, std::ios::binary);
    if (!src)
      throw ECompLHAFileError("Cannot open file " + sourcePath);
    out.clear();
    out.seekp(dataPos);
    method = colh0;
    packed = codec.CompressStream(out, src, method, crc);
  }
  CheckWritten(out, ArchiveName);
  h.packed = packed;
  h.crc = crc;
  h.method = method;
  std::memcpy(h.id, LhaMethodId(method), 5);
  h.encrypted = !Password.empty();
  std::string header = BuildHeader(h);
  out.seekp(headerPos);
  out.write(header.data(), static_cast<std::streamsize>(header.size()));
  out.seekp(dataPos + static_cast<std::streamoff>(packed));
  CheckWritten(out, ArchiveName);
}

// The names (and the questions about them) come first, file by file; then -lh5- packs every file
// at once on the workers while the entries are written here in their order.
void TCompLHA::AddFiles(std::fstream& out) {
  struct TAdded {
    std::string source;
    std::string stored;
    uint32_t dateTime = 0;
    uint32_t size = 0;
  };
  // Both lists grow together, so index k names the same file here and in the packer.
  std::vector<TAdded> added;
  std::vector<TLhaPacker::TSource> sources;
  for (std::size_t i = 0; i < FilesToProcess.size();) {
    const std::string source = FilesToProcess[i];
    uint32_t dateTime = 0;
    std::string stored = StoredName(source, dateTime);
    if (stored.empty()) {
      // The name must also leave FilesToProcess, or CopyPass would drop an old entry that nothing
      // replaces. i is not advanced, since the next file has moved into its place.
      FilesToProcess.erase(FilesToProcess.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (stored == "*") {
      // The files not added must not push old entries of their names out of the archive.
      FilesToProcess.erase(FilesToProcess.begin() + static_cast<std::ptrdiff_t>(i),
                           FilesToProcess.end());
      break;
    }
    std::ifstream src(source, std::ios::binary);
    if (!src) {
      if (ExceptionOnFileError)
        throw ECompLHAFileError("Cannot open file " + source);
      FilesToProcess.erase(FilesToProcess.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    src.seekg(0, std::ios::end);
    const auto size = static_cast<int64_t>(src.tellg());
    if (size > static_cast<int64_t>(std::numeric_limits<uint32_t>::max()))
      throw ECompLHAFileError("File too large for the archive: " + source);
    // From here on the list holds names as stored, which is what CopyPass compares with the old
    // entries.
    FilesToProcess[i] = stored;
    // A size that could not be determined arrives as -1 and is taken as 0.
    added.push_back({source, stored, dateTime, static_cast<uint32_t>(std::max<int64_t>(size, 0))});
    sources.push_back({source, added.back().size});
    ++i;
  }

  std::unique_ptr<TLhaPacker> packer;
  // Only -lh5- uses the workers; with other methods WriteEntry packs each file in turn.
  if (CompressionMethod == colh5 && !added.empty())
    packer = std::make_unique<TLhaPacker>(std::move(sources));
  for (std::size_t k = 0; k < added.size(); ++k) {
    const TAdded& a = added[k];
    if (packer) {
      WritePackedEntry(out, *packer, k, a.stored, a.source, a.size);
    } else {
      std::ifstream src(a.source, std::ios::binary);
      if (!src)
        throw ECompLHAFileError("Cannot open file " + a.source);
      WriteEntry(out, src, a.stored, a.source);
    }
    ProcessedFiles.push_back(a.stored);
    if (OnAfterProcessed)
      OnAfterProcessed(a.source, a.stored, a.dateTime, cmLHACompress);
  }
}

// Works in one of three ways. A new archive is written in place. With AllowDuplicates an existing
// one is extended at its end. Otherwise the new entries go to a work file, CopyPass adds the old
// ones that were not replaced, and the work file takes over the archive's name.
void TCompLHA::Compress() {
  ProcessedFiles.clear();
  IsForeignArchive = false;
  const bool existed = IsFile(ArchiveName);
  std::string work = ArchiveName;
  if (existed && !AllowDuplicates) {
    const std::string archiveFolder = FolderPart(ArchiveName);
    // The temporary folder is used only if it exists, can be written and is not the archive's own
    // folder. An archive without a folder part is compared as "./".
    if (!tempArchivePath.empty() && IsFolder(tempArchivePath) &&
        ::access(tempArchivePath.c_str(), W_OK) == 0 &&
        LowerCase(WithSeparator(tempArchivePath)) !=
            LowerCase(WithSeparator(archiveFolder.empty() ? std::string("./") : archiveFolder)))
      work = tempArchivePath + NamePart(ArchiveName);
    work = WithExtension(work, ".$$$");
    // An archive that already carries that extension must not be overwritten as its own copy.
    if (LowerCase(work) == LowerCase(ArchiveName))
      work = ArchiveName + ".$$$";
  }
  // The work file is created before the wildcards are expanded, so a pattern that matches it would
  // pack the archive into itself.
  for (const auto& f : FilesToProcess) {
    std::string pattern = f;
    if (EndsWithIgnoreCase(pattern, "/S") && pattern.find_first_of("*?") < pattern.size() - 2)
      pattern.erase(pattern.size() - 2);
    if (LhaNameMatches(work, pattern))
      throw ECompLHAWriteError("Cannot add " + work + " to itself!");
  }

  std::fstream out;
  const bool update = existed && AllowDuplicates;
  const bool copyPass = existed && !AllowDuplicates;
  uint64_t oldLength = 0;
  uint64_t writePos = 0;
  if (update) {
    {
      // The block closes the probe's stream before the archive is opened for writing.
      TArchiveReader probe;
      probe.Open(ArchiveName);
      if (probe.foreign)
        throw ECompLHAInvalidHeader(kForeignReadOnly);
    }
    out.open(ArchiveName, std::ios::in | std::ios::out | std::ios::binary);
    if (!out)
      throw ECompLHAFileError("Cannot open file " + ArchiveName);
    out.seekg(0, std::ios::end);
    oldLength = static_cast<uint64_t>(out.tellg());
    writePos = oldLength;
    // A zero at the very end is the old end mark, and new entries start on top of it: an archive
    // of 1000 bytes is continued at 999, or at 1000 if its last byte is something else.
    if (oldLength > 0) {
      out.seekg(static_cast<std::streamoff>(oldLength - 1));
      if (out.get() == 0)
        writePos = oldLength - 1;
    }
    out.clear();
    out.seekp(static_cast<std::streamoff>(writePos));
  } else {
    if (MakeDirectories)
      MakeFolders(FolderPart(work));
    out.open(work, std::ios::in | std::ios::out | std::ios::binary | std::ios::trunc);
    if (!out)
      throw ECompLHAFileError("Cannot create file " + work);
  }

  try {
    AbortRequested = false;
    ExpandWildcards(FilesToProcess);
    AddFiles(out);
    out.put('\0');
    out.flush();
    CheckWritten(out, work);
    // With a copy pass the stream stays open, because the old entries still have to follow.
    if (!copyPass)
      CloseWritten(out, work);
  } catch (const std::exception& e) {
    // Closed first, so that nothing buffered is written after the file has been cut back or
    // removed.
    out.close();
    std::error_code ec;
    if (update) {
      // Give the archive back exactly as it was, end byte included.
      fs::resize_file(ArchiveName, writePos, ec);
      if (writePos < oldLength) {
        std::ofstream fix(ArchiveName, std::ios::binary | std::ios::app);
        fix.put('\0');
      }
    } else {
      fs::remove(work, ec);
    }
    if (dynamic_cast<const ECompLHAWriteError*>(&e))
      throw ECompLHAInsufficientDiskSpace("Disk protected or full during compression");
    throw;
  }

  if (copyPass) {
    try {
      // The copy pass continues over the end byte just written.
      out.seekp(-1, std::ios::end);
      // By now FilesToProcess holds the stored names of the files added, so old entries matching
      // them are left out and the new ones replace them.
      CopyPass(out, ArchiveName, FilesToProcess, false);
      CloseWritten(out, work);
    } catch (const std::exception& e) {
      out.close();
      std::error_code ec;
      fs::remove(work, ec);
      if (IsHeaderError(e))
        throw;
      throw ECompLHAInsufficientDiskSpace("Disk full or write error during compression");
    }
    // The old archive has only been read up to here; a failure before this step leaves it as it
    // was.
    if (!ReplaceFile(work, ArchiveName))
      throw ECompLHACouldNotRenameFile("Could not replace " + ArchiveName + " with " + work);
  }
}

// Copies the entries of oldArchive that match none of the names, then writes the end mark. With
// deleteMode each match is first put to the callback and the question, which can keep it; without
// it, matches are dropped unasked because their replacements are already in out.
void TCompLHA::CopyPass(std::ostream& out, const std::string& oldArchive,
                        const std::vector<std::string>& names, bool deleteMode) {
  TArchiveReader reader;
  reader.Open(oldArchive);
  if (reader.foreign)
    throw ECompLHAInvalidHeader(kForeignReadOnly);
  // A file this short cannot hold an entry, so only the end mark is written.
  if (reader.size > 22) {
    fileInformationIndex = -1;
    bool copyRest = false;
    THeader h;
    while (reader.Next(h)) {
      ++fileInformationIndex;
      bool matches = false;
      for (const auto& n : names)
        if (LhaNameMatches(h.name, n)) {
          matches = true;
          break;
        }
      bool keep = !matches;
      if (matches && deleteMode && !copyRest) {
        std::string proposed = h.name;
        if (OnCheckFile)
          OnCheckFile(h.name, proposed, h.dateTime, cmLHADelete);
        ConfirmFile(cmLHADelete, h.name, proposed);
        if (proposed.empty()) {
          keep = true;
        } else if (proposed == "*") {
          // "*" keeps this entry and, through copyRest, all later ones without further questions.
          // Entries already dropped stay dropped.
          keep = true;
          copyRest = true;
        } else {
          ProcessedFiles.push_back(h.name);
          if (OnAfterProcessed)
            OnAfterProcessed(h.name, proposed, h.dateTime, cmLHADelete);
        }
      } else if (copyRest) {
        keep = true;
      }
      if (!keep)
        continue;
      reader.CheckData(h);
      // The header is built anew from the fields read, at the entry's own level, while the packed
      // data is copied byte for byte without being unpacked.
      std::string header = BuildHeader(h);
      out.write(header.data(), static_cast<std::streamsize>(header.size()));
      CheckWritten(out, ArchiveName);
      CopyBytes(out, reader.in, h.packed, ArchiveName);
    }
  }
  out.put('\0');
  CheckWritten(out, ArchiveName);
}

// ---------------------------------------------------------------------------------------------
// Expand and Verify

void TCompLHA::Verify() {
  // The earlier mode is put back on both ways out, since ConfirmFile and ExpandOneEntry change
  // their behaviour with it.
  const bool saved = VerifyMode;
  VerifyMode = true;
  try {
    // Qualified, so that this class's Expand runs even if a derived class has one of its own.
    TCompLHA::Expand();
  } catch (...) {
    VerifyMode = saved;
    throw;
  }
  VerifyMode = saved;
}

void TCompLHA::Expand() {
  ProcessedFiles.clear();
  AbortRequested = false;
  TArchiveReader reader;
  reader.Open(ArchiveName);
  IsForeignArchive = reader.foreign;
  fileInformationIndex = -1;
  // An empty list means every entry. This is noted before the loop because the list is replaced at
  // the end.
  const bool selected = !FilesToProcess.empty();

  THeader h;
  while (reader.Next(h)) {
    ++fileInformationIndex;
    if (selected && std::none_of(FilesToProcess.begin(), FilesToProcess.end(),
                                 [&](const std::string& p) { return LhaNameMatches(h.name, p); }))
      continue;
    if (IsUnsafeEntryName(h.name))
      throw ECompLHAUnsafePath("Unsafe file name in archive: " + h.name);
    std::string target = targetPath + ToPathSeparators(h.name);
    if (OnCheckFile)
      OnCheckFile(h.name, target, h.dateTime, cmLHAExpand);
    ConfirmFile(cmLHAExpand, h.name, target);
    if (target.empty())
      continue;
    if (target == "*")
      break;
    // Tested only now, so that an unknown method in an entry that was not selected, or was
    // declined, does not stop the others.
    if (h.method < 0)
      throw ECompLHAUnrecognizedCompressionMethod("Unrecognized compression method: \"" +
                                                  h.MethodId() + "\" in header");
    reader.CheckData(h);
    if (MakeDirectories)
      MakeFolders(FolderPart(target));

    bool cancelled = false;
    ExpandOneEntry(reader, h, target, SafeMode || VerifyMode, cancelled);
    if (cancelled)
      break;
  }
  // After a selection the list holds the targets actually processed, no longer the patterns.
  if (selected)
    FilesToProcess = ProcessedFiles;
}

// Unpacks one entry, either straight into target or into a temporary file that replaces target
// only after everything succeeded. Verify takes the second way but deletes the file instead. A
// file that cannot be created throws or, without ExceptionOnFileError, skips the entry. A cancel
// comes back through cancelled, not as an exception.
void TCompLHA::ExpandOneEntry(TArchiveReader& reader, const THeader& h, const std::string& target,
                              bool useTempFile, bool& cancelled) {
  std::string output = target;
  if (useTempFile) {
    output = MakeTempFile(FolderPart(target), "LHA");
    // Verifying needs no room beside the target: a missing or closed folder must not turn the
    // check into a silent skip.
    if (output.empty() && VerifyMode)
      output = MakeTempFile(fs::temp_directory_path().string(), "LHA");
    if (output.empty()) {
      if (ExceptionOnFileError)
        throw ECompLHAFileError("Cannot create file " + target);
      return;
    }
  }
  // For the ways out before the try block, whose handler does its own removing.
  auto dropTemp = [&] {
    std::error_code ec;
    if (useTempFile)
      fs::remove(output, ec);
  };

  if (CheckSpaceBeforeExpand) {
    uint64_t free = FreeSpace(FolderPart(output));
    int64_t existing = FileSize(output);
    // A file already at the output path will be overwritten, so its size counts as room: 100000
    // free and 50000 existing are enough for an entry of 140000.
    if (free < 2147483647u &&
        free + static_cast<uint64_t>(std::max<int64_t>(existing, 0)) < h.original) {
      dropTemp();
      throw ECompLHAInsufficientDiskSpace("Not enough disk space to expand " + target);
    }
  }

  bool opened = true;
  if (useTempFile && !VerifyMode && IsFile(target)) {
    // Tests whether the existing target can be written before the work of unpacking begins.
    // Opening for reading and writing without truncation leaves its contents alone.
    std::fstream probe(target, std::ios::in | std::ios::out | std::ios::binary);
    opened = static_cast<bool>(probe);
  }
  std::ofstream out;
  if (opened) {
    out.open(output, std::ios::binary | std::ios::trunc);
    opened = static_cast<bool>(out);
  }
  if (!opened) {
    dropTemp();
    if (ExceptionOnFileError)
      throw ECompLHAFileError("Cannot create file " + output);
    return;
  }

  try {
    PrepareCodec();
    codec.ExpandStream(out, reader.in, h.encrypted, h.method, h.crc, h.original, h.packed);
    // Closed before the date is set, because a later flush would change the file's time again.
    CloseWritten(out, output);
    SetFileDosTime(output, h.dateTime);
    if (VerifyMode) {
      std::error_code ec;
      fs::remove(output, ec);
    } else {
      if (useTempFile) {
        SetDefaultFilePermissions(output);
        if (!ReplaceFile(output, target))
          throw ECompLHACouldNotRenameFile("Could not replace " + target + " with " + output);
      }
      // Set last and on the target, once the unpacked file is in its final place.
      SetFileAttribute(target, h.attribute);
    }
  } catch (const std::exception& e) {
    if (out.is_open())
      out.close();
    std::error_code ec;
    // A temporary file is removed after any error; a target written directly is removed only on a
    // cancel.
    if (IsCancel(e) || (useTempFile && fs::exists(output, ec)))
      fs::remove(output, ec);
    if (IsCancel(e)) {
      // Expand sees the flag and leaves its loop. The interrupted entry is not listed in
      // ProcessedFiles.
      AbortRequested = true;
      cancelled = true;
      return;
    }
    throw;
  }
  // While verifying, the target is listed too, although no file was written there.
  ProcessedFiles.push_back(target);
  if (OnAfterProcessed)
    OnAfterProcessed(h.name, target, h.dateTime, cmLHAExpand);
}
