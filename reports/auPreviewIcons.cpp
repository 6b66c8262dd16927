/*
 * Paints one tool bar picture and wraps it in a QIcon. Shapes are placed on a grid of 24 by 24
 * units, while the pixmap behind it has 72 by 72 pixels, three to a unit. Lambdas draw the parts
 * that several pictures share, and the switch combines them by kind. They work on one painter, so
 * a pen or brush set in one step stays in force for the next.
 */
#include "reports/auPreviewIcons.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QPolygonF>

QIcon PreviewPicture(TPreviewPicture kind) {
  constexpr int side = 24, ratio = 3;
  QPixmap pixmap(side * ratio, side * ratio);
  pixmap.setDevicePixelRatio(ratio);
  // A new QPixmap starts with undefined pixels, so it is cleared before the painter opens on it.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor ink(52, 58, 64), accent(32, 110, 200), paper(250, 250, 250);
  QPen pen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  const auto sheet = [&](const QRectF& r) {
    p.setBrush(paper);
    p.drawRect(r);
  };
  // The tip is the x of the point and the flat side lies 7 units behind it: triangle(16, true) has
  // its corners at (16, 12), (9, 6) and (9, 18). The accent pen stays set afterwards.
  const auto triangle = [&](double tip, bool right) {
    QPainterPath path;
    const double back = right ? tip - 7 : tip + 7;
    path.moveTo(tip, 12);
    path.lineTo(back, 6);
    path.lineTo(back, 18);
    path.closeSubpath();
    p.setBrush(accent);
    p.setPen(QPen(accent, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
  };
  const auto bar = [&](double x) {
    p.setPen(QPen(accent, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x, 6), QPointF(x, 18));
  };
  const auto magnifier = [&](bool plus) {
    p.setBrush(paper);
    p.drawEllipse(QPointF(10, 10), 6.5, 6.5);
    // The lens still gets the ink pen set at the start. The handle begins about 7.1 units from the
    // lens centre, just outside the radius of 6.5.
    p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 15), QPointF(20.5, 20.5));
    p.setPen(QPen(accent, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7, 10), QPointF(13, 10));
    if (plus)
      p.drawLine(QPointF(10, 7), QPointF(10, 13));
  };
  switch (kind) {
  case TPreviewPicture::Open: {
    QPainterPath folder;
    folder.moveTo(3, 19);
    folder.lineTo(3, 6);
    folder.lineTo(9, 6);
    folder.lineTo(11, 8);
    folder.lineTo(20, 8);
    folder.lineTo(20, 19);
    folder.closeSubpath();
    p.setBrush(QColor(240, 200, 90));
    p.drawPath(folder);
    break;
  }
  case TPreviewPicture::Save:
    p.setBrush(accent);
    p.drawRoundedRect(QRectF(4, 4, 16, 16), 2, 2);
    p.setBrush(paper);
    p.drawRect(QRectF(7, 4, 10, 6));
    p.drawRect(QRectF(7, 13, 10, 7));
    break;
  case TPreviewPicture::Print:
    sheet(QRectF(7, 3, 10, 6));
    p.setBrush(QColor(170, 176, 184));
    p.drawRoundedRect(QRectF(3, 9, 18, 8), 2, 2);
    // Drawn after the printer body, which ends at 17, so that this sheet covers part of its lower
    // edge.
    sheet(QRectF(7, 14, 10, 7));
    break;
  case TPreviewPicture::First:
    bar(6);
    triangle(8, false);
    triangle(14, false);
    break;
  case TPreviewPicture::Previous:
    triangle(8, false);
    break;
  case TPreviewPicture::Next:
    triangle(16, true);
    break;
  case TPreviewPicture::Last:
    triangle(10, true);
    triangle(16, true);
    bar(18);
    break;
  case TPreviewPicture::ZoomIn:
    magnifier(true);
    break;
  case TPreviewPicture::ZoomOut:
    magnifier(false);
    break;
  case TPreviewPicture::PageWidth:
    sheet(QRectF(5, 3, 14, 18));
    p.setPen(QPen(accent, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(7, 12), QPointF(17, 12));
    p.drawPolyline(QPolygonF({QPointF(9.5, 9.5), QPointF(7, 12), QPointF(9.5, 14.5)}));
    p.drawPolyline(QPolygonF({QPointF(14.5, 9.5), QPointF(17, 12), QPointF(14.5, 14.5)}));
    break;
  case TPreviewPicture::Page:
    sheet(QRectF(6, 3, 12, 18));
    p.setPen(QPen(accent, 1.4));
    // The paper brush is still set from the sheet; without this the inner frame would be filled
    // too.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(8.5, 5.5, 7, 13));
    break;
  case TPreviewPicture::Exit:
    p.setPen(QPen(QColor(190, 50, 50), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 6), QPointF(18, 18));
    p.drawLine(QPointF(18, 6), QPointF(6, 18));
    break;
  }
  return QIcon(pixmap);
}
