// The purchase window in the running program: one purchase row per vehicle, appended once and
// edited afterwards, and the vehicle's accessories, rewritten from the accessories dialog on the
// Save that follows an OK, and never otherwise.
#include "records/auAccessory.h"
#include "records/auPurchase.h"
#include "records/ownedRecordsSupport.h"
#include "widgets/TDateField.h"
#include "widgets/TMemo.h"
#include "widgets/TNumericField.h"
#include "widgets/TCodeField.h"
#include "widgets/TTabListBox.h"
#include "widgets/TTitleStrip.h"

#include <QClipboard>
#include <QTimer>
#include <functional>
#include <sqlite3.h>

using namespace rovanta::test;

namespace {

using TDialogSteps = std::function<void(TfmAccessories*)>;

// Adds to the shared fixture the purchase window, its stored rows, and a way to work the modal
// accessories dialog from a test. The tests follow one path: the dialog edits a list, OK hands it
// to the window as an unsaved change, Save writes it together with the purchase, and Cancel or
// Undo drops it. Start() comes first, as it makes the vehicles and labels used here.
class PurchaseWindow : public TOwnedRecordsTest {
protected:
  TfmPurchase* OpenWindow() { return Open<TfmPurchase>(main->ActionList1.actPurchase); }
  std::vector<TPurchaseRecord> Purchases(int32_t vehicle) {
    return StoredOf(rkPurchase, fmTables->PurchaseRec, vehicle);
  }
  // (label, price) of accessory rows, in order.
  static std::vector<std::pair<int32_t, double>>
  Entries(const std::vector<TAccessoryRecord>& rows) {
    // Leaves out the row ids, because a rewrite stores the same accessories under new ones and
    // whole records would then differ.
    std::vector<std::pair<int32_t, double>> entries;
    for (const auto& a : rows)
      entries.emplace_back(a.ACCIntID, a.Price);
    return entries;
  }

  // Presses "Accessories", runs the steps in the dialog while it is shown, then presses OK (true)
  // or Cancel (false) in it.
  void InDialog(TfmPurchase* w, const TDialogSteps& steps, bool ok) {
    // Set inside the timer's function, so it stays false if the accessories dialog was not the
    // active modal window.
    bool ran = false;
    // The click on the button does not return while the modal dialog is open. The steps are
    // therefore queued before it and run from the dialog's own event loop. Capturing by reference
    // works because the dialog is closed, and the function done, before InDialog() goes on.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<TfmAccessories*>(QApplication::activeModalWidget());
      ran = dialog != nullptr;
      if (!dialog)
        return;
      // The dialog is made active first, since focus and typed keys depend on the active window.
      QApplication::setActiveWindow(dialog);
      EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
      steps(dialog);
      // Closes the dialog, which lets the pending click on "Accessories" return.
      QTest::mouseClick(ok ? dialog->btnOk : dialog->btnCancel, Qt::LeftButton);
    });
    Click(w->BitBtn1);
    // A failed ASSERT leaves just this helper; the calling test carries on, marked as failed.
    ASSERT_TRUE(ran) << "the dialog was shown";
    // Gives activation back to the main window, because the callers go on to check focus and type
    // into its fields.
    QApplication::setActiveWindow(main.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(main.get()));
  }
  // Delete works on the selected row, so the row is clicked first. The rows below move up: after
  // row 0 is removed, the old row 1 is row 0.
  static void RemoveRow(TfmAccessories* d, int row) {
    ClickListRow(d->lbAccessories, row);
    QTest::mouseClick(d->btnDelete, Qt::LeftButton);
  }
};

