// A data folder for the report tests, filled through the data module as the record windows fill
// it: labels, vehicles, fuel and service rows, purchase, insurance and accessories. The cached
// lists are loaded as the program loads them at start and emptied after each test.
#pragma once

#include "core/auUnits.h"
#include "core/auTablesInternals.h"
#include "core/labelTestData.h"

#include <QDate>
#include <QString>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace rovanta::test {

inline int32_t Day(int year, int month, int day) {
  return QDateToDayNumber(QDate(year, month, day));
}

// The data folder, scripted dialogs and the emptying of the cached lists come from the label tests'
// fixture.
class TReportDataFixture : public TLabelDataTest {
protected:
  // The label of that kind and text, stored once.
  int32_t Label(TLabelKind kind, const std::string& text) {
    auto key = std::make_pair(int(kind), text);
    if (auto it = labels.find(key); it != labels.end())
      return it->second;
    return labels[key] = AddLabel(kind, text);
  }

  // A vehicle with year, make and model labels; the rest can be set on the returned record
  // before Save.
  TVehicleRecord Vehicle(const std::string& name, const std::string& year, const std::string& make,
                         const std::string& model) {
    TVehicleRecord v;
    v.Name = name;
    v.Year = Label(lkYear, year);
    v.Make = Label(lkMake, make);
    v.Model = Label(lkModel, model);
    return v;
  }
  int32_t Save(TVehicleRecord v) {
    tables->VehicleRec = v;
    int32_t id = -1;
    tables->SaveRecord(rkVehicle, id);
    return id;
  }
  int32_t AddVehicle(const std::string& name, const std::string& year = "2004",
                     const std::string& make = "Ford", const std::string& model = "Focus") {
    return Save(Vehicle(name, year, make, model));
  }
  // A vehicle kept in other units than the first version's.
  int32_t AddVehicleIn(const TUnits& units, const std::string& name) {
    TVehicleRecord v = Vehicle(name, "2004", "Ford", "Focus");
    StoreUnits(v, units);
    return Save(v);
  }
  // Kilometres, litres, L/100 km and euros.
  static TUnits Metric() { return TUnits{duKilometres, vuLitres, euLitresPer100Km, "EUR"}; }
  // A vehicle of one or two tanks, each of its energy and units.
  int32_t AddVehicleWith(const TVehicleTanks& tanks, const std::string& name) {
    TVehicleRecord v = Vehicle(name, "2004", "Ford", "Focus");
    StoreTanks(v, tanks);
    return Save(v);
  }

  int32_t AddFuel(int32_t vehicle, int32_t date, double lastOdom, double thisOdom, double gallons,
                  double amount, const std::string& station = "Shell",
                  const std::string& comments = std::string(), bool partial = false,
                  bool missed = false) {
    TFuelRecord& f = tables->FuelRec;
    f.Clear();
    f.Partial = partial;
    f.Missed = missed;
    f.VehicleIntID = vehicle;
    f.Date = date;
    f.LastOdom = lastOdom;
    f.ThisOdom = thisOdom;
    f.Gallons = gallons;
    f.Amount = amount;
    f.StationIntID = station.empty() ? -1 : Label(lkStation, station);
    f.Comments = comments;
    int32_t id = -1;
    tables->SaveRecord(rkFuel, id);
    return id;
  }

  // A fill-up of one of the vehicle's tanks (common/tankLogs.h), at the station.
  int32_t AddTankFill(const TFuelRecord& fuel, const std::string& station) {
    TFuelRecord& f = tables->FuelRec;
    f = fuel;
    f.InternalID = -1;
    f.StationIntID = Label(lkStation, station);
    int32_t id = -1;
    tables->SaveRecord(rkFuel, id);
    return id;
  }

  int32_t AddService(int32_t vehicle, int32_t date, double cost, const std::string& item,
                     double odom = 0, const std::string& comments = std::string(),
                     const std::string& invoice = std::string()) {
    TServiceRecord& s = tables->ServiceRec;
    s.Clear();
    s.VehicleIntID = vehicle;
    s.Date = date;
    s.Cost = cost;
    s.ItemIntId = Label(lkServiceItem, item);
    s.Odom = odom;
    s.Comments = comments;
    s.Invoice = invoice;
    s.StationIntID = Label(lkStation, "Jiffy Lube");
    s.TechIntID = Label(lkTechnician, "Sam");
    int32_t id = -1;
    tables->SaveRecord(rkService, id);
    return id;
  }

  void AddAccessory(int32_t vehicle, const std::string& accessory, double price) {
    TAccessoryRecord& a = tables->AccessoryRec;
    a.Clear();
    a.VehicleIntID = vehicle;
    a.ACCIntID = Label(lkAccessory, accessory);
    a.Price = price;
    int32_t id = -1;
    tables->SaveRecord(rkAccessory, id);
  }

  void SavePurchase(TPurchaseRecord p) {
    tables->PurchaseRec = p;
    int32_t id = -1;
    tables->SaveRecord(rkPurchase, id);
  }
  void SaveInsurance(TInsuranceRecord i) {
    tables->InsuranceRec = i;
    int32_t id = -1;
    tables->SaveRecord(rkInsurance, id);
  }

  // The cached lists as the program has them after start.
  void LoadLists() {
    LoadLabelList();
    LoadVehicleList();
  }

  // Every table back on its key index without a range: where each run must leave them.
  void ExpectTablesOnKeyIndex() {
    for (ff2::TTable* t : TTablesInternals::TableList(*tables)) {
      EXPECT_EQ(QString::fromStdString(t->IndexName()).toLower(), "internalid") << t->TableName();
      EXPECT_FALSE(t->HasRange()) << t->TableName();
    }
  }

  std::map<std::pair<int, std::string>, int32_t> labels;
};

} // namespace rovanta::test
