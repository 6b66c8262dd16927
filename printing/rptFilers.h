// The writers of a report run. Each runs the report's events on the engine and puts the pages
// somewhere: a report file (TReportFiler), a text file on a character grid (TTextFiler), a PDF file
// (TPdfFiler). TFilePrinter prints a report file on a printer. Every file is written whole or not
// at all: a file that cannot be created is an error before the report runs, and a failure later
// leaves the file as it was.
#pragma once

#include "printing/rptEngine.h"

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <functional>

class QPainter;
class QPrinter;

// Drawing of a caller's own on a finished page, after the page's items: the painter, the page
// (from 0) and the page's place on the device, as the page's items were drawn into it.
using TPageOverlay = std::function<void(QPainter& painter, int page, const QRectF& target)>;

class TReportFiler {
public:
  QString FileName;
  TReportSetup Setup;
  // Runs the report and writes its pages to FileName (after an error, the pages drawn so far).
  void Execute(TReportEvents& events);
  // The pages of the last run.
  const TReportDocument& Document() const { return document; }

private:
  TReportDocument document;
};

class TTextFiler {
public:
  QString FileName;
  TReportSetup Setup;
  // Runs the report on the character grid and writes the text file.
  void Execute(TReportEvents& events);
  // The text of pages laid out on the character grid (10 characters, 6 lines per inch): each line
  // of the page is one text line, and the room between two lines gives as many empty text lines
  // as fit in it; every line ends with CR LF and every page with a form feed. A piece that would
  // start left of the end of the one before it on its line, or right at it, goes after that one
  // with one blank between, and the line grows.
  static QByteArray GridText(const TReportDocument& document);
};

class TPdfFiler {
public:
  QString FileName;
  TReportSetup Setup;
  // Runs the report and writes its pages as a PDF file.
  void Execute(TReportEvents& events);
  // Writes finished pages as a PDF file, each with the overlay drawn on it when one is given.
  static void Write(const TReportDocument& document, const QString& fileName,
                    const TPageOverlay& overlay = {});
};

class TFilePrinter {
public:
  QString FileName;
  // Prints the report file on the printer, with the printer's page range and copies.
  void Execute(QPrinter& printer) const;
  static void Print(const TReportDocument& document, QPrinter& printer,
                    const TPageOverlay& overlay = {});
};

enum class TReportFormat { ReportFile, Text, Pdf };

// The format a file name asks for: ".txt" text, ".pdf" PDF, anything else a report file.
TReportFormat ReportFormatOf(const QString& path);

// Runs the report into a file of the format, on paper of the given size. The file is written whole
// or not at all (after an error in the body: the pages drawn so far); errors go on to the caller.
void WriteReport(TReportEvents& report, TReportFormat format, const QString& path,
                 QSizeF paper = DefaultPaperSize());
