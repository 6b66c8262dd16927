// Shared by the insurance, purchase and accessories tests: a data folder with open tables, labels
// of the kinds these windows pick from, a stand-in main window, and small helpers that type and
// click the way a person does.
#pragma once

#include "core/IMainHost.h"
#include "core/auLabelList.h"
#include "core/labelTestData.h"
#include "widgets/TLabelCombo.h"
#include "widgets/TReportListView.h"
#include "widgets/TTabListBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

namespace rovanta::test {

// Stands in for the main window and records what a child asks of it.
class TFakeHost : public IMainHost {
public:
  void SetCommandsEnabled(bool enabled) override { commandsEnabled = enabled; }
  void actWindow() override { ++closeRuns; }
  void ShowHelp(int context) override { helpContexts.push_back(context); }

  bool commandsEnabled = true;
  int closeRuns = 0;
  std::vector<int> helpContexts;
};

class TOwnedRecordsTest : public TLabelDataTest {
protected:
  void SetUp() override {
    TLabelDataTest::SetUp();
    SetMainHost(&host);
    roofRack = AddLabel(lkAccessory, "Roof Rack");
    towHitch = AddLabel(lkAccessory, "Tow Hitch");
    floorMats = AddLabel(lkAccessory, "Floor Mats");
    ohio = AddLabel(lkState, "OH");
    vermont = AddLabel(lkState, "VT");
    agent = AddLabel(lkAgent, "Linda Park");
    carrier = AddLabel(lkCarrier, "Summit Mutual");
    seller = AddLabel(lkPurchasedFrom, "Westside Motors");
    year = AddLabel(lkYear, "2019");
    make = AddLabel(lkMake, "Subaru");
    model = AddLabel(lkModel, "Outback");
    first = AddVehicle("Camp Wagon");
    second = AddVehicle("Work Truck");
    LoadLabelList();
    LoadVehicleList();
  }
  void TearDown() override {
    SetMainHost(nullptr);
    TLabelDataTest::TearDown();
  }

  int32_t AddVehicle(const char* name) {
    tables->VehicleRec.Clear();
    tables->VehicleRec.Name = name;
    tables->VehicleRec.Year = year;
    tables->VehicleRec.Make = make;
    tables->VehicleRec.Model = model;
    int32_t id = -1;
    tables->SaveRecord(rkVehicle, id);
    return id;
  }
  int32_t AddAccessory(int32_t vehicle, int32_t label, double price) {
    tables->AccessoryRec.Clear();
    tables->AccessoryRec.VehicleIntID = vehicle;
    tables->AccessoryRec.ACCIntID = label;
    tables->AccessoryRec.Price = price;
    int32_t id = -1;
    tables->SaveRecord(rkAccessory, id);
    return id;
  }
  // The accessory rows of a vehicle as stored, in id order.
  std::vector<TAccessoryRecord> StoredAccessories(int32_t vehicle) {
    std::vector<TAccessoryRecord> rows;
    ff2::TTable& t = tables->tblAcc_;
    t.SetIndexName("InternalID");
    for (t.First(); t.HasCurrentRow(); t.Next()) {
      tables->LoadAccessory();
      if (tables->AccessoryRec.VehicleIntID == vehicle)
        rows.push_back(tables->AccessoryRec);
    }
    return rows;
  }
  int64_t Rows(TRecordKind kind) { return tables->Table(kind).RecordCount(); }

  TFakeHost host;
  int32_t roofRack = -1, towHitch = -1, floorMats = -1, ohio = -1, vermont = -1, agent = -1,
          carrier = -1, seller = -1, year = -1, make = -1, model = -1;
  int32_t first = -1, second = -1;
};

// ---- what a person does ----

inline void ClickRow(TTabListBox* list, int row) {
  const QRect rect = list->visualRect(list->model()->index(row, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

// Types into a combo's edit field and leaves it with Tab, as a person picking by name does.
inline void TypeIntoCombo(TLabelCombo* combo, const QString& text) {
  combo->setFocus();
  combo->lineEdit()->selectAll();
  QTest::keyClicks(combo->lineEdit(), text);
  QTest::keyClick(combo->lineEdit(), Qt::Key_Tab);
}

// Replaces a field's text by typing.
inline void TypeInto(QWidget* field, const QString& text) {
  field->setFocus();
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_Delete);
  QTest::keyClicks(field, text);
}

// Runs a step once the next modal dialog is up (a modal exec would otherwise wait for a person).
inline void WhenModalShows(std::function<void(QWidget*)> step) {
  QTimer::singleShot(0, [step = std::move(step)] {
    QWidget* modal = QApplication::activeModalWidget();
    step(modal);
  });
}

} // namespace rovanta::test
