// The report engine: the drawing operations a report's code uses, and the order in which a run
// calls the report's events. Positions are inches from the top left corner of the sheet. What is
// drawn becomes the pages of a TReportDocument; the writers (rptFilers.h) turn those pages into a
// report file, a text file, a PDF file or printed paper.
#pragma once

#include "printing/rptDocument.h"

#include <QSizeF>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QPrinter;

// Justification of text in a tab stop.
enum TPrintJustify { pjCenter, pjLeft, pjRight };

// Edge lines of a tab stop's cell.
enum TBoxLines : int { blNone = 0, blLeft = 1, blRight = 2, blTop = 4, blBottom = 8, blAll = 15 };

// The position of a tab stop that begins where the previous stop of its list ends.
constexpr double kTabAfterPrevious = -1.0;

struct TTabStop {
  double position = 0;            // inches from the left edge of the paper
  TPrintJustify justify = pjLeft; //
  double width = 0;               // inches
  int margin = 0;        // distance of left or right justified text from the edge, 1/100 inch
  int boxLines = blNone; // TBoxLines combined
  int shade = 0;         // cell fill, 0 (none) to 100 (black)
};

// Page size and margins of a run (inches), and the title the pages carry.
struct TReportSetup {
  QSizeF paper{8.5, 11.0};
  double marginLeft = 0.5, marginRight = 0.5, marginTop = 1.0, marginBottom = 1.0;
  QString title = QStringLiteral("Rovanta Report");
};

// The paper of the system's default printer in portrait; Letter when there is no printer.
QSizeF DefaultPaperSize();
// The paper chosen for a printer, in portrait.
QSizeF PrinterPaperSize(const QPrinter& printer);

class TBaseReport;

// What a report implements. A run calls BeforePrint once, PrintHeader at the start of every page,
// Print once for the whole body (which starts new pages itself with NextPage), PrintFooter at the
// end of every page, and AfterPrint once at the end, also after an error.
class TReportEvents {
public:
  virtual ~TReportEvents() = default;
  virtual void BeforePrint(TBaseReport&) {}
  virtual void PrintHeader(TBaseReport&) {}
  virtual void Print(TBaseReport& report) = 0;
  virtual void PrintFooter(TBaseReport&) {}
  virtual void AfterPrint(TBaseReport&) {}
};

// How a run measures text: by the metrics of the selected font (report files, print, PDF) or on a
// fixed character grid (text files). Both go down the page by the font's line spacing, so both
// give the same pages; the grid counts a text's width in characters.
enum class TReportMeasure { FontMetrics, CharacterGrid };

class TBaseReport {
public:
  explicit TBaseReport(const TReportSetup& setup = TReportSetup(),
                       TReportMeasure measure = TReportMeasure::FontMetrics);
  ~TBaseReport();
  TBaseReport(const TBaseReport&) = delete;
  TBaseReport& operator=(const TBaseReport&) = delete;

  // Characters per inch and lines per inch of the character grid.
  static constexpr double kGridCharsPerInch = 10;
  static constexpr double kGridLinesPerInch = 6;

  // ----- drawing operations -----
  void SelectFont(const QString& name, double points);
  void SetUnderline(bool on);
  void MarginTop(double inches);
  double MarginTop() const { return marginTop; }
  void MarginBottom(double inches);
  double MarginBottom() const { return marginBottom; }
  double MarginLeft() const { return setup.marginLeft; }
  double MarginRight() const { return setup.marginRight; }
  void GoToFirstLine();
  void NextLine();
  void NextPage();
  int RemainingLines() const;
  double PaperWidth() const { return setup.paper.width(); }
  double PaperHeight() const { return setup.paper.height(); }
  void PrintCentred(const QString& text, double x);
  void PrintLeftAt(const QString& text, double x);
  void PrintRightAt(const QString& text, double x);
  void PrintFooterText(const QString& text);
  void SetTabStop(double position, TPrintJustify justify, double width, int margin, int boxLines,
                  int shade);
  void ClearTabStops();
  void SaveTabStops(int list);
  void RestoreTabStops(int list);
  void PrintInTab(const QString& text);
  int PageNumber() const { return pageNumber; }

  // ----- what the drawing code may ask besides -----
  double LineHeight() const;                   // of the current font, inches
  double TextWidth(const QString& text) const; // in the current font, inches
  double LineTop() const { return lineTop; }   // top of the current line, inches
  const std::vector<TTabStop>& TabStops() const { return tabs; }
  TReportMeasure Measure() const { return measure; }

  // ----- the run -----
  // Runs the events in their order on fresh pages. `output` gets the pages drawn, all of them or,
  // after an error, those drawn so far (the current page closed with its footer; nothing when no
  // page was begun); then AfterPrint runs; then the first error, if any, goes on to the caller.
  void Run(TReportEvents& events, const std::function<void(const TReportDocument&)>& output);
  const TReportDocument& Document() const { return document; }

private:
  struct TFontState;
  void StartPage();
  void EndPage();
  void AddText(const QString& text, double x);
  // The text in a tab stop's cell, placed by the stop's justification and margin.
  void PrintJustified(const QString& text, const TTabStop& stop, double margin);
  // An item given by two corners (a line's ends, a shaded cell's corners).
  TReportItem& AddCorners(TReportItemKind kind, double x1, double y1, double x2, double y2);
  void AddLine(double x1, double y1, double x2, double y2);
  void AddShade(double x1, double y1, double x2, double y2, int shade);
  double Ascent() const;
  const TReportFontMetrics& Metrics() const;
  TReportPage& CurrentPage();

  TReportSetup setup;
  TReportMeasure measure;
  TReportDocument document;
  double marginTop, marginBottom;
  double lineTop = 0;
  int pageNumber = 0;
  bool pageOpen = false;
  bool inFooter = false;
  TReportEvents* events = nullptr;

  QString fontName = QStringLiteral("Arial");
  double fontPoints = 10;
  bool underline = false;
  mutable std::unique_ptr<TReportFontMetrics> metrics;

  std::vector<TTabStop> tabs;
  std::size_t nextTab = 0;
  std::array<std::vector<TTabStop>, 10> savedTabs;
};
