// The report window frame: the run of Print for each destination, the vehicle check, the page
// header and footer of the shared frame, and an error in the body shown after the pages so far are
// written. Driven through the window's own buttons with scripted dialogs.
#include "common/testSupport.h"
#include "core/auFormats.h"
#include "core/auLabelList.h"
#include "core/auTables.h"
#include "core/auTypes.h"
#include "printing/reportFixture.h"
#include "reports/auReport.h"
#include "reports/auReportFrame.h"
#include "widgets/TTitleStrip.h"
#include "common/scriptedDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using rovanta::test::ReadFileBytes;
using rovanta::test::TTempDir;
using rovanta::test::WriteFileBytes;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The body of each test run: numbered rows, with fields that set the row count, an error at a
// chosen row and the second header style. Tests set these on the frame's settings before they
// click Print, because every run works on its own copy.
class TTestReport : public TFramedReport {
public:
  QString vehicle;
  int rows = 3;
  // Rows count from 1, so -1 matches no row and the body runs to its end.
  int failAtRow = -1;
  bool vehicleStyle = false; // 12 point header without a vehicle line, footer selects its font
  // Null until MakeReport points it at the frame's log. BeforePrint and AfterPrint use it
  // unchecked, so a report made any other way must set it first.
  QStringList* log = nullptr;

  void BeforePrint(TBaseReport&) override { *log << "before"; }
  void AfterPrint(TBaseReport&) override { *log << "after"; }
  // Each row is printed and its line ended before the failure test, so the failing row itself is
  // on the page. The page break is tested last, so a final row that reaches the limit still starts
  // another page, one without rows.
  void Print(TBaseReport& r) override {
    for (int i = 1; i <= rows; ++i) {
      r.PrintLeftAt(QStringLiteral("Row %1").arg(i), 0.5);
      r.NextLine();
      if (i == failAtRow)
        throw ERovanta("The service table cannot be read.");
      if (r.RemainingLines() < 11)
        r.NextPage();
    }
    if (vehicleStyle)
      r.SelectFont("Arial", 12); // the body may end a page in 12 point
  }

protected:
  QString Title() const override {
    return vehicleStyle ? QStringLiteral("Vehicle Information")
                        : QStringLiteral("Vehicle Fuel Report");
  }
  QString Subtitle() const override { return vehicleStyle ? QString() : "For: " + vehicle; }
  double HeaderFontSize() const override { return vehicleStyle ? 12 : 10; }
  bool FooterSelectsFont() const override { return vehicleStyle; }
  // Clears the tab stops before setting its own, because the headings are printed on every page
  // and the stop must not add to those left from before. The second NextLine leaves an empty line
  // above the first row.
  void PrintHeadings(TBaseReport& r) override {
    r.ClearTabStops();
    r.SetTabStop(0.5, pjCenter, 1.0, 0, blAll, 3);
    r.PrintInTab("Heading");
    r.NextLine();
    r.NextLine();
  }
};

// A report window whose hooks record what happens. The settings member is the pattern for each
// run's report; log and previewed are never cleared here, so they add up over the runs of one
// test.
class TTestFrame : public TfmReportFrame {
public:
  TTestFrame() : TfmReportFrame("Vehicle Fuel Reports", "fuel.rpt", 106) {}
  TTestReport settings;
  QStringList log;
  QStringList previewed;
  bool failCheck = false;

protected:
  // Logs before it throws, so a refused run still shows that the check was reached.
  void CheckPrint() override {
    log << "check";
    if (failCheck)
      throw ERovanta("You must select a Repair Item");
  }
  // Copies the settings, then overwrites the vehicle with the combo's current text, so a vehicle
  // set in settings has no effect. The report keeps a pointer to this frame's log and must not
  // outlive the frame.
  std::unique_ptr<TReportEvents> MakeReport() override {
    auto report = std::make_unique<TTestReport>(settings);
    report->vehicle = cbVehicle->currentText();
    report->log = &log;
    return report;
  }
};

