/*
 * Spreads one archive over numbered segment files and puts it together again. Compress lets
 * TCompLHA build the whole archive in a work file, packs a listing of its entries the same way,
 * then writes a set record, the listing and the archive to the segments as one byte sequence.
 * Reading takes the records in that order and hands the rebuilt work file back to TCompLHA.
 * WriteSpanning and ReadSpanning share segment, room and segNumber and change segments when room
 * runs out, so a segment must be opened before either is called. Failures and cancels travel as
 * exceptions, and scope guards tidy up.
 */
#include "archive/segLHA.h"

#include "archive/lhaFiles.h"
#include "archive/lhaLittleEndian.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;
using namespace lhafiles;
using namespace lhabytes;

namespace {

// Record data is copied in pieces of this size, so it also sets how often progress is reported and
// a cancel noticed.
constexpr std::size_t kPiece = 8192;

// Raised when bytes of a segment or work file cannot be written or flushed to the disk.
const char* const kWriteError = "Write error -- the disk may be full or protected";

// A buffered stream keeps the last bytes until it is closed: only a checked close (and the
// data on the disk, for a segment) tells that everything was written.
template <typename Stream> void CloseWritten(Stream& out) {
  out.close();
  if (!out)
    throw ECompLHAWriteError(kWriteError);
}

// Up to 100000 the product is taken first to keep precision: 50 of 200 gives 5000 / 200 = 25.
// Beyond that, done is divided by a hundredth of the total: 150000 of 300050 gives 150000 / 3000 =
// 50. An empty total counts as finished.
int Percentage(int64_t done, int64_t total) {
  if (total <= 0)
    return 100;
  if (done <= 100000)
    return static_cast<int>(done * 100 / total);
  int64_t hundredth = total / 100;
  return hundredth > 0 ? static_cast<int>(done / hundredth) : 100;
}

// Runs a clean-up when the scope is left, on success and failure alike.
template <typename F> class TAtExit {
public:
  explicit TAtExit(F f) : f_(std::move(f)) {}
  ~TAtExit() { f_(); }
  // A copy would run the clean-up a second time.
  TAtExit(const TAtExit&) = delete;
  TAtExit& operator=(const TAtExit&) = delete;

private:
  F f_;
};

// While the listing is compressed or expanded: the caller's events and questions stay out of
// it, it is really expanded even when the set is only verified, and it lives in the work folder.
class TListingRun {
public:
  // The handlers are moved into the members first and then set to null explicitly, because a move
  // alone does not promise to leave the source empty.
  explicit TListingRun(TCompLHA& lha)
      : lha_(lha), checkFile_(std::move(lha.OnCheckFile)),
        afterProcessed_(std::move(lha.OnAfterProcessed)),
        showProgress_(std::move(lha.OnShowProgress)), confirm_(lha.Confirm),
        verify_(lha.VerifyMode), target_(lha.TargetPath()) {
    lha.OnCheckFile = nullptr;
    lha.OnAfterProcessed = nullptr;
    lha.OnShowProgress = nullptr;
    lha.Confirm = false;
    lha.VerifyMode = false;
    lha.SetTargetPath(lha.TempArchivePath());
  }
  // Runs on failure too, so the caller gets the handlers, flags and target folder back even if
  // packing or expanding the listing raises.
  ~TListingRun() {
    lha_.OnCheckFile = std::move(checkFile_);
    lha_.OnAfterProcessed = std::move(afterProcessed_);
    lha_.OnShowProgress = std::move(showProgress_);
    lha_.Confirm = confirm_;
    lha_.VerifyMode = verify_;
    lha_.SetTargetPath(target_);
  }
  TListingRun(const TListingRun&) = delete;
  TListingRun& operator=(const TListingRun&) = delete;

private:
  TCompLHA& lha_;
  TCompLHAFilenameCheckEvent checkFile_;
  TCompLHAAfterProcessedEvent afterProcessed_;
  TCompLHAShowProgressEvent showProgress_;
  bool confirm_;
  bool verify_;
  std::string target_;
};

} // namespace

