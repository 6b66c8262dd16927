// Cursor behaviour of the table engine: walking, indexes, ranges, searching and changing rows.
#include "engine/engineTestTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <tuple>

using namespace rovanta::test;
using ff2::EEngineError;
using ff2::TDateValue;
using ff2::TKeyValue;

namespace {

// Checks where a table cursor stands after each kind of move, search, range, index switch and
// change of rows. googletest builds a new fixture object for each test, and the test then makes
// its own table and fills it. The ids that AddTrip returns serve as the expected values, compared
// with InternalID at the cursor or with the list from WalkIds. Rows change through Append or Edit,
// then the setters, then Post or Cancel, and the cursor refuses to move while a row is pending.
// The last test swaps fixed expectations for a small model that repeats each random step beside
// the engine.
class EngineCursor : public ::testing::Test, public TEngineFixture {};

TEST_F(EngineCursor, AppendedIdIsReadableAtOnceAndNeverReused) {
  auto t = Create();
  int64_t a = AddTrip(*t, {1, 100, 10, "a"});
  int64_t b = AddTrip(*t, {1, 100, 10, "b"});
  EXPECT_EQ(b, a + 1);
  ASSERT_TRUE(t->FindKey(b));
  // The cursor stands on b, the last row, so nothing follows the deleted row and the cursor ends
  // at Eof.
  t->Delete();
  EXPECT_TRUE(t->Eof());
  // Deleting the highest id and even reopening the file does not give it out again.
  t->Close();
  t->Open();
  EXPECT_EQ(AddTrip(*t, {1, 100, 10, "c"}), b + 1);
  EXPECT_EQ(t->RecordCount(), 2);
}

TEST_F(EngineCursor, WalksBothWaysAcrossEqualKeysInKeyThenIdOrder) {
  auto t = Create();
  std::vector<int64_t> vehicles = {2, 1, 2, 1, 2, 3, 1};
  std::vector<std::pair<int64_t, int64_t>> expected; // (vehicle, id)
  for (int64_t v : vehicles)
    expected.emplace_back(v, AddTrip(*t, {v, 100, 1, ""}));
  // Pairs sort by vehicle and then by id, which is the order the index must give. Here vehicle 1
  // takes the 2nd, 4th and 7th rows added, vehicle 2 the 1st, 3rd and 5th, and vehicle 3 the 6th.
  std::sort(expected.begin(), expected.end());
  std::vector<int64_t> ids;
  for (auto& e : expected)
    ids.push_back(e.second);
  t->SetIndexName("VehicleIndex");
  EXPECT_EQ(WalkIds(*t), ids);
  std::reverse(ids.begin(), ids.end());
  EXPECT_EQ(WalkIds(*t, false), ids);
  // Turning round in the middle of a group of equal keys.
  t->First();
  t->Next();
  t->Next();
  // This is the 7th row added, the last one of vehicle 1. The next step enters vehicle 2, and
  // Prior must come back to exactly this row and not to another with the same key.
  int64_t third = t->AsInteger("InternalID");
  t->Next();
  t->Prior();
  EXPECT_EQ(t->AsInteger("InternalID"), third);
}

TEST_F(EngineCursor, EndsSetEofAndBofAndStepBackFromThem) {
  auto t = Create();
  t->First();
  // An empty table is at both ends at once, and reading a column there is an error rather than a
  // zero.
  EXPECT_TRUE(t->Eof() && t->Bof() && !t->HasCurrentRow());
  EXPECT_THROW(t->AsInteger("InternalID"), EEngineError);
  int64_t a = AddTrip(*t, {1, 1, 1, ""});
  int64_t b = AddTrip(*t, {1, 1, 1, ""});
  t->Last();
  EXPECT_FALSE(t->Eof());
  // Last stands on the final row, not behind it, so it takes one more step to reach Eof. Prior
  // from there returns to b itself and does not skip to a.
  t->Next();
  EXPECT_TRUE(t->Eof());
  EXPECT_FALSE(t->HasCurrentRow());
  t->Prior();
  EXPECT_EQ(t->AsInteger("InternalID"), b);
  t->Prior();
  EXPECT_EQ(t->AsInteger("InternalID"), a);
  t->Prior();
  EXPECT_TRUE(t->Bof());
  t->Next();
  EXPECT_EQ(t->AsInteger("InternalID"), a);
}

TEST_F(EngineCursor, IndexSwitchKeepsTheRowAndTheCurrentNameDoesNothing) {
  auto t = Create();
  AddTrip(*t, {3, 1, 1, ""});
  int64_t mid = AddTrip(*t, {2, 1, 1, ""});
  AddTrip(*t, {1, 1, 1, ""});
  ASSERT_TRUE(t->FindKey(mid));
  t->SetIndexName("vehicleindex");
  EXPECT_EQ(t->IndexName(), "VehicleIndex"); // the schema's spelling
  EXPECT_EQ(t->AsInteger("InternalID"), mid);
  // By vehicle the row after 2 is 3, the first one added. In id order it would have been vehicle
  // 1, so this step shows that the new index is really in use.
  t->Next();
  EXPECT_EQ(t->AsInteger("VehicleIntID"), 3);

  t->SetRange({int64_t{1}}, {int64_t{2}});
  // The range ends at vehicle 2, so Last lands on mid and leaves out vehicle 3.
  t->Last();
  t->SetIndexName("VEHICLEINDEX"); // same index: range and row stay
  EXPECT_TRUE(t->HasRange());
  EXPECT_EQ(t->AsInteger("InternalID"), mid);
  t->SetIndexName("InternalId"); // another index: the range goes, the row stays
  EXPECT_FALSE(t->HasRange());
  EXPECT_EQ(t->AsInteger("InternalID"), mid);
}

// One range and the rows it must hold. The bounds may name fewer columns than the index has; the
// columns left out are not limited.
struct TRangeCase {
  const char* index;
  std::vector<TKeyValue> low, high;
  std::vector<int> rows; // positions in kRangeRows, in walking order
};

// Vehicle, date, odometer.
const std::vector<TTripRow> kRangeRows = {
    {1, 36000, 100, ""}, {1, 36010, 200, ""}, {2, 36000, 50, ""}, {2, 36005, 150, ""},
    {2, 36010, 150, ""}, {2, 36020, 250, ""}, {3, 36000, 10, ""}, {2, 36005, 150, ""}};

TEST_F(EngineCursor, RangesOfOneToThreeKeyColumnsWalkBothWays) {
  // Both bounds are inclusive and compare column by column, the first difference deciding. From
  // (1, 36005) to (2, 36000) therefore holds row 1 at (1, 36010) and row 2 at (2, 36000), but not
  // row 0 at (1, 36000). Rows 3 and 7 are equal in every key column, so the lower id comes first:
  // 3, 7, 4.
  const std::vector<TRangeCase> cases = {
      {"VehicleIndex", {int64_t{2}}, {int64_t{2}}, {2, 3, 4, 5, 7}},
      {"VehicleIndex", {int64_t{5}}, {int64_t{9}}, {}},
      {"VehicleDate",
       {int64_t{2}, TDateValue{36005}},
       {int64_t{2}, TDateValue{36010.75}}, // the time of day does not count
       {3, 7, 4}},
      {"VehicleDate", {int64_t{1}, TDateValue{36005}}, {int64_t{2}, TDateValue{36000}}, {1, 2}},
      {"VehicleOdomDate",
       {int64_t{2}, 150.0, TDateValue{36006}},
       {int64_t{2}, 150.0, TDateValue{36030}},
       {4}},
      {"VehicleOdomDate", {int64_t{2}, 100.0}, {int64_t{2}, 200.0}, {3, 7, 4}},
      {"InternalID", {int64_t{3}}, {int64_t{5}}, {2, 3, 4}},
  };
  auto t = Create();
  std::vector<int64_t> ids;
  for (const auto& r : kRangeRows)
    ids.push_back(AddTrip(*t, r));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    t->SetIndexName(c.index);
    t->SetRange(c.low, c.high);
    std::vector<int64_t> want;
    for (int p : c.rows)
      want.push_back(ids[static_cast<size_t>(p)]);
    // SetRange itself puts the cursor on the first row of the range, or on no row when the range
    // is empty, as for vehicles 5 to 9.
    EXPECT_EQ(t->HasCurrentRow(), !want.empty());
    EXPECT_EQ(WalkIds(*t), want);
    std::reverse(want.begin(), want.end());
    EXPECT_EQ(WalkIds(*t, false), want);
    EXPECT_EQ(t->RecordCount(), static_cast<int64_t>(kRangeRows.size())); // whole table
    t->CancelRange();
    EXPECT_EQ(WalkIds(*t).size(), kRangeRows.size());
    // Going back to the id order makes the next SetIndexName a real switch, even where two cases
    // in a row use VehicleIndex.
    t->SetIndexName("InternalID");
  }
}

