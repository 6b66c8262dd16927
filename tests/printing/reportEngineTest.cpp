// The report engine against a small report of known layout: line counting and page breaks, tab
// stops, saved lists, header and footer on every page, the order of the events (also after an
// error), and the writers: report file, text file byte for byte, PDF.
#include "reportFixture.h"

#include "common/testSupport.h"
#include "printing/rptError.h"
#include "printing/rptFilers.h"

#include <QFontInfo>
#include <QPrinter>
#include <cmath>
#include <cstdio>
#include <map>
#include <regex>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using rovanta::test::ReadFileBytes;
using rovanta::test::SourceDir;
using rovanta::test::TTempDir;
using rovanta::test::WriteFileBytes;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

double Inches(int32_t units) {
  return double(units) / kReportUnitsPerInch;
}

// A report whose body is a lambda, run without output; gives back the pages.
class TBodyReport : public TReportEvents {
public:
  explicit TBodyReport(std::function<void(TBaseReport&)> body) : body(std::move(body)) {}
  void Print(TBaseReport& r) override { body(r); }
  std::function<void(TBaseReport&)> body;
};

TReportDocument RunBody(std::function<void(TBaseReport&)> body,
                        TReportMeasure measure = TReportMeasure::FontMetrics) {
  TBodyReport events(std::move(body));
  TBaseReport report(TReportSetup(), measure);
  TReportDocument pages;
  report.Run(events, [&](const TReportDocument& d) { pages = d; });
  return pages;
}

std::vector<TReportItem> ItemsOf(const TReportPage& page, TReportItemKind kind) {
  std::vector<TReportItem> out;
  for (const TReportItem& item : page.items)
    if (item.kind == kind)
      out.push_back(item);
  return out;
}

std::string Shell(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe)
    return out;
  char buf[4096];
  while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe))
    out.append(buf, n);
  ::pclose(pipe);
  return out;
}

} // namespace

TEST(ReportEngine, ArialIsMeasuredInAMetricCompatibleFace) {
  const QString family = ResolveReportFont("Arial");
  EXPECT_TRUE(family == "Arial" || family == "Liberation Sans") << family.toStdString();
  EXPECT_EQ(QFontInfo(ReportFont("Arial", 1000).font).family(), family);
  TBaseReport report;
  report.SelectFont("Arial", 10);
  // Ascent, descent and gap of the face: 1.149 of the size, 0.1596 inch at 10 points.
  EXPECT_NEAR(report.LineHeight(), 0.1596, 0.002);
  report.SelectFont("Arial", 12);
  EXPECT_NEAR(report.LineHeight(), 0.1915, 0.002);
}

TEST(ReportEngine, RemainingLinesCountsWholeLinesAboveTheBottomMargin) {
  // The character grid goes down the page by the font's lines too: a text file breaks its pages
  // where the preview does.
  std::map<TReportMeasure, std::vector<int>> byMeasure;
  for (const TReportMeasure measure :
       {TReportMeasure::FontMetrics, TReportMeasure::CharacterGrid}) {
    std::vector<int>& counts = byMeasure[measure];
    double lineHeight = 0;
    RunBody(
        [&](TBaseReport& r) {
          r.SelectFont("Arial", 10);
          lineHeight = r.LineHeight();
          r.GoToFirstLine(); // top margin 1 inch, bottom margin 1 inch: 9 inches of lines
          const int lines = r.RemainingLines();
          counts.push_back(lines);
          for (int i = 0; i < lines - 1; ++i)
            r.NextLine();
          counts.push_back(r.RemainingLines());
          r.NextLine();
          counts.push_back(r.RemainingLines());
          r.NextLine();
          counts.push_back(r.RemainingLines());
          r.MarginBottom(0.5);
          counts.push_back(r.RemainingLines());
          r.MarginTop(0.5);
          r.GoToFirstLine();
          counts.push_back(r.RemainingLines());
        },
        measure);
    const int lines = int(9 / lineHeight);
    EXPECT_EQ(counts, (std::vector<int>{lines, 1, 0, 0,
                                        int((9.5 - (lines + 1) * lineHeight) / lineHeight + 1e-9),
                                        int(10 / lineHeight)}))
        << (measure == TReportMeasure::CharacterGrid ? "grid" : "font");
  }
  EXPECT_EQ(byMeasure[TReportMeasure::CharacterGrid], byMeasure[TReportMeasure::FontMetrics]);
}

