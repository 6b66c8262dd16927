// Which reminders are due, in which order they are listed, and the odometer reading the mileage
// reminders are measured against.
#include "core/auFormats.h"
#include "core/auFuelHistory.h"
#include "core/auTablesInternals.h"
#include "core/auUnits.h"
#include "reminders/auReminderDue.h"
#include "reminders/auShowReminder.h"
#include "reminders/audlgdonereminder.h"
#include "reminders/reminderTestData.h"
#include "widgets/TDateField.h"
#include "widgets/TNumericField.h"
#include "widgets/TTabListBox.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using rovanta::test::TReminderDataTest;

// Builds reminders, vehicles and fuel purchases in test tables and checks what the due check makes
// of them, then covers the calculations behind it. The table tests go one way: records are stored
// first, a TfmShowReminder then collects, and the rows of its list are compared with the expected
// text. Moving a repeating reminder on and forecasting a day are tested as plain calculations on
// records built in memory, without tables. The last test joins both halves by clicking Done and
// reading back what was stored and what is still listed. Dates are day numbers relative to today,
// except in the calculations, which use fixed days.
class DueReminders : public TReminderDataTest {
protected:
  // Taken once per test, so that stored dates and expected texts are worked out from the same day
  // number.
  const int32_t today = TodayDayNumber();

  // Gives whole rows with the tabs between their columns left in, so that one comparison covers
  // the order of the rows and the content of the columns.
  QStringList Rows(const TfmShowReminder& window) {
    QStringList rows;
    for (int i = 0; i < window.lbList->ItemCount(); ++i)
      rows << window.lbList->ItemText(i);
    return rows;
  }
  QStringList DueTexts() {
    TfmShowReminder window;
    window.CollectDueReminders();
    QStringList texts;
    for (const TReminderRecord& r : window.Reminders())
      texts << QString::fromStdString(r.RemindText);
    return texts;
  }
};