TEST_F(PurchaseWindow, AVehicleWithoutAPurchaseGetsOneRowThatLaterSavesEdit) {
  Start();
  TfmPurchase* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_NE(w->CurrentVehicle(), nullptr) << "a vehicle is picked at opening";
  EXPECT_TRUE(w->rvAutos->hasFocus());
  // Without a vehicle current, nothing is entered.
  w->rvAutos->SetCurrentRow(nullptr);
  // Brings the entry block in line with the list, which now has no current row.
  w->ShowEntry();
  EXPECT_FALSE(w->BitBtn1->isEnabled());
  EXPECT_FALSE(w->pnlCaption->isEnabled()) << "the caption strip goes with the entry block";

  Pick(w, "Work Truck");
  EXPECT_TRUE(w->cbPurchasedFrom->isEnabled());
  EXPECT_TRUE(w->BitBtn1->isEnabled());
  EXPECT_TRUE(w->pnlCaption->isEnabled());
  // Matches the label "Westside Motors" in spite of the lower case; the stored id is compared with
  // the seller's below.
  PickLabel(w->cbPurchasedFrom, "westside motors");
  TypeInto(w->osmpAddress, "400 Commerce Way");
  TypeInto(w->osmpCity, "Columbus");
  PickLabel(w->cbState, "OH");
  TypeInto(w->opicZipCode, "10115");
  TypeInto(w->opicTelephone, "+49 30 1234567");
  // Month first: 3/15/04 is stored as 15 March 2004.
  TypeInto(w->oDatePurchased, "3/15/04");
  TypeInto(w->onumPrice, "18500");
  TypeInto(w->onumTax, "1295.5");
  TypeInto(w->osmpPerson, "Jo Ellis");
  TypeInto(w->osmpEmail, "sales@westside.example");
  TypeInto(w->osmpURL, "www.westside.example");
  TypeInto(w->memoComments, "3 year warranty");
  Click(w->btnSave);
  ASSERT_TRUE(dialogs.asked.empty()) << dialogs.Errors().join('\n').toStdString();

  auto rows = Purchases(second);
  ASSERT_EQ(rows.size(), 1u);
  // Copied so that the id of the first save outlives the refill of rows after the second one.
  const TPurchaseRecord p = rows[0];
  EXPECT_EQ(p.FromIntID, seller);
  EXPECT_EQ(p.Address, "400 Commerce Way");
  EXPECT_EQ(p.City, "Columbus");
  EXPECT_EQ(p.State, ohio);
  EXPECT_EQ(p.Zip, "10115");
  EXPECT_EQ(p.Telephone, "+49 30 1234567") << "every digit, as typed";
  EXPECT_EQ(DayNumberToQDate(p.PurchaseDate), QDate(2004, 3, 15)) << "two-digit years from 1950";
  EXPECT_DOUBLE_EQ(p.Price, 18500);
  EXPECT_DOUBLE_EQ(p.Tax, 1295.5);
  EXPECT_EQ(p.Person, "Jo Ellis");
  EXPECT_EQ(p.Email, "sales@westside.example");
  EXPECT_EQ(p.URL, "www.westside.example");
  EXPECT_EQ(p.Comments, "3 year warranty");
  EXPECT_EQ(w->opicZipCode->text(), "10115") << "shown again as typed";
  EXPECT_EQ(w->opicTelephone->text(), "+49 30 1234567");
  EXPECT_FALSE(w->Editing());

  TypeInto(w->onumTax, "1300");
  Click(w->btnSave);
  rows = Purchases(second);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].InternalID, p.InternalID);
  EXPECT_DOUBLE_EQ(rows[0].Tax, 1300);
  // Counted over the whole table, so the second save cannot have appended a row for any vehicle.
  EXPECT_EQ(fmTables->Count(rkPurchase), 1);
}

TEST_F(PurchaseWindow, OkThenSaveRewritesTheAccessoriesWithNewRows) {
  Start();
  // The id is kept to tell a row written anew from one left in place.
  const int32_t oldRack = AddAccessory(first, roofRack, 300);
  AddAccessory(first, towHitch, 120);
  // Belongs to the other vehicle and must come through the rewrite below untouched.
  AddAccessory(second, floorMats, 80);
  TfmPurchase* w = OpenWindow();
  Pick(w, "Camp Wagon");

  InDialog(
      w,
      [&](TfmAccessories* d) {
        EXPECT_EQ(Rows(d), (QStringList{"Roof Rack\t$300.00", "Tow Hitch\t$120.00"}));
        // Takes out Tow Hitch. Roof Rack stays in the list unchanged, yet it is also stored again
        // on Save.
        RemoveRow(d, 1);
      },
      true);
  // OK alone is a change: the window edits, though no field changed.
  EXPECT_TRUE(w->Editing());
  EXPECT_TRUE(w->AccessoriesChanged());
  EXPECT_TRUE(EnabledCommands().isEmpty());
  EXPECT_TRUE(w->osmpPerson->hasFocus());
  // OK has changed the window's list only, so both old rows are still in the table.
  EXPECT_EQ(Accessories(first).size(), 2u) << "nothing is written before Save";

  Click(w->btnSave);
  const auto rows = Accessories(first);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].ACCIntID, roofRack);
  EXPECT_DOUBLE_EQ(rows[0].Price, 300);
  // Save deletes the vehicle's rows and appends the confirmed list, so even the rack nobody
  // touched gets a higher id.
  EXPECT_GT(rows[0].InternalID, oldRack) << "written as a new row";
  EXPECT_EQ(Accessories(second).size(), 1u);
  EXPECT_FALSE(w->AccessoriesChanged());
  // No field was typed in, but saving the accessories still appends the vehicle's purchase row.
  EXPECT_EQ(Purchases(first).size(), 1u);

  // Another vehicle, a field changed and saved: neither vehicle's accessories are touched.
  Pick(w, "Work Truck");
  TypeInto(w->osmpCity, "Dayton");
  Click(w->btnSave);
  EXPECT_EQ(Entries(Accessories(first)), Entries(rows));
  // An equal id shows that the rows were left alone. A second rewrite would give equal entries
  // with a new id.
  EXPECT_EQ(Accessories(first)[0].InternalID, rows[0].InternalID);
  EXPECT_EQ(Accessories(second).size(), 1u);
}