TEST(ReportEngine, TabStopsAfterPreviousJustifiedWithMarginsBoxesAndShade) {
  double lh = 0, top = 0;
  std::vector<double> positions;
  std::map<QString, double> widths;
  const TReportDocument doc = RunBody([&](TBaseReport& r) {
    r.SelectFont("Arial", 10);
    lh = r.LineHeight();
    r.GoToFirstLine();
    top = r.LineTop();
    r.SetTabStop(0.5, pjCenter, 0.8, 0, blAll, 3);
    r.SetTabStop(kTabAfterPrevious, pjLeft, 2.0, 3, blLeft | blTop, 0);
    r.SetTabStop(kTabAfterPrevious, pjRight, 0.75, 3, blNone, 0);
    for (const TTabStop& s : r.TabStops())
      positions.push_back(s.position);
    for (const char* t : {"Date", "Shell", "12.50", "again"})
      widths[t] = r.TextWidth(t);
    r.PrintInTab("Date");
    r.PrintInTab("Shell");
    r.PrintInTab("12.50");
    r.PrintInTab("no stop left"); // more cells than stops: nothing
    r.NextLine();
    r.PrintInTab("again"); // a new line starts at the first stop again
  });
  EXPECT_THAT(positions, ElementsAre(0.5, 1.3, 3.3));
  const TReportPage& page = doc.Pages().at(0);
  const double tolerance = 1.5 / kReportUnitsPerInch;

  const TReportItem* date = FindText(page, "Date");
  const TReportItem* shell = FindText(page, "Shell");
  const TReportItem* amount = FindText(page, "12.50");
  const TReportItem* again = FindText(page, "again");
  ASSERT_TRUE(date && shell && amount && again);
  EXPECT_EQ(FindText(page, "no stop left"), nullptr);
  EXPECT_NEAR(Inches(date->x) + widths["Date"] / 2, 0.9, tolerance); // centred, no margin
  EXPECT_NEAR(Inches(shell->x), 1.33, tolerance);                    // left + 0.03
  EXPECT_NEAR(Inches(amount->x) + widths["12.50"], 4.02, tolerance); // right - 0.03
  EXPECT_NEAR(Inches(again->x) + widths["again"] / 2, 0.9, tolerance);
  EXPECT_NEAR(Inches(again->y) - Inches(date->y), lh, tolerance);

  const auto shades = ItemsOf(page, TReportItemKind::Shade);
  ASSERT_EQ(shades.size(), 2u); // the first cell, on both lines
  EXPECT_EQ(shades[0].shade, 3);
  EXPECT_NEAR(Inches(shades[0].x), 0.5, tolerance);
  EXPECT_NEAR(Inches(shades[0].x2), 1.3, tolerance);
  EXPECT_NEAR(Inches(shades[0].y), top, tolerance);
  EXPECT_NEAR(Inches(shades[0].y2), top + lh, tolerance);

  // Full box around the first cell, left and top edges of the second, none on the third; the
  // first cell again on the next line.
  std::vector<std::array<double, 4>> lines;
  for (const TReportItem& l : ItemsOf(page, TReportItemKind::Line))
    lines.push_back({std::round(Inches(l.x) * 100) / 100, std::round((Inches(l.y) - top) * 1000),
                     std::round(Inches(l.x2) * 100) / 100,
                     std::round((Inches(l.y2) - top) * 1000)});
  const double b = std::round(lh * 1000), b2 = std::round(2 * lh * 1000);
  EXPECT_THAT(
      lines,
      ElementsAre(std::array<double, 4>{0.5, 0, 0.5, b}, std::array<double, 4>{1.3, 0, 1.3, b},
                  std::array<double, 4>{0.5, 0, 1.3, 0}, std::array<double, 4>{0.5, b, 1.3, b},
                  std::array<double, 4>{1.3, 0, 1.3, b}, std::array<double, 4>{1.3, 0, 3.3, 0},
                  std::array<double, 4>{0.5, b, 0.5, b2}, std::array<double, 4>{1.3, b, 1.3, b2},
                  std::array<double, 4>{0.5, b, 1.3, b}, std::array<double, 4>{0.5, b2, 1.3, b2}));
}

