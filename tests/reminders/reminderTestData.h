// A fresh data folder with open tables for the reminder tests, and the rows they start from:
// vehicles with their year, make and model labels, fuel purchases and reminders.
#pragma once

#include "common/dataFolder.h"
#include "core/auLabelList.h"
#include "core/auSchema.h"
#include "core/auTables.h"
#include "core/auTablesInternals.h"
#include "common/scriptedDialogs.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace rovanta::test {

class TReminderDataTest : public ::testing::Test {
protected:
  void TearDown() override {
    FreeLabelList();
    FreeVehicleList();
  }

  int32_t AddLabel(TLabelKind kind, const std::string& text) { return dir.AddLabel(kind, text); }
  // A vehicle with labels of its own; the cached lists are loaded afresh.
  int32_t AddVehicle(const std::string& year, const std::string& make, const std::string& model) {
    const int32_t yearId = AddLabel(lkYear, year);
    const int32_t makeId = AddLabel(lkMake, make);
    const int32_t modelId = AddLabel(lkModel, model);
    tables->VehicleRec.Clear();
    tables->VehicleRec.Name = model;
    tables->VehicleRec.Year = yearId;
    tables->VehicleRec.Make = makeId;
    tables->VehicleRec.Model = modelId;
    int32_t id = -1;
    tables->SaveRecord(rkVehicle, id);
    LoadLabelList();
    LoadVehicleList();
    return id;
  }
  int32_t AddFuel(int32_t vehicle, int32_t day, double thisOdom) {
    return dir.AddFuel(vehicle, day, thisOdom);
  }
  int32_t AddReminder(int32_t vehicle, const std::string& name, int32_t showDate, int32_t mileage,
                      const std::string& text) {
    tables->ReminderRec.Clear();
    tables->ReminderRec.VehicleIntID = vehicle;
    tables->ReminderRec.VehicleName = name;
    tables->ReminderRec.ShowDate = showDate;
    tables->ReminderRec.Mileage = mileage;
    tables->ReminderRec.RemindText = text;
    int32_t id = -1;
    tables->SaveRecord(rkReminder, id);
    return id;
  }
  // Every stored reminder, in InternalID order.
  std::vector<TReminderRecord> StoredReminders() {
    std::vector<TReminderRecord> stored;
    TTablesInternals::Table(*tables, rkReminder).SetIndexName("InternalID");
    for (bool more = tables->FirstReminder(); more; more = tables->NextReminder()) {
      tables->LoadReminder();
      stored.push_back(tables->ReminderRec);
    }
    return stored;
  }
  static bool OnKeyIndex(ff2::TTable& t) {
    return QString::fromStdString(t.IndexName()).compare("InternalID", Qt::CaseInsensitive) == 0;
  }

  TDataFolder dir;
  TfmTables* const tables = &*dir;
  TScriptedDialogs dialogs;
};

} // namespace rovanta::test
