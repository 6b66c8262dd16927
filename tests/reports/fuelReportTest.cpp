// The fuel report's text output for small data folders, compared with the expected files.
#include "common/tankLogs.h"
#include "common/translationScope.h"
#include "core/auLanguage.h"
#include "reports/auFuelRptsData.h"
#include "reports/reportDataFixture.h"
#include "reports/reportExpect.h"
#include "reports/reportRun.h"

#include <QCoreApplication>
#include <QTranslator>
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

// A divisor of zero leaves its cell empty and the report whole: equal odometer readings (no miles:
// the first tank, with no economy), a purchase of 0 gallons stored by another program, and no
// miles in total.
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

// A vehicle in kilometres, litres, L/100 km and euros, with a partial fill-up and one after a
// missed fill-up. Worked out by hand: the full fill-up after the partial one closes 700 km on
// 45 L (6.43); the one after the missed fill-up has none; the average economy covers the complete
// stretches only (1700 km on 121 L: 7.12), while the cost per kilometre stays the total cost over
// the total distance (277.00 / 2600 = 0.11), as does the cost per litre (277.00 / 156 = 1.78).
TEST_F(FuelReportTest, MetricVehicleWithPartialAndMissedFillUps) {
  const int32_t car = AddVehicleIn(Metric(), "Blue");
  AddFuel(car, Day(2024, 1, 5), 10000, 10500, 40, 70, "Shell", "First tank");
  AddFuel(car, Day(2024, 1, 12), 10500, 10800, 15, 27, "Aral", "", true);
  AddFuel(car, Day(2024, 1, 19), 10800, 11200, 30, 54, "Shell");
  AddFuel(car, Day(2024, 2, 2), 11200, 12100, 35, 63, "Total", "Receipt lost", false, true);
  AddFuel(car, Day(2024, 2, 9), 12100, 12600, 36, 63, "Shell");
  const std::string text = Run(car);
  ExpectReportText("fuelMetricPartialMissed.txt", text);
  for (const char* shown :
       {"Kilometres", "L/100 km", "Cost/", "€70.00", "8.00", "6.43", "7.20",
        "Total Kilometres:", "Total Litres:", "Ave. Cost per Litre: €1.78",
        "Ave. Cost per Kilometre: €0.11", "Ave. L/100 km:", "7.12", "lower is better",
        "Notes: [Partial fill-up", "Notes: [After a missed fill-up: no economy] Receipt lost"})
    EXPECT_THAT(text, HasSubstr(shown));
  for (const char* absent : {"Miles", "Gallon", "MPG", "$"})
    EXPECT_THAT(text, Not(HasSubstr(absent)));
  // Only the two marked rows carry a mark.
  EXPECT_EQ(std::count(text.begin(), text.end(), '['), 2);
}

// A date range that starts after a partial fill-up: the first full row still closes the stretch
// the partial one began, as in the full list, and the average covers it.
TEST_F(FuelReportTest, DateRangeStartingAfterAPartialFillUpKeepsItsStretch) {
  const int32_t car = AddVehicleIn(Metric(), "Blue");
  AddFuel(car, Day(2024, 1, 5), 10000, 10500, 40, 70);
  AddFuel(car, Day(2024, 1, 12), 10500, 10800, 15, 27, "Aral", "", true);
  AddFuel(car, Day(2024, 1, 19), 10800, 11200, 30, 54, "Shell");
  const std::string text = Run(car, true, Day(2024, 1, 15), NoDate);
  EXPECT_THAT(text, HasSubstr("6.43")); // 45 L on 700 km, not 30 L on 400 km (7.50)
  EXPECT_THAT(text, Not(HasSubstr("7.50")));
  EXPECT_THAT(text, Not(HasSubstr("Aral")));
  EXPECT_THAT(text, Not(HasSubstr("full-to-full"))); // no marked row among those printed
}

