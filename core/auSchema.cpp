#include "core/auSchema.h"

#include <map>
#include <system_error>
#include <vector>

namespace {

using ff2::TColumnDef;
using ff2::TColumnType;
using ff2::TIndexDef;
using ff2::TTableDef;

TColumnDef Id(const char* name) { return {name, TColumnType::Id, 0}; }
TColumnDef Int(const char* name) { return {name, TColumnType::Integer, 0}; }
TColumnDef Text(const char* name, int size) { return {name, TColumnType::Text, size}; }
TColumnDef Memo(const char* name) { return {name, TColumnType::Memo, 0}; }
TColumnDef Real(const char* name) { return {name, TColumnType::Real, 0}; }
TColumnDef Date(const char* name) { return {name, TColumnType::Date, 0}; }

TIndexDef Index(const char* name, std::vector<std::string> columns) {
  return {name, std::move(columns), false, false};
}

// Every table starts with its key and the unique index on it.
TTableDef Table(TRecordKind kind, std::vector<TColumnDef> columns, std::vector<TIndexDef> indexes) {
  TTableDef def;
  def.name = TableName(kind);
  def.columns.push_back(Id("InternalID"));
  def.columns.insert(def.columns.end(), columns.begin(), columns.end());
  def.indexes.push_back({"InternalID", {"InternalID"}, true, false});
  def.indexes.insert(def.indexes.end(), indexes.begin(), indexes.end());
  return def;
}

// Text sizes follow the record fields, so a column never holds more than its field keeps.
std::map<TRecordKind, TTableDef> MakeDefs() {
  std::map<TRecordKind, TTableDef> defs;
  defs[rkVehicle] = Table(rkVehicle,
                          {Text("Name", decltype(TVehicleRecord::Name)::Capacity), Id("Make"),
                           Id("Model"), Id("Year"),
                           Text("IDNr", decltype(TVehicleRecord::IDNr)::Capacity),
                           Text("LicenseNr", decltype(TVehicleRecord::LicenseNr)::Capacity),
                           Date("RegDate"), Real("RegFee"), Memo("Comments"), Id("Driver")},
                          {Index("MakeIndex", {"Make"}), Index("ModelIndex", {"Model"}),
                           Index("YearIndex", {"Year"}), Index("DriverIndex", {"Driver"})});
  defs[rkPurchase] = Table(
      rkPurchase,
      {Id("VehicleIntID"), Id("FromIntID"),
       Text("Address", decltype(TPurchaseRecord::Address)::Capacity),
       Text("City", decltype(TPurchaseRecord::City)::Capacity), Id("State"),
       Text("Zip", decltype(TPurchaseRecord::Zip)::Capacity),
       Text("Telephone", decltype(TPurchaseRecord::Telephone)::Capacity), Date("PurchaseDate"),
       Text("Person", decltype(TPurchaseRecord::Person)::Capacity),
       Text("Email", decltype(TPurchaseRecord::Email)::Capacity),
       Text("URL", decltype(TPurchaseRecord::URL)::Capacity), Memo("Comments"), Real("Price"),
       Real("Tax")},
      {Index("VehicleIndex", {"VehicleIntID"}), Index("FromIndex", {"FromIntID"}),
       Index("StateIndex", {"State"})});
  defs[rkAccessory] =
      Table(rkAccessory, {Id("VehicleIntID"), Id("ACCIntID"), Real("Price")},
            {Index("VehicleIndex", {"VehicleIntID"}), Index("ACCIndex", {"ACCIntID"})});
  defs[rkInsurance] = Table(
      rkInsurance,
      {Id("VehicleIntID"), Id("AgentIntID"),
       Text("Address", decltype(TInsuranceRecord::Address)::Capacity),
       Text("City", decltype(TInsuranceRecord::City)::Capacity), Id("State"),
       Text("Zip", decltype(TInsuranceRecord::Zip)::Capacity),
       Text("Telephone", decltype(TInsuranceRecord::Telephone)::Capacity),
       Text("Fax", decltype(TInsuranceRecord::Fax)::Capacity), Date("ExpireDate"),
       Text("Email", decltype(TInsuranceRecord::Email)::Capacity),
       Text("URL", decltype(TInsuranceRecord::URL)::Capacity), Memo("Comments"),
       Id("CarrierIntID")},
      {Index("VehicleIndex", {"VehicleIntID"}), Index("StateIndex", {"State"}),
       Index("AgentIndex", {"AgentIntID"}), Index("CarrierIndex", {"CarrierIntID"})});
  defs[rkFuel] = Table(rkFuel,
                       {Id("VehicleIntID"), Date("Date"), Real("LastOdom"), Real("ThisOdom"),
                        Id("StationIntID"), Real("Gallons"), Real("Amount"), Memo("Comments")},
                       {Index("VehicleIndex", {"VehicleIntID"}),
                        Index("VehicleDate", {"VehicleIntID", "Date"}),
                        Index("StationIndex", {"StationIntID"})});
  defs[rkService] = Table(
      rkService,
      {Id("VehicleIntID"), Date("Date"),
       Text("Invoice", decltype(TServiceRecord::Invoice)::Capacity), Real("Odom"),
       Id("StationIntID"), Id("TechIntID"), Id("ItemIntId"), Real("Cost"), Memo("Comments")},
      {Index("VehicleIndex", {"VehicleIntID"}), Index("ACostIndex", {"VehicleIntID", "Cost"}),
       Index("ADateIndex", {"VehicleIntID", "Date"}), Index("AMilesIndex", {"VehicleIntID", "Odom"}),
       Index("IntIDItemDate", {"VehicleIntID", "ItemIntId", "Date"}),
       Index("StationIndex", {"StationIntID"}), Index("TechIndex", {"TechIntID"}),
       Index("ItemIndex", {"ItemIntId"})});
  // Labels of one kind are listed in the order of their text; letter case does not part them.
  defs[rkLabel] = Table(rkLabel, {Text("Label", decltype(TLabelRecord::Label)::Capacity), Int("Kind")},
                        {{"LabelIndex", {"Label"}, false, true}, Index("KindIndex", {"Kind"})});
  // The reminders are looked up by date and by mileage only, never by vehicle.
  defs[rkReminder] = Table(rkReminder,
                           {Id("VehicleIntID"),
                            Text("VehicleName", decltype(TReminderRecord::VehicleName)::Capacity),
                            Memo("RemindText"), Date("ShowDate"), Int("Mileage")},
                           {Index("ShowDateIndex", {"ShowDate"}), Index("MileageIndex", {"Mileage"})});
  return defs;
}

} // namespace

const ff2::TTableDef& TableDef(TRecordKind kind) {
  static const std::map<TRecordKind, TTableDef> defs = MakeDefs();
  return defs.at(kind);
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
    throw ERovanta("Unable to create the data folder " + dataFolder.string() + ": " +
                   (ec ? ec.message() : std::string("it exists already")));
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