// A text wider than its cell is drawn smaller, on the line's baseline, and stays inside the cell
// down to half the size; the next cell is in the report's own size again.
TEST(ReportEngine, TextWiderThanItsCellIsDrawnSmallerInsideIt) {
  const QString vin = "1HGCM82633A004352";
  double cellWidth = 0;
  const TReportDocument doc = RunBody([&](TBaseReport& r) {
    r.SelectFont("Arial", 10);
    r.GoToFirstLine();
    cellWidth = r.TextWidth(vin) * 0.78 + 0.06; // room for 78% of the text besides the margins
    r.SetTabStop(0.5, pjLeft, cellWidth, 3, blNone, 0);
    r.SetTabStop(kTabAfterPrevious, pjLeft, 0.1, 3, blNone, 0);
    r.SetTabStop(kTabAfterPrevious, pjLeft, 1, 3, blNone, 0);
    r.PrintInTab(vin);
    r.PrintInTab("WWWWWWWWWWWW"); // would need far less than half
    r.PrintInTab("ABC-123");
  });
  const TReportPage& page = doc.Pages().at(0);
  const TReportItem* fitted = FindText(page, vin);
  const TReportItem* tiny = FindText(page, "WWWWWWWWWWWW");
  const TReportItem* plain = FindText(page, "ABC-123");
  ASSERT_TRUE(fitted && tiny && plain);
  EXPECT_EQ(plain->size, 1000);
  EXPECT_EQ(fitted->size, 775); // 8 points would not fit; 7.75 does
  EXPECT_EQ(tiny->size, 500);   // half of 10 points, no smaller
  const double width = TReportFontMetrics(ReportFont("Arial", fitted->size)).Width(vin);
  EXPECT_LE(Inches(fitted->x) + width / kReportUnitsPerInch, 0.5 + cellWidth - 0.03);
  EXPECT_NEAR(fitted->y, plain->y, 1);
  EXPECT_NEAR(tiny->y, plain->y, 1);
}

TEST(ReportEngine, SavedTabListsAreCopiesAndSavingAnEmptyListDoesNothing) {
  std::vector<std::vector<double>> seen;
  auto positions = [&](TBaseReport& r) {
    std::vector<double> p;
    for (const TTabStop& s : r.TabStops())
      p.push_back(s.position);
    seen.push_back(p);
  };
  RunBody([&](TBaseReport& r) {
    r.SetTabStop(0.5, pjLeft, 1, 3, blNone, 0);
    r.SetTabStop(kTabAfterPrevious, pjLeft, 1, 3, blNone, 0);
    r.SaveTabStops(1);
    r.ClearTabStops();
    r.SaveTabStops(1); // empty: list 1 stays
    r.SetTabStop(4, pjRight, 1, 3, blNone, 0);
    r.SaveTabStops(10);
    r.RestoreTabStops(1);
    positions(r);
    r.SetTabStop(kTabAfterPrevious, pjLeft, 1, 3, blNone, 0); // changes the current list only
    r.RestoreTabStops(1);
    positions(r);
    r.RestoreTabStops(10);
    positions(r);
    r.RestoreTabStops(5); // never saved
    positions(r);
    EXPECT_THROW(r.SaveTabStops(0), ERptError);
    EXPECT_THROW(r.RestoreTabStops(11), ERptError);
  });
  EXPECT_THAT(seen, ElementsAre(std::vector<double>{0.5, 1.5}, std::vector<double>{0.5, 1.5},
                                std::vector<double>{4}, std::vector<double>{}));
}

