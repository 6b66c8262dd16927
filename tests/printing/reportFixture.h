// A small report of known layout for the engine tests and the expected text file: a centred title,
// a boxed and shaded heading row, data rows in tab stops after one another (centred, left and right
// justified), an overwritten notes line, page breaks by RemainingLines and a numbered footer.
#pragma once

#include "printing/rptFilers.h"

#include <QString>
#include <QStringList>
#include <filesystem>
#include <stdexcept>

// An error of the report's own (a table that cannot be read): the engine passes it on as it is.
class EReportBodyError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class TSampleReport : public TReportEvents {
public:
  int rows = 5;
  int failAtRow = -1;   // the body raises an error after drawing this row
  int overwriteRow = 2; // this row's notes line is written over in the text file
  QStringList log;      // events in the order they ran, with the page number where it matters

  void BeforePrint(TBaseReport&) override { log << "before"; }

  void PrintHeader(TBaseReport& r) override {
    log << QStringLiteral("header %1").arg(r.PageNumber());
    r.MarginTop(0.5);
    r.SelectFont("Arial", 10);
    r.GoToFirstLine();
    r.PrintCentred("Sample Report", r.PaperWidth() / 2);
    r.NextLine();
    r.NextLine();
    r.ClearTabStops();
    r.SetTabStop(0.5, pjCenter, 0.8, 0, blAll, 3);
    r.SetTabStop(kTabAfterPrevious, pjCenter, 2.0, 0, blAll, 3);
    r.SetTabStop(kTabAfterPrevious, pjCenter, 0.75, 0, blAll, 3);
    r.PrintInTab("Date");
    r.PrintInTab("Station");
    r.PrintInTab("Miles");
    r.ClearTabStops();
    r.SetTabStop(0.5, pjCenter, 0.8, 3, blNone, 0);
    r.SetTabStop(kTabAfterPrevious, pjLeft, 2.0, 3, blNone, 0);
    r.SetTabStop(kTabAfterPrevious, pjRight, 0.75, 3, blNone, 0);
    r.SaveTabStops(1);
    r.NextLine();
    r.NextLine();
  }

  void Print(TBaseReport& r) override {
    for (int i = 1; i <= rows; ++i) {
      r.RestoreTabStops(1);
      r.PrintInTab(QStringLiteral("01/%1/2004").arg(i, 2, 10, QLatin1Char('0')));
      r.PrintInTab(QStringLiteral("Station %1").arg(i));
      r.PrintInTab(QString::number(i * 100.5, 'f', 2));
      r.NextLine();
      r.NextLine();
      if (i == overwriteRow) {
        r.SetUnderline(true);
        r.PrintLeftAt("Notes: ..........", 0.5);
        r.SetUnderline(false);
        r.PrintLeftAt("changed", 1.2);
        r.NextLine();
      }
      if (i == failAtRow)
        throw EReportBodyError("The fuel table cannot be read.");
      if (r.RemainingLines() < 11)
        r.NextPage();
    }
  }

  void PrintFooter(TBaseReport& r) override {
    log << QStringLiteral("footer %1").arg(r.PageNumber());
    r.MarginBottom(0.5);
    r.PrintFooterText(QStringLiteral("Page %1").arg(r.PageNumber()));
    r.MarginBottom(1);
  }

  void AfterPrint(TBaseReport&) override { log << "after"; }
};

inline QString Q(const std::filesystem::path& p) {
  return QString::fromStdString(p.string());
}

// The first text item of a page with exactly this text; null when there is none.
inline const TReportItem* FindText(const TReportPage& page, const QString& text) {
  for (const TReportItem& item : page.items)
    if (item.kind == TReportItemKind::Text && item.text == text)
      return &item;
  return nullptr;
}

// Runs the sample report into a report file; gives back the pages written.
inline TReportDocument WriteSampleReport(TSampleReport& sample, const std::filesystem::path& file) {
  TReportFiler filer;
  filer.FileName = Q(file);
  filer.Execute(sample);
  return filer.Document();
}
