// Reading the CSV files that fuel-log programs export: their text whatever its encoding, their
// separator, their rows with the line each starts on, and the numbers, yes/no words and dates
// written the way each program and language writes them. No tables and no windows here: a file is
// outside input, and everything in it is read as text first and checked.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// ---------- text ----------

// The text of a file's bytes: UTF-8 (with or without a byte order mark), UTF-16 with its byte
// order mark, and Windows-1252 for bytes that are not well-formed UTF-8. A byte order mark inside
// the text (a stray U+FEFF) is dropped.
QString DecodeCsvBytes(const QByteArray& bytes);

// ---------- rows ----------

struct TCsvRow {
  int line = 0; // the file's line the row starts on, from 1
  QStringList fields;

  // The field at a column; empty past the row's end or for a column of -1.
  QString At(int column) const {
    return column >= 0 && column < fields.size() ? fields[column] : QString();
  }
  // A row with no field, or only empty ones.
  bool IsBlank() const;
};

// A row as the reader hands it on while it reads a file: the fields' characters one after another
// in one buffer, so that no text is made for a field nobody asks for. Valid until the next row.
class TCsvRowView {
public:
  int line = 0; // the file's line the row starts on, from 1
  int Size() const { return int(ends.size()); }
  // The field at a column; empty past the row's end or for a column of -1.
  QStringView Field(int column) const {
    if (column < 0 || column >= Size())
      return QStringView();
    const qsizetype from = column == 0 ? 0 : ends[size_t(column) - 1];
    return QStringView(text).mid(from, ends[size_t(column)] - from);
  }
  QString At(int column) const { return Field(column).toString(); }
  bool IsBlank() const;
  TCsvRow ToRow() const;

private:
  friend class TCsvParser;
  QString text;
  std::vector<qsizetype> ends; // where each field ends in text
};

// The rows of a text given piece by piece (the rules of ParseCsv below), each handed on as soon
// as it ends. The handler answers false to stop the reading.
class TCsvParser {
public:
  using THandler = std::function<bool(const TCsvRowView&)>;
  TCsvParser(QChar separator, THandler onRow);
  // Reads a piece of the text; false once the handler has stopped the reading.
  bool Feed(QStringView piece);
  // The end of the text: a last row without a line end is handed on.
  void Finish();
  // The line of the first quote left open (see ParseCsv); 0 when there is none.
  int OpenQuoteLine() const { return openQuoteLine; }

private:
  void Character(QChar c);
  void EndField();
  void EndRow();
  void Damaged();

  QChar separator;
  THandler onRow;
  TCsvRowView row;
  qsizetype fieldStart = 0;
  int line = 1;
  bool inQuotes = false;
  bool quoteSeen = false; // a quote inside quotes: a doubled one, or the closing one
  bool afterCR = false;   // a CR just ended a line or went into a field: an LF after it is its pair
  bool fieldQuoted = false; // the field started with a quote
  bool rowStarted = false;
  bool closed =
      false; // a quoted field has just been closed: only a separator or a line end may follow
  bool stopped = false;
  int quoteLine = 0; // where the quoted field being read opened
  int openQuoteLine = 0;
};

// Reads the rows of a file's bytes (decoded as DecodeCsvBytes does) piece by piece, the text never
// held whole, and hands each on; the handler answers false to stop. Answers the line of the first
// quote left open, 0 when there is none (or the reading was stopped before the end).
int ReadCsvRows(const QByteArray& bytes, QChar separator, const TCsvParser::THandler& onRow,
                qsizetype pieceBytes = 1 << 16);
// The text of the first bytes of a file, enough for DetectCsvSeparator.
QString DecodeCsvHead(const QByteArray& bytes);

// The separator the text's rows are written with: ',' ';' '\t' or '|', whichever splits the most
// lines into the same number of fields (quoted text not counted). ',' when nothing tells.
QChar DetectCsvSeparator(const QString& text);

// The text's rows: line ends CR LF, LF or CR alone; fields in double quotes may hold the separator,
// line ends (kept as written) and doubled quotes; a text without a final line end keeps its last
// row. Quotes within an unquoted field are kept as written. A blank line is a row without fields.
// A quote left open, which runs on to the end of the text or is closed in the middle of a later
// field, puts in openQuoteLine (when given) the line of the first such quote; 0 when there is
// none.
std::vector<TCsvRow> ParseCsv(const QString& text, QChar separator, int* openQuoteLine = nullptr);

// A header name as compared: trimmed, quotes and stray U+FEFF gone, lower case, runs of blanks as
// one space.
QString HeaderKey(const QString& name);

// ---------- values ----------

enum class TDecimalMark { Guess, Point, Comma };

// A number as programs write it: blanks (also no-break ones), thousands separators (',' '.' '\''
// or blanks), currency signs and codes before or after it, a minus sign or parentheses. With
// TDecimalMark::Guess a lone comma is the decimal mark unless exactly three digits follow it;
// both marks in one number are told apart by the last one. An exponent ("1.5E+05", "1e-04") is
// read as spreadsheets write one. None for an empty text, for anything else that is not a number,
// and for a value that is not finite.
std::optional<double> ParseCsvNumber(const QString& text, TDecimalMark mark = TDecimalMark::Guess);

// A number exactly as Rovanta's own CSV writes it: a plain decimal with a point, and an exponent
// as earlier versions wrote round numbers; nothing around it but blanks. The nearest double to
// the text, so that what was written reads back bit for bit.
std::optional<double> ParseExactNumber(QStringView text);

// Whether a file's numbers use a decimal comma: some field of the given columns is a number
// whose comma cannot be a thousands separator ("45,5", "1.234,56").
bool UsesDecimalComma(const std::vector<TCsvRow>& rows, const std::vector<int>& columns);

// A yes or no in the words of the languages the exporting programs write (English, German,
// French, Spanish, Portuguese, Italian, Dutch, Polish, Russian), "true"/"false" and 1/0. None for
// anything else.
std::optional<bool> ParseYesNo(const QString& text);

// ---------- dates ----------

enum class TDateOrder { Unknown, DMY, MDY, YMD };

// "dmy", "mdy" or "ymd" (letter case ignored); Unknown for anything else.
TDateOrder DateOrderFromName(const QString& name);

// What the dates of a file tell about their order: YMD when every date starts with its year
// (four digits), DMY or MDY when a first or second part above 12 shows it, Unknown when no date
// tells (every day up to the 12th) or the dates contradict each other.
struct TDateOrderFinding {
  TDateOrder order = TDateOrder::Unknown;
  bool contradictory = false; // some dates need day first and others month first
};
TDateOrderFinding DetectDateOrder(const QStringList& dates);

// A moment read from a file: a day number (core/auTypes.h) and the minutes after midnight, -1
// when the text gives no time.
struct TCsvMoment {
  int32_t day = -1;
  int minutes = -1;
};

// A date, optionally followed by a time ("14:05", "14:05:33", "2:05 PM", or ISO "T14:05"), in the
// given order of its parts; a date starting with four digits is always year first. Two-digit years
// are 1970 to 2069. None for anything that is not a valid date between the years 1600 and 3999.
std::optional<TCsvMoment> ParseCsvDate(const QString& text, TDateOrder order);
// A day written as the ISO layout does ("2024-01-31"), and nothing else; none for anything else.
std::optional<TCsvMoment> ParseIsoDay(QStringView text);