// Which reminders the check lists, and the mark a repeating or early one carries before its text.
TEST_F(DueReminders, WhichRemindersAreDue) {
  struct TCase {
    const char* what;
    int32_t showDate; // days from today, or NoDate (so never -1 days)
    int32_t mileage;
    std::vector<std::pair<int32_t, double>> fuel; // (days from today, ThisOdom)
    const char* shown; // nullptr: not listed; otherwise the mark before the text ("": none)
    // The cases fill these by position: a tail of 0, 0, 14 is a lead of 14 days, and 6, 5000, 7,
    // 500 is a repeat of 6 months or 5000 with leads of 7 days and 500. A new field belongs at the
    // end, or the existing tails change their meaning.
    int32_t months = 0, dist = 0, leadDays = 0, leadDist = 0;
    enum { miles, kilometres, deletedSince } vehicle = miles;
  };
  // A reminder that does not repeat and has a mileage goes by the reading alone: dated today with
  // 100 against a reading of 50, it is not listed. A repeating one is listed as soon as either its
  // date or its reading qualifies. Readings are rounded before they are compared: 49999.5 counts
  // as 50000 and reaches it, while 49998.5 counts as 49998 and does not reach 49999. Marks give
  // the distance from the reading, so 8800 against 10000 is overdue by 1,200.
  const TCase cases[] = {
      // Neither repeating nor early: as reminders have always been.
      {"dated today", 0, 0, {}, ""},
      {"dated tomorrow", 1, 0, {}, nullptr},
      {"dated a year ago", -365, 0, {}, ""},
      {"neither date nor mileage", NoDate, 0, {}, ""},
      {"50000 read as 49999.5", NoDate, 50000, {{-10, 49999.5}}, ""},
      {"50000 read as 49999.4", NoDate, 50000, {{-10, 49999.4}}, nullptr},
      {"50000 read as 49998.5", NoDate, 49999, {{-10, 49998.5}}, nullptr},
      {"130 read on the latest date", NoDate, 130, {{-30, 500}, {-2, 120}, {-2, 130}}, ""},
      {"131 not reached on the latest date",
       NoDate,
       131,
       {{-30, 500}, {-2, 130}, {-2, 120}},
       nullptr},
      {"10000000 reached", NoDate, 10000000, {{-1, 10000000}}, ""},
      {"10000001 never", NoDate, 10000001, {{-1, 20000000}}, nullptr},
      {"negative mileage never", NoDate, -5, {{-1, 100}}, nullptr},
      {"mileage without fuel purchases", NoDate, 1, {}, nullptr},
      {"mileage not reached, though dated", 0, 100, {{-1, 50}}, nullptr},
      {"of a vehicle deleted since, dated", -3, 0, {}, "", 0, 0, 0, 0, TCase::deletedSince},
      // Shown ahead.
      {"14 days ahead, in 10 days", 10, 0, {}, "coming in 10 days", 0, 0, 14},
      {"14 days ahead, in 15 days", 15, 0, {}, nullptr, 0, 0, 14},
      {"1 day ahead, tomorrow", 1, 0, {}, "coming in 1 day", 0, 0, 1},
      {"7 days ahead, today", 0, 0, {}, "due today", 0, 0, 7},
      {"7 days ahead, 3 days past", -3, 0, {}, "overdue by 3 days", 0, 0, 7},
      {"500 ahead, 300 to go", NoDate, 10300, {{-1, 10000}}, "coming in 300 miles", 0, 0, 0, 500},
      {"500 ahead, 501 to go", NoDate, 10501, {{-1, 10000}}, nullptr, 0, 0, 0, 500},
      {"500 ahead, 1 past", NoDate, 9999, {{-1, 10000}}, "overdue by 1 mile", 0, 0, 0, 500},
      {"500 ahead, reached", NoDate, 10000, {{-1, 10000}}, "due today", 0, 0, 0, 500},
      {"500 km ahead, 300 to go",
       NoDate,
       10300,
       {{-1, 10000}},
       "coming in 300 kilometres",
       0,
       0,
       0,
       500,
       TCase::kilometres},
      {"500 ahead, no fuel purchases", NoDate, 300, {}, nullptr, 0, 0, 0, 500},
      {"days ahead of a reading", NoDate, 10300, {{-1, 10000}}, nullptr, 0, 0, 30},
      // Repeating.
      {"every 6 months, 4 days past", -4, 0, {}, "overdue by 4 days", 6},
      {"every 6 months, next month", 30, 0, {}, nullptr, 6},
      {"every 6 months, no date yet", NoDate, 0, {}, "", 6},
      {"every 5000, 1200 past", NoDate, 8800, {{-1, 10000}}, "overdue by 1,200 miles", 0, 5000},
      {"both, the date first", -2, 12000, {{-1, 10000}}, "overdue by 2 days", 6, 5000},
      {"both, the reading first", 30, 9000, {{-1, 10000}}, "overdue by 1,000 miles", 6, 5000},
      {"both, both past", -2, 9000, {{-1, 10000}}, "overdue by 2 days and 1,000 miles", 6, 5000},
      {"both, due by date and coming by reading",
       -2,
       10200,
       {{-1, 10000}},
       "overdue by 2 days",
       6,
       5000,
       7,
       500},
      {"both coming", 5, 10200, {{-1, 10000}}, "coming in 5 days or 200 miles", 6, 5000, 7, 500},
      {"both, the date coming", 5, 12000, {{-1, 10000}}, "coming in 5 days", 6, 5000, 7, 500},
      {"both, the reading coming",
       30,
       10200,
       {{-1, 10000}},
       "coming in 200 miles",
       6,
       5000,
       7,
       500},
      {"both, neither near", 30, 12000, {{-1, 10000}}, nullptr, 6, 5000, 7, 500},
      {"both, no fuel purchases, date past", -4, 100, {}, "overdue by 4 days", 12, 5000},
      {"both, no fuel purchases, date ahead", 20, 100, {}, nullptr, 12, 5000, 7, 500},
      {"every 5000 without a reading yet, no fuel purchases", NoDate, 0, {}, "", 0, 5000},
      {"of a vehicle deleted since, coming by date",
       3,
       100,
       {},
       "coming in 3 days",
       12,
       5000,
       7,
       500,
       TCase::deletedSince},
      {"of a vehicle deleted since, by reading",
       NoDate,
       100,
       {},
       nullptr,
       0,
       5000,
       0,
       500,
       TCase::deletedSince},
  };
  // All cases are stored before the one check below runs over them together. They stay apart
  // because each has a vehicle of its own, so its fuel purchases cannot affect another case.
  for (const TCase& c : cases) {
    const int32_t vehicle = AddVehicle("2004", "Honda", c.what);
    // The unit belongs to the vehicle, not to the reminder, so it is changed in the stored vehicle
    // record. It decides the word in the mark: 300 to go reads as kilometres here and as miles
    // otherwise.
    if (c.vehicle == TCase::kilometres) {
      TVehicleRecord v;
      ASSERT_TRUE(tables->ReadVehicle(vehicle, v));
      v.DistUnit = duKilometres;
      tables->WriteVehicle(v);
    }
    for (const auto& [day, reading] : c.fuel)
      AddFuel(vehicle, today + day, reading);
    // Deleted before the reminder is added, so that the deletion cannot touch the reminder, which
    // is then stored with the ID of a vehicle that is gone.
    if (c.vehicle == TCase::deletedSince) {
      ASSERT_TRUE(tables->DeleteVehicle(vehicle));
    }
    // NoDate is a marker and not a number of days, so it must not be added to today. The
    // description of the case doubles as the reminder's text, by which its row is found later; two
    // cases must therefore not share one.
    AddReminder(vehicle, c.what, c.showDate == NoDate ? NoDate : today + c.showDate, c.mileage,
                c.what);
    // Relies on ReminderRec still holding the reminder just added. The repeat and lead fields are
    // filled in there, and saving under the record's own InternalID updates that reminder instead
    // of adding a second.
    tables->ReminderRec.IntervalMonths = c.months;
    tables->ReminderRec.IntervalDist = c.dist;
    tables->ReminderRec.LeadDays = c.leadDays;
    tables->ReminderRec.LeadDist = c.leadDist;
    int32_t id = tables->ReminderRec.InternalID;
    tables->SaveRecord(rkReminder, id);
  }

  TfmShowReminder window;
  window.CollectDueReminders();
  std::map<QString, QString> listed; // reminder text: what its row shows in the last column
  // Row i of the list and entry i of Reminders() must be the same reminder; the map is built on
  // that. Section 3 is the fourth column, since sections count from 0. emplace refuses a key it
  // already has, which exposes a reminder listed twice.
  for (int i = 0; i < window.lbList->ItemCount(); ++i) {
    const TReminderRecord& r = window.Reminders()[i];
    EXPECT_TRUE(listed
                    .emplace(QString::fromStdString(r.RemindText),
                             window.lbList->ItemText(i).section('\t', 3))
                    .second)
        << r.RemindText << " listed twice";
  }
  for (const TCase& c : cases) {
    const auto row = listed.find(c.what);
    // A null pointer means the row must be missing, an empty string that it must be there without
    // a mark. Testing the pointer keeps the two apart.
    if (!c.shown) {
      EXPECT_EQ(row, listed.end()) << c.what;
      continue;
    }
    // Has to stop the test on failure, because the row is dereferenced below.
    ASSERT_NE(row, listed.end()) << c.what << " is not listed";
    const QString mark = QString::fromUtf8(c.shown);
    // With a mark the column reads "(due today) 7 days ahead, today"; without one it is the bare
    // text, with no empty brackets.
    EXPECT_EQ(row->second.toStdString(),
              (mark.isEmpty() ? QString(c.what) : "(" + mark + ") " + c.what).toStdString());
  }
}

