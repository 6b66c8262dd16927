// The reminder list and its "Add/Edit Reminder" dialog, driven as a person drives them: rows,
// buttons, the date-or-mileage rule, and what ends up in the reminders table.
#include "core/IMainHost.h"
#include "core/auFormats.h"
#include "core/auUnits.h"
#include "reminders/auReminderDue.h"
#include "reminders/auReminders.h"
#include "reminders/audlgdonereminder.h"
#include "reminders/audlgedreminder.h"
#include "reminders/reminderTestData.h"
#include "widgets/TDateField.h"
#include "widgets/TMemo.h"
#include "widgets/TNumericField.h"
#include "widgets/TTabListBox.h"
#include "widgets/TTitleStrip.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using rovanta::test::TReminderDataTest;

// Stands in for the main window: SetMainHost hands it to the code under test, and it only records
// what it is asked to do, so a test can check the requests without a real main window.
class TFakeHost : public IMainHost {
public:
  void SetCommandsEnabled(bool) override {}
  void actWindow() override { ++closeRuns; }
  void ShowHelp(int context) override { helpContexts.push_back(context); }
  int closeRuns = 0;
  std::vector<int> helpContexts;
};

// Focus checks and typed keys need an active window, so this waits until the window really is
// active. A failed ASSERT here returns from this helper only; the test that called it carries on
// with its failure recorded.
void Activate(QWidget* window) {
  window->show();
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

// Types into a field as a person does: focus first, then one key per character.
void TypeInto(QWidget* field, const QString& text) {
  field->setFocus(Qt::TabFocusReason);
  // A line field is selected whole, so the typed text replaces what it held: typing 1200 over "0"
  // gives 1200, not 01200. A memo is added to at its end: " and wax" typed into "wash" gives "wash
  // and wax".
  if (auto* line = qobject_cast<QLineEdit*>(field))
    line->selectAll();
  else if (auto* memo = qobject_cast<QPlainTextEdit*>(field))
    memo->moveCursor(QTextCursor::End);
  QTest::keyClicks(field, text);
}

// Leaves the field with Tab, as a person does.
void Leave(QWidget* field) {
  // The date and mileage fields settle which of them wins when one is left, so a test of that rule
  // must call this after TypeInto; typing alone does not move the focus on.
  QTest::keyClick(field, Qt::Key_Tab);
}

// The text must match the whole entry in the combo box, letter case included. When nothing
// matches, the ASSERT leaves the helper before the index is set, so the dialog keeps the choice it
// had.
void ChooseVehicle(TdlgEditReminders* dialog, const QString& text) {
  const int index = dialog->cbVehicle->findText(text);
  ASSERT_GE(index, 0) << text.toStdString();
  dialog->cbVehicle->setCurrentIndex(index);
}

// Each test starts with two vehicles and no reminders. The list is not opened in SetUp, so that a
// test can fill the table first and then call Open.
class ReminderList : public TReminderDataTest {
protected:
  void SetUp() override {
    TReminderDataTest::SetUp();
    SetMainHost(&host);
    civic = AddVehicle("2004", "Honda", "Civic");
    // 4 + 1 + 13 + 1 + 22 characters: longer than the 25 a reminder keeps.
    wagon = AddVehicle("2011", "Mercedes-Benz", "E350 4Matic Wagon Lux.");
  }
  void TearDown() override {
    // The order matters: the list goes while its host and its data are still there, then the host
    // is unregistered so that no pointer to this fixture's member outlives it, and the base takes
    // its data down last.
    list.reset();
    SetMainHost(nullptr);
    TReminderDataTest::TearDown();
  }

  void Open() {
    // A second call in one test replaces the list: the new one is built first, then the old one is
    // destroyed. Pointers taken from the old list, such as its lbList, must be fetched again.
    list = std::make_unique<TfmReminders>();
    list->resize(640, 400);
    Activate(list.get());
  }
  // A row without the mark of what is due or coming before its reminder text.
  static QString WithoutMark(const QString& row) {
    QStringList parts = row.split('\t');
    // Cuts the fourth column after the first ") " only, so a closing bracket further on stays:
    // "(overdue by ...) oil (every 6 months or 5,000 miles)" becomes "oil (every 6 months or 5,000
    // miles)". A bare "(due)" has no ") " in it and becomes empty. Needed where the mark counts
    // from the real today and so changes from day to day.
    if (parts.size() == 4 && parts[3].startsWith('('))
      parts[3] = parts[3].section(QStringLiteral(") "), 1);
    return parts.join('\t');
  }
  QStringList Rows() const {
    QStringList rows;
    for (int i = 0; i < list->lbList->ItemCount(); ++i)
      rows << list->lbList->ItemText(i);
    return rows;
  }
  void ClickRow(int row) {
    TTabListBox* box = list->lbList;
    // visualRect answers in the coordinates of the viewport, which is why the click goes to the
    // viewport and not to the box itself.
    const QRect rect = box->visualRect(box->model()->index(row, 0));
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, rect.center());
  }
  // Clicks a button of the list that opens the dialog and runs the script on the dialog once it
  // is up. Whatever the script does, the dialog is gone afterwards, so no test can hang on it.
  void WithDialog(QPushButton* button, const std::function<void(TdlgEditReminders*)>& script) {
    bool ran = false;
    // Queued before the click, because the click does not return while the modal dialog is up. The
    // timer then fires inside the dialog's own event loop, where activeModalWidget finds it.
    QTimer::singleShot(0, [&] {
      // The QPointer turns null if the dialog is destroyed while the script runs, so the check
      // after the script does not touch a freed widget.
      QPointer<TdlgEditReminders> dialog =
          qobject_cast<TdlgEditReminders*>(QApplication::activeModalWidget());
      if (!dialog) {
        ADD_FAILURE() << "no dialog came up";
        return;
      }
      ran = true;
      Activate(dialog);
      script(dialog);
      // A dialog the script saved or cancelled is already hidden and keeps its result. One that
      // refused to save is still visible and is rejected here, which lets the click below return.
      if (dialog && dialog->isVisible())
        dialog->reject();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    // Also fails when the timer never fired, so a script full of checks cannot be skipped
    // unnoticed.
    EXPECT_TRUE(ran);
  }

  TFakeHost host;
  std::unique_ptr<TfmReminders> list;
  int32_t civic = -1;
  int32_t wagon = -1;
  const QString wagonName = "E350 4Matic Wagon Lux."; // the vehicle's name, as the list shows it
  // Read once for each test, so all the dates in it count from the same day even if midnight
  // passes meanwhile.
  const int32_t today = TodayDayNumber();
};

TEST_F(ReminderList, ListsEveryReminderInTheOrderCreatedWithTheFirstSelected) {
  // One reminder of each kind: by mileage, by date and with neither. No fuel purchase is stored,
  // so there is no reading to hold against the 50000 and its row carries no mark; the one with
  // neither is due at once, and with an empty text its mark stands alone as "(due)".
  AddReminder(civic, "2004 Honda Civic", NoDate, 50000, "timing belt");
  AddReminder(wagon, "2011 Mercedes-Benz E350 4", 146000, 0, "registration");
  AddReminder(civic, "2004 Honda Civic", NoDate, 0, "");
  Open();
  // Named by the vehicles' names; what is due today is marked.
  EXPECT_EQ(Rows(),
            (QStringList{"Civic\t\t50000\ttiming belt",
                         wagonName + "\t" + FormatRowDate(146000) + "\t\t(due) registration",
                         "Civic\t\t\t(due)"}));
  EXPECT_EQ(list->lbList->ItemIndex(), 0);
  EXPECT_TRUE(list->btnEdit->isEnabled());
  EXPECT_TRUE(list->btnDelete->isEnabled());
  EXPECT_EQ(list->lbList->Header(), "Vehicle\tDate\tMileage\tReminder");
  EXPECT_EQ(list->pnlCaption->Caption(), "Reminders");
  EXPECT_EQ(list->lbList->toolTip(), "Select Reminder to Edit");
  EXPECT_EQ(list->btnEdit->toolTip(), "Edit Reminder");
  EXPECT_EQ(list->btnDelete->toolTip(), "Delete Reminder");

  QTest::mouseClick(list->BitBtn1, Qt::LeftButton);
  QTest::mouseClick(list->btnClose, Qt::LeftButton);
  // Comparing the whole vector checks the context number and also that help was asked for just
  // once.
  EXPECT_EQ(host.helpContexts, std::vector<int>{96});
  EXPECT_EQ(host.closeRuns, 1);
}

TEST_F(ReminderList, NewReminderIsListedLastWithTheFirstRowSelectedAndItsVehicleNameCut) {
  AddReminder(civic, "2004 Honda Civic", NoDate, 50000, "timing belt");
  Open();
  WithDialog(list->btnNew, [&](TdlgEditReminders* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "Add/Edit Reminder");
    EXPECT_EQ(dialog->cbVehicle->currentIndex(), -1) << "a new reminder has no vehicle";
    EXPECT_EQ(dialog->opicShowDate->text(), "");
    EXPECT_EQ(dialog->onumMileage->Value(), 0);
    EXPECT_EQ(QApplication::focusWidget(), dialog->cbVehicle);
    // The combo box offers the full name of 41 characters (4 + 1 + 13 + 1 + 22), while the record
    // keeps the first 25. Both forms are checked below: the row shows the vehicle's own name in
    // full, the stored record the cut one.
    ChooseVehicle(dialog, "2011 Mercedes-Benz E350 4Matic Wagon Lux.");
    TypeInto(dialog->opicShowDate, FormatRowDate(today + 30));
    TypeInto(dialog->memoReminder, "renew the registration");
    QTest::mouseClick(dialog->btnSave, Qt::LeftButton);
  });
  const QString name = "2011 Mercedes-Benz E350 4"; // 25 characters
  EXPECT_EQ(Rows(), (QStringList{"Civic\t\t50000\ttiming belt", wagonName + "\t" +
                                                                    FormatRowDate(today + 30) +
                                                                    "\t\trenew the registration"}));
  // After an addition the selection is on the first row, not on the new one at index 1.
  EXPECT_EQ(list->lbList->ItemIndex(), 0);
  EXPECT_TRUE(list->btnEdit->isEnabled());

  const auto stored = StoredReminders();
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[1].VehicleIntID, wagon);
  EXPECT_EQ(stored[1].VehicleName, name.toStdString());
  EXPECT_EQ(stored[1].ShowDate, today + 30);
  EXPECT_EQ(stored[1].Mileage, 0);
  EXPECT_EQ(stored[1].RemindText, "renew the registration");
  EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(ReminderList, NeitherDateNorMileageIsStoredAsNoDateAndZero) {
  Open();
  WithDialog(list->btnNew, [&](TdlgEditReminders* dialog) {
    ChooseVehicle(dialog, "2004 Honda Civic");
    TypeInto(dialog->memoReminder, "check the tyres");
    QTest::mouseClick(dialog->btnSave, Qt::LeftButton);
  });
  EXPECT_EQ(Rows(), QStringList{"Civic\t\t\t(due) check the tyres"});
  const auto stored = StoredReminders();
  ASSERT_EQ(stored.size(), 1u);
  // The empty date field must come back as the "no date" value, which IsNoDate recognises, and the
  // empty mileage as 0. Together they mean a reminder that is due right away, as the row above
  // shows.
  EXPECT_TRUE(IsNoDate(stored[0].ShowDate));
  EXPECT_EQ(stored[0].Mileage, 0);
}

TEST_F(ReminderList, SavingWithoutAVehicleKeepsTheDialogOpenAndStoresNothing) {
  Open();
  WithDialog(list->btnNew, [&](TdlgEditReminders* dialog) {
    TypeInto(dialog->memoReminder, "oil");
    QTest::mouseClick(dialog->btnSave, Qt::LeftButton);
    // The refused dialog is still up at this point; WithDialog rejects it afterwards. The checks
    // after it therefore cover both the refused save and the cancel that follows.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialogs.Errors(), QStringList{"You must select a Vehicle"});
    EXPECT_EQ(dialog->memoReminder->Text(), "oil") << "the entry stays";
  });
  EXPECT_TRUE(StoredReminders().empty());
  EXPECT_EQ(list->lbList->ItemCount(), 0);
  EXPECT_FALSE(list->btnEdit->isEnabled());
}

TEST_F(ReminderList, CancelWritesNothingAndLeavesTheBufferCleared) {
  AddReminder(civic, "2004 Honda Civic", NoDate, 50000, "timing belt");
  Open();
  WithDialog(list->btnNew, [&](TdlgEditReminders* dialog) {
    ChooseVehicle(dialog, "2004 Honda Civic");
    TypeInto(dialog->memoReminder, "never mind");
    QTest::mouseClick(dialog->btnUndo, Qt::LeftButton);
  });
  // The list and the dialog pass a reminder through this shared buffer. It must equal a default
  // record after Cancel, or the abandoned entry could turn up in the next new reminder.
  EXPECT_EQ(tables->ReminderRec, TReminderRecord());
  EXPECT_EQ(StoredReminders().size(), 1u);
  EXPECT_EQ(Rows(), QStringList{"Civic\t\t50000\ttiming belt"});
}

TEST_F(ReminderList, AnEditedReminderKeepsItsRow) {
  AddReminder(civic, "2004 Honda Civic", NoDate, 50000, "timing belt");
  const int32_t second = AddReminder(civic, "2004 Honda Civic", today, 0, "wash");
  AddReminder(civic, "2004 Honda Civic", NoDate, 60000, "brakes");
  Open();
  // Open leaves row 0 selected, so the middle row has to be clicked; having neighbours on both
  // sides shows that the edited reminder neither moves nor overwrites another.
  ClickRow(1);
  WithDialog(list->btnEdit, [&](TdlgEditReminders* dialog) {
    EXPECT_EQ(dialog->cbVehicle->currentText(), "2004 Honda Civic");
    EXPECT_EQ(dialog->opicShowDate->text(), FormatRowDate(today));
    EXPECT_EQ(dialog->memoReminder->Text(), "wash");
    ChooseVehicle(dialog, "2011 Mercedes-Benz E350 4Matic Wagon Lux.");
    TypeInto(dialog->memoReminder, " and wax");
    QTest::mouseClick(dialog->btnSave, Qt::LeftButton);
  });
  EXPECT_EQ(Rows(), (QStringList{"Civic\t\t50000\ttiming belt",
                                 wagonName + "\t" + FormatRowDate(today) + "\t\t(due) wash and wax",
                                 "Civic\t\t60000\tbrakes"}));
  const auto stored = StoredReminders();
  ASSERT_EQ(stored.size(), 3u) << "edited in place, nothing added";
  // The same InternalID as before the edit shows that the record was rewritten, not deleted and
  // added again.
  EXPECT_EQ(stored[1].InternalID, second);
  EXPECT_EQ(stored[1].VehicleIntID, wagon);
  EXPECT_EQ(stored[1].RemindText, "wash and wax");
  EXPECT_EQ(stored[0].RemindText, "timing belt");
  EXPECT_EQ(stored[2].RemindText, "brakes");
}

TEST_F(ReminderList, DeletingAsksAndTheOnlyReminderLeavesEditAndDeleteDisabled) {
  AddReminder(civic, "2004 Honda Civic", NoDate, 50000, "timing belt");
  Open();
  // The answer has to be queued before the click, because the question is asked and answered while
  // the click is still being handled.
  dialogs.QueueAnswer(TDlgResult::No);
  QTest::mouseClick(list->btnDelete, Qt::LeftButton);
  EXPECT_EQ(dialogs.Questions(), QStringList{"Are you sure you want to delete this Reminder?"});
  EXPECT_EQ(StoredReminders().size(), 1u) << "No changes nothing";
  EXPECT_EQ(list->lbList->ItemCount(), 1);

  dialogs.QueueAnswer(TDlgResult::Yes);
  QTest::mouseClick(list->btnDelete, Qt::LeftButton);
  EXPECT_TRUE(StoredReminders().empty());
  EXPECT_EQ(list->lbList->ItemCount(), 0);
  EXPECT_EQ(list->lbList->ItemIndex(), -1);
  EXPECT_FALSE(list->btnEdit->isEnabled());
  EXPECT_FALSE(list->btnDelete->isEnabled());
  EXPECT_TRUE(list->btnNew->isEnabled());
  EXPECT_EQ(dialogs.unanswered, 0);
}

// Of several, the reminder deleted is the one selected; the others keep their rows and order.
TEST_F(ReminderList, DeletingOneOfSeveralDeletesTheSelectedOne) {
  // Three reminders with the middle one chosen: code that deleted the first or the last, whatever
  // the selection, would fail here, though it would pass with a single reminder.
  AddReminder(civic, "2004 Honda Civic", NoDate, 50000, "timing belt");
  const int32_t middle = AddReminder(civic, "2004 Honda Civic", NoDate, 60000, "brakes");
  AddReminder(wagon, "2011 Mercedes-Benz E350 4", NoDate, 70000, "tires");
  Open();
  ClickRow(1);
  dialogs.QueueAnswer(TDlgResult::Yes);
  QTest::mouseClick(list->btnDelete, Qt::LeftButton);
  const auto stored = StoredReminders();
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_NE(stored[0].InternalID, middle);
  EXPECT_NE(stored[1].InternalID, middle);
  EXPECT_EQ(stored[0].RemindText, "timing belt");
  EXPECT_EQ(stored[1].RemindText, "tires");
  EXPECT_EQ(Rows(), (QStringList{"Civic\t\t50000\ttiming belt", wagonName + "\t\t70000\ttires"}));
}

TEST_F(ReminderList, AReminderWhoseVehicleWasDeletedIsListedAndMustBeGivenAVehicleToSave) {
  // 555 belongs to neither vehicle of SetUp, which gives the state left behind when a reminder's
  // vehicle is deleted.
  AddReminder(555, "1987 Saab 900", today, 0, "sell it");
  Open();
  // The vehicle is gone: the name saved with the reminder stands in for it.
  EXPECT_EQ(Rows(), QStringList{"1987 Saab 900\t" + FormatRowDate(today) + "\t\t(due) sell it"});
  WithDialog(list->btnEdit, [&](TdlgEditReminders* dialog) {
    // No entry matches the missing vehicle, so the choice is empty, as in a new reminder, and Save
    // refuses it the same way.
    EXPECT_EQ(dialog->cbVehicle->currentIndex(), -1);
    QTest::mouseClick(dialog->btnSave, Qt::LeftButton);
    EXPECT_EQ(dialogs.Errors(), QStringList{"You must select a Vehicle"});
    ChooseVehicle(dialog, "2004 Honda Civic");
    QTest::mouseClick(dialog->btnSave, Qt::LeftButton);
  });
  EXPECT_EQ(Rows(), QStringList{"Civic\t" + FormatRowDate(today) + "\t\t(due) sell it"});
}

// The dialog on its own: the date-or-mileage rule as the user moves between the fields.
class ReminderDialog : public ReminderList {};

TEST_F(ReminderDialog, TheFieldLeftLastWinsBetweenDateAndMileage) {
  // FillFromBuffer loads the fields from the record buffer, so the buffer must be cleared first
  // for the dialog to start as a new reminder. The dialog is shown, not executed, which lets the
  // steps below run one after another without a timer.
  tables->ClearBuffers();
  TdlgEditReminders dialog;
  dialog.FillFromBuffer();
  Activate(&dialog);
  EXPECT_EQ(dialog.opicShowDate->toolTip(), "Select/Enter Date ");
  EXPECT_EQ(dialog.onumMileage->Picture(), "iiiiiiiiii");
  EXPECT_EQ(dialog.lblOr->text(), "Or");

  // The year 30 lies in the first half of the century's window and becomes 2030, not 1930. Leaving
  // the date moves on to the mileage, which still reads 0.
  TypeInto(dialog.opicShowDate, "7/4/30");
  Leave(dialog.opicShowDate);
  EXPECT_EQ(QApplication::focusWidget(), dialog.onumMileage);
  EXPECT_EQ(dialog.opicShowDate->text(), "07/04/2030") << "two-digit years from 1950 to 2049";
  EXPECT_EQ(dialog.onumMileage->text(), "0");

  TypeInto(dialog.onumMileage, "75000");
  Leave(dialog.onumMileage);
  EXPECT_EQ(dialog.opicShowDate->text(), "") << "a mileage clears the date";

  // A lone slash is shorthand for today's date, filled in when the field is left.
  TypeInto(dialog.opicShowDate, "/");
  Leave(dialog.opicShowDate);
  EXPECT_EQ(dialog.opicShowDate->text(), FormatRowDate(today));
  EXPECT_EQ(dialog.onumMileage->Value(), 0) << "a date sets the mileage back to 0";

  // A mileage of 0 is no mileage: leaving it keeps the date.
  TypeInto(dialog.onumMileage, "0");
  Leave(dialog.onumMileage);
  EXPECT_EQ(dialog.opicShowDate->text(), FormatRowDate(today));

  // What is stored is what the fields show.
  TypeInto(dialog.onumMileage, "1200");
  Leave(dialog.onumMileage);
  dialog.cbVehicle->setCurrentIndex(0);
  QTest::mouseClick(dialog.btnSave, Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // This call copies the fields into the record buffer, which the checks below read; the reminders
  // table is not looked at here. Entry 0 of the combo box, chosen above, turns out to be the
  // Civic.
  dialog.StoreToBuffer();
  EXPECT_TRUE(IsNoDate(tables->ReminderRec.ShowDate));
  EXPECT_EQ(tables->ReminderRec.Mileage, 1200);
  EXPECT_EQ(tables->ReminderRec.VehicleIntID, civic);
}

TEST_F(ReminderDialog, EnterMovesOnAndNeverEndsTheDialog) {
  tables->ClearBuffers();
  TdlgEditReminders dialog;
  dialog.FillFromBuffer();
  Activate(&dialog);
  EXPECT_EQ(QApplication::focusWidget(), dialog.cbVehicle);
  const QWidget* expected[] = {
      dialog.opicShowDate, dialog.onumMileage,  dialog.onumIntervalMonths, dialog.onumIntervalDist,
      dialog.onumLeadDays, dialog.onumLeadDist, dialog.memoReminder,       dialog.btnSave};
  // Each Return goes to whichever widget has the focus, so one wrong step throws off the rest of
  // the chain. Eight presses lead from the vehicle to Save; the last is made in the memo, so
  // Return on Save itself is not tried.
  for (const QWidget* next : expected) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), next);
  }
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.memoReminder->Text(), "") << "Enter is no line break in the memo";
}

