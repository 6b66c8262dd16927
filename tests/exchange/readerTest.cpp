// The import's reader: encodings, separators, line ends, quoted fields, numbers, yes/no words and
// dates as the exporting programs write them; and the fuzz corpus, replayed.
#include "common/testSupport.h"
#include "core/auTypes.h"
#include "exchange/exCsvReader.h"
#include "exchange/fuzz/fuzzImport.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <QDate>
#include <filesystem>

namespace {

// A row number past the end gives an empty list, so a parser that returned too few rows fails the
// comparison instead of reading outside the vector.
QStringList Fields(const std::vector<TCsvRow>& rows, size_t row) {
  return row < rows.size() ? rows[row].fields : QStringList();
}

TEST(CsvReader, DecodesEveryEncodingTheProgramsWrite) {
  const QString expected = QStringLiteral("Köln,€5");
  struct TCase {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"UTF-8", QByteArray("K\xC3\xB6ln,\xE2\x82\xAC"
                           "5")},
      {"UTF-8 with its mark", QByteArray("\xEF\xBB\xBFK\xC3\xB6ln,\xE2\x82\xAC"
                                         "5")},
      {"UTF-16 little-endian", QByteArray("\xFF\xFEK\0\xF6\0l\0n\0,\0\xAC\x20"
                                          "5\0",
                                          16)},
      {"UTF-16 big-endian", QByteArray("\xFE\xFF\0K\0\xF6\0l\0n\0,\x20\xAC\0"
                                       "5",
                                       16)},
      {"Windows-1252", QByteArray("K\xF6ln,\x80"
                                  "5")},
      {"a stray mark in a field", QByteArray("K\xC3\xB6ln,\xEF\xBB\xBF\xE2\x82\xAC"
                                             "5")},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(DecodeCsvBytes(c.bytes), expected) << c.what;
}

TEST(CsvReader, FindsTheSeparatorOfTheRows) {
  struct TCase {
    QString text;
    QChar separator;
  } cases[] = {
      {QStringLiteral("a,b,c\n1,2,3\n"), u','},
      // Decimal commas in the fields do not outvote the separator.
      {QStringLiteral(
           "Datum;Km;Liter;Preis\n01.02.2020;12345;45,67;1,459\n03.02.2020;12800;40,1;1,5\n"),
       u';'},
      {QStringLiteral("a\tb\tc\n1,5\t2\t3\n"), u'\t'},
      // Commas inside quotes are no separators; a section title line counts for nothing.
      {QStringLiteral("## Log\n\"a;b\";c;d\n\"1,2,3,4,5\";2;3\n"), u';'},
      {QStringLiteral("one field\n"), u','},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DetectCsvSeparator(c.text), c.separator) << c.text.toStdString();
}

TEST(CsvReader, ReadsRowsWithEveryLineEndAndQuotedFields) {
  for (const char* end : {"\r\n", "\n", "\r"}) {
    const QString e = QString::fromLatin1(end);
    const QString text = "a,\"b, with comma\",c" + e + "1,\"two" + e +
                         "lines\",\"say \"\"hi\"\"\"" + e + e + "x,  \"padded\" ,\"\"" + e +
                         "last,row";
    const std::vector<TCsvRow> rows = ParseCsv(text, u',');
    ASSERT_EQ(rows.size(), 5u) << end;
    EXPECT_EQ(Fields(rows, 0), QStringList({"a", "b, with comma", "c"}));
    EXPECT_EQ(Fields(rows, 1), QStringList({"1", "two" + e + "lines", "say \"hi\""}))
        << "a line end inside quotes is kept as written";
    EXPECT_TRUE(rows[2].fields.isEmpty());
    EXPECT_EQ(Fields(rows, 3), QStringList({"x", "padded ", ""}));
    EXPECT_EQ(Fields(rows, 4), QStringList({"last", "row"})); // no final line end
    // Each row knows the line it starts on, also after a field over two lines.
    EXPECT_EQ(rows[0].line, 1);
    EXPECT_EQ(rows[1].line, 2);
    EXPECT_EQ(rows[2].line, 4);
    EXPECT_EQ(rows[3].line, 5);
    EXPECT_EQ(rows[4].line, 6);
  }
  // An empty field at the end of a row is kept; an unclosed quote keeps what follows it, and the
  // line it opened on is told.
  int open = -1;
  const auto rows = ParseCsv(QStringLiteral("a,b,\n\"open,end"), u',', &open);
  EXPECT_EQ(Fields(rows, 0), QStringList({"a", "b", ""}));
  EXPECT_EQ(Fields(rows, 1), QStringList({"open,end"}));
  EXPECT_EQ(open, 2);
  // A quote left open is closed by the first quote of a later row: the text after it gives it away.
  ParseCsv(QStringLiteral("a,b\n1,\"left open\n2,\"note\",3\n"), u',', &open);
  EXPECT_EQ(open, 2);
  ParseCsv(QStringLiteral("a,\"b\" ,\"c\"\n1,\"two\nlines\"\n"), u',', &open);
  EXPECT_EQ(open, 0);
}

TEST(CsvReader, ReadsNumbersAsProgramsWriteThem) {
  struct TCase {
    const char* text;
    TDecimalMark mark;
    std::optional<double> value;
  } cases[] = {
      {"68160.0", TDecimalMark::Guess, 68160},
      {"10,000", TDecimalMark::Guess, 10000},
      {"\"106,421\"", TDecimalMark::Guess, std::nullopt}, // quotes are the reader's business
      {"1,234,567.5", TDecimalMark::Guess, 1234567.5},
      {"55,55", TDecimalMark::Guess, 55.55},
      {"1.234,56", TDecimalMark::Guess, 1234.56},
      {"1.234.567", TDecimalMark::Guess, 1234567},
      {"45,678", TDecimalMark::Comma, 45.678},
      {"1.459", TDecimalMark::Comma, 1459},
      {"1,459", TDecimalMark::Point, 1459},
      {"$3.969", TDecimalMark::Guess, 3.969},
      {"$1,234.56", TDecimalMark::Guess, 1234.56},
      {"12,50 €", TDecimalMark::Guess, 12.5},
      {"R$ 150,00", TDecimalMark::Guess, 150},
      {"1 234,5", TDecimalMark::Guess, 1234.5},
      {"1\u00A0234,5", TDecimalMark::Guess, 1234.5},
      {"1'234.50 CHF", TDecimalMark::Guess, 1234.5},
      {"-5.25", TDecimalMark::Guess, -5.25},
      {"($12.00)", TDecimalMark::Guess, -12},
      {".5", TDecimalMark::Guess, 0.5},
      {"", TDecimalMark::Guess, std::nullopt},
      {"abc", TDecimalMark::Guess, std::nullopt},
      {"12abc34", TDecimalMark::Guess, std::nullopt},
      {"1,23,4", TDecimalMark::Guess, std::nullopt},
      {"1.2.3,4.5", TDecimalMark::Guess, std::nullopt},
      {"5-3", TDecimalMark::Guess, std::nullopt},
      {"1e999", TDecimalMark::Guess, std::nullopt},
      {"25.158 km/L", TDecimalMark::Guess, std::nullopt},
      // Exponents, as spreadsheets write round and tiny numbers.
      {"1e+05", TDecimalMark::Guess, 100000},
      {"1.1E2", TDecimalMark::Guess, 110},
      {"2,5E-3", TDecimalMark::Comma, 0.0025},
      {"-4.5e1", TDecimalMark::Guess, -45},
      {"1e+", TDecimalMark::Guess, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ParseCsvNumber(QString::fromUtf8(c.text), c.mark), c.value) << c.text;
  // A file's own mark: one number whose comma cannot group thousands tells the whole file.
  const auto rows = ParseCsv(QStringLiteral("1;1,459\n2;45,5\n"), u';');
  EXPECT_TRUE(UsesDecimalComma(rows, {1}));
  EXPECT_FALSE(UsesDecimalComma(rows, {0}));
  EXPECT_FALSE(UsesDecimalComma(ParseCsv(QStringLiteral("\"10,000\"\n\"1,234.5\"\n"), u','), {0}));
}

// Rovanta's own numbers read back bit for bit: plain decimals, and the exponents earlier versions
// wrote; nothing that is not one number.
TEST(CsvReader, ReadsOurOwnNumbersExactly) {
  for (double value : {100000.0, 1000000.0, 0.0001, 0.1 + 0.2, 123456.789, -42.5, 1e-300, 1e300})
    for (const char* format : {"%.17g", "%.17e"}) {
      char text[64];
      std::snprintf(text, sizeof text, format, value);
      EXPECT_EQ(ParseExactNumber(QString::fromLatin1(text)), value) << text;
    }
  EXPECT_EQ(ParseExactNumber(u" 1e+05 "), 100000);
  EXPECT_EQ(ParseExactNumber(u"+2.5"), 2.5);
  for (const char* bad : {"", "1,5", "$3", "1 000", "0x10", "nan", "inf", "1e999", "5-3"})
    EXPECT_EQ(ParseExactNumber(QString::fromLatin1(bad)), std::nullopt) << bad;
}

TEST(CsvReader, ReadsYesAndNoInTheSamplesLanguages) {
  // Letter case and surrounding blanks do not matter, and accented and Cyrillic words are matched
  // too.
  for (const char* yes : {"Yes", "TRUE", "1", "Sim", "Sí", "Да", "ja", "Oui", " y "})
    EXPECT_EQ(ParseYesNo(QString::fromUtf8(yes)), true) << yes;
  for (const char* no : {"No", "False", "0", "Não", "Нет", "Nein", "non", "n"})
    EXPECT_EQ(ParseYesNo(QString::fromUtf8(no)), false) << no;
  // Only whole known words count. Anything else gives no value, which is not equal to false, so an
  // unreadable cell cannot pass for a "no".
  for (const char* neither : {"", "maybe", "2", "yess"})
    EXPECT_EQ(ParseYesNo(QString::fromUtf8(neither)), std::nullopt) << neither;
}

// A date that starts with a four-digit year is read the same under any order given, while 5/8/2020
// is refused as long as the order is unknown. Two-digit years turn between 69, read as 2069, and
// 70, read as 1970.
TEST(CsvReader, ReadsDatesInTheirOrder) {
  struct TCase {
    const char* text;
    TDateOrder order;
    QDate date; // invalid: no date
    // Minutes since midnight with the seconds dropped, so 14:05:33 is 845; -1 means the text had
    // no time.
    int minutes;
  } cases[] = {
      {"2014-03-09", TDateOrder::Unknown, QDate(2014, 3, 9), -1},
      {"2014-03-09 14:05:33", TDateOrder::DMY, QDate(2014, 3, 9), 14 * 60 + 5},
      {"2014-03-09T07:15", TDateOrder::MDY, QDate(2014, 3, 9), 7 * 60 + 15},
      {"3/14/14", TDateOrder::MDY, QDate(2014, 3, 14), -1},
      {"5/8/2020", TDateOrder::DMY, QDate(2020, 8, 5), -1},
      {"5/8/2020", TDateOrder::MDY, QDate(2020, 5, 8), -1},
      {"5/8/2020", TDateOrder::Unknown, QDate(), -1},
      {"01.02.1999", TDateOrder::DMY, QDate(1999, 2, 1), -1},
      {"12/31/69 3:04 PM", TDateOrder::MDY, QDate(2069, 12, 31), 15 * 60 + 4},
      {"1/1/70 12:30 am", TDateOrder::MDY, QDate(1970, 1, 1), 30},
      {"3/14/14", TDateOrder::DMY, QDate(), -1},    // no 14th month
      {"2014-02-30", TDateOrder::YMD, QDate(), -1}, // no 30 February
      {"2014-03-09 25:00", TDateOrder::YMD, QDate(), -1},
      {"2014-03-09 lunch", TDateOrder::YMD, QDate(), -1},
      {"1599-12-31", TDateOrder::YMD, QDate(), -1},
      {"9/3/114", TDateOrder::DMY, QDate(), -1},
      {"yesterday", TDateOrder::DMY, QDate(), -1},
  };
  for (const auto& c : cases) {
    const auto m = ParseCsvDate(QString::fromUtf8(c.text), c.order);
    if (!c.date.isValid()) {
      EXPECT_FALSE(m) << c.text;
      continue;
    }
    // The result is dereferenced below, so a missing one ends the test here.
    ASSERT_TRUE(m) << c.text;
    EXPECT_EQ(DayNumberToQDate(m->day), c.date) << c.text;
    EXPECT_EQ(m->minutes, c.minutes) << c.text;
  }
}

// A number above 12 cannot be a month, so 25/2 shows day first and 2/25 month first. Seeing both
// kinds in one list leaves the order unknown and sets the contradiction flag, which keeps it apart
// from a list that merely shows nothing.
TEST(CsvReader, TellsTheDateOrderFromTheDatesWhereTheyShowIt) {
  struct TCase {
    QStringList dates;
    TDateOrder order;
    bool contradictory;
  } cases[] = {
      {{"2020-01-02", "2020-12-31 10:00"}, TDateOrder::YMD, false},
      {{"1/2/2020", "25/2/2020"}, TDateOrder::DMY, false},
      {{"1/2/2020", "2/25/2020"}, TDateOrder::MDY, false},
      {{"1/2/2020", "2/3/2020"}, TDateOrder::Unknown, false}, // the person is asked
      {{"13/2/2020", "2/25/2020"}, TDateOrder::Unknown, true},
      {{"no date"}, TDateOrder::Unknown, false},
  };
  for (const auto& c : cases) {
    const TDateOrderFinding f = DetectDateOrder(c.dates);
    EXPECT_EQ(f.order, c.order) << c.dates.join(' ').toStdString();
    EXPECT_EQ(f.contradictory, c.contradictory) << c.dates.join(' ').toStdString();
  }
  EXPECT_EQ(DateOrderFromName("DMY"), TDateOrder::DMY);
  EXPECT_EQ(DateOrderFromName("ydm"), TDateOrder::Unknown);
}

// The inputs the import fuzz target found interesting, replayed in every test run (and under the
// sanitizers). The "seed-" files were written by hand, one for each layout, and must be recognised.
TEST(CsvReader, FuzzCorpusIsReadWithoutFault) {
  const auto folder = rovanta::test::SourceDir() / "tests/fixtures/import-corpus";
  // Iterating a folder that does not exist would throw, so this stops first with the path in the
  // message.
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
  int inputs = 0, seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string bytes = rovanta::test::ReadFileBytes(entry.path());
    // The result counts only for the seed files; for the other inputs it is enough that the call
    // returns.
    const bool recognised = CheckImportBytes(QByteArray::fromStdString(bytes));
    ++inputs;
    if (entry.path().filename().string().starts_with("seed-")) {
      EXPECT_TRUE(recognised) << entry.path();
      ++seeds;
    }
  }
  // The counts keep the test from passing on an empty or shortened corpus. The seed count is
  // exact, so adding a seed file means changing it here.
  EXPECT_GE(inputs, 40);
  EXPECT_EQ(seeds, 10);
}

} // namespace
