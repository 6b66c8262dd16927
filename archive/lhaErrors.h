// Errors of the archive code. Every one carries the message the user is shown.
#pragma once

#include <stdexcept>
#include <string>

class ECompLHA : public std::runtime_error {
public:
  explicit ECompLHA(const std::string& message) : std::runtime_error(message) {}
};

#define ROVANTA_LHA_ERROR(Name, Base)                                                              \
  class Name : public Base {                                                                       \
  public:                                                                                          \
    explicit Name(const std::string& message) : Base(message) {}                                   \
  };

// Codec
ROVANTA_LHA_ERROR(EUnableToCompress, ECompLHA)
ROVANTA_LHA_ERROR(ELZHBadDecodeTable, ECompLHA)
ROVANTA_LHA_ERROR(ECompLHAOperationAborted, ECompLHA)
ROVANTA_LHA_ERROR(EcompLHAEncrypted, ECompLHA)
ROVANTA_LHA_ERROR(ECompLHABadCRC, ECompLHA)
// Container
ROVANTA_LHA_ERROR(ECompLHAInsufficientDiskSpace, ECompLHA)
ROVANTA_LHA_ERROR(ECompLHACouldNotRenameFile, ECompLHA)
ROVANTA_LHA_ERROR(ECompLHAUnrecognizedCompressionMethod, ECompLHA)
ROVANTA_LHA_ERROR(ECompLHAInvalidHeaderLevel, ECompLHA)
ROVANTA_LHA_ERROR(ECompLHAInvalidHeader, ECompLHA)
ROVANTA_LHA_ERROR(ECompLHABadChecksum, ECompLHA)
// Files that cannot be read, written or created (the container's input/output errors).
ROVANTA_LHA_ERROR(ECompLHAFileError, ECompLHA)
ROVANTA_LHA_ERROR(ECompLHAWriteError, ECompLHAFileError)
// An entry whose name would land outside the target folder.
ROVANTA_LHA_ERROR(ECompLHAUnsafePath, ECompLHA)
// Segmented archive
ROVANTA_LHA_ERROR(ESegLHAError, ECompLHA)

#undef ROVANTA_LHA_ERROR