// Vehicles of two tanks and an electric car, the figures of the fuel history's own cases worked
// out by hand. Each row is in its tank's units and names the tank; each tank has its summary in
// its units, and the vehicle's distance and cost per kilometre are over both tanks.
TEST_F(FuelReportTest, EachTankInItsUnitsAndTheVehicleOverBoth) {
  struct TCase {
    const char* name;
    const char* expected;
    TVehicleTanks tanks;
    std::vector<TTankRow> rows;
    std::vector<const char*> shown;
  };
  const TCase cases[] = {
      // Both tanks in litres and L/100 km: the headings keep them. Petrol: 200 km on 17 L over
      // the partial fill-up (8.50), 57 L for 85.50; LPG: 900 km on 81 L (9.00), 131 L for 91.70.
      // The car: 1100 km for 177.20, 0.16 a kilometre.
      {"LPG and petrol",
       "fuelTanksLpgAndPetrol.txt",
       kLpgAndPetrolTanks,
       kLpgAndPetrol,
       {"Tank", "Kilometres", "L/100 km", "Tank 1: Petrol", "Total Litres:  57.00",
        "Ave. Cost per Kilometre: €0.43", "Ave. L/100 km:  8.50", "Tank 2: LPG",
        "Total Litres: 131.00", "Ave. Cost per Litre: €0.70", "Ave. L/100 km:  9.00", "Both Tanks",
        "Total Kilometres: 1100.00", "Total Cost:  €177.20", "Ave. Cost per Kilometre: €0.16"}},
      // Litres and kWh: the headings name what the columns hold, the line under them each tank's
      // units. Petrol: 300 km on 18 L (6.00). Electricity: 50 km on 9 kWh (18.00), then 80 km on
      // 11 kWh with the partial charge (13.75); 130 km on 20 kWh (15.38), 28 kWh for 8.40. The
      // car: 430 km for 80.40, 0.19 a kilometre.
      {"plug-in hybrid",
       "fuelTanksPlugInHybrid.txt",
       kPlugInHybridTanks,
       kPlugInHybrid,
       {"Qty", "Unit", "Economy", "Petrol: L, L/100 km · Electricity: kWh, kWh/100 km", "18.00",
        "13.75", "Notes: [Partial charge: counted in the next full one]", "Tank 1: Petrol",
        "Ave. L/100 km:  6.00", "Tank 2: Electricity", "Total kWh:     28.00",
        "Total Charging Cost: €8.40", "Ave. Cost per kWh: €0.30", "Ave. kWh/100 km: 15.38",
        "Total Kilometres: 430.00", "Total Cost:   €80.40", "Ave. Cost per Kilometre: €0.19"}},
      // One battery of 50 kWh: the partial charges that give the battery's state close their own
      // stretches (15.00 and 12.50), the one that does not waits; 800 km on 102 kWh (12.75).
      {"electric car with partial charges",
       "fuelElectricPartialCharges.txt",
       kElectricCarTanks,
       kElectricCar,
       {"kWh", "kWh/100 km", "15.00", "12.50", "10.00", "13.50",
        "Notes: [Partial charge from 40 % to 70 %]", "Notes: [Partial charge from 30 % to 80 %]",
        "Notes: [Partial charge: counted in the next full one]", "Notes: [Charged to 90 %]",
        "Total kWh:    117.00", "Total Charging Cost: €35.10", "Ave. Cost per kWh: €0.30",
        "Ave. kWh/100 km: 12.75 (lower is better; complete stretches only)"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t car = AddVehicleWith(c.tanks, c.name);
    for (const TTankRow& r : c.rows)
      AddTankFill(TankFill(r, car, Day(2024, 1, 1)),
                  c.tanks.Tank(r.tank).energy == enElectricity ? "Home" : "Shell");
    const std::string text = Run(car);
    ExpectReportText(c.expected, text);
    for (const char* shown : c.shown)
      EXPECT_THAT(text, HasSubstr(shown));
    for (const char* absent : {"Miles", "Gallon", "MPG", "$"})
      EXPECT_THAT(text, Not(HasSubstr(absent)));
    EXPECT_EQ(text.find("Both Tanks") != std::string::npos, c.tanks.Count() == 2);
    // The summary is whole on the last page, however many parts it has.
    const size_t summary = text.find("Fuel Summary");
    ASSERT_NE(summary, std::string::npos);
    EXPECT_EQ(std::count(text.begin() + summary, text.end(), '\f'), 1);
  }
}

// A date range with one tank's fill-ups only sums that tank, and the vehicle over what it holds.
TEST_F(FuelReportTest, DateRangeWithOneTanksFillUpsOnly) {
  const int32_t car = AddVehicleWith(kLpgAndPetrolTanks, "Bi-fuel");
  for (size_t i = 0; i < 3; ++i)
    AddTankFill(TankFill(kLpgAndPetrol[i], car, Day(2024, 1, 1)), "Shell");
  const std::string text = Run(car, true, Day(2024, 1, 2), NoDate);
  EXPECT_THAT(text, Not(HasSubstr("Tank 1:")));
  EXPECT_THAT(text, HasSubstr("Tank 2: LPG"));
  EXPECT_THAT(text, HasSubstr("Ave. L/100 km:  9.00"));
  EXPECT_THAT(text, HasSubstr("Total Cost:   €66.50"));
}

// An electric charge's notes line says what kind of charge it was, as a fuel row does, with the
// battery's charge before and after it where they are given; a fuel tank's row beside it keeps the
// fuel's words.
TEST(FuelNotesTest, ChargesSayTheirKindAndTheBatterysCharge) {
  struct TCase {
    int tank;
    bool partial, missed, closes;
    double before, after;
    const char* notes;
  };
  const TCase cases[] = {
      {2, false, false, true, -1, -1, "Notes: Home"},
      {2, false, false, true, -1, 90, "Notes: [Charged to 90 %] Home"},
      {2, false, false, true, 20, 80.5, "Notes: [Charged from 20 % to 80.5 %] Home"},
      {2, true, false, true, 40, 70, "Notes: [Partial charge from 40 % to 70 %] Home"},
      {2, true, false, false, -1, -1, "Notes: [Partial charge: counted in the next full one] Home"},
      {2, true, false, false, -1, 70,
       "Notes: [Partial charge to 70 %: counted in the next full one] Home"},
      {2, false, true, false, -1, -1, "Notes: [After a missed charge: no economy] Home"},
      {2, false, true, false, -1, 100,
       "Notes: [After a missed charge: no economy; charged to 100 %] Home"},
      {2, true, true, false, 30, -1,
       "Notes: [Partial charge from 30 % after a missed one: no economy] Home"},
      {1, true, false, false, 40, 70,
       "Notes: [Partial fill-up: counted in the next full one] Home"},
  };
  const TVehicleTanks tanks = kPlugInHybridTanks;
  for (const TCase& c : cases) {
    TFillUp f;
    f.tank = c.tank;
    f.fuel.Tank = c.tank;
    f.fuel.Partial = c.partial;
    f.fuel.Missed = c.missed;
    f.fuel.ChargeBefore = c.before;
    f.fuel.ChargeAfter = c.after;
    f.fuel.Comments = "Home";
    f.figures.closesStretch = c.closes;
    EXPECT_EQ(FuelNotesText(f, tanks).toStdString(), c.notes);
  }
}

// The summary's economy line in each display: the first version's text for miles per gallon, the
// display's own name for the others, and a note where lower is better or marked rows were left
// out of the average.
TEST(FuelSummaryTest, EconomyLineNamesTheDisplay) {
  TFuelSums totals;
  totals.fillUps = 1;
  totals.distance = totals.stretchDistance = 300;
  totals.volume = totals.stretchVolume = 10;
  struct TCase {
    TUnits units;
    const char* label;
    const char* value;
    const char* note;
  };
  const TCase cases[] = {
      {TUnits(), "Ave. Mile per Gallon:", "30.00", ""},
      {{duMiles, vuLitres, euMilesPerImperialGallon, ""}, "Ave. MPG (Imp.):", "136.38", ""},
      {{duKilometres, vuLitres, euLitresPer100Km, ""},
       "Ave. L/100 km:",
       "3.33",
       "(lower is better)"},
      {{duKilometres, vuLitres, euKmPerLitre, ""}, "Ave. km/L:", "30.00", ""},
  };
  for (const TCase& c : cases) {
    const TFuelSummaryLine line = FuelSummaryLines(totals, c.units).back();
    EXPECT_EQ(line.label.toStdString(), c.label);
    EXPECT_EQ(line.value.toStdString(), c.value) << c.label;
    EXPECT_EQ(line.note.toStdString(), c.note) << c.label;
  }
  totals.marked = true;
  EXPECT_EQ(FuelSummaryLines(totals, cases[2].units).back().note.toStdString(),
            "(lower is better; full-to-full fill-ups only)");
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

// The report speaks the language of the interface: its title, headings, marks, summary and footer
// come from the translations installed, while what the person typed stays as it was.
TEST_F(FuelReportTest, ReportIsWrittenInTheLanguageInUse) {
  struct TCase {
    const char* language;
    std::vector<std::string> present;
    std::vector<std::string> absent;
  };
  const std::vector<TCase> cases = {
      {"en",
       {"Vehicle Fuel Report", "For: ", "Printed On: ", "Date", "Station", "Total", "Cost/",
        "Notes: [Partial fill-up: counted in the next full one] Autobahn", "Fuel Summary",
        "Total Fuel Cost:", "(full-to-full fill-ups only)", "Page 1"},
       {}},
      {"de",
       {"Kraftstoffbericht des Fahrzeugs", "Für: ", "Gedruckt am: ", "Datum", "Tankstelle",
        "Gesamt", "Kosten/", "Notizen: [Teilbetankung: zählt zur nächsten vollen Tankung] Autobahn",
        "Zusammenfassung Kraftstoff", "Kraftstoffkosten:", "(nur Voll- zu Volltankung)", "Seite 1"},
       {"Fuel Report", "Printed On", "Notes:", "Fuel Summary", "Fuel Cost", "Page 1"}},
      {"fr",
       {"Rapport de carburant du véhicule", "Pour\u00a0: ", "Imprimé le\u00a0: ", "Station-service",
        "Coût/",
        "Notes\u00a0: [Plein partiel\u00a0: compté dans le prochain plein complet] Autobahn",
        "Récapitulatif carburant", "Total carburant\u00a0:", "(de plein à plein uniquement)",
        "Page 1"},
       {"Fuel Report", "Printed On", "Notes:", "Fuel Summary", "Fuel Cost"}},
  };
  const int32_t car = AddVehicle("Blue");
  AddFuel(car, Day(2024, 1, 5), 1000, 1300, 10, 20, "Shell");
  AddFuel(car, Day(2024, 1, 12), 1300, 1400, 4, 8, "Aral", "Autobahn", true);
  AddFuel(car, Day(2024, 1, 19), 1400, 1600, 6, 12, "Shell");
  for (const TCase& c : cases) {
    std::string text;
    {
      const rovanta::test::TTranslationScope language{QLatin1String(c.language)};
      ASSERT_TRUE(language.installed) << c.language;
      text = Run(car);
    }
    for (const std::string& wanted : c.present)
      EXPECT_THAT(text, HasSubstr(wanted)) << c.language;
    for (const std::string& english : c.absent)
      EXPECT_THAT(text, Not(HasSubstr(english))) << c.language;
  }
}

} // namespace
