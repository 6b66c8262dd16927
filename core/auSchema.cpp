#include "core/auSchema.h"

#include <QCoreApplication>

#include <cctype>
#include <iterator>
#include <map>
#include <system_error>
#include <vector>

namespace {

using ff2::TColumnDef;
using ff2::TColumnType;
using ff2::TIndexDef;
using ff2::TTableDef;

// Collects a record's columns; a text column is as wide as its field.
struct TColumnCollector {
  std::vector<TColumnDef>& columns;
  void Add(const char* name, TColumnType type, int size = 0) {
    columns.push_back({name, type, size});
  }
  // A number column reads as its field's default in the rows written before it was added; should
  // it become a key, those rows keep that value.
  void Id(const char* name, int32_t& field) { AddNumber(name, TColumnType::Id, field); }
  void Integer(const char* name, int32_t& field) { AddNumber(name, TColumnType::Integer, field); }
  void AddNumber(const char* name, TColumnType type, int32_t field) {
    columns.push_back({name, type, 0, int64_t{field}});
  }
  void Kind(const char* name, uint8_t&) { Add(name, TColumnType::Integer); }
  template <int N> void Text(const char* name, TText<N>&) { Add(name, TColumnType::Text, N); }
  void Memo(const char* name, std::string&) { Add(name, TColumnType::Memo); }
  void Real(const char* name, double&) { Add(name, TColumnType::Real); }
  void Date(const char* name, int32_t&) { Add(name, TColumnType::Date); }
};

// A table of record type R: its columns, the unique index on InternalID and the other indexes.
template <class R> TTableDef Table(TRecordKind kind, std::vector<TIndexDef> indexes) {
  TTableDef def;
  def.name = TableName(kind);
  R record;
  VisitColumns(record, TColumnCollector{def.columns});
  def.indexes.push_back({ixKey<R>.name, {"InternalID"}, true, false});
  def.indexes.insert(def.indexes.end(), indexes.begin(), indexes.end());
  return def;
}

template <class R> TIndexDef Index(TIndex<R> index, std::vector<std::string> columns) {
  return {index.name, std::move(columns), false, false};
}

std::map<TRecordKind, TTableDef> MakeDefs() {
  std::map<TRecordKind, TTableDef> defs;
  defs[rkVehicle] = Table<TVehicleRecord>(
      rkVehicle, {Index(ixVehicleMake, {"Make"}), Index(ixVehicleModel, {"Model"}),
                  Index(ixVehicleYear, {"Year"}), Index(ixVehicleDriver, {"Driver"})});
  defs[rkPurchase] = Table<TPurchaseRecord>(rkPurchase, {Index(ixPurchaseVehicle, {"VehicleIntID"}),
                                                         Index(ixPurchaseFrom, {"FromIntID"}),
                                                         Index(ixPurchaseState, {"State"})});
  defs[rkAccessory] =
      Table<TAccessoryRecord>(rkAccessory, {Index(ixAccessoryVehicle, {"VehicleIntID"}),
                                            Index(ixAccessoryItem, {"ACCIntID"})});
  defs[rkInsurance] = Table<TInsuranceRecord>(
      rkInsurance,
      {Index(ixInsuranceVehicle, {"VehicleIntID"}), Index(ixInsuranceState, {"State"}),
       Index(ixInsuranceAgent, {"AgentIntID"}), Index(ixInsuranceCarrier, {"CarrierIntID"})});
  defs[rkFuel] = Table<TFuelRecord>(rkFuel, {Index(ixFuelVehicle, {"VehicleIntID"}),
                                             Index(ixFuelVehicleDate, {"VehicleIntID", "Date"}),
                                             Index(ixFuelStation, {"StationIntID"}),
                                             Index(ixFuelGrade, {"GradeIntID"})});
  defs[rkService] = Table<TServiceRecord>(
      rkService, {Index(ixServiceVehicle, {"VehicleIntID"}),
                  Index(ixServiceVehicleCost, {"VehicleIntID", "Cost"}),
                  Index(ixServiceVehicleDate, {"VehicleIntID", "Date"}),
                  Index(ixServiceVehicleOdom, {"VehicleIntID", "Odom"}),
                  Index(ixServiceVehicleItemDate, {"VehicleIntID", "ItemIntId", "Date"}),
                  Index(ixServiceStation, {"StationIntID"}),
                  Index(ixServiceTechnician, {"TechIntID"}), Index(ixServiceItem, {"ItemIntId"})});
  // Labels of one kind are listed in the order of their text; letter case does not part them.
  defs[rkLabel] = Table<TLabelRecord>(
      rkLabel, {{ixLabelText.name, {"Label"}, false, true}, Index(ixLabelKind, {"Kind"})});
  // The reminders are looked up by date and by mileage only, never by vehicle.
  defs[rkReminder] = Table<TReminderRecord>(
      rkReminder, {Index(ixReminderShowDate, {"ShowDate"}), Index(ixReminderMileage, {"Mileage"})});
  return defs;
}

} // namespace

