#include "widgets/TReportListView.h"
#include "widgets/TViewSelector.h"

#include <QApplication>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <deque>
#include <tuple>
#include <vector>

namespace {

// Records owned by the test, as the cached lists own theirs; the view only points at them.
struct TCar {
  QString name, model, year, make;
};
enum { fName, fModel, fYear, fMake };

class ListViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    view.AddField(fName, "Name", 150);
    view.AddField(fModel, "Model", 100);
    view.AddField(fYear, "Year");
    view.AddField(fMake, "Make", 100);
    view.AddView("Name__View", "Name", {fName, fYear, fMake, fModel});
    view.AddView("Make_View", "Make", {fMake, fYear, fModel, fName});
    view.AddView("Model_View", "Model", {fModel, fYear, fMake, fName});
    view.AddView("Year_View", "Year", {fYear, fModel, fMake, fName});
    view.SetColumnsResizable(false);
    view.SetCellText([](void* row, int field) {
      const auto* car = static_cast<TCar*>(row);
      switch (field) {
      case fName:
        return car->name;
      case fModel:
        return car->model;
      case fYear:
        return car->year;
      case fMake:
        return car->make;
      }
      return QString();
    });
    ASSERT_TRUE(view.SetActiveView("Year_View"));
  }

  TCar* Add(TCar car) {
    cars.push_back(std::move(car));
    view.AddRow(&cars.back());
    return &cars.back();
  }
  QStringList Column(int field) const {
    QStringList out;
    for (int i = 0; i < view.RowCount(); ++i)
      out << view.CellText(view.RowAt(i), field);
    return out;
  }
  // What the view shows in a display row, read through the model as Qt's painter does.
  QString Shown(int row, int column) const {
    return view.model()->index(row, column).data().toString();
  }

  std::deque<TCar> cars; // stable addresses
  TReportListView view;
};

TEST_F(ListViewTest, YearViewOrdersYearsAsTextAndBreaksTiesOnTheNextColumn) {
  Add({"Van", "Caravan", "2003", "Dodge"});
  Add({"Old", "Civic", "99", "Honda"});
  Add({"Truck", "Astro", "2003", "Chevrolet"});
  Add({"Car", "Escort", "1999", "Ford"});

  EXPECT_EQ(Column(fYear), QStringList({"1999", "2003", "2003", "99"}));
  EXPECT_EQ(Column(fName), QStringList({"Car", "Truck", "Van", "Old"})); // Astro before Caravan

  // The active view decides the columns and their captions; widths are the fields' own.
  ASSERT_EQ(view.model()->columnCount(), 4);
  EXPECT_EQ(view.model()->headerData(0, Qt::Horizontal).toString(), "Year");
  EXPECT_EQ(view.model()->headerData(1, Qt::Horizontal).toString(), "Model");
  EXPECT_EQ(Shown(0, 0), "1999");
  EXPECT_EQ(Shown(0, 3), "Car");
  EXPECT_EQ(view.header()->sectionSize(1), 100);
  EXPECT_EQ(view.header()->sectionResizeMode(0), QHeaderView::Fixed);
}

TEST_F(ListViewTest, SelectorListsTheTitlesAndPickingOneReordersTheRows) {
  Add({"beta", "X", "2001", "Zeta"});
  Add({"Alpha", "Y", "2002", "ford"});
  Add({"gamma", "Z", "2000", "Audi"});
  TViewSelector selector;
  selector.SetListView(&view);
  ASSERT_EQ(selector.count(), 4);
  EXPECT_EQ(selector.itemText(0), "Name");
  EXPECT_EQ(selector.currentText(), "Year");
  EXPECT_EQ(Column(fName), QStringList({"gamma", "beta", "Alpha"}));

  view.SetCurrentRow(&cars[0]);
  selector.show();
  selector.setFocus();
  QTest::keyClick(&selector, Qt::Key_Home); // "Name"
  EXPECT_EQ(view.ActiveViewName(), "Name__View");
  EXPECT_EQ(Column(fName), QStringList({"Alpha", "beta", "gamma"})); // case of A-Z ignored
  EXPECT_EQ(view.CurrentRow(), &cars[0]) << "the current record stays current";

  QTest::keyClick(&selector, Qt::Key_Down); // "Make"
  EXPECT_EQ(Column(fMake), QStringList({"Audi", "ford", "Zeta"}));

  // Switching the view elsewhere moves the selector along.
  view.SetActiveView("Model_View");
  EXPECT_EQ(selector.currentText(), "Model");
}

