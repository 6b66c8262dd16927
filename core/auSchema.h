// The columns and indexes of the eight tables, and the first-run step that creates them.
//
// Each record type's columns are listed once, in VisitColumns: the table definitions, loading a
// row into a buffer and writing a buffer as a row are all driven from that one list, so the three
// can never disagree about a column's name, kind or width.
#pragma once

#include "core/auTypes.h"
#include "engine/ffEngine.h"

#include <filesystem>
#include <vector>

// ---------- the columns of each record, in field order ----------
// Columns added after the first version come last; a table file without them gains them, empty,
// once, in one transaction, when the program opens the tables (TfmTables::SetTablesActive), and
// with them the indexes it lacks, where the rows of before keep their fields' defaults;
// a program that only reads takes them as their empty values, and so does a row whose added
// number column is still empty (an id, integer or real field keeps its default: tank 1, no grade).
// A visitor offers Id, Integer, Kind (the one-byte label kind), Text, Memo, Real and Date, each
// taking the column name and the record field.

template <class V> void VisitColumns(TVehicleRecord& r, V&& v) {
  v.Id("InternalID", r.InternalID);
  v.Text("Name", r.Name);
  v.Id("Make", r.Make);
  v.Id("Model", r.Model);
  v.Id("Year", r.Year);
  v.Text("IDNr", r.IDNr);
  v.Text("LicenseNr", r.LicenseNr);
  v.Date("RegDate", r.RegDate);
  v.Real("RegFee", r.RegFee);
  v.Memo("Comments", r.Comments);
  v.Id("Driver", r.Driver);
  v.Integer("DistUnit", r.DistUnit);
  v.Integer("VolUnit", r.VolUnit);
  v.Integer("EconUnit", r.EconUnit);
  v.Text("Currency", r.Currency);
  v.Integer("Energy", r.Energy);
  v.Integer("Tank2", r.Tank2);
  v.Integer("Tank2Energy", r.Tank2Energy);
  v.Integer("Tank2VolUnit", r.Tank2VolUnit);
  v.Integer("Tank2EconUnit", r.Tank2EconUnit);
  v.Real("BatteryKWh", r.BatteryKWh);
}

template <class V> void VisitColumns(TPurchaseRecord& r, V&& v) {
  v.Id("InternalID", r.InternalID);
  v.Id("VehicleIntID", r.VehicleIntID);
  v.Id("FromIntID", r.FromIntID);
  v.Text("Address", r.Address);
  v.Text("City", r.City);
  v.Id("State", r.State);
  v.Text("Zip", r.Zip);
  v.Text("Telephone", r.Telephone);
  v.Date("PurchaseDate", r.PurchaseDate);
  v.Text("Person", r.Person);
  v.Text("Email", r.Email);
  v.Text("URL", r.URL);
  v.Memo("Comments", r.Comments);
  v.Real("Price", r.Price);
  v.Real("Tax", r.Tax);
}

template <class V> void VisitColumns(TAccessoryRecord& r, V&& v) {
  v.Id("InternalID", r.InternalID);
  v.Id("VehicleIntID", r.VehicleIntID);
  v.Id("ACCIntID", r.ACCIntID);
  v.Real("Price", r.Price);
}

template <class V> void VisitColumns(TInsuranceRecord& r, V&& v) {
  v.Id("InternalID", r.InternalID);
  v.Id("VehicleIntID", r.VehicleIntID);
  v.Id("AgentIntID", r.AgentIntID);
  v.Text("Address", r.Address);
  v.Text("City", r.City);
  v.Id("State", r.State);
  v.Text("Zip", r.Zip);
  v.Text("Telephone", r.Telephone);
  v.Text("Fax", r.Fax);
  v.Date("ExpireDate", r.ExpireDate);
  v.Text("Email", r.Email);
  v.Text("URL", r.URL);
  v.Memo("Comments", r.Comments);
  v.Id("CarrierIntID", r.CarrierIntID);
}

template <class V> void VisitColumns(TFuelRecord& r, V&& v) {
  v.Id("InternalID", r.InternalID);
  v.Id("VehicleIntID", r.VehicleIntID);
  v.Date("Date", r.Date);
  v.Real("LastOdom", r.LastOdom);
  v.Real("ThisOdom", r.ThisOdom);
  v.Id("StationIntID", r.StationIntID);
  v.Real("Gallons", r.Gallons);
  v.Real("Amount", r.Amount);
  v.Memo("Comments", r.Comments);
  v.Integer("Partial", r.Partial);
  v.Integer("Missed", r.Missed);
  v.Real("PrevLastOdom", r.PrevLastOdom);
  v.Real("PrevThisOdom", r.PrevThisOdom);
  v.Real("PrevGallons", r.PrevGallons);
  v.Integer("Tank", r.Tank);
  v.Id("GradeIntID", r.GradeIntID);
  v.Real("ChargeBefore", r.ChargeBefore);
  v.Real("ChargeAfter", r.ChargeAfter);
}

