#include "exchange/exCsvReader.h"

#include "core/auTypes.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>

namespace {

constexpr char16_t kByteOrderMark = 0xFEFF;

// Windows-1252 where it differs from Latin-1 (0x80..0x9F); 0 marks the five unused bytes, read as
// the replacement character.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

QString FromWindows1252(const QByteArray& bytes) {
  QString text;
  text.reserve(bytes.size());
  for (char c : bytes) {
    // A plain char may be signed, so without the cast bytes from 0x80 up could be negative and
    // miss the table. Byte 0x80 gives index 0, the euro sign 0x20AC.
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x80 && b < 0xA0) {
      const char16_t u = kCp1252High[b - 0x80];
      text.append(QChar(u ? u : char16_t(0xFFFD)));
    } else {
      text.append(QChar(char16_t(b)));
    }
  }
  return text;
}

// Counts of the separator outside quotes, line by line, for the first lines of the text.
std::vector<int> SeparatorCounts(const QString& text, QChar separator, int maxLines) {
  std::vector<int> counts;
  int count = 0;
  bool quoted = false;
  for (qsizetype i = 0; i < text.size() && int(counts.size()) < maxLines; ++i) {
    const QChar c = text[i];
    // A doubled quote inside a quoted field flips the flag twice and so leaves it as it was;
    // separators and line breaks within quotes are not counted.
    if (c == u'"')
      quoted = !quoted;
    else if (!quoted && (c == u'\n' || c == u'\r')) {
      if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
        ++i;
      counts.push_back(count);
      count = 0;
    } else if (!quoted && c == separator)
      ++count;
  }
  // The last line may lack a line break; it is added only if it holds a separator, since zero
  // counts carry no weight in the score.
  if (count > 0)
    counts.push_back(count);
  return counts;
}

bool IsBlank(QChar c) {
  return c.isSpace() || c == u'\u00A0' || c == u'\u202F' || c == u'\u2009';
}

} // namespace

QString DecodeCsvBytes(const QByteArray& bytes) {
  QString text;
  if (bytes.startsWith("\xEF\xBB\xBF")) {
    text = QString::fromUtf8(bytes.mid(3));
  } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
    // The byte order mark settles the endianness and is cut off before decoding.
    auto decoder = QStringDecoder(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE
                                                               : QStringConverter::Utf16BE);
    text = decoder(bytes.mid(2));
  } else {
    // Stateless makes a sequence cut off at the end of the bytes an error too, instead of being
    // held back for a next call. Any error means the bytes are not UTF-8, and the whole text is
    // read again as Windows-1252, which accepts every byte.
    auto decoder = QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    text = decoder(bytes);
    if (decoder.hasError())
      text = FromWindows1252(bytes);
  }
  // Marks are removed throughout the text, not just at its start, so that one left inside can't
  // cling to a field.
  text.remove(QChar(kByteOrderMark));
  return text;
}

bool TCsvRow::IsBlank() const {
  for (const QString& f : fields)
    if (!f.trimmed().isEmpty())
      return false;
  return true;
}

QChar DetectCsvSeparator(const QString& text) {
  QChar best = u',';
  int bestScore = 0;
  for (QChar candidate : {QChar(u','), QChar(u';'), QChar(u'\t'), QChar(u'|')}) {
    const std::vector<int> counts = SeparatorCounts(text, candidate, 60);
    // The most frequent count above zero, weighted by how many lines share it and how many
    // fields it makes: a separator splits the lines of a table alike.
    std::map<int, int> lines;
    for (int n : counts)
      if (n > 0)
        ++lines[n];
    int score = 0;
    // Three lines with four semicolons each score 3 * 4 + 4 = 16, while two lines with one comma
    // each score 2 * 4 + 1 = 9, so the semicolon wins.
    for (const auto& [n, seen] : lines)
      score = std::max(score, seen * 4 + n);
    // The strict comparison lets the earlier candidate win a tie; text without any candidate keeps
    // the comma.
    if (score > bestScore) {
      bestScore = score;
      best = candidate;
    }
  }
  return best;
}

