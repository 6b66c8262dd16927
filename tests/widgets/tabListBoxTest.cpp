/*
 * Checks a list whose rows are texts with tabs, supplied by a callback when needed. Where the text
 * lands is tested on the painted picture: the widget is grabbed as an image and searched for dark
 * columns. Other tests click rows, scroll sideways and change the row count to see what is
 * selected. The fixture's callback notes each row it is asked for, which shows how many rows a
 * paint really fetches.
 */
#include "widgets/TTabListBox.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

namespace {

// Columns (in widget pixels) in which a horizontal band of the widget has dark ink.
std::vector<int> InkColumns(QWidget& widget, int top, int bottom) {
  // The grab covers the whole widget with its header, so positions count from the widget's corner
  // and not from the viewport's.
  const QImage image = widget.grab().toImage();
  std::vector<int> columns;
  for (int x = 0; x < image.width(); ++x)
    for (int y = std::max(0, top); y < std::min(bottom, image.height()); ++y)
      if (qGray(image.pixel(x, y)) < 110) {
        // One dark pixel is enough for a column; leaving the inner loop here lists each column
        // once, in rising order.
        columns.push_back(x);
        break;
      }
  return columns;
}

// The range is half open: from is included, to is not.
bool InkBetween(const std::vector<int>& columns, int from, int to) {
  return std::any_of(columns.begin(), columns.end(), [&](int x) { return x >= from && x < to; });
}

class TabListBoxTest : public ::testing::Test {
protected:
  void SetUp() override {
    box.resize(320, 160);
    box.SetHeader("Accessory\tPrice");
    box.SetTabStops({200});
    box.SetRowHeight(13);
    box.SetItemText([this](int row) {
      asked.insert(row);
      return QString("Roof rack %1\t$%2.00").arg(row).arg(row * 10);
    });
    box.show();
  }
  // visualRect() counts from the viewport, while the grabbed image counts from the widget, so the
  // rectangle is moved by the viewport's offset.
  QRect RowRect(int row) {
    QRect r = box.visualRect(box.model()->index(row, 0));
    return r.translated(box.viewport()->geometry().topLeft());
  }