TEST(ReminderChecks, MileageOutsideWhatTheTableHoldsIsRefused) {
  EXPECT_EQ(MileageFromField(0), 0);
  // The largest value a 32-bit signed integer holds is still accepted, and one more is refused.
  // The field takes ten digits, up to 9999999999, so a person can type a number the table has no
  // room for.
  EXPECT_EQ(MileageFromField(2147483647.0), 2147483647);
  EXPECT_THROW(MileageFromField(2147483648.0), ERovanta);
  EXPECT_THROW(MileageFromField(9999999999.0), ERovanta);
  EXPECT_THROW(MileageFromField(-1), ERovanta);
  TReminderRecord reminder;
  EXPECT_THROW(CheckReminder(reminder), ERovanta);
  // A default record has no vehicle and is refused. Any id that is set will do here: this test has
  // no tables in which vehicle 4 could be looked up.
  reminder.VehicleIntID = 4;
  EXPECT_NO_THROW(CheckReminder(reminder));
}

TEST_F(ReminderDialog, ATenDigitMileageTooLargeToStoreKeepsTheDialogOpen) {
  Open();
  WithDialog(list->btnNew, [&](TdlgEditReminders* dialog) {
    ChooseVehicle(dialog, "2004 Honda Civic");
    TypeInto(dialog->onumMileage, "9999999999");
    QTest::mouseClick(dialog->btnSave, Qt::LeftButton);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialogs.Errors(), QStringList{"Mileage must be between 0 and 2,147,483,647"});
  });
  EXPECT_TRUE(StoredReminders().empty());
}

