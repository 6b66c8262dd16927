// The accessories dialog on real widgets: the list as loaded, Add, Edit, Remove, the state of the
// buttons, new labels typed into the combo, OK and Cancel, and the rows StoreAccessory appends.
#include "records/ownedRecordsSupport.h"

#include "records/auAccessory.h"
#include "widgets/TNumericField.h"

#include <QPushButton>
#include <memory>

using namespace rovanta::test;

namespace {

class AccessoryDialog : public TOwnedRecordsTest {
protected:
  void Open(int32_t vehicle) {
    dialog = std::make_unique<TfmAccessories>();
    dialog->LoadAccessories(vehicle);
    dialog->SetAddState(false);
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  }
  QStringList Rows() const {
    QStringList rows;
    for (int i = 0; i < dialog->lbAccessories->ItemCount(); ++i)
      rows << dialog->lbAccessories->ItemText(i);
    return rows;
  }
  // Add, Edit, Remove enabled?
  std::vector<bool> Buttons() const {
    return {dialog->btnAdd->isEnabled(), dialog->btnEdit->isEnabled(),
            dialog->btnDelete->isEnabled()};
  }

  std::unique_ptr<TfmAccessories> dialog;
};

TEST_F(AccessoryDialog, LoadsTheVehiclesAccessoriesOnlyWithPricesAsMoney) {
  AddAccessory(first, roofRack, 1234.5);
  AddAccessory(second, towHitch, 99);
  AddAccessory(first, floorMats, 0);
  Open(first);
  EXPECT_EQ(dialog->lbAccessories->Header(), "Accessory\tPrice");
  EXPECT_EQ(Rows(), (QStringList{"Roof Rack\t$1,234.50", "Floor Mats\t$0.00"}));
  EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(OnKeyIndex(tables->tblAcc_));
  EXPECT_FALSE(tables->tblAcc_.HasRange());

  // Loading again starts from the table, not from what the list held.
  dialog->LoadAccessories(second);
  EXPECT_EQ(Rows(), QStringList{"Tow Hitch\t$99.00"});
  dialog->LoadAccessories(-1);
  EXPECT_TRUE(Rows().isEmpty());
  EXPECT_EQ(dialog->lbAccessories->Header(), "Accessory\tPrice");
}

TEST_F(AccessoryDialog, AddTakesTheEntryOnceThenWaitsForAChange) {
  Open(first);
  TypeIntoCombo(dialog->cbAccessory, "tow hitch"); // letter case ignored: the existing label
  EXPECT_TRUE(dialog->btnAdd->isEnabled());
  TypeInto(dialog->onumCost, "45.5");
  QTest::mouseClick(dialog->btnAdd, Qt::LeftButton);
  EXPECT_EQ(Rows(), QStringList{"Tow Hitch\t$45.50"});
  EXPECT_TRUE(dialogs.Questions().isEmpty());
  // The controls keep their values, and the same entry cannot be added twice in a row.
  EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(dialog->cbAccessory->Text(), "Tow Hitch");
  EXPECT_EQ(dialog->focusWidget(), dialog->cbAccessory);

  // Nothing is refused: an entry without an accessory and without a price is added too.
  SelectComboID(dialog->cbAccessory, -1);
  TypeInto(dialog->onumCost, "");
  QTest::mouseClick(dialog->btnAdd, Qt::LeftButton);
  EXPECT_EQ(Rows(), (QStringList{"Tow Hitch\t$45.50", "\t$0.00"}));
  ASSERT_EQ(dialog->AccessoryList().size(), 2u);
  EXPECT_EQ(dialog->AccessoryList()[1].ACCIntID, -1);
  EXPECT_TRUE(StoredAccessories(first).empty()); // the dialog writes nothing by itself
}

TEST_F(AccessoryDialog, ATypedNewAccessoryIsOfferedAsALabel) {
  Open(first);
  dialogs.QueueAnswer(TDlgResult::Yes);
  TypeIntoCombo(dialog->cbAccessory, "Bike Rack");
  EXPECT_EQ(dialogs.Questions(), QStringList{"Add New Accessory\"Bike Rack\""});
  const int32_t id = SelectedComboID(dialog->cbAccessory);
  ASSERT_NE(id, -1);
  EXPECT_EQ(LabelText(id), "Bike Rack");
  EXPECT_EQ(StoredLabel(id).Kind, lkAccessory);
}

TEST_F(AccessoryDialog, SelectingARowOffersEditAndRemove) {
  AddAccessory(first, roofRack, 300);
  AddAccessory(first, towHitch, 120);
  Open(first);
  ClickRow(dialog->lbAccessories, 1);
  EXPECT_EQ(Buttons(), (std::vector<bool>{false, true, true}));
  // A change of the entry controls makes it an addition again.
  TypeInto(dialog->onumCost, "7");
  EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, false}));
}

