// The insurance window in the running program: one record per vehicle, appended once and edited
// afterwards, telephone, fax and postal code kept as typed, Undo, the editing lock, and a restart
// on the same data folder.
#include "records/auInsurance.h"
#include "records/ownedRecordsSupport.h"
#include "widgets/TDateField.h"
#include "widgets/TMemo.h"
#include "widgets/TCodeField.h"

using namespace rovanta::test;

namespace {

// Adds to the shared fixture the opening of the insurance window by its command and the reading
// back of a vehicle's rows. The base's Start() makes the vehicles, first ("Camp Wagon") and second
// ("Work Truck"), and the labels whose ids are compared below, so it comes before OpenWindow().
// The tests work the window by clicks and keys, then check the table as well as the fields, since
// either could be right alone.
class InsuranceWindow : public TOwnedRecordsTest {
protected:
  TfmInsurance* OpenWindow() { return Open<TfmInsurance>(main->ActionList1.actInsurance); }
  // Reading goes through the table's own buffer, InsuranceRec, which afterwards holds the last row
  // walked over. The rows returned are copies, so a later save does not change them.
  std::vector<TInsuranceRecord> Stored(int32_t vehicle) {
    return StoredOf(rkInsurance, fmTables->InsuranceRec, vehicle);
  }
};

TEST_F(InsuranceWindow, AVehicleWithoutInsuranceGetsOneRowThatLaterSavesEdit) {
  Start();
  TfmInsurance* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_NE(w->CurrentVehicle(), nullptr) << "a vehicle is picked at opening";
  EXPECT_TRUE(w->cbAgent->isEnabled());
  EXPECT_TRUE(w->rvAutos->hasFocus());
  EXPECT_FALSE(w->btnSave->isEnabled());

  // Nothing is stored for this vehicle, so picking it gives empty fields that are ready for input
  // without counting as an edit.
  Pick(w, "Work Truck");
  EXPECT_TRUE(w->cbAgent->isEnabled());
  EXPECT_TRUE(w->cbAgent->hasFocus());
  EXPECT_EQ(w->osmpAddress->text(), "");
  EXPECT_FALSE(w->Editing());

  // Typed in lower case although the label is "Linda Park". The id compared after the save shows
  // that the existing label was matched.
  PickLabel(w->cbAgent, "linda park");
  TypeInto(w->osmpAddress, "12 Main St");
  TypeInto(w->osmpCity, "Columbus");
  PickLabel(w->cbState, "OH");
  TypeInto(w->opicZipCode, "12345-6789");
  TypeInto(w->opicTelephone, "555-123-4567");
  TypeInto(w->opicFax, "555-987-6543");
  TypeInto(w->osmpEmail, "linda@summit.example");
  TypeInto(w->osmpURL, "www.summit.example");
  PickLabel(w->cbCarrier, "Summit Mutual");
  // Month first with a two-digit year: 7/1/27 has to come back as 1 July 2027.
  TypeInto(w->oDateExpire, "7/1/27");
  TypeInto(w->memoComments, "Policy 42");
  Click(w->btnSave);
  // Stops here with the text of the dialog, because a refused save would make every expectation
  // below fail without saying why.
  ASSERT_TRUE(dialogs.asked.empty()) << dialogs.Errors().join('\n').toStdString();

  auto rows = Stored(second);
  ASSERT_EQ(rows.size(), 1u);
  // A copy, because rows is filled again after the second save and the InternalID of the first is
  // still needed for comparison.
  TInsuranceRecord r = rows[0];
  EXPECT_EQ(r.AgentIntID, agent);
  EXPECT_EQ(r.Address, "12 Main St");
  EXPECT_EQ(r.City, "Columbus");
  EXPECT_EQ(r.State, ohio);
  EXPECT_EQ(r.Zip, "12345-6789") << "the dash typed is stored";
  EXPECT_EQ(r.Telephone, "555-123-4567");
  EXPECT_EQ(r.Fax, "555-987-6543");
  EXPECT_EQ(r.Email, "linda@summit.example");
  EXPECT_EQ(r.URL, "www.summit.example");
  EXPECT_EQ(r.CarrierIntID, carrier);
  EXPECT_EQ(DayNumberToQDate(r.ExpireDate), QDate(2027, 7, 1));
  EXPECT_EQ(r.Comments, "Policy 42");
  EXPECT_TRUE(Stored(first).empty());
  EXPECT_FALSE(w->Editing());
  // Shown again as stored, dashes and all.
  EXPECT_EQ(w->opicTelephone->text(), "555-123-4567");
  EXPECT_EQ(w->opicZipCode->text(), "12345-6789");
  EXPECT_EQ(w->cbCarrier->Text(), "Summit Mutual");

  // A second save edits that row; so does a save after picking the vehicle again.
  TypeInto(w->osmpCity, "Dayton");
  Click(w->btnSave);
  // Going to the other vehicle and back makes the window load the record again, so the city seen
  // next is not just text left in the field.
  Pick(w, "Camp Wagon");
  Pick(w, "Work Truck");
  EXPECT_EQ(w->osmpCity->text(), "Dayton");
  // Selected first, so that the typing replaces "Policy 42" and is not added to it.
  w->memoComments->selectAll();
  TypeInto(w->memoComments, "Policy 43");
  Click(w->btnSave);
  rows = Stored(second);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].InternalID, r.InternalID);
  EXPECT_EQ(rows[0].City, "Dayton");
  EXPECT_EQ(rows[0].Comments, "Policy 43");
  // Counts the whole table, so a stray row filed under another vehicle would show up too.
  EXPECT_EQ(fmTables->Count(rkInsurance), 1);
}