// ---------- rows ----------

bool TCsvRowView::IsBlank() const {
  for (int c = 0; c < Size(); ++c)
    if (!Field(c).trimmed().isEmpty())
      return false;
  return true;
}

TCsvRow TCsvRowView::ToRow() const {
  TCsvRow r;
  r.line = line;
  r.fields.reserve(Size());
  for (int c = 0; c < Size(); ++c)
    r.fields.append(Field(c).toString());
  return r;
}

TCsvParser::TCsvParser(QChar separator, THandler onRow)
    : separator(separator), onRow(std::move(onRow)) {
  row.line = 1;
}

void TCsvParser::Damaged() {
  if (openQuoteLine == 0)
    openQuoteLine = quoteLine;
}

void TCsvParser::EndField() {
  row.ends.push_back(row.text.size());
  fieldStart = row.text.size();
  fieldQuoted = false;
}

void TCsvParser::EndRow() {
  if (rowStarted)
    EndField();
  if (!stopped && !onRow(row))
    stopped = true;
  row.text.resize(0); // the buffer is kept for the next row
  row.ends.clear();
  fieldStart = 0;
  rowStarted = false;
}

void TCsvParser::Character(QChar c) {
  if (afterCR) {
    afterCR = false;
    if (c == u'\n') { // the pair of the CR before: one line end
      if (inQuotes)
        row.text.append(c);
      return;
    }
  }
  if (quoteSeen) {
    quoteSeen = false;
    if (c == u'"') { // a doubled quote: one quote of the text
      row.text.append(c);
      return;
    }
    inQuotes = false; // the closing quote; this character is read outside the quotes
    closed = true;
  }
  if (inQuotes) {
    if (c == u'"') {
      quoteSeen = true;
      return;
    }
    // Line ends inside quotes are part of the field, as written.
    row.text.append(c);
    if (c == u'\r' || c == u'\n') {
      ++line;
      afterCR = c == u'\r';
    }
    return;
  }
  // Text after the closing quote of a field means the quotes of the text do not pair up: a
  // quote left open earlier has been taken for this one.
  if (closed && c != separator && c != u'\r' && c != u'\n' && !IsBlank(c))
    Damaged();
  closed = false;
  if (c == u'\r' || c == u'\n') {
    EndRow();
    ++line;
    row.line = line;
    afterCR = c == u'\r';
    return;
  }
  rowStarted = true;
  if (c == separator) {
    EndField();
  } else if (c == u'"' && !fieldQuoted &&
             QStringView(row.text).mid(fieldStart).trimmed().isEmpty()) {
    // An opening quote, after blanks at most: the blanks are not part of the value.
    row.text.truncate(fieldStart);
    fieldQuoted = true;
    inQuotes = true;
    quoteLine = line;
  } else {
    row.text.append(c);
  }
}

bool TCsvParser::Feed(QStringView piece) {
  const qsizetype n = piece.size();
  qsizetype i = 0;
  while (i < n && !stopped) {
    // Runs of plain characters go into the field at once.
    if (!afterCR && !quoteSeen && !closed) {
      qsizetype j = i;
      if (inQuotes) {
        while (j < n && piece[j] != u'"' && piece[j] != u'\r' && piece[j] != u'\n')
          ++j;
      } else {
        while (j < n && piece[j] != separator && piece[j] != u'"' && piece[j] != u'\r' &&
               piece[j] != u'\n')
          ++j;
        if (j > i)
          rowStarted = true;
      }
      if (j > i) {
        row.text.append(piece.mid(i, j - i));
        i = j;
        continue;
      }
    }
    Character(piece[i]);
    ++i;
  }
  return !stopped;
}