const std::vector<TLabelPlace>& LabelPlaces(TLabelKind kind) {
  static const std::vector<TLabelPlace> places[] = {
      /* lkModel */ {{rkVehicle, ixVehicleModel.name, "Model"}},
      /* lkMake */ {{rkVehicle, ixVehicleMake.name, "Make"}},
      /* lkYear */ {{rkVehicle, ixVehicleYear.name, "Year"}},
      /* lkDriver */ {{rkVehicle, ixVehicleDriver.name, "Driver"}},
      /* lkPurchasedFrom */ {{rkPurchase, ixPurchaseFrom.name, "FromIntID"}},
      /* lkState */
      {{rkPurchase, ixPurchaseState.name, "State"}, {rkInsurance, ixInsuranceState.name, "State"}},
      /* lkAccessory */ {{rkAccessory, ixAccessoryItem.name, "ACCIntID"}},
      /* lkAgent */ {{rkInsurance, ixInsuranceAgent.name, "AgentIntID"}},
      /* lkCarrier */ {{rkInsurance, ixInsuranceCarrier.name, "CarrierIntID"}},
      /* lkStation */
      {{rkService, ixServiceStation.name, "StationIntID"},
       {rkFuel, ixFuelStation.name, "StationIntID"}},
      /* lkTechnician */ {{rkService, ixServiceTechnician.name, "TechIntID"}},
      /* lkServiceItem */ {{rkService, ixServiceItem.name, "ItemIntId"}},
      /* lkNone */ {},
      /* lkFuelGrade */ {{rkFuel, ixFuelGrade.name, "GradeIntID"}},
  };
  static_assert(std::size(places) == LabelKindEnd);
  static const std::vector<TLabelPlace> none;
  return IsLabelKind(kind) ? places[kind] : none;
}

const ff2::TTableDef& TableDef(TRecordKind kind) {
  static const std::map<TRecordKind, TTableDef> defs = MakeDefs();
  return defs.at(kind);
}

void CheckTableFile(const std::string& path, const ff2::TTableDef& def) {
  const TTableDef file = ff2::ReadTableFile(path, def.name);
  auto lower = [](std::string s) {
    for (char& c : s)
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  std::map<std::string, TColumnType> known;
  for (const TColumnDef& column : def.columns)
    known.emplace(lower(column.name), column.type);
  for (const TColumnDef& column : file.columns) {
    const auto it = known.find(lower(column.name));
    if (it == known.end() || it->second != column.type)
      throw ff2::EEngineError("Table " + def.name + ": the file " + path +
                              " holds another table (column " + column.name + ")");
  }
}

std::vector<ff2::TTableDef> TableDefs() {
  std::vector<ff2::TTableDef> defs;
  for (TRecordKind kind : TableListOrder)
    defs.push_back(TableDef(kind));
  return defs;
}

bool CreateDataOnNewInstallation(const std::filesystem::path& programFolder) {
  namespace fs = std::filesystem;
  const fs::path dataFolder = programFolder / "data";
  std::error_code ec;
  // Anything already at that name (a folder, even an empty one, or a file) is left alone, and so
  // is a folder we cannot even look at: opening the tables will tell the user.
  const bool present = fs::exists(dataFolder, ec);
  if (present || ec)
    return false;
  if (!fs::create_directory(dataFolder, ec))
    throw ERovanta(QCoreApplication::translate("Tables", "Unable to create the data folder %1: %2")
                       .arg(QString::fromStdString(dataFolder.string()),
                            ec ? QString::fromStdString(ec.message())
                               : QCoreApplication::translate("Tables", "it exists already")));
  try {
    for (TRecordKind kind : TableListOrder)
      ff2::CreateTable(dataFolder.string(), TableDef(kind));
  } catch (...) {
    // The folder is ours and new: take it away again so that the next start is a new installation
    // once more instead of one with missing tables.
    fs::remove_all(dataFolder, ec);
    throw;
  }
  return true;
}
