/*
 * Turns the bytes of a CSV file into rows, columns and figures for the layout readers. TCsvFile
 * parses only when asked: Rows() keeps its result, while ForEachRow() parses anew at each call. A
 * reader finds the header row, looks up column numbers through TCsvColumns, and reads numbers
 * through TFigures, which adds unreadable ones to the problems of the import set. Sections and
 * FirstRow hand out pointers into the kept rows, so the TCsvFile must outlive them.
 */
#include "exchange/exLayoutSupport.h"

#include <QCoreApplication>
#include <QFileInfo>

TCsvFile::TCsvFile(const QByteArray& bytes, const QString& path)
    : path(path), name(QFileInfo(path).fileName()), bytes(bytes),
      separator(DetectCsvSeparator(DecodeCsvHead(bytes))) {}

// A line of 0 or less means that no quote was left open. Rows() calls this before keeping
// anything, so a damaged file raises at every call; a handler of ForEachRow may already have had
// rows by then and its caller must drop them.
void TCsvFile::Refuse(int openQuoteLine) const {
  // Read on, the rest of the file would go into one field: a file so damaged is refused whole.
  if (openQuoteLine > 0)
    throw ERovanta(QCoreApplication::translate(
                       "TImport", "%1 line %2: a quote opened there is never closed where it "
                                  "should be, so the rows after it cannot be told apart; the file "
                                  "is damaged, and nothing was imported.")
                       .arg(name)
                       .arg(openQuoteLine));
}

const std::vector<TCsvRow>& TCsvFile::Rows() const {
  if (!rows) {
    std::vector<TCsvRow> all;
    Refuse(ReadCsvRows(bytes, separator, [&all](const TCsvRowView& row) {
      all.push_back(row.ToRow());
      return true;
    }));
    rows = std::move(all);
  }
  return *rows;
}

void TCsvFile::ForEachRow(const TCsvParser::THandler& onRow) const {
  Refuse(ReadCsvRows(bytes, separator, onRow));
}

// The outer optional tells whether the file was looked at, the inner one whether a row was found,
// so a blank file is not searched twice. An open quote is not refused here. The row is a copy
// apart from Rows(), so its address cannot be compared with theirs.
const TCsvRow* TCsvFile::Head() const {
  if (!head) {
    std::optional<TCsvRow> found;
    ReadCsvRows(bytes, separator, [&found](const TCsvRowView& row) {
      if (row.IsBlank())
        return true;
      found = row.ToRow();
      return false;
    });
    head = std::move(found);
  }
  return *head ? &**head : nullptr;
}

QString SectionTitle(const TCsvRow& row, const QStringList& bareTitles) {
  // Counting the filled fields keeps a data row that begins with '#' from being a title: "##
  // Log,," is one, "## Log,5" is not.
  int filled = 0;
  for (const QString& f : row.fields)
    if (!f.trimmed().isEmpty())
      ++filled;
  if (filled != 1 || row.fields.isEmpty())
    return QString();
  const QString key = HeaderKey(row.fields[0]);
  if (key.startsWith(u'#')) {
    QString title = key;
    while (title.startsWith(u'#'))
      title.remove(0, 1);
    return title.trimmed();
  }
  return bareTitles.contains(key) ? key : QString();
}

// Rows before the first title are dropped, and the first row after a title that is not blank
// becomes the header.
std::vector<TCsvSection> SplitSections(const TCsvFile& file, const QStringList& bareTitles) {
  std::vector<TCsvSection> sections;
  TCsvSection* current = nullptr;
  for (const TCsvRow& row : file.Rows()) {
    const QString title = SectionTitle(row, bareTitles);
    if (!title.isEmpty()) {
      sections.push_back(TCsvSection{title, nullptr, {}});
      // push_back may move the sections, so the pointer is taken afresh after each one.
      current = &sections.back();
      continue;
    }
    if (!current || row.IsBlank())
      continue;
    if (!current->header)
      current->header = &row;
    else
      current->rows.push_back(&row);
  }
  return sections;
}

const TCsvSection* FindSection(const std::vector<TCsvSection>& sections,
                               const QStringList& titles) {
  for (const TCsvSection& s : sections)
    if (titles.contains(s.title))
      return &s;
  return nullptr;
}

// Empty headers are kept as well, so that a position in keys is the column number.
TCsvColumns::TCsvColumns(const TCsvRow& header) {
  for (const QString& f : header.fields)
    keys.append(HeaderKey(f));
}

int TCsvColumns::Find(std::initializer_list<const char*> names) const {
  for (const char* name : names) {
    const int at = int(keys.indexOf(QString::fromUtf8(name)));
    if (at >= 0)
      return at;
  }
  return -1;
}

int TCsvColumns::FindPrefix(const char* prefix, QString* rest) const {
  const QString p = QString::fromUtf8(prefix);
  for (int i = 0; i < keys.size(); ++i)
    if (keys[i].startsWith(p)) {
      if (rest)
        *rest = keys[i].mid(p.size());
      return i;
    }
  return -1;
}

const TCsvRow* FirstRow(const TCsvFile& file) {
  for (const TCsvRow& row : file.Rows())
    if (!row.IsBlank())
      return &row;
  return nullptr;
}

// An empty field sets out to 0 even when it is required and the answer is false; text that is no
// number leaves out unchanged.
bool TFigures::Read(const TCsvRow& row, int column, const char* what, double& out, bool required) {
  const QString text = row.At(column).trimmed();
  if (text.isEmpty()) {
    out = 0;
    if (required)
      Problem(row, QCoreApplication::translate("TImport", "the %1 is missing")
                       .arg(QCoreApplication::translate("TImport", what)));
    return !required;
  }
  const auto value = ParseCsvNumber(text, mark);
  if (!value) {
    Problem(row, QCoreApplication::translate("TImport", "\"%1\" is no number (%2)")
                     .arg(text, QCoreApplication::translate("TImport", what)));
    return false;
  }
  out = *value;
  return true;
}

// ok is only ever cleared, so the caller sets it to true first and can share it among several
// calls. A bad number gives 0 with ok false, not nullopt.
std::optional<double> TFigures::Optional(const TCsvRow& row, int column, const char* what,
                                         bool& ok) {
  if (row.At(column).trimmed().isEmpty())
    return std::nullopt;
  double value = 0;
  if (!Read(row, column, what, value))
    ok = false;
  return value;
}

void TFigures::Problem(const TCsvRow& row, const QString& reason) {
  set.problems.push_back({file.name, row.line, reason});
}

QString LabelFromName(const QString& name) {
  QString text = name.trimmed();
  text.replace(u'_', u' ');
  text = text.simplified();
  if (!text.isEmpty())
    text[0] = text[0].toUpper();
  return text;
}

// For "Honda Accord Hybrid" the blank is at 5, giving "Honda" and "Accord Hybrid"; a single word
// leaves the model empty.
void SplitMakeModel(const QString& text, TImportVehicle& vehicle) {
  const QString t = text.simplified();
  const qsizetype blank = t.indexOf(u' ');
  vehicle.make = blank < 0 ? t : t.left(blank);
  vehicle.model = blank < 0 ? QString() : t.mid(blank + 1);
}
