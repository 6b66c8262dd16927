// The screen renderer of the preview window: keeps the loaded report, the page shown and the zoom,
// and draws the page as a white sheet with a drop shadow on a grey desk inside a scrolling area.
// The page's vector content is painted at the zoom itself, so text stays sharp at every zoom.
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>
#include <memory>

class QScrollArea;
class TReportDocument;
class TPreviewSheet;

class TRenderPreview : public QObject {
  Q_OBJECT
public:
  static constexpr double MinZoom = 10;
  static constexpr double MaxZoom = 200;
  static constexpr double ZoomStep = 10;

  TRenderPreview(QScrollArea* scrollBox, double zoom, int shadowDepth);
  ~TRenderPreview() override;

  // Reads a report file and shows its first page. On an error (ERptError) the report shown before
  // stays as it was.
  void Load(const QString& fileName);
  const TReportDocument* Document() const { return document.get(); }
  QString FileName() const { return fileName; }

  int PageCount() const;
  int CurrentPage() const { return currentPage; }
  // Shows page n (1..PageCount); other numbers change nothing.
  void ShowPage(int page);
  // Next and previous page, wrapping around at the ends when the report has two pages or more.
  void NextPage();
  void PrevPage();

  double ZoomFactor() const { return zoom; }
  // Sets the zoom in percent, held within MinZoom..MaxZoom; the page is drawn again. The spot of
  // the page in the middle of the view stays there.
  void SetZoomFactor(double percent);
  // Sets the zoom to the page's width, keeping the spot of the page at the top of the view there
  // (the top of the page when it began below the view's top), so that the place read stays.
  void ZoomToPageWidth();
  void ZoomIn();
  void ZoomOut();
  // The zoom at which the whole page, or the page's width, fits into the scrolling area.
  double ZoomPage() const;
  double ZoomPageWidth() const;
  void RedrawPage();

  // Scrolling of the view, as the keys of the window ask for it.
  enum class TScroll {
    LineUp,
    LineDown,
    PageUp,
    PageDown,
    Top,
    Bottom,
    LineLeft,
    LineRight,
    PageLeft,
    PageRight
  };
  void Scroll(TScroll how);

  // Size of the page in device-independent pixels at a zoom.
  QSizeF PagePixels(double percent) const;

signals:
  void pageChanged();
  void zoomChanged();

private:
  friend class TPreviewSheet;
  void UpdateSheetSize();
  QScrollArea* scrollBox;
  TPreviewSheet* sheet;
  std::unique_ptr<TReportDocument> document;
  QString fileName;
  int currentPage = 0;
  double zoom;
  int shadowDepth;
};

// The widget inside the scrolling area on which the current page is painted.
class TPreviewSheet : public QWidget {
  Q_OBJECT
public:
  // Grey desk around the sheet, in pixels.
  static constexpr int DeskMargin = 16;
  explicit TPreviewSheet(TRenderPreview& renderer) : renderer(renderer) {}

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  TRenderPreview& renderer;
};
