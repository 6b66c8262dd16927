/*
 * Turns a report's finished pages into a report file, a text file, a PDF file or printed sheets.
 * For a file, the target is opened first, then TBaseReport::Run fires the report's events and
 * hands the drawn pages to a callback, which writes and commits them. Since Run calls that
 * callback after a failed report too, a file can hold just the pages drawn before the error, which
 * then still reaches the caller. Printing works on a document that is already complete and runs no
 * events. WriteReport ties a format to its filer, and ReportFormatOf picks the format from a file
 * name.
 */
#include "printing/rptFilers.h"

#include "printing/rptError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace {

// A file written whole or not at all. Opened before the report runs, so that a folder that cannot
// be written is reported before anything happens; committed only when everything was written.
class TOutputFile {
public:
  TOutputFile(const QString& path, const QString& what) : file(path), what(what) {
    if (path.isEmpty())
      throw ERptError(
          QCoreApplication::translate("ERptError", "No name was given for the %1.").arg(what));
    if (!file.open(QIODevice::WriteOnly))
      Fail();
  }
  QIODevice& Device() { return file; }
  void Write(const QByteArray& bytes) {
    if (file.write(bytes) != bytes.size())
      Fail();
  }
  // QSaveFile writes to a temporary file and replaces the target only here. If an object goes out
  // of scope without this call, the temporary file is dropped and an existing target stays as it
  // was.
  void Commit() {
    if (!file.commit())
      Fail();
  }

private:
  [[noreturn]] void Fail() {
    // The reason is taken first because cancelWriting sets an error text of its own.
    const QString reason = file.errorString();
    file.cancelWriting();
    throw ERptError(QCoreApplication::translate("ERptError", "Cannot write the %1 \"%2\": %3")
                        .arg(what, QDir::toNativeSeparators(file.fileName()), reason));
  }
  QSaveFile file;
  QString what;
};

QSizeF PageInches(const TReportPage& page) {
  return QSizeF(double(page.width) / kReportUnitsPerInch,
                double(page.height) / kReportUnitsPerInch);
}

} // namespace

// ----- report file -----

void TReportFiler::Execute(TReportEvents& events) {
  TOutputFile out(FileName, QCoreApplication::translate("ERptError", "report file"));
  TBaseReport report(Setup, TReportMeasure::FontMetrics);
  // Cleared before the run, so that a run which fails before the callback does not leave the pages
  // of an earlier one here.
  document = TReportDocument();
  report.Run(events, [&](const TReportDocument& pages) {
    document = pages;
    out.Write(document.ToBytes());
    out.Commit();
  });
}

// ----- text file -----

QByteArray TTextFiler::GridText(const TReportDocument& document) {
  // Only text items reach the grid; lines and shades have no counterpart in it. Lines are placed
  // first, from the sorted distinct y positions, because items need not come in order down the
  // page; then each item is put into its row.
  QByteArray text;
  for (const TReportPage& page : document.Pages()) {
    struct TRow {
      QString text;
      int next = 1; // column after the last piece
    };
    const auto gridLines = [](double units) {
      return std::lround(units * TBaseReport::kGridLinesPerInch / kReportUnitsPerInch);
    };
    // The text line of each line position of the page: the first where its position puts it, each
    // further one below the one before by the room between them, at least one line.
    std::vector<int32_t> tops;
    for (const TReportItem& item : page.items)
      if (item.kind == TReportItemKind::Text && !item.text.isEmpty())
        tops.push_back(item.y);
    std::sort(tops.begin(), tops.end());
    tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
    std::map<int32_t, long> lineOf;
    long line = 0;
    for (std::size_t i = 0; i < tops.size(); ++i) {
      line = (i == 0 || line < 1) ? gridLines(tops[i]) + 1
                                  : line + std::max(1L, gridLines(double(tops[i]) - tops[i - 1]));
      lineOf[tops[i]] = line;
    }
    std::vector<TRow> rows;
    for (const TReportItem& item : page.items) {
      if (item.kind != TReportItemKind::Text || item.text.isEmpty())
        continue;
      const long row = lineOf[item.y];
      auto column = static_cast<long>(
          std::lround(item.x * TBaseReport::kGridCharsPerInch / kReportUnitsPerInch) + 1);
      // Counted in code points, so a character that takes two UTF-16 units still fills one column.
      QList<uint> characters = item.text.toUcs4();
      if (column < 1) { // starts left of the paper: what lies there is cut
        // At 10 characters per inch, x = -0.3 inch gives column -2, so the first 3 characters are
        // cut and the rest starts in column 1.
        characters.remove(0, std::min<qsizetype>(characters.size(), 1 - column));
        column = 1;
      }
      if (row < 1 || characters.isEmpty())
        continue;
      if (static_cast<std::size_t>(row) > rows.size())
        rows.resize(static_cast<std::size_t>(row));
      TRow& at = rows[static_cast<std::size_t>(row - 1)];
      // Pieces of a row never overwrite or touch each other. After "Total" in column 6 the next
      // free column is 11; a piece meant for column 9 moves to 12, which leaves one blank.
      if (!at.text.isEmpty() && column <= at.next)
        column = at.next + 1;
      at.text += QString(static_cast<qsizetype>(column - at.next), QLatin1Char(' '));
      at.text += QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()),
                                   characters.size());
      at.next = static_cast<int>(column + characters.size());
    }
    for (const TRow& row : rows) {
      text += row.text.toUtf8();
      text += "\r\n";
    }
    // Ends each page, the last one included.
    text += '\f';
  }
  return text;
}

void TTextFiler::Execute(TReportEvents& events) {
  TOutputFile out(FileName, QCoreApplication::translate("ERptError", "text file"));
  TBaseReport report(Setup, TReportMeasure::CharacterGrid);
  report.Run(events, [&](const TReportDocument& pages) {
    out.Write(GridText(pages));
    out.Commit();
  });
}