template <class V> void VisitColumns(TServiceRecord& r, V&& v) {
  v.Id("InternalID", r.InternalID);
  v.Id("VehicleIntID", r.VehicleIntID);
  v.Date("Date", r.Date);
  v.Text("Invoice", r.Invoice);
  v.Real("Odom", r.Odom);
  v.Id("StationIntID", r.StationIntID);
  v.Id("TechIntID", r.TechIntID);
  v.Id("ItemIntId", r.ItemIntId);
  v.Real("Cost", r.Cost);
  v.Memo("Comments", r.Comments);
  v.Real("PrevOdom", r.PrevOdom);
}

template <class V> void VisitColumns(TLabelRecord& r, V&& v) {
  v.Id("InternalID", r.InternalID);
  v.Text("Label", r.Label);
  v.Kind("Kind", r.Kind);
}

template <class V> void VisitColumns(TReminderRecord& r, V&& v) {
  v.Id("InternalID", r.InternalID);
  v.Id("VehicleIntID", r.VehicleIntID);
  v.Text("VehicleName", r.VehicleName);
  v.Memo("RemindText", r.RemindText);
  v.Date("ShowDate", r.ShowDate);
  v.Integer("Mileage", r.Mileage);
  v.Integer("IntervalMonths", r.IntervalMonths);
  v.Integer("IntervalDist", r.IntervalDist);
  v.Integer("LeadDays", r.LeadDays);
  v.Integer("LeadDist", r.LeadDist);
  v.Integer("PrevMileage", r.PrevMileage);
  v.Integer("PrevIntervalDist", r.PrevIntervalDist);
  v.Integer("PrevLeadDist", r.PrevLeadDist);
}

// ---------- record kinds and indexes ----------

// The record kind whose table holds records of type R.
template <class R> struct TRecordOf;
template <> struct TRecordOf<TVehicleRecord> { static constexpr TRecordKind kind = rkVehicle; };
template <> struct TRecordOf<TLabelRecord> { static constexpr TRecordKind kind = rkLabel; };
template <> struct TRecordOf<TPurchaseRecord> { static constexpr TRecordKind kind = rkPurchase; };
template <> struct TRecordOf<TAccessoryRecord> { static constexpr TRecordKind kind = rkAccessory; };
template <> struct TRecordOf<TInsuranceRecord> { static constexpr TRecordKind kind = rkInsurance; };
template <> struct TRecordOf<TFuelRecord> { static constexpr TRecordKind kind = rkFuel; };
template <> struct TRecordOf<TServiceRecord> { static constexpr TRecordKind kind = rkService; };
template <> struct TRecordOf<TReminderRecord> { static constexpr TRecordKind kind = rkReminder; };

// An index of the table of records R, by the name its file knows it under. These constants are
// the one place such names are written: the table definitions below are made from them, and every
// reader outside this module names an index by its constant.
template <class R> struct TIndex { const char* name; };

// The unique index on InternalID that every table has.
template <class R> inline constexpr TIndex<R> ixKey{"InternalID"};

inline constexpr TIndex<TVehicleRecord> ixVehicleId = ixKey<TVehicleRecord>;
inline constexpr TIndex<TVehicleRecord> ixVehicleMake{"MakeIndex"};
inline constexpr TIndex<TVehicleRecord> ixVehicleModel{"ModelIndex"};
inline constexpr TIndex<TVehicleRecord> ixVehicleYear{"YearIndex"};
inline constexpr TIndex<TVehicleRecord> ixVehicleDriver{"DriverIndex"};

inline constexpr TIndex<TPurchaseRecord> ixPurchaseId = ixKey<TPurchaseRecord>;
inline constexpr TIndex<TPurchaseRecord> ixPurchaseVehicle{"VehicleIndex"};
inline constexpr TIndex<TPurchaseRecord> ixPurchaseFrom{"FromIndex"};
inline constexpr TIndex<TPurchaseRecord> ixPurchaseState{"StateIndex"};

inline constexpr TIndex<TAccessoryRecord> ixAccessoryId = ixKey<TAccessoryRecord>;
inline constexpr TIndex<TAccessoryRecord> ixAccessoryVehicle{"VehicleIndex"};
inline constexpr TIndex<TAccessoryRecord> ixAccessoryItem{"ACCIndex"};