// Messages are fetched by position through Message(), for example 4 for a cancel and 11 to 13 for
// the three record headers, so their order must not change.
TSegLHA::TSegLHA()
    : SegMessages{"Mount Segment # ",
                  "Incorrect segment mounted!",
                  "Segment directory:",
                  "Not enough Free space available",
                  "Operation cancelled",
                  "Unable to open selected segment.",
                  "Unable to open scan file.",
                  "Unable to open archive file.",
                  "Unable to locate selected segment file.",
                  "Correct and press OK or Cancel to Abort.",
                  "Segment ID Header invalid",
                  "Segment Set Header invalid",
                  "Segment Scan Header invalid",
                  "Segment Archive Header invalid"} {
  AllowDuplicates = false;
}

TSegLHA::~TSegLHA() = default;

void TSegLHA::SetSegBaseName(const std::string& value) {
  segBaseName = value.empty() ? "SegData" : value;
}
void TSegLHA::SetSegDir(const std::string& value) {
  segDir = value.empty() ? "a:\\" : value;
}
// At most three characters are kept. An empty extension has a meaning of its own: SegmentFileName
// then numbers the segments.
void TSegLHA::SetSegExt(const std::string& value) {
  segExt = value.substr(0, 3);
}
// The lower bound leaves space for data after the 6-byte segment header.
void TSegLHA::SetSegSize(int32_t value) {
  segSize = std::max<int32_t>(value, 8192);
}

// With a fixed extension every segment has the same name, and only the number in its header tells
// one from another. Otherwise the number is the extension, padded to three digits: 7 gives "007",
// while 1000 stays "1000".
std::string TSegLHA::SegmentFileName(int number) const {
  if (!segExt.empty())
    return segBaseName + "." + segExt;
  std::string digits = std::to_string(number);
  if (digits.size() < 3)
    digits.insert(0, 3 - digits.size(), '0');
  return segBaseName + "." + digits;
}

std::string TSegLHA::Message(std::size_t index) const {
  return index < SegMessages.size() ? SegMessages[index] : std::string();
}

// Does not return, so callers need no return after it.
void TSegLHA::FailCancelled() {
  throw ECompLHAOperationAborted(Message(4));
}

// ---------------------------------------------------------------------------------------------
// Work files

void TSegLHA::TakeWorkFileNames() {
  if (tempArchivePath.empty()) {
    std::error_code ec;
    SetTempArchivePath(fs::current_path(ec).string());
  }
  // The names are appended directly, so tempArchivePath must already end in a separator.
  archiveWork = tempArchivePath + segBaseName + ".$a$";
  listingWork = tempArchivePath + segBaseName + ".$t$";
  packedListingWork = tempArchivePath + segBaseName + ".$s$";
  expandedListing.clear();
  DeleteWorkFiles();
}

// Errors are ignored: most of these files may not exist at a given moment, and this also runs from
// clean-ups during another exception.
void TSegLHA::DeleteWorkFiles() {
  std::error_code ec;
  for (const auto* path : {&archiveWork, &listingWork, &packedListingWork, &expandedListing})
    if (!path->empty())
      fs::remove(*path, ec);
}

// ---------------------------------------------------------------------------------------------
// Segments

void TSegLHA::Prompt() {
  // Only a cancel made from here on counts for this segment. OnSegPrompt takes precedence over
  // Prompter; with neither, segDir is used as it is.
  AbortRequested = false;
  if (OnSegPrompt) {
    OnSegPrompt(segDir, segName, segNumber);
  } else if (Prompter) {
    const std::string caption = Message(0) + std::to_string(segNumber);
    // An empty answer asks again; only a refusal ends the loop without a folder.
    for (;;) {
      std::string dir = segDir;
      if (!Prompter->AskSegmentDir(caption, Message(2), dir)) {
        AbortRequested = true;
        break;
      }
      if (!dir.empty()) {
        segDir = dir;
        break;
      }
    }
  }
  if (AbortRequested)
    FailCancelled();
  // Built only after the question, which may have changed segDir. OnSegChange then sees the final
  // path and has its own chance to cancel.
  segPath = WithSeparator(segDir) + segName;
  if (OnSegChange)
    OnSegChange(segPath);
  if (AbortRequested)
    FailCancelled();
}

