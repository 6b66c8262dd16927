// The pages of a finished report: what the report file holds, what the preview shows and what the
// printer and the PDF writer put on paper. A page is a list of items in drawing order (cell
// shading, text, lines) at positions in units of 1/7200 inch from the top left corner of the
// sheet, so 100 units make one point and every position stays exact across saving and loading.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QFontMetricsF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class QFont;
class QPainter;
class QRectF;

// Units per inch of every position in a report document.
constexpr int kReportUnitsPerInch = 7200;

enum class TReportItemKind : uint8_t { Text = 1, Line = 2, Shade = 3 };

// Text item flags.
constexpr uint8_t kReportTextUnderline = 1;

struct TReportItem {
  TReportItemKind kind = TReportItemKind::Text;
  int32_t x = 0, y = 0;   // text: start of its baseline; line: one end; shade: top left
  int32_t x2 = 0, y2 = 0; // line: the other end; shade: bottom right
  uint16_t font = 0;      // text: index into Fonts()
  uint16_t size = 0;      // text: size in 1/100 point (= units); line: pen width in units
  uint8_t flags = 0;      // text: kReportText... flags
  uint8_t shade = 0;      // shade: 0 (none) to 100 (black)
  QString text;

  bool operator==(const TReportItem&) const = default;
};

struct TReportPage {
  int32_t width = 0, height = 0; // units
  std::vector<TReportItem> items;

  bool operator==(const TReportPage&) const = default;
};

// The pages of a finished report, as a report file holds them.
// Page arguments count from 0 (page 0 is the first page); a page outside 0..PageCount()-1 is an
// ERptError.
class TReportDocument {
public:
  // ERptError with a clear message on a damaged, truncated or foreign file.
  static TReportDocument Load(const QString& path);
  // Writes atomically (no partial file on failure).
  void Save(const QString& path) const;
  int PageCount() const;
  QSizeF PageSizeInches(int page) const;
  // Draws page `page` scaled into `target` (device pixels of the painter); text stays sharp at
  // every scale. The page keeps its proportions: one scale that fits it into target, placed at
  // target's top left. The paper itself is filled white first.
  void PaintPage(QPainter& painter, int page, const QRectF& target) const;

  // The same, without filling the paper: for printers and PDF, whose paper is already white.
  void PaintPageContent(QPainter& painter, int page, const QRectF& target) const;

  // The file image of the document, and a document read from such an image (the checks of Load).
  QByteArray ToBytes() const;
  static TReportDocument FromBytes(const QByteArray& bytes);
  // The CRC-32 that closes a file image, over the bytes before it.
  static uint32_t FileChecksum(const char* data, std::size_t size);

  // Building and reading the pages.
  const QString& Title() const { return title; }
  void SetTitle(const QString& value) { title = value; }
  const QStringList& Fonts() const { return fonts; }
  // Index of a font name in Fonts(), added when new.
  uint16_t FontIndex(const QString& name);
  const std::vector<TReportPage>& Pages() const { return pages; }
  std::vector<TReportPage>& Pages() { return pages; }
  const TReportPage& Page(int page) const;

  bool operator==(const TReportDocument&) const = default;

private:
  QString title;
  QStringList fonts;
  std::vector<TReportPage> pages;
};

// The installed font that stands for a report font name: "Arial" is drawn and measured in a
// metric-compatible face (Liberation Sans) where Arial itself is not installed.
QString ResolveReportFont(const QString& name);

// The font a report font name and size (in units, 1/100 point) is measured and drawn in: without
// hinting, kerning or shaping, so that text is laid out alike on every device and at every scale.
// The font is made at a fraction of the size (`font` at sizeUnits / `scale` pixels) and every
// measure and drawing is scaled back up by `scale`: the font library keeps the metrics of moderate
// sizes in its cache and loads the glyphs of large ones anew for every string.
struct TReportFont {
  QFont font;
  double scale = 1;
};
TReportFont ReportFont(const QString& name, int sizeUnits);

// A report font's measures in units. Heights come from the font at its full size (the font
// library rounds them to whole pixels, which at the fraction would be coarse); widths, asked for
// every text, from the fraction, where they are exact to a hundredth of a unit per character.
class TReportFontMetrics {
public:
  explicit TReportFontMetrics(const TReportFont& font);
  double Ascent() const { return heights.ascent(); }
  double Descent() const { return heights.descent(); }
  double LineSpacing() const { return heights.lineSpacing(); }
  double Width(const QString& text) const { return widths.horizontalAdvance(text) * scale; }

private:
  static QFont FullSize(const TReportFont& font);
  QFontMetricsF heights;
  QFontMetricsF widths;
  double scale;
};
