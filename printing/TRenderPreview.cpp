/*
 * Shows a report inside a scroll area whose single child widget is as large as the page at the
 * current zoom plus desk and shadow. A change of page or zoom is stored first; then the child is
 * resized from it, which gives the scroll bars new ranges; then a repaint is requested and a
 * signal goes out. Painting comes later, when Qt asks for it, and reads page number, zoom and
 * document straight from the renderer.
 */
#include "printing/TRenderPreview.h"

#include "printing/rptDocument.h"

#include <QPainter>
#include <QPaintEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

namespace {
// Distance of one scroll step, in pixels.
constexpr int kScrollStep = 20;
// The desk around the sheet, the colour of the sheet's shadow.
const QColor kDeskColor(128, 128, 128);
const QColor kShadowColor(48, 48, 48);
} // namespace

// The scroll area is the parent of this object and so deletes it; setWidget hands it the sheet as
// well.
TRenderPreview::TRenderPreview(QScrollArea* scrollBox, double zoom, int shadowDepth)
    : QObject(scrollBox), scrollBox(scrollBox), sheet(new TPreviewSheet(*this)),
      zoom(std::clamp(zoom, MinZoom, MaxZoom)), shadowDepth(shadowDepth) {
  QPalette desk = scrollBox->palette();
  desk.setColor(QPalette::Window, kDeskColor);
  scrollBox->setPalette(desk);
  scrollBox->setBackgroundRole(QPalette::Window);
  scrollBox->setAutoFillBackground(true);
  scrollBox->viewport()->setPalette(desk);
  scrollBox->viewport()->setAutoFillBackground(true);
  scrollBox->setAlignment(Qt::AlignCenter);
  scrollBox->setWidgetResizable(false);
  // paintEvent covers the whole exposed area itself, so Qt need not erase it first, which could
  // flicker.
  sheet->setAttribute(Qt::WA_OpaquePaintEvent);
  scrollBox->setWidget(sheet);
  scrollBox->verticalScrollBar()->setSingleStep(kScrollStep);
  scrollBox->horizontalScrollBar()->setSingleStep(kScrollStep);
  UpdateSheetSize();
}

// Defined here, where TReportDocument is complete: the header only declares it, and unique_ptr
// needs the full type to delete it.
TRenderPreview::~TRenderPreview() = default;

void TRenderPreview::Load(const QString& name) {
  // Read first: a file that cannot be read leaves the report shown before in place.
  auto loaded = std::make_unique<TReportDocument>(TReportDocument::Load(name));
  document = std::move(loaded);
  fileName = name;
  // With 0 here ShowPage takes page 1 for another page and scrolls to its top, even when page 1 of
  // the old report was showing.
  currentPage = 0;
  ShowPage(1);
  // For an empty report ShowPage(1) returns at once, so the sheet size and the signal are seen to
  // here and currentPage stays 0.
  if (PageCount() == 0) {
    UpdateSheetSize();
    emit pageChanged();
  }
}

int TRenderPreview::PageCount() const {
  return document ? document->PageCount() : 0;
}

void TRenderPreview::ShowPage(int page) {
  if (page < 1 || page > PageCount())
    return;
  // Another page is shown from its top, as it comes off the stack.
  if (page != currentPage)
    scrollBox->verticalScrollBar()->setValue(0);
  currentPage = page;
  UpdateSheetSize();
  sheet->update();
  emit pageChanged();
}

void TRenderPreview::NextPage() {
  if (currentPage < PageCount())
    ShowPage(currentPage + 1);
  else if (PageCount() >= 2)
    ShowPage(1);
}

void TRenderPreview::PrevPage() {
  if (currentPage > 1)
    ShowPage(currentPage - 1);
  else if (PageCount() >= 2)
    ShowPage(PageCount());
}

void TRenderPreview::SetZoomFactor(double percent) {
  QScrollBar* h = scrollBox->horizontalScrollBar();
  QScrollBar* v = scrollBox->verticalScrollBar();
  // Keep the middle of the view on the same spot of the page.
  const auto centre = [](const QScrollBar* bar) {
    // maximum + pageStep is the whole length scrolled over. With value 300, pageStep 400 and
    // maximum 600 the middle is (300 + 200) / 1000 = 0.5; if the length then doubles to 2000,
    // restore sets 0.5 * 2000 - 200 = 800.
    const double length = bar->maximum() + bar->pageStep();
    return length > 0 ? (bar->value() + bar->pageStep() / 2.0) / length : 0.5;
  };
  const double cx = centre(h), cy = centre(v);
  zoom = std::clamp(percent, MinZoom, MaxZoom);
  UpdateSheetSize();
  const auto restore = [](QScrollBar* bar, double at) {
    const double length = bar->maximum() + bar->pageStep();
    bar->setValue(int(at * length - bar->pageStep() / 2.0 + 0.5));
  };
  restore(h, cx);
  restore(v, cy);
  sheet->update();
  emit zoomChanged();
}

void TRenderPreview::ZoomToPageWidth() {
  QScrollBar* v = scrollBox->verticalScrollBar();
  const auto pageHeight = [this] { return PagePixels(zoom).height(); };
  // The desk margin does not grow with the zoom, so it is taken off first: value 416 on a page
  // 1000 pixels high gives 0.4, and at 1500 pixels the view goes to 16 + 600 = 616.
  const double top = std::clamp((v->value() - TPreviewSheet::DeskMargin) / pageHeight(), 0.0, 1.0);
  SetZoomFactor(ZoomPageWidth());
  // Comes last because SetZoomFactor has just moved the bar to keep the middle in place.
  v->setValue(top > 0 ? int(TPreviewSheet::DeskMargin + top * pageHeight() + 0.5) : v->minimum());
}