// Returns only if the user chose to go on. Without a Prompter it cancels, which keeps the retry
// loops of its callers from repeating forever.
void TSegLHA::WarnOrCancel(const std::string& text) {
  const std::string full = text + "\n\r" + Message(9);
  if (Prompter && Prompter->Warn(full))
    return;
  AbortRequested = true;
  FailCancelled();
}

void TSegLHA::OpenSegmentForWriting() {
  segName = SegmentFileName(segNumber);
  for (;;) {
    Prompt();
    std::error_code ec;
    // Removed before the free space is measured, so that the space held by an old segment counts
    // as available.
    fs::remove(segPath, ec);
    const uint64_t free = FreeSpace(segPath);
    if (free > 2048) {
      // The smaller of the two limits wins: a segSize of 1000000 with 300000 bytes free gives
      // 300000, and 299994 once the header is taken off.
      room = std::min<uint64_t>(static_cast<uint64_t>(segSize), free);
      try {
        MakeFolders(FolderPart(segPath));
      } catch (const ECompLHAFileError&) {
        throw ESegLHAError(Message(5));
      }
      segment.open(segPath, std::ios::out | std::ios::binary | std::ios::trunc);
      std::string ssid = "SSID";
      // The number is stored in 16 bits, which is why the reader narrows segNumber in the same way
      // before comparing.
      PutLe16(ssid, static_cast<uint16_t>(segNumber));
      if (segment)
        segment.write(ssid.data(), static_cast<std::streamsize>(ssid.size()));
      if (!segment) {
        CloseSegment();
        throw ESegLHAError(Message(5));
      }
      // The header counts towards the segment's size, so the file does not outgrow segSize.
      room -= 6;
      return;
    }
    WarnOrCancel(Message(3));
  }
}

void TSegLHA::OpenSegmentForReading() {
  segName = SegmentFileName(segNumber);
  for (;;) {
    Prompt();
    std::string warning;
    if (IsFile(segPath)) {
      char ssid[6] = {};
      {
        // Looks at the header through a separate stream, so a wrong segment leaves the member
        // stream closed and the user can be asked again. A file shorter than 6 bytes is zeroed and
        // so fails the comparison.
        std::ifstream probe(segPath, std::ios::binary);
        probe.read(ssid, 6);
        if (probe.gcount() != 6)
          std::memset(ssid, 0, sizeof ssid);
      }
      if (std::memcmp(ssid, "SSID", 4) == 0 && Le16(ssid + 4) == static_cast<uint16_t>(segNumber)) {
        segment.open(segPath, std::ios::in | std::ios::binary);
        // The file's actual length decides where the segment ends, not the size in the set record,
        // so segments cut short by a full disk join up correctly.
        room = FileSize(segPath);
        char again[6] = {};
        // Moves past the header, and checks it once more on the stream that will supply the data.
        segment.read(again, 6);
        if (!segment || std::memcmp(again, "SSID", 4) != 0) {
          CloseSegment();
          throw ESegLHAError(Message(10));
        }
        room -= 6;
        return;
      }
      warning = Message(1);
    } else {
      warning = Message(8);
    }
    WarnOrCancel(warning);
  }
}

// An unchecked close, for reading and for clean-up. Written segments go through FinishSegment,
// after which this finds nothing open. Clearing the state keeps an old error from showing up in
// later checks.
void TSegLHA::CloseSegment() {
  if (segment.is_open())
    segment.close();
  segment.clear();
}

// A segment written in full: every byte flushed and on the disk, or the operation fails.
void TSegLHA::FinishSegment() {
  if (!segment.is_open())
    return;
  CloseWritten(segment);
  segment.clear();
  if (!SyncFile(segPath))
    throw ECompLHAWriteError(kWriteError);
}

// With 5 bytes of room and 8 to write, 5 go here and 3 into the next segment, so even a record
// header may be split. The change happens only when more bytes are waiting, so a segment filled
// exactly by the last byte is not followed by an empty one.
void TSegLHA::WriteSpanning(const char* data, std::size_t n) {
  while (n > 0) {
    if (room <= 0) {
      FinishSegment();
      ++segNumber;
      OpenSegmentForWriting();
    }
    const std::size_t chunk = std::min<std::size_t>({n, kPiece, static_cast<std::size_t>(room)});
    segment.write(data, static_cast<std::streamsize>(chunk));
    if (!segment)
      throw ECompLHAWriteError(kWriteError);
    room -= static_cast<int64_t>(chunk);
    data += chunk;
    n -= chunk;
  }
}