// Numbers and postal codes of any country are stored and shown again as typed, every digit kept,
// up to the column's 15 characters.
TEST_F(InsuranceWindow, TelephoneFaxAndZipCodeKeepWhatIsTypedInAnyCountrysForm) {
  Start();
  TfmInsurance* w = OpenWindow();
  // What is typed beside what must be stored. The British number has 19 characters and is cut
  // after 15, at "+44 20 7946 095". From "Tel. 0221 12345" the letters and the dot are dropped
  // while the space after them stays, hence the leading space.
  struct TCase {
    const char* typed;
    const char* stored;
  } const cases[] = {
      {"+49 30 1234567", "+49 30 1234567"}, {"(030) 123 45-67", "(030) 123 45-67"},
      {"030/1234567", "030/1234567"},       {"10115", "10115"},
      {"5551234567", "5551234567"},         {"+44 20 7946 0958 12", "+44 20 7946 095"},
      {"Tel. 0221 12345", " 0221 12345"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.typed);
    // The same vehicle in each pass: the first pass appends its row and the later ones edit it,
    // which is why the count below stays at one.
    Pick(w, "Camp Wagon");
    TypeInto(w->opicZipCode, c.typed);
    TypeInto(w->opicTelephone, c.typed);
    TypeInto(w->opicFax, c.typed);
    Click(w->btnSave);
    ASSERT_EQ(Stored(first).size(), 1u);
    const TInsuranceRecord r = Stored(first)[0];
    EXPECT_EQ(r.Zip, c.stored);
    EXPECT_EQ(r.Telephone, c.stored);
    EXPECT_EQ(r.Fax, c.stored);
    // Leaves the vehicle and returns, so the fields are filled from the stored record before they
    // are compared.
    Pick(w, "Work Truck");
    Pick(w, "Camp Wagon");
    for (QLineEdit* field : {w->opicZipCode, w->opicTelephone, w->opicFax})
      EXPECT_EQ(field->text(), c.stored) << field->objectName().toStdString();
  }
  // One written by an import with letters in it is shown and saved again as it is.
  TInsuranceRecord imported = Stored(first)[0];
  // Written straight to the table, because the field drops letters that are typed. The copy
  // carries the InternalID of the vehicle's row.
  imported.Zip = "SW1A 1AA";
  fmTables->Write(imported);
  Pick(w, "Work Truck");
  Pick(w, "Camp Wagon");
  EXPECT_EQ(w->opicZipCode->text(), "SW1A 1AA");
  // Changes a different field, so that Save runs while the postal code is one the user has not
  // touched.
  TypeInto(w->osmpCity, "London");
  Click(w->btnSave);
  EXPECT_EQ(Stored(first)[0].Zip, "SW1A 1AA");
}

TEST_F(InsuranceWindow, EveryFieldMayStayEmptyAndNoDateIsStoredAsNoDate) {
  Start();
  TfmInsurance* w = OpenWindow();
  Pick(w, "Camp Wagon");
  // Save is disabled until something is edited. One character typed and deleted again starts an
  // edit and still leaves every field empty.
  TypeInto(w->osmpCity, "x");
  QTest::keyClick(w->osmpCity, Qt::Key_Backspace);
  Click(w->btnSave);
  EXPECT_TRUE(dialogs.asked.empty()) << dialogs.Errors().join('\n').toStdString();
  const auto rows = Stored(first);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].ExpireDate, DateTimeZeroDay);
  // -1 stands for no label picked.
  EXPECT_EQ(rows[0].AgentIntID, -1);
  EXPECT_EQ(rows[0].Telephone, "");
  EXPECT_EQ(w->oDateExpire->text(), "") << "no date shows as an empty field";
}

