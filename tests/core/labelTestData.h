// A fresh data folder with open tables for the pick-list and label-editor tests, scripted dialogs,
// and the label rows those tests start from. The cached lists are emptied after each test.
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

class TLabelDataTest : public ::testing::Test {
protected:
  void TearDown() override {
    FreeLabelList();
    FreeVehicleList();
    FreeFuelList();
    FreeServiceList();
  }

  int32_t AddLabel(TLabelKind kind, const std::string& text) { return dir.AddLabel(kind, text); }
  // The stored row of a label, read back from the table.
  TLabelRecord StoredLabel(int32_t id) {
    EXPECT_TRUE(tables->FindLabel(id));
    return tables->LabelRec;
  }
  bool LabelStored(int32_t id) {
    TTablesInternals::Table(*tables, rkLabel).SetIndexName("InternalID");
    return TTablesInternals::Table(*tables, rkLabel).FindKey(int64_t(id));
  }
  static bool OnKeyIndex(ff2::TTable& t) {
    return QString::fromStdString(t.IndexName()).compare("InternalID", Qt::CaseInsensitive) == 0;
  }

  TDataFolder dir;
  TfmTables* const tables = &*dir;
  TScriptedDialogs dialogs;
};

} // namespace rovanta::test