TEST(ReportEngine, HeaderOnEveryPageAndFooterCentredAboveTheBottomMargin) {
  TTempDir dir;
  TSampleReport sample;
  sample.rows = 50;
  const TReportDocument doc = WriteSampleReport(sample, dir / "fuel.rpt");
  ASSERT_EQ(doc.PageCount(), 3);
  EXPECT_THAT(sample.log, ElementsAre("before", "header 1", "footer 1", "header 2", "footer 2",
                                      "header 3", "footer 3", "after"));

  TBaseReport measure;
  measure.SelectFont("Arial", 10);
  const double lh = measure.LineHeight();
  int rowsSeen = 0;
  for (int p = 0; p < doc.PageCount(); ++p) {
    const TReportPage& page = doc.Pages()[std::size_t(p)];
    EXPECT_NE(FindText(page, "Sample Report"), nullptr) << p;
    EXPECT_NE(FindText(page, "Station"), nullptr) << p;
    const QString number = QStringLiteral("Page %1").arg(p + 1);
    const TReportItem* footer = FindText(page, number);
    ASSERT_NE(footer, nullptr) << p;
    // Centred between the side margins, on the line that ends half an inch above the bottom edge.
    EXPECT_NEAR(Inches(footer->x) + measure.TextWidth(number) / 2, 4.25, 0.001);
    const double baseline = Inches(footer->y);
    EXPECT_LT(baseline, 10.5);
    EXPECT_GT(baseline, 10.5 - lh);
    // Each page's rows leave at least ten lines above the bottom margin before the break.
    double lowest = 0;
    for (const TReportItem& item : page.items)
      if (item.text.startsWith("Station "))
        lowest = std::max(lowest, Inches(item.y)), ++rowsSeen;
    EXPECT_GT(10.0 - lowest, 9 * lh) << p;
  }
  EXPECT_EQ(rowsSeen, 50);
  // The report file holds the same pages.
  EXPECT_EQ(TReportDocument::Load(Q(dir / "fuel.rpt")), doc);
}

TEST(ReportEngine, AfterAnErrorTheFooterIsDrawnThePagesWrittenAndAfterPrintRuns) {
  TTempDir dir;
  TSampleReport sample;
  sample.rows = 50;
  sample.failAtRow = 30; // on page 2
  WriteFileBytes(dir / "fuel.rpt", "the previous run");
  try {
    WriteSampleReport(sample, dir / "fuel.rpt");
    FAIL() << "the error was swallowed";
  } catch (const EReportBodyError& e) {
    EXPECT_STREQ(e.what(), "The fuel table cannot be read.");
  }
  EXPECT_THAT(sample.log,
              ElementsAre("before", "header 1", "footer 1", "header 2", "footer 2", "after"));
  const TReportDocument written = TReportDocument::Load(Q(dir / "fuel.rpt"));
  ASSERT_EQ(written.PageCount(), 2);
  EXPECT_NE(FindText(written.Pages()[1], "Station 30"), nullptr);
  EXPECT_NE(FindText(written.Pages()[1], "Page 2"), nullptr);

  // An error in before-print: nothing drawn, nothing written, after-print still runs.
  struct TFailsEarly : TSampleReport {
    void BeforePrint(TBaseReport& r) override {
      TSampleReport::BeforePrint(r);
      throw EReportBodyError("no table");
    }
  } early;
  TTextFiler text;
  text.FileName = Q(dir / "early.txt");
  EXPECT_THROW(text.Execute(early), EReportBodyError);
  EXPECT_THAT(early.log, ElementsAre("before", "after"));
  EXPECT_FALSE(std::filesystem::exists(dir / "early.txt"));
}

TEST(ReportEngine, TextFileMatchesTheExpectedFileByteForByte) {
  TTempDir dir;
  TSampleReport sample;
  sample.rows = 50;
  TTextFiler filer;
  filer.FileName = Q(dir / "sample.txt");
  WriteFileBytes(dir / "sample.txt", std::string(100000, 'x')); // an existing file is replaced
  filer.Execute(sample);
  const std::string text = ReadFileBytes(dir / "sample.txt");
  const auto expectedPath = SourceDir() / "tests/fixtures/reports/sampleReport.txt";
  ASSERT_TRUE(std::filesystem::exists(expectedPath))
      << expectedPath << " is missing; scripts/update-report-expected.sh makes it";
  EXPECT_EQ(text, ReadFileBytes(expectedPath));
  // What the expected file must show: one form feed after every page, the last included; CR LF
  // line ends and no other carriage return; the piece that would overlap the notes goes after
  // them, one blank between.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 3);
  EXPECT_EQ(text.back(), '\f');
  EXPECT_THAT(text, HasSubstr("     Notes: .......... changed\r\n"));
  EXPECT_THAT(text, HasSubstr("Page 1\r\n\f"));
  for (std::size_t at = text.find('\r'); at != std::string::npos; at = text.find('\r', at + 1))
    ASSERT_TRUE(at + 1 < text.size() && text[at + 1] == '\n') << "a lone carriage return at " << at;
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
    ASSERT_TRUE(at > 0 && text[at - 1] == '\r') << "a line feed without carriage return at " << at;
}