// Done moves a repeating reminder on from the day it was done and the reading then.
TEST(ReminderRepeat, MonthsMoveOnToTheLastDayOfAShorterMonth) {
  const auto day = [](int y, int m, int d) { return QDateToDayNumber(QDate(y, m, d)); };
  struct TCase {
    int32_t from;
    int32_t months;
    int32_t expected;
  };
  // The day of the month is kept where the target month has it and otherwise cut to its last day:
  // 31 January plus 1 month is 28 February in 2025 and 29 February in 2024. 30 November 3999 plus
  // 2 months would fall in the year 4000, beyond the dates supported, and gives NoDate.
  const TCase cases[] = {
      {day(2025, 1, 31), 1, day(2025, 2, 28)},   {day(2024, 1, 31), 1, day(2024, 2, 29)},
      {day(2025, 8, 31), 1, day(2025, 9, 30)},   {day(2024, 2, 29), 12, day(2025, 2, 28)},
      {day(2025, 3, 15), 6, day(2025, 9, 15)},   {day(2025, 12, 31), 2, day(2026, 2, 28)},
      {day(2025, 11, 30), 14, day(2027, 1, 30)}, {day(3999, 11, 30), 2, NoDate},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(AddMonths(c.from, c.months), c.expected) << FormatRowDate(c.from).toStdString();
}

// The old date and mileage differ from the day and reading of Done, so a result counted from the
// wrong one shows up. 31 January plus 1 month is 28 February, and 41234 + 5000 is 46234; counting
// from the old mileage would give 45000.
TEST(ReminderRepeat, MovedOnFromTheDayAndTheReadingOfDone) {
  const int32_t done = QDateToDayNumber(QDate(2025, 1, 31));
  TReminderRecord r;
  r.InternalID = 8;
  r.VehicleIntID = 3;
  r.RemindText = "oil";
  r.ShowDate = done - 10;
  r.Mileage = 40000;
  r.LeadDays = 7;
  r.LeadDist = 300;

  r.IntervalMonths = 1;
  r.IntervalDist = 5000;
  TReminderRecord next = MovedOn(r, done, 41234);
  EXPECT_EQ(next.ShowDate, QDateToDayNumber(QDate(2025, 2, 28)));
  EXPECT_EQ(next.Mileage, 46234);
  // Puts the two fields that may change back to their old values, so that one comparison of whole
  // records covers the remaining fields.
  TReminderRecord rest = next;
  rest.ShowDate = r.ShowDate;
  rest.Mileage = r.Mileage;
  EXPECT_EQ(rest, r) << "everything else is kept";

  // A repeat it lacks leaves that way empty, so that it is not due again at once.
  r.IntervalDist = 0;
  next = MovedOn(r, done, 41234);
  EXPECT_EQ(next.ShowDate, QDateToDayNumber(QDate(2025, 2, 28)));
  EXPECT_EQ(next.Mileage, 0);
  // Now the other way round: repeating by distance alone clears the date, just as repeating by
  // months alone cleared the mileage to 0.
  r.IntervalMonths = 0;
  r.IntervalDist = 5000;
  next = MovedOn(r, done, 41234);
  EXPECT_TRUE(IsNoDate(next.ShowDate));
  EXPECT_EQ(next.Mileage, 46234);
  // NoDate is accepted as the day of Done here because no months have to be added to it. The same
  // day throws further down, once the reminder repeats by months.
  EXPECT_EQ(MovedOn(r, NoDate, 0).Mileage, 5000) << "no reading known: from 0";

  // 10000000 is the highest mileage that can be set, itself included: 9995000 + 5000 just fits,
  // and one more throws instead of being cut to the limit.
  EXPECT_EQ(MovedOn(r, done, 9995000).Mileage, 10000000);
  EXPECT_THROW(MovedOn(r, done, 9995001), ERovanta);
  r.IntervalMonths = 6;
  EXPECT_THROW(MovedOn(r, NoDate, 41234), ERovanta);
  // The reading alone would be fine, as 46234 is in range. It is the date that fails: 6 months
  // from 1 July 3999 is 1 January 4000, for which there is no day number.
  EXPECT_THROW(MovedOn(r, QDateToDayNumber(QDate(3999, 7, 1)), 41234), ERovanta);
}

// Fill-ups as (days before today, reading, tank).
struct TForecastCase {
  const char* what;
  std::vector<std::tuple<int32_t, double, int>> fillUps;
  // The odometer reading whose day is asked for, not one that has been read.
  int64_t reading;
  std::optional<int32_t> daysAhead; // none: no forecast
  bool twoTanks = false;
};

// ForecastDay is handed today as an argument, so a fixed day will do. The pace is the distance
// between the first and last fill-up counted, divided by the days between them: 1200 in 30 days is
// 40 a day. The 400 left to 11600 then take 10 days, and 401 take 11, as a part of a day is
// rounded up.
TEST(ReminderForecast, DayTheReadingIsExpected) {
  const int32_t today = QDateToDayNumber(QDate(2026, 6, 15));
  // Fill-ups of the last 90 days set the pace if there are at least two. With 2000 sixty days ago
  // and 4400 today it is 40 a day, whatever was read 900 days ago. With only one in the window,
  // all count: 4000 in 200 days is 20 a day, so 400 more take 20 days. Day 90 is inside the window
  // and day 91 outside. No pace can be had from a single day or from no distance, and a day past
  // the year 3999 is no forecast either.
  const TForecastCase cases[] = {
      {"40 miles a day", {{30, 10000, 1}, {0, 11200, 1}}, 11600, 10},
      {"a part of a day ahead is a whole day", {{30, 10000, 1}, {0, 11200, 1}}, 11601, 11},
      {"counted from today by what lies beyond the latest reading",
       {{40, 10000, 1}, {10, 11200, 1}},
       11600,
       10},
      {"one fill-up", {{5, 10000, 1}}, 11000, std::nullopt},
      {"no fill-ups", {}, 11000, std::nullopt},
      {"two on one day", {{3, 10000, 1}, {3, 10200, 1}}, 11000, std::nullopt},
      {"not driven", {{30, 10000, 1}, {0, 10000, 1}}, 11000, std::nullopt},
      {"the last 90 days, not the slow years before",
       {{900, 1000, 1}, {60, 2000, 1}, {0, 4400, 1}},
       4800,
       10},
      {"the window's first day counts", {{91, 0, 1}, {90, 1000, 1}, {0, 4600, 1}}, 5000, 10},
      {"fewer than 2 in 90 days: all of them",
       {{200, 0, 1}, {100, 2000, 1}, {0, 4000, 1}},
       4400,
       20},
      {"a fill-up dated after today is left out",
       {{30, 10000, 1}, {0, 11200, 1}, {-5, 99999, 1}},
       11600,
       10},
      {"a reading passed is today", {{30, 10000, 1}, {0, 11200, 1}}, 11000, 0},
      {"a reading just reached is today", {{30, 10000, 1}, {0, 11200, 1}}, 11200, 0},
      {"a crawl beyond 3999 is none", {{90, 0, 1}, {0, 1, 1}}, 10000000, std::nullopt},
      {"two tanks: one odometer over both",
       {{30, 10000, 1}, {20, 10400, 2}, {10, 10800, 1}, {0, 11200, 2}},
       11600,
       10,
       true},
      {"two tanks: the other tank's fill-ups make the two",
       {{30, 10000, 2}, {0, 11200, 1}},
       11600,
       10,
       true},
  };
  for (const TForecastCase& c : cases) {
    std::vector<TFuelRecord> fuel;
    int32_t id = 1;
    for (const auto& [before, reading, tank] : c.fillUps) {
      TFuelRecord f;
      f.InternalID = id++;
      f.VehicleIntID = 1;
      // The first number counts backwards, so a negative one, such as -5, is a fill-up after
      // today.
      f.Date = today - before;
      f.ThisOdom = reading;
      f.Tank = tank;
      fuel.push_back(f);
    }
    TVehicleTanks tanks;
    // The second tank gets a different fuel and other units, yet the forecasts expected are the
    // same as with one tank: the pace comes from the odometer readings of both together.
    if (c.twoTanks)
      tanks.second = TTank{enDiesel, vuLitres, euKmPerLitre};
    const std::optional<int32_t> day = ForecastDay(TFuelHistory(fuel, tanks), c.reading, today);
    // The two outcomes are compared separately because an empty daysAhead must not be
    // dereferenced.
    if (c.daysAhead)
      EXPECT_EQ(day, today + *c.daysAhead) << c.what;
    else
      EXPECT_EQ(day, std::nullopt) << c.what;
  }
}

TEST_F(DueReminders, LatestOdometerIsTheHighestReadingOfTheLatestDateRoundedHalfToEven) {
  struct TCase {
    const char* what;
    std::vector<std::pair<int32_t, double>> fuel; // (days from today or NoDate, ThisOdom)
    int64_t latest;
    // An index into fuel. The IDs below are collected in the same order, so it also picks the ID
    // of the purchase expected.
    int read; // the purchase whose reading counts, -1 for none
  };
  // The latest date wins over a higher reading on an earlier one: 130 three days ago beats 500
  // nine days ago. Within that date the highest reading counts, whichever was entered first, and
  // of equal readings the later entered. Halves go to the even neighbour, so 49999.5 becomes 50000
  // but 49998.5 becomes 49998.
  const TCase cases[] = {
      {"no purchases", {}, 0, -1},
      {"49999.5", {{-3, 49999.5}}, 50000, 0},
      {"49999.4", {{-3, 49999.4}}, 49999, 0},
      {"49998.5", {{-3, 49998.5}}, 49998, 0},
      {"120 and 130 on the latest date, 500 before", {{-9, 500}, {-3, 120}, {-3, 130}}, 130, 2},
      {"130 entered before 120", {{-3, 130}, {-3, 120}, {-9, 500}}, 130, 0},
      {"equal readings: the later entered", {{-3, 70}, {-3, 70}}, 70, 1},
      {"a purchase without a date is the earliest", {{NoDate, 900}, {-3, 40}}, 40, 1},
  };
  for (const TCase& c : cases) {
    const int32_t vehicle = AddVehicle("1999", "Ford", c.what);
    std::vector<int32_t> ids;
    for (const auto& [day, reading] : c.fuel)
      ids.push_back(AddFuel(vehicle, day == NoDate ? NoDate : today + day, reading));
    // Cleared so that the ID checked below can only come from LatestOdometer, not from the
    // purchase added last.
    tables->FuelRec.Clear();
    EXPECT_EQ(LatestOdometer(*tables, vehicle), c.latest) << c.what;
    if (c.read >= 0) {
      EXPECT_EQ(tables->FuelRec.InternalID, ids[c.read])
          << c.what << ": the purchase read is loaded";
    }
    // The search must leave the fuel table on its key index and without a range; a range left
    // behind would hide other vehicles' purchases from the next reader.
    EXPECT_TRUE(OnKeyIndex(TTablesInternals::Table(*tables, rkFuel))) << c.what;
    EXPECT_FALSE(TTablesInternals::Table(*tables, rkFuel).HasRange()) << c.what;
  }
}

TEST_F(DueReminders, RoundingOfReadings) {
  // Halves go to the even neighbour on both sides of zero: 2.5 gives 2, 1.5 gives 2 and -1.5 gives
  // -2. Values an int64_t cannot hold need an answer of their own, as converting them directly is
  // undefined in C++: 1e300 is held at 9000000000000000000, while NaN and infinity count as 0.
  const std::pair<double, int64_t> cases[] = {
      {0.5, 0},
      {1.5, 2},
      {2.5, 2},
      {2.4999, 2},
      {2.5001, 3},
      {-0.5, 0},
      {-1.5, -2},
      {1e300, 9000000000000000000},
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {std::numeric_limits<double>::infinity(), 0},
  };
  for (const auto& [reading, rounded] : cases)
    EXPECT_EQ(RoundOdometer(reading), rounded) << reading;
}

TEST_F(DueReminders, ListedLatestDateFirstThenLowestMileage) {
  const int32_t car = AddVehicle("2004", "Honda", "Civic");
  AddFuel(car, today - 1, 400);
  // Stored in an order of their own, so that the list order must come from the check.
  AddReminder(car, "2004 Honda Civic", today - 365, 0, "a year ago");
  AddReminder(car, "2004 Honda Civic", NoDate, 300, "at 300");
  AddReminder(car, "2004 Honda Civic", NoDate, 0, "whenever");
  AddReminder(car, "2004 Honda Civic", today, 0, "today");
  // Not expected in the list, as the latest reading is only 400.
  AddReminder(car, "2004 Honda Civic", NoDate, 50000, "at 50000");
  AddReminder(car, "2004 Honda Civic", NoDate, 100, "at 100");
  AddReminder(car, "2004 Honda Civic", today - 7, 0, "a week ago");
  // Its vehicle has been deleted since: it is listed under the name it was saved with.
  AddReminder(777, "1987 Saab 900", today - 30, 0, "the old car");
  // No vehicle 777 is added here and it has no fuel purchases, so there is no reading to compare
  // with and even a mileage of 1 is not reached. The reminder above needs only its date and is
  // listed.
  AddReminder(777, "1987 Saab 900", NoDate, 1, "the old car's odometer");

  TfmShowReminder window;
  window.CollectDueReminders();
  const QString aYearAgo = FormatRowDate(today - 365);
  const QString aMonthAgo = FormatRowDate(today - 30);
  const QString aWeekAgo = FormatRowDate(today - 7);
  // Dated rows come first, from today back to a year ago. Those without a date follow by rising
  // mileage, where having none counts as 0 and so precedes 100 and 300.
  const QStringList expected = {
      QString("2004 Honda Civic\t") + FormatRowDate(today) + "\t\ttoday",
      QString("2004 Honda Civic\t") + aWeekAgo + "\t\ta week ago",
      QString("1987 Saab 900\t") + aMonthAgo + "\t\tthe old car",
      QString("2004 Honda Civic\t") + aYearAgo + "\t\ta year ago",
      "2004 Honda Civic\t\t\twhenever",
      "2004 Honda Civic\t\t100\tat 100",
      "2004 Honda Civic\t\t300\tat 300",
  };
  EXPECT_EQ(Rows(window), expected);
  EXPECT_EQ(window.lbList->ItemIndex(), 0);
  EXPECT_EQ(window.windowTitle(), "Reminders for Today");
  EXPECT_EQ(window.lbList->Header(), "Model\tDate\tMileage\tReminder");
  EXPECT_EQ(window.OKBtn->text(), "Close");
  EXPECT_TRUE(window.OKBtn->isDefault());
  // The check goes through both tables, so both must be free of ranges afterwards, and the
  // reminders back on their key index.
  EXPECT_TRUE(OnKeyIndex(TTablesInternals::Table(*tables, rkReminder)));
  EXPECT_FALSE(TTablesInternals::Table(*tables, rkReminder).HasRange());
  EXPECT_FALSE(TTablesInternals::Table(*tables, rkFuel).HasRange());

  // Showing changes nothing: the same reminders are due at the next check.
  TfmShowReminder again;
  again.CollectDueReminders();
  EXPECT_EQ(Rows(again), expected);
}

TEST_F(DueReminders, MileagesOfTenThousandAndMoreReadWithSeparators) {
  const int32_t car = AddVehicle("2004", "Honda", "Civic");
  AddFuel(car, today, 123456.4);
  AddReminder(car, "2004 Honda Civic", NoDate, 120000, "tyres");
  TfmShowReminder window;
  window.CollectDueReminders();
  // 123456.4 is past 120000, so the reminder is due. The mileage column shows plain digits, unlike
  // the marks, which group them as in 1,200 miles.
  EXPECT_EQ(Rows(window), QStringList{"2004 Honda Civic\t\t120000\ttyres"});
}

TEST_F(DueReminders, NothingDueLeavesAnEmptyList) {
  const int32_t car = AddVehicle("2004", "Honda", "Civic");
  // One day ahead without a lead is not due yet, which leaves no row to select and so an index of
  // -1.
  AddReminder(car, "2004 Honda Civic", today + 1, 0, "tomorrow");
  TfmShowReminder window;
  window.CollectDueReminders();
  EXPECT_EQ(window.lbList->ItemCount(), 0);
  EXPECT_EQ(window.lbList->ItemIndex(), -1);
}

TEST_F(DueReminders, AnErrorStopsTheCheckAndLeavesTheTablesAndTheCursorAsTheyWere) {
  const int32_t car = AddVehicle("2004", "Honda", "Civic");
  AddReminder(car, "2004 Honda Civic", today, 0, "today");
  AddReminder(car, "2004 Honda Civic", NoDate, 100, "at 100");
  // With the fuel table closed, the reminder at 100 fails when its reading is looked up. The one
  // dated today has no mileage and needs no reading, so it is already listed by then.
  TTablesInternals::Table(*tables, rkFuel).Close();

  TfmShowReminder window;
  EXPECT_THROW(window.CollectDueReminders(), std::exception);
  // The wait cursor and the list's update state have to be undone on the way out of the exception
  // too, or the application would keep a busy cursor and the list would stay in its updating
  // state.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_FALSE(window.lbList->Updating());
  EXPECT_EQ(window.lbList->ItemCount(), 1) << "what was found before the error is listed";
  EXPECT_TRUE(OnKeyIndex(TTablesInternals::Table(*tables, rkReminder)));
  EXPECT_FALSE(TTablesInternals::Table(*tables, rkReminder).HasRange());
}

TEST_F(DueReminders, ARemindersIsListedOnceAndReadingsInItsVehiclesUnit) {
  const int32_t civic = AddVehicle("2004", "Honda", "Civic");
  const int32_t golf = AddVehicle("2012", "VW", "Golf");
  TVehicleRecord v;
  // One vehicle in kilometres beside one in miles makes the list mix units, which is what puts mi
  // and km after the readings.
  ASSERT_TRUE(tables->ReadVehicle(golf, v));
  v.DistUnit = duKilometres;
  tables->WriteVehicle(v);
  AddFuel(civic, today - 1, 10000);
  AddFuel(golf, today - 1, 80000);
  // Adds a reminder and then completes it in ReminderRec with the same repeat and leads for each
  // call, so the reminders differ only in date and mileage.
  const auto repeating = [&](int32_t vehicle, const char* name, int32_t day, int32_t mileage,
                             const char* text) {
    AddReminder(vehicle, name, day, mileage, text);
    TReminderRecord& r = tables->ReminderRec;
    r.IntervalMonths = 6;
    r.IntervalDist = 5000;
    r.LeadDays = 7;
    r.LeadDist = 500;
    int32_t id = r.InternalID;
    tables->SaveRecord(rkReminder, id);
  };
  repeating(civic, "2004 Honda Civic", today - 2, 9000, "both past");
  repeating(civic, "2004 Honda Civic", today + 30, 10200, "reading coming");
  AddReminder(golf, "2012 VW Golf", NoDate, 79000, "golf service");
  repeating(civic, "2004 Honda Civic", today + 5, 20000, "date coming");

  TfmShowReminder window;
  window.CollectDueReminders();
  EXPECT_EQ(window.lbList->Header(), "Model\tDate\tOdometer\tReminder");
  // Rows listed for their date come first, the latest on top. The one dated 30 days ahead is
  // outside its lead of 7 days and is there for its reading, 200 short of 10200, so it follows
  // them despite its later date. The rows listed for a reading go by rising mileage, 10200 before
  // 79000. The reminder past on both counts has a single row, with both parts in its mark.
  EXPECT_EQ(Rows(window), (QStringList{
                              "2004 Honda Civic\t" + FormatRowDate(today + 5) +
                                  "\t20000 mi\t(coming in 5 days) date coming",
                              "2004 Honda Civic\t" + FormatRowDate(today - 2) +
                                  "\t9000 mi\t(overdue by 2 days and 1,000 miles) both past",
                              "2004 Honda Civic\t" + FormatRowDate(today + 30) +
                                  "\t10200 mi\t(coming in 200 miles) reading coming",
                              "2012 VW Golf\t\t79000 km\tgolf service",
                          }));

  // Of one unit only, the column says which and the readings stand alone.
  TUnits kilometres;
  kilometres.distance = duKilometres;
  EXPECT_FALSE(SetReadingColumn(window.lbList, {{kilometres, {}, {}, {}}}));
  EXPECT_EQ(window.lbList->Header(), "Model\tDate\tOdometer (km)\tReminder");
  // With no units to go by, the heading falls back to Mileage, as in a list of miles alone.
  EXPECT_FALSE(SetReadingColumn(window.lbList, {}));
  EXPECT_EQ(window.lbList->Header(), "Model\tDate\tMileage\tReminder");
}

// Runs the script on the modal dialog that comes up during the action; the dialog is gone
// afterwards whatever the script did.
void WithModal(const std::function<void(QDialog*)>& script, const std::function<void()>& action) {
  bool ran = false;
  // Queued before the action because the action blocks while the dialog is open. The timer then
  // fires from the event loop that the dialog itself runs.
  QTimer::singleShot(0, [&] {
    // A QPointer turns null when its dialog is destroyed, so the check after the script holds even
    // if the script closed and deleted it.
    QPointer<QDialog> dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      ADD_FAILURE() << "no dialog came up";
      return;
    }
    ran = true;
    script(dialog);
    // A failed ASSERT leaves only the script, with the dialog still open. Rejecting it here lets
    // the action return, so the test fails instead of hanging.
    if (dialog && dialog->isVisible())
      dialog->reject();
  });
  action();
  EXPECT_TRUE(ran);
}

