// The archive container: keeps files in LHA archives (header levels 0 and 1 written and read, the
// foreign multi-file kind read), adds, replaces, expands, verifies and lists entries. Each entry's
// data goes through the codec (lhaCodec.h).
//
// Names inside archives use "\" between folders; file paths on this platform use "/". Stored names
// are made from paths with "/" turned into "\", and entry names become paths the other way round.
#pragma once

#include "archive/lhaCodec.h"
#include "archive/lhaErrors.h"

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

enum TCompLHAProcessMode { cmLHACompress, cmLHAExpand, cmLHADelete };
enum TCompLHAArchiveType { caLHARC, caLHA };

// The answer of a confirmation box (Yes, No, Cancel).
enum class TConfirmAnswer { Yes, No, Cancel };

// One entry as read from an archive header.
struct TCompLHAFileInfo {
  int Method = 0;          // method number (lhaCodec.h); -1 for an identifier we do not know
  uint32_t PackedSize = 0; // size of the entry's data, extended headers not counted
  uint32_t OriginalSize = 0;
  uint32_t DateTime = 0;  // MS-DOS time stamp: time in the low 16 bits, date in the high 16
  uint16_t Attribute = 0; // MS-DOS attribute
  int Level = 0;          // header level without the cipher bit
  uint16_t CRC = 0;
  uint32_t DataOffset = 0; // archive offset of the entry's data
  bool Encrypted = false;
};

using TCompLHAFilenameCheckEvent =
    std::function<void(const std::string& originalFilePath, std::string& newFilePath,
                       uint32_t dateTime, TCompLHAProcessMode mode)>;
using TCompLHAAfterProcessedEvent =
    std::function<void(const std::string& originalFilePath, const std::string& newFilePath,
                       uint32_t dateTime, TCompLHAProcessMode mode)>;
using TCompLHAShowProgressEvent = std::function<void(int& percentageDone)>;
// Shows a Yes/No/Cancel question with a caption; the application fills it with a dialog.
using TCompLHAConfirmEvent =
    std::function<TConfirmAnswer(const std::string& caption, const std::string& text)>;

class TLhaPacker;
struct TLhaHeader;
class TLhaArchiveReader;

class TCompLHA {
public:
  TCompLHA();
  virtual ~TCompLHA();
  TCompLHA(const TCompLHA&) = delete;
  TCompLHA& operator=(const TCompLHA&) = delete;

  // Properties without rules of their own.
  std::string ArchiveName;
  std::vector<std::string> FilesToProcess;
  TCompLHAMethod CompressionMethod = colh0;
  TCompLHAArchiveType ArchiveType = caLHARC;
  bool StorePath = false;
  bool ForceUpperCase = false;
  bool AllowDuplicates = false;
  bool SafeMode = false;
  bool VerifyMode = false;
  bool MakeDirectories = false;
  bool ExceptionOnFileError = false;
  bool CheckSpaceBeforeExpand = false;
  bool Confirm = false;
  std::vector<std::string> ConfirmMessages;
  std::string Password;

  // Folders: setting a non-empty value without a final separator adds "/".
  const std::string& TargetPath() const { return targetPath; }
  void SetTargetPath(const std::string& value);
  const std::string& TempArchivePath() const { return tempArchivePath; }
  void SetTempArchivePath(const std::string& value);

  // Index of the entry being handled by Expand, Verify or the copy pass; -1 before the first.
  int FileInformationIndex() const { return fileInformationIndex; }

  TCompLHAFilenameCheckEvent OnCheckFile;
  TCompLHAAfterProcessedEvent OnAfterProcessed;
  TCompLHAShowProgressEvent OnShowProgress;
  // Asked when Confirm is on; without it every question is answered Yes.
  TCompLHAConfirmEvent OnConfirm;

  // Set to stop the running operation; cleared at the start of Compress and Expand.
  bool AbortRequested = false;
  std::vector<std::string> FileNames;
  std::vector<TCompLHAFileInfo> FileInfos;
  std::vector<std::string> ProcessedFiles;
  bool IsForeignArchive = false;

  // Lists the entries of ArchiveName into FileNames and FileInfos; false when it does not exist.
  virtual bool Scan();
  // Adds the files of FilesToProcess to ArchiveName.
  virtual void Compress();
  // Expands the entries named in FilesToProcess (empty = all) into TargetPath.
  virtual void Expand();
  // Checks the entries named in FilesToProcess without keeping what they expand to.
  virtual void Verify();

protected:
  std::string targetPath;
  std::string tempArchivePath;
  int fileInformationIndex = -1;
  TLhaCodec codec;

  // The copy pass: copies every entry of oldArchive whose name matches none of names into out,
  // then writes the end byte. In delete mode matching entries are offered for removal instead.
  void CopyPass(std::ostream& out, const std::string& oldArchive,
                const std::vector<std::string>& names, bool deleteMode);

  // Asks the user about one file; empties proposed for No, sets it to "*" for Cancel.
  void ConfirmFile(TCompLHAProcessMode mode, const std::string& name, std::string& proposed);

private:
  void PrepareCodec();
  std::string StoredName(const std::string& source, uint32_t& dateTime);
  void NormaliseStoredName(std::string& name) const;
  void AddFiles(std::fstream& out);
  void WriteEntry(std::fstream& out, std::ifstream& src, const std::string& storedName,
                  const std::string& sourcePath);
  void WritePackedEntry(std::fstream& out, TLhaPacker& packer, std::size_t index,
                        const std::string& storedName, const std::string& sourcePath,
                        uint32_t original);
  void ExpandEntries();
  void ExpandOneEntry(TLhaArchiveReader& reader, const TLhaHeader& header,
                      const std::string& target, bool useTempFile, bool& cancelled);
};
