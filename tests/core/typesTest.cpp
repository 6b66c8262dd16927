// Record values, text capacities and day numbers.
#include "core/auTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// ---------- texts ----------

struct TCutCase {
  const char* text;
  int capacity;
  const char* kept;
};

TEST(TextCut, KeepsTheFirstCharactersNeverPartOfOne) {
  const TCutCase cases[] = {
      {"", 5, ""},
      {"abc", 5, "abc"},
      {"abcde", 5, "abcde"},
      {"abcdef", 5, "abcde"},
      // Two-byte characters count once: nine characters, all kept although they are 11 bytes.
      {"Škoda Šíp", 9, "Škoda Šíp"},
      {"Škoda Šíp", 7, "Škoda Š"},
      {"ŠŠŠ", 2, "ŠŠ"},
      // Three and four byte characters.
      {"€€€", 2, "€€"},
      {"a😀b", 2, "a😀"},
      // A byte that starts no character is one character of its own; a cut never swallows the
      // rest of the text because of it.
      {"a\xFF"
       "bc",
       3,
       "a\xFF"
       "b"},
      {"\xC5"
       "bc",
       2,
       "\xC5"
       "b"},
      {"ab\xE2\x82", 3, "ab\xE2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Utf8Left(c.text, c.capacity), c.kept);
  }
}

TEST(TextCut, EveryAssignmentCuts) {
  TVehicleRecord v;
  v.Name = std::string(31, 'x'); // one more than the field holds
  EXPECT_EQ(v.Name.str(), std::string(30, 'x'));
  v.Name = QString("Škoda Octavia Combi 2.0 TDI RS Challenge"); // 40 characters
  EXPECT_EQ(Utf8Length(v.Name.str()), 30);
  EXPECT_EQ(v.Name.ToQString(), QString("Škoda Octavia Combi 2.0 TDI RS"));
  TText<5> shorter = v.Name; // a text from a wider field is cut to the narrower one
  EXPECT_EQ(shorter, "Škoda");
  TReminderRecord r;
  r.VehicleName = "1998 Škoda Octavia Combi 2.0 TDI RS Challenge";
  EXPECT_EQ(Utf8Length(r.VehicleName.str()), 35);
}

// ---------- records ----------

TEST(Records, ClearedRecordsHoldTheEmptyValues) {
  TVehicleRecord v;
  v.InternalID = 4;
  v.Name = "Blue";
  v.RegDate = 150000;
  v.RegFee = 12.5;
  v.Comments = "note";
  v.Driver = 9;
  v.Clear();
  EXPECT_EQ(v.InternalID, -1);
  EXPECT_EQ(v.Make, -1);
  EXPECT_EQ(v.Driver, -1);
  EXPECT_EQ(v.RegDate, -1);
  EXPECT_TRUE(v.Name.empty());
  EXPECT_TRUE(v.Comments.empty());
  EXPECT_EQ(v.RegFee, 0);

  TLabelRecord l;
  l.Kind = lkYear;
  l.Clear();
  EXPECT_EQ(l.Kind, 12);
  TReminderRecord r;
  r.Mileage = 5000;
  r.Clear();
  EXPECT_EQ(r.Mileage, 0);
  EXPECT_EQ(r.ShowDate, -1);
  TServiceRecord s;
  EXPECT_EQ(s.ItemIntId, -1);
  EXPECT_EQ(s.Date, -1);
}

TEST(Records, CopiesOwnTheirTexts) {
  TFuelRecord a;
  a.Comments = "first";
  TFuelRecord b = a;
  b.Comments += " changed";
  EXPECT_EQ(a.Comments, "first");
  EXPECT_NE(a, b);
}

TEST(Kinds, CaptionsAndTables) {
  EXPECT_STREQ(LabelKindCaption(lkModel), "Model");
  EXPECT_STREQ(LabelKindCaption(lkPurchasedFrom), "Purchased From");
  EXPECT_STREQ(LabelKindCaption(lkServiceItem), "Service Item");
  EXPECT_STREQ(LabelKindCaption(lkNone), "");
  // The fuel grade came after the cleared label's number, which is no kind a label is chosen by.
  EXPECT_STREQ(LabelKindCaption(lkFuelGrade), "Fuel Grade");
  EXPECT_STREQ(LabelKindCaption(TLabelKind(LabelKindEnd)), "");
  EXPECT_TRUE(IsLabelKind(lkModel) && IsLabelKind(lkServiceItem) && IsLabelKind(lkFuelGrade));
  EXPECT_FALSE(IsLabelKind(lkNone) || IsLabelKind(LabelKindEnd) || IsLabelKind(-1));
  EXPECT_STREQ(TableName(rkVehicle), "kxtbl108");
  EXPECT_STREQ(TableName(rkAccessory), "kxtbl101");
  EXPECT_STREQ(TableName(TableListOrder.front()), "kxtbl104");
  EXPECT_STREQ(TableName(TableListOrder.back()), "kxtbl103");
}

// ---------- day numbers ----------

struct TDayCase {
  int y, m, d;
  int32_t day;
};

TEST(DayNumbers, CalendarDates) {
  const TDayCase cases[] = {
      {1600, 1, 1, 0},        {1600, 2, 29, 59},     {1600, 3, 1, 60},
      {1601, 1, 1, 366},      {1700, 3, 1, 36584},   {1899, 12, 30, 109571},
      {1899, 12, 31, 109572}, {2004, 1, 15, 147572}, {3999, 12, 31, 876581},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d);
    const QDate date(c.y, c.m, c.d);
    EXPECT_EQ(QDateToDayNumber(date), c.day);
    EXPECT_EQ(DayNumberToQDate(c.day), date);
    // The date-time of a day is its distance from 30 December 1899.
    const double dateTime = static_cast<double>(QDate(1899, 12, 30).daysTo(date));
    EXPECT_EQ(DayNumberToDateTime(c.day), dateTime);
    EXPECT_EQ(DateTimeToDayNumber(dateTime), c.day);
  }
}

