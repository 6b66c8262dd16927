// Shared by the insurance, purchase and accessories tests: the program on a fresh data folder with
// two vehicles and labels of the kinds these windows pick from, what is stored read back per
// vehicle, and the accessories dialog's list as a person sees it.
#pragma once

#include "records/auAccessory.h"
#include "core/auTablesInternals.h"
#include "records/recordTestSupport.h"
#include "widgets/TTabListBox.h"

#include <vector>

namespace rovanta::test {

class TOwnedRecordsTest : public TRecordWindowTest {
protected:
  void Start() {
    StartProgram();
    agent = AddLabel(lkAgent, "Linda Park");
    carrier = AddLabel(lkCarrier, "Summit Mutual");
    seller = AddLabel(lkPurchasedFrom, "Westside Motors");
    ohio = AddLabel(lkState, "OH");
    roofRack = AddLabel(lkAccessory, "Roof Rack");
    towHitch = AddLabel(lkAccessory, "Tow Hitch");
    floorMats = AddLabel(lkAccessory, "Floor Mats");
    first = AddVehicle("Camp Wagon");
    second = AddVehicle("Work Truck");
  }

  // Clicks the vehicle of that name in a window's vehicle list.
  static void Pick(TfmRecordWindow* w, const char* name) {
    ClickRow(w->rvAutos, RowOf(w->rvAutos, TfmRecordWindow::rvfLabel, name));
  }

  int32_t AddAccessory(int32_t vehicle, int32_t label, double price) {
    TAccessoryRecord a;
    a.VehicleIntID = vehicle;
    a.ACCIntID = label;
    a.Price = price;
    return Store(rkAccessory, fmTables->AccessoryRec, a);
  }
  // The stored rows of a vehicle in a table, in id order, read through the table's buffer.
  template <class R> std::vector<R> StoredOf(TRecordKind kind, R& buffer, int32_t vehicle) {
    std::vector<R> rows;
    ff2::TTable& t = TTablesInternals::Table(*fmTables, kind);
    for (t.First(); t.HasCurrentRow(); t.Next()) {
      fmTables->LoadRecord(kind);
      if (buffer.VehicleIntID == vehicle)
        rows.push_back(buffer);
    }
    return rows;
  }
  std::vector<TAccessoryRecord> Accessories(int32_t vehicle) {
    return StoredOf(rkAccessory, fmTables->AccessoryRec, vehicle);
  }

  // ---- the accessories dialog ----
  static QStringList Rows(const TfmAccessories* d) {
    QStringList rows;
    for (int i = 0; i < d->lbAccessories->ItemCount(); ++i)
      rows << d->lbAccessories->ItemText(i);
    return rows;
  }
  static void ClickListRow(TTabListBox* list, int row) {
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
  }

  int32_t agent = -1, carrier = -1, seller = -1, ohio = -1;
  int32_t roofRack = -1, towHitch = -1, floorMats = -1;
  int32_t first = -1, second = -1;
};

} // namespace rovanta::test