TEST_F(PurchaseWindow, CancelAndUndoLeaveTheStoredAccessories) {
  Start();
  AddAccessory(first, roofRack, 300);
  AddAccessory(first, towHitch, 120);
  const auto before = Accessories(first);
  TfmPurchase* w = OpenWindow();
  Pick(w, "Camp Wagon");
  // Row 0 twice, because the second accessory moves up once the first is gone.
  auto removeAll = [&](TfmAccessories* d) {
    RemoveRow(d, 0);
    RemoveRow(d, 0);
  };

  // Cancel: the window stays browsing, and a later Save keeps the rows.
  InDialog(w, removeAll, false);
  EXPECT_FALSE(w->Editing());
  EXPECT_FALSE(w->AccessoriesChanged());
  // The city is typed to make Save available. That save must not pick up the emptied list
  // cancelled just before.
  TypeInto(w->osmpCity, "Madison");
  Click(w->btnSave);
  EXPECT_EQ(Accessories(first), before);

  // OK, then Undo, then a change saved: still the same rows.
  InDialog(w, removeAll, true);
  // Undo has to drop the confirmed list along with the edit, or the save below would delete both
  // accessories.
  Click(w->btnUndo);
  EXPECT_FALSE(w->AccessoriesChanged());
  TypeInto(w->osmpCity, "Dayton");
  Click(w->btnSave);
  EXPECT_EQ(Accessories(first), before);
}

TEST_F(PurchaseWindow, ASecondShowingBeforeSaveShowsTheConfirmedListAndCancelKeepsIt) {
  Start();
  AddAccessory(first, roofRack, 300);
  TfmPurchase* w = OpenWindow();
  Pick(w, "Camp Wagon");
  // The rows as the dialog words them: label, tab, price with the currency sign and two decimals.
  const QStringList two{"Roof Rack\t$300.00", "Tow Hitch\t$120.00"};
  InDialog(
      w,
      [&](TfmAccessories* d) {
        PickLabel(d->cbAccessory, "Tow Hitch");
        TypeInto(d->onumCost, "120");
        QTest::mouseClick(d->btnAdd, Qt::LeftButton);
        EXPECT_EQ(Rows(d), two);
      },
      true);
  // Shown again as the window holds it; what is changed there and cancelled is dropped.
  InDialog(
      w,
      [&](TfmAccessories* d) {
        EXPECT_EQ(Rows(d), two);
        // Changes the dialog's list before it is cancelled; the next showing must still have both
        // rows.
        RemoveRow(d, 0);
      },
      false);
  InDialog(
      w, [&](TfmAccessories* d) { EXPECT_EQ(Rows(d), two); }, false);
  // The edit began with the first OK, which the two cancelled showings do not take back.
  EXPECT_TRUE(w->Editing()) << "Cancel leaves the state as it was";
  Click(w->btnSave);
  EXPECT_EQ(Entries(Accessories(first)),
            (std::vector<std::pair<int32_t, double>>{{roofRack, 300}, {towHitch, 120}}));
  EXPECT_EQ(Purchases(first).size(), 1u);

  // Saved: the next showing reads the table again.
  InDialog(
      w, [&](TfmAccessories* d) { EXPECT_EQ(Rows(d), two); }, false);
  EXPECT_FALSE(w->Editing());
}