void TRenderPreview::ZoomIn() {
  SetZoomFactor(std::min(zoom + ZoomStep, MaxZoom));
}

void TRenderPreview::ZoomOut() {
  if (zoom > MinZoom)
    SetZoomFactor(zoom - ZoomStep);
}

QSizeF TRenderPreview::PagePixels(double percent) const {
  QSizeF inches(8.5, 11);
  if (currentPage >= 1 && currentPage <= PageCount())
    inches = document->PageSizeInches(currentPage - 1);
  return QSizeF(inches.width() * sheet->logicalDpiX() * percent / 100.0,
                inches.height() * sheet->logicalDpiY() * percent / 100.0);
}

double TRenderPreview::ZoomPage() const {
  const QSize room = scrollBox->maximumViewportSize();
  const QSizeF page = PagePixels(100);
  // Desk and shadow keep their pixels at every zoom, so they come off before dividing. A 1000 by
  // 800 view, shadow 4 and a page of 816 by 1056 give 964 / 816 = 1.18 and 764 / 1056 = 0.72:
  // about 72 percent.
  const double around = 2 * TPreviewSheet::DeskMargin + shadowDepth;
  const double zx = (room.width() - around) / page.width();
  const double zy = (room.height() - around) / page.height();
  return std::clamp(100 * std::min(zx, zy), MinZoom, MaxZoom);
}

double TRenderPreview::ZoomPageWidth() const {
  const QSize room = scrollBox->maximumViewportSize();
  const QSizeF page = PagePixels(100);
  const double around = 2 * TPreviewSheet::DeskMargin + shadowDepth;
  double z = (room.width() - around) / page.width();
  // A page taller than the view brings the vertical scroll bar, which takes its share of the width.
  if (page.height() * z + around > room.height())
    z = (room.width() - scrollBox->verticalScrollBar()->sizeHint().width() - around) / page.width();
  return std::clamp(100 * z, MinZoom, MaxZoom);
}

void TRenderPreview::RedrawPage() {
  sheet->update();
}

void TRenderPreview::UpdateSheetSize() {
  const QSizeF page = PagePixels(zoom);
  const int around = 2 * TPreviewSheet::DeskMargin + shadowDepth;
  // Rounds as paintEvent does, so that the painted page and its shadow fit the widget.
  sheet->setFixedSize(int(page.width() + 0.5) + around, int(page.height() + 0.5) + around);
}

void TRenderPreview::Scroll(TScroll how) {
  QScrollBar* v = scrollBox->verticalScrollBar();
  QScrollBar* h = scrollBox->horizontalScrollBar();
  switch (how) {
  case TScroll::LineUp:
    if (v->value() <= v->minimum() && currentPage > 1) {
      ShowPage(currentPage - 1);
      // Read after ShowPage, so that the maximum is that of the new page: reading upwards goes on
      // at its bottom.
      v->setValue(v->maximum());
    } else {
      v->setValue(v->value() - v->singleStep());
    }
    break;
  case TScroll::LineDown:
    // When the page fits the view, the bar's minimum and maximum are equal and each line step
    // turns a page.
    if (v->value() >= v->maximum() && currentPage < PageCount()) {
      ShowPage(currentPage + 1);
      v->setValue(v->minimum());
    } else {
      v->setValue(v->value() + v->singleStep());
    }
    break;
  case TScroll::PageUp:
    v->setValue(v->value() - v->pageStep());
    break;
  case TScroll::PageDown:
    v->setValue(v->value() + v->pageStep());
    break;
  case TScroll::Top:
    v->setValue(v->minimum());
    break;
  case TScroll::Bottom:
    v->setValue(v->maximum());
    break;
  case TScroll::LineLeft:
    h->setValue(h->value() - h->singleStep());
    break;
  case TScroll::LineRight:
    h->setValue(h->value() + h->singleStep());
    break;
  case TScroll::PageLeft:
    h->setValue(h->value() - h->pageStep());
    break;
  case TScroll::PageRight:
    h->setValue(h->value() + h->pageStep());
    break;
  }
}

void TPreviewSheet::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), kDeskColor);
  const QSizeF size = renderer.PagePixels(renderer.zoom);
  const QRectF page(DeskMargin, DeskMargin, int(size.width() + 0.5), int(size.height() + 0.5));
  const int depth = renderer.shadowDepth;
  // A soft edge under the hard shadow of the given depth, as paper lying on a desk.
  for (int spread = 3; spread >= 1; --spread)
    painter.fillRect(page.adjusted(depth - spread, depth - spread, depth + spread, depth + spread),
                     QColor(0, 0, 0, 18));
  painter.fillRect(page.translated(depth, depth), kShadowColor);
  painter.fillRect(page, Qt::white);
  // PaintPage throws for a page out of range; with no page the sheet just stays white.
  if (renderer.currentPage >= 1 && renderer.currentPage <= renderer.PageCount()) {
    painter.setClipRect(page.intersected(QRectF(event->rect())));
    renderer.document->PaintPage(painter, renderer.currentPage - 1, page);
  }
}