// A repeating reminder may be due by date and by reading both; one that does not repeat keeps to
// one of them. Distances are captioned in the vehicle's unit.
TEST_F(ReminderDialog, RepeatAndLeadAreStoredAndARepeatingReminderKeepsDateAndReading) {
  TVehicleRecord v;
  ASSERT_TRUE(tables->ReadVehicle(wagon, v));
  // Only the wagon changes to kilometres; the Civic stays in miles. The captions in the dialog
  // must therefore change at the moment the wagon is chosen, having started out in miles.
  v.DistUnit = duKilometres;
  tables->WriteVehicle(v);
  Open();
  WithDialog(list->btnNew, [&](TdlgEditReminders* dialog) {
    EXPECT_EQ(dialog->lblMileage->text(), "Mileage");
    EXPECT_EQ(dialog->lblIntervalDist->text(), "Miles");
    ChooseVehicle(dialog, "2011 Mercedes-Benz E350 4Matic Wagon Lux.");
    EXPECT_EQ(dialog->lblMileage->text(), "Odometer (km)");
    EXPECT_EQ(dialog->lblIntervalDist->text(), "Kilometres");
    EXPECT_EQ(dialog->lblLeadDist->text(), "Kilometres");
    TypeInto(dialog->opicShowDate, FormatRowDate(today + 40));
    Leave(dialog->opicShowDate);
    TypeInto(dialog->onumMileage, "15000");
    Leave(dialog->onumMileage);
    EXPECT_EQ(dialog->opicShowDate->text(), "") << "not repeating yet: the reading wins";
    // With an interval set the reminder repeats, and the date and the reading no longer clear each
    // other. The two Leave calls that follow try this in both directions: leaving the date keeps
    // 15000, and leaving the reading keeps the date.
    TypeInto(dialog->onumIntervalMonths, "12");
    TypeInto(dialog->onumIntervalDist, "15000");
    TypeInto(dialog->onumLeadDays, "14");
    TypeInto(dialog->onumLeadDist, "1000");
    TypeInto(dialog->opicShowDate, FormatRowDate(today + 40));
    Leave(dialog->opicShowDate);
    EXPECT_EQ(dialog->onumMileage->Value(), 15000) << "repeating: the date keeps the reading";
    Leave(dialog->onumMileage);
    EXPECT_EQ(dialog->opicShowDate->text(), FormatRowDate(today + 40));
    TypeInto(dialog->memoReminder, "service");
    QTest::mouseClick(dialog->btnSave, Qt::LeftButton);
  });
  const auto stored = StoredReminders();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].ShowDate, today + 40);
  EXPECT_EQ(stored[0].Mileage, 15000);
  EXPECT_EQ(stored[0].IntervalMonths, 12);
  EXPECT_EQ(stored[0].IntervalDist, 15000);
  EXPECT_EQ(stored[0].LeadDays, 14);
  EXPECT_EQ(stored[0].LeadDist, 1000);
  // The wagon's reminder is the only one listed, so the heading can name kilometres although the
  // Civic counts in miles.
  EXPECT_EQ(list->lbList->Header(), "Vehicle\tDate\tOdometer (km)\tReminder");
  EXPECT_EQ(Rows(), QStringList{wagonName + "\t" + FormatRowDate(today + 40) +
                                "\t15000\tservice (every 12 months or 15,000 kilometres)"});

  // Without its repeat it may not keep both.
  ClickRow(0);
  WithDialog(list->btnEdit, [&](TdlgEditReminders* dialog) {
    EXPECT_EQ(dialog->onumIntervalMonths->Value(), 12);
    EXPECT_EQ(dialog->onumLeadDist->Value(), 1000);
    // Zeroing the intervals never passes through the date or mileage field, so neither clears the
    // other and both are still filled when Save is clicked. The check at saving has to catch this
    // case.
    TypeInto(dialog->onumIntervalMonths, "0");
    TypeInto(dialog->onumIntervalDist, "0");
    QTest::mouseClick(dialog->btnSave, Qt::LeftButton);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialogs.Errors(),
              QStringList{"A Reminder that does not repeat is due by date or by odometer (km), "
                          "not both"});
  });
  // The refused edit was then cancelled by WithDialog, so the stored reminder still repeats every
  // 12 months.
  EXPECT_EQ(StoredReminders()[0].IntervalMonths, 12);
}