TEST(ReportEngine, TextFileHasThePagesOfTheReportFileWhateverItsLength) {
  TTempDir dir;
  for (int rows = 10; rows <= 120; rows += 5) {
    TSampleReport sample;
    sample.rows = rows;
    const int pages = WriteSampleReport(sample, dir / "sample.rpt").PageCount();
    TTextFiler filer;
    filer.FileName = Q(dir / "sample.txt");
    filer.Execute(sample);
    const std::string text = ReadFileBytes(dir / "sample.txt");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), pages) << rows << " rows";
    // Every line of the report keeps a text line of its own: each row's station is there once,
    // alone on its line.
    const std::regex station("Station [0-9]");
    int stations = 0;
    for (std::size_t from = 0, end; (end = text.find("\r\n", from)) != std::string::npos;
         from = end + 2) {
      const std::string line = text.substr(from, end - from);
      const auto named = std::distance(std::sregex_iterator(line.begin(), line.end(), station),
                                       std::sregex_iterator());
      EXPECT_LE(named, 1) << line;
      stations += int(named);
    }
    EXPECT_EQ(stations, rows);
  }
}

TEST(ReportEngine, PdfHasThePagesOfTheReportFile) {
  TTempDir dir;
  TSampleReport sample;
  sample.rows = 50;
  WriteSampleReport(sample, dir / "fuel.rpt");
  TPdfFiler::Write(TReportDocument::Load(Q(dir / "fuel.rpt")), Q(dir / "fuel.pdf"));
  const std::string info = Shell("pdfinfo '" + (dir / "fuel.pdf").string() + "' 2>&1");
  EXPECT_THAT(info, testing::ContainsRegex("Pages: +3\n"));
  EXPECT_THAT(info, testing::ContainsRegex("Title: +Rovanta Report\n"));
  EXPECT_THAT(info, testing::AnyOf(HasSubstr("8.5 x 11 in"), HasSubstr("612 x 792 pts")));
  const std::string text = Shell("pdftotext -layout '" + (dir / "fuel.pdf").string() + "' - 2>&1");
  for (const char* expected : {"Sample Report", "Station 50", "5025.00", "Page 1", "Page 3"})
    EXPECT_THAT(text, HasSubstr(expected));

  // The PDF writer runs the report itself as well.
  TSampleReport again;
  again.rows = 50;
  TPdfFiler pdf;
  pdf.FileName = Q(dir / "direct.pdf");
  pdf.Execute(again);
  EXPECT_THAT(Shell("pdfinfo '" + (dir / "direct.pdf").string() + "' 2>&1"),
              testing::ContainsRegex("Pages: +3\n"));
}

TEST(ReportEngine, UnwritableTextOrPdfPathIsAnErrorAndLeavesNoFile) {
  TTempDir dir;
  WriteFileBytes(dir / "plain", "a file, not a folder");
  for (const auto& target : {dir / "missing" / "out", dir / "plain" / "out"}) {
    TSampleReport textRun, pdfRun;
    TTextFiler text;
    text.FileName = Q(target) + ".txt";
    EXPECT_THROW(text.Execute(textRun), ERptError);
    TPdfFiler pdf;
    pdf.FileName = Q(target) + ".pdf";
    EXPECT_THROW(pdf.Execute(pdfRun), ERptError);
    // Refused before the report ran: nothing selected, nothing drawn.
    EXPECT_TRUE(textRun.log.isEmpty());
    EXPECT_TRUE(pdfRun.log.isEmpty());
  }
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    left.push_back(entry.path().filename().string());
  EXPECT_THAT(left, ElementsAre("plain"));
  try {
    TSampleReport run;
    TTextFiler text;
    text.FileName = Q(dir / "missing" / "out.txt");
    text.Execute(run);
  } catch (const ERptError& e) {
    EXPECT_THAT(e.what(), HasSubstr("Cannot write the text file"));
    EXPECT_THAT(e.what(), HasSubstr("out.txt"));
  }
}

