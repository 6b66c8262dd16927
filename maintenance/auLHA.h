// The progress window of a backup or restore. It owns the segmented archive, closes the tables,
// runs the archive with its progress, prompts and processed-file reports shown here, and opens
// the tables again on every exit. The backup and restore windows and the pack window create one
// for a single operation and free it afterwards.
#pragma once

#include "archive/segLHA.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QString>
#include <cstdint>

class QLabel;
class QPushButton;
class TMeter;

// Segment sizes: a diskette, and any other folder.
constexpr int32_t kDisketteSegSize = 1440000;
constexpr int32_t kHardDiskSegSize = 100000000;

// Is the folder on the diskette drive "A:"? It is when its text starts with the drive "A:" (in
// either case), and on this system also when it lies on a file system mounted from the first
// diskette drive (/dev/fd0), which is what "A:" stands for here. mounts is the system's table of
// mounted file systems.
bool IsDisketteFolder(const QString& folder, const QString& mounts = "/proc/self/mounts");

class Tfmlha : public QDialog {
  Q_OBJECT
public:
  explicit Tfmlha(QWidget* parent = nullptr);
  ~Tfmlha() override;

  // Backs the tables up into the set in folder (ending in a separator). True when the set was
  // written; false when the user declined to overwrite an older set, it could not be replaced, or
  // the backup failed ("Backup Failed!" shown). A new set is written into a work folder and takes
  // the older set's place only when complete, so an older set stays readable until then.
  bool BackupTables(const QString& folder);
  // Restores the tables from the set in folder (ending in a separator). True when an expansion was
  // attempted. Table files are replaced only once the whole set has been expanded and checked.
  bool RestoreTables(const QString& folder);

  void BitBtn1Click();
  void SegLHA1ShowProgress(int& percentageDone);
  void SegLHA1SegPrompt(std::string& segDir, const std::string& segName, int segNumber);
  void SegLHA1AfterProcessed(const std::string& originalFilePath, const std::string& newFilePath,
                             uint32_t dateTime, TCompLHAProcessMode mode);

  // The segment size a backup uses on any folder but a diskette.
  int32_t HardDiskSegSize = kHardDiskSegSize;

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  TMeter* Meter1 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  TSegLHA SegLHA1;

protected:
  void showEvent(QShowEvent* event) override;
  // Escape is the Cancel button; the window itself cannot be closed while it works.
  void reject() override;
  void closeEvent(QCloseEvent* event) override;

private:
  void LetEventsRun(bool now);
  void ExpandIntoWorkFolder(const std::string& dataFolder, std::vector<std::string>& names);
  bool ReplaceOlderSet(const std::string& folder, const std::string& workFolder);

  QString folder;
  bool diskette = false;
  bool restoring = false;
  QElapsedTimer sinceEvents;
};
