// File system services of the archive code: time stamps and attributes in their MS-DOS forms,
// free space, folder creation, temporary files, and the two separators of stored names and paths.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace lhafiles {

// MS-DOS time stamp (time in the low 16 bits, date in the high 16) of a local time and back.
uint32_t DosTimeFromTime(std::time_t t);
std::time_t TimeFromDosTime(uint32_t dosTime);
// The current local time as days since 30 December 1899 with the time of day as fraction.
double NowAsDateTime();

// Is path an existing regular file (or a link to one)?
bool IsFile(const std::string& path);
bool IsFolder(const std::string& path);
// Modification time of a file as an MS-DOS time stamp; false when it is no regular file.
bool FileDosTime(const std::string& path, uint32_t& dosTime);
void SetFileDosTime(const std::string& path, uint32_t dosTime);
// MS-DOS attribute of a file: bit 0 (read-only) is the absence of the owner's write permission.
uint8_t FileAttribute(const std::string& path);
void SetFileAttribute(const std::string& path, uint8_t attribute);
// Gives a file made by MakeTempFile the permissions a newly created file would have.
void SetDefaultFilePermissions(const std::string& path);
int64_t FileSize(const std::string& path); // -1 when it cannot be read

// Free bytes of the volume holding path (the nearest existing folder above it when it does not
// exist yet); 0 when it cannot be determined.
uint64_t FreeSpace(const std::string& path);

// Creates folder after its missing parents; an empty path, a bare drive, the root or an existing
// folder needs nothing. Raises ECompLHAFileError when a folder cannot be made.
void MakeFolders(const std::string& folder);

// Creates a new empty file named prefix + a unique tail in folder (the current folder when empty)
// and returns its path; empty when it cannot be made.
std::string MakeTempFile(const std::string& folder, const std::string& prefix);

// Forces a file's bytes (SyncFile) or a folder's entries (SyncFolder) to the disk; false when the
// system reports that it could not.
bool SyncFile(const std::string& path);
bool SyncFolder(const std::string& folder);

// Replaces target by source (rename, or copy and delete across volumes); false on failure.
bool ReplaceFile(const std::string& source, const std::string& target);

// The folder part of a path including its final "/" (empty when none), and the rest.
std::string FolderPart(const std::string& path);
std::string NamePart(const std::string& path);
// Adds "/" to a non-empty folder that lacks a final separator.
std::string WithSeparator(const std::string& folder);

// Stored names use "\" between folders; paths use "/".
std::string ToStoredSeparators(std::string name);
std::string ToPathSeparators(std::string name);

std::string LowerCase(std::string s);
std::string UpperCase(std::string s);

} // namespace lhafiles