TEST_F(ReminderList, DoneMovesARepeatingReminderOnInItsRowAndDeletesOneThatDoesNotRepeat) {
  // This purchase gives the Civic a current reading of 61,000. It makes the 50,000 and 60,000
  // reminders due and is the reading the done dialog starts with. The wagon has no purchase, so
  // its 70,000 stays unmarked.
  AddFuel(civic, today - 2, 61000);
  AddReminder(civic, "2004 Honda Civic", NoDate, 50000, "timing belt");
  const int32_t oil =
      AddReminder(civic, "2004 Honda Civic", QDateToDayNumber(QDate(2025, 1, 31)), 60000, "oil");
  // AddReminder stored the reminder without a repeat and left it in the buffer. The intervals are
  // added there and the record is saved again under its own id; SaveRecord takes the id by
  // reference, hence the copy that is not const.
  tables->ReminderRec.IntervalMonths = 6;
  tables->ReminderRec.IntervalDist = 5000;
  int32_t id = oil;
  tables->SaveRecord(rkReminder, id);
  AddReminder(wagon, "2011 Mercedes-Benz E350 4", NoDate, 70000, "tires");
  Open();
  // The reading of 61,000 is past both: the dates count from the real today.
  EXPECT_EQ(Rows()[0], "Civic\t\t50000\t(due) timing belt");
  EXPECT_TRUE(Rows()[1].startsWith("Civic\t01/31/2025\t60000\t(overdue by "))
      << Rows()[1].toStdString();
  EXPECT_EQ(WithoutMark(Rows()[1]),
            "Civic\t01/31/2025\t60000\toil (every 6 months or 5,000 miles)");
  EXPECT_EQ(list->btnDone->text(), "D&one");
  EXPECT_EQ(list->btnDone->toolTip(), "Mark Reminder Done");

  ClickRow(1);
  bool ran = false;
  // WithDialog looks for the edit dialog, so the done dialog needs a timer of its own, again
  // queued before the key press that opens it.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<TdlgDoneReminder*>(QApplication::activeModalWidget());
    if (!dialog) {
      ADD_FAILURE() << "no done dialog";
      return;
    }
    ran = true;
    Activate(dialog);
    EXPECT_EQ(dialog->onumReading->Value(), 61000);
    EXPECT_EQ(QApplication::focusWidget(), dialog->oDateDone);
    // Done on the last day of August: six months on is the last day of February.
    TypeInto(dialog->oDateDone, "08/31/2025");
    QTest::keyClick(dialog->oDateDone, Qt::Key_Return);
    QTest::mouseClick(dialog->btnSave, Qt::LeftButton);
  });
  QTest::keyClick(list->btnDone, Qt::Key_Space);
  ASSERT_TRUE(ran);
  ASSERT_EQ(Rows().size(), 3);
  EXPECT_EQ(Rows()[0], "Civic\t\t50000\t(due) timing belt");
  // The next turn counts from when it was done, not from when it was due: 08/31/2025 plus 6
  // months, cut to the end of February, and 61,000 + 5,000 = 66,000. From the old due values it
  // would have been 07/31/2025 and 65,000.
  EXPECT_EQ(WithoutMark(Rows()[1]),
            "Civic\t02/28/2026\t66000\toil (every 6 months or 5,000 miles)");
  EXPECT_EQ(Rows()[2], wagonName + "\t\t70000\ttires");
  EXPECT_EQ(list->lbList->ItemIndex(), 1) << "the row keeps its place and its selection";
  EXPECT_EQ(StoredReminders()[1].ShowDate, QDateToDayNumber(QDate(2026, 2, 28)));
  EXPECT_EQ(StoredReminders()[1].Mileage, 66000);

  ClickRow(2);
  // Done on a reminder without a repeat opens no dialog but asks whether to delete it, so a queued
  // answer takes the place of a timer script.
  dialogs.QueueAnswer(TDlgResult::Yes);
  QTest::mouseClick(list->btnDone, Qt::LeftButton);
  EXPECT_EQ(dialogs.Questions(),
            QStringList{"This Reminder does not repeat. Delete it now that it is done?"});
  EXPECT_EQ(Rows().size(), 2);
  EXPECT_EQ(StoredReminders().size(), 2u);
}

} // namespace

