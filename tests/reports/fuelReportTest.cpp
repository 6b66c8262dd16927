// The fuel report's text output for small data folders, compared with the expected files.
#include "reports/auFuelRptsData.h"
#include "reports/reportDataFixture.h"
#include "reports/reportExpect.h"
#include "reports/reportRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace rovanta::test;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class FuelReportTest : public TReportDataFixture {
protected:
  std::string Run(int32_t vehicle, bool dateRange = false, int32_t from = NoDate,
                  int32_t to = NoDate) {
    LoadLists();
    TFuelReportChoice choice;
    choice.vehicle = vehicle;
    for (const TVehicleRecord& v : VehicleList)
      if (v.InternalID == vehicle)
        choice.vehicleText = VehicleComboText(v);
    choice.dateRange = dateRange;
    choice.from = from;
    choice.to = to;
    TFuelReport report(*tables, choice);
    report.PrintedOn = PrintedOnDay();
    std::string text = RunToText(report, dir);
    ExpectTablesOnKeyIndex();
    return text;
  }
};

// Two fills of 10 gallons for 20.00, 300 and 200 miles: per row 2.00 a gallon, 0.07 and 0.10 a
// mile, 30 and 20 MPG; the averages are ratios of the totals (40.00 / 500 = 0.08), not means of the
// rows (which would give 0.085).
TEST_F(FuelReportTest, RowsAndSummaryOfTwoPurchases) {
  const int32_t car = AddVehicle("Blue");
  AddFuel(car, Day(2024, 1, 5), 1000, 1300, 10, 20, "Shell", "First tank");
  AddFuel(car, Day(2024, 1, 12), 1300, 1500, 10, 20, "Texaco");
  const std::string text = Run(car);
  ExpectReportText("fuelTwoPurchases.txt", text);
  EXPECT_THAT(text, HasSubstr("$0.07"));
  EXPECT_THAT(text, HasSubstr("$0.10"));
  EXPECT_THAT(text, HasSubstr("Ave. Cost per Mile:"));
  EXPECT_THAT(text, HasSubstr("$0.08"));
  EXPECT_THAT(text, HasSubstr("25.00"));
  EXPECT_EQ(TextPages(text), 1);
}

// No purchases (another vehicle's do not count): one page with the headings and the footer, no
// summary.
TEST_F(FuelReportTest, VehicleWithoutPurchasesGivesOnePageOfHeadings) {
  const int32_t car = AddVehicle("Blue");
  const int32_t other = AddVehicle("Red", "1999", "Honda", "Civic");
  AddFuel(other, Day(2024, 1, 5), 0, 300, 10, 20);
  const std::string text = Run(car);
  ExpectReportText("fuelNoPurchases.txt", text);
  EXPECT_EQ(TextPages(text), 1);
  EXPECT_THAT(text, Not(HasSubstr("Fuel Summary")));
}

// A date range includes its first and its last day; purchases just outside are left out.
TEST_F(FuelReportTest, DateRangeIncludesBothEnds) {
  const int32_t car = AddVehicle("Blue");
  AddFuel(car, Day(2024, 3, 9), 0, 100, 5, 10, "Before");
  AddFuel(car, Day(2024, 3, 10), 100, 200, 5, 10, "First Day");
  AddFuel(car, Day(2024, 3, 20), 200, 300, 5, 10, "Middle");
  AddFuel(car, Day(2024, 3, 31), 300, 400, 5, 10, "Last Day");
  AddFuel(car, Day(2024, 4, 1), 400, 500, 5, 10, "After");
  const std::string text = Run(car, true, Day(2024, 3, 10), Day(2024, 3, 31));
  ExpectReportText("fuelDateRange.txt", text);
  EXPECT_THAT(text, Not(HasSubstr("Before")));
  EXPECT_THAT(text, Not(HasSubstr("After")));
  // A reversed range selects nothing: headings only.
  EXPECT_THAT(Run(car, true, Day(2024, 3, 31), Day(2024, 3, 10)), Not(HasSubstr("Fuel Summary")));
}

// Many purchases: pages break with at least 11 lines free before each row, every page has the
// header and its number, and the summary starts a page of its own when fewer than 16 lines are
// left after the last purchase. Ten purchases fill a page; after the nineteenth 14 lines are left,
// so the page does not break for the rows but does for the summary.
TEST_F(FuelReportTest, PagesBreakAndTheSummaryMovesToANewPage) {
  const int32_t car = AddVehicle("Blue");
  for (int i = 0; i < 21; ++i)
    AddFuel(car, Day(2024, 1, 1) + 7 * i, 1000 + 250.0 * i, 1250 + 250.0 * i, 8.5, 25.5);
  const std::string text = Run(car);
  ExpectReportText("fuelSummaryOnNewPage.txt", text);
  const size_t lastPage = text.rfind('\f', text.size() - 2);
  ASSERT_NE(lastPage, std::string::npos);
  EXPECT_THAT(text.substr(lastPage), HasSubstr("Fuel Summary"));
  EXPECT_THAT(text.substr(lastPage), Not(HasSubstr("$25.50")));
  EXPECT_EQ(TextPages(text), 3);
  EXPECT_THAT(text, HasSubstr("Page 3"));
}

// A divisor of zero leaves its cell empty and the report whole: equal odometer readings (no miles),
// a purchase of 0 gallons stored by another program, and no miles in total.
TEST_F(FuelReportTest, ZeroDivisorsLeaveEmptyCells) {
  const int32_t car = AddVehicle("Blue");
  AddFuel(car, Day(2024, 2, 1), 5000, 5000, 5, 10, "Same Reading");
  AddFuel(car, Day(2024, 2, 2), 5000, 5000, 0, 0, "No Fuel");
  const std::string text = Run(car);
  ExpectReportText("fuelZeroDivisors.txt", text);
  for (const char* bad : {"inf", "nan", "INF", "NAN"})
    EXPECT_THAT(text, Not(HasSubstr(bad)));
  EXPECT_THAT(text, HasSubstr("Ave. Mile per Gallon:"));
}

// A failed run still leaves the fuel table on InternalID without a range, and the error reaches
// the caller.
TEST_F(FuelReportTest, FailedRunRestoresTheTable) {
  const int32_t car = AddVehicle("Blue");
  for (int i = 0; i < 20; ++i)
    AddFuel(car, Day(2024, 1, 1) + i, 100.0 * i, 100.0 * i + 100, 5, 10);
  LoadLists();
  TFuelReportChoice choice;
  choice.vehicle = car;
  TFuelReport report(*tables, choice);
  TFailingReport failing(report, 1);
  EXPECT_THROW(RunToText(failing, dir), ERovanta);
  ExpectTablesOnKeyIndex();
}

} // namespace
