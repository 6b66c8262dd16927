// The accessories dialog on real widgets: the list as loaded, Add, Edit, Remove, the state of the
// buttons, new labels typed into the combo, OK and Cancel, and the rows StoreAccessory appends.
#include "records/ownedRecordsSupport.h"
#include "core/auTablesInternals.h"

#include "views/auLabelCombos.h"
#include "widgets/TNumericField.h"

#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

using namespace rovanta::test;

namespace {

// Stands in for the main window where a test watches what is asked of it.
class THelpHost : public IMainHost {
public:
  void SetCommandsEnabled(bool) override {}
  void actWindow() override {}
  void ShowHelp(int context) override { helpContexts.push_back(context); }
  std::vector<int> helpContexts;
};

// Types into a combo's edit field and leaves it with Tab, as a person picking by name does.
void TypeIntoCombo(TLabelCombo* combo, const QString& text) {
  combo->setFocus();
  combo->lineEdit()->selectAll();
  QTest::keyClicks(combo->lineEdit(), text);
  QTest::keyClick(combo->lineEdit(), Qt::Key_Tab);
}

// Replaces a field's text by typing (an empty text clears it).
void Retype(QWidget* field, const QString& text) {
  field->setFocus();
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_Delete);
  QTest::keyClicks(field, text);
}

// Runs a step once the next modal dialog is up (a modal exec would otherwise wait for a person).
void WhenModalShows(std::function<void(QWidget*)> step) {
  QTimer::singleShot(0, [step = std::move(step)] { step(QApplication::activeModalWidget()); });
}

class AccessoryDialog : public TOwnedRecordsTest {
protected:
  void SetUp() override {
    TOwnedRecordsTest::SetUp();
    Start();
  }
  void TearDown() override {
    dialog.reset();
    TOwnedRecordsTest::TearDown();
  }
  void Open(int32_t vehicle) {
    dialog = std::make_unique<TfmAccessories>();
    dialog->LoadAccessories(vehicle);
    dialog->SetAddState(false);
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  }
  QStringList Rows() const { return TOwnedRecordsTest::Rows(dialog.get()); }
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
  EXPECT_EQ(
      QString::fromStdString(TTablesInternals::Table(*fmTables, rkAccessory).IndexName()).toLower(),
      "internalid");
  EXPECT_FALSE(TTablesInternals::Table(*fmTables, rkAccessory).HasRange());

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
  Retype(dialog->onumCost, "45.5");
  QTest::mouseClick(dialog->btnAdd, Qt::LeftButton);
  EXPECT_EQ(Rows(), QStringList{"Tow Hitch\t$45.50"});
  EXPECT_TRUE(dialogs.Questions().isEmpty());
  // Ready for the next one: the fields are empty, the focus is in the first, and an empty entry
  // is not added by a second press.
  EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(dialog->cbAccessory->Text(), "");
  EXPECT_EQ(SelectedComboID(dialog->cbAccessory), -1);
  EXPECT_EQ(dialog->onumCost->text(), "");
  EXPECT_EQ(dialog->focusWidget(), dialog->cbAccessory);

  // What is typed next is the next accessory alone, at its own price.
  QTest::keyClicks(dialog->cbAccessory->lineEdit(), "Floor Mats");
  QTest::keyClick(dialog->cbAccessory->lineEdit(), Qt::Key_Tab);
  EXPECT_EQ(dialog->focusWidget(), dialog->onumCost);
  QTest::keyClicks(dialog->onumCost, "80");
  QTest::mouseClick(dialog->btnAdd, Qt::LeftButton);
  EXPECT_EQ(Rows(), (QStringList{"Tow Hitch\t$45.50", "Floor Mats\t$80.00"}));
  EXPECT_TRUE(dialogs.Questions().isEmpty());

  // Nothing is refused: an entry without an accessory and without a price is added too.
  Retype(dialog->onumCost, "0");
  QTest::mouseClick(dialog->btnAdd, Qt::LeftButton);
  EXPECT_EQ(Rows(), (QStringList{"Tow Hitch\t$45.50", "Floor Mats\t$80.00", "\t$0.00"}));
  ASSERT_EQ(dialog->AccessoryList().size(), 3u);
  EXPECT_EQ(dialog->AccessoryList()[2].ACCIntID, -1);
  EXPECT_TRUE(Accessories(first).empty()); // the dialog writes nothing by itself

  // What was typed and not added is not there either when the dialog is shown again.
  const std::function<void()> showAgain[] = {[&] { dialog->LoadAccessories(first); },
                                             [&] { dialog->SetAccessories({}); }};
  for (const auto& show : showAgain) {
    Retype(dialog->onumCost, "450");
    dialog->cbAccessory->setFocus();
    QTest::keyClicks(dialog->cbAccessory->lineEdit(), "Roof box");
    show();
    EXPECT_EQ(dialog->cbAccessory->Text(), "");
    EXPECT_EQ(dialog->onumCost->text(), "");
  }
  EXPECT_EQ(dialogs.unanswered, 0);
}

