// A small table shaped like the program's own (ids, a date, reals, texts) and an engine with its
// database on a fresh temporary folder.
#pragma once

#include "common/testSupport.h"
#include "engine/ffEngine.h"

#include <memory>
#include <string>
#include <vector>

namespace rovanta::test {

inline ff2::TTableDef TripTableDef(const std::string& name = "trips") {
  using ff2::TColumnType;
  ff2::TTableDef def;
  def.name = name;
  def.columns = {{"InternalID", TColumnType::Id},  {"VehicleIntID", TColumnType::Id},
                 {"Date", TColumnType::Date},      {"Odom", TColumnType::Real},
                 {"Label", TColumnType::Text, 10}, {"Kind", TColumnType::Integer},
                 {"Comments", TColumnType::Memo}};
  def.indexes = {{"InternalID", {"InternalID"}, true, false},
                 {"VehicleIndex", {"VehicleIntID"}},
                 {"VehicleDate", {"VehicleIntID", "Date"}},
                 {"VehicleOdomDate", {"VehicleIntID", "Odom", "Date"}},
                 {"LabelIndex", {"Label"}, false, true}};
  return def;
}

struct TTripRow {
  int64_t vehicle = -1;
  double date = 0;
  double odom = 0;
  std::string label;
};

// Engine, database and one open table on the trips file of a fresh folder.
struct TEngineFixture {
  TTempDir dir;
  ff2::TEngine engine;
  ff2::TDatabase db{engine};
  TEngineFixture() {
    engine.AddAlias("Data", dir.str());
    db.SetAliasName("Data");
    db.Open();
  }
  std::unique_ptr<ff2::TTable> Create(const std::string& name = "trips") {
    ff2::CreateTable(dir.str(), TripTableDef(name));
    return OpenTable(name);
  }
  std::unique_ptr<ff2::TTable> OpenTable(const std::string& name = "trips",
                                         bool exclusive = false) {
    auto t = std::make_unique<ff2::TTable>(db, name);
    t->SetExclusive(exclusive);
    t->Open();
    return t;
  }
};

inline int64_t AddTrip(ff2::TTable& t, const TTripRow& r) {
  t.Append();
  t.SetInteger("VehicleIntID", r.vehicle);
  t.SetDateTime("Date", r.date);
  t.SetFloat("Odom", r.odom);
  t.SetString("Label", r.label);
  t.Post();
  return t.AsInteger("InternalID");
}

// Ids met walking forward from First, or backward from Last.
inline std::vector<int64_t> WalkIds(ff2::TTable& t, bool forward = true) {
  std::vector<int64_t> ids;
  if (forward)
    for (t.First(); !t.Eof(); t.Next())
      ids.push_back(t.AsInteger("InternalID"));
  else
    for (t.Last(); !t.Bof(); t.Prior())
      ids.push_back(t.AsInteger("InternalID"));
  return ids;
}

} // namespace rovanta::test
