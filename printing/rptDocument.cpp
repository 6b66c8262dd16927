// The report document in memory and how its pages are painted on any Qt paint device.
#include "printing/rptDocument.h"

#include "printing/rptError.h"

#include <QCoreApplication>
#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QPainter>
#include <QPen>
#include <QLineF>
#include <QRectF>
#include <QTransform>
#include <vector>
#include <algorithm>
#include <cmath>

QString ResolveReportFont(const QString& name) {
  static QHash<QString, QString> resolved;
  const auto known = resolved.constFind(name);
  if (known != resolved.constEnd())
    return *known;
  QString family = name;
  if (name.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0 &&
      !QFontDatabase::hasFamily(name) &&
      QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")))
    family = QStringLiteral("Liberation Sans");
  resolved.insert(name, family);
  return family;
}

uint16_t TReportDocument::FontIndex(const QString& name) {
  const qsizetype at = fonts.indexOf(name);
  if (at >= 0)
    return static_cast<uint16_t>(at);
  if (fonts.size() >= 0xFFFF)
    throw ERptError(QCoreApplication::translate("ERptError", "The report uses too many fonts."));
  fonts.append(name);
  return static_cast<uint16_t>(fonts.size() - 1);
}

int TReportDocument::PageCount() const {
  return static_cast<int>(pages.size());
}

const TReportPage& TReportDocument::Page(int page) const {
  if (page < 0 || page >= PageCount())
    throw ERptError(
        QCoreApplication::translate("ERptError", "The report has no page %1.").arg(page + 1));
  return pages[static_cast<std::size_t>(page)];
}

QSizeF TReportDocument::PageSizeInches(int page) const {
  const TReportPage& p = Page(page);
  return QSizeF(double(p.width) / kReportUnitsPerInch, double(p.height) / kReportUnitsPerInch);
}

void TReportDocument::PaintPage(QPainter& painter, int page, const QRectF& target) const {
  Page(page);
  painter.fillRect(target, Qt::white);
  PaintPageContent(painter, page, target);
}

void TReportDocument::PaintPageContent(QPainter& painter, int page, const QRectF& target) const {
  const TReportPage& p = Page(page);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  // One scale for both directions: the page keeps its proportions (glyphs stretched in one
  // direction only are neither wanted nor safe to rasterise) and sits at the target's top left.
  const double scale = std::min(target.width() / p.width, target.height() / p.height);
  if (!(scale > 0) || !std::isfinite(scale)) {
    painter.restore();
    return;
  }
  painter.translate(target.topLeft());
  painter.scale(scale, scale);
  painter.setClipRect(QRectF(0, 0, p.width, p.height), Qt::IntersectClip);

  // State is changed only when an item needs another one, and runs of lines go out in one call:
  // printers and PDF write every change of pen or font into the page.
  QPen pen(Qt::black);
  pen.setCapStyle(Qt::SquareCap);
  pen.setWidthF(kReportUnitsPerInch / 100.0);
  painter.setPen(pen);
  std::vector<QLineF> lines;
  auto flushLines = [&] {
    if (!lines.empty())
      painter.drawLines(lines.data(), static_cast<int>(lines.size()));
    lines.clear();
  };
  QHash<quint32, TReportFont> fontCache; // made the same way the engine measured them
  quint32 currentFont = 0xFFFFFFFFu;
  double currentScale = 1;
  // Text is drawn in its font's own scale (see ReportFont); lines and shades in units.
  const QTransform unitTransform = painter.worldTransform();
  double textScale = 1;
  auto useScale = [&](double wanted) {
    if (wanted == textScale)
      return;
    QTransform transform = unitTransform;
    transform.scale(wanted, wanted);
    painter.setWorldTransform(transform);
    textScale = wanted;
  };
  for (const TReportItem& item : p.items) {
    if (item.kind != TReportItemKind::Line)
      flushLines();
    if (item.kind != TReportItemKind::Text)
      useScale(1);
    switch (item.kind) {
    case TReportItemKind::Shade: {
      const int grey = 255 - (255 * item.shade + 50) / 100;
      painter.fillRect(QRectF(QPointF(item.x, item.y), QPointF(item.x2, item.y2)),
                       QColor(grey, grey, grey));
      break;
    }
    case TReportItemKind::Line:
      if (pen.widthF() != item.size) {
        flushLines();
        pen.setWidthF(item.size);
        painter.setPen(pen);
      }
      lines.emplace_back(QPointF(item.x, item.y), QPointF(item.x2, item.y2));
      break;
    case TReportItemKind::Text: {
      const quint32 key = (quint32(item.font) << 17) | (quint32(item.size) << 1) |
                          (item.flags & kReportTextUnderline);
      if (key != currentFont) {
        auto cached = fontCache.find(key);
        if (cached == fontCache.end()) {
          TReportFont font = ReportFont(fonts.value(item.font), item.size);
          font.font.setUnderline(item.flags & kReportTextUnderline);
          cached = fontCache.insert(key, font);
        }
        painter.setFont(cached->font);
        currentScale = cached->scale;
        currentFont = key;
      }
      useScale(currentScale);
      painter.drawText(QPointF(item.x / textScale, item.y / textScale), item.text);
      break;
    }
    }
  }
  flushLines();
  painter.restore();
}

TReportFont ReportFont(const QString& name, int sizeUnits) {
  sizeUnits = std::max(1, sizeUnits);
  // The largest of these steps that divides the size keeps the pixel size whole and exact; report
  // sizes are whole or quarter points (multiples of 25 units), so 10 points are made at 40 pixels.
  int scale = 1;
  for (int step : {25, 20, 10, 5, 4, 2}) {
    if (sizeUnits % step == 0) {
      scale = step;
      break;
    }
  }
  TReportFont made;
  made.font.setFamily(ResolveReportFont(name));
  made.font.setPixelSize(sizeUnits / scale);
  made.font.setHintingPreference(QFont::PreferNoHinting);
  made.font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::PreferNoShaping));
  made.font.setKerning(false);
  made.scale = scale;
  return made;
}

TReportFontMetrics::TReportFontMetrics(const TReportFont& font)
    : heights(FullSize(font)), widths(font.font), scale(font.scale) {}

QFont TReportFontMetrics::FullSize(const TReportFont& font) {
  QFont full = font.font;
  full.setPixelSize(static_cast<int>(std::lround(font.font.pixelSize() * font.scale)));
  return full;
}