// "Add New" in the window or in its accessories dialog makes a label for the record edited: given
// up with that record (Cancel in the dialog, Undo in the window) the label goes again, from the
// table and from every pick list; saved with it, it stays.
TEST_F(PurchaseWindow, LabelsMadeForAPurchaseThatIsGivenUpGoAgain) {
  Start();
  TfmPurchase* w = OpenWindow();
  Pick(w, "Camp Wagon");
  // Searches the label table itself by text, whatever the label's kind, and gives -1 when it is
  // not there. LabelText() further down looks in the cached labels instead, so both places are
  // covered.
  auto labelOf = [&](const char* text) -> int32_t {
    for (const TLabelRecord& l : fmTables->Rows(ixLabelText, TKeyRange::All()))
      if (l.Label.ToQString() == text)
        return l.InternalID;
    return -1;
  };
  auto listed = [](TLabelCombo* combo, const char* text) { return combo->IndexOfText(text) >= 0; };
  // Makes the steps for InDialog(). The answer is queued before the label is picked, because the
  // question comes up while picking an unknown name and the test could not answer it then.
  auto addNew = [&](const char* name) {
    return [this, name](TfmAccessories* d) {
      dialogs.QueueAnswer(TDlgResult::Yes);
      PickLabel(d->cbAccessory, name);
      TypeInto(d->onumCost, "50");
      QTest::mouseClick(d->btnAdd, Qt::LeftButton);
    };
  };
  // The dialog is a child of the window and exists between showings, so its pick list can be
  // checked while it is closed.
  TfmAccessories* dialog = w->findChild<TfmAccessories*>();
  ASSERT_NE(dialog, nullptr);

  // Cancelled in the dialog: gone, and not offered by the next showing.
  InDialog(w, addNew("Bike Rack"), false);
  // Exactly one question, so the new name was asked about once and nothing else was.
  EXPECT_EQ(dialogs.Questions(), QStringList{"Add New Accessory \"Bike Rack\""});
  EXPECT_EQ(labelOf("Bike Rack"), -1);
  EXPECT_FALSE(listed(dialog->cbAccessory, "Bike Rack"));
  EXPECT_FALSE(w->Editing());

  // Confirmed in the dialog, then the purchase undone: gone with the seller typed in the window.
  dialogs.QueueAnswer(TDlgResult::Yes);
  PickLabel(w->cbPurchasedFrom, "Lakeside Auto");
  // Hides the fixture's seller within this test. The id is kept because after Undo the label can
  // no longer be found by its text.
  const int32_t seller = labelOf("Lakeside Auto");
  ASSERT_NE(seller, -1);
  InDialog(w, addNew("Cargo Box"), true);
  const int32_t box = labelOf("Cargo Box");
  ASSERT_NE(box, -1);
  // One Undo covers both labels: the one made in the window and the one the dialog passed on with
  // OK.
  Click(w->btnUndo);
  EXPECT_EQ(labelOf("Lakeside Auto"), -1);
  EXPECT_EQ(labelOf("Cargo Box"), -1);
  EXPECT_EQ(LabelText(seller), "") << "out of the cached labels too";
  EXPECT_EQ(LabelText(box), "");
  EXPECT_FALSE(listed(w->cbPurchasedFrom, "Lakeside Auto"));
  EXPECT_FALSE(listed(dialog->cbAccessory, "Cargo Box"));
  EXPECT_TRUE(Accessories(first).empty());

  // Saved with the purchase: they stay, also through an Undo of a later change.
  dialogs.QueueAnswer(TDlgResult::Yes);
  // "OH" is the only state Start() adds, so "ON" is new and uses up the answer queued above.
  PickLabel(w->cbState, "ON");
  InDialog(w, addNew("Ski Rack"), true);
  Click(w->btnSave);
  TypeInto(w->osmpCity, "Toronto");
  // Takes back just the city. The labels were saved with the purchase before this edit began and
  // no longer belong to it.
  Click(w->btnUndo);
  EXPECT_NE(labelOf("ON"), -1);
  EXPECT_NE(labelOf("Ski Rack"), -1);
  EXPECT_TRUE(listed(w->cbState, "ON"));
  EXPECT_EQ(Entries(Accessories(first)),
            (std::vector<std::pair<int32_t, double>>{{labelOf("Ski Rack"), 50}}));
  EXPECT_EQ(dialogs.unanswered, 0);
}

