// Report files: what is saved reads back as the same pages, and every damaged, truncated or foreign
// file is refused with a clear message instead of being shown half.
#include "printing/rptDocument.h"

#include "common/testSupport.h"
#include "printing/fuzz/fuzzReportFile.h"
#include "printing/rptError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <memory>
#include <gtest/gtest.h>

using rovanta::test::ReadFileBytes;
using rovanta::test::TTempDir;
using rovanta::test::WriteFileBytes;

namespace {

TReportDocument SampleDocument() {
  TReportDocument doc;
  doc.SetTitle("Rovanta Report");
  const uint16_t arial = doc.FontIndex("Arial");
  for (int p = 0; p < 3; ++p) {
    TReportPage page;
    page.width = 8 * kReportUnitsPerInch + kReportUnitsPerInch / 2;
    page.height = 11 * kReportUnitsPerInch;
    TReportItem shade{.kind = TReportItemKind::Shade,
                      .x = 3600,
                      .y = 7200,
                      .x2 = 9360,
                      .y2 = 8400,
                      .shade = 3,
                      .text = {}};
    TReportItem text{.kind = TReportItemKind::Text,
                     .x = 3816,
                     .y = 8100,
                     .font = arial,
                     .size = 1000,
                     .flags = kReportTextUnderline,
                     .text =
                         QString::fromUtf8("Page %1 \u00e9t\u00e9 \u2013 \U0001F697").arg(p + 1)};
    TReportItem line{.kind = TReportItemKind::Line,
                     .x = 3600,
                     .y = 7200,
                     .x2 = 9360,
                     .y2 = 7200,
                     .size = 72,
                     .text = {}};
    page.items = {shade, text, line};
    doc.Pages().push_back(page);
  }
  return doc;
}

QString Q(const std::filesystem::path& p) {
  return QString::fromStdString(p.string());
}

std::string LoadError(const std::filesystem::path& p) {
  try {
    TReportDocument::Load(Q(p));
  } catch (const ERptError& e) {
    return e.what();
  }
  return "(loaded)";
}

// A file of shade items only, pages[i] on page i, written byte by byte as the README lays it out:
// a document that big would take the memory the reader's bound is there to save.
std::string ShadePages(const std::vector<uint32_t>& pages) {
  std::string bytes("RovRpt\x1a\n\x01\x00", 10);
  auto u32 = [&bytes](uint32_t v) {
    for (int b = 0; b < 4; ++b)
      bytes += static_cast<char>((v >> (8 * b)) & 0xFF);
  };
  u32(0); // title
  u32(0); // fonts
  u32(static_cast<uint32_t>(pages.size()));
  std::string shade(1, '\x03');
  for (uint32_t v : {3600u, 7200u, 9360u, 8400u})
    for (int b = 0; b < 4; ++b)
      shade += static_cast<char>((v >> (8 * b)) & 0xFF);
  shade += '\x03';
  std::size_t total = 0;
  for (uint32_t items : pages)
    total += items;
  bytes.reserve(bytes.size() + 12 * pages.size() + total * shade.size() + 4);
  for (uint32_t items : pages) {
    u32(8 * kReportUnitsPerInch);
    u32(11 * kReportUnitsPerInch);
    u32(items);
    for (uint32_t i = 0; i < items; ++i)
      bytes += shade;
  }
  u32(TReportDocument::FileChecksum(bytes.data(), bytes.size()));
  return bytes;
}

} // namespace

TEST(ReportFile, SavedDocumentReadsBackAsTheSamePages) {
  TTempDir dir;
  const TReportDocument doc = SampleDocument();
  doc.Save(Q(dir / "fuel.rpt"));
  const TReportDocument back = TReportDocument::Load(Q(dir / "fuel.rpt"));
  EXPECT_EQ(back, doc);
  ASSERT_EQ(back.PageCount(), 3);
  EXPECT_EQ(back.PageSizeInches(2), QSizeF(8.5, 11));
  EXPECT_EQ(back.Title(), "Rovanta Report");

  // Saving again replaces the whole file.
  TReportDocument shorter = doc;
  shorter.Pages().resize(1);
  shorter.Save(Q(dir / "fuel.rpt"));
  EXPECT_EQ(TReportDocument::Load(Q(dir / "fuel.rpt")).PageCount(), 1);
}