  TTabListBox box;
  std::set<int> asked;
};

TEST_F(TabListBoxTest, RowsAreAskedForWhenPaintedOnly) {
  box.SetItemCount(5000);
  // Forgets rows asked for while the count was set, so that the set holds only what painting
  // fetches.
  asked.clear();
  box.grab();
  EXPECT_FALSE(asked.empty());
  // About a dozen rows of 13 pixels fit into a height of 160; the limit of 40 leaves slack and is
  // still far below 5000.
  EXPECT_LT(asked.size(), 40u) << "only the visible rows are asked for";
  EXPECT_EQ(*asked.begin(), 0);
  EXPECT_EQ(box.ItemText(7), "Roof rack 7\t$70.00");
  // The callback would make a text for any number, so the empty answer shows that the list checks
  // the range itself.
  EXPECT_EQ(box.ItemText(5000), "");
}

TEST_F(TabListBoxTest, TabMovesTheTextToTheStopInRowsAndHeader) {
  box.SetItemCount(2);
  const QRect row = RowRect(0);
  const auto rowInk = InkColumns(box, row.top(), row.bottom());
  const int origin = row.left();
  EXPECT_TRUE(InkBetween(rowInk, origin, origin + 30)) << "the name starts at the left";
  EXPECT_TRUE(InkBetween(rowInk, origin + 200, origin + 215)) << "the price starts at the stop";
  EXPECT_FALSE(InkBetween(rowInk, origin + 120, origin + 199)) << "nothing between name and stop";

  const int headerBottom = box.viewport()->geometry().top();
  ASSERT_GT(headerBottom, 5) << "the header line takes room above the rows";
  // The band leaves out the header's outermost pixels, where a border line would count as ink in
  // every column.
  const auto headInk = InkColumns(box, 3, headerBottom - 2);
  EXPECT_TRUE(InkBetween(headInk, origin + 200, origin + 215));
  EXPECT_FALSE(InkBetween(headInk, origin + 120, origin + 199));
}

TEST_F(TabListBoxTest, ARowWiderThanTheListScrollsSidewaysAndShowsItsTextAsATip) {
  box.SetWideRowsScroll(true);
  box.SetItemText([](int row) {
    return row == 1 ? QString("Roof rack\tRenew the registration and check the tyres' pressure")
                    : QString("Mats\tClean");
  });
  box.BeginUpdate();
  box.SetItemCount(3);
  box.EndUpdate();
  // Lets pending layout work finish, so that the scroll bar has its final range before it is read.
  QApplication::processEvents();
  const auto tip = [&](int row) {
    return box.model()->index(row, 0).data(Qt::ToolTipRole).toString();
  };
  EXPECT_EQ(tip(0), "") << "a whole row leaves the list's hint to show";
  // A tab has no stop to go to in a tip, so it turns into three spaces.
  EXPECT_EQ(tip(1), "Roof rack   Renew the registration and check the tyres' pressure");
  QScrollBar* sideways = box.horizontalScrollBar();
  ASSERT_TRUE(sideways->isVisible());
  // The scroll maximum plus the visible width is the furthest pixel that can be reached, which
  // must not fall short of the row's text.
  EXPECT_GE(sideways->maximum() + box.viewport()->width(), box.TextWidth(box.ItemText(1)))
      << "the whole row can be scrolled into sight";

  // Scrolled to its end, the row's last word is in sight and the caption moved with it.
  sideways->setValue(sideways->maximum());
  const QRect row = RowRect(1);
  const auto rowInk = InkColumns(box, row.top(), row.bottom());
  EXPECT_TRUE(InkBetween(rowInk, box.viewport()->geometry().right() - 60,
                         box.viewport()->geometry().right()));
  const auto headInk = InkColumns(box, 3, box.viewport()->geometry().top() - 2);
  const int left = box.viewport()->geometry().left();
  EXPECT_FALSE(InkBetween(headInk, left + 40, left + 190))
      << "\"Accessory\" scrolled out of sight, \"Price\" came to the left edge";
  EXPECT_TRUE(InkBetween(headInk, left, left + 30));
}

TEST_F(TabListBoxTest, ClickSelectsARowUnlessTheListIsBeingReloaded) {
  box.SetItemCount(3);
  QSignalSpy clicked(&box, &TTabListBox::itemClicked);
  QTest::mouseClick(box.viewport(), Qt::LeftButton, {},
                    box.visualRect(box.model()->index(1, 0)).center());
  ASSERT_EQ(clicked.count(), 1);
  EXPECT_EQ(clicked[0][0].toInt(), 1);
  EXPECT_EQ(box.ItemIndex(), 1);

  box.BeginUpdate();
  // Row 2 is not the selected one, so a click that got through would change both the signal count
  // and the index.
  QTest::mouseClick(box.viewport(), Qt::LeftButton, {},
                    box.visualRect(box.model()->index(2, 0)).center());
  box.EndUpdate();
  EXPECT_EQ(clicked.count(), 1);
  EXPECT_EQ(box.ItemIndex(), 1);
}

TEST_F(TabListBoxTest, SelectionSurvivesACountThatStillHoldsIt) {
  box.SetItemIndex(0); // chosen before the rows are there, as a list is reloaded
  // The wish for row 0 is remembered but not reported while there are no rows; it takes effect
  // once the count covers it.
  EXPECT_EQ(box.ItemIndex(), -1);
  box.SetItemCount(3);
  EXPECT_EQ(box.ItemIndex(), 0);
  box.SetItemIndex(2);
  // Two rows are numbered 0 and 1, so index 2 no longer exists and the selection is dropped, not
  // moved to a neighbour.
  box.SetItemCount(2); // the selected row went away
  EXPECT_EQ(box.ItemIndex(), -1);
  box.SetItemCount(0);
  EXPECT_EQ(box.ItemIndex(), -1);
}

} // namespace
