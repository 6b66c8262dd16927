/*
 * Turns the drawing calls of report handlers into a document of pages whose items sit at whole
 * units. Run calls the handlers in order: BeforePrint, a first page with its header, Print and the
 * last footer; then it hands the document to the output and ends with AfterPrint. The drawing
 * calls work in inches from a shared cursor, lineTop, and the next tab stop, and positions become
 * units only when an item is stored. The selected font decides line height and text size, so it
 * must be chosen before measuring or printing.
 */
#include "printing/rptEngine.h"

#include "printing/rptError.h"

#include <QCoreApplication>
#include <QFont>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>
#include <exception>

namespace {

// Pen width of box lines: 1/100 inch.
constexpr int32_t kBoxLineWidth = kReportUnitsPerInch / 100;

// The limit of 1000 inches is 7.2 million units, well inside int32_t, and the test also stops NaN
// and infinity, whose cast would be undefined. 8.5 inches give 61200.
int32_t Units(double inches) {
  const double u = std::round(inches * kReportUnitsPerInch);
  if (!std::isfinite(u) || std::fabs(u) > 1000.0 * kReportUnitsPerInch)
    throw ERptError(
        QCoreApplication::translate("ERptError", "A report position lies far outside the page."));
  return static_cast<int32_t>(u);
}

QSizeF Portrait(QSizeF size) {
  return size.width() > size.height() ? size.transposed() : size;
}

} // namespace

QSizeF DefaultPaperSize() {
  const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  if (printer.isNull())
    return QSizeF(8.5, 11.0);
  const QSizeF size = printer.defaultPageSize().size(QPageSize::Inch);
  return size.isValid() && !size.isEmpty() ? Portrait(size) : QSizeF(8.5, 11.0);
}

QSizeF PrinterPaperSize(const QPrinter& printer) {
  const QSizeF size = printer.pageLayout().pageSize().size(QPageSize::Inch);
  return size.isValid() && !size.isEmpty() ? Portrait(size) : QSizeF(8.5, 11.0);
}

TBaseReport::TBaseReport(const TReportSetup& setup, TReportMeasure measure)
    : setup(setup), measure(measure), marginTop(setup.marginTop), marginBottom(setup.marginBottom) {
  if (!(setup.paper.width() > 0 && setup.paper.height() > 0 && setup.paper.width() <= 200 &&
        setup.paper.height() <= 200))
    throw ERptError(
        QCoreApplication::translate("ERptError", "The paper size of the report is not usable."));
  document.SetTitle(setup.title);
}

TBaseReport::~TBaseReport() = default;

// ----- fonts and measures -----

void TBaseReport::SelectFont(const QString& name, double points) {
  // Below 600 points the size in units is at most 60000 and fits the uint16_t of a text item.
  if (name.isEmpty() || !(points > 0 && points < 600))
    throw ERptError(
        QCoreApplication::translate("ERptError", "The report font \"%1\" %2 cannot be used.")
            .arg(name)
            .arg(points));
  if (name != fontName || points != fontPoints)
    metrics.reset();
  fontName = name;
  fontPoints = points;
}

void TBaseReport::SetUnderline(bool on) {
  underline = on;
}

// Built on first use and kept until SelectFont changes name or size; the reference must not be
// held beyond such a change.
const TReportFontMetrics& TBaseReport::Metrics() const {
  if (!metrics)
    metrics = std::make_unique<TReportFontMetrics>(
        ReportFont(fontName, static_cast<int>(std::lround(fontPoints * 100))));
  return *metrics;
}

double TBaseReport::LineHeight() const {
  // The character grid keeps the lines of the font, so that a text file breaks its pages where
  // the preview and the print do; only widths are counted in grid characters.
  return Metrics().LineSpacing() / kReportUnitsPerInch;
}

double TBaseReport::Ascent() const {
  // On the grid a text's position is its line's top, which names the text line it goes to.
  if (measure == TReportMeasure::CharacterGrid)
    return 0;
  return Metrics().Ascent() / kReportUnitsPerInch;
}

double TBaseReport::TextWidth(const QString& text) const {
  // Counts code points, not QChars, so a character stored as a surrogate pair takes one grid place
  // instead of two.
  if (measure == TReportMeasure::CharacterGrid)
    return static_cast<double>(text.toUcs4().size()) / kGridCharsPerInch;
  return Metrics().Width(text) / kReportUnitsPerInch;
}

// ----- cursor and pages -----

void TBaseReport::MarginTop(double inches) {
  // Moves nothing on the line in hand: the value is read at the next GoToFirstLine or StartPage.
  marginTop = inches;
}
void TBaseReport::MarginBottom(double inches) {
  marginBottom = inches;
}

void TBaseReport::GoToFirstLine() {
  lineTop = marginTop;
  nextTab = 0;
}

void TBaseReport::NextLine() {
  lineTop += LineHeight();
  nextTab = 0;
}