TEST_F(EngineCursor, FindKeyPositionsOnTheFirstMatchAndKeepsTheCursorOtherwise) {
  auto t = Create();
  AddTrip(*t, {5, 36002, 1, ""});
  int64_t first = AddTrip(*t, {7, 36001, 1, ""});
  int64_t second = AddTrip(*t, {7, 36001, 1, ""});
  int64_t later = AddTrip(*t, {7, 36003, 1, ""});
  t->SetIndexName("VehicleDate");
  // One value against an index of vehicle and date matches on the vehicle alone and stops at the
  // first such row in index order.
  ASSERT_TRUE(t->FindKey(7));
  EXPECT_EQ(t->AsInteger("InternalID"), first);
  t->Next();
  EXPECT_EQ(t->AsInteger("InternalID"), second);
  EXPECT_TRUE(t->FindKey({int64_t{7}, TDateValue{36003}}));
  EXPECT_EQ(t->AsInteger("InternalID"), later);
  // No row has vehicle 6, so the search fails and the cursor must still be on the row found
  // before.
  EXPECT_FALSE(t->FindKey(6));
  EXPECT_EQ(t->AsInteger("InternalID"), later);
  // A search stays inside the range.
  t->SetRange({int64_t{7}, TDateValue{36002}}, {int64_t{7}, TDateValue{36009}});
  // The row with date 36001 exists but lies before the range, so it is not found. Searching for
  // vehicle 7 alone then gives the row at 36003, the only one inside.
  EXPECT_FALSE(t->FindKey({int64_t{7}, TDateValue{36001}}));
  EXPECT_TRUE(t->FindKey(7));
  EXPECT_EQ(t->AsInteger("InternalID"), later);
  // Three values given to the VehicleDate index are an error, not just a search without a match.
  EXPECT_THROW(t->FindKey({int64_t{1}, int64_t{2}, int64_t{3}}), EEngineError);
}