// A view's columns changed: the active view shows and sorts by them at once, keeping the current
// row and its title in the selector; another view takes them when it is picked.
TEST_F(ListViewTest, NewColumnsOfAViewShowAtOnceOrWhenTheViewIsPicked) {
  Add({"beta", "X", "2001", "Zeta"});
  TCar* alpha = Add({"Alpha", "Y", "2001", "Audi"});
  Add({"gamma", "Z", "2000", "Ford"});
  TViewSelector selector;
  selector.SetListView(&view);
  view.SetCurrentRow(alpha);
  QSignalSpy current(&view, &TReportListView::currentRowChanged);
  view.SetViewFields("Year_View", {fYear, fMake, fName});
  ASSERT_EQ(view.model()->columnCount(), 3);
  EXPECT_EQ(view.model()->headerData(1, Qt::Horizontal).toString(), "Make");
  EXPECT_EQ(Column(fName), QStringList({"gamma", "Alpha", "beta"})) << "Audi before Zeta now";
  EXPECT_EQ(view.CurrentRow(), alpha);
  EXPECT_EQ(current.count(), 0) << "the same row stays current";
  EXPECT_EQ(selector.currentText(), "Year");
  EXPECT_EQ(selector.count(), 4);

  view.SetViewFields("Name__View", {fName});
  EXPECT_EQ(view.model()->columnCount(), 3) << "another view waits until it is picked";
  ASSERT_TRUE(view.SetActiveView("Name__View"));
  EXPECT_EQ(view.model()->columnCount(), 1);
  EXPECT_EQ(Column(fName), QStringList({"Alpha", "beta", "gamma"}));
}

TEST_F(ListViewTest, RowsAreTheRecordsThemselves) {
  TCar* a = Add({"A", "M", "2001", "K"});
  Add({"B", "M", "2002", "K"});
  view.SetCurrentRow(a);

  a->year = "2005"; // the window changed the cached record in place
  view.Refresh();
  EXPECT_EQ(Shown(0, 0), "2005");
  EXPECT_EQ(view.RowAt(0), a) << "the order stays until the list is sorted again";

  view.Resort();
  EXPECT_EQ(view.RowAt(1), a);
  EXPECT_EQ(view.CurrentRow(), a);
  EXPECT_EQ(view.CurrentIndex(), 1);
}

TEST_F(ListViewTest, ClickMakesARowCurrentAndClearForgetsIt) {
  Add({"A", "M", "2001", "K"});
  TCar* b = Add({"B", "M", "2002", "K"});
  view.resize(400, 200);
  view.show();
  QSignalSpy clicked(&view, &TReportListView::rowClicked);
  QSignalSpy changed(&view, &TReportListView::currentRowChanged);

  const QRect second = view.visualRect(view.model()->index(1, 0));
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, second.center());
  ASSERT_EQ(clicked.count(), 1);
  EXPECT_EQ(clicked[0][0].value<void*>(), b);
  EXPECT_EQ(view.CurrentRow(), b);

  view.Clear();
  EXPECT_EQ(view.RowCount(), 0);
  EXPECT_EQ(view.CurrentRow(), nullptr);
  ASSERT_GE(changed.count(), 2);
  EXPECT_EQ(changed.last()[0].value<void*>(), nullptr);
  view.SetCurrentRow(b); // no longer shown: nothing becomes current
  EXPECT_EQ(view.CurrentRow(), nullptr);
}