void TCsvParser::Finish() {
  if (stopped)
    return;
  if (quoteSeen) { // the text ends with a closing quote
    quoteSeen = false;
    inQuotes = false;
    closed = true;
  }
  if (inQuotes)
    Damaged();
  if (rowStarted || inQuotes)
    EndRow();
}

std::vector<TCsvRow> ParseCsv(const QString& text, QChar separator, int* openQuoteLine) {
  std::vector<TCsvRow> rows;
  TCsvParser parser(separator, [&rows](const TCsvRowView& row) {
    rows.push_back(row.ToRow());
    return true;
  });
  parser.Feed(text);
  parser.Finish();
  if (openQuoteLine)
    *openQuoteLine = parser.OpenQuoteLine();
  return rows;
}

namespace {

// Whole: UTF-16, and UTF-8 with a byte order mark but not well formed; such a file is decoded at
// once, as DecodeCsvBytes does, for the characters put in place of what cannot be read to be the
// same however the bytes are cut into pieces.
enum class TCsvEncoding { Utf8, Windows1252, Whole };

// Well-formed UTF-8: no stray or missing continuation byte, no overlong form, no surrogate and
// nothing above U+10FFFF.
bool IsWellFormedUtf8(const char* data, qsizetype size) {
  const auto* p = reinterpret_cast<const unsigned char*>(data);
  const auto* end = p + size;
  while (p < end) {
    const unsigned char b = *p;
    if (b < 0x80) {
      ++p;
      continue;
    }
    int extra;
    char32_t value, least;
    if ((b & 0xE0) == 0xC0) {
      extra = 1, value = b & 0x1F, least = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2, value = b & 0x0F, least = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3, value = b & 0x07, least = 0x10000;
    } else {
      return false;
    }
    if (end - p <= extra)
      return false;
    for (int k = 1; k <= extra; ++k) {
      if ((p[k] & 0xC0) != 0x80)
        return false;
      value = (value << 6) | (p[k] & 0x3F);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
      return false;
    p += extra + 1;
  }
  return true;
}

// The encoding of a file's bytes, as DecodeCsvBytes reads them, and how many bytes of a byte
// order mark come first.
TCsvEncoding EncodingOf(const QByteArray& bytes, qsizetype& skip) {
  skip = 0;
  if (bytes.startsWith("\xEF\xBB\xBF")) {
    if (!IsWellFormedUtf8(bytes.constData() + 3, bytes.size() - 3))
      return TCsvEncoding::Whole;
    skip = 3;
    return TCsvEncoding::Utf8;
  }
  if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
    return TCsvEncoding::Whole;
  return IsWellFormedUtf8(bytes.constData(), bytes.size()) ? TCsvEncoding::Utf8
                                                           : TCsvEncoding::Windows1252;
}

// Decodes a file piece by piece in its encoding; a sequence cut between two pieces is completed
// by the next.
class TPieceDecoder {
public:
  explicit TPieceDecoder(TCsvEncoding encoding) : encoding(encoding) {}
  QString operator()(QByteArrayView piece) {
    QString text = encoding == TCsvEncoding::Windows1252
                       ? FromWindows1252(QByteArray::fromRawData(piece.data(), piece.size()))
                       : QString(decoder(piece));
    text.remove(QChar(kByteOrderMark));
    return text;
  }

private:
  TCsvEncoding encoding;
  QStringDecoder decoder{QStringConverter::Utf8};
};

} // namespace

int ReadCsvRows(const QByteArray& bytes, QChar separator, const TCsvParser::THandler& onRow,
                qsizetype pieceBytes) {
  qsizetype at = 0;
  const TCsvEncoding encoding = EncodingOf(bytes, at);
  TCsvParser parser(separator, onRow);
  pieceBytes = std::max<qsizetype>(pieceBytes, 1);
  if (encoding == TCsvEncoding::Whole) {
    const QString text = DecodeCsvBytes(bytes);
    for (qsizetype i = 0; i < text.size(); i += pieceBytes)
      if (!parser.Feed(QStringView(text).mid(i, std::min(pieceBytes, text.size() - i))))
        return 0;
    parser.Finish();
    return parser.OpenQuoteLine();
  }
  TPieceDecoder decode(encoding);
  for (; at < bytes.size(); at += pieceBytes)
    if (!parser.Feed(decode(
            QByteArrayView(bytes.constData() + at, std::min(pieceBytes, bytes.size() - at)))))
      return 0;
  parser.Finish();
  return parser.OpenQuoteLine();
}

QString DecodeCsvHead(const QByteArray& bytes) {
  qsizetype at = 0;
  const TCsvEncoding encoding = EncodingOf(bytes, at);
  if (encoding == TCsvEncoding::Whole)
    return DecodeCsvBytes(bytes);
  TPieceDecoder decode(encoding);
  return decode(
      QByteArrayView(bytes.constData() + at, std::min<qsizetype>(bytes.size() - at, 1 << 18)));
}

// Makes header names comparable: case, quotes and runs of white space no longer matter, so "Trade
// Date" becomes trade date.
QString HeaderKey(const QString& name) {
  QString key = name;
  key.remove(QChar(kByteOrderMark));
  key.remove(u'"');
  return key.simplified().toLower();
}

std::optional<double> ParseExactNumber(QStringView input) {
  const QStringView text = input.trimmed();
  if (text.isEmpty())
    return std::nullopt;
  // Digits, signs, a point and an exponent are all ASCII: anything else is no number.
  char small[64];
  std::string large;
  char* digits = small;
  if (text.size() > qsizetype(sizeof small)) {
    large.resize(size_t(text.size()));
    digits = large.data();
  }
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t u = text[i].unicode();
    if (u > 0x7F)
      return std::nullopt;
    digits[i] = char(u);
  }
  const char* begin = digits;
  const char* end = digits + text.size();
  if (*begin == '+')
    ++begin; // from_chars takes no plus sign
  double value = 0;
  const auto [at, error] = std::from_chars(begin, end, value, std::chars_format::general);
  if (error != std::errc() || at != end || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::optional<double> ParseCsvNumber(const QString& input, TDecimalMark mark) {
  QString text = input.trimmed();
  if (text.isEmpty())
    return std::nullopt;
  // An exponent: the part before it is a number of its own, written the file's way.
  static const QRegularExpression exponent(QStringLiteral("^(.*\\d)[eE]([+-]?\\d{1,3})$"));
  if (const auto m = exponent.match(text); m.hasMatch()) {
    const std::optional<double> mantissa = ParseCsvNumber(m.captured(1), mark);
    if (!mantissa)
      return std::nullopt;
    // Put together as text and read once, so that "1.1E2" is 110 and not 110.00000000000001.
    char digits[64];
    const auto written = std::to_chars(digits, digits + 40, *mantissa);
    const QString scientific =
        QString::fromLatin1(digits, written.ptr - digits) + u'e' + m.captured(2);
    return ParseExactNumber(scientific);
  }
  bool negative = false;
  if (text.startsWith(u'(') && text.endsWith(u')')) {
    negative = true;
    text = text.mid(1, text.size() - 2);
  }
  // What is left of digits, marks and one sign; currency signs and codes (letters, symbols) are
  // dropped only around the number, never between its digits.
  qsizetype first = 0, last = text.size() - 1;
  auto isNumberChar = [](QChar c) {
    return c.isDigit() || c == u'.' || c == u',' || c == u'-' || c == u'+' || c == u'\u2212';
  };
  while (first <= last && !isNumberChar(text[first]))
    ++first;
  while (last >= first && !text[last].isDigit())
    --last;
  if (first > last)
    return std::nullopt;
  // Whatever stands before the number must be a currency sign or code, not other words.
  for (qsizetype i = 0; i < first; ++i) {
    const QChar c = text[i];
    if (!(IsBlank(c) || c.category() == QChar::Symbol_Currency || c.isLetter() || c == u'$'))
      return std::nullopt;
  }
  for (qsizetype i = last + 1; i < text.size(); ++i) {
    const QChar c = text[i];
    if (!(IsBlank(c) || c.category() == QChar::Symbol_Currency || c.isLetter() || c == u'$' ||
          c == u'.'))
      return std::nullopt;
  }
  QString core;
  for (qsizetype i = first; i <= last; ++i) {
    const QChar c = text[i];
    if (IsBlank(c) || c == u'\'' || c == u'\u2019')
      continue; // a thousands separator of its own kind
    if (c == u'-' || c == u'\u2212' || c == u'+') {
      if (!core.isEmpty())
        return std::nullopt;
      if (c != u'+')
        negative = !negative;
      continue;
    }
    if (!(c.isDigit() || c == u'.' || c == u','))
      return std::nullopt;
    core.append(c.isDigit() ? QChar(u'0' + c.digitValue()) : c);
  }
  if (core.isEmpty())
    return std::nullopt;
  const qsizetype lastPoint = core.lastIndexOf(u'.');
  const qsizetype lastComma = core.lastIndexOf(u',');
  QChar decimal = u'.';
  if (lastPoint >= 0 && lastComma >= 0) {
    decimal = lastPoint > lastComma ? u'.' : u',';
  } else if (lastComma >= 0) {
    if (mark == TDecimalMark::Comma)
      decimal = u',';
    else if (mark == TDecimalMark::Point || core.count(u',') > 1)
      decimal = u'.';
    else
      decimal = core.size() - lastComma - 1 == 3 ? QChar(u'.') : QChar(u',');
  } else if (lastPoint >= 0) {
    // "1.234.567" groups thousands; so does one point before three digits when the file writes
    // decimal commas.
    if (core.count(u'.') > 1 || (mark == TDecimalMark::Comma && core.size() - lastPoint - 1 == 3))
      decimal = u',';
  }
  const QChar group = decimal == u'.' ? u',' : u'.';
  // Thousands separators stand between groups of three digits; anything else is no number.
  const qsizetype decimalAt = core.lastIndexOf(decimal);
  const QString whole = decimalAt >= 0 ? core.left(decimalAt) : core;
  const QString fraction = decimalAt >= 0 ? core.mid(decimalAt + 1) : QString();
  if (fraction.contains(u'.') || fraction.contains(u','))
    return std::nullopt;
  const QStringList groups = whole.split(group);
  if (groups.size() > 1) {
    if (groups[0].isEmpty() || groups[0].size() > 3)
      return std::nullopt;
    for (qsizetype g = 1; g < groups.size(); ++g)
      if (groups[g].size() != 3)
        return std::nullopt;
  }
  if (whole.contains(decimal))
    return std::nullopt;
  QString plain = groups.join(QString());
  if (plain.isEmpty() && fraction.isEmpty())
    return std::nullopt;
  if (plain.isEmpty())
    plain = QStringLiteral("0");
  if (!fraction.isEmpty())
    plain += u'.' + fraction;
  bool ok = false;
  const double value = plain.toDouble(&ok);
  if (!ok || !std::isfinite(value))
    return std::nullopt;
  return negative ? -value : value;
}

bool UsesDecimalComma(const std::vector<TCsvRow>& rows, const std::vector<int>& columns) {
  static const QRegularExpression commaDecimal(
      QStringLiteral("^[^0-9]*[0-9]{1,3}(\\.[0-9]{3})*,[0-9]{1,2}(\\D.*)?$|^[^0-9]*[0-9]+,[0-9]{4,}"
                     "(\\D.*)?$|^[^0-9]*[0-9]{4,},[0-9]+(\\D.*)?$"));
  for (const TCsvRow& row : rows)
    for (int column : columns) {
      const QString f = row.At(column).trimmed();
      if (f.contains(u',') && commaDecimal.match(f).hasMatch())
        return true;
    }
  return false;
}

std::optional<bool> ParseYesNo(const QString& text) {
  static const QStringList yes = {
      QStringLiteral("yes"),        QStringLiteral("y"),         QStringLiteral("true"),
      QStringLiteral("1"),          QStringLiteral("ja"),        QStringLiteral("j"),
      QStringLiteral("oui"),        QStringLiteral("sí"),        QStringLiteral("si"),
      QStringLiteral("sim"),        QStringLiteral("tak"),       QStringLiteral("да"),
      QStringLiteral("д"),          QStringLiteral("wahr"),      QStringLiteral("vero"),
      QStringLiteral("verdadeiro"), QStringLiteral("verdadero"), QStringLiteral("vrai")};
  static const QStringList no = {
      QStringLiteral("no"),    QStringLiteral("n"),    QStringLiteral("false"),
      QStringLiteral("0"),     QStringLiteral("nein"), QStringLiteral("non"),
      QStringLiteral("não"),   QStringLiteral("nao"),  QStringLiteral("nie"),
      QStringLiteral("нет"),   QStringLiteral("н"),    QStringLiteral("falsch"),
      QStringLiteral("falso"), QStringLiteral("faux"), QStringLiteral("nee")};
  const QString key = text.trimmed().toLower();
  if (key.isEmpty())
    return std::nullopt;
  if (yes.contains(key))
    return true;
  if (no.contains(key))
    return false;
  return std::nullopt;
}

TDateOrder DateOrderFromName(const QString& name) {
  const QString key = name.trimmed().toLower();
  if (key == u"dmy")
    return TDateOrder::DMY;
  if (key == u"mdy")
    return TDateOrder::MDY;
  if (key == u"ymd")
    return TDateOrder::YMD;
  // With this value ParseCsvDate still reads dates that start with a four-digit year, and refuses
  // the others.
  return TDateOrder::Unknown;
}

namespace {

// The three numbers of a date's text and the rest after them (the time); false when the text does
// not start with three numbers joined by '-', '/' or '.'.
struct TDateParts {
  int part[3] = {0, 0, 0};
  // The width as written, leading zeros included, since it is what tells a year from a day or
  // month: "05" has two digits though its value is 5.
  int digits[3] = {0, 0, 0};
  QString rest;
};

bool SplitDate(const QString& input, TDateParts& out) {
  // The back reference demands the same separator twice, so "1/2-2024" fails. "2024-01-05T10:30"
  // gives 2024, 1, 5 and the rest "10:30"; a point may close the date, as in "31.12.2024.".
  static const QRegularExpression pattern(
      QStringLiteral("^\\s*(\\d{1,4})([-/.])(\\d{1,2})\\2(\\d{1,4})\\.?(?:(?:\\s+|T)(.*))?$"));
  const auto m = pattern.match(input);
  if (!m.hasMatch())
    return false;
  const int groups[3] = {1, 3, 4};
  for (int i = 0; i < 3; ++i) {
    const QString g = m.captured(groups[i]);
    out.part[i] = g.toInt();
    out.digits[i] = int(g.size());
  }
  out.rest = m.captured(5).trimmed();
  return true;
}

// Minutes after midnight of a time text; -1 for none, -2 for a text that is no time.
int ParseTime(const QString& text) {
  if (text.isEmpty())
    return -1;
  static const QRegularExpression pattern(
      QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2})(?:\\.\\d+)?)?\\s*([AaPp]\\.?[Mm]\\.?)?\\s*("
                     "Z|[+-]\\d{2}:?\\d{2})?$"));
  const auto m = pattern.match(text);
  if (!m.hasMatch())
    return -2;
  int hour = m.captured(1).toInt();
  const int minute = m.captured(2).toInt();
  const QString half = m.captured(4).toLower();
  if (!half.isEmpty()) {
    if (hour < 1 || hour > 12)
      return -2;
    hour = hour % 12 + (half.startsWith(u'p') ? 12 : 0);
  }
  if (hour > 23 || minute > 59)
    return -2;
  return hour * 60 + minute;
}