class ReportFrame : public testing::Test {
protected:
  // The globals and the vehicle list are filled before the window is made, so its starting state
  // does not depend on the test that ran earlier.
  void SetUp() override {
    // A new window starts as a first one: no vehicle worked on, Preview.
    LastVehicleID = -1;
    TfmReportFrame::LastDestination = TfmReportFrame::TDestination::Preview;
    TVehicleRecord car;
    car.InternalID = 7;
    car.Name = "Family car";
    VehicleList.push_back(car);
    frame = std::make_unique<TTestFrame>();
    // Records the file name in place of showing a preview, so tests can count the previews and see
    // which file each was given.
    frame->previewer = [this](const QString& file) { frame->previewed << file; };
    // Moves the scratch file into the test's own folder. The printer's writer holds a separate
    // name and has to be moved as well.
    frame->ReportFiler1.FileName = Q(dir / "fuel.rpt");
    frame->FilePrinter1.FileName = frame->ReportFiler1.FileName;
    // A fixed day, so that a test can format the same number and expect the exact date text in the
    // header.
    frame->settings.PrintedOn = 148000;
    frame->resize(640, 420);
    frame->show();
  }
  // The list is global: a car left in it would give the next test two entries, and the combo count
  // of 1 would fail. The window goes first, while the list it shows is still filled.
  void TearDown() override {
    frame.reset();
    VehicleList.clear();
  }
  void SelectVehicle() { frame->cbVehicle->setCurrentIndex(0); }
  void ClickPrint() { QTest::mouseClick(frame->btnPrint, Qt::LeftButton); }

  TTempDir dir;
  TScriptedDialogs dialogs;
  std::unique_ptr<TTestFrame> frame;
};

} // namespace

TEST_F(ReportFrame, ShowsTheSharedPanelsAndStartsOnPreviewWithoutAVehicle) {
  EXPECT_EQ(frame->TitleBand()->Caption(), "Vehicle Fuel Reports");
  EXPECT_EQ(frame->gbVehicle->title(), "Select Vehicle");
  EXPECT_EQ(frame->gbDestination->title(), "Destination");
  EXPECT_TRUE(frame->rbPreview->isChecked());
  EXPECT_EQ(frame->rbFile->text(), "Text File");
  EXPECT_EQ(frame->rbPrinter->toolTip(), "The Report will be sent directly to the Printer");
  EXPECT_EQ(frame->btnPrint->toolTip(), "Print the Report");
  EXPECT_EQ(frame->cbVehicle->count(), 1);
  EXPECT_EQ(frame->cbVehicle->currentIndex(), -1);
  // The scratch file lies in the folder of the tables, the program's own without them; every
  // writer of the window starts on it.
  TTestFrame fresh;
  // A window that SetUp did not touch, so this is the name the constructor itself chooses.
  EXPECT_EQ(fresh.ReportFiler1.FileName,
            QDir(QCoreApplication::applicationDirPath()).filePath("fuel.rpt"));
  EXPECT_EQ(fresh.FilePrinter1.FileName, fresh.ReportFiler1.FileName);
  TfmTables tables(dir.str());
  TTestFrame withTables;
  EXPECT_EQ(withTables.ReportFiler1.FileName, Q(dir / "fuel.rpt"));
  EXPECT_EQ(withTables.FilePrinter1.FileName, withTables.ReportFiler1.FileName);
  EXPECT_EQ(withTables.TextFiler1.FileName, withTables.ReportFiler1.FileName);
}

TEST_F(ReportFrame, EnterInTheVehicleComboMovesToTheNextControl) {
  // A widget has keyboard focus only in the active window, so without this the hasFocus test below
  // could fail.
  QApplication::setActiveWindow(frame.get());
  frame->cbVehicle->setFocus();
  ASSERT_TRUE(frame->cbVehicle->hasFocus());
  QTest::keyClick(frame->cbVehicle, Qt::Key_Return);
  EXPECT_FALSE(frame->cbVehicle->hasFocus());
  EXPECT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_TRUE(frame->previewed.isEmpty()); // Enter does not start a run
  EXPECT_THAT(dialogs.Errors(), ElementsAre());
}

