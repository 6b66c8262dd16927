#include "widgets/TLabelCombo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A window with the combo and one more field to move the focus to, as in a record window.
class LabelComboTest : public ::testing::Test {
protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&window);
    combo = new TLabelCombo(&window);
    other = new QLineEdit(&window);
    layout->addWidget(combo);
    layout->addWidget(other);
    combo->AddItem("Chevrolet", 11);
    combo->AddItem("Dodge", 12);
    combo->AddItem("Ford", 10);
    combo->AddItem("Honda", 13);
    combo->AddItem("Toyota", 14);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  void Enter() {
    combo->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }
  void Leave() {
    other->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }
  // The user opens the drop-down and clicks the entry in that row of it (recent section included).
  void PickRow(int popupRow) {
    combo->showPopup();
    QAbstractItemView* popup = combo->view();
    const QRect rect = popup->visualRect(popup->model()->index(popupRow, 0));
    ASSERT_TRUE(rect.isValid());
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, rect.center());
    QApplication::processEvents();
  }
  QString PopupText(int popupRow) const {
    return combo->view()->model()->index(popupRow, 0).data().toString();
  }

  QWidget window;
  TLabelCombo* combo = nullptr;
  QLineEdit* other = nullptr;
};

TEST_F(LabelComboTest, FilledComboSelectsNothingAndFindsEntriesIgnoringCase) {
  EXPECT_EQ(combo->SelectedIndex(), -1);
  EXPECT_EQ(combo->Text(), "");
  EXPECT_EQ(combo->Count(), 5);
  EXPECT_EQ(combo->IndexOfText("FORD"), 2);
  EXPECT_EQ(combo->IndexOfText("ford"), 2);
  EXPECT_EQ(combo->IndexOfText("For"), -1) << "whole texts only";
  EXPECT_EQ(combo->ItemId(2), 10);
  EXPECT_EQ(combo->ItemId(5), -1);
  EXPECT_EQ(combo->IndexOfId(13), 3);

  combo->SetSelectedIndex(1);
  EXPECT_EQ(combo->Text(), "Dodge");
  EXPECT_EQ(combo->SelectedIndex(), 1);
  combo->SetSelectedIndex(-1);
  EXPECT_EQ(combo->Text(), "");
  EXPECT_EQ(combo->SelectedIndex(), -1);
}

TEST_F(LabelComboTest, RecentPicksShowAboveTheListButPositionsCountTheListOnly) {
  QSignalSpy changed(combo, &TLabelCombo::changed);
  PickRow(0); // Chevrolet
  PickRow(3); // Dodge: the list now starts after one recent entry and the separator
  EXPECT_EQ(combo->Text(), "Dodge");
  EXPECT_EQ(combo->SelectedIndex(), 1);
  PickRow(5); // Ford: two recent, separator, then list row 2
  PickRow(8); // Toyota: three recent, separator, list row 4
  EXPECT_GE(changed.count(), 4);

  EXPECT_EQ(combo->RecentIndexes(), QList<int>({4, 2, 1})) << "at most three, latest first";
  EXPECT_EQ(PopupText(0), "Toyota");
  EXPECT_EQ(PopupText(2), "Dodge");
  EXPECT_EQ(PopupText(4), "Chevrolet") << "the list itself follows the separator unchanged";
  EXPECT_EQ(combo->Count(), 5);
  EXPECT_EQ(combo->SelectedIndex(), 4);
  EXPECT_EQ(combo->ItemId(combo->SelectedIndex()), 14);
  EXPECT_EQ(combo->ItemText(0), "Chevrolet");
  EXPECT_EQ(combo->IndexOfText("dodge"), 1);

  // Picking from the recent section selects that entry of the list.
  PickRow(2); // Dodge, shown as recent
  EXPECT_EQ(combo->SelectedIndex(), 1);
  EXPECT_EQ(combo->ItemId(combo->SelectedIndex()), 12);
  EXPECT_EQ(combo->RecentIndexes(), QList<int>({1, 4, 2}));

  combo->SetSelectedIndex(0);
  EXPECT_EQ(combo->Text(), "Chevrolet");
}

