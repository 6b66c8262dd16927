// The checks every way of storing a record applies (the windows, an import): no window needed.
#include "core/auRecordChecks.h"

#include "core/auTypes.h"
#include "core/auUnits.h"

#include <QDate>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <tuple>

TEST(FuelChecks, WithoutAWindowNegativeAndMissingValuesAreRefused) {
  TFuelRecord good;
  good.Date = QDateToDayNumber(QDate(2004, 1, 1));
  good.Gallons = 10;
  good.Amount = 20;
  struct TCase {
    const char* error;
    std::function<void(TFuelRecord&)> spoil;
  } const cases[] = {
      {"", [](TFuelRecord&) {}},
      {"You must enter a valid date", [](TFuelRecord& f) { f.Date = DateTimeZeroDay; }},
      {"You must enter a valid date", [](TFuelRecord& f) { f.Date = NoDate; }},
      {"The Number of Gallons can not be negative", [](TFuelRecord& f) { f.Gallons = -3; }},
      {"The Dollar Amount can not be negative", [](TFuelRecord& f) { f.Amount = -1; }},
      {"The Odometer reading can not be negative", [](TFuelRecord& f) { f.ThisOdom = -1; }},
      {"The Number of Gallons can not be negative", [](TFuelRecord& f) { f.Gallons = NAN; }},
  };
  for (const TCase& c : cases) {
    TFuelRecord f = good;
    c.spoil(f);
    std::string error;
    try {
      CheckFuelRecord(f);
    } catch (const ERovanta& e) {
      error = e.what();
    }
    EXPECT_EQ(error, c.error);
  }
}

// The battery's charge before and after a charge: not given (negative), or a percentage, and a
// charge does not leave the battery emptier. The import takes the same rule as the window, also
// for a charge of no energy that it keeps.
TEST(FuelChecks, TheBatterysChargeIsAPercentageNoLowerAfterThanBefore) {
  const char* const outOfRange[] = {"The battery's charge before must be between 0 and 100 %",
                                    "The battery's charge after must be between 0 and 100 %"};
  const char* const backwards = "The battery's charge before can not be above its charge after";
  struct TCase {
    double before, after;
    const char* error;
  } const cases[] = {
      {-1, -1, ""},
      {0, 100, ""},
      {40, 40, ""},
      {-1, 90, ""},
      {30, -1, ""},
      {100, -1, ""},
      {-1, 45.5, ""},
      {100.5, -1, outOfRange[0]},
      {-1, 101, outOfRange[1]},
      {NAN, 50, outOfRange[0]},
      {20, NAN, outOfRange[1]},
      {80, 40, backwards},
      {60.5, 60, backwards},
  };
  TFuelRecord good;
  good.Date = QDateToDayNumber(QDate(2024, 5, 1));
  good.Gallons = 20;
  good.Amount = 6;
  for (const bool imported : {false, true}) {
    for (const TCase& c : cases) {
      TFuelRecord f = good;
      f.ChargeBefore = c.before;
      f.ChargeAfter = c.after;
      if (imported)
        f.Gallons = f.Amount = 0;
      std::string error;
      try {
        if (imported)
          CheckFuelFigures(f, TUnits{duKilometres, vuKilowattHours, euKWhPer100Km, "EUR"});
        else
          CheckFuelRecord(f);
      } catch (const ERovanta& e) {
        error = e.what();
      }
      EXPECT_EQ(error, c.error) << c.before << " to " << c.after << (imported ? ", imported" : "");
    }
  }
}

// The fields take no minus sign, so negative values come from elsewhere (an older table, a tool):
// they are refused by name, the odometer first, and a missing date before both.
TEST(ServiceChecks, NegativeCostAndOdometerAreRefused) {
  TServiceRecord good;
  good.Date = QDateToDayNumber(QDate(2006, 3, 2));
  struct TCase {
    double odom, cost;
    int32_t date;
    const char* error;
  } const cases[] = {
      {0, 0, good.Date, ""},
      {0, -0.01, good.Date, "The Cost can not be negative"},
      {-1, 0, good.Date, "The Odometer reading can not be negative"},
      {-1, -1, good.Date, "The Odometer reading can not be negative"},
      {-1, -1, NoDate, "You must enter a valid date"},
  };
  for (const TCase& c : cases) {
    TServiceRecord s = good;
    s.Odom = c.odom;
    s.Cost = c.cost;
    s.Date = c.date;
    std::string error;
    try {
      CheckServiceRecord(s);
    } catch (const ERovanta& e) {
      error = e.what();
    }
    EXPECT_EQ(error, c.error) << c.odom << ", " << c.cost;
  }
}

TEST(PurchaseChecks, PriceAndTaxAreNoNegativeAmounts) {
  TPurchaseRecord p;
  EXPECT_NO_THROW(CheckPurchaseRecord(p)) << "every field may be empty";
  for (auto [price, tax, message] : {std::tuple{-1.0, 0.0, "The Price can not be negative"},
                                     std::tuple{5.0, -0.01, "The Tax can not be negative"},
                                     std::tuple{-1.0, -1.0, "The Price can not be negative"}}) {
    p.Price = price;
    p.Tax = tax;
    try {
      CheckPurchaseRecord(p);
      ADD_FAILURE() << "no error for " << price << ", " << tax;
    } catch (const ERovanta& e) {
      EXPECT_STREQ(e.what(), message);
    }
  }
}