// Mirrors WriteSpanning, moving to the next segment once room is used up. It either delivers all n
// bytes or raises.
void TSegLHA::ReadSpanning(char* data, std::size_t n) {
  while (n > 0) {
    if (room <= 0) {
      CloseSegment();
      ++segNumber;
      OpenSegmentForReading();
    }
    const std::size_t chunk = std::min<std::size_t>({n, kPiece, static_cast<std::size_t>(room)});
    segment.read(data, static_cast<std::streamsize>(chunk));
    if (static_cast<std::size_t>(segment.gcount()) != chunk)
      throw ESegLHAError(Message(5));
    room -= static_cast<int64_t>(chunk);
    data += chunk;
    n -= chunk;
  }
}

// ---------------------------------------------------------------------------------------------
// Records

// After each piece of the archive record; a cancel from the handler or the flag stops the copy.
void TSegLHA::ReportRecordProgress(bool showProgress, int64_t done, int64_t total) {
  if (showProgress && OnShowProgress) {
    int percentage = Percentage(done, total);
    OnShowProgress(percentage);
    if (percentage == -1)
      AbortRequested = true;
  }
  // Checked even when no progress is shown, so the flag also stops the copying of the listing.
  if (AbortRequested)
    FailCancelled();
}

void TSegLHA::WriteRecordData(const std::string& path, const char* tag, std::size_t failMessage,
                              bool showProgress) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw ESegLHAError(Message(failMessage));
  const int64_t size = FileSize(path);
  // The reader takes the length as a signed 32-bit number and rejects negative ones, so nothing
  // larger may be written.
  if (size < 0 || size > INT32_MAX)
    throw ESegLHAError(Message(failMessage));
  std::string record = tag;
  PutLe32(record, static_cast<uint32_t>(size));
  WriteSpanning(record.data(), record.size());
  std::vector<char> buffer(kPiece);
  int64_t written = 0;
  while (written < size) {
    const auto n = static_cast<std::size_t>(std::min<int64_t>(size - written, kPiece));
    in.read(buffer.data(), static_cast<std::streamsize>(n));
    // The length is already in the segment by now, so a file that yields fewer bytes must fail
    // rather than leave a record shorter than it claims.
    if (static_cast<std::size_t>(in.gcount()) != n)
      throw ESegLHAError(Message(failMessage));
    WriteSpanning(buffer.data(), n);
    written += static_cast<int64_t>(n);
    ReportRecordProgress(showProgress, written, size);
  }
}

// showProgress also picks the message for a failed open, as only the archive record is copied with
// it set. A size of 0 leaves an empty file.
void TSegLHA::CopyRecordData(const std::string& path, int64_t size, bool showProgress) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out)
    throw ESegLHAError(Message(showProgress ? 7 : 6));
  std::vector<char> buffer(kPiece);
  int64_t done = 0;
  while (done < size) {
    const auto n = static_cast<std::size_t>(std::min<int64_t>(size - done, kPiece));
    ReadSpanning(buffer.data(), n);
    out.write(buffer.data(), static_cast<std::streamsize>(n));
    if (!out)
      throw ECompLHAWriteError(kWriteError);
    done += static_cast<int64_t>(n);
    ReportRecordProgress(showProgress, done, size);
  }
  CloseWritten(out);
}

// One record per entry: name length, name, 0, method, packed and original size, time stamp,
// attribute, level, CRC, data offset.
void TSegLHA::WriteListing() {
  std::ofstream out(listingWork, std::ios::binary | std::ios::trunc);
  if (!out)
    throw ESegLHAError(Message(6));
  for (std::size_t i = 0; i < FileNames.size() && i < FileInfos.size(); ++i) {
    // The length is stored in one byte, hence the cut at 255.
    const std::string name = FileNames[i].substr(0, 255);
    const TCompLHAFileInfo& info = FileInfos[i];
    std::string record;
    record.push_back(static_cast<char>(name.size()));
    record += name;
    record.push_back('\0');
    // A negative method is stored as 255, which ReadListingFile turns back into -1.
    record.push_back(static_cast<char>(info.Method < 0 ? 255 : info.Method));
    PutLe32(record, info.PackedSize);
    PutLe32(record, info.OriginalSize);
    PutLe32(record, info.DateTime);
    PutLe16(record, info.Attribute);
    record.push_back(static_cast<char>(info.Level));
    PutLe16(record, info.CRC);
    PutLe32(record, info.DataOffset);
    out.write(record.data(), static_cast<std::streamsize>(record.size()));
  }
  out.close();
  if (!out)
    throw ESegLHAError(Message(6));
}