TEST_F(PurchaseWindow, EditWithoutAddIsDroppedOnOkButKeptOnCancel) {
  Start();
  AddAccessory(first, roofRack, 300);
  AddAccessory(first, towHitch, 120);
  TfmPurchase* w = OpenWindow();
  Pick(w, "Camp Wagon");
  // Edit takes the row out of the list, and it returns only if Add is pressed. The steps stop
  // before that, leaving Tow Hitch alone.
  auto editFirst = [&](TfmAccessories* d) {
    ClickListRow(d->lbAccessories, 0);
    QTest::mouseClick(d->btnEdit, Qt::LeftButton);
    EXPECT_EQ(Rows(d), QStringList{"Tow Hitch\t$120.00"});
  };

  InDialog(w, editFirst, false);
  InDialog(
      w,
      [&](TfmAccessories* d) {
        EXPECT_EQ(Rows(d), (QStringList{"Roof Rack\t$300.00", "Tow Hitch\t$120.00"}));
      },
      false);

  // With OK the shortened list is what gets confirmed, so the save stores Tow Hitch and the rack
  // is gone.
  InDialog(w, editFirst, true);
  Click(w->btnSave);
  EXPECT_EQ(Entries(Accessories(first)),
            (std::vector<std::pair<int32_t, double>>{{towHitch, 120}}));
}

TEST_F(PurchaseWindow, RemovingAccessoriesOfAStoredPurchaseEditsThatPurchase) {
  Start();
  TPurchaseRecord p;
  p.VehicleIntID = first;
  p.City = "Boulder";
  // The id lets the end of the test tell an edited purchase from a newly appended one.
  const int32_t purchase = Store(rkPurchase, fmTables->PurchaseRec, p);
  AddAccessory(first, roofRack, 300);
  TfmPurchase* w = OpenWindow();
  Pick(w, "Camp Wagon");
  EXPECT_EQ(w->osmpCity->text(), "Boulder");
  InDialog(
      w, [&](TfmAccessories* d) { RemoveRow(d, 0); }, true);
  // The accessories are the only change. The save must find the existing purchase and write it
  // back with its city intact.
  Click(w->btnSave);
  const auto rows = Purchases(first);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].InternalID, purchase);
  EXPECT_EQ(rows[0].City, "Boulder");
  EXPECT_TRUE(Accessories(first).empty());
}

TEST_F(PurchaseWindow, AFailedRewriteKeepsTheOldAccessoriesAndStoresNoPurchase) {
  // The accessories table refuses a row priced 13.00, after the old rows were deleted.
  {
    // Done before Start(), while the program does not have the file open. The table has to exist
    // already: on a missing file sqlite3_open would make an empty database and CREATE TRIGGER
    // would then fail the assertion.
    sqlite3* db = nullptr;
    const std::string file = (folder.path() / "data" / "kxtbl101.FF2").string();
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TRIGGER refuse BEFORE INSERT ON \"Records\" "
                           "WHEN NEW.Price = 13 BEGIN SELECT RAISE(ABORT, 'refused'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Closed before the program opens the same file, so no second connection is left on it.
    sqlite3_close(db);
  }
  Start();
  AddAccessory(first, roofRack, 300);
  AddAccessory(first, towHitch, 120);
  const auto before = Accessories(first);
  TfmPurchase* w = OpenWindow();
  Pick(w, "Camp Wagon");
  InDialog(
      w,
      [&](TfmAccessories* d) {
        // The list becomes Tow Hitch at 120 and Floor Mats at 13. The first can be stored and the
        // second is refused, so the failure comes in the middle of the rewrite.
        RemoveRow(d, 0);
        PickLabel(d->cbAccessory, "Floor Mats");
        TypeInto(d->onumCost, "13");
        QTest::mouseClick(d->btnAdd, Qt::LeftButton);
      },
      true);
  TypeInto(w->osmpCity, "Boulder");
  Click(w->btnSave);
  EXPECT_EQ(dialogs.Errors().size(), 1) << "the failure is shown";
  // Both old rows are back and the new Tow Hitch row is not there, so the deletes and inserts were
  // undone as one.
  EXPECT_EQ(Accessories(first), before);
  EXPECT_TRUE(Purchases(first).empty());
  EXPECT_TRUE(w->Editing()) << "the input stays for another try";
  EXPECT_EQ(w->osmpCity->text(), "Boulder");

  // Without the refused entry the next Save appends the purchase once. The list is shown as it
  // was confirmed.
  InDialog(
      w,
      [&](TfmAccessories* d) {
        EXPECT_EQ(Rows(d), (QStringList{"Tow Hitch\t$120.00", "Floor Mats\t$13.00"}));
        RemoveRow(d, 1);
      },
      true);
  Click(w->btnSave);
  // Errors() also holds the earlier failure, so a count still at one means that this save raised
  // none.
  EXPECT_EQ(dialogs.Errors().size(), 1);
  EXPECT_EQ(Purchases(first).size(), 1u);
  EXPECT_EQ(Entries(Accessories(first)),
            (std::vector<std::pair<int32_t, double>>{{towHitch, 120}}));
}

