/*
 * Adds files to LHA archives and lists, expands and verifies their entries. Compressing first
 * turns the file list into stored names, then writes each entry as header plus data, and finally
 * merges in the old entries that were not replaced, working on a second file that takes the
 * archive's place only at the end; with AllowDuplicates new entries are appended to the archive
 * itself. Expanding walks the headers in order and sends each chosen entry through the shared
 * codec, and verifying is the same walk with the output thrown away. Callbacks and questions steer
 * both directions through one string: empty skips a file, "*" stops the run. FilesToProcess is
 * input and working state at once: it is rewritten along the way, and the merge relies on that.
 */
#include "archive/complha.h"

#include "archive/lhaFiles.h"
#include "archive/lhaHeader.h"
#include "archive/lhaNames.h"
#include "archive/lhaPacker.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace lhafiles;
using namespace lhanames;

namespace {

const char* const kForeignReadOnly = "Cannot alter TVolmar archives!";

// Fills one "%s" per call, so ConfirmFile nests two calls: with "a.txt" and "A.TXT", "Compress %s
// as %s?" becomes "Compress a.txt as %s?" and then "Compress a.txt as A.TXT?". A text without "%s"
// comes back unchanged.
std::string ReplaceFirst(std::string text, const std::string& value) {
  auto pos = text.find("%s");
  if (pos != std::string::npos)
    text.replace(pos, 2, value);
  return text;
}

bool IsCancel(const std::exception& e) {
  return dynamic_cast<const ECompLHAOperationAborted*>(&e) != nullptr;
}

// These errors speak of the archive, not of the disk. The copy pass in Compress lets them through
// as they are and reports everything else as a lack of disk space.
bool IsHeaderError(const std::exception& e) {
  return dynamic_cast<const ECompLHAInvalidHeader*>(&e) ||
         dynamic_cast<const ECompLHAInvalidHeaderLevel*>(&e) ||
         dynamic_cast<const ECompLHABadChecksum*>(&e) ||
         dynamic_cast<const ECompLHAUnrecognizedCompressionMethod*>(&e);
}

// Replaces only the last extension: "b.c.lzh" with ".$$$" gives "b.c.$$$". A dot in first place
// does not count as one, so ".lzh" becomes ".lzh.$$$" and the name never ends up empty.
std::string WithExtension(const std::string& path, const std::string& ext) {
  std::string folder = FolderPart(path);
  std::string name = NamePart(path);
  auto dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0)
    name.erase(dot);
  return folder + name + ext;
}

// A stream keeps its failed state until it is cleared, so one call after several writes also
// catches a failure in the earlier ones.
void CheckWritten(std::ostream& out, const std::string& path) {
  if (!out)
    throw ECompLHAWriteError("Cannot write to file " + path);
}

// Closing flushes what the stream still buffers; a failure there is a write error like any other.
template <typename Stream> void CloseWritten(Stream& out, const std::string& path) {
  out.close();
  CheckWritten(out, path);
}

// An entry as Scan lists it.
TCompLHAFileInfo FileInfo(const TLhaHeader& h) {
  TCompLHAFileInfo info;
  info.Method = h.method;
  info.PackedSize = h.packed;
  info.OriginalSize = h.original;
  info.DateTime = h.dateTime;
  info.Attribute = h.attribute;
  info.Level = h.level;
  info.CRC = h.crc;
  info.DataOffset = static_cast<uint32_t>(h.dataOffset);
  info.Encrypted = h.encrypted;
  return info;
}