TEST_F(InsuranceWindow, TypingLocksListCloseAndCommandsButNotTheSelectorAndUndoRestores) {
  Start();
  TInsuranceRecord stored;
  stored.VehicleIntID = first;
  stored.City = "Madison";
  stored.Telephone = "608-555-0100";
  Store(rkInsurance, fmTables->InsuranceRec, stored);
  TfmInsurance* w = OpenWindow();
  Pick(w, "Camp Wagon");
  EXPECT_EQ(w->opicTelephone->text(), "608-555-0100");
  // Kept for comparison after Undo, which has to bring back the same set of commands and not just
  // some of them.
  const QStringList commandsBefore = EnabledCommands();

  TypeInto(w->osmpCity, "K");
  EXPECT_TRUE(w->Editing());
  EXPECT_TRUE(w->btnSave->isEnabled());
  EXPECT_FALSE(w->rvAutos->isEnabled());
  EXPECT_FALSE(w->btnClose->isEnabled());
  EXPECT_TRUE(w->cbVehicleView->isEnabled()) << "the selector stays enabled";
  EXPECT_TRUE(EnabledCommands().isEmpty());
  EXPECT_FALSE(main->close()) << "the program will not close while editing";
  // The selector still reorders the list while editing.
  QTest::keyClick(w->cbVehicleView, Qt::Key_Up);
  EXPECT_EQ(w->rvAutos->ActiveViewName(), QStringLiteral("Model_View"));

  Click(w->btnUndo);
  EXPECT_EQ(w->osmpCity->text(), "Madison");
  EXPECT_FALSE(w->Editing());
  EXPECT_TRUE(w->rvAutos->isEnabled());
  EXPECT_TRUE(w->btnClose->isEnabled());
  EXPECT_EQ(EnabledCommands(), commandsBefore);
  // The table still has the old city, so typing alone wrote nothing.
  EXPECT_EQ(Stored(first)[0].City, "Madison");
}

TEST_F(InsuranceWindow, AStoredTextLongerThanTheFieldTakesIsKeptWholeOnSave) {
  Start();
  // The URL column holds 50 characters; the field lets the user type 40.
  const std::string url = "www." + std::string(42, 'u') + ".com";
  TInsuranceRecord stored;
  stored.VehicleIntID = first;
  stored.URL = url;
  Store(rkInsurance, fmTables->InsuranceRec, stored);
  TfmInsurance* w = OpenWindow();
  Pick(w, "Camp Wagon");
  EXPECT_EQ(w->osmpURL->text().toStdString(), url);
  // The save is caused by another field. Had the typing limit cut the URL when it was shown, its
  // last ten characters would be lost here.
  TypeInto(w->osmpCity, "Dayton");
  Click(w->btnSave);
  EXPECT_EQ(Stored(first)[0].URL, url);
  // A vehicle without the long text gets the typed limit back.
  Pick(w, "Work Truck");
  TypeInto(w->osmpURL, QString(45, QLatin1Char('w')));
  EXPECT_EQ(w->osmpURL->text().size(), 40);
}

TEST_F(InsuranceWindow, ALongEmailAddressAndWebAddressShowTheirStart) {
  Start();
  TInsuranceRecord stored;
  stored.VehicleIntID = first;
  stored.Email = "claims.department.northwest@summit-mutual-insurance.example";
  stored.URL = "www.summit-mutual-insurance.example/claims/northwest";
  Store(rkInsurance, fmTables->InsuranceRec, stored);
  TfmInsurance* w = OpenWindow();
  Pick(w, "Camp Wagon");
  for (QLineEdit* field : {w->osmpEmail, w->osmpURL}) {
    SCOPED_TRACE(field->objectName().toStdString());
    // A precondition for the check below: with a text that fits, the cursor's place would not
    // decide which part is visible.
    ASSERT_GT(field->fontMetrics().horizontalAdvance(field->text()), field->width())
        << "the text is longer than the field";
    EXPECT_EQ(field->cursorPosition(), 0);
  }
}

TEST_F(InsuranceWindow, WhatIsEnteredSurvivesARestart) {
  Start();
  TfmInsurance* w = OpenWindow();
  Pick(w, "Work Truck");
  PickLabel(w->cbAgent, "Linda Park");
  TypeInto(w->opicFax, "555-000-1111");
  TypeInto(w->oDateExpire, "12/31/2026");
  Click(w->btnSave);
  // Ends the first run. The vehicle list is cleared as well, so that the second run cannot find
  // vehicles left in memory and has to read the data folder.
  main.reset();
  VehicleList.clear();

  StartProgram();
  // The old pointer belonged to the program just destroyed, so the window is opened anew.
  w = OpenWindow();
  Pick(w, "Work Truck");
  EXPECT_EQ(w->cbAgent->Text(), "Linda Park");
  EXPECT_EQ(w->opicFax->text(), "555-000-1111");
  EXPECT_EQ(w->oDateExpire->Date(), QDate(2026, 12, 31));
}

TEST_F(InsuranceWindow, NeedsAVehicleToOpen) {
  // StartProgram() in place of Start(), because Start() would add two vehicles and the command
  // would then open the window.
  StartProgram();
  EXPECT_EQ(Open<TfmInsurance>(main->ActionList1.actInsurance), nullptr);
  EXPECT_EQ(dialogs.Errors(),
            QStringList{"You must enter a Vehicle. Select Vehicle|Add/Edit Vehicle"});
}

} // namespace