TEST_F(EngineCursor, DeleteMovesToTheFollowingRow) {
  auto t = Create();
  std::vector<int64_t> ids;
  for (int64_t v : {1, 2, 1, 2})
    ids.push_back(AddTrip(*t, {v, 1, 1, ""}));
  t->SetIndexName("VehicleIndex"); // order: ids 0, 2, 1, 3
  ASSERT_TRUE(t->FindKey(1));
  t->Delete();
  EXPECT_EQ(t->AsInteger("InternalID"), ids[2]);
  t->Delete();
  EXPECT_EQ(t->AsInteger("InternalID"), ids[1]);
  // Only ids 1 and 3 are left here. Deleting the last one leaves no following row, so the cursor
  // goes to Eof, and Prior finds id 1 again.
  t->Last();
  t->Delete();
  EXPECT_TRUE(t->Eof());
  t->Prior();
  EXPECT_EQ(t->AsInteger("InternalID"), ids[1]);
  t->Delete();
  EXPECT_TRUE(t->Eof() && t->Bof());
  EXPECT_EQ(t->RecordCount(), 0);
}

TEST_F(EngineCursor, CaseInsensitiveTextIndexOrdersAndFindsIgnoringCase) {
  auto t = Create();
  std::vector<int64_t> ids;
  for (const char* label : {"banana", "Apple", "cherry", "apple", "APPLE"})
    ids.push_back(AddTrip(*t, {1, 1, 1, label}));
  t->SetIndexName("LabelIndex");
  // The three spellings of apple count as equal keys, so they keep their id order: 1, 3, 4, then
  // banana and cherry.
  EXPECT_EQ(WalkIds(*t), (std::vector<int64_t>{ids[1], ids[3], ids[4], ids[0], ids[2]}));
  ASSERT_TRUE(t->FindKey({std::string("aPPle")}));
  // The search ignores case, but the value comes back as it was stored, from the lowest id of the
  // equal keys.
  EXPECT_EQ(t->AsString("Label"), "Apple");
}