void TSegLHA::ReadListingFile() {
  std::ifstream in(expandedListing, std::ios::binary);
  if (expandedListing.empty() || !in)
    throw ESegLHAError(Message(6));
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  FileNames.clear();
  FileInfos.clear();
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::size_t length = static_cast<unsigned char>(bytes[pos]);
    // A record is its name plus 24 fixed bytes, so a 5-letter name needs 29. The subtraction
    // cannot wrap because pos is below the size here.
    if (bytes.size() - pos < length + 24)
      throw ESegLHAError(Message(12));
    // Points at the zero byte after the name, so the offsets below count from there: the method is
    // at 1 and the data offset fills 19 to 22, the record's last bytes.
    const char* r = bytes.data() + pos + 1 + length;
    TCompLHAFileInfo info;
    const auto method = static_cast<unsigned char>(r[1]);
    info.Method = method == 255 ? -1 : method;
    info.PackedSize = Le32(r + 2);
    info.OriginalSize = Le32(r + 6);
    info.DateTime = Le32(r + 10);
    info.Attribute = Le16(r + 14);
    info.Level = static_cast<unsigned char>(r[16]);
    info.CRC = Le16(r + 17);
    info.DataOffset = Le32(r + 19);
    FileNames.push_back(bytes.substr(pos + 1, length));
    FileInfos.push_back(info);
    pos += length + 24;
  }
}

// ---------------------------------------------------------------------------------------------
// Operations

void TSegLHA::Compress() {
  AbortRequested = false;
  segNumber = 1;
  TakeWorkFileNames();
  // The segment is closed before the work files go, and this happens after success as well as
  // failure.
  TAtExit cleanUp([this] {
    CloseSegment();
    ArchiveName.clear();
    DeleteWorkFiles();
  });

  ArchiveName = archiveWork;
  TCompLHA::Compress();

  // The listing of what the archive holds.
  const std::vector<std::string> keptFiles = FilesToProcess;
  // Kept because both lists are emptied and reused for packing the listing; the caller gets back
  // the values they had after the archive was made.
  const std::vector<std::string> keptProcessed = ProcessedFiles;
  try {
    TCompLHA::Scan();
  } catch (...) {
    FilesToProcess = keptFiles;
    ProcessedFiles = keptProcessed;
    throw;
  }
  WriteListing();
  FileNames.clear();
  FileInfos.clear();
  FilesToProcess.clear();
  ProcessedFiles.clear();

  {
    // Declared before restore, so it is destroyed after it: the lists are put back first, then the
    // handlers and flags.
    TListingRun quiet(*this);
    TAtExit restore([&] {
      FilesToProcess = keptFiles;
      ProcessedFiles = keptProcessed;
    });
    ArchiveName = packedListingWork;
    FilesToProcess = {listingWork};
    TCompLHA::Compress();
  }

  OpenSegmentForWriting();
  std::string set = "SSET";
  set.push_back(static_cast<char>(CompressionMethod));
  // The time stamp's 64 bits are stored unchanged as two halves, low half first. With the tag, the
  // method and segSize the record comes to 4 + 1 + 8 + 4 = 17 bytes, the size ReadSetAndListing
  // expects.
  const uint64_t when = std::bit_cast<uint64_t>(NowAsDateTime());
  PutLe32(set, static_cast<uint32_t>(when & 0xFFFFFFFFu));
  PutLe32(set, static_cast<uint32_t>(when >> 32));
  PutLe32(set, static_cast<uint32_t>(segSize));
  WriteSpanning(set.data(), set.size());
  // The listing precedes the archive so that Scan can stop after it, without the segments that
  // hold only archive data.
  WriteRecordData(packedListingWork, "SSCN", 6, false);
  WriteRecordData(archiveWork, "SARC", 7, true);
  // Must come before the clean-up, whose plain close would not report a failed last write.
  FinishSegment();
}