TEST_F(AccessoryDialog, RemoveDropsTheRowAndClearsOnlyTheAccessoryBuffer) {
  AddAccessory(first, roofRack, 300);
  AddAccessory(first, towHitch, 120);
  AddAccessory(first, floorMats, 80);
  Open(first);
  tables->PurchaseRec.Clear();
  tables->PurchaseRec.City = "Madison"; // another buffer the dialog must not touch
  TypeIntoCombo(dialog->cbAccessory, "Roof Rack");
  ClickRow(dialog->lbAccessories, 1);
  QTest::mouseClick(dialog->btnDelete, Qt::LeftButton);
  EXPECT_EQ(Rows(), (QStringList{"Roof Rack\t$300.00", "Floor Mats\t$80.00"}));
  EXPECT_EQ(dialogs.asked.size(), 0u); // no confirmation
  EXPECT_EQ(SelectedComboID(dialog->cbAccessory), -1);
  EXPECT_EQ(dialog->cbAccessory->Text(), "");
  EXPECT_EQ(dialog->onumCost->Value(), 0);
  EXPECT_EQ(tables->AccessoryRec.ACCIntID, -1);
  EXPECT_EQ(tables->PurchaseRec.City, "Madison");
  EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(StoredAccessories(first).size(), 3u);
}

TEST_F(AccessoryDialog, EditTakesTheRowOutUntilAddPutsItBackAtTheEnd) {
  AddAccessory(first, roofRack, 300);
  AddAccessory(first, towHitch, 120);
  Open(first);
  ClickRow(dialog->lbAccessories, 0);
  QTest::mouseClick(dialog->btnEdit, Qt::LeftButton);
  EXPECT_EQ(Rows(), QStringList{"Tow Hitch\t$120.00"});
  EXPECT_EQ(dialog->cbAccessory->Text(), "Roof Rack");
  EXPECT_EQ(dialog->onumCost->Value(), 300);
  EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(dialog->focusWidget(), dialog->cbAccessory);

  TypeInto(dialog->onumCost, "275");
  QTest::mouseClick(dialog->btnAdd, Qt::LeftButton);
  EXPECT_EQ(Rows(), (QStringList{"Tow Hitch\t$120.00", "Roof Rack\t$275.00"}));
}

TEST_F(AccessoryDialog, OkAndCancelOnlyAnswerAndEnterNeverClosesTheDialog) {
  AddAccessory(first, roofRack, 300);
  dialog = std::make_unique<TfmAccessories>();
  dialog->LoadAccessories(first);

  WhenModalShows([](QWidget* modal) {
    auto* d = qobject_cast<TfmAccessories*>(modal);
    ASSERT_NE(d, nullptr);
    // Enter in a field moves on; the dialog stays open.
    d->cbAccessory->setFocus();
    QTest::keyClick(d->cbAccessory->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->focusWidget(), d->onumCost);
    QTest::mouseClick(d->btnOk, Qt::LeftButton);
  });
  EXPECT_TRUE(dialog->Execute());

  WhenModalShows([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
  EXPECT_FALSE(dialog->Execute());
  WhenModalShows([](QWidget* modal) {
    QTest::mouseClick(qobject_cast<TfmAccessories*>(modal)->btnCancel, Qt::LeftButton);
  });
  EXPECT_FALSE(dialog->Execute());
  EXPECT_EQ(StoredAccessories(first).size(), 1u);
}

TEST_F(AccessoryDialog, StoreAccessoryAppendsTheEntryAsANewRowOfTheVehicle) {
  const int32_t old = AddAccessory(first, roofRack, 300);
  Open(first);
  dialog->StoreAccessory(0, second);
  const auto rows = StoredAccessories(second);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_GT(rows[0].InternalID, old);
  EXPECT_EQ(rows[0].ACCIntID, roofRack);
  EXPECT_EQ(rows[0].Price, 300);
  EXPECT_EQ(StoredAccessories(first).size(), 1u);
}

TEST_F(AccessoryDialog, HelpOpensTheAccessoriesTopic) {
  Open(first);
  QTest::mouseClick(dialog->btnHelp, Qt::LeftButton);
  EXPECT_EQ(host.helpContexts, std::vector<int>{73});
}

} // namespace