TEST_F(EngineCursor, ValuesReadBackInTheirColumnKinds) {
  auto t = Create();
  t->Append();
  t->SetString("Label", "0123456789ABC"); // cut to the column's ten characters
  t->SetString("Comments", std::string(5000, 'm'));
  t->SetFloat("Odom", 12345.67);
  t->SetDateTime("Date", 38000.9);               // the time of day is dropped
  EXPECT_EQ(t->AsString("label"), "0123456789"); // pending values read back while appending
  t->Post();
  EXPECT_EQ(t->AsString("Label"), "0123456789");
  EXPECT_EQ(t->AsString("Comments").size(), 5000u);
  EXPECT_DOUBLE_EQ(t->AsFloat("Odom"), 12345.67);
  EXPECT_EQ(t->AsDateTime("Date"), 38000);
  // Dates count days from 1899-12-30, which makes day 38000 the 14th of January 2004.
  EXPECT_EQ(t->AsString("Date"), "2004-01-14");
  // AsInteger gives 0 for an empty column, so only IsNull tells an empty value from a stored zero.
  EXPECT_TRUE(t->IsNull("Kind"));
  EXPECT_EQ(t->AsInteger("Kind"), 0);
  // An empty key column is stored as its empty value, so the row still has a place in the index.
  t->Append();
  t->Post();
  EXPECT_EQ(t->AsDateTime("Date"), 0);
  EXPECT_EQ(t->AsInteger("VehicleIntID"), 0);
  t->SetIndexName("VehicleDate");
  EXPECT_EQ(WalkIds(*t).size(), 2u);
  // Editing changes the row in place; Cancel drops pending values.
  t->First();
  // Both rows have vehicle 0, so the date decides, and the row with date 0 comes before the one
  // with 38000.
  EXPECT_EQ(t->AsDateTime("Date"), 0);
  t->Edit();
  t->SetInteger("VehicleIntID", -1);
  t->Post();
  t->Edit();
  t->SetString("Label", "dropped");
  t->Cancel();
  // Cancel drops only what was set since the last Edit; the vehicle posted before it stays.
  EXPECT_EQ(t->AsInteger("VehicleIntID"), -1);
  EXPECT_EQ(t->AsString("Label"), "");
  EXPECT_EQ(t->RecordCount(), 2);
}