// Segment 1, the set record and the listing: FileNames and FileInfos hold the entries afterwards.
void TSegLHA::ReadSetAndListing() {
  OpenSegmentForReading();
  char set[17];
  ReadSpanning(set, sizeof set);
  // Only the tag is checked; the method, time and segment size are read past and not used.
  if (std::memcmp(set, "SSET", 4) != 0)
    throw ESegLHAError(Message(11));

  char scan[8];
  ReadSpanning(scan, sizeof scan);
  // A length above INT32_MAX turns negative here and is refused below.
  const auto scanSize = static_cast<int32_t>(Le32(scan + 4));
  if (std::memcmp(scan, "SSCN", 4) != 0 || scanSize < 0)
    throw ESegLHAError(Message(12));
  // The packed listing borrows the archive's work file, which is removed again before the real
  // archive is copied there.
  CopyRecordData(archiveWork, scanSize, false);

  {
    TListingRun quiet(*this);
    // Also runs when expanding raises, so a listing already recorded in ProcessedFiles is noted in
    // expandedListing and the caller's clean-up can delete it.
    TAtExit restore([&] {
      expandedListing = ProcessedFiles.empty() ? std::string() : ProcessedFiles[0];
      FilesToProcess.clear();
      std::error_code ec;
      fs::remove(archiveWork, ec);
    });
    // The name asked for is built from segBaseName just as listingWork is in Compress, so reading
    // needs the base name the set was written with.
    ArchiveName = archiveWork;
    // Only the listing comes out of this archive, whatever else a damaged set may hold.
    FilesToProcess = {segBaseName + ".$t$"};
    TCompLHA::Expand();
  }
  ReadListingFile();
}

void TSegLHA::ReadSet(bool verify) {
  AbortRequested = false;
  segNumber = 1;
  ArchiveName.clear();
  TakeWorkFileNames();
  TAtExit cleanUp([this] {
    CloseSegment();
    DeleteWorkFiles();
  });

  ReadSetAndListing();
  // The listing becomes the selection, replacing what the caller had in FilesToProcess.
  FilesToProcess = FileNames;
  FileNames.clear();
  FileInfos.clear();

  if (OnSegExpand) {
    // The handler gets copies of the target and the file list, and whatever it leaves in them is
    // used from here on.
    std::string newTarget = targetPath;
    std::vector<std::string> list = FilesToProcess;
    OnSegExpand(targetPath, newTarget, list);
    SetTargetPath(newTarget);
    FilesToProcess = list;
    if (AbortRequested)
      FailCancelled();
  }

  char archive[8];
  {
    // Opening the work file now reports an unusable work folder before more is read from the
    // segments.
    std::ofstream probe(archiveWork, std::ios::binary | std::ios::trunc);
    if (!probe)
      throw ESegLHAError(Message(7));
  }
  ReadSpanning(archive, sizeof archive);
  const auto archiveSize = static_cast<int32_t>(Le32(archive + 4));
  if (std::memcmp(archive, "SARC", 4) != 0 || archiveSize < 0)
    throw ESegLHAError(Message(13));
  // By now the listing's data has been read in full, so the segments stand exactly at the
  // archive's first byte.
  CopyRecordData(archiveWork, archiveSize, true);
  ArchiveName = archiveWork;

  if (verify)
    TCompLHA::Verify();
  else
    TCompLHA::Expand();
  CloseSegment();
  // A cancel that TCompLHA left only as a flag is turned into the exception that callers of the
  // other steps get.
  if (AbortRequested)
    FailCancelled();
  ArchiveName.clear();
}

void TSegLHA::Expand() {
  ReadSet(false);
}

void TSegLHA::Verify() {
  ReadSet(true);
}

// Reads no further than the listing and leaves the entries in FileNames and FileInfos. A set with
// an empty listing gives false; an unreadable one raises.
bool TSegLHA::Scan() {
  AbortRequested = false;
  segNumber = 1;
  TakeWorkFileNames();
  TAtExit cleanUp([this] {
    CloseSegment();
    DeleteWorkFiles();
  });
  ReadSetAndListing();
  return !FileNames.empty();
}