// Copies in blocks from where both streams stand: 20000 bytes go as 8192, 8192 and 3616.
void CopyBytes(std::ostream& out, std::istream& in, uint64_t count, const std::string& outPath) {
  char buffer[8192];
  while (count > 0) {
    auto n = static_cast<std::streamsize>(std::min<uint64_t>(count, sizeof buffer));
    in.read(buffer, n);
    // A short read means the old archive is cut off. Being a header error, it passes through
    // Compress without turning into a disk-space message.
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

// The final separator lets Expand append an entry name directly, and lets StoredName cut the path
// off exactly at a folder boundary.
void TCompLHA::SetTargetPath(const std::string& value) {
  targetPath = WithSeparator(value);
}

void TCompLHA::SetTempArchivePath(const std::string& value) {
  tempArchivePath = WithSeparator(value);
}

// Runs anew for each entry, so a password or progress handler changed between entries takes
// effect. AbortRequested is handed over by address, so setting it in the middle of an entry is
// visible to the codec.
void TCompLHA::PrepareCodec() {
  codec.progress = OnShowProgress;
  codec.abortRequested = &AbortRequested;
  codec.password = Password;
  codec.foreignArchive = IsForeignArchive;
}

// A proposal that is already empty or "*" was decided by OnCheckFile, so no question is asked
// about it. Yes leaves the proposal as it is.
void TCompLHA::ConfirmFile(TCompLHAProcessMode mode, const std::string& name,
                           std::string& proposed) {
  if (!Confirm || proposed.empty() || proposed == "*" || ConfirmMessages.empty())
    return;
  // The index follows the order set in the constructor: 0 is the caption, 1 compress, 2 expand, 3
  // delete, 4 verify. VerifyMode matters only when the mode is neither compress nor delete. A list
  // too short for the index asks nothing, which amounts to Yes.
  std::size_t index = mode == cmLHACompress ? 1 : mode == cmLHADelete ? 3 : VerifyMode ? 4 : 2;
  if (index >= ConfirmMessages.size())
    return;
  std::string text = ReplaceFirst(ReplaceFirst(ConfirmMessages[index], name), proposed);
  TConfirmAnswer answer = OnConfirm ? OnConfirm(ConfirmMessages[0], text) : TConfirmAnswer::Yes;
  if (answer == TConfirmAnswer::No)
    proposed.clear();
  else if (answer == TConfirmAnswer::Cancel)
    proposed = "*";
}

// Both lists are emptied first, so a missing archive leaves them empty rather than showing the
// previous one. The same index in FileNames and FileInfos means the same entry.
bool TCompLHA::Scan() {
  FileNames.clear();
  FileInfos.clear();
  if (!IsFile(ArchiveName))
    return false;
  TLhaArchiveReader reader;
  reader.Open(ArchiveName);
  IsForeignArchive = reader.foreign;
  TLhaHeader h;
  while (reader.Next(h)) {
    FileNames.push_back(h.name);
    FileInfos.push_back(FileInfo(h));
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Compress

namespace {

// Appends the matching files to out, depth first. Sorting by name makes the order of the entries
// independent of the order in which the file system lists them.
void ExpandFolder(const std::string& folder, const std::string& pattern, bool subfolders,
                  std::vector<std::string>& out) {
  std::error_code ec;
  fs::path dir = folder.empty() ? fs::path(".") : fs::path(folder);
  std::vector<fs::directory_entry> entries;
  // With the error code, an unreadable folder ends the loop instead of throwing; what was listed
  // up to then is still used.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    entries.push_back(*it);
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
  for (const auto& entry : entries) {
    std::string name = entry.path().filename().string();
    // Names with a leading dot are passed over, folders as well as files.
    if (name.empty() || name[0] == '.')
      continue;
    std::string path = folder + name;
    // A link to a folder is not entered, so links that point back up cannot make the search
    // endless. A link to a regular file is still added, because is_regular_file follows it.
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

void TCompLHA::NormaliseStoredName(std::string& name) const {
  lhanames::NormaliseStoredName(name, ForceUpperCase || ArchiveType == caLHARC);
}

// Returns the name for the archive, an empty string to skip the file, or "*" to stop adding. The
// question comes last, so that it shows the name as it will be stored.
std::string TCompLHA::StoredName(const std::string& source, uint32_t& dateTime) {
  std::string n = source;
  // With targetPath "/data/", the source "/data/x/a.txt" is stored from "x/a.txt" on. Sources
  // outside that folder keep their whole path.
  if (StorePath && !targetPath.empty() && StartsWithIgnoreCase(n, targetPath))
    n.erase(0, targetPath.size());
  if (!StorePath)
    n = NamePart(ToPathSeparators(n));
  NormaliseStoredName(n);
  // A file whose time cannot be read is skipped, even with ExceptionOnFileError on.
  if (!FileDosTime(source, dateTime))
    return std::string();
  if (OnCheckFile) {
    OnCheckFile(source, n, dateTime, cmLHACompress);
    if (n.empty() || n == "*")
      return n;
    // The callback may have put in a name of its own, which has to follow the same rules as ours.
    NormaliseStoredName(n);
  }
  ConfirmFile(cmLHACompress, source, n);
  return n;
}

// Writes the header twice: first to reserve its place, then again over it once packed size, CRC
// and final method are known. Both must have the same length, since the data already lies right
// behind the first.
void TCompLHA::WriteEntry(std::fstream& out, std::ifstream& src, const std::string& storedName,
                          const std::string& sourcePath) {
  const std::streampos headerPos = out.tellp();
  const std::streampos sourcePos = src.tellg();
  src.seekg(0, std::ios::end);
  const int64_t original = static_cast<int64_t>(src.tellg() - sourcePos);
  src.seekg(sourcePos);
  // The header holds sizes in 32 bits, so 4294967295 bytes is the largest file accepted.
  if (original > static_cast<int64_t>(std::numeric_limits<uint32_t>::max()))
    throw ECompLHAFileError("File too large for the archive: " + sourcePath);

  TLhaHeader h;
  h.name = storedName;
  h.level = ArchiveType == caLHARC ? 0 : 1;
  FileDosTime(sourcePath, h.dateTime);
  h.attribute = FileAttribute(sourcePath) & 0x7F;
  h.original = static_cast<uint32_t>(original);
  int method = CompressionMethod;
  std::memcpy(h.id, LhaMethodId(method == coTCR ? colh0 : method), 5);

  const std::string firstHeader = BuildLhaHeader(h);
  out.write(firstHeader.data(), static_cast<std::streamsize>(firstHeader.size()));
  CheckWritten(out, ArchiveName);
  const std::streampos dataPos = out.tellp();

  PrepareCodec();
  uint16_t crc = 0;
  uint32_t packed;
  try {
    packed = codec.CompressStream(out, src, method, crc);
  } catch (const EUnableToCompress&) {
    // The failed attempt has moved both streams and may have left the source at its end. The
    // states are cleared before seeking, as a stream in a failed state refuses to move; then the
    // data is written again from the start, stored.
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
  std::string header = BuildLhaHeader(h);
  out.seekp(headerPos);
  out.write(header.data(), static_cast<std::streamsize>(header.size()));
  // Back behind the data, where the next entry or the end byte goes.
  out.seekp(dataPos + static_cast<std::streamoff>(packed));
  CheckWritten(out, ArchiveName);
}

// The data packed by the workers; data that would not get smaller is stored, as the codec does.
void TCompLHA::WritePackedEntry(std::fstream& out, TLhaPacker& packer, std::size_t index,
                                const std::string& storedName, const std::string& sourcePath,
                                uint32_t original) {
  // Works like WriteEntry, with the header written twice, but the data comes from the packer under
  // the index the file had in AddFiles. The method starts as colh5 because AddFiles makes a packer
  // for that method only.
  const std::streampos headerPos = out.tellp();
  TLhaHeader h;
  h.name = storedName;
  h.level = ArchiveType == caLHARC ? 0 : 1;
  FileDosTime(sourcePath, h.dateTime);
  h.attribute = FileAttribute(sourcePath) & 0x7F;
  h.original = original;
  int method = colh5;
  std::memcpy(h.id, LhaMethodId(method), 5);

  const std::string firstHeader = BuildLhaHeader(h);
  out.write(firstHeader.data(), static_cast<std::streamsize>(firstHeader.size()));
  CheckWritten(out, ArchiveName);
  const std::streampos dataPos = out.tellp();

  // Needed on both paths: the packer takes its progress and abort hooks from the codec, and the
  // stored fallback runs through the codec itself.
  PrepareCodec();
  uint16_t crc = 0;
  uint32_t packed = 0;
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
  std::string header = BuildLhaHeader(h);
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
  // The two lists grow together, so position k in added is also the packer's index for that file.
  std::vector<TAdded> added;
  std::vector<TLhaPacker::TSource> sources;
  // No increment here: erasing an entry moves the next one to position i, and only a file that is
  // added advances it.
  for (std::size_t i = 0; i < FilesToProcess.size();) {
    const std::string source = FilesToProcess[i];
    uint32_t dateTime = 0;
    std::string stored = StoredName(source, dateTime);
    if (stored.empty()) {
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
    // From here on the list holds stored names instead of paths. CopyPass compares the old entries
    // with them to find those that were replaced.
    FilesToProcess[i] = stored;
    // A size that could not be found out is -1 and is taken as 0.
    added.push_back({source, stored, dateTime, static_cast<uint32_t>(std::max<int64_t>(size, 0))});
    sources.push_back({source, added.back().size});
    ++i;
  }

  std::unique_ptr<TLhaPacker> packer;
  if (CompressionMethod == colh5 && !added.empty())
    packer = std::make_unique<TLhaPacker>(std::move(sources));
  for (std::size_t k = 0; k < added.size(); ++k) {
    const TAdded& a = added[k];
    if (packer) {
      WritePackedEntry(out, *packer, k, a.stored, a.source, a.size);
    } else {
      // Opened again, as the first loop only tested and measured the file. A failure now throws
      // whatever ExceptionOnFileError says: the name is already in FilesToProcess, and skipping it
      // would let the copy pass drop the old entry with nothing in its place.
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

// Takes one of three ways: a new archive is written directly; with AllowDuplicates an existing one
// is extended in place; otherwise the new entries go to a work file, the remaining old ones are
// copied behind them, and the work file replaces the archive.
void TCompLHA::Compress() {
  ProcessedFiles.clear();
  IsForeignArchive = false;
  const bool existed = IsFile(ArchiveName);
  std::string work = ArchiveName;
  if (existed && !AllowDuplicates) {
    // The temporary folder is used only if it exists, is writable and is not the archive's own.
    // For "/a/x.lzh" and "/t/" the work file is "/t/x.$$$", otherwise "/a/x.$$$".
    const std::string archiveFolder = FolderPart(ArchiveName);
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
  // Must come before the output is opened, since opening it can truncate it. The wildcards are not
  // expanded yet, so the patterns themselves are compared, without their "/S".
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
      TLhaArchiveReader probe;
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
    // New entries overwrite the end byte, because a zero left between entries would end the list
    // there. An archive of 1000 bytes ending in zero is continued at 999, one without the end byte
    // at 1000.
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
    // Opening for reading and writing creates a missing file only together with trunc.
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
    // For the copy pass the stream stays open, as the old entries follow in the same file.
    if (!copyPass)
      CloseWritten(out, work);
  } catch (const std::exception& e) {
    out.close();
    std::error_code ec;
    // In the example of 1000 bytes the file is cut to 999 and the zero is put back. If there was
    // no end byte, writePos equals oldLength and the cut alone is enough.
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
    // Only write errors become a disk-space message; an unreadable source or a cancel reaches the
    // caller unchanged.
    if (dynamic_cast<const ECompLHAWriteError*>(&e))
      throw ECompLHAInsufficientDiskSpace("Disk protected or full during compression");
    throw;
  }

  if (copyPass) {
    try {
      // The copy pass continues over the end byte just written.
      out.seekp(-1, std::ios::end);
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
    // The old archive is untouched up to this point, so each earlier failure costs only the work
    // file.
    if (!ReplaceFile(work, ArchiveName))
      throw ECompLHACouldNotRenameFile("Could not replace " + ArchiveName + " with " + work);
  }
}

// Writes from the current position of out, so the caller has to place it first.
void TCompLHA::CopyPass(std::ostream& out, const std::string& oldArchive,
                        const std::vector<std::string>& names, bool deleteMode) {
  TLhaArchiveReader reader;
  reader.Open(oldArchive);
  if (reader.foreign)
    throw ECompLHAInvalidHeader(kForeignReadOnly);
  // An archive of 22 bytes or fewer is not searched for entries; only the end byte is written.
  if (reader.size > 22) {
    fileInformationIndex = -1;
    bool copyRest = false;
    TLhaHeader h;
    while (reader.Next(h)) {
      ++fileInformationIndex;
      bool matches = false;
      for (const auto& n : names)
        if (LhaNameMatches(h.name, n)) {
          matches = true;
          break;
        }
      // Outside delete mode a match is simply left out, since its replacement is already written.
      // In delete mode an empty proposal keeps this entry, and "*" keeps it along with all that
      // follow, matching or not.
      bool keep = !matches;
      if (matches && deleteMode && !copyRest) {
        std::string proposed = h.name;
        if (OnCheckFile)
          OnCheckFile(h.name, proposed, h.dateTime, cmLHADelete);
        ConfirmFile(cmLHADelete, h.name, proposed);
        if (proposed.empty()) {
          keep = true;
        } else if (proposed == "*") {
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
      // The header is built anew from its fields, while the packed data is copied byte for byte
      // without the codec. Encrypted entries therefore need no password here.
      std::string header = BuildLhaHeader(h);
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
  const bool saved = VerifyMode;
  VerifyMode = true;
  try {
    // The qualified call runs this class's Expand even if a derived class overrides it. VerifyMode
    // gets its old value back on both ways out.
    TCompLHA::Expand();
  } catch (...) {
    VerifyMode = saved;
    throw;
  }
  VerifyMode = saved;
}

// An entry must first match the selection, then pass OnCheckFile and the question; an empty target
// skips it and "*" ends the run without an error.
void TCompLHA::Expand() {
  ProcessedFiles.clear();
  AbortRequested = false;
  TLhaArchiveReader reader;
  reader.Open(ArchiveName);
  IsForeignArchive = reader.foreign;
  fileInformationIndex = -1;
  const bool selected = !FilesToProcess.empty();

  TLhaHeader h;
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
    // Tested only after the entry was chosen, so an archive with an unknown method can still be
    // expanded around that entry.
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
  // With a selection, the list afterwards holds the target paths handled, not the entry names
  // asked for. Set it again before another run.
  if (selected)
    FilesToProcess = ProcessedFiles;
}

// Expands to the target directly or, in SafeMode and when verifying, to a temporary file first.
// Cancelling comes back through the flag, other failures as exceptions; a file that cannot be
// created is skipped unless ExceptionOnFileError is on.
void TCompLHA::ExpandOneEntry(TLhaArchiveReader& reader, const TLhaHeader& h,
                              const std::string& target, bool useTempFile, bool& cancelled) {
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
  auto dropTemp = [&] {
    std::error_code ec;
    if (useTempFile)
      fs::remove(output, ec);
  };

  // The size of a file about to be overwritten counts as free: 1000 bytes free and an existing 500
  // allow 1500. From 2147483647 free bytes upwards nothing is compared.
  if (CheckSpaceBeforeExpand) {
    uint64_t free = FreeSpace(FolderPart(output));
    int64_t existing = FileSize(output);
    if (free < 2147483647u &&
        free + static_cast<uint64_t>(std::max<int64_t>(existing, 0)) < h.original) {
      dropTemp();
      throw ECompLHAInsufficientDiskSpace("Not enough disk space to expand " + target);
    }
  }

  bool opened = true;
  // Finds out before the work of expanding whether the existing target can be written. This way of
  // opening leaves its contents alone.
  if (useTempFile && !VerifyMode && IsFile(target)) {
    std::fstream probe(target, std::ios::in | std::ios::out | std::ios::binary);
    opened = static_cast<bool>(probe);
  }
  std::ofstream out;
  if (opened) {
    // Without a temporary file this empties an existing target at once; in SafeMode the old file
    // stays until the new one is complete.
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
    CloseWritten(out, output);
    // Set after closing, since flushing the buffered data would change the time again.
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
      SetFileAttribute(target, h.attribute);
    }
  } catch (const std::exception& e) {
    if (out.is_open())
      out.close();
    std::error_code ec;
    // A cancel removes the partial output in either mode. After other errors only a temporary file
    // is removed.
    if (IsCancel(e) || (useTempFile && fs::exists(output, ec)))
      fs::remove(output, ec);
    if (IsCancel(e)) {
      AbortRequested = true;
      cancelled = true;
      return;
    }
    throw;
  }
  // Verifying also records the target path, although no file is kept there: the list then names
  // the entries that passed.
  ProcessedFiles.push_back(target);
  if (OnAfterProcessed)
    OnAfterProcessed(h.name, target, h.dateTime, cmLHAExpand);
}
