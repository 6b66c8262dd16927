/*
 * Reads and changes single values in a sectioned settings file. Nothing is cached: each read loads
 * the file again, so it sees what is on disk at that moment. A write loads all lines, replaces or
 * inserts one and stores the whole list again. Section and key names are compared without regard
 * to case.
 */
#include "core/auIniFile.h"

#include "core/auTypes.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace {

// name is set only for a header line, so a caller looping over the lines keeps the current section
// through the lines below it.
bool IsSection(const QString& line, QString* name = nullptr) {
  const QString t = line.trimmed();
  if (!t.startsWith('[') || !t.endsWith(']'))
    return false;
  if (name)
    *name = t.mid(1, t.size() - 2).trimmed();
  return true;
}

// The key of a "key=value" line, or empty.
QString KeyOf(const QString& line) {
  const int equals = line.indexOf('=');
  return equals > 0 ? line.left(equals).trimmed() : QString();
}

} // namespace

TIniFile::TIniFile(const QString& path) : path(path) {}

QStringList TIniFile::Load() const {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    return {};
  QStringList lines;
  QTextStream in(&file);
  while (!in.atEnd())
    lines << in.readLine();
  return lines;
}

QString TIniFile::ReadString(const QString& section, const QString& key,
                             const QString& fallback) const {
  QString current;
  for (const QString& line : Load()) {
    if (IsSection(line, &current))
      continue;
    // The first match wins where a key occurs twice. The value starts after the first equals sign,
    // so "a=b=c" gives "b=c".
    if (current.compare(section, Qt::CaseInsensitive) == 0 &&
        KeyOf(line).compare(key, Qt::CaseInsensitive) == 0)
      return line.mid(line.indexOf('=') + 1).trimmed();
  }
  return fallback;
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int fallback) const {
  bool ok = false;
  // Neither a missing key nor text such as "12x" converts, so both end in the fallback.
  const int value = ReadString(section, key, QString()).toInt(&ok);
  return ok ? value : fallback;
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
  QStringList lines = Load();
  const QString entry = key + '=' + value;
  QString current;
  int sectionEnd = -1; // the line after the last one of the section
  bool written = false;
  for (int i = 0; i < lines.size() && !written; ++i) {
    if (IsSection(lines[i], &current)) {
      if (current.compare(section, Qt::CaseInsensitive) == 0)
        sectionEnd = i + 1;
      continue;
    }
    if (current.compare(section, Qt::CaseInsensitive) != 0)
      continue;
    if (KeyOf(lines[i]).compare(key, Qt::CaseInsensitive) == 0) {
      lines[i] = entry;
      written = true;
    } else if (!lines[i].trimmed().isEmpty()) {
      // Blank lines do not move the insertion point. With the header at 0, "a=1" at 1 and a blank
      // at 2, a new key goes in at 2, above the blank.
      sectionEnd = i + 1;
    }
  }
  if (!written) {
    if (sectionEnd < 0) {
      if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
        lines << QString();
      lines << '[' + section + ']';
      sectionEnd = static_cast<int>(lines.size());
    }
    lines.insert(sectionEnd, entry);
  }

  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
    QTextStream out(&file);
    for (const QString& line : lines)
      out << line << '\n';
    // The stream buffers its text; without the flush, commit could put an incomplete file in
    // place.
    out.flush();
    if (file.commit())
      return;
  }
  throw ERovanta(
      QCoreApplication::translate("Settings", "Cannot write the settings file %1").arg(path));
}

void TIniFile::WriteInteger(const QString& section, const QString& key, int value) {
  WriteString(section, key, QString::number(value));
}