TEST_F(EngineCursor, MisuseGivesErrorsNamingTheTableAndTheName) {
  auto t = Create();
  // Runs the action and returns the text of its engine error. If nothing is thrown it returns "no
  // error", so the checks below fail and print that text.
  auto message = [&](auto&& action) {
    try {
      action();
    } catch (const EEngineError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  auto has = [](const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  };
  std::string m = message([&] { t->SetIndexName("NoSuchIndex"); });
  EXPECT_TRUE(has(m, "trips") && has(m, "NoSuchIndex")) << m;
  m = message([&] { t->AsString("NoSuchColumn"); });
  EXPECT_TRUE(has(m, "trips") && has(m, "NoSuchColumn")) << m;
  // Setting a value needs an Edit or Append first; a plain open table refuses it.
  m = message([&] { t->SetString("Label", "x"); });
  EXPECT_TRUE(has(m, "trips") && has(m, "edit")) << m;
  m = message([&] { t->Edit(); });
  EXPECT_TRUE(has(m, "no current row")) << m;
  t->Append();
  // The engine gives out the ids itself, so the id column cannot be set even on a new row.
  m = message([&] { t->SetInteger("InternalID", 5); });
  EXPECT_TRUE(has(m, "InternalID")) << m;
  m = message([&] { t->Next(); });
  EXPECT_TRUE(has(m, "post or cancel")) << m;
  // Text that is no number is refused as a whole for a number column; the leading 12 is not taken.
  m = message([&] { t->SetString("VehicleIntID", "12; DROP TABLE x"); });
  EXPECT_TRUE(has(m, "VehicleIntID")) << m;
  t->Cancel();
  // A name that is not an identifier never reaches a file path.
  ff2::TTable bad(db, "../trips");
  m = message([&] { bad.Open(); });
  EXPECT_TRUE(has(m, "not a valid table name")) << m;
}

TEST_F(EngineCursor, UniqueIndexRefusesADuplicateAndKeepsThePendingRow) {
  auto def = TripTableDef("codes");
  // The last two values make the index unique and keep letter case significant.
  def.indexes.push_back({"CodeIndex", {"Kind"}, true, false});
  ff2::CreateTable(dir.str(), def);
  auto t = OpenTable("codes");
  t->Append();
  t->SetInteger("Kind", 7);
  t->Post();
  t->Append();
  t->SetInteger("Kind", 7);
  try {
    t->Post();
    FAIL() << "duplicate posted";
  } catch (const EEngineError& e) {
    EXPECT_NE(std::string(e.what()).find("Table codes: cannot post the row: key violation"),
              std::string::npos)
        << e.what();
  }
  // The failed Post leaves the row pending with its values, so changing Kind to 8 is enough for
  // the second Post to succeed.
  EXPECT_TRUE(t->Editing());
  t->SetInteger("Kind", 8);
  t->Post();
  EXPECT_EQ(t->RecordCount(), 2);
}

TEST_F(EngineCursor, ChangesThroughAnotherCursorOnTheSameFileAreSeen) {
  auto t = Create();
  std::vector<int64_t> ids;
  t->StartTransaction();
  for (int i = 0; i < 40; ++i)
    ids.push_back(AddTrip(*t, {1, 1, 1, ""}));
  t->Commit();
  auto other = OpenTable();
  t->First(); // reads ahead past the rows the other cursor deletes
  ASSERT_TRUE(other->FindKey(ids[1]));
  other->Delete();
  // Delete moved the other cursor to ids[2], so this edit changes exactly the row that the first
  // cursor must reach next.
  other->Edit();
  other->SetString("Label", "changed");
  other->Post();
  t->Next();
  // The first cursor still stands on ids[0]. Its step must pass over the deleted ids[1] and show
  // the new label, not the copy it had read ahead.
  EXPECT_EQ(t->AsInteger("InternalID"), ids[2]);
  EXPECT_EQ(t->AsString("Label"), "changed");
  EXPECT_EQ(t->RecordCount(), 39);
}

TEST_F(EngineCursor, TransactionGroupsPostsAndRollbackDropsThem) {
  auto t = Create();
  t->StartTransaction();
  for (int i = 0; i < 100; ++i)
    AddTrip(*t, {i % 3, 1, 1, ""});
  t->Commit();
  EXPECT_EQ(t->RecordCount(), 100);
  t->StartTransaction();
  AddTrip(*t, {1, 1, 1, ""});
  t->First();
  t->Delete();
  // Undoes the append and the delete together, so the count and the walk both give the 100
  // committed rows.
  t->Rollback();
  EXPECT_EQ(t->RecordCount(), 100);
  EXPECT_EQ(WalkIds(*t).size(), 100u);
}

// A model of the cursor checked against the engine over a long random run: large groups of
// equal keys (beyond one read-ahead window), ranges, searches, appends and deletes, both ways.
TEST_F(EngineCursor, RandomWalkMatchesAModel) {
  struct TModelRow {
    int64_t id, vehicle, date;
  };
  auto t = Create();
  // The fixed seed gives the same steps on each run, so a step number in a failure can be reached
  // again.
  std::mt19937 rng(20261215);
  std::vector<TModelRow> rows;
  t->StartTransaction();
  // With 3 vehicles and 4 dates, 1500 rows give about 500 rows per vehicle and about 125 per pair
  // of vehicle and date.
  for (int i = 0; i < 1500; ++i) {
    int64_t v = rng() % 3, d = 36000 + rng() % 4;
    rows.push_back({AddTrip(*t, {v, double(d), 0, ""}), v, d});
  }
  t->Commit();

  const std::vector<std::string> indexes = {"InternalID", "VehicleIndex", "VehicleDate"};
  size_t index = 0;
  // The bounds are set and cleared together; nothing in them means that no range is active.
  std::optional<std::vector<int64_t>> low, high;
  std::optional<int64_t> current; // nothing: past an end
  bool eof = false, bof = false;
  // Gives the key columns of a row under the index in use, without the id that breaks ties: the
  // id, the vehicle, or the vehicle and date.
  auto key = [&](const TModelRow& r) {
    std::vector<int64_t> k;
    if (index == 0)
      k = {r.id};
    if (index >= 1)
      k.push_back(r.vehicle);
    if (index == 2)
      k.push_back(r.date);
    return k;
  };
  // Compares only as many columns as the bound has, so key (2, 36003) against bound (2) gives 0
  // and counts as inside. The bound must not be longer than the key.
  auto prefixCompare = [](const std::vector<int64_t>& k, const std::vector<int64_t>& bound) {
    std::vector<int64_t> p(k.begin(), k.begin() + static_cast<long>(bound.size()));
    return p < bound ? -1 : (p > bound ? 1 : 0);
  };
  // The rows of the range in index order; sorted again only after a change.
  std::vector<TModelRow> orderedCache;
  // What the cached list was built for. The row count alone would miss a delete followed by an
  // append, but the id of the last row then differs, since ids are not reused. The first value
  // matches no index, so the first call always builds the list.
  std::tuple<size_t, size_t, std::optional<std::vector<int64_t>>,
             std::optional<std::vector<int64_t>>, int64_t>
      orderedFor{~size_t{0}, 0, {}, {}, 0};
  auto ordered = [&]() -> const std::vector<TModelRow>& {
    auto state = std::make_tuple(index, rows.size(), low, high, rows.empty() ? 0 : rows.back().id);
    if (state == orderedFor)
      return orderedCache;
    orderedFor = state;
    std::vector<std::pair<std::vector<int64_t>, TModelRow>> keyed;
    for (const auto& r : rows) {
      auto k = key(r);
      if ((!low || prefixCompare(k, *low) >= 0) && (!high || prefixCompare(k, *high) <= 0)) {
        // The id joins the key only after the range check, where it has no part; it then orders
        // rows with equal keys.
        k.push_back(r.id);
        keyed.emplace_back(std::move(k), r);
      }
    }
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    orderedCache.clear();
    for (auto& k : keyed)
      orderedCache.push_back(k.second);
    return orderedCache;
  };
  // Needs a current row. It returns -1 when that row is not in the list, which is how an appended
  // row outside the range is noticed.
  auto positionOf = [&](const std::vector<TModelRow>& list) {
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i].id == *current)
        return static_cast<long>(i);
    return -1L;
  };
  // Puts the model at position i. Any position before the list means Bof, any behind it Eof, and
  // an empty list means both; in these cases there is no current row.
  auto setAt = [&](const std::vector<TModelRow>& list, long i) {
    if (list.empty()) {
      current.reset();
      eof = bof = true;
    } else if (i >= static_cast<long>(list.size())) {
      current.reset();
      eof = true;
      bof = false;
    } else if (i < 0) {
      current.reset();
      bof = true;
      eof = false;
    } else {
      current = list[static_cast<size_t>(i)].id;
      eof = bof = false;
    }
  };
  // One transaction keeps the run quick; the cursor works the same inside it.
  t->StartTransaction();
  t->First();
  setAt(ordered(), 0);
  for (int step = 0; step < 6000; ++step) {
    // Next and Prior take 35 of 100 draws each, and the rest share the remaining 30. A draw for
    // Delete without a current row falls through to the append branch.
    int op = static_cast<int>(rng() % 100);
    auto list = ordered(); // a copy: deletes below change the model
    if (op < 35) {
      t->Next();
      // From Bof a step leads to the first row, while at Eof it changes nothing. Prior below
      // mirrors this.
      if (bof)
        setAt(list, 0);
      else if (!eof)
        setAt(list, positionOf(list) + 1);
    } else if (op < 70) {
      t->Prior();
      if (eof)
        setAt(list, static_cast<long>(list.size()) - 1);
      else if (!bof)
        setAt(list, positionOf(list) - 1);
    } else if (op < 74) {
      t->First();
      setAt(list, 0);
    } else if (op < 78) {
      t->Last();
      setAt(list, static_cast<long>(list.size()) - 1);
    } else if (op < 83) {
      // Vehicle 3 is never added, so about a quarter of the vehicle searches must fail; a failed
      // search leaves the model where it was.
      int64_t v = index == 0 ? int64_t(rng() % 1600) : int64_t(rng() % 4);
      bool found = t->FindKey(v);
      auto it = std::find_if(list.begin(), list.end(),
                             [&](const TModelRow& r) { return key(r)[0] == v; });
      ASSERT_EQ(found, it != list.end());
      if (found)
        setAt(list, it - list.begin());
    } else if (op < 87 && current) {
      t->Delete();
      // Taken from the list before the delete, because the following row moves up into this
      // position. If the last row went, the position equals the new length and the model goes to
      // Eof.
      long pos = positionOf(list);
      rows.erase(std::find_if(rows.begin(), rows.end(),
                              [&](const TModelRow& r) { return r.id == *current; }));
      auto after = ordered();
      if (pos < static_cast<long>(after.size()))
        setAt(after, pos);
      else
        setAt(after, static_cast<long>(after.size()));
    } else if (op < 90) {
      int64_t v = rng() % 3, d = 36000 + rng() % 4;
      rows.push_back({AddTrip(*t, {v, double(d), 0, ""}), v, d});
      current = rows.back().id;
      eof = bof = false;
      // A new row outside the range is current but not walked; start over inside the range.
      if (positionOf(ordered()) < 0) {
        t->First();
        setAt(ordered(), 0);
      }
    } else if (op < 94) {
      size_t next = rng() % indexes.size();
      t->SetIndexName(indexes[next]);
      // Choosing the index already in use must keep range and position, so the model changes only
      // on a real switch. A cursor past an end then starts at the first row of the new order; a
      // current row stays.
      if (next != index) {
        index = next;
        low.reset();
        high.reset();
        if (!current)
          setAt(ordered(), 0);
      }
    } else if (op < 98) {
      // VehicleDate ranges use one or two columns, the others just one.
      size_t width = index == 2 ? 1 + rng() % 2 : 1;
      std::vector<int64_t> a, b;
      for (size_t i = 0; i < width; ++i) {
        int64_t span = index == 0 ? 1600 : (i == 0 ? 3 : 4);
        int64_t base = (index == 2 && i == 1) ? 36000 : 0;
        int64_t x = base + int64_t(rng() % span), y = base + int64_t(rng() % span);
        // Taking the smaller and larger value per column keeps the low bound from ever being above
        // the high one.
        a.push_back(std::min(x, y));
        b.push_back(std::max(x, y));
      }
      std::vector<TKeyValue> ka(a.begin(), a.end()), kb(b.begin(), b.end());
      t->SetRange(ka, kb);
      low = a;
      high = b;
      setAt(ordered(), 0);
    } else {
      t->CancelRange();
      // Cancelling without a range does nothing. With one, a current row stays, and a cursor past
      // an end goes to the first row of the whole table.
      if (low) {
        low.reset();
        high.reset();
        if (!current)
          setAt(ordered(), 0);
      }
    }
    // Engine and model are compared after every step, and the first difference ends the test, as
    // later steps would start from different places.
    ASSERT_EQ(t->Eof(), eof) << "step " << step << " op " << op;
    ASSERT_EQ(t->Bof(), bof) << "step " << step << " op " << op;
    if (current) {
      ASSERT_EQ(t->AsInteger("InternalID"), *current) << "step " << step << " op " << op;
    }
  }
  t->Commit();
}

} // namespace
