// Running a report's events into a text file, and a report whose run fails halfway.
#pragma once

#include "common/testSupport.h"
#include "core/auTypes.h"
#include "printing/rptFilers.h"

#include <QString>
#include <string>

namespace rovanta::test {

// The day every expected file is printed on.
inline int32_t PrintedOnDay() {
  return QDateToDayNumber(QDate(2024, 3, 15));
}

// The text file of a run of the events on Letter paper.
inline std::string RunToText(TReportEvents& events, const TTempDir& dir) {
  TTextFiler filer;
  filer.FileName = QString::fromStdString((dir / "report.txt").string());
  filer.Execute(events);
  return ReadFileBytes(dir / "report.txt");
}

// Number of pages of a text file: one form feed ends each.
inline int TextPages(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\f'));
}

// Passes every event on to a report, but the footer of the given page raises an error, as a
// failing table or disk would in the middle of the body.
class TFailingReport : public TReportEvents {
public:
  TFailingReport(TReportEvents& inner, int failingPage) : inner(inner), failingPage(failingPage) {}
  void BeforePrint(TBaseReport& r) override { inner.BeforePrint(r); }
  void PrintHeader(TBaseReport& r) override { inner.PrintHeader(r); }
  void Print(TBaseReport& r) override { inner.Print(r); }
  void PrintFooter(TBaseReport& r) override {
    inner.PrintFooter(r);
    if (r.PageNumber() == failingPage)
      throw ERovanta("Disk failure");
  }
  void AfterPrint(TBaseReport& r) override { inner.AfterPrint(r); }

private:
  TReportEvents& inner;
  int failingPage;
};

} // namespace rovanta::test
