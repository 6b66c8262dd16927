// What the readers of the import layouts share: a file read into rows, sections, and columns found
// by their header names.
#pragma once

#include "exchange/exCsvReader.h"
#include "exchange/exImportSet.h"

#include <QCoreApplication>
#include <QString>
#include <initializer_list>
#include <optional>
#include <vector>

// A file to import: its bytes, read as rows either all at once (Rows, for the layouts that look at
// a file as a whole) or one after another without keeping them (ForEachRow). A quote left open
// makes either raise ERovanta naming its line: the file is damaged and nothing of it is read.
class TCsvFile {
public:
  TCsvFile(const QByteArray& bytes, const QString& path);
  QString path;
  QString name; // the file name, as messages give it
  QByteArray bytes;
  QChar separator = u',';

  const std::vector<TCsvRow>& Rows() const;
  // Hands on each row as it is read; the handler answers false to stop.
  void ForEachRow(const TCsvParser::THandler& onRow) const;
  // The first row that is not blank, read without reading the rest; nullptr for an empty file.
  const TCsvRow* Head() const;

private:
  void Refuse(int openQuoteLine) const;
  mutable std::optional<std::vector<TCsvRow>> rows;
  mutable std::optional<std::optional<TCsvRow>> head;
};

// A part of a file under a title line ("## Log", "#Refuelling", "Fill-Up Records"): its header
// row and the rows after it up to the next title.
struct TCsvSection {
  QString title; // HeaderKey of the title without its '#' marks
  const TCsvRow* header = nullptr;
  std::vector<const TCsvRow*> rows;
};

// A row that is a title: one non-empty field, the first, starting with '#'; or, when bare titles
// are given (as HeaderKeys), one of them.
QString SectionTitle(const TCsvRow& row, const QStringList& bareTitles = QStringList());
std::vector<TCsvSection> SplitSections(const TCsvFile& file,
                                       const QStringList& bareTitles = QStringList());
// The first section whose title is one of the keys; nullptr when none is.
const TCsvSection* FindSection(const std::vector<TCsvSection>& sections, const QStringList& titles);

// Columns of a header row, found by name.
class TCsvColumns {
public:
  TCsvColumns() = default;
  explicit TCsvColumns(const TCsvRow& header);
  // The column of the first name that a header has (HeaderKey equal); -1 for none.
  int Find(std::initializer_list<const char*> names) const;
  // The column whose header starts with the text (HeaderKey), and what follows it in the header
  // ("odo (km)" for "odo": " (km)"); -1 for none.
  int FindPrefix(const char* prefix, QString* rest = nullptr) const;
  bool Has(std::initializer_list<const char*> names) const { return Find(names) >= 0; }
  const QStringList& Keys() const { return keys; }

private:
  QStringList keys;
};

// Figures of a file's rows, each a problem of the row when it is no number.
class TFigures {
public:
  TFigures(const TCsvFile& file, TImportSet& set, TDecimalMark mark = TDecimalMark::Guess)
      : file(file), set(set), mark(mark) {}
  void SetMark(TDecimalMark m) { mark = m; }
  // The number in the column; 0 for an empty field or a column the file lacks, unless required.
  // What the number is, as a problem names it, is marked with QT_TRANSLATE_NOOP in the "TImport"
  // context: it is translated only when a row has a problem, not for every row read.
  bool Read(const TCsvRow& row, int column, const char* what, double& out, bool required = false);
  std::optional<double> Optional(const TCsvRow& row, int column, const char* what, bool& ok);
  void Problem(const TCsvRow& row, const QString& reason);

private:
  const TCsvFile& file;
  TImportSet& set;
  TDecimalMark mark;
};

// A name of the exporting program ("tire_a", "engine_oil") as a label: blanks for underscores and a
// capital first letter ("Tire a", "Engine oil").
QString LabelFromName(const QString& name);

// Make and model from one text: its first word and the rest ("Honda Accord Hybrid").
void SplitMakeModel(const QString& text, TImportVehicle& vehicle);

// The units into the vehicle's record, as StoreUnits writes them (the readers need no tables).
inline void SetUnits(TVehicleRecord& vehicle, const TUnits& units) {
  vehicle.DistUnit = units.distance;
  vehicle.VolUnit = units.volume;
  vehicle.EconUnit = units.economy;
  vehicle.Currency = units.currency.trimmed().toUpper();
}

// The first row of a file that is not blank, one of its Rows(); nullptr for an empty file.
const TCsvRow* FirstRow(const TCsvFile& file);