TEST_F(ReportFrame, ChecksComeFirstAndStopTheRun) {
  ClickPrint();
  EXPECT_THAT(dialogs.Errors(), ElementsAre("You must select a Vehicle"));
  EXPECT_TRUE(frame->log.isEmpty()); // not even the window's own checks

  SelectVehicle();
  frame->failCheck = true;
  ClickPrint();
  // The list of errors still holds the one from the first click, so both are expected here.
  EXPECT_THAT(dialogs.Errors(),
              ElementsAre("You must select a Vehicle", "You must select a Repair Item"));
  EXPECT_THAT(frame->log, ElementsAre("check"));
  EXPECT_FALSE(std::filesystem::exists(dir / "fuel.rpt"));
  EXPECT_TRUE(frame->previewed.isEmpty());
}

TEST_F(ReportFrame, PreviewWritesTheReportFileWithTheFrameOnEveryPageThenShowsIt) {
  SelectVehicle();
  // Enough rows to need more than one page, so the header and footer are also tested after a page
  // break.
  frame->settings.rows = 120;
  ClickPrint();
  ASSERT_THAT(dialogs.Errors(), ElementsAre());
  EXPECT_THAT(frame->previewed, ElementsAre(Q(dir / "fuel.rpt")));
  const TReportDocument doc = TReportDocument::Load(Q(dir / "fuel.rpt"));
  ASSERT_GE(doc.PageCount(), 2);
  const QString vehicleLine = "For: " + frame->cbVehicle->currentText();
  const QString printedOn = "Printed On: " + FormatShortDate(148000);
  for (int p = 0; p < doc.PageCount(); ++p) {
    const TReportPage& page = doc.Pages()[std::size_t(p)];
    const TReportItem* title = FindText(page, "Vehicle Fuel Report");
    const TReportItem* vehicle = FindText(page, vehicleLine);
    const TReportItem* date = FindText(page, printedOn);
    const TReportItem* heading = FindText(page, "Heading");
    // Stops the test here if a text is missing, since the comparisons below follow these pointers.
    ASSERT_TRUE(title && vehicle && date && heading) << p;
    // Title at the half-inch top margin, then the vehicle, the date, an empty line, the headings.
    EXPECT_LT(title->y, vehicle->y);
    EXPECT_LT(vehicle->y, date->y);
    EXPECT_LT(date->y, heading->y);
    EXPECT_GT(title->y, 0.5 * kReportUnitsPerInch);
    EXPECT_LT(title->y, 0.7 * kReportUnitsPerInch);
    // Sizes in the document are hundredths of a point: the 10 point header is stored as 1000, the
    // 12 point one as 1200.
    EXPECT_EQ(title->size, 1000);
    EXPECT_NE(FindText(page, QStringLiteral("Page %1").arg(p + 1)), nullptr) << p;
  }
  EXPECT_THAT(frame->log.mid(0, 2), ElementsAre("check", "before"));
  EXPECT_EQ(frame->log.back(), "after");

  // A second run writes the file anew.
  frame->settings.rows = 1;
  ClickPrint();
  // The first run left at least two pages, so a count of exactly one shows that none of them
  // survived.
  EXPECT_EQ(TReportDocument::Load(Q(dir / "fuel.rpt")).PageCount(), 1);
  EXPECT_EQ(frame->previewed.size(), 2);
}