TEST_F(AccessoryDialog, ATypedNewAccessoryIsOfferedAsALabel) {
  AddAccessory(first, roofRack, 300);
  Open(first);
  // Removed, the row leaves the cost showing "$0.00".
  ClickListRow(dialog->lbAccessories, 0);
  QTest::mouseClick(dialog->btnDelete, Qt::LeftButton);
  AskInABoxOfItsOwn();
  dialogs.QueueAnswer(TDlgResult::Yes);
  TypeIntoCombo(dialog->cbAccessory, "Bike Rack");
  GiveActivationBack(dialog.get());
  EXPECT_EQ(dialogs.Questions(), QStringList{"Add New Accessory \"Bike Rack\""});
  // The price typed after the answer replaces the cost's "$0.00".
  EXPECT_EQ(dialog->focusWidget(), dialog->onumCost);
  QTest::keyClicks(dialog->onumCost, "45");
  EXPECT_EQ(dialog->onumCost->Value(), 45);
  dialogs.onAsked = nullptr;
  const int32_t id = SelectedComboID(dialog->cbAccessory);
  ASSERT_NE(id, -1);
  EXPECT_EQ(LabelText(id), "Bike Rack");
  ASSERT_TRUE(fmTables->FindLabel(id));
  EXPECT_EQ(fmTables->LabelRec.Kind, lkAccessory);

  // A text given up through Cancel is not offered.
  dialog->cbAccessory->setFocus();
  dialog->cbAccessory->lineEdit()->selectAll();
  QTest::keyClicks(dialog->cbAccessory->lineEdit(), "Cargo Box");
  QTest::mouseClick(dialog->btnCancel, Qt::LeftButton);
  EXPECT_EQ(dialogs.Questions().size(), 1);
}

TEST_F(AccessoryDialog, SelectingARowOffersEditAndRemove) {
  AddAccessory(first, roofRack, 300);
  AddAccessory(first, towHitch, 120);
  Open(first);
  ClickListRow(dialog->lbAccessories, 1);
  EXPECT_EQ(Buttons(), (std::vector<bool>{false, true, true}));
  // A change of the entry controls makes it an addition again.
  Retype(dialog->onumCost, "7");
  EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, false}));
}

TEST_F(AccessoryDialog, RemoveDropsTheRowAndClearsOnlyTheAccessoryBuffer) {
  AddAccessory(first, roofRack, 300);
  AddAccessory(first, towHitch, 120);
  AddAccessory(first, floorMats, 80);
  Open(first);
  fmTables->PurchaseRec.Clear();
  fmTables->PurchaseRec.City = "Madison"; // another buffer the dialog must not touch
  TypeIntoCombo(dialog->cbAccessory, "Roof Rack");
  ClickListRow(dialog->lbAccessories, 1);
  QTest::mouseClick(dialog->btnDelete, Qt::LeftButton);
  EXPECT_EQ(Rows(), (QStringList{"Roof Rack\t$300.00", "Floor Mats\t$80.00"}));
  EXPECT_EQ(dialogs.asked.size(), 0u); // no confirmation
  EXPECT_EQ(SelectedComboID(dialog->cbAccessory), -1);
  EXPECT_EQ(dialog->cbAccessory->Text(), "");
  EXPECT_EQ(dialog->onumCost->Value(), 0);
  EXPECT_EQ(fmTables->AccessoryRec.ACCIntID, -1);
  EXPECT_EQ(fmTables->PurchaseRec.City, "Madison");
  EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(Accessories(first).size(), 3u);
}

TEST_F(AccessoryDialog, EditTakesTheRowOutUntilAddPutsItBackAtTheEnd) {
  AddAccessory(first, roofRack, 300);
  AddAccessory(first, towHitch, 120);
  Open(first);
  ClickListRow(dialog->lbAccessories, 0);
  QTest::mouseClick(dialog->btnEdit, Qt::LeftButton);
  EXPECT_EQ(Rows(), QStringList{"Tow Hitch\t$120.00"});
  EXPECT_EQ(dialog->cbAccessory->Text(), "Roof Rack");
  EXPECT_EQ(dialog->onumCost->Value(), 300);
  EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(dialog->focusWidget(), dialog->cbAccessory);

  Retype(dialog->onumCost, "275");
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
  EXPECT_EQ(Accessories(first).size(), 1u);
}

TEST_F(AccessoryDialog, StoreAccessoryAppendsTheEntryAsANewRowOfTheVehicle) {
  const int32_t old = AddAccessory(first, roofRack, 300);
  Open(first);
  dialog->StoreAccessory(0, second);
  const auto rows = Accessories(second);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_GT(rows[0].InternalID, old);
  EXPECT_EQ(rows[0].ACCIntID, roofRack);
  EXPECT_EQ(rows[0].Price, 300);
  EXPECT_EQ(Accessories(first).size(), 1u);
}

TEST_F(AccessoryDialog, HelpOpensTheAccessoriesTopic) {
  Open(first);
  THelpHost host;
  IMainHost* program = MainHost();
  SetMainHost(&host);
  QTest::mouseClick(dialog->btnHelp, Qt::LeftButton);
  SetMainHost(program);
  EXPECT_EQ(host.helpContexts, std::vector<int>{73});
}

} // namespace