TEST_F(DueReminders, DoneMovesARepeatingReminderOnAndDeletesAnotherAfterAQuestion) {
  const int32_t car = AddVehicle("2004", "Honda", "Civic");
  AddFuel(car, today - 1, 10000);
  const int32_t oil = AddReminder(car, "2004 Honda Civic", today - 3, 9000, "oil");
  tables->ReminderRec.IntervalMonths = 6;
  tables->ReminderRec.IntervalDist = 5000;
  int32_t id = oil;
  tables->SaveRecord(rkReminder, id);
  const int32_t wash = AddReminder(car, "2004 Honda Civic", today - 1, 0, "wash");

  TfmShowReminder window;
  window.CollectDueReminders();
  window.show();
  ASSERT_EQ(window.lbList->ItemCount(), 2);
  EXPECT_EQ(window.DoneBtn->text(), "&Done");
  // The wash has the later date and is in row 0, so the oil is in row 1. The ID is checked before
  // anything is clicked, since Done acts on the selected row.
  window.lbList->SetItemIndex(1);
  ASSERT_EQ(window.Reminders()[1].InternalID, oil);

  // Cancel leaves it as it is.
  WithModal([](QDialog* dialog) { dialog->reject(); },
            [&] { QTest::mouseClick(window.DoneBtn, Qt::LeftButton); });
  // The oil was stored first and is entry 0 of the stored reminders, although it is the second row
  // of the list.
  EXPECT_EQ(StoredReminders()[0].Mileage, 9000);
  EXPECT_EQ(window.lbList->ItemCount(), 2);

  WithModal(
      [&](QDialog* d) {
        auto* dialog = qobject_cast<TdlgDoneReminder*>(d);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->windowTitle(), "Reminder Done");
        EXPECT_EQ(dialog->oDateDone->text(), FormatRowDate(today));
        EXPECT_EQ(dialog->onumReading->Value(), 10000) << "the latest reading";
        EXPECT_EQ(dialog->lblReading->text(), "Mileage");
        // Worked out from the values filled in: 6 months from today, and 10000 + 5000.
        EXPECT_EQ(dialog->lblNext->text(),
                  "Next due " + FormatRowDate(AddMonths(today, 6)) + " or at 15,000 miles");
        // Selecting everything makes the typed digits replace the 10000 instead of being added to
        // it. The line with the next due date must follow the typing, before anything is saved:
        // 10050 + 5000 is 15,050.
        dialog->onumReading->setFocus();
        dialog->onumReading->selectAll();
        QTest::keyClicks(dialog->onumReading, "10050");
        EXPECT_EQ(dialog->lblNext->text(),
                  "Next due " + FormatRowDate(AddMonths(today, 6)) + " or at 15,050 miles");
        QTest::mouseClick(dialog->btnSave, Qt::LeftButton);
      },
      [&] { QTest::mouseClick(window.DoneBtn, Qt::LeftButton); });
  auto stored = StoredReminders();
  ASSERT_EQ(stored.size(), 2u);
  // Counted from the day and reading entered in the dialog. From the reminder's old values it
  // would be 6 months from three days ago and 14000.
  EXPECT_EQ(stored[0].ShowDate, AddMonths(today, 6));
  EXPECT_EQ(stored[0].Mileage, 15050);
  EXPECT_EQ(stored[0].IntervalMonths, 6);
  EXPECT_EQ(Rows(window), QStringList{"2004 Honda Civic\t" + FormatRowDate(today - 1) + "\t\twash"})
      << "collected again: no longer due";
  EXPECT_EQ(window.lbList->ItemIndex(), 0);

  // One that does not repeat is deleted after a question.
  dialogs.QueueAnswer(TDlgResult::No);
  // The wash is now the selected row. The answer is queued before the click because the question
  // is asked and answered within it. No must leave both reminders stored; Yes, given next, removes
  // the wash only.
  QTest::mouseClick(window.DoneBtn, Qt::LeftButton);
  EXPECT_EQ(dialogs.Questions(),
            QStringList{"This Reminder does not repeat. Delete it now that it is done?"});
  EXPECT_EQ(StoredReminders().size(), 2u);
  dialogs.QueueAnswer(TDlgResult::Yes);
  QTest::mouseClick(window.DoneBtn, Qt::LeftButton);
  stored = StoredReminders();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_NE(stored[0].InternalID, wash);
  EXPECT_EQ(window.lbList->ItemCount(), 0);
  // With the list empty there is no row for Done to act on.
  EXPECT_FALSE(window.DoneBtn->isEnabled());
  EXPECT_TRUE(OnKeyIndex(TTablesInternals::Table(*tables, rkReminder)));
}

} // namespace