int TBaseReport::RemainingLines() const {
  const double room = PaperHeight() - marginBottom - lineTop;
  if (room <= 0)
    return 0;
  // The line at lineTop counts as free. The small addition keeps a quotient such as 53.9999999999,
  // meant as 54, from losing a line.
  return static_cast<int>(std::floor(room / LineHeight() + 1e-9));
}

TReportPage& TBaseReport::CurrentPage() {
  if (!pageOpen)
    throw ERptError(
        QCoreApplication::translate("ERptError", "The report draws outside of a page."));
  return document.Pages().back();
}

void TBaseReport::StartPage() {
  TReportPage page;
  page.width = Units(PaperWidth());
  page.height = Units(PaperHeight());
  document.Pages().push_back(std::move(page));
  // Set before PrintHeader, whose text goes through CurrentPage and would otherwise be an error.
  pageOpen = true;
  ++pageNumber;
  lineTop = marginTop;
  nextTab = 0;
  events->PrintHeader(*this);
}

void TBaseReport::EndPage() {
  // While this is set NextPage refuses to run, since a page change asked for by the footer would
  // call the footer again.
  inFooter = true;
  try {
    events->PrintFooter(*this);
  } catch (...) {
    inFooter = false;
    pageOpen = false;
    throw;
  }
  inFooter = false;
  pageOpen = false;
}

void TBaseReport::NextPage() {
  if (!events || inFooter)
    throw ERptError(QCoreApplication::translate("ERptError", "A new page cannot be started here."));
  EndPage();
  StartPage();
}

// ----- text -----

void TBaseReport::AddText(const QString& text, double x) {
  if (text.isEmpty())
    return;
  TReportPage& page = CurrentPage();
  TReportItem item;
  item.kind = TReportItemKind::Text;
  item.x = Units(x);
  item.y = Units(lineTop + Ascent());
  item.font = document.FontIndex(fontName);
  // Rounded as in Metrics, so the text is drawn at the size it was measured in.
  item.size = static_cast<uint16_t>(std::lround(fontPoints * 100));
  item.flags = underline ? kReportTextUnderline : 0;
  item.text = text;
  page.items.push_back(std::move(item));
}

void TBaseReport::PrintLeftAt(const QString& text, double x) {
  AddText(text, x);
}

void TBaseReport::PrintRightAt(const QString& text, double x) {
  AddText(text, x - TextWidth(text));
}

void TBaseReport::PrintCentred(const QString& text, double x) {
  AddText(text, x - TextWidth(text) / 2);
}

void TBaseReport::PrintFooterText(const QString& text) {
  const double saved = lineTop;
  // The last line above the bottom margin. The old line top is put back on both ways out, so body
  // text goes on where it was.
  lineTop = PaperHeight() - marginBottom - LineHeight();
  const double middle = (MarginLeft() + PaperWidth() - MarginRight()) / 2;
  try {
    PrintCentred(text, middle);
  } catch (...) {
    lineTop = saved;
    throw;
  }
  lineTop = saved;
}

// ----- tab stops -----

void TBaseReport::SetTabStop(double position, TPrintJustify justify, double width, int margin,
                             int boxLines, int shade) {
  TTabStop stop;
  // Joins the new stop to the right edge of the last one: after a stop at 1 with width 2 it starts
  // at 3.
  if (position == kTabAfterPrevious)
    position = tabs.empty() ? MarginLeft() : tabs.back().position + tabs.back().width;
  stop.position = position;
  stop.justify = justify;
  stop.width = std::max(0.0, width);
  stop.margin = margin;
  stop.boxLines = boxLines & blAll;
  stop.shade = std::clamp(shade, 0, 100);
  tabs.push_back(stop);
}

void TBaseReport::ClearTabStops() {
  tabs.clear();
  nextTab = 0;
}

static std::size_t TabListIndex(int list) {
  if (list < 1 || list > 10)
    throw ERptError(QCoreApplication::translate("ERptError",
                                                "There is no tab stop list %1 (lists are 1 to 10).")
                        .arg(list));
  return static_cast<std::size_t>(list - 1);
}

void TBaseReport::SaveTabStops(int list) {
  const std::size_t at = TabListIndex(list);
  // Saving with no stops set leaves what the list held before.
  if (!tabs.empty())
    savedTabs[at] = tabs;
}

void TBaseReport::RestoreTabStops(int list) {
  tabs = savedTabs[TabListIndex(list)];
  nextTab = 0;
}

// The margin counts on the aligned side only: with a stop at 1, width 2 and margin 0.05, left text
// begins at 1.05, right text ends at 2.95 and centred text has its middle at 2.
void TBaseReport::PrintJustified(const QString& text, const TTabStop& stop, double margin) {
  switch (stop.justify) {
  case pjLeft:
    PrintLeftAt(text, stop.position + margin);
    break;
  case pjRight:
    PrintRightAt(text, stop.position + stop.width - margin);
    break;
  case pjCenter:
    PrintCentred(text, stop.position + stop.width / 2);
    break;
  }
}

