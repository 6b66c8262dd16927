/*
 * Presses Enter in a column of controls and checks that the focus moves on as with Tab, while the
 * control left behind keeps its content and does not act on the key. TForm installs the navigator
 * on every control, then disables one, hides one and takes one out of the tab order, so that a
 * walk through the form shows which are passed over. Keys go to real focused widgets, so the form
 * waits until its window is active.
 */
#include "widgets/TEnterNavigator.h"
#include "widgets/TMemo.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A record-window-like column of controls in tab order, some of which Enter must pass over.
struct TForm {
  // Qt chains widgets for Tab in the order they are created, so the order of these members is the
  // tab order the tests expect. The window comes first because it is the parent of the others.
  QWidget window;
  QLineEdit* first = new QLineEdit(&window);
  QLineEdit* disabled = new QLineEdit(&window);
  QLineEdit* noTabStop = new QLineEdit(&window);
  QLineEdit* hidden = new QLineEdit(&window);
  QComboBox* combo = new QComboBox(&window);
  TMemo* memo = new TMemo(&window);
  QComboBox* viewBy = new QComboBox(&window);
  QLineEdit* last = new QLineEdit(&window);

  TForm() {
    auto* layout = new QVBoxLayout(&window);
    for (QWidget* w : std::initializer_list<QWidget*>{first, disabled, noTabStop, hidden, combo,
                                                      memo, viewBy, last}) {
      layout->addWidget(w);
      TEnterNavigator::Install(w);
    }
    disabled->setEnabled(false);
    // Still takes the focus by mouse, but not by Tab.
    noTabStop->setFocusPolicy(Qt::ClickFocus);
    hidden->hide();
    combo->setEditable(true);
    combo->addItems({"Shell", "Texaco"});
    viewBy->addItems({"Name", "Year"});
    window.show();
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  QWidget* Focused() const { return QApplication::focusWidget(); }
};

TEST(EnterNavigator, EnterMovesOnInTabOrderSkippingWhatTakesNoTabFocus) {
  TForm f;
  f.first->setFocus();
  // One press passes the disabled, the click-only and the hidden field and lands on the combo.
  QTest::keyClick(f.Focused(), Qt::Key_Return);
  EXPECT_EQ(f.Focused(), f.combo);
  QTest::keyClick(f.Focused(), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(f.Focused(), f.memo);
  QTest::keyClick(f.Focused(), Qt::Key_Return);
  EXPECT_EQ(f.Focused(), f.viewBy);
  QTest::keyClick(f.Focused(), Qt::Key_Return);
  EXPECT_EQ(f.Focused(), f.last);
  // At the end the tab order starts over, as with Tab.
  QTest::keyClick(f.Focused(), Qt::Key_Return);
  EXPECT_EQ(f.Focused(), f.first);
}

TEST(EnterNavigator, EnterChangesNothingInTheControlItLeaves) {
  TForm f;
  QSignalSpy returned(f.first, &QLineEdit::returnPressed);
  f.combo->setFocus();
  f.combo->lineEdit()->clear();
  // An editable QComboBox by default adds typed text to its items on Return, so a count still at 2
  // shows that the key did not get that far.
  QTest::keyClicks(f.combo, "Mobil");
  QTest::keyClick(f.combo, Qt::Key_Return);
  EXPECT_EQ(f.combo->count(), 2); // Enter did not add the typed text as an item
  EXPECT_EQ(f.combo->currentText(), "Mobil");

  f.first->setFocus();
  QTest::keyClick(f.first, Qt::Key_Return);
  EXPECT_EQ(returned.count(), 0);
}

TEST(Memo, EnterMovesOnAndAddsNoLineBreak) {
  TForm f;
  f.memo->SetText("Oil change");
  // Created after SetText, so it counts only what Enter causes.
  QSignalSpy changed(f.memo, &TMemo::changed);
  f.memo->setFocus();
  f.memo->moveCursor(QTextCursor::End);
  QTest::keyClick(f.memo, Qt::Key_Return);
  EXPECT_EQ(f.memo->Text(), "Oil change");
  EXPECT_EQ(f.Focused(), f.viewBy);
  EXPECT_EQ(changed.count(), 0);

  // Without the shared handler the memo still moves on.
  TMemo alone(&f.window);
  QLineEdit after(&f.window);
  // Children added to a window already on screen stay hidden until shown, and a hidden widget
  // cannot take the focus.
  alone.show();
  after.show();
  alone.setFocus();
  QTest::keyClicks(&alone, "a");
  QTest::keyClick(&alone, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(alone.Text(), "a");
  EXPECT_NE(f.Focused(), &alone);
}

} // namespace
