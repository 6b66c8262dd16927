// Shared by the maintenance tests: a program folder with the main window on it, records in every
// table, and the table files read as bytes.
#pragma once

#include "app/auMain.h"
#include "common/testSupport.h"
#include "core/auTables.h"
#include "engine/ffEngine.h"

#include <QCoreApplication>
#include <QEvent>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>

namespace rovanta::test {

// A few rows in every table of the data module: a vehicle with fuel, service, reminders,
// accessories, insurance and purchase records, and labels. n makes each call's rows differ; the
// vehicle's comments hold noise letters that hardly compress.
inline void FillTables(TfmTables& t, int n, int fuelRows = 30, int noise = 0) {
  int32_t id = -1;
  t.LabelRec.Clear();
  t.LabelRec.Kind = lkMake;
  t.LabelRec.Label = "Make " + std::to_string(n);
  t.SaveRecord(rkLabel, id);
  t.VehicleRec.Clear();
  t.VehicleRec.Name = "Vehicle " + std::to_string(n);
  std::minstd_rand random(static_cast<unsigned>(n));
  for (int i = 0; i < noise; ++i)
    t.VehicleRec.Comments.push_back(static_cast<char>('a' + random() % 26));
  t.SaveRecord(rkVehicle, id);
  const int32_t vehicle = id;
  for (int i = 0; i < fuelRows; ++i) {
    t.FuelRec.Clear();
    t.FuelRec.VehicleIntID = vehicle;
    t.FuelRec.Date = 147000 + i;
    t.FuelRec.LastOdom = 1000.0 * i;
    t.FuelRec.ThisOdom = 1000.0 * i + 300;
    t.SaveRecord(rkFuel, id);
  }
  t.ServiceRec.Clear();
  t.ServiceRec.VehicleIntID = vehicle;
  t.ServiceRec.Date = 147010;
  t.SaveRecord(rkService, id);
  t.ReminderRec.Clear();
  t.ReminderRec.VehicleIntID = vehicle;
  t.SaveRecord(rkReminder, id);
  t.AccessoryRec.Clear();
  t.AccessoryRec.VehicleIntID = vehicle;
  t.SaveRecord(rkAccessory, id);
  t.InsuranceRec.Clear();
  t.InsuranceRec.VehicleIntID = vehicle;
  t.SaveRecord(rkInsurance, id);
  t.PurchaseRec.Clear();
  t.PurchaseRec.VehicleIntID = vehicle;
  t.SaveRecord(rkPurchase, id);
}

inline void FlushDeferredDeletes() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The names of the vehicles stored, in id order.
inline std::vector<std::string> VehicleNames(TfmTables& t) {
  std::vector<std::string> names;
  for (bool more = t.FirstVehicle(); more; more = t.NextVehicle()) {
    t.LoadVehicle();
    names.push_back(t.VehicleRec.Name.str());
  }
  return names;
}

} // namespace rovanta::test