// ----- PDF -----

static void WritePdf(const TReportDocument& document, TOutputFile& out,
                     const TPageOverlay& overlay = {}) {
  if (document.PageCount() == 0)
    throw ERptError(QCoreApplication::translate("ERptError", "The report has no pages to write."));
  QPdfWriter writer(&out.Device());
  // One device unit is then one report unit, so page sizes serve directly as the target rectangle.
  writer.setResolution(kReportUnitsPerInch);
  writer.setTitle(document.Title());
  writer.setCreator(QStringLiteral("Rovanta"));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  writer.setPageSize(QPageSize(PageInches(document.Pages()[0]), QPageSize::Inch));
  QPainter painter;
  if (!painter.begin(&writer))
    throw ERptError(QCoreApplication::translate("ERptError", "The PDF file cannot be started."));
  for (int p = 0; p < document.PageCount(); ++p) {
    const TReportPage& page = document.Pages()[static_cast<std::size_t>(p)];
    if (p > 0) {
      // A new size applies from the next page on, so it has to be set before newPage; the first
      // page's size is set before the painter begins.
      writer.setPageSize(QPageSize(PageInches(page), QPageSize::Inch));
      writer.newPage();
    }
    const QRectF target(0, 0, page.width, page.height);
    document.PaintPageContent(painter, p, target);
    if (overlay)
      overlay(painter, p, target);
  }
  // Ending the painter writes the closing part of the PDF, so it must come before the commit.
  painter.end();
  out.Commit();
}

void TPdfFiler::Write(const TReportDocument& document, const QString& fileName,
                      const TPageOverlay& overlay) {
  TOutputFile out(fileName, QCoreApplication::translate("ERptError", "PDF file"));
  WritePdf(document, out, overlay);
}

void TPdfFiler::Execute(TReportEvents& events) {
  TOutputFile out(FileName, QCoreApplication::translate("ERptError", "PDF file"));
  TBaseReport report(Setup, TReportMeasure::FontMetrics);
  report.Run(events, [&](const TReportDocument& pages) { WritePdf(pages, out); });
}

// ----- printer -----

void TFilePrinter::Execute(QPrinter& printer) const {
  Print(TReportDocument::Load(FileName), printer);
}

void TFilePrinter::Print(const TReportDocument& document, QPrinter& printer,
                         const TPageOverlay& overlay) {
  if (document.PageCount() == 0)
    return;
  int first = 1, last = document.PageCount();
  // Page numbers count from 1 and are clipped to the document: 8 to 20 of 10 pages prints 8 to 10.
  // An end before the start prints the start page alone, and a start past the last page prints
  // nothing.
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    first = std::max(first, printer.fromPage());
    last = std::min(last, std::max(printer.toPage(), printer.fromPage()));
  }
  if (first > last)
    return;
  // Where the printer cannot make the copies itself, the pages are sent as often as asked.
  const int rounds = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
  // Puts the origin at the corner of the paper instead of the printable area, which the scaling by
  // paperRect below relies on.
  printer.setFullPage(true);
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setDocName(document.Title());
  QPainter painter;
  if (!painter.begin(&printer))
    throw ERptError(QCoreApplication::translate("ERptError", "The printer cannot be started."));
  bool firstSheet = true;
  for (int round = 0; round < rounds; ++round) {
    for (int p = first; p <= last; ++p) {
      // The painter's begin already opened the first sheet; asking for a page there would put out
      // a blank one.
      if (!firstSheet && !printer.newPage())
        throw ERptError(
            QCoreApplication::translate("ERptError", "The printer does not take another page."));
      firstSheet = false;
      // The page keeps its proportions and sits in the top left corner of the sheet.
      const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
      const QSizeF inches = document.PageSizeInches(p - 1);
      // Device pixels per inch of the page, by the tighter side. A Letter page on 5.5 x 8.5 inch
      // paper at 600 dpi gives min(3300 / 8.5, 5100 / 11), about 388, so it fills the width and
      // leaves room below.
      const double scale =
          std::min(paper.width() / inches.width(), paper.height() / inches.height());
      const QRectF target(0, 0, inches.width() * scale, inches.height() * scale);
      document.PaintPageContent(painter, p - 1, target);
      if (overlay)
        overlay(painter, p - 1, target);
    }
  }
  if (!painter.end())
    throw ERptError(
        QCoreApplication::translate("ERptError", "The printer did not finish the report."));
}

// ----- a report into a file of a format -----

TReportFormat ReportFormatOf(const QString& path) {
  // Only the part after the last dot counts, in either case: "list.TXT" is text, while
  // "list.pdf.bak" or a name without a suffix becomes a report file.
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("txt"))
    return TReportFormat::Text;
  if (suffix == QLatin1String("pdf"))
    return TReportFormat::Pdf;
  return TReportFormat::ReportFile;
}

// Works for each filer that has FileName, Setup and Execute; apart from the paper, Setup keeps the
// filer's own defaults.
template <typename TFiler>
static void RunFiler(TReportEvents& report, const QString& path, QSizeF paper) {
  TFiler filer;
  filer.FileName = path;
  filer.Setup.paper = paper;
  filer.Execute(report);
}

void WriteReport(TReportEvents& report, TReportFormat format, const QString& path, QSizeF paper) {
  switch (format) {
  case TReportFormat::ReportFile:
    return RunFiler<TReportFiler>(report, path, paper);
  case TReportFormat::Text:
    return RunFiler<TTextFiler>(report, path, paper);
  case TReportFormat::Pdf:
    return RunFiler<TPdfFiler>(report, path, paper);
  }
}