void TBaseReport::PrintInTab(const QString& text) {
  if (nextTab >= tabs.size())
    return; // more cells than stops: the text has nowhere to go
  const TTabStop stop = tabs[nextTab++];
  const double left = stop.position, right = stop.position + stop.width;
  // Taken before the font may shrink, so shade and box keep the height of the full-size line.
  // Shade is added first and box lines last, since items are painted in list order.
  const double top = lineTop, bottom = lineTop + LineHeight();
  if (stop.shade > 0)
    AddShade(left, top, right, bottom, stop.shade);
  const double margin = stop.margin / 100.0;
  // A text wider than its cell (a 17-character VIN, a long name) is drawn smaller, down to half
  // the size and in quarter points, on the line's own baseline, rather than running over the
  // next cell. The character grid keeps its own rule for overlaps.
  const double room = stop.width - 2 * margin;
  // At 10 points, with text 1.3 inches wide and room for 1, the fit is 7.69, rounded down to 7.5.
  // Room for 0.4 would give 3, so the lower bound of 5 applies and the text runs over.
  double fitted = fontPoints;
  if (measure == TReportMeasure::FontMetrics && room > 0 && !text.isEmpty()) {
    const double width = TextWidth(text);
    if (width > room)
      fitted = std::max(std::floor(fontPoints * room / width * 4) / 4,
                        std::ceil(fontPoints / 2 * 4) / 4);
  }
  if (fitted < fontPoints) {
    // A destructor puts size and line top back, so this happens also when printing the text
    // throws.
    struct TPutBack {
      TBaseReport& report;
      const double points, top;
      ~TPutBack() {
        report.lineTop = top;
        report.SelectFont(report.fontName, points);
      }
    } putBack{*this, fontPoints, lineTop};
    // Ascent depends on the selected font, so the baseline is worked out before SelectFont. Line
    // top 2.00 and ascent 0.13 give 2.13; a smaller ascent of 0.10 then moves the line top to
    // 2.03.
    const double baseline = lineTop + Ascent();
    SelectFont(fontName, fitted);
    lineTop = baseline - Ascent();
    PrintJustified(text, stop, margin);
  } else {
    PrintJustified(text, stop, margin);
  }
  if (stop.boxLines & blLeft)
    AddLine(left, top, left, bottom);
  if (stop.boxLines & blRight)
    AddLine(right, top, right, bottom);
  if (stop.boxLines & blTop)
    AddLine(left, top, right, top);
  if (stop.boxLines & blBottom)
    AddLine(left, bottom, right, bottom);
}

TReportItem& TBaseReport::AddCorners(TReportItemKind kind, double x1, double y1, double x2,
                                     double y2) {
  TReportItem item;
  item.kind = kind;
  item.x = Units(x1);
  item.y = Units(y1);
  item.x2 = Units(x2);
  item.y2 = Units(y2);
  // The returned reference holds only until the next item is added, as the vector may move its
  // items.
  return CurrentPage().items.emplace_back(std::move(item));
}

void TBaseReport::AddLine(double x1, double y1, double x2, double y2) {
  AddCorners(TReportItemKind::Line, x1, y1, x2, y2).size = kBoxLineWidth;
}

void TBaseReport::AddShade(double x1, double y1, double x2, double y2, int shade) {
  AddCorners(TReportItemKind::Shade, x1, y1, x2, y2).shade = static_cast<uint8_t>(shade);
}

// ----- the run -----

void TBaseReport::Run(TReportEvents& reportEvents,
                      const std::function<void(const TReportDocument&)>& output) {
  if (events)
    throw ERptError(QCoreApplication::translate("ERptError", "The report is already running."));
  events = &reportEvents;
  document.Pages().clear();
  pageNumber = 0;
  pageOpen = false;
  marginTop = setup.marginTop;
  marginBottom = setup.marginBottom;

  // Later stages still run after a failure; the first exception is kept and thrown at the end, the
  // others are dropped.
  std::exception_ptr failure;
  auto keepFirst = [&failure] {
    if (!failure)
      failure = std::current_exception();
  };
  try {
    events->BeforePrint(*this);
    StartPage();
    events->Print(*this);
    EndPage();
  } catch (...) {
    keepFirst();
    // The page in hand still gets its footer, unless the footer itself failed.
    if (pageOpen && !inFooter) {
      try {
        EndPage();
      } catch (...) {
      }
    }
    pageOpen = false;
    inFooter = false;
  }
  // A run that failed before its first page has nothing to write.
  if (!document.Pages().empty()) {
    // Also reached after a failure, so the pages made until then still go out.
    try {
      output(document);
    } catch (...) {
      keepFirst();
    }
  }
  try {
    events->AfterPrint(*this);
  } catch (...) {
    keepFirst();
  }
  // Cleared before the throw, so that the report can be run again.
  events = nullptr;
  if (failure)
    std::rethrow_exception(failure);
}
