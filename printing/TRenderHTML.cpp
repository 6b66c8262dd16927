/*
 * Turns a finished report document into a single web page, with each report page as a positioned
 * block. Html writes the head and style and then calls WritePage for each page, which draws shades
 * and lines as SVG and lays the texts over them as spans. The pages share a cache of font
 * measurements. Write puts the result into a file.
 */
#include "printing/TRenderHTML.h"

#include "printing/rptDocument.h"
#include "printing/rptError.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QSaveFile>

namespace {

// Report units are 1/100 point, so positions are written in points with two decimals.
QString Pt(double units) {
  // For example, 1234 units give "12.34pt".
  return QString::number(units / 100.0, 'f', 2) + QLatin1String("pt");
}

// A font name as a CSS family. The name comes from the report file, so only the characters a font
// name is made of are kept: nothing in it can end the style or the attribute.
QString CssFamily(const QString& name) {
  QString clean;
  for (const QChar c : name)
    if (c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'_')
      clean += c;
  QStringList families;
  if (!clean.isEmpty())
    families << QLatin1Char('\'') + clean + QLatin1Char('\'');
  const QString resolved = ResolveReportFont(clean);
  if (resolved != clean)
    families << QLatin1Char('\'') + resolved + QLatin1Char('\'');
  if (clean.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
    families << QStringLiteral("'Liberation Sans'") << QStringLiteral("Arimo");
  families << QStringLiteral("sans-serif");
  families.removeDuplicates();
  return families.join(QLatin1Char(','));
}

int ShadeGrey(int shade) {
  // The shade is a percentage of black, and adding 50 rounds the division to the nearest whole.
  // Shade 0 gives 255 (white), 100 gives 0, and 25 gives 255 - 6425 / 100 = 191.
  return 255 - (255 * shade + 50) / 100;
}

// Ascent and height of a font in report units, measured the way the pages are painted.
struct TTextBox {
  double ascent = 0, height = 0;
};

void WriteStyle(QString& out, const TReportDocument& document) {
  // The print size is taken from the first page and applies to the whole web page. A document
  // without pages falls back to 8.5 by 11 inches.
  QSizeF first(8.5, 11);
  if (document.PageCount() > 0)
    first = document.PageSizeInches(0);
  out += QStringLiteral(
             "<style>\n"
             "body{margin:0;padding:12pt 0;background:#808080;}\n"
             ".page{position:relative;overflow:hidden;margin:0 auto 12pt auto;background:#fff;"
             "box-shadow:2px 2px 0 #303030,2px 2px 4px rgba(0,0,0,.3);}\n"
             ".page svg{position:absolute;left:0;top:0;}\n"
             ".page span{position:absolute;white-space:pre;color:#000;}\n"
             ".u{text-decoration:underline;}\n"
             "@page{size:%1in %2in;margin:0;}\n"
             "@media print{body{padding:0;background:none;}"
             ".page{margin:0;box-shadow:none;break-after:page;}}\n"
             "</style>\n")
             .arg(first.width())
             .arg(first.height());
}

// Adds one page to out. The index counts from 0 but the id from 1, so index 0 becomes "page1".
// Measurements missing from boxes are added for the pages after it.
void WritePage(QString& out, const TReportDocument& document, int index,
               QHash<quint32, TTextBox>& boxes) {
  const TReportPage& page = document.Pages()[std::size_t(index)];
  out += QStringLiteral("<div class=\"page\" id=\"page%1\" style=\"width:%2;height:%3\">\n")
             .arg(index + 1)
             .arg(Pt(page.width), Pt(page.height));
  // Shading and lines first, in their order, under the text.
  out += QStringLiteral("<svg width=\"%1\" height=\"%2\" viewBox=\"0 0 %3 %4\">\n")
             .arg(Pt(page.width), Pt(page.height))
             .arg(page.width)
             .arg(page.height);
  // The viewBox is in report units while the SVG's size is in points, so coordinates go in
  // unconverted: a page 61200 units wide is drawn 612.00pt wide, and x = 7200 lands at 72pt.
  for (const TReportItem& item : page.items) {
    if (item.kind == TReportItemKind::Shade) {
      const int grey = ShadeGrey(item.shade);
      // The two corners may come in either order, but an SVG rectangle needs its top left corner
      // and a size that is not negative. With x = 500 and x2 = 200 it starts at 200 and is 300
      // wide.
      out += QStringLiteral(
                 "<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"rgb(%5,%5,%5)\"/>\n")
                 .arg(std::min(item.x, item.x2))
                 .arg(std::min(item.y, item.y2))
                 .arg(std::abs(item.x2 - item.x))
                 .arg(std::abs(item.y2 - item.y))
                 .arg(grey);
    } else if (item.kind == TReportItemKind::Line) {
      // The item's size is the line's thickness here, in report units. Square caps extend each end
      // by half of it, so lines that meet at a corner leave no notch.
      out += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"#000\" "
                            "stroke-width=\"%5\" stroke-linecap=\"square\"/>\n")
                 .arg(item.x)
                 .arg(item.y)
                 .arg(item.x2)
                 .arg(item.y2)
                 .arg(item.size);
    }
  }
  out += QStringLiteral("</svg>\n");
  // The texts take a second pass because they are HTML elements and must follow the closed SVG.
  // Each text is escaped and filled in together with the other values, so a "%1" inside it is not
  // taken for a place to fill.
  for (const TReportItem& item : page.items) {
    if (item.kind != TReportItemKind::Text)
      continue;
    const QString fontName = document.Fonts().value(item.font);
    // Font number in the upper 16 bits, size in the lower: font 2 at size 1000 gives 2 * 65536 +
    // 1000 = 132072. The size has to fit 16 bits for the two parts to stay apart.
    const quint32 key = (quint32(item.font) << 16) | item.size;
    auto box = boxes.find(key);
    if (box == boxes.end()) {
      // Measured once for each font and size in the document, then taken from the cache.
      const TReportFontMetrics metrics(ReportFont(fontName, item.size));
      box = boxes.insert(key, {metrics.Ascent(), metrics.Ascent() + metrics.Descent()});
    }
    // The line box is as high as the font, so its baseline lies one ascent below its top.
    out += QStringLiteral("<span%1 style=\"left:%2;top:%3;font-family:%4;font-size:%5;"
                          "line-height:%6\">%7</span>\n")
               .arg(item.flags & kReportTextUnderline ? QStringLiteral(" class=\"u\"") : QString())
               .arg(Pt(item.x), Pt(item.y - box->ascent), CssFamily(fontName), Pt(item.size),
                    Pt(box->height), item.text.toHtmlEscaped());
  }
  out += QStringLiteral("</div>\n");
}

} // namespace

QByteArray TRenderHTML::Html(const TReportDocument& document) {
  QString out;
  out += QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>");
  // The title is escaped because it is free text inside markup; an empty one becomes the
  // translated "Report".
  out += (document.Title().isEmpty() ? QCoreApplication::translate("TRenderHTML", "Report")
                                     : document.Title())
             .toHtmlEscaped();
  out += QStringLiteral("</title>\n");
  WriteStyle(out, document);
  out += QStringLiteral("</head>\n<body>\n");
  QHash<quint32, TTextBox> boxes;
  for (int page = 0; page < document.PageCount(); ++page)
    WritePage(out, document, page, boxes);
  out += QStringLiteral("</body>\n</html>\n");
  return out.toUtf8();
}

void TRenderHTML::Write(const TReportDocument& document, const QString& fileName) {
  const QByteArray html = Html(document);
  // QSaveFile writes to a temporary file that takes the final name only in commit, so a failure at
  // any step leaves an existing file as it was. A short write counts as a failure too.
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly) || file.write(html) != html.size() || !file.commit())
    throw ERptError(QCoreApplication::translate("ERptError", "Cannot write the web page \"%1\": %2")
                        .arg(QDir::toNativeSeparators(fileName), file.errorString()));
}
