// The segmented archive: one LHA archive spread over numbered segment files of limited size
// (one per removable disk, or several in one folder), with a compressed listing of its entries.
// Every segment starts with an identification record; a set record, the listing and the archive
// follow as tagged records that run on from one segment into the next.
#pragma once

#include "archive/complha.h"

#include <fstream>
#include <functional>
#include <string>
#include <vector>

// The questions the segmented archive asks; the application fills it with dialogs.
class ISegPrompter {
public:
  virtual ~ISegPrompter() = default;
  // A text entry box for the segment folder; false for Cancel.
  virtual bool AskSegmentDir(const std::string& caption, const std::string& label,
                             std::string& dir) = 0;
  // A warning with OK and Cancel; true for OK.
  virtual bool Warn(const std::string& text) = 0;
};

using TSegPromptEvent =
    std::function<void(std::string& segDir, const std::string& segName, int segNumber)>;
using TSegChangeEvent = std::function<void(const std::string& segPath)>;
using TSegExpandEvent =
    std::function<void(const std::string& curTargetPath, std::string& newTargetPath,
                       std::vector<std::string>& listOfFiles)>;

class TSegLHA : public TCompLHA {
public:
  TSegLHA();
  ~TSegLHA() override;

  // Setting it empty gives "SegData".
  const std::string& SegBaseName() const { return segBaseName; }
  void SetSegBaseName(const std::string& value);
  // Folder of the segments; setting it empty gives "a:\". A separator is added when it is used.
  const std::string& SegDir() const { return segDir; }
  void SetSegDir(const std::string& value);
  // When not empty, every segment gets this extension (its first 3 characters).
  const std::string& SegExt() const { return segExt; }
  void SetSegExt(const std::string& value);
  // Bytes per segment, its identification record included; at least 8192.
  int32_t SegSize() const { return segSize; }
  void SetSegSize(int32_t value);

  std::vector<std::string> SegMessages;
  TSegPromptEvent OnSegPrompt;
  TSegChangeEvent OnSegChange;
  TSegExpandEvent OnSegExpand;
  // Used when OnSegPrompt is not set, and for the warnings. Without one the prompt answers OK
  // with the current SegDir and every warning answers Cancel.
  ISegPrompter* Prompter = nullptr;

  // The file name (without folder) of a segment.
  std::string SegmentFileName(int number) const;

  bool Scan() override;
  void Compress() override;
  void Expand() override;
  void Verify() override;

private:
  std::string segBaseName = "SegData";
  std::string segDir = "a:\\";
  std::string segExt;
  int32_t segSize = 1440000;

  int segNumber = 1;
  int64_t room = 0;
  std::string segName;
  std::string segPath;
  std::fstream segment;
  std::string archiveWork;
  std::string listingWork;
  std::string packedListingWork;
  std::string expandedListing;

  std::string Message(std::size_t index) const;
  [[noreturn]] void FailCancelled();
  void TakeWorkFileNames();
  void DeleteWorkFiles();
  void Prompt();
  void WarnOrCancel(const std::string& text);
  void OpenSegmentForWriting();
  void OpenSegmentForReading();
  void CloseSegment();
  void FinishSegment();
  void WriteSpanning(const char* data, std::size_t n);
  void ReadSpanning(char* data, std::size_t n);
  void WriteRecordData(const std::string& path, const char* tag, std::size_t failMessage,
                       bool showProgress);
  void ReportRecordProgress(bool showProgress, int64_t done, int64_t total);
  void CopyRecordData(const std::string& path, int64_t size, bool showProgress);
  void WriteListing();
  void ReadSetAndListing();
  void ReadListingFile();
  void ReadSet(bool verify);
};
