// Which reminders are due, in which order they are listed, and the odometer reading the mileage
// reminders are measured against.
#include "core/auFormats.h"
#include "reminders/auShowReminder.h"
#include "reminders/reminderTestData.h"
#include "widgets/TTabListBox.h"

#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace {

using rovanta::test::TReminderDataTest;

class DueReminders : public TReminderDataTest {
protected:
  const int32_t today = TodayDayNumber();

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

TEST_F(DueReminders, WhichRemindersAreDue) {
  struct TCase {
    const char* what;
    int32_t showDate; // days from today, or NoDate
    int32_t mileage;
    std::vector<std::pair<int32_t, double>> fuel; // (days from today, ThisOdom)
    bool due;
  };
  const TCase cases[] = {
      {"dated today", 0, 0, {}, true},
      {"dated tomorrow", 1, 0, {}, false},
      {"dated a year ago", -365, 0, {}, true},
      {"neither date nor mileage", NoDate, 0, {}, true},
      {"50000 read as 49999.5", NoDate, 50000, {{-10, 49999.5}}, true},
      {"50000 read as 49999.4", NoDate, 50000, {{-10, 49999.4}}, false},
      {"50000 read as 49998.5", NoDate, 49999, {{-10, 49998.5}}, false},
      {"130 read on the latest date", NoDate, 130, {{-30, 500}, {-2, 120}, {-2, 130}}, true},
      {"131 not reached on the latest date",
       NoDate,
       131,
       {{-30, 500}, {-2, 130}, {-2, 120}},
       false},
      {"10000000 reached", NoDate, 10000000, {{-1, 10000000}}, true},
      {"10000001 never", NoDate, 10000001, {{-1, 20000000}}, false},
      {"negative mileage never", NoDate, -5, {{-1, 100}}, false},
      {"mileage without fuel purchases", NoDate, 1, {}, false},
      {"mileage not reached, though dated", 0, 100, {{-1, 50}}, false},
  };
  QStringList expected;
  for (const TCase& c : cases) {
    const int32_t vehicle = AddVehicle("2004", "Honda", c.what);
    for (const auto& [day, reading] : c.fuel)
      AddFuel(vehicle, today + day, reading);
    AddReminder(vehicle, c.what, c.showDate == NoDate ? NoDate : today + c.showDate, c.mileage,
                c.what);
    if (c.due)
      expected << c.what;
  }
  const QStringList due = DueTexts();
  for (const TCase& c : cases)
    EXPECT_EQ(due.contains(c.what), c.due) << c.what;
  EXPECT_EQ(due.size(), expected.size()) << due.join(", ").toStdString();
}

TEST_F(DueReminders, LatestOdometerIsTheHighestReadingOfTheLatestDateRoundedHalfToEven) {
  struct TCase {
    const char* what;
    std::vector<std::pair<int32_t, double>> fuel; // (days from today or NoDate, ThisOdom)
    int64_t latest;
    int read; // the purchase whose reading counts, -1 for none
  };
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
    tables->FuelRec.Clear();
    EXPECT_EQ(LatestOdometer(*tables, vehicle), c.latest) << c.what;
    if (c.read >= 0) {
      EXPECT_EQ(tables->FuelRec.InternalID, ids[c.read])
          << c.what << ": the purchase read is loaded";
    }
    EXPECT_TRUE(OnKeyIndex(tables->tblFuel_)) << c.what;
    EXPECT_FALSE(tables->tblFuel_.HasRange()) << c.what;
  }
}

TEST_F(DueReminders, RoundingOfReadings) {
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
  AddReminder(car, "2004 Honda Civic", NoDate, 50000, "at 50000");
  AddReminder(car, "2004 Honda Civic", NoDate, 100, "at 100");
  AddReminder(car, "2004 Honda Civic", today - 7, 0, "a week ago");
  // Its vehicle has been deleted since: it is listed under the name it was saved with.
  AddReminder(777, "1987 Saab 900", today - 30, 0, "the old car");
  AddReminder(777, "1987 Saab 900", NoDate, 1, "the old car's odometer");

  TfmShowReminder window;
  window.CollectDueReminders();
  const QString aYearAgo = FormatRowDate(today - 365);
  const QString aMonthAgo = FormatRowDate(today - 30);
  const QString aWeekAgo = FormatRowDate(today - 7);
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
  EXPECT_TRUE(OnKeyIndex(tables->tblReminder_));
  EXPECT_FALSE(tables->tblReminder_.HasRange());
  EXPECT_FALSE(tables->tblFuel_.HasRange());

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
  EXPECT_EQ(Rows(window), QStringList{"2004 Honda Civic\t\t120000\ttyres"});
}

TEST_F(DueReminders, NothingDueLeavesAnEmptyList) {
  const int32_t car = AddVehicle("2004", "Honda", "Civic");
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
  tables->tblFuel_.Close();

  TfmShowReminder window;
  EXPECT_THROW(window.CollectDueReminders(), std::exception);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_FALSE(window.lbList->Updating());
  EXPECT_EQ(window.lbList->ItemCount(), 1) << "what was found before the error is listed";
  EXPECT_TRUE(OnKeyIndex(tables->tblReminder_));
  EXPECT_FALSE(tables->tblReminder_.HasRange());
}

} // namespace
