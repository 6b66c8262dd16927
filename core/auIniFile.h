// A small settings file of sections and "key=value" lines (kxConfig.ini). Values are kept as
// written, backslashes included. Each write goes to the disk at once, replacing the file whole
// so that a failure never leaves half a file; lines the program does not know are kept.
#pragma once

#include <QString>
#include <QStringList>

class TIniFile {
public:
  explicit TIniFile(const QString& path);

  const QString& Path() const { return path; }
  QString ReadString(const QString& section, const QString& key, const QString& fallback) const;
  // The fallback also for a value that is no whole number.
  int ReadInteger(const QString& section, const QString& key, int fallback) const;
  // Raises ERovanta when the file cannot be written.
  void WriteString(const QString& section, const QString& key, const QString& value);
  void WriteInteger(const QString& section, const QString& key, int value);

private:
  QStringList Load() const;
  QString path;
};