TEST_F(ReportFrame, VehicleStyleHeaderAndFooterFont) {
  SelectVehicle();
  frame->settings.vehicleStyle = true;
  ClickPrint();
  const TReportDocument doc = TReportDocument::Load(Q(dir / "fuel.rpt"));
  ASSERT_EQ(doc.PageCount(), 1);
  const TReportPage& page = doc.Pages()[0];
  ASSERT_NE(FindText(page, "Vehicle Information"), nullptr);
  EXPECT_EQ(FindText(page, "Vehicle Information")->size, 1200);
  for (const TReportItem& item : page.items)
    EXPECT_FALSE(item.text.startsWith("For: "));
  ASSERT_NE(FindText(page, "Page 1"), nullptr);
  EXPECT_EQ(FindText(page, "Page 1")->size, 1000); // 10 point although the body ended in 12
}

TEST_F(ReportFrame, AnErrorInTheBodyIsShownAfterThePagesAreWrittenAndNoPreviewFollows) {
  SelectVehicle();
  frame->settings.rows = 120;
  frame->settings.failAtRow = 70; // on page 2
  ClickPrint();
  EXPECT_THAT(dialogs.Errors(), ElementsAre("The service table cannot be read."));
  // AfterPrint runs even though the body threw.
  EXPECT_EQ(frame->log.back(), "after");
  EXPECT_TRUE(frame->previewed.isEmpty());
  const TReportDocument doc = TReportDocument::Load(Q(dir / "fuel.rpt"));
  // The document ends with the page on which the error came, and that page still gets its footer.
  ASSERT_EQ(doc.PageCount(), 2);
  EXPECT_NE(FindText(doc.Pages()[1], "Row 70"), nullptr);
  EXPECT_NE(FindText(doc.Pages()[1], "Page 2"), nullptr);
}

TEST_F(ReportFrame, TextFileGoesWhereTheSaveDialogSaysAndCancelWritesNothing) {
  SelectVehicle();
  QTest::mouseClick(frame->rbFile, Qt::LeftButton);
  ASSERT_TRUE(frame->rbFile->isChecked());

  dialogs.QueueFileName(QString()); // cancelled
  ClickPrint();
  // The checks come before the dialog, and the report is not started until a name is given: there
  // is no "before" in the log.
  EXPECT_THAT(frame->log, ElementsAre("check"));
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));

  // Placed under the name that results once the extension is added, so the run has to replace an
  // existing file.
  WriteFileBytes(dir / "fuel report.txt", "an older report");
  dialogs.QueueFileName(Q(dir / "fuel report")); // no extension: ".txt" is added
  ClickPrint();
  ASSERT_THAT(dialogs.Errors(), ElementsAre());
  const std::string text = ReadFileBytes(dir / "fuel report.txt");
  EXPECT_THAT(text, HasSubstr("Vehicle Fuel Report\r\n"));
  // The footer line is ended first, then a form feed closes the page. The three default rows fit
  // on one page, hence a single form feed.
  EXPECT_THAT(text, HasSubstr("Page 1\r\n\f"));
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 1);
  EXPECT_FALSE(
      std::filesystem::exists(dir / "fuel.rpt")); // the text run leaves the scratch file alone
  EXPECT_TRUE(frame->previewed.isEmpty());

  // A folder that cannot be written: the error, and no file.
  dialogs.QueueFileName(Q(dir / "missing" / "out.txt"));
  ClickPrint();
  ASSERT_EQ(dialogs.Errors().size(), 1);
  EXPECT_THAT(dialogs.Errors()[0].toStdString(), HasSubstr("Cannot write the text file"));
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

TEST_F(ReportFrame, CancelledPrintDialogLeavesTheReportFileAsItWas) {
  SelectVehicle();
  QTest::mouseClick(frame->rbPrinter, Qt::LeftButton);
  // Known bytes in the scratch file, so a writer that opened it before the dialog was answered
  // would be noticed.
  WriteFileBytes(dir / "fuel.rpt", "the last preview");
  dialogs.QueuePrint(false);
  ClickPrint();
  EXPECT_THAT(dialogs.Errors(), ElementsAre());
  EXPECT_EQ(ReadFileBytes(dir / "fuel.rpt"), "the last preview");
  EXPECT_THAT(frame->log, ElementsAre("check"));
}