namespace {

// Each column of a line ends before the tab stop the next one starts at, so that every column
// starts at its stop in every row and in the header alike.
void ExpectColumnsAtTheirStops(const TTabListBox* box, const QString& line) {
  const QStringList parts = line.split('\t');
  const std::vector<int>& stops = box->TabStops();
  // A line with n tabs has n + 1 columns and needs n stops. Stopping here keeps the loop below
  // from reading past the end of the stops.
  ASSERT_LE(parts.size(), qsizetype(stops.size()) + 1) << line.toStdString();
  EXPECT_LE(box->TextWidth(parts[0]), stops[0]) << line.toStdString();
  // Column i starts at stops[i - 1] and must end before stops[i]. With four columns, i runs over 1
  // and 2; the first was checked above, and the last has no stop after it to run into.
  for (qsizetype i = 1; i + 1 < parts.size(); ++i)
    EXPECT_LT(stops[size_t(i - 1)] + box->fontMetrics().horizontalAdvance(parts[i]),
              stops[size_t(i)])
        << line.toStdString() << " column " << i;
}

} // namespace

TEST_F(ReminderList, HeadingsStandOverTheirColumnsInEveryUnit) {
  // A name wider than the column is at first, and the largest readings there can be.
  const QString wide = "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW";
  TVehicleRecord v;
  ASSERT_TRUE(tables->ReadVehicle(wagon, v));
  v.Name = wide;
  tables->WriteVehicle(v);
  struct TCase {
    TDistanceUnit civicUnit, wagonUnit;
    const char* reading;      // the reading column's caption
    const char* civicReading; // as its row shows it
  };
  // When both vehicles count in the same unit, the heading speaks for the whole column and the
  // rows show bare numbers. When they differ, the heading is a plain "Odometer" and each reading
  // carries its unit, which makes the column wider.
  const TCase cases[] = {
      {duMiles, duMiles, "Mileage", "9999999"},
      {duKilometres, duKilometres, "Odometer (km)", "9999999"},
      {duMiles, duKilometres, "Odometer", "9999999 mi"},
  };
  AddReminder(civic, "2004 Honda Civic", NoDate, 9999999, "timing belt");
  // A date 400 days ahead gets no mark and fills the date column, so that column's width is tested
  // as well.
  AddReminder(wagon, "2011 Mercedes-Benz E350 4", today + 400, 0, "registration");
  AddReminder(wagon, "2011 Mercedes-Benz E350 4", NoDate, 10000000, "tires");
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.reading);
    // Each vehicle is read again before it is written, so only its unit changes and the wagon
    // keeps its wide name.
    for (auto [id, unit] : {std::pair{civic, c.civicUnit}, std::pair{wagon, c.wagonUnit}}) {
      ASSERT_TRUE(tables->ReadVehicle(id, v));
      v.DistUnit = unit;
      tables->WriteVehicle(v);
    }
    LoadVehicleList();
    Open();
    TTabListBox* box = list->lbList;
    // Guards the premise of the test: 140 quarters of an average character are 35 average
    // characters, and the thirty W's must be wider than that. In a font where they were not, the
    // column would never have to widen and the checks below would prove nothing.
    ASSERT_GT(box->TextWidth(wide), 140 * box->fontMetrics().averageCharWidth() / 4)
        << "the name is wider than the column was";
    EXPECT_EQ(box->Header(), QString("Vehicle\tDate\t") + c.reading + "\tReminder");
    ASSERT_EQ(Rows().size(), 3);
    EXPECT_EQ(Rows()[0], QString("Civic\t\t") + c.civicReading + "\ttiming belt");
    EXPECT_TRUE(Rows()[1].startsWith(wide + "\t"));
    ExpectColumnsAtTheirStops(box, box->Header());
    for (const QString& row : Rows())
      ExpectColumnsAtTheirStops(box, row);
  }
}