TEST(ReportFile, DamagedTruncatedAndForeignFilesAreRefused) {
  TTempDir dir;
  const std::string good = SampleDocument().ToBytes().toStdString();
  std::string flipped = good;
  flipped[good.size() / 2] ^= 0x20;
  std::string newer = good;
  newer[8] = 2;
  struct TCase {
    const char* name;
    std::string bytes;
    const char* message;
  };
  const std::vector<TCase> cases = {
      {"empty", "", "is not a report file"},
      {"text", "Vehicle Fuel Report\r\nPage 1\r\n\f", "is not a report file"},
      {"magic only", good.substr(0, 8), "is not a report file"},
      {"header only", good.substr(0, 10), "damaged or incomplete"},
      {"cut in the middle", good.substr(0, good.size() / 2), "damaged or incomplete"},
      {"last byte missing", good.substr(0, good.size() - 1), "damaged or incomplete"},
      {"one byte too many", good + '\0', "damaged or incomplete"},
      {"one bit changed", flipped, "damaged or incomplete"},
      {"newer version", newer, "version this program cannot read (version 2)"},
  };
  for (const TCase& c : cases) {
    WriteFileBytes(dir / "bad.rpt", c.bytes);
    EXPECT_NE(LoadError(dir / "bad.rpt").find(c.message), std::string::npos)
        << c.name << ": " << LoadError(dir / "bad.rpt");
  }
  // The name is said as it is, and the version stays the version, whatever signs the name has.
  WriteFileBytes(dir / "fuel %1 100%.rpt", newer);
  EXPECT_EQ(LoadError(dir / "fuel %1 100%.rpt"),
            "\"fuel %1 100%.rpt\" is a report file of a version this program cannot read "
            "(version 2).");
  EXPECT_NE(LoadError(dir / "missing.rpt").find("does not exist"), std::string::npos);
  EXPECT_NE(LoadError(dir.path()).find("not a file"), std::string::npos);
}

// A crafted file of many small items is refused before it takes memory out of proportion; the
// bounds lie far above the items of any real report.
TEST(ReportFile, ItemsBeyondTheBoundOfAPageOrAFileAreRefused) {
  TTempDir dir;
  WriteFileBytes(dir / "full.rpt", ShadePages({100000, 1}));
  const TReportDocument full = TReportDocument::Load(Q(dir / "full.rpt"));
  ASSERT_EQ(full.PageCount(), 2);
  EXPECT_EQ(full.Pages()[0].items.size(), 100000u);

  WriteFileBytes(dir / "page.rpt", ShadePages({1, 100001}));
  EXPECT_EQ(LoadError(dir / "page.rpt"), "\"page.rpt\" is too large for a report file.");
  // Forty full pages make the bound of a file; one item more is refused.
  std::vector<uint32_t> pages(40, 100000);
  pages.push_back(1);
  WriteFileBytes(dir / "file.rpt", ShadePages(pages));
  EXPECT_EQ(LoadError(dir / "file.rpt"), "\"file.rpt\" is too large for a report file.");
}

TEST(ReportFile, FailedSaveLeavesNoPartialFile) {
  TTempDir dir;
  WriteFileBytes(dir / "plain", "not a folder");
  std::filesystem::create_directory(dir / "taken.rpt");
  // A folder that does not exist, a "folder" that is a file, and a name held by a folder.
  for (const auto& target :
       {dir / "missing" / "vehicle.rpt", dir / "plain" / "vehicle.rpt", dir / "taken.rpt"}) {
    EXPECT_THROW(SampleDocument().Save(Q(target)), ERptError) << target;
  }
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"plain", "taken.rpt"}));
  EXPECT_TRUE(std::filesystem::is_empty(dir / "taken.rpt"));
}

TEST(ReportFile, PaintedPageShowsShadeLineAndText) {
  const TReportDocument doc = SampleDocument();
  QImage image(850, 1100, QImage::Format_RGB32); // 100 pixels per inch
  image.fill(Qt::red);
  {
    QPainter painter(&image);
    doc.PaintPage(painter, 0, QRectF(0, 0, 850, 1100));
  }
  EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::white));       // paper
  EXPECT_EQ(image.pixelColor(120, 110), QColor(247, 247, 247)); // 3 % shade
  EXPECT_LT(image.pixelColor(100, 100).lightness(), 200);       // top box line
  // Some dark text pixels on the baseline's line, left of the cell's end.
  int dark = 0;
  for (int x = 53; x < 130; ++x)
    for (int y = 100; y < 113; ++y)
      dark += image.pixelColor(x, y).lightness() < 128;
  EXPECT_GT(dark, 20);
  EXPECT_THROW(doc.PaintPage(*std::make_unique<QPainter>(&image), 3, QRectF()), ERptError);
}

// The inputs the report-file fuzz target found interesting, replayed in every test run (and under
// the sanitizers by scripts/test-sanitized.sh). The "seed-" files were written by hand from the
// format the README describes and must read as documents.
TEST(ReportFile, FuzzCorpusIsReadWithoutFault) {
  const auto folder = rovanta::test::SourceDir() / "tests/fixtures/report-corpus";
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
  int inputs = 0, seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string bytes = ReadFileBytes(entry.path());
    CheckReportInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), true);
    ++inputs;
    if (entry.path().filename().string().starts_with("seed-")) {
      EXPECT_TRUE(CheckReportBytes(QByteArray::fromStdString(bytes), false)) << entry.path();
      ++seeds;
    }
  }
  EXPECT_GE(inputs, 50);
  EXPECT_EQ(seeds, 3);
}
