// The service and repair report's text output for small data folders, compared with the expected
// files.
#include "reports/auServiceRptsData.h"
#include "reports/reportDataFixture.h"
#include "reports/reportExpect.h"
#include "reports/reportRun.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace rovanta::test;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class ServiceReportTest : public TReportDataFixture {
protected:
  TServiceReportChoice Choice(int32_t vehicle, TServiceSort sort, bool descending = false) {
    LoadLists();
    TServiceReportChoice choice;
    choice.vehicle = vehicle;
    for (const TVehicleRecord& v : VehicleList)
      if (v.InternalID == vehicle)
        choice.vehicleText = VehicleComboText(v);
    choice.sort = sort;
    choice.descending = descending;
    return choice;
  }
  std::string Run(const TServiceReportChoice& choice) {
    TServiceReport report(*tables, choice);
    report.PrintedOn = PrintedOnDay();
    std::string text = RunToText(report, dir);
    ExpectTablesOnKeyIndex();
    return text;
  }
  // Each text is in the report, each one after the text before it.
  static void ExpectInOrder(const std::string& text, const std::vector<std::string>& parts) {
    size_t from = 0;
    for (const std::string& p : parts) {
      const size_t at = text.find(p, from);
      ASSERT_NE(at, std::string::npos)
          << "\"" << p << "\" missing, or not after the texts before it";
      from = at + p.size();
    }
  }
};

// A vehicle in kilometres and euros: every layout heads its reading with the kilometres, the costs
// and the total are in euros; a vehicle in miles beside it keeps "Mileage" and dollars.
TEST_F(ServiceReportTest, ReadingAndMoneyInTheVehiclesUnits) {
  const int32_t car = AddVehicleIn(Metric(), "Blue");
  const int32_t other = AddVehicle("Red");
  AddService(car, Day(2024, 1, 10), 80, "Brakes", 19300);
  AddService(car, Day(2024, 2, 10), 120, "Tires", 22500);
  AddService(other, Day(2024, 2, 10), 50, "Tires", 500);
  for (TServiceSort sort : {ssCost, ssDate, ssMiles}) {
    const std::string text = Run(Choice(car, sort));
    EXPECT_THAT(text, HasSubstr("Odom. (km)")) << sort;
    EXPECT_THAT(text, HasSubstr("19300.00")) << sort;
    ExpectInOrder(text, {"€80.00", "€120.00", "Total Repairs: €200.00"});
    for (const char* absent : {"Mileage", "$"})
      EXPECT_THAT(text, Not(HasSubstr(absent))) << sort;
  }
  const std::string miles = Run(Choice(other, ssMiles));
  EXPECT_THAT(miles, HasSubstr("Mileage"));
  EXPECT_THAT(miles, HasSubstr("Total Repairs: $50.00"));
}

// Sorted by cost, descending: 120, 80, 0 and the total of 200. A record with details prints them
// boxed on the next line and an empty line after; the others follow each other directly.
TEST_F(ServiceReportTest, ByCostDescendingWithTotal) {
  const int32_t car = AddVehicle("Blue");
  AddService(car, Day(2024, 1, 10), 80, "Brakes", 12000, "Front pads\nand rotors", "A-17");
  AddService(car, Day(2024, 2, 10), 0, "Inspection", 13000);
  AddService(car, Day(2024, 3, 10), 120, "Tires", 14000);
  const std::string text = Run(Choice(car, ssCost, true));
  ExpectReportText("serviceByCostDescending.txt", text);
  ExpectInOrder(text, {"$120.00", "$80.00", "$0.00", "Total Repairs: $200.00"});
  EXPECT_THAT(text, HasSubstr("Details: Front pads and rotors"));
}

// The index ranges of the sort choices: a cost above 1,000,000 is left out of the report by cost
// (and with it the total line, all remaining costs being 0), but listed by date. No records at
// all: the page frame and headings only.
TEST_F(ServiceReportTest, RangesOfTheSortChoices) {
  const int32_t car = AddVehicle("Blue");
  const int32_t empty = AddVehicle("Red", "1999", "Honda", "Civic");
  AddService(car, Day(2024, 1, 10), 1500000, "Engine", 50000);
  AddService(car, Day(2024, 2, 10), 0, "Inspection", 51000);
  const std::string byCost = Run(Choice(car, ssCost));
  ExpectReportText("serviceByCostOutOfRange.txt", byCost);
  EXPECT_THAT(byCost, Not(HasSubstr("Engine")));
  EXPECT_THAT(byCost, Not(HasSubstr("Total Repairs")));
  const std::string byDate = Run(Choice(car, ssDate));
  ExpectReportText("serviceByDate.txt", byDate);
  EXPECT_THAT(byDate, HasSubstr("Total Repairs: $1,500,000.00"));
  const std::string none = Run(Choice(empty, ssMiles));
  ExpectReportText("serviceNoRecords.txt", none);
  EXPECT_EQ(TextPages(none), 1);
}

// Sorted by miles, every record of the vehicle is listed in odometer order, readings of ten
// digits included.
TEST_F(ServiceReportTest, ByMilesListsEveryReadingTheFieldTakes) {
  const int32_t car = AddVehicle("Blue");
  AddService(car, Day(2024, 4, 1), 10, "Ten Million", 10000000);
  AddService(car, Day(2024, 3, 1), 10, "Largest", 9999999999.9);
  AddService(car, Day(2024, 2, 1), 10, "Just Below", 9999999.9);
  AddService(car, Day(2024, 1, 1), 10, "Small", 500);
  for (const bool descending : {false, true}) {
    const std::string text = Run(Choice(car, ssMiles, descending));
    std::vector<std::string> order = {"Small", "Just Below", "Ten Million", "Largest"};
    if (descending)
      std::reverse(order.begin(), order.end());
    SCOPED_TRACE(descending ? "descending" : "ascending");
    ExpectInOrder(text, order);
  }
}

// The repair report lists one item's records in date order whatever the sort choice, which only
// sets the columns (here the mileage layout).
TEST_F(ServiceReportTest, RepairReportInDateOrderWithTheChosenColumns) {
  const int32_t car = AddVehicle("Blue");
  AddService(car, Day(2024, 5, 1), 30, "Oil Change", 30000);
  AddService(car, Day(2023, 11, 1), 25, "Oil Change", 25000);
  AddService(car, Day(2024, 1, 1), 400, "Brakes", 27000);
  AddService(car, Day(2024, 2, 1), 28, "Oil Change", 27500);
  TServiceReportChoice choice = Choice(car, ssMiles);
  choice.repair = true;
  choice.item = Label(lkServiceItem, "Oil Change");
  const std::string text = Run(choice);
  ExpectReportText("repairByDate.txt", text);
  ExpectInOrder(text, {"11/01/2023", "02/01/2024", "05/01/2024", "$83.00"});
  EXPECT_THAT(text, Not(HasSubstr("Brakes")));
}

// A failed run (an error in the middle of the body) still leaves the service table on InternalID
// without a range.
TEST_F(ServiceReportTest, FailedRunRestoresTheTable) {
  const int32_t car = AddVehicle("Blue");
  for (int i = 0; i < 60; ++i)
    AddService(car, Day(2024, 1, 1) + i, 10 + i, "Wash");
  TServiceReport report(*tables, Choice(car, ssCost));
  TFailingReport failing(report, 1);
  EXPECT_THROW(RunToText(failing, dir), ERovanta);
  ExpectTablesOnKeyIndex();
}

} // namespace
