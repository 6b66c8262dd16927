// Units per vehicle: the economy of full, partial and missed fill-ups in each display, converting a
// vehicle's stored figures between units, and the names and money written for them.
#include "common/dataFolder.h"
#include "core/auEconomy.h"
#include "core/auFormats.h"
#include "core/auSchema.h"
#include "core/auTables.h"
#include "core/auUnits.h"

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

#include <utility>

#include <algorithm>
#include <cmath>
#include <span>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using rovanta::test::TDataFolder;

namespace {

// One fill-up of a case, with both odometer readings and the volume in the units of that case. The
// flags default to false, so {0, 300, 10} is an ordinary full fill-up.
struct TRow {
  double last, odom, volume;
  bool partial = false, missed = false;
};

// The currency keeps its default, so a test that needs another one sets it on the result.
TUnits Units(TDistanceUnit d, TVolumeUnit v, TEconomyUnit e) {
  TUnits u;
  u.distance = d;
  u.volume = v;
  u.economy = e;
  return u;
}

// rows and economy run in parallel: economy[i] is what the chain must report as rows[i] is added.
// An empty economy means that no figure can be given at that row, which is different from a figure
// of 0.
struct TEconomyCase {
  const char* name;
  TUnits units;
  std::vector<TRow> rows;
  std::vector<std::optional<double>> economy; // per row, worked out by hand
  std::optional<double> average;
};

constexpr std::nullopt_t none = std::nullopt;

} // namespace

TEST(Economy, FullPartialAndMissedFillUpsInEachDisplay) {
  const TUnits us = TUnits();
  const TUnits metric = Units(duKilometres, vuLitres, euLitresPer100Km);
  const TEconomyCase cases[] = {
      {"full only", us, {{0, 300, 10}, {300, 660, 12}}, {30.0, 30.0}, 30.0},
      // 200 + 300 km on 20 + 10 litres.
      {"partial then full", metric, {{0, 200, 20, true}, {200, 500, 10}}, {none, 6.0}, 6.0},
      {"several partials",
       Units(duKilometres, vuLitres, euKmPerLitre),
       {{0, 100, 5, true}, {100, 250, 5, true}, {250, 400, 10}},
       {none, none, 20.0},
       20.0},
      // The distance after the missed fill-up used fuel never recorded.
      {"missed then full",
       Units(duMiles, vuImperialGallons, euMilesPerImperialGallon),
       {{0, 300, 10}, {300, 700, 8, false, true}, {700, 1000, 10}},
       {30.0, none, 30.0},
       30.0},
      // The partial's fuel is lost with the broken chain; the stretch after it is whole again.
      {"partial before a missed one",
       us,
       {{0, 300, 10}, {300, 400, 4, true}, {400, 700, 10, false, true}, {700, 900, 5}},
       {30.0, none, none, 40.0},
       500.0 / 15.0},
      // A full tank after the missed fill-up starts the next stretch: 100 + 200 miles on 4 + 6.
      {"full after a missed one starts the next stretch",
       us,
       {{0, 300, 10, false, true}, {300, 400, 4, true}, {400, 600, 6}},
       {none, none, 30.0},
       30.0},
      // The first tank with no distance behind it only starts the log.
      {"the first fill-up at its own reading", us, {{500, 500, 10}}, {none}, none},
      {"the first at its own reading, then full ones",
       metric,
       {{500, 500, 40}, {500, 900, 30}, {900, 1400, 35}},
       {none, 7.5, 7.0},
       6500.0 / 900.0},
      {"a first fill-up with distance behind it closes a stretch",
       us,
       {{200, 500, 10}},
       {30.0},
       30.0},
      // Topped up at the same reading: 2 gallons more for the next 300 miles.
      {"a top-up at the same reading counts in the next stretch",
       us,
       {{0, 300, 10}, {300, 300, 2}, {300, 600, 8}},
       {30.0, none, 30.0},
       30.0},
      // A later fill-up at a reading of its own is no top-up, even with no distance of its own.
      {"zero distance later, L/100 km", metric, {{0, 100, 8}, {500, 500, 10}}, {8.0, none}, 8.0},
      {"no fuel", us, {{0, 100, 0}}, {none}, none},
      // 10 L/100 km is 23.5215 miles per US gallon and 28.2481 per imperial gallon.
      {"litres and km shown in miles per US gallon",
       Units(duKilometres, vuLitres, euMilesPerUSGallon),
       {{0, 100, 10}},
       {23.5214583},
       23.5214583},
      {"litres and km shown in miles per imperial gallon",
       Units(duKilometres, vuLitres, euMilesPerImperialGallon),
       {{0, 100, 10}},
       {28.2480936},
       28.2480936},
      {"US gallons and miles shown in L/100 km",
       Units(duMiles, vuUSGallons, euLitresPer100Km),
       {{0, 100, 4}},
       {9.40858},
       9.40858},
  };
  for (const TEconomyCase& c : cases) {
    SCOPED_TRACE(c.name);
    TEconomyChain chain(c.units);
    ASSERT_EQ(c.rows.size(), c.economy.size());
    for (size_t i = 0; i < c.rows.size(); ++i) {
      TFuelRecord f;
      f.LastOdom = c.rows[i].last;
      f.ThisOdom = c.rows[i].odom;
      f.Gallons = c.rows[i].volume;
      f.Amount = 30;
      f.Partial = c.rows[i].partial;
      f.Missed = c.rows[i].missed;
      const TFillEconomy e = chain.Add(f);
      EXPECT_EQ(e.distance, c.rows[i].odom - c.rows[i].last) << "row " << i;
      ASSERT_EQ(e.economy.has_value(), c.economy[i].has_value()) << "row " << i;
      if (e.economy) {
        EXPECT_NEAR(*e.economy, *c.economy[i], 1e-5) << "row " << i;
      }
    }
    ASSERT_EQ(chain.AverageEconomy().has_value(), c.average.has_value());
    if (c.average) {
      EXPECT_NEAR(*chain.AverageEconomy(), *c.average, 1e-5);
    }
  }
}