int FullYear(int year, int digits) {
  // Two-digit years span 1970 to 2069: 69 becomes 2069 and 70 becomes 1970.
  if (digits <= 2)
    return year < 70 ? 2000 + year : 1900 + year;
  return year;
}

} // namespace

// Looks for a number that can't be a month: 25/03/2024 proves day first, 03/25/2024 month first,
// and 03/04/2024 proves nothing. Texts that are no dates are passed over.
TDateOrderFinding DetectDateOrder(const QStringList& dates) {
  TDateOrderFinding finding;
  bool any = false, allYearFirst = true, dayFirst = false, monthFirst = false;
  for (const QString& text : dates) {
    TDateParts p;
    if (!SplitDate(text, p))
      continue;
    any = true;
    // Year-first dates need no order to be parsed, so in a mixed list the others alone decide.
    if (p.digits[0] == 4)
      continue;
    allYearFirst = false;
    if (p.part[0] > 12 && p.part[0] <= 31)
      dayFirst = true;
    if (p.part[1] > 12 && p.part[1] <= 31)
      monthFirst = true;
  }
  if (!any)
    return finding;
  if (allYearFirst)
    finding.order = TDateOrder::YMD;
  else if (dayFirst && monthFirst)
    finding.contradictory = true;
  else if (dayFirst)
    finding.order = TDateOrder::DMY;
  else if (monthFirst)
    finding.order = TDateOrder::MDY;
  return finding;
}