TEST(DayNumbers, OutsideTheValidDaysIsNoDate) {
  EXPECT_EQ(QDateToDayNumber(QDate(1599, 12, 31)), -1);
  EXPECT_EQ(QDateToDayNumber(QDate(4000, 1, 1)), -1);
  EXPECT_EQ(QDateToDayNumber(QDate()), -1);
  EXPECT_EQ(DateTimeToDayNumber(-109572), -1); // 31 December 1599
  EXPECT_EQ(DateTimeToDayNumber(767011), -1);  // 1 January 4000
  EXPECT_EQ(DateTimeToDayNumber(std::numeric_limits<double>::quiet_NaN()), -1);
  EXPECT_EQ(DateTimeToDayNumber(std::numeric_limits<double>::infinity()), -1);
  EXPECT_FALSE(DayNumberToQDate(-1).isValid());
  EXPECT_FALSE(DayNumberToQDate(876582).isValid());
  // No date is written as 30 December 1899, which reads back as a real day.
  EXPECT_EQ(DayNumberToDateTime(-1), 0);
  EXPECT_EQ(DayNumberToDateTime(876582), 0);
  EXPECT_EQ(DateTimeToDayNumber(DayNumberToDateTime(-1)), 109571);
}

TEST(DayNumbers, TimeOfDayIsDropped) {
  EXPECT_EQ(DateTimeToDayNumber(1.75), 109572);  // 31 December 1899, 6 p.m.
  EXPECT_EQ(DateTimeToDayNumber(-1.25), 109570); // 29 December 1899, 6 a.m.
  EXPECT_EQ(DateTimeToDayNumber(0.999), 109571);
}

// The clock is read on both sides, so a run across midnight still has today between them.
TEST(DayNumbers, Today) {
  const int32_t before = QDateToDayNumber(QDate::currentDate());
  const int32_t today = TodayDayNumber();
  const int32_t after = QDateToDayNumber(QDate::currentDate());
  EXPECT_TRUE(today == before || today == after) << today << " not " << before << " or " << after;
}

} // namespace
