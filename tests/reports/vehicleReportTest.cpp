// The vehicle information report's text output for small data folders, compared with the expected
// files.
#include "reports/auVehicleRptsData.h"
#include "reports/reportDataFixture.h"
#include "reports/reportExpect.h"
#include "reports/reportRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace rovanta::test;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class VehicleReportTest : public TReportDataFixture {
protected:
  std::string Run(int32_t vehicle, TVehicleSections sections) {
    LoadLists();
    TVehicleReportChoice choice;
    choice.vehicle = vehicle;
    for (const TVehicleRecord& v : VehicleList)
      if (v.InternalID == vehicle)
        choice.vehicleText = VehicleComboText(v);
    choice.sections = sections;
    TVehicleReport report(*tables, choice);
    report.PrintedOn = PrintedOnDay();
    std::string text = RunToText(report, dir);
    ExpectTablesOnKeyIndex();
    return text;
  }

  // A vehicle with every general field but the registration date.
  int32_t AddFullVehicle() {
    TVehicleRecord v = Vehicle("Blue", "2004", "Ford", "Focus");
    v.IDNr = "1FAFP34N74W123456";
    v.LicenseNr = "ABC-123";
    v.Driver = Label(lkDriver, "Pat");
    v.RegFee = 85.5;
    v.Comments = "Garage kept";
    return Save(v);
  }
};

// Money of a vehicle kept in euros is in euros: the registration fee, the price and the
// accessories.
TEST_F(VehicleReportTest, MoneyInTheVehiclesCurrency) {
  TVehicleRecord v = Vehicle("Blue", "2004", "Ford", "Focus");
  v.RegFee = 85.5;
  StoreUnits(v, Metric());
  const int32_t car = Save(v);
  TPurchaseRecord p;
  p.VehicleIntID = car;
  p.Price = 15999.99;
  SavePurchase(p);
  AddAccessory(car, "Roof Rack", 250);
  const std::string text = Run(car, TVehicleSections::All);
  for (const char* shown : {"€85.50", "€15,999.99", "Roof Rack €250.00"})
    EXPECT_THAT(text, HasSubstr(shown));
  EXPECT_THAT(text, Not(HasSubstr("$")));
}

// "All Information" for a vehicle with neither purchase nor insurance rows prints the general
// section alone; a vehicle without a registration date has an empty "Reg.Date" cell.
TEST_F(VehicleReportTest, AllInformationWithoutPurchaseOrInsurance) {
  const int32_t car = AddFullVehicle();
  const std::string text = Run(car, TVehicleSections::All);
  ExpectReportText("vehicleGeneralOnly.txt", text);
  EXPECT_THAT(text, HasSubstr("General Information"));
  EXPECT_THAT(text, Not(HasSubstr("Purchase Information")));
  EXPECT_THAT(text, Not(HasSubstr("Insurance Information")));
  EXPECT_THAT(text, Not(HasSubstr("1899")));
}

// All three sections with accessories, one per line with its label and price; the dates of the
// purchase and the insurance print as row dates.
TEST_F(VehicleReportTest, AllSectionsWithAccessories) {
  TVehicleRecord v = Vehicle("Blue", "2004", "Ford", "Focus");
  v.RegDate = Day(2024, 6, 30);
  const int32_t car = Save(v);
  TPurchaseRecord p;
  p.VehicleIntID = car;
  p.FromIntID = Label(lkPurchasedFrom, "Main St Motors");
  p.Address = "12 Main St";
  p.City = "Springfield";
  p.State = Label(lkState, "IL");
  p.Zip = "62701";
  p.Telephone = "2175550100";
  p.PurchaseDate = Day(2004, 5, 1);
  p.Price = 15999.99;
  p.Comments = "Paid cash";
  SavePurchase(p);
  AddAccessory(car, "Roof Rack", 250);
  AddAccessory(car, "Floor Mats", 49.95);
  AddAccessory(car, "Tow Hitch", 1200);
  TInsuranceRecord i;
  i.VehicleIntID = car;
  i.AgentIntID = Label(lkAgent, "Lee");
  i.CarrierIntID = Label(lkCarrier, "Acme Mutual");
  i.State = p.State;
  i.ExpireDate = Day(2025, 1, 31);
  SaveInsurance(i);
  const std::string text = Run(car, TVehicleSections::All);
  ExpectReportText("vehicleAllSections.txt", text);
  for (const char* line : {"Roof Rack $250.00", "Floor Mats $49.95", "Tow Hitch $1,200.00"})
    EXPECT_THAT(text, HasSubstr(std::string("               ") + line + "\r\n"));
  // The purchase section alone has no general section.
  const std::string purchase = Run(car, TVehicleSections::Purchase);
  EXPECT_THAT(purchase, Not(HasSubstr("General Information")));
  EXPECT_THAT(purchase, HasSubstr("Accessories:"));
}

// Telephone numbers and postal codes of other countries print whole, as they are stored.
TEST_F(VehicleReportTest, TelephoneNumbersAndPostalCodesPrintAsStored) {
  const int32_t car = Save(Vehicle("Blue", "2004", "Ford", "Focus"));
  TPurchaseRecord p;
  p.VehicleIntID = car;
  p.Zip = "10115";
  p.Telephone = "+49 30 1234567";
  SavePurchase(p);
  TInsuranceRecord i;
  i.VehicleIntID = car;
  i.Zip = "SW1A 1AA";
  i.Telephone = "(030) 123 45-67";
  SaveInsurance(i);
  const std::string text = Run(car, TVehicleSections::All);
  for (const char* shown : {"10115", "+49 30 1234567", "SW1A 1AA", "(030) 123 45-67"})
    EXPECT_THAT(text, HasSubstr(shown));
}

// A long list of accessories breaks the page; an error on a later page still ends the accessory
// range.
TEST_F(VehicleReportTest, AccessoryListBreaksPagesAndIsReleasedOnError) {
  const int32_t car = AddFullVehicle();
  TPurchaseRecord p;
  p.VehicleIntID = car;
  SavePurchase(p);
  for (int i = 0; i < 60; ++i)
    AddAccessory(car, "Part " + std::to_string(i), i);
  const std::string text = Run(car, TVehicleSections::Purchase);
  EXPECT_EQ(TextPages(text), 2);
  EXPECT_THAT(text, HasSubstr("Part 59 $59.00"));

  LoadLists();
  TVehicleReportChoice choice;
  choice.vehicle = car;
  choice.sections = TVehicleSections::Purchase;
  TVehicleReport report(*tables, choice);
  TFailingReport failing(report, 1);
  EXPECT_THROW(RunToText(failing, dir), ERovanta);
  ExpectTablesOnKeyIndex();
}

} // namespace
