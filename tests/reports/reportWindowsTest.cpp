// The three report windows: their own controls and how they enable each other, their checks, and
// the main window's commands that open them. Driven through the controls with scripted dialogs.
#include "app/auMain.h"
#include "reports/auFuelRpts.h"
#include "reports/auServiceRpts.h"
#include "reports/auVehicleRpts.h"
#include "records/auFuel.h"
#include "records/recordTestSupport.h"
#include "reports/reportDataFixture.h"
#include "views/auLabelCombos.h"
#include "widgets/TDateField.h"
#include "widgets/TSlideContainer.h"
#include "widgets/TTitleStrip.h"
#include "widgets/guardedConnect.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace rovanta::test;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

QString Q(const std::filesystem::path& p) {
  return QString::fromStdString(p.string());
}

// A click on a radio button's indicator, where a person clicks it.
void Click(QRadioButton* button) {
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// A new report window starts as a first one would: no vehicle worked on, Preview.
void ForgetReportChoices() {
  LastVehicleID = -1;
  TfmReportFrame::LastDestination = TfmReportFrame::TDestination::Preview;
}

class ReportWindowsTest : public TReportDataFixture {
protected:
  void SetUp() override {
    TReportDataFixture::SetUp();
    ForgetReportChoices();
    car = AddVehicle("Blue");
    AddFuel(car, Day(2024, 1, 5), 1000, 1300, 10, 20, "Shell");
    AddFuel(car, Day(2024, 2, 5), 1300, 1500, 10, 20, "Texaco");
    AddService(car, Day(2024, 1, 10), 80, "Brakes", 1200);
    AddService(car, Day(2024, 2, 10), 30, "Oil Change", 1500);
    LoadLists();
  }

  // Shows the window on the vehicle, with its text file and report file in the test's folder.
  template <class W> std::unique_ptr<W> Open() {
    auto window = std::make_unique<W>();
    window->ReportFiler1.FileName = Q(dir / "window.rpt");
    window->previewer = [](const QString&) {};
    window->cbVehicle->setCurrentIndex(window->cbVehicle->findData(car));
    window->resize(667, 460);
    window->show();
    return window;
  }

  // A Text File run of the window; the file's text, or empty when none was written.
  std::string PrintToText(TfmReportFrame& window) {
    window.rbFile->setChecked(true);
    std::filesystem::remove(dir / "window.txt");
    dialogs.QueueFileName(Q(dir / "window.txt"));
    QTest::mouseClick(window.btnPrint, Qt::LeftButton);
    return std::filesystem::exists(dir / "window.txt") ? ReadFileBytes(dir / "window.txt")
                                                       : std::string();
  }

  int32_t car = -1;
};

// The date fields follow "Date Range"; with "All Fuel Records" dates left in them are ignored.
TEST_F(ReportWindowsTest, FuelWindowDateRange) {
  auto w = Open<TfmFuelRpts>();
  EXPECT_EQ(w->TitleBand()->Caption(), "Vehicle Fuel Reports");
  EXPECT_EQ(w->gbShow->title(), "Show");
  EXPECT_TRUE(w->rbAll->isChecked());
  EXPECT_EQ(w->rbInsurance->text(), "Date Range");
  EXPECT_FALSE(w->oDateFrom->isEnabled());
  EXPECT_FALSE(w->oDateTo->isEnabled());

  Click(w->rbInsurance);
  EXPECT_TRUE(w->oDateFrom->isEnabled());
  EXPECT_TRUE(w->oDateTo->isEnabled());
  w->oDateFrom->SetDate(QDate(2024, 2, 1));
  w->oDateTo->SetDate(QDate(2024, 2, 28));
  const std::string range = PrintToText(*w);
  EXPECT_THAT(range, HasSubstr("Texaco"));
  EXPECT_THAT(range, ::testing::Not(HasSubstr("Shell")));

  Click(w->rbAll);
  EXPECT_FALSE(w->oDateFrom->isEnabled());
  EXPECT_FALSE(w->oDateTo->isEnabled());
  const std::string all = PrintToText(*w);
  EXPECT_THAT(all, HasSubstr("Shell"));
  EXPECT_THAT(all, HasSubstr("Texaco"));
  EXPECT_TRUE(dialogs.Errors().isEmpty());
  ExpectTablesOnKeyIndex();

  // A blank bound of a date range leaves that end open.
  Click(w->rbInsurance);
  w->oDateFrom->clear();
  EXPECT_THAT(PrintToText(*w), HasSubstr("Shell"));
}

// A range whose From date is after its To date gives no report: it is said, and the focus goes
// to the From date. A range of one day is a range.
TEST_F(ReportWindowsTest, FuelWindowRefusesARangeThatEndsBeforeItStarts) {
  auto w = Open<TfmFuelRpts>();
  QApplication::setActiveWindow(w.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  Click(w->rbInsurance);
  w->oDateFrom->SetDate(QDate(2024, 2, 28));
  w->oDateTo->SetDate(QDate(2024, 2, 1));
  w->oDateTo->setFocus();
  EXPECT_EQ(PrintToText(*w), "");
  EXPECT_EQ(dialogs.Errors(), QStringList{"The From date is after the To date"});
  EXPECT_EQ(QApplication::focusWidget(), w->oDateFrom);
  ExpectTablesOnKeyIndex();

  dialogs.asked.clear();
  w->oDateFrom->SetDate(QDate(2024, 2, 5));
  w->oDateTo->SetDate(QDate(2024, 2, 5));
  EXPECT_THAT(PrintToText(*w), HasSubstr("Texaco"));
  EXPECT_TRUE(dialogs.Errors().isEmpty());
}

// The item combo follows "Repair Report" and loses its choice on "Service Report"; the window's
// checks come in order and stop the run.
TEST_F(ReportWindowsTest, ServiceWindowChecks) {
  auto w = Open<TfmServiceRpts>();
  EXPECT_EQ(w->TitleBand()->Caption(), "Vehicle Service Reports");
  EXPECT_TRUE(w->rbService->isChecked());
  EXPECT_TRUE(w->rbAscend->isChecked());
  EXPECT_EQ(w->cbSort->currentText(), "Cost");
  EXPECT_EQ(w->cbSort->count(), 3);
  EXPECT_FALSE(w->cbItem->isEnabled());
  EXPECT_EQ(w->cbItem->count(), 2); // the service items
  EXPECT_EQ(w->ReportFiler1.FileName, Q(dir / "window.rpt"));
  EXPECT_EQ(TfmServiceRpts().ReportFiler1.FileName, TfmVehicleRpts().ReportFiler1.FileName);

  Click(w->rbRepair);
  EXPECT_TRUE(w->cbItem->isEnabled());
  EXPECT_EQ(PrintToText(*w), "");
  w->cbItem->setCurrentIndex(w->cbItem->findText("Oil Change"));
  const std::string repair = PrintToText(*w);
  EXPECT_THAT(repair, HasSubstr("Oil Change"));
  EXPECT_THAT(repair, ::testing::Not(HasSubstr("Brakes")));

  // Back to the service report and again to the repair report: the item must be chosen anew.
  Click(w->rbService);
  EXPECT_FALSE(w->cbItem->isEnabled());
  EXPECT_EQ(w->cbItem->currentIndex(), -1);
  Click(w->rbRepair);
  EXPECT_EQ(PrintToText(*w), "");
  Click(w->rbService);
  w->cbSort->setCurrentIndex(-1);
  EXPECT_EQ(PrintToText(*w), "");
  EXPECT_THAT(dialogs.Errors(),
              ElementsAre("You must select a Repair Item", "You must select a Repair Item",
                          "You must select a Sort Item"));
  ExpectTablesOnKeyIndex();
}

TEST_F(ReportWindowsTest, VehicleWindowSections) {
  auto w = Open<TfmVehicleRpts>();
  EXPECT_EQ(w->TitleBand()->Caption(), "Vehicle Information Reports");
  EXPECT_TRUE(w->rbGeneral->isChecked());
  EXPECT_EQ(w->rbAll->toolTip(), "All Information will be included in the Report");
  EXPECT_THAT(PrintToText(*w), HasSubstr("General Information"));
  Click(w->rbInsurance);
  // No insurance row: the page frame alone.
  const std::string insurance = PrintToText(*w);
  EXPECT_THAT(insurance, HasSubstr("Vehicle Information"));
  EXPECT_THAT(insurance, ::testing::Not(HasSubstr("General Information")));
  EXPECT_TRUE(dialogs.Errors().isEmpty());
}

// The vehicle pickers of the report windows tell two vehicles of the same model apart by their
// names, list them by name, start on the vehicle worked on last, and every report window starts
// on the destination chosen last.
class ReportPickerTest : public TRecordWindowTest {};

TEST_F(ReportPickerTest, NamesSortedLastVehicleAndLastDestination) {
  ForgetReportChoices();
  StartProgram();
  const int32_t year = AddLabel(lkYear, "2019"), make = AddLabel(lkMake, "Subaru"),
                model = AddLabel(lkModel, "Outback");
  AddVehicle("Work", year, make, model);
  const int32_t moms = AddVehicle("Mom's", year, make, model);
  AddVehicle("", year, make, model);
  const QStringList listed{"2019 Subaru Outback", "Mom's (2019 Subaru Outback)",
                           "Work (2019 Subaru Outback)"};
  const auto items = [](QComboBox* combo) {
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
      texts << combo->itemText(i);
    return texts;
  };

  auto* fuelReport = Open<TfmFuelRpts>(main->ActionList1.actFuelRpts);
  ASSERT_NE(fuelReport, nullptr);
  EXPECT_EQ(items(fuelReport->cbVehicle), listed);
  EXPECT_EQ(fuelReport->cbVehicle->currentIndex(), -1) << "no vehicle worked on yet";
  EXPECT_TRUE(fuelReport->rbPreview->isChecked());

  // The vehicle picked in a record window is the one a report window starts on.
  auto* fuel = Open<TfmFuel>(main->ActionList1.actFuel);
  ASSERT_NE(fuel, nullptr);
  ClickRow(fuel->rvAutos, RowOf(fuel->rvAutos, TfmRecordWindow::rvfLabel, "Mom's"));
  auto* serviceReport = Open<TfmServiceRpts>(main->ActionList1.actServiceRpts);
  ASSERT_NE(serviceReport, nullptr);
  EXPECT_EQ(SelectedComboID(serviceReport->cbVehicle), moms);
  EXPECT_EQ(serviceReport->cbVehicle->currentText(), "Mom's (2019 Subaru Outback)");

  // The destination chosen there is where the next report window starts; the report still names
  // the vehicle by year, make and model.
  QTest::mouseClick(serviceReport->rbFile, Qt::LeftButton, {},
                    QPoint(6, serviceReport->rbFile->height() / 2));
  ASSERT_TRUE(serviceReport->rbFile->isChecked());
  auto* vehicleReport = Open<TfmVehicleRpts>(main->ActionList1.actVehicleRpts);
  ASSERT_NE(vehicleReport, nullptr);
  EXPECT_TRUE(vehicleReport->rbFile->isChecked());
  EXPECT_EQ(SelectedComboID(vehicleReport->cbVehicle), moms);
  dialogs.QueueFileName(QString::fromStdString((folder / "report.txt").string()));
  QTest::mouseClick(vehicleReport->btnPrint, Qt::LeftButton);
  EXPECT_THAT(ReadFileBytes(folder / "report.txt"), HasSubstr("For: 2019 Subaru Outback\r\n"));
  EXPECT_TRUE(dialogs.Errors().isEmpty()) << dialogs.Errors().join(", ").toStdString();
}

// The main window's report commands each show their window, listing the vehicles.
TEST(ReportCommands, OpenTheirWindows) {
  TTempDir folder;
  TScriptedDialogs dialogs;
  auto main = std::make_unique<TfmMain>(Q(folder.path()));
  main->fmContainer->SetAnimationEnabled(false);
  main->show();
  QCoreApplication::processEvents();
  struct TCase {
    QAction* command;
    const char* caption;
  };
  for (const TCase& c : {TCase{main->ActionList1.actFuelRpts, "Vehicle Fuel Reports"},
                         TCase{main->ActionList1.actServiceRpts, "Vehicle Service Reports"},
                         TCase{main->ActionList1.actVehicleRpts, "Vehicle Information Reports"}}) {
    RunGuarded([&] { c.command->trigger(); });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* window = dynamic_cast<TfmReportFrame*>(main->CurrentChild());
    ASSERT_NE(window, nullptr) << c.caption;
    EXPECT_EQ(window->TitleBand()->Caption(), c.caption);
  }
  EXPECT_TRUE(dialogs.asked.empty());
}

} // namespace
