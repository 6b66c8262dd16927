// The figures of the charts and the statistics against sums worked out by hand: a partial and a
// missed fill-up, a month with service only, a year apart, other units, a vehicle with no records.
#include "charts/auStatistics.h"

#include <QDate>
#include <gtest/gtest.h>

#include <map>

namespace {

// Goes through the product's own conversion, so dates here are the same day numbers the statistics
// compare against their range and group into months.
int32_t Day(int year, int month, int day) {
  return QDateToDayNumber(QDate(year, month, day));
}

// The distance of a fill-up is now minus last, and its price is amount over volume: 1000 to 1300
// with 10 and 30 gives 300 miles at 3 a gallon. Both flags default to an ordinary full fill-up.
TFuelRecord Fill(int32_t date, double last, double now, double volume, double amount,
                 bool partial = false, bool missed = false) {
  TFuelRecord f;
  f.Date = date;
  f.LastOdom = last;
  f.ThisOdom = now;
  f.Gallons = volume;
  f.Amount = amount;
  f.Partial = partial;
  f.Missed = missed;
  return f;
}

// An item of -1 stands for a service without an item; its cost still counts.
TServiceRecord Service(int32_t date, double cost, int32_t item) {
  TServiceRecord s;
  s.Date = date;
  s.Cost = cost;
  s.ItemIntId = item;
  return s;
}

// Seven names, because the test of the largest items needs more than the five that are kept by
// name.
const std::map<int32_t, QString> kItems = {{1, "Tires"},   {2, "Oil Change"}, {3, "Brakes"},
                                           {4, "Battery"}, {5, "Wipers"},     {6, "Filter"},
                                           {7, "Bulbs"}};
// Stands in for the lookup of service items, so these tests need no tables. An id that is not in
// the map gives an empty name.
QString ItemName(int32_t id) {
  auto it = kItems.find(id);
  return it == kItems.end() ? QString() : it->second;
}

// Stretches: 01/05/2024 300 mi on 10 gal (30 MPG); a partial on 01/20 (200 mi, 8 gal) waits for
// 02/03 (200 mi, 12 gal): 400 mi on 20 gal (20 MPG); 02/25 follows a missed fill-up: no economy;
// 04/10 250 mi on 10 gal (25 MPG); 01/10/2025 300 mi on 10 gal (30 MPG). Service in January
// 2024 and in March 2024, a month without fuel.
TVehicleRecords Car(const TUnits& units = TUnits()) {
  TVehicleRecords v;
  // The units only say how the numbers are read; nothing is converted. With kilometres and litres
  // the first stretch is 300 km on 10 L.
  v.tanks.units = units;
  // Out of order on purpose: the statistics put them in order.
  v.fuel = {Fill(Day(2024, 2, 3), 1500, 1700, 12, 36),
            Fill(Day(2024, 1, 5), 1000, 1300, 10, 30),
            Fill(Day(2024, 1, 20), 1300, 1500, 8, 24, true),
            Fill(Day(2024, 2, 25), 1700, 2000, 10, 40, false, true),
            Fill(Day(2024, 4, 10), 2000, 2250, 10, 35),
            Fill(Day(2025, 1, 10), 2250, 2550, 10, 30)};
  v.service = {Service(Day(2024, 1, 10), 400, 1), Service(Day(2024, 3, 15), 50, 2)};
  return v;
}

// NoDate leaves that end of the range open, so a call with vehicles alone covers their whole log.
TStatistics Compute(std::vector<TVehicleRecords> vehicles, int32_t from = NoDate,
                    int32_t to = NoDate) {
  return ComputeStatistics(std::move(vehicles), from, to, &ItemName);
}

TEST(StatisticsTest, WholeLogAgainstSumsWorkedOutByHand) {
  const TStatistics s = Compute({Car()});
  EXPECT_EQ(s.fillUps, 6);
  EXPECT_EQ(s.services, 2);
  // Distance and volume take in every fill-up, also the 300 miles and 10 gallons after the missed
  // one. That is why they come to 1550 on 60, while the average economy below rests on 1250 on 50.
  EXPECT_DOUBLE_EQ(s.distance, 1550);
  EXPECT_DOUBLE_EQ(s.fuelVolume, 60);
  EXPECT_DOUBLE_EQ(s.fuelCost, 195);
  EXPECT_DOUBLE_EQ(s.serviceCost, 450);
  EXPECT_DOUBLE_EQ(s.TotalCost(), 645);
  // Complete stretches only: 300 + 400 + 250 + 300 miles on 10 + 20 + 10 + 10 gallons.
  ASSERT_TRUE(s.averageEconomy);
  EXPECT_DOUBLE_EQ(*s.averageEconomy, 1250.0 / 50);
  ASSERT_TRUE(s.costPerDistance);
  // All costs over all distance, service included: 195 for fuel and 450 for service over 1550
  // miles.
  EXPECT_DOUBLE_EQ(*s.costPerDistance, 645.0 / 1550);
  // January 2024 to January 2025: thirteen months, the empty ones included.
  EXPECT_EQ(s.monthCount, 13);
  ASSERT_TRUE(s.costPerMonth);
  EXPECT_DOUBLE_EQ(*s.costPerMonth, 645.0 / 13);
  // The first of two equal best figures is named.
  ASSERT_TRUE(s.best && s.worst);
  EXPECT_EQ(s.best->date, Day(2024, 1, 5));
  EXPECT_DOUBLE_EQ(s.best->economy, 30);
  EXPECT_EQ(s.worst->date, Day(2024, 2, 3));
  EXPECT_DOUBLE_EQ(s.worst->economy, 20);

  std::vector<std::pair<int32_t, double>> economy;
  for (const TEconomyPoint& p : s.economy)
    economy.push_back({p.date, p.economy});
  // A stretch carries the date of the full fill-up that ends it, so the partial of 01/20 has no
  // point of its own, and neither has 02/25 after the missed one. Six fill-ups leave four points.
  EXPECT_EQ(economy, (std::vector<std::pair<int32_t, double>>{{Day(2024, 1, 5), 30},
                                                              {Day(2024, 2, 3), 20},
                                                              {Day(2024, 4, 10), 25},
                                                              {Day(2025, 1, 10), 30}}));
  std::vector<double> prices;
  for (const TPricePoint& p : s.prices)
    prices.push_back(p.price);
  // Unlike the economy, a price needs only its own fill-up, so the partial and the missed one are
  // here too: 24 / 8 = 3 and 40 / 10 = 4.
  EXPECT_EQ(prices, (std::vector<double>{3, 3, 3, 4, 3.5, 3}));
  // The moving average is a ratio of sums: (300 + 400) / (10 + 20) at the second stretch.
  const std::vector<double> moving = MovingAverage(s.economy, s.units, 2);
  // ASSERT stops the test here, since the indexing below would run past the end of a shorter
  // vector.
  ASSERT_EQ(moving.size(), 4u);
  EXPECT_DOUBLE_EQ(moving[0], 30);
  EXPECT_DOUBLE_EQ(moving[1], 700.0 / 30);
  // The window has moved on and dropped the first stretch: (400 + 250) / (20 + 10) is 21.67, where
  // the mean of 20 and 25 would be 22.5.
  EXPECT_DOUBLE_EQ(moving[2], 650.0 / 30);
  EXPECT_DOUBLE_EQ(moving[3], 550.0 / 20);

  ASSERT_EQ(s.months.size(), 13u);
  struct TMonth {
    int32_t month;
    double distance, fuel, service;
  };
  const TMonth months[] = {
      {MonthOfDay(Day(2024, 1, 1)), 500, 54, 400}, {MonthOfDay(Day(2024, 2, 1)), 500, 76, 0},
      {MonthOfDay(Day(2024, 3, 1)), 0, 0, 50}, // service only
      {MonthOfDay(Day(2024, 4, 1)), 250, 35, 0},   {MonthOfDay(Day(2024, 5, 1)), 0, 0, 0},
      {MonthOfDay(Day(2025, 1, 1)), 300, 30, 0}};
  for (const TMonth& m : months) {
    // Month numbers run on across the end of the year, so the difference from the first month is
    // the index: January 2025 is at 12. This holds only while the empty months between keep their
    // entries.
    const TMonthFigures& f = s.months[size_t(m.month - s.months.front().month)];
    EXPECT_EQ(f.month, m.month);
    EXPECT_DOUBLE_EQ(f.distance, m.distance) << m.month;
    EXPECT_DOUBLE_EQ(f.fuelCost, m.fuel) << m.month;
    EXPECT_DOUBLE_EQ(f.serviceCost, m.service) << m.month;
  }
  ASSERT_EQ(s.serviceItems.size(), 2u);
  EXPECT_EQ(s.serviceItems[0].name, "Tires");
  EXPECT_EQ(s.serviceItems[1].name, "Oil Change");
  // The costs stand in the order of serviceItems, with a zero for an item that had no service in
  // that month.
  EXPECT_EQ(s.months[0].serviceByItem, (std::vector<double>{400, 0}));
  EXPECT_EQ(s.months[2].serviceByItem, (std::vector<double>{0, 50}));

  ASSERT_EQ(s.years.size(), 2u);
  EXPECT_EQ(s.years[0].year, 2024);
  EXPECT_DOUBLE_EQ(s.years[0].distance, 1250);
  EXPECT_DOUBLE_EQ(s.years[0].fuelVolume, 50);
  EXPECT_DOUBLE_EQ(s.years[0].TotalCost(), 615);
  // The year's economy also leaves out the stretch after the missed fill-up: 300 + 400 + 250 miles
  // on 10 + 20 + 10 gallons, though the year's volume is 50.
  EXPECT_DOUBLE_EQ(*s.years[0].economy, 950.0 / 40);
  EXPECT_DOUBLE_EQ(*s.years[0].costPerDistance, 615.0 / 1250);
  EXPECT_EQ(s.years[1].year, 2025);
  EXPECT_DOUBLE_EQ(*s.years[1].economy, 30);
  EXPECT_DOUBLE_EQ(*s.years[1].costPerDistance, 0.1);
}

TEST(StatisticsTest, RangeKeepsTheStretchOfAPartialFillUpBeforeIt) {
  // February and March: the 02/03 stretch still covers the partial of 01/20.
  const TStatistics s = Compute({Car()}, Day(2024, 2, 1), Day(2024, 3, 31));
  EXPECT_EQ(s.fillUps, 2);
  EXPECT_EQ(s.services, 1);
  EXPECT_DOUBLE_EQ(s.distance, 500);
  // The totals keep strictly to the range: 12 + 10 gallons, without the 8 of the partial on 01/20.
  EXPECT_DOUBLE_EQ(s.fuelVolume, 22);
  EXPECT_DOUBLE_EQ(s.TotalCost(), 126);
  ASSERT_EQ(s.economy.size(), 1u);
  // The stretch does reach back before the range: 400 miles on 20 gallons. Cut off at February 1
  // it would be 200 on 12, a false 16.67.
  EXPECT_DOUBLE_EQ(s.economy[0].economy, 20);
  EXPECT_DOUBLE_EQ(*s.averageEconomy, 20);
  EXPECT_EQ(s.monthCount, 2);
  EXPECT_DOUBLE_EQ(*s.costPerMonth, 63);

  // An open end: from April on.
  const TStatistics late = Compute({Car()}, Day(2024, 4, 1), NoDate);
  EXPECT_EQ(late.fillUps, 2);
  EXPECT_DOUBLE_EQ(*late.averageEconomy, 550.0 / 20);
}

TEST(StatisticsTest, LitresPer100KmBestIsTheLowest) {
  TUnits metric;
  metric.distance = duKilometres;
  metric.volume = vuLitres;
  metric.economy = euLitresPer100Km;
  const TStatistics s = Compute({Car(metric)});
  ASSERT_TRUE(s.averageEconomy);
  // Volume over distance here, so the ratio is turned round and a lower figure is better: 50 L
  // over 1250 km is 4 L/100 km.
  EXPECT_DOUBLE_EQ(*s.averageEconomy, 50.0 / 1250 * 100);
  EXPECT_EQ(s.best->date, Day(2024, 1, 5));
  EXPECT_NEAR(s.best->economy, 10.0 / 300 * 100, 1e-12);
  // The stretch that was worst in MPG is worst here as well, now as the highest figure: 20 L over
  // 400 km is 5.
  EXPECT_EQ(s.worst->date, Day(2024, 2, 3));
  EXPECT_DOUBLE_EQ(s.worst->economy, 5);
  const auto lines = StatisticsLines(s);
  // The lines are found by position: distance is 2, fuel bought 3, total cost 6, average economy 7
  // and cost per distance 8. A line put in between shifts these indexes.
  EXPECT_EQ(lines[2].second, "1550.00 km");
  EXPECT_EQ(lines[3].second, "60.00 L");
  EXPECT_EQ(lines[7].second, "4.00 L/100 km");
  EXPECT_EQ(lines[8].first, "Cost per Kilometre:");
}

TEST(StatisticsTest, NoRecordsGiveEmptyFigures) {
  TVehicleRecords none;
  const TStatistics s = Compute({none});
  EXPECT_TRUE(s.Empty());
  EXPECT_TRUE(s.months.empty());
  EXPECT_TRUE(s.years.empty());
  // Figures that would divide by a zero distance or month count stay unset instead of becoming 0,
  // while plain sums such as the total cost are still 0.
  EXPECT_FALSE(s.averageEconomy || s.costPerDistance || s.costPerMonth || s.best || s.worst);
  const QString text = StatisticsText(s, "Statistics for Blue");
  // Values line up two spaces after the longest label: the 11 characters of this one are padded to
  // 18. A label without a value ends its line with no padding, as the next check shows.
  EXPECT_TRUE(text.contains("Total Cost:       $0.00")) << text.toStdString();
  EXPECT_TRUE(text.contains("Average Economy:\n")) << text.toStdString();
}

TEST(StatisticsTest, FiveLargestItemsAndTheRestAsOther) {
  TVehicleRecords v;
  const int32_t march = Day(2024, 3, 1);
  // Costs 70, 60, ... 10 for items 1..7, and 5 without an item.
  for (int32_t item = 1; item <= 7; ++item)
    v.service.push_back(Service(march, 80 - 10 * item, item));
  v.service.push_back(Service(march, 5, -1));
  const TStatistics s = Compute({v});
  std::vector<std::pair<QString, double>> items;
  for (const TServiceItemShare& item : s.serviceItems)
    items.push_back({item.name, item.cost});
  // Other gathers items 6 and 7 and the cost without an item, 20 + 10 + 5 = 35. It stays last
  // although it is more than the 30 of Wipers.
  EXPECT_EQ(items, (std::vector<std::pair<QString, double>>{{"Tires", 70},
                                                            {"Oil Change", 60},
                                                            {"Brakes", 50},
                                                            {"Battery", 40},
                                                            {"Wipers", 30},
                                                            {"Other", 35}}));
  ASSERT_EQ(s.months.size(), 1u);
  EXPECT_EQ(s.months[0].serviceByItem, (std::vector<double>{70, 60, 50, 40, 30, 35}));
}

TEST(StatisticsTest, VehiclesOfOtherUnitsAddOnlyTheirCosts) {
  TUnits metric;
  metric.distance = duKilometres;
  metric.volume = vuLitres;
  metric.economy = euLitresPer100Km;
  const TStatistics s = Compute({Car(), Car(metric)});
  // Miles and kilometres cannot be added, so distance and economy are left out and only the money
  // is summed, which both cars have in the same currency.
  EXPECT_FALSE(s.sameMeasures);
  EXPECT_DOUBLE_EQ(s.TotalCost(), 2 * 645);
  EXPECT_FALSE(s.averageEconomy || s.best);
  EXPECT_TRUE(s.economy.empty());
  const auto lines = StatisticsLines(s);
  EXPECT_EQ(lines[2].second, "");
  EXPECT_EQ(lines[6].second, "$1,290.00");

  TUnits euro;
  euro.currency = "EUR";
  // With two currencies not even the costs have a common sum, so this is an error and not a set of
  // partly empty figures.
  EXPECT_THROW(Compute({Car(), Car(euro)}), ERovanta);
}

} // namespace