TEST_F(PurchaseWindow, BadInputIsRefusedOrKeptWhole) {
  Start();
  TfmPurchase* w = OpenWindow();
  Pick(w, "Camp Wagon");
  // The letters a, b and x are dropped and the rest is kept, which leaves 123.5.
  TypeInto(w->onumPrice, "12ab3x.5");
  EXPECT_EQ(w->onumPrice->Value(), 123.5) << "letters are refused";
  // 45 characters typed, of which the field takes 40.
  TypeInto(w->osmpPerson, QString(45, QLatin1Char('p')));
  EXPECT_EQ(w->osmpPerson->text().size(), 40);
  // 5003 characters with a recognisable end, so a cut anywhere would show. Pasted through the
  // clipboard, the text arrives in one step.
  const QString note = QString(5000, QLatin1Char('n')) + QStringLiteral("end");
  QApplication::clipboard()->setText(note);
  w->memoComments->setFocus();
  QTest::keyClick(w->memoComments, Qt::Key_V, Qt::ControlModifier);
  Click(w->btnSave);
  ASSERT_EQ(Purchases(first).size(), 1u);
  EXPECT_EQ(Purchases(first)[0].Comments, note.toStdString());
  EXPECT_EQ(Purchases(first)[0].Person.str(), std::string(40, 'p'));
}

TEST_F(PurchaseWindow, WhatIsEnteredSurvivesARestart) {
  Start();
  TfmPurchase* w = OpenWindow();
  Pick(w, "Work Truck");
  TypeInto(w->onumPrice, "9999.99");
  InDialog(
      w,
      [&](TfmAccessories* d) {
        PickLabel(d->cbAccessory, "Tow Hitch");
        TypeInto(d->onumCost, "250");
        QTest::mouseClick(d->btnAdd, Qt::LeftButton);
      },
      true);
  Click(w->btnSave);
  // Ends the first run. The vehicle list is emptied too, so what the second run shows has to come
  // from the data folder.
  main.reset();
  VehicleList.clear();

  StartProgram();
  w = OpenWindow();
  Pick(w, "Work Truck");
  EXPECT_EQ(w->onumPrice->Value(), 9999.99);
  // Checks the accessories through the dialog, which reads them from the table on its first
  // showing after the restart.
  InDialog(
      w, [&](TfmAccessories* d) { EXPECT_EQ(Rows(d), QStringList{"Tow Hitch\t$250.00"}); }, false);
}

} // namespace

// The price and tax, and the accessories' prices, are in the currency of the vehicle picked.
TEST_F(PurchaseWindow, MoneyIsInTheVehiclesCurrency) {
  Start();
  AddAccessory(second, roofRack, 250);
  TVehicleRecord v;
  ASSERT_TRUE(fmTables->ReadVehicle(second, v));
  v.Currency = "EUR";
  fmTables->WriteVehicle(v);
  // The currency was written straight to the table, so the list in memory is loaded again before
  // the window opens on it.
  LoadVehicleList();
  TfmPurchase* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  Pick(w, "Work Truck");
  const QString euro = QString::fromUtf8("€");
  // No purchase is stored for this vehicle, so the sign comes from the vehicle and not from a
  // saved price.
  EXPECT_TRUE(w->onumPrice->text().startsWith(euro)) << w->onumPrice->text().toStdString();
  EXPECT_TRUE(w->onumTax->text().startsWith(euro));
  InDialog(
      w,
      [&](TfmAccessories* d) {
        EXPECT_TRUE(d->onumCost->Picture().startsWith(euro))
            << d->onumCost->Picture().toStdString();
        EXPECT_EQ(d->RowText(0), QStringLiteral("Roof Rack\t") + euro + QStringLiteral("250.00"));
      },
      false);
  // The other vehicle was not changed to euros; its dollar sign shows that the fields follow each
  // pick and do not keep the last currency.
  Pick(w, "Camp Wagon");
  EXPECT_TRUE(w->onumPrice->text().startsWith('$'));
}