TEST(Economy, WithoutFlagsEveryRowAfterTheFirstTankIsItsOwnStretch) {
  // The figures of a US vehicle are the plain quotients, bit for bit; the first tank, at its own
  // reading, has none and is in no sum.
  TEconomyChain chain;
  const double rows[][3] = {{1000, 1000, 9.731}, {1000, 1287.3, 11.052}, {1287.3, 1601.9, 12.4}};
  double miles = 0, gallons = 0;
  bool first = true;
  for (const auto& r : rows) {
    TFuelRecord f;
    f.LastOdom = r[0];
    f.ThisOdom = r[1];
    f.Gallons = r[2];
    f.Amount = 33.17;
    const TFillEconomy e = chain.Add(f);
    if (std::exchange(first, false)) {
      EXPECT_FALSE(e.economy);
      EXPECT_FALSE(e.closesStretch);
      EXPECT_FALSE(e.costPerDistance);
      continue;
    }
    ASSERT_TRUE(e.economy);
    EXPECT_EQ(*e.economy, (r[1] - r[0]) / r[2]);
    if (r[1] != r[0]) {
      EXPECT_EQ(e.costPerDistance, 33.17 / (r[1] - r[0]));
    } else {
      EXPECT_FALSE(e.costPerDistance);
    }
    miles += r[1] - r[0];
    gallons += r[2];
  }
  EXPECT_EQ(*chain.AverageEconomy(), miles / gallons);
}