namespace {

// The moment of a day of a year that a record can hold, its time not given.
std::optional<TCsvMoment> DayOf(int year, int month, int day) {
  const QDate date(year, month, day);
  if (!date.isValid())
    return std::nullopt;
  TCsvMoment moment;
  moment.day = QDateToDayNumber(date);
  if (moment.day < 0)
    return std::nullopt;
  return moment;
}

} // namespace

std::optional<TCsvMoment> ParseIsoDay(QStringView text) {
  if (text.size() != 10 || text[4] != u'-' || text[7] != u'-')
    return std::nullopt;
  int part[3] = {0, 0, 0};
  const int from[3] = {0, 5, 8}, length[3] = {4, 2, 2};
  for (int k = 0; k < 3; ++k)
    for (int i = from[k]; i < from[k] + length[k]; ++i) {
      const char16_t u = text[i].unicode();
      if (u < u'0' || u > u'9')
        return std::nullopt;
      part[k] = part[k] * 10 + (u - u'0');
    }
  return DayOf(part[0], part[1], part[2]);
}

std::optional<TCsvMoment> ParseCsvDate(const QString& text, TDateOrder order) {
  if (const auto iso = ParseIsoDay(text))
    return iso;
  TDateParts p;
  if (!SplitDate(text, p))
    return std::nullopt;
  int year, month, day;
  if (p.digits[0] == 4) {
    year = p.part[0];
    month = p.part[1];
    day = p.part[2];
    if (p.digits[2] > 2)
      return std::nullopt;
  } else {
    if (p.digits[2] != 2 && p.digits[2] != 4)
      return std::nullopt;
    year = FullYear(p.part[2], p.digits[2]);
    if (order == TDateOrder::DMY) {
      day = p.part[0];
      month = p.part[1];
    } else if (order == TDateOrder::MDY) {
      month = p.part[0];
      day = p.part[1];
    } else {
      return std::nullopt;
    }
  }
  std::optional<TCsvMoment> moment = DayOf(year, month, day);
  if (!moment)
    return std::nullopt;
  moment->minutes = ParseTime(p.rest);
  if (moment->minutes == -2)
    return std::nullopt;
  return moment;
}