inline constexpr TIndex<TInsuranceRecord> ixInsuranceId = ixKey<TInsuranceRecord>;
inline constexpr TIndex<TInsuranceRecord> ixInsuranceVehicle{"VehicleIndex"};
inline constexpr TIndex<TInsuranceRecord> ixInsuranceState{"StateIndex"};
inline constexpr TIndex<TInsuranceRecord> ixInsuranceAgent{"AgentIndex"};
inline constexpr TIndex<TInsuranceRecord> ixInsuranceCarrier{"CarrierIndex"};

inline constexpr TIndex<TFuelRecord> ixFuelId = ixKey<TFuelRecord>;
inline constexpr TIndex<TFuelRecord> ixFuelVehicle{"VehicleIndex"};
inline constexpr TIndex<TFuelRecord> ixFuelVehicleDate{"VehicleDate"}; // vehicle, date
inline constexpr TIndex<TFuelRecord> ixFuelStation{"StationIndex"};
inline constexpr TIndex<TFuelRecord> ixFuelGrade{"GradeIndex"};

inline constexpr TIndex<TServiceRecord> ixServiceId = ixKey<TServiceRecord>;
inline constexpr TIndex<TServiceRecord> ixServiceVehicle{"VehicleIndex"};
inline constexpr TIndex<TServiceRecord> ixServiceVehicleCost{"ACostIndex"};  // vehicle, cost
inline constexpr TIndex<TServiceRecord> ixServiceVehicleDate{"ADateIndex"};  // vehicle, date
inline constexpr TIndex<TServiceRecord> ixServiceVehicleOdom{"AMilesIndex"}; // vehicle, reading
// vehicle, item, date
inline constexpr TIndex<TServiceRecord> ixServiceVehicleItemDate{"IntIDItemDate"};
inline constexpr TIndex<TServiceRecord> ixServiceStation{"StationIndex"};
inline constexpr TIndex<TServiceRecord> ixServiceTechnician{"TechIndex"};
inline constexpr TIndex<TServiceRecord> ixServiceItem{"ItemIndex"};

inline constexpr TIndex<TLabelRecord> ixLabelId = ixKey<TLabelRecord>;
inline constexpr TIndex<TLabelRecord> ixLabelText{"LabelIndex"}; // letter case ignored
inline constexpr TIndex<TLabelRecord> ixLabelKind{"KindIndex"};

inline constexpr TIndex<TReminderRecord> ixReminderId = ixKey<TReminderRecord>;
inline constexpr TIndex<TReminderRecord> ixReminderShowDate{"ShowDateIndex"};
inline constexpr TIndex<TReminderRecord> ixReminderMileage{"MileageIndex"};

// ---------- where labels are used ----------

// A column that holds the id of a label, and the index on it.
struct TLabelPlace {
  TRecordKind table;
  const char* index;
  const char* column;
};

// The columns that may hold a label of the kind, in the order the label editor checks them
// before a label is deleted. The reminders hold no label.
const std::vector<TLabelPlace>& LabelPlaces(TLabelKind kind);

// ---------- keys ----------

// The values of an index's leading key columns, in key order.
using TKeyValues = std::vector<ff2::TKeyValue>;

inline ff2::TKeyValue IdKey(int32_t id) {
  return int64_t{id};
}
inline ff2::TKeyValue DayKey(int32_t day) {
  return ff2::TDateValue{DayNumberToDateTime(day)};
}

// The rows whose leading key columns lie between low and high, both included; both empty: every
// row of the index.
struct TKeyRange {
  TKeyValues low, high;

  static TKeyRange All() { return {}; }
  // The rows whose leading key columns equal key.
  static TKeyRange Equal(TKeyValues key) { return {key, key}; }
  static TKeyRange Between(TKeyValues low, TKeyValues high) {
    return {std::move(low), std::move(high)};
  }
};

// ---------- tables ----------

// The definition of a table: every column in record field order, the unique "InternalID" index
// and the table's other indexes.
const ff2::TTableDef& TableDef(TRecordKind kind);

// Checks that the table file at path can stand for the table of def: opened read-only through the
// engine it must be a whole table file, and each of its columns a column of def of the same kind.
// A file written by an earlier version, which lacks the columns added since, passes; a file of
// another table or program, or one with a column def does not know, does not. EEngineError naming
// the file and what is wrong.
void CheckTableFile(const std::string& path, const ff2::TTableDef& def);

// The definitions of the eight tables in table list order.
std::vector<ff2::TTableDef> TableDefs();

// On a new installation, when "<programFolder>/data" does not exist, creates that folder and the
// eight empty tables and answers true. When the folder exists nothing is created, not even a
// missing table file: opening the tables then fails and names the file, and an empty table never
// takes the place of lost data. If creating fails halfway, what was created is removed again, so
// the next start tries afresh.
bool CreateDataOnNewInstallation(const std::filesystem::path& programFolder);
