// The columns and indexes of the eight tables, and the first-run step that creates them.
//
// Each record type's columns are listed once, in VisitColumns: the table definitions, loading a
// row into a buffer and writing a buffer as a row are all driven from that one list, so the three
// can never disagree about a column's name, kind or width.
#pragma once

#include "core/auTypes.h"
#include "engine/ffEngine.h"

#include <filesystem>

// ---------- the columns of each record, in field order ----------
// Columns added after the first version come last; a table file without them gains them, empty,
// when the tables are opened (UpgradeDataFolder).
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
}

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

// Brings every table file of the data folder up to its table's columns (ff2::AddMissingColumns):
// a file written by an earlier version gains the columns added since, each table in one
// transaction. A missing file is left for opening the tables to report. Answers whether any
// file changed. EEngineError naming the table and the file when one cannot be brought up to date;
// that file stays exactly as it was.
bool UpgradeDataFolder(const std::string& dataFolder);

// On a new installation, when "<programFolder>/data" does not exist, creates that folder and the
// eight empty tables and answers true. When the folder exists nothing is created, not even a
// missing table file: opening the tables then fails and names the file, and an empty table never
// takes the place of lost data. If creating fails halfway, what was created is removed again, so
// the next start tries afresh.
bool CreateDataOnNewInstallation(const std::filesystem::path& programFolder);