TEST(ReportEngine, FilePrinterPrintsTheReportFileWithPageRangeAndCopies) {
  TTempDir dir;
  TSampleReport sample;
  sample.rows = 50;
  WriteSampleReport(sample, dir / "vehicle.rpt");
  TFilePrinter printer1;
  printer1.FileName = Q(dir / "vehicle.rpt");

  auto printTo = [&](const std::string& name, std::function<void(QPrinter&)> choose) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Q(dir / name));
    choose(printer);
    printer1.Execute(printer);
    return printer.supportsMultipleCopies();
  };
  printTo("all.pdf", [](QPrinter&) {});
  EXPECT_THAT(Shell("pdfinfo '" + (dir / "all.pdf").string() + "'"),
              testing::ContainsRegex("Pages: +3\n"));
  EXPECT_THAT(Shell("pdftotext '" + (dir / "all.pdf").string() + "' -"), HasSubstr("Station 50"));

  printTo("range.pdf", [](QPrinter& p) {
    p.setPrintRange(QPrinter::PageRange);
    p.setFromTo(2, 3);
  });
  const std::string range = Shell("pdftotext '" + (dir / "range.pdf").string() + "' -");
  EXPECT_THAT(range, testing::Not(HasSubstr("Page 1")));
  EXPECT_THAT(range, HasSubstr("Page 3"));

  const bool printerCopies = printTo("copies.pdf", [](QPrinter& p) { p.setCopyCount(2); });
  EXPECT_THAT(Shell("pdfinfo '" + (dir / "copies.pdf").string() + "'"),
              testing::ContainsRegex(printerCopies ? "Pages: +3\n" : "Pages: +6\n"));

  // A report file that is not there any more: the error, and nothing printed.
  printer1.FileName = Q(dir / "gone.rpt");
  EXPECT_THROW(printTo("gone.pdf", [](QPrinter&) {}), ERptError);
  EXPECT_FALSE(std::filesystem::exists(dir / "gone.pdf"));
}

TEST(ReportEngine, TextGridPlacesPiecesByPositionAndPutsAnOverlapAfterThePieceBefore) {
  // Positions on the grid: 1/10 inch a column, 1/6 inch a line, counted from 1.
  auto text = [](double x, double line, const QString& s) {
    TReportItem item;
    item.kind = TReportItemKind::Text;
    item.x = int32_t(std::lround(x * kReportUnitsPerInch));
    item.y = int32_t(std::lround(line / 6 * kReportUnitsPerInch));
    item.text = s;
    return item;
  };
  TReportDocument doc;
  TReportPage page;
  page.width = 61200;
  page.height = 79200;
  page.items = {
      text(0.5, 1, "abc"),                              // column 6 of line 2
      text(1.0, 1, QString::fromUtf8("\u00e9t\u00e9")), // right after, counted by characters
      text(0.7, 1, "XY"),      // left of the end: after the piece before, one blank between
      text(-0.2, 3, "cutoff"), // starts left of the paper: the part there is cut
      text(2.0, 3, ""),        // empty pieces leave no trace
      text(0.0, 0, "top"),     // line 1, column 1
      text(0.0, 3.4, "close"), // less than a grid line below: still the next text line
      text(0.0, 5.6, "below"), // the room between two lines in whole grid lines
      text(0.5, 5.6, "touch"), // right at the end of the piece before: a blank between
  };
  doc.Pages() = {page, TReportPage{61200, 79200, {}}};
  EXPECT_EQ(TTextFiler::GridText(doc).toStdString(), "top\r\n"
                                                     "     abc  \xc3\xa9t\xc3\xa9 XY\r\n"
                                                     "\r\n"
                                                     "toff\r\n"
                                                     "close\r\n"
                                                     "\r\n"
                                                     "below touch\r\n"
                                                     "\f"
                                                     "\f");
}