TEST(Units, StoredNumbersAndDefaults) {
  TVehicleRecord v;
  // A record whose unit fields were never set reads as a US vehicle.
  EXPECT_TRUE(UnitsOf(v).IsUS());
  v.DistUnit = 7; // out of range: read as the first version's
  // Each field is read on its own, so the bad distance number above does not reset the valid
  // volume and economy numbers.
  v.VolUnit = 2;
  v.EconUnit = 3;
  v.Currency = "eur";
  const TUnits u = UnitsOf(v);
  EXPECT_EQ(u.distance, duMiles);
  EXPECT_EQ(u.volume, vuLitres);
  EXPECT_EQ(u.economy, euKmPerLitre);
  // The currency code is brought to upper case when it is read.
  EXPECT_EQ(u.currency, "EUR");

  EXPECT_TRUE(DefaultUnitsForLocale(QLocale(QLocale::English, QLocale::UnitedStates)).IsUS());
  const TUnits de = DefaultUnitsForLocale(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(de, Units(duKilometres, vuLitres, euLitresPer100Km));
  const TUnits uk = DefaultUnitsForLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
  // The British defaults mix systems, with fuel bought in litres but economy shown per imperial
  // gallon, so none of the three units can be derived from another.
  EXPECT_EQ(uk, Units(duMiles, vuLitres, euMilesPerImperialGallon));
}

// The test environment fixes the locale to en_US.
TEST(Units, NamesAndMoneyOfAUSVehicleAreTheFirstVersionsAndOthersNameTheirUnits) {
  const TUnits us;
  // The overloads without units serve as the reference: default units must give the same texts as
  // they do.
  EXPECT_EQ(DistanceUnit(us), DistanceUnit());
  EXPECT_EQ(VolumeUnit(us), VolumeUnit());
  EXPECT_EQ(VolumeUnitShort(us), VolumeUnitShort());
  EXPECT_EQ(EconomyUnit(us), EconomyUnit());
  EXPECT_EQ(EconomyCaption(us), "Miles Per Gallon");
  EXPECT_EQ(FormatMoney(1234.5, us), FormatMoney(1234.5));
  EXPECT_EQ(CurrencyCode(us), "USD");

  TUnits metric = Units(duKilometres, vuLitres, euLitresPer100Km);
  metric.currency = "EUR";
  EXPECT_EQ(DistanceUnit(metric), "Kilometres");
  EXPECT_EQ(VolumeUnit(metric), "Litres");
  EXPECT_EQ(EconomyCaption(metric), "L/100 km");
  // Only the symbol follows the vehicle's currency. The grouping, the decimal point and the
  // symbol's place in front come from the en_US locale.
  EXPECT_EQ(FormatMoney(1234.5, metric), QString::fromUtf8("€1,234.50"));
  TUnits gbp;
  gbp.currency = "GBP";
  EXPECT_EQ(FormatMoney(2, gbp), QString::fromUtf8("£2.00"));
  // Canadian dollars are not written as US dollars are.
  TUnits cad;
  cad.currency = "CAD";
  EXPECT_NE(CurrencySymbol(cad), "$");
  EXPECT_FALSE(FormatMoney(2, cad).startsWith('$'));
  TUnits usd;
  // Naming USD outright must read the same as leaving the currency at its default.
  usd.currency = "USD";
  EXPECT_EQ(FormatMoney(2, usd), FormatMoney(2));
}

// The unit fields, the fuel window's columns, the fuel report and the CSV tool's summary all take
// these names; a stored number outside the known ones reads as the first unit, never past the
// names.
TEST(Units, ChoicesPerDistanceAndWordsNameEachUnit) {
  struct TCase {
    TUnits units;
    const char* currency;
    const char* distance;
    const char* volume;
    const char* economy;
    const char* perDistance;
    const char* words;
  } const cases[] = {
      {TUnits(), "", "Miles", "US Gallons", "Miles per US Gallon", "Mile", "miles, US gallons"},
      {Units(duMiles, vuImperialGallons, euMilesPerImperialGallon), "", "Miles", "Imperial Gallons",
       "Miles per Imperial Gallon", "Mile", "miles, imperial gallons"},
      {Units(duKilometres, vuLitres, euLitresPer100Km), "EUR", "Kilometres", "Litres", "L/100 km",
       "km", "kilometres, litres, EUR"},
      {Units(duKilometres, vuLitres, euKmPerLitre), "INR", "Kilometres", "Litres", "km/L", "km",
       "kilometres, litres, INR"},
      {Units(TDistanceUnit(7), TVolumeUnit(-1), TEconomyUnit(9)), "", "Miles", "US Gallons",
       "Miles per US Gallon", "Mile", "miles, US gallons"},
  };
  for (const TCase& c : cases) {
    TUnits units = c.units;
    units.currency = QString::fromLatin1(c.currency);
    EXPECT_EQ(DistanceUnitChoice(units.distance), c.distance);
    EXPECT_EQ(VolumeUnitChoice(units.volume), c.volume);
    EXPECT_EQ(EconomyUnitChoice(units.economy), c.economy);
    EXPECT_EQ(PerDistanceUnit(units), c.perDistance);
    EXPECT_EQ(UnitsInWords(units), c.words);
  }
}

// Gas is counted in kilograms and electricity in kWh; only the distance converts. The figures are
// worked out by hand: 100 miles are 160.9344 km, 250 km are 155.343 miles.
TEST(Units, TheEconomyOfGasAndElectricityInEachDisplay) {
  struct TCase {
    const char* name;
    TUnits units;
    double distance, quantity;
    std::optional<double> economy;
  } const cases[] = {
      {"kg/100 km", Units(duKilometres, vuKilograms, euKgPer100Km), 300, 12, 4.0},
      {"km/kg", Units(duKilometres, vuKilograms, euKmPerKg), 300, 12, 25.0},
      {"kg/100 km over miles", Units(duMiles, vuKilograms, euKgPer100Km), 100, 8, 800 / 160.9344},
      {"kWh/100 km", Units(duKilometres, vuKilowattHours, euKWhPer100Km), 250, 40, 16.0},
      {"km/kWh", Units(duKilometres, vuKilowattHours, euKmPerKWh), 250, 40, 6.25},
      {"mi/kWh over kilometres", Units(duKilometres, vuKilowattHours, euMilesPerKWh), 250, 40,
       250 / 1.609344 / 40},
      {"mi/kWh", Units(duMiles, vuKilowattHours, euMilesPerKWh), 120, 40, 3.0},
      {"km/kWh over miles", Units(duMiles, vuKilowattHours, euKmPerKWh), 100, 20, 8.04672},
      // No figure rather than a wrong one: litres in kWh/100 km, kWh in L/100 km, kg in MPG.
      {"litres shown per kWh", Units(duKilometres, vuLitres, euKWhPer100Km), 300, 20, none},
      {"kWh shown per litre", Units(duKilometres, vuKilowattHours, euLitresPer100Km), 300, 20,
       none},
      {"kg shown as MPG", Units(duMiles, vuKilograms, euMilesPerUSGallon), 300, 10, none},
      {"no energy", Units(duKilometres, vuKilowattHours, euKmPerKWh), 250, 0, none},
      {"no distance per 100 km", Units(duKilometres, vuKilograms, euKgPer100Km), 0, 5, none},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<double> e = Economy(c.distance, c.quantity, c.units);
    ASSERT_EQ(e.has_value(), c.economy.has_value());
    if (e) {
      EXPECT_NEAR(*e, *c.economy, 1e-9);
    }
  }
  // Per 100 km, the smaller figure is the better one.
  for (TEconomyUnit unit : {euLitresPer100Km, euKgPer100Km, euKWhPer100Km})
    EXPECT_TRUE(LowerIsBetter(unit)) << unit;
  for (TEconomyUnit unit : {euMilesPerUSGallon, euKmPerLitre, euKmPerKg, euKmPerKWh, euMilesPerKWh})
    EXPECT_FALSE(LowerIsBetter(unit)) << unit;
}

// Each energy allows the units of its measure and no other, the usual one first; a volume converts
// between its units only.
TEST(Units, EachEnergyAllowsTheUnitsOfItsMeasure) {
  struct TCase {
    TEnergy energy;
    const char* name;
    std::vector<TVolumeUnit> quantities;
    std::vector<TEconomyUnit> economies;
  } const cases[] = {
      {enPetrol,
       "Petrol",
       {vuLitres, vuUSGallons, vuImperialGallons},
       {euLitresPer100Km, euMilesPerUSGallon, euMilesPerImperialGallon, euKmPerLitre}},
      {enDiesel,
       "Diesel",
       {vuLitres, vuUSGallons, vuImperialGallons},
       {euLitresPer100Km, euMilesPerUSGallon, euMilesPerImperialGallon, euKmPerLitre}},
      {enLPG,
       "LPG",
       {vuLitres, vuUSGallons, vuImperialGallons},
       {euLitresPer100Km, euMilesPerUSGallon, euMilesPerImperialGallon, euKmPerLitre}},
      {enCNG, "CNG", {vuKilograms}, {euKgPer100Km, euKmPerKg}},
      {enHydrogen, "Hydrogen", {vuKilograms}, {euKgPer100Km, euKmPerKg}},
      {enElectricity, "Electricity", {vuKilowattHours}, {euKWhPer100Km, euKmPerKWh, euMilesPerKWh}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EnergyName(c.energy), c.name);
    const std::span<const TVolumeUnit> quantities = QuantityUnits(c.energy);
    EXPECT_EQ(std::vector<TVolumeUnit>(quantities.begin(), quantities.end()), c.quantities);
    const std::span<const TEconomyUnit> economies = EconomyUnits(c.energy);
    EXPECT_EQ(std::vector<TEconomyUnit>(economies.begin(), economies.end()), c.economies);
    for (int unit = vuUSGallons; unit <= vuKilowattHours; ++unit)
      EXPECT_EQ(Allows(c.energy, TVolumeUnit(unit)),
                std::find(c.quantities.begin(), c.quantities.end(), unit) != c.quantities.end())
          << unit;
    for (int unit = euMilesPerUSGallon; unit <= euMilesPerKWh; ++unit)
      EXPECT_EQ(Allows(c.energy, TEconomyUnit(unit)),
                std::find(c.economies.begin(), c.economies.end(), unit) != c.economies.end())
          << unit;
  }
  EXPECT_EQ(EnergyName(TEnergy(17)), "Petrol");
  EXPECT_DOUBLE_EQ(ConvertVolume(10, vuUSGallons, vuLitres), 37.85411784);
  EXPECT_EQ(ConvertVolume(10, vuKilograms, vuLitres), 10);
  EXPECT_EQ(ConvertVolume(10, vuLitres, vuKilowattHours), 10);
}

// The captions of the fuel window, report and charts follow the tank: "kg", "kWh".
TEST(Units, NamesOfGasAndElectricTanks) {
  struct TCase {
    TUnits units;
    const char* volume;
    const char* singular;
    const char* shortName;
    const char* choice;
    const char* economy;
    const char* caption;
    const char* economyChoice;
    const char* words;
  } const cases[] = {
      {Units(duKilometres, vuKilograms, euKgPer100Km), "kg", "kg", "kg", "Kilograms", "kg/100 km",
       "kg/100 km", "kg/100 km", "kilometres, kilograms"},
      {Units(duKilometres, vuKilograms, euKmPerKg), "kg", "kg", "kg", "Kilograms", "km/kg", "km/kg",
       "km/kg", "kilometres, kilograms"},
      {Units(duKilometres, vuKilowattHours, euKWhPer100Km), "kWh", "kWh", "kWh", "Kilowatt-hours",
       "kWh/100 km", "kWh/100 km", "kWh/100 km", "kilometres, kilowatt-hours"},
      {Units(duKilometres, vuKilowattHours, euKmPerKWh), "kWh", "kWh", "kWh", "Kilowatt-hours",
       "km/kWh", "km/kWh", "km/kWh", "kilometres, kilowatt-hours"},
      {Units(duMiles, vuKilowattHours, euMilesPerKWh), "kWh", "kWh", "kWh", "Kilowatt-hours",
       "mi/kWh", "Miles Per kWh", "Miles per kWh", "miles, kilowatt-hours"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.economy);
    EXPECT_EQ(VolumeUnit(c.units), c.volume);
    EXPECT_EQ(VolumeUnitSingular(c.units), c.singular);
    EXPECT_EQ(VolumeUnitShort(c.units), c.shortName);
    EXPECT_EQ(VolumeUnitChoice(c.units.volume), c.choice);
    EXPECT_EQ(EconomyUnit(c.units), c.economy);
    EXPECT_EQ(EconomyCaption(c.units), c.caption);
    EXPECT_EQ(EconomyUnitChoice(c.units.economy), c.economyChoice);
    EXPECT_EQ(UnitsInWords(c.units), c.words);
  }
}

namespace {

class ConvertTest : public ::testing::Test {
protected:
  void SetUp() override {
    vehicle = AddVehicle("Estate");
    other = AddVehicle("Other");
    for (int32_t v : {vehicle, other}) {
      tables->FuelRec.Clear();
      tables->FuelRec.VehicleIntID = v;
      tables->FuelRec.LastOdom = 12000.5;
      tables->FuelRec.ThisOdom = 12301.7;
      tables->FuelRec.Gallons = 11.25;
      tables->FuelRec.Amount = 41.9;
      int32_t id = 0;
      tables->SaveRecord(rkFuel, id);
      tables->ServiceRec.Clear();
      tables->ServiceRec.VehicleIntID = v;
      tables->ServiceRec.Odom = 12345.6;
      tables->ServiceRec.Cost = 99.5;
      tables->SaveRecord(rkService, id);
      tables->ReminderRec.Clear();
      tables->ReminderRec.VehicleIntID = v;
      tables->ReminderRec.RemindText = "Oil";
      tables->ReminderRec.Mileage = 120000;
      tables->ReminderRec.IntervalDist = 5000;
      tables->SaveRecord(rkReminder, id);
    }
  }
  int32_t AddVehicle(const char* name) { return dir.AddVehicle(name); }
  struct TFigures {
    double last, odom, volume, amount, serviceOdom, cost;
    int32_t mileage, interval;
  };
  TFigures Figures(int32_t v) {
    TFigures f{};
    for (bool more = tables->FirstFuel(); more; more = tables->NextFuel()) {
      tables->LoadFuel();
      if (tables->FuelRec.VehicleIntID == v)
        f = {tables->FuelRec.LastOdom,
             tables->FuelRec.ThisOdom,
             tables->FuelRec.Gallons,
             tables->FuelRec.Amount,
             0,
             0,
             0,
             0};
    }
    for (bool more = tables->FirstService(); more; more = tables->NextService()) {
      tables->LoadService();
      if (tables->ServiceRec.VehicleIntID == v) {
        f.serviceOdom = tables->ServiceRec.Odom;
        f.cost = tables->ServiceRec.Cost;
      }
    }
    for (bool more = tables->FirstReminder(); more; more = tables->NextReminder()) {
      tables->LoadReminder();
      if (tables->ReminderRec.VehicleIntID == v) {
        f.mileage = tables->ReminderRec.Mileage;
        f.interval = tables->ReminderRec.IntervalDist;
      }
    }
    return f;
  }

  TDataFolder dir;
  TfmTables* const tables = &*dir;
  int32_t vehicle = -1, other = -1;
};

} // namespace

TEST_F(ConvertTest, ConvertingBothWaysKeepsTheFiguresAndTouchesOnlyThatVehicle) {
  const TFigures before = Figures(vehicle);
  const TFigures otherBefore = Figures(other);
  TUnits metric = Units(duKilometres, vuLitres, euLitresPer100Km);
  metric.currency = "EUR";
  ConvertVehicleRecords(*tables, vehicle, TUnits(), metric);

  const TFigures km = Figures(vehicle);
  EXPECT_NEAR(km.last, 12000.5 * KilometresPerMile, 1e-6);
  EXPECT_NEAR(km.odom, 12301.7 * KilometresPerMile, 1e-6);
  EXPECT_NEAR(km.volume, 11.25 * LitresPerUSGallon, 1e-9);
  EXPECT_NEAR(km.serviceOdom, 12345.6 * KilometresPerMile, 1e-6);
  EXPECT_EQ(km.mileage, 193121); // 120,000 miles, rounded to a whole km
  EXPECT_EQ(km.interval, 8047);
  EXPECT_EQ(km.amount, before.amount); // money has no rate to convert by
  EXPECT_EQ(km.cost, before.cost);
  EXPECT_EQ(UnitsOfVehicle(*tables, vehicle), metric);
  EXPECT_TRUE(UnitsOfVehicle(*tables, other).IsUS());

  ConvertVehicleRecords(*tables, vehicle, metric, TUnits());
  const TFigures back = Figures(vehicle);
  EXPECT_EQ(back.last, before.last);
  EXPECT_EQ(back.odom, before.odom);
  EXPECT_EQ(back.volume, before.volume);
  EXPECT_EQ(back.serviceOdom, before.serviceOdom);
  EXPECT_EQ(back.mileage, before.mileage);
  EXPECT_EQ(back.interval, before.interval);
  const TFigures otherAfter = Figures(other);
  EXPECT_EQ(otherAfter.odom, otherBefore.odom);
  EXPECT_EQ(otherAfter.volume, otherBefore.volume);
  EXPECT_EQ(otherAfter.mileage, otherBefore.mileage);
}

// There and back gives every stored figure back exactly, also where converting again would not:
// a whole reading rounded in between (28,100 km, 17,461 miles, 28,101 km) or a real that loses a
// bit on the way. Any number of times, and whichever way round.
TEST_F(ConvertTest, ThereAndBackGivesBackEveryFigureExactly) {
  struct TCase {
    const char* name;
    TUnits from, to;
    double last, odom, volume, serviceOdom;
    int32_t mileage, interval, lead;
  } const cases[] = {
      {"kilometres and litres to miles and US gallons",
       Units(duKilometres, vuLitres, euLitresPer100Km), TUnits(), 45210.3, 45733.9, 41.37, 28100.7,
       28100, 15001, 999},
      {"miles and US gallons to kilometres and litres", TUnits(),
       Units(duKilometres, vuLitres, euLitresPer100Km), 12000.5, 12301.7, 11.25, 0.1, 61770, 5000,
       300},
      {"litres to imperial gallons", Units(duMiles, vuLitres, euMilesPerImperialGallon),
       Units(duMiles, vuImperialGallons, euMilesPerImperialGallon), 1000, 1350.4, 43.21, 1, 1, 0,
       0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t v = AddVehicle(c.name);
    TVehicleRecord stored;
    ASSERT_TRUE(tables->ReadVehicle(v, stored));
    StoreUnits(stored, c.from);
    tables->WriteVehicle(stored);
    TFuelRecord f;
    f.VehicleIntID = v;
    f.LastOdom = c.last;
    f.ThisOdom = c.odom;
    f.Gallons = c.volume;
    tables->Write(f);
    TServiceRecord sr;
    sr.VehicleIntID = v;
    sr.Odom = c.serviceOdom;
    tables->Write(sr);
    TReminderRecord r;
    r.VehicleIntID = v;
    r.Mileage = c.mileage;
    r.IntervalDist = c.interval;
    r.LeadDist = c.lead;
    tables->Write(r);
    for (int round = 0; round < 3; ++round) {
      ConvertVehicleRecords(*tables, v, c.from, c.to);
      const TFuelRecord there = *tables->Row<TFuelRecord>(f.InternalID);
      EXPECT_FALSE(there.ThisOdom == c.odom && there.Gallons == c.volume) << "converted";
      ConvertVehicleRecords(*tables, v, c.to, c.from);
      const TFuelRecord fuel = *tables->Row<TFuelRecord>(f.InternalID);
      EXPECT_EQ(fuel.LastOdom, c.last);
      EXPECT_EQ(fuel.ThisOdom, c.odom);
      EXPECT_EQ(fuel.Gallons, c.volume);
      EXPECT_EQ(tables->Row<TServiceRecord>(sr.InternalID)->Odom, c.serviceOdom);
      const TReminderRecord reminder = *tables->Row<TReminderRecord>(r.InternalID);
      EXPECT_EQ(reminder.Mileage, c.mileage);
      EXPECT_EQ(reminder.IntervalDist, c.interval);
      EXPECT_EQ(reminder.LeadDist, c.lead);
      EXPECT_EQ(UnitsOfVehicle(*tables, v), c.from);
    }
  }
}

// A figure changed after a conversion is the user's: the conversion back converts it afresh
// instead of putting the old one back; so does a relabel in between.
TEST_F(ConvertTest, AFigureChangedSinceTheConversionThereIsConvertedAfresh) {
  const TUnits km = Units(duKilometres, vuLitres, euLitresPer100Km);
  ConvertVehicleRecords(*tables, vehicle, TUnits(), km); // 120,000 miles are 193,121 km
  TReminderRecord r = tables->Rows(ixReminderId).front();
  ASSERT_EQ(r.VehicleIntID, vehicle);
  ASSERT_EQ(r.Mileage, 193121);
  r.Mileage = 200000; // moved on by the user, in km
  tables->Write(r);
  ConvertVehicleRecords(*tables, vehicle, km, TUnits());
  r = *tables->Row<TReminderRecord>(r.InternalID);
  EXPECT_EQ(r.Mileage, 124274); // 200,000 km in miles
  EXPECT_EQ(r.IntervalDist, 5000) << "the one not changed comes back";

  // Relabelled to kilometres (the figures stay, the unit is another), then converted to miles:
  // the figures are taken as kilometres, not put back to what they were in miles.
  ConvertVehicleRecords(*tables, vehicle, TUnits(), km);
  ConvertVehicleRecords(*tables, vehicle, km, TUnits()); // back: 124,274 and 5,000 miles again
  ASSERT_EQ(tables->Row<TReminderRecord>(r.InternalID)->Mileage, 124274);
  TVehicleRecord v;
  ASSERT_TRUE(tables->ReadVehicle(vehicle, v));
  StoreUnits(v, km);
  tables->WriteVehicle(v);
  ConvertVehicleRecords(*tables, vehicle, km, TUnits());
  r = *tables->Row<TReminderRecord>(r.InternalID);
  EXPECT_EQ(r.Mileage, 77220); // 124,274 km in miles
  EXPECT_EQ(r.IntervalDist, 3107);
}

// Both sets of units use miles and US gallons, so nothing stored needs a factor and the figures
// must stay identical to the last bit. Economy is worked out from distance and volume, and only
// the vehicle's own settings change.
TEST_F(ConvertTest, ACurrencyOrEconomyChangeAloneChangesNoFigure) {
  const TFigures before = Figures(vehicle);
  TUnits relabelled = Units(duMiles, vuUSGallons, euLitresPer100Km);
  relabelled.currency = "CAD";
  ConvertVehicleRecords(*tables, vehicle, TUnits(), relabelled);
  const TFigures after = Figures(vehicle);
  EXPECT_EQ(after.odom, before.odom);
  EXPECT_EQ(after.volume, before.volume);
  EXPECT_EQ(after.serviceOdom, before.serviceOdom);
  EXPECT_EQ(after.mileage, before.mileage);
  EXPECT_EQ(UnitsOfVehicle(*tables, vehicle), relabelled);
}

TEST_F(ConvertTest, AFailedConversionChangesNothing) {
  // Read while the vehicle still exists. The comparisons at the end therefore also rely on its
  // fuel and service rows outliving the deletion, as Figures would return 0 without them.
  const TFigures before = Figures(vehicle);
  // The vehicle is gone: nothing of its records is converted.
  ASSERT_TRUE(tables->DeleteVehicle(vehicle));
  // The missing vehicle has to be reported by an exception, not passed over as if there were
  // nothing to convert.
  EXPECT_THROW(ConvertVehicleRecords(*tables, vehicle, TUnits(),
                                     Units(duKilometres, vuLitres, euLitresPer100Km)),
               ERovanta);
  const TFigures after = Figures(vehicle);
  EXPECT_EQ(after.odom, before.odom);
  EXPECT_EQ(after.serviceOdom, before.serviceOdom);
}

// A vehicle stored before it had tanks is one petrol tank of its units; a fill-up of tank 2 counts
// as tank 1's where the vehicle has none. What cannot be a tank's unit reads as its energy's
// usual one.
TEST(Tanks, AVehicleOfBeforeIsOnePetrolTankAndTwoTanksAreStoredAsGiven) {
  TVehicleRecord v;
  v.DistUnit = duKilometres;
  v.VolUnit = vuLitres;
  v.EconUnit = euKmPerLitre;
  const TVehicleTanks one = TanksOf(v);
  EXPECT_EQ(one.Count(), 1);
  EXPECT_EQ(one.energy, enPetrol);
  EXPECT_EQ(one.batteryKWh, 0);
  EXPECT_EQ(one.UnitsOf(1), UnitsOf(v));
  EXPECT_EQ(one.UnitsOf(2), UnitsOf(v));
  TFuelRecord second;
  second.Tank = 2;
  EXPECT_EQ(TFuelRecord().Tank, 1);
  EXPECT_EQ(one.TankOf(second), 1);

  TVehicleTanks hybrid;
  hybrid.units = Units(duMiles, vuUSGallons, euMilesPerUSGallon);
  hybrid.units.currency = "USD";
  hybrid.second = TTank{enElectricity, vuKilowattHours, euMilesPerKWh};
  hybrid.batteryKWh = 17.7;
  StoreTanks(v, hybrid);
  EXPECT_EQ(TanksOf(v), hybrid);
  EXPECT_EQ(TanksOf(v).TankOf(second), 2);
  EXPECT_EQ(TanksOf(v).UnitsOf(2), (TUnits{duMiles, vuKilowattHours, euMilesPerKWh, "USD"}));
  // Back to one tank: the second's numbers go with it.
  hybrid.second.reset();
  StoreTanks(v, hybrid);
  EXPECT_EQ(v.Tank2, 0);
  EXPECT_EQ(TanksOf(v), hybrid);

  struct TCase {
    const char* name;
    int32_t energy, volume, economy;
    TTank read;
  } const cases[] = {
      {"as stored", enCNG, vuKilograms, euKmPerKg, {enCNG, vuKilograms, euKmPerKg}},
      {"litres of electricity",
       enElectricity,
       vuLitres,
       euKmPerKWh,
       {enElectricity, vuKilowattHours, euKmPerKWh}},
      {"unknown units", enLPG, 17, 99, {enLPG, vuLitres, euLitresPer100Km}},
      {"unknown energy",
       42,
       vuImperialGallons,
       euMilesPerImperialGallon,
       {enPetrol, vuImperialGallons, euMilesPerImperialGallon}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TVehicleRecord r;
    r.Tank2 = 1;
    r.Tank2Energy = c.energy;
    r.Tank2VolUnit = c.volume;
    r.Tank2EconUnit = c.economy;
    r.BatteryKWh = -3;
    const TVehicleTanks t = TanksOf(r);
    ASSERT_TRUE(t.second);
    EXPECT_EQ(*t.second, c.read);
    EXPECT_EQ(t.batteryKWh, 0);
  }
  // Tank 1's units read as stored, kilograms and kWh too.
  TVehicleRecord electric;
  electric.Energy = enElectricity;
  electric.VolUnit = vuKilowattHours;
  electric.EconUnit = euMilesPerKWh;
  EXPECT_EQ(TanksOf(electric).Tank(1), (TTank{enElectricity, vuKilowattHours, euMilesPerKWh}));
}

// Converting a vehicle's units converts tank 1's quantities only: the second tank has units of
// its own. The readings of both tanks are on the one odometer and all convert.
TEST_F(ConvertTest, AConversionLeavesTheSecondTanksQuantitiesAsTheyAre) {
  const TFigures before = Figures(vehicle); // of the one petrol fill-up
  TVehicleRecord v;
  ASSERT_TRUE(tables->ReadVehicle(vehicle, v));
  TVehicleTanks tanks = TanksOf(v);
  tanks.second = TTank{enLPG, vuLitres, euLitresPer100Km};
  StoreTanks(v, tanks);
  tables->WriteVehicle(v);
  TFuelRecord lpg;
  lpg.VehicleIntID = vehicle;
  lpg.Date = 150000;
  lpg.LastOdom = 12301.7;
  lpg.ThisOdom = 12500;
  lpg.Gallons = 40;
  lpg.Tank = 2;
  tables->Write(lpg);

  ConvertVehicleRecords(*tables, vehicle, TUnits(), Units(duKilometres, vuLitres, euKmPerLitre));
  int seen = 0;
  for (const TFuelRecord& f : tables->Rows(ixFuelVehicle, TKeyRange::Equal({IdKey(vehicle)}))) {
    ++seen;
    if (f.Tank == 2) {
      EXPECT_EQ(f.Gallons, 40);
      EXPECT_NEAR(f.ThisOdom, 12500 * KilometresPerMile, 1e-6);
    } else {
      EXPECT_NEAR(f.Gallons, before.volume * LitresPerUSGallon, 1e-9);
    }
  }
  EXPECT_EQ(seen, 2);
  ASSERT_TRUE(tables->ReadVehicle(vehicle, v));
  EXPECT_EQ(TanksOf(v).second, tanks.second);
}

// Given the tanks before and after, a second tank's fill-ups convert between its own volumes as
// the first tank's do between theirs, and a conversion back gives every figure back exactly. A
// tank counted in a mass keeps its figures: there is no other unit to convert them into.
TEST_F(ConvertTest, EachTanksFillUpsConvertInItsOwnUnitsThereAndBack) {
  const TUnits metric = Units(duKilometres, vuLitres, euLitresPer100Km);
  auto tanks = [](const TUnits& units, const TTank& second) {
    TVehicleTanks t;
    t.units = units;
    t.second = second;
    return t;
  };
  const TTank lpgInLitres{enLPG, vuLitres, euLitresPer100Km};
  const TTank lpgInGallons{enLPG, vuImperialGallons, euMilesPerImperialGallon};
  const TTank cng{enCNG, vuKilograms, euKgPer100Km};
  struct TCase {
    const char* name;
    TVehicleTanks from, to;
    double tank1There, tank2There; // of 31.27 and 40.13 stored
  } const cases[] = {
      {"the second tank alone", tanks(metric, lpgInLitres), tanks(metric, lpgInGallons), 31.27,
       40.13 / LitresPerImperialGallon},
      {"both tanks and the distance", tanks(TUnits(), lpgInGallons), tanks(metric, lpgInLitres),
       31.27 * LitresPerUSGallon, 40.13 * LitresPerImperialGallon},
      {"a gas tank beside", tanks(TUnits(), cng), tanks(metric, cng), 31.27 * LitresPerUSGallon,
       40.13},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t v = AddVehicle(c.name);
    TVehicleRecord stored;
    ASSERT_TRUE(tables->ReadVehicle(v, stored));
    StoreTanks(stored, c.from);
    tables->WriteVehicle(stored);
    TFuelRecord first, second;
    first.VehicleIntID = second.VehicleIntID = v;
    first.LastOdom = 1000;
    first.ThisOdom = second.LastOdom = 1350.4;
    second.ThisOdom = 1702.9;
    first.Gallons = 31.27;
    second.Gallons = 40.13;
    second.Tank = 2;
    tables->Write(first);
    tables->Write(second);
    for (int round = 0; round < 2; ++round) {
      ConvertVehicleRecords(*tables, v, c.from, c.to);
      EXPECT_NEAR(tables->Row<TFuelRecord>(first.InternalID)->Gallons, c.tank1There, 1e-9);
      EXPECT_NEAR(tables->Row<TFuelRecord>(second.InternalID)->Gallons, c.tank2There, 1e-9);
      EXPECT_EQ(TanksOfVehicle(*tables, v), c.to);
      ConvertVehicleRecords(*tables, v, c.to, c.from);
      for (const TFuelRecord& was : {first, second}) {
        const TFuelRecord back = *tables->Row<TFuelRecord>(was.InternalID);
        EXPECT_EQ(back.Gallons, was.Gallons);
        EXPECT_EQ(back.LastOdom, was.LastOdom);
        EXPECT_EQ(back.ThisOdom, was.ThisOdom);
      }
      EXPECT_EQ(TanksOfVehicle(*tables, v), c.from);
    }
  }
}