TEST_F(LabelComboTest, TypingCompletesFromTheListAndLeavingSelectsTheEntry) {
  QSignalSpy changed(combo, &TLabelCombo::changed);
  QSignalSpy exited(combo, &TLabelCombo::exited);
  Enter();
  QTest::keyClicks(combo, "ho");
  EXPECT_EQ(combo->Text().toLower(), "honda") << "type-ahead ignores letter case";
  EXPECT_GE(changed.count(), 1);
  EXPECT_EQ(exited.count(), 0);

  Leave();
  EXPECT_EQ(exited.count(), 1);
  EXPECT_EQ(combo->SelectedIndex(), 3);
  EXPECT_EQ(combo->ItemId(combo->SelectedIndex()), 13);
  EXPECT_EQ(combo->Text(), "Honda");
}

TEST_F(LabelComboTest, TypingAnotherTextLeavesNoSelection) {
  combo->SetSelectedIndex(2); // Ford, as a window shows a stored record
  QSignalSpy exited(combo, &TLabelCombo::exited);
  Enter();
  combo->lineEdit()->selectAll();
  QTest::keyClicks(combo, "Zastava");
  EXPECT_EQ(combo->SelectedIndex(), -1) << "typing deselects";
  Leave();
  EXPECT_EQ(exited.count(), 1);
  EXPECT_EQ(combo->SelectedIndex(), -1);
  EXPECT_EQ(combo->Text(), "Zastava") << "the typed text stays for the new-label question";

  // A text equal to an entry but for the case selects it when the combo is left.
  Enter();
  combo->SetText("tOYOTA");
  Leave();
  EXPECT_EQ(combo->SelectedIndex(), 4);
  EXPECT_EQ(exited.count(), 2);
}

TEST_F(LabelComboTest, RemovingAnEntryTakesItOutOfTheRecentSectionAndKeepsTheOthersRight) {
  PickRow(1); // Dodge
  PickRow(5); // Honda: one recent entry and the separator come before the list
  PickRow(7); // Toyota
  ASSERT_EQ(combo->RecentIndexes(), QList<int>({4, 3, 1}));
  combo->RemoveId(13); // Honda
  EXPECT_EQ(combo->Count(), 4);
  EXPECT_EQ(combo->IndexOfText("Honda"), -1);
  EXPECT_EQ(combo->RecentIndexes(), QList<int>({3, 1})) << "Toyota moved up";
  EXPECT_EQ(PopupText(0), "Toyota");
  EXPECT_EQ(PopupText(1), "Dodge");
  EXPECT_EQ(combo->Text(), "Toyota") << "what is shown stays";
  EXPECT_EQ(combo->SelectedIndex(), 3);
  PickRow(0); // the recent Toyota still picks Toyota
  EXPECT_EQ(combo->ItemId(combo->SelectedIndex()), 14);

  combo->RemoveId(14);
  combo->RemoveId(12);
  combo->RemoveId(99); // no such entry: nothing happens
  EXPECT_TRUE(combo->RecentIndexes().isEmpty());
  EXPECT_EQ(PopupText(0), "Chevrolet") << "no separator left above the list";
  EXPECT_EQ(combo->Count(), 2);
  EXPECT_EQ(combo->ItemText(1), "Ford");
}

TEST_F(LabelComboTest, DroppingTheListDownIsNotLeavingTheCombo) {
  QSignalSpy exited(combo, &TLabelCombo::exited);
  Enter();
  QTest::keyClicks(combo, "Zastava");
  QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
  QApplication::processEvents();
  ASSERT_TRUE(combo->view()->isVisible());
  EXPECT_EQ(exited.count(), 0) << "no question about the text while the list is open";
  combo->hidePopup();
  Leave();
  EXPECT_EQ(exited.count(), 1);
}

TEST_F(LabelComboTest, ClearEmptiesListRecentSectionAndText) {
  PickRow(1);
  combo->Clear();
  EXPECT_EQ(combo->Count(), 0);
  EXPECT_TRUE(combo->RecentIndexes().isEmpty());
  EXPECT_EQ(combo->Text(), "");
  combo->AddItem("Saab", 20);
  EXPECT_EQ(combo->SelectedIndex(), -1);
  EXPECT_EQ(combo->Text(), "");
}

} // namespace
