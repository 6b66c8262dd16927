// Web pages of a report: every page of the report as a white sheet in one HTML file, with its text,
// underlining, lines and shading at their places. The file prints one sheet per paper page.
#pragma once

#include <QByteArray>
#include <QString>

class TReportDocument;

class TRenderHTML {
public:
  // The HTML text of the whole report.
  static QByteArray Html(const TReportDocument& document);
  // Writes it to a file, whole or not at all: an ERptError when the file cannot be written, and an
  // existing file of that name is then left as it was.
  static void Write(const TReportDocument& document, const QString& fileName);
};