// Ten thousand rows filled in one update and the view switched twice: every row is there, in the
// order of the view's columns (make, year, model, name), worked out here on the rows themselves.
// How fast it goes is measured by bench_list_view.
TEST_F(ListViewTest, TenThousandRowsFillAndSwitchViews) {
  for (int i = 0; i < 10000; ++i)
    cars.push_back({QString("Car %1").arg(i), QString("Model %1").arg(i % 97),
                    QString::number(1950 + i % 60), QString("Make %1").arg(i % 13)});
  view.BeginUpdate();
  for (auto& car : cars)
    view.AddRow(&car);
  view.EndUpdate();
  view.SetActiveView("Name__View");
  view.SetActiveView("Make_View");
  ASSERT_EQ(view.RowCount(), 10000);

  // All texts share one letter case, so a plain text comparison gives the view's order.
  std::vector<const TCar*> expected;
  for (const TCar& car : cars)
    expected.push_back(&car);
  std::sort(expected.begin(), expected.end(), [](const TCar* a, const TCar* b) {
    return std::tie(a->make, a->year, a->model, a->name) <
           std::tie(b->make, b->year, b->model, b->name);
  });
  for (int i = 0; i < view.RowCount(); ++i)
    ASSERT_EQ(view.RowAt(i), expected[i]) << "row " << i;
}

TEST_F(ListViewTest, OwnComparisonDecidesTheOrder) {
  // A window may compare numbers as numbers.
  view.SetCompareFields([](void* a, void* b, int field) {
    if (field != fYear)
      return 0;
    return static_cast<TCar*>(a)->year.toInt() - static_cast<TCar*>(b)->year.toInt();
  });
  Add({"A", "", "2003", ""});
  Add({"B", "", "99", ""});
  Add({"C", "", "1999", ""});
  EXPECT_EQ(Column(fYear), QStringList({"99", "1999", "2003"}));
}

// Columns fitted to the list's width: whole cells while there is room, the left-over width on
// the last column, the captions whole when it is narrow, and a tip with the text of a cut cell
// only.
TEST_F(ListViewTest, FittedColumnsShareTheWidthAndACutCellShowsItsTextAsATip) {
  view.SetColumnsFitWidth(true);
  Add({"Robin's Outback", "Outback", "2022", "Subaru"});
  const int longRow = view.IndexOfRow(
      Add({"A much longer name than the list will ever show", "CX-5", "2017", "Mazda"}));
  view.resize(900, 200);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  QApplication::processEvents();
  QHeaderView* header = view.header();
  const auto captionWidth = [&](int c) {
    return header->fontMetrics().horizontalAdvance(
        view.model()->headerData(c, Qt::Horizontal).toString());
  };
  const auto cellWidth = [&](int r, int c) {
    return view.fontMetrics().horizontalAdvance(view.model()->index(r, c).data().toString());
  };
  const auto tip = [&](int r, int c) {
    return view.model()->index(r, c).data(Qt::ToolTipRole).toString();
  };
  EXPECT_EQ(header->length(), view.viewport()->width());
  for (int c = 0; c < header->count(); ++c)
    for (int r = 0; r < view.RowCount(); ++r) {
      EXPECT_GE(header->sectionSize(c), cellWidth(r, c)) << r << "," << c;
      EXPECT_EQ(tip(r, c), "") << "a whole cell leaves the list's hint to show";
    }

  view.resize(view.minimumSizeHint().width(), 200);
  QApplication::processEvents();
  EXPECT_LE(header->length(), view.viewport()->width());
  for (int c = 0; c < header->count(); ++c)
    EXPECT_GE(header->sectionSize(c), captionWidth(c)) << c;
  const int name = header->count() - 1; // the Year view shows the name last
  ASSERT_LT(header->sectionSize(name), cellWidth(longRow, name));
  EXPECT_EQ(tip(longRow, name), "A much longer name than the list will ever show");
}

TEST(CompareTextAsciiNoCase, OrdersLikeTheVehicleList) {
  struct TCase {
    const char* a;
    const char* b;
    int sign;
  };
  const TCase cases[] = {
      {"1999", "2003", -1}, {"99", "2003", 1},  {"ford", "FORD", 0}, {"Ford", "Fords", -1},
      {"", "a", -1},        {"abc", "abd", -1}, {"É", "é", -1},      {"E", "é", -1},
  };
  for (const auto& c : cases) {
    const int r = CompareTextAsciiNoCase(QString::fromUtf8(c.a), QString::fromUtf8(c.b));
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
    const int back = CompareTextAsciiNoCase(QString::fromUtf8(c.b), QString::fromUtf8(c.a));
    EXPECT_EQ((back > 0) - (back < 0), -c.sign) << c.b << " vs " << c.a;
  }
}

} // namespace
