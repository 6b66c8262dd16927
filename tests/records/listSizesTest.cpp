// The record windows' lists at the main window's sizes: every column inside the list's width with
// its caption whole, the columns filling the list as it grows, and a main window that cannot be
// made so small that it clips the window inside it.
#include "records/auFuel.h"
#include "records/auService.h"
#include "records/recordTestSupport.h"
#include "widgets/TReportListView.h"

#include <QHeaderView>
#include <QScrollBar>

using namespace rovanta::test;

namespace {

int32_t Day(int y, int m, int d) {
  return QDateToDayNumber(QDate(y, m, d));
}

class ListSizes : public TRecordWindowTest {
protected:
  void Start() {
    StartProgram();
    const int32_t year = AddLabel(lkYear, "2019");
    const int32_t make = AddLabel(lkMake, "Subaru");
    const int32_t model = AddLabel(lkModel, "Outback");
    const int32_t station = AddLabel(lkStation, "Pine Ridge Garage");
    car = AddVehicle("Robin's Outback", year, make, model);
    AddVehicle("Sam's Jetta", year, make, model);
    for (int i = 1; i <= 40; ++i) {
      TFuelRecord f;
      f.VehicleIntID = car;
      f.Date = Day(2020, 1, 1) + i * 9;
      f.ThisOdom = 1000 * i;
      f.Gallons = 10;
      f.Amount = 1234.56;
      f.StationIntID = station;
      Store(rkFuel, fmTables->FuelRec, f);
      TServiceRecord s;
      s.VehicleIntID = car;
      s.Date = f.Date;
      s.StationIntID = station;
      Store(rkService, fmTables->ServiceRec, s);
    }
  }
  // The window named by the command, with the vehicle of the records picked.
  TfmRecordWindow* OpenWithRecords(QAction* command) {
    auto* w = Open<TfmRecordWindow>(command);
    if (!w)
      return nullptr;
    ClickRow(w->rvAutos, RowOf(w->rvAutos, TfmRecordWindow::rvfLabel, "Robin's Outback"));
    Settle();
    return w;
  }
  static void Settle() {
    for (int i = 0; i < 3; ++i)
      QApplication::processEvents();
  }
  // Every column of the list lies inside its viewport, at least as wide as its caption, and the
  // columns reach the viewport's right edge; with wholeCells, no cell is cut either.
  static void ExpectColumnsFit(TReportListView* list, bool wholeCells) {
    SCOPED_TRACE(list->objectName().toStdString());
    QHeaderView* header = list->header();
    const int room = list->viewport()->width();
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    EXPECT_EQ(header->length(), room) << "the columns fill the list";
    const QFontMetrics captionFont = header->fontMetrics();
    for (int c = 0; c < header->count(); ++c) {
      const QString caption = list->model()->headerData(c, Qt::Horizontal).toString();
      EXPECT_LE(header->sectionViewportPosition(c) + header->sectionSize(c), room)
          << caption.toStdString() << " lies beyond the list's right edge";
      EXPECT_GE(header->sectionSize(c), captionFont.horizontalAdvance(caption))
          << caption.toStdString() << " is cut";
      if (!wholeCells)
        continue;
      for (int r = 0; r < list->RowCount(); ++r) {
        const QString text = list->model()->index(r, c).data().toString();
        EXPECT_GE(header->sectionSize(c), list->fontMetrics().horizontalAdvance(text))
            << text.toStdString() << " is cut";
      }
    }
  }

  int32_t car = -1;
};

TEST_F(ListSizes, VehicleAndRecordListsShowEveryColumnWithoutSidewaysScrolling) {
  Start();
  for (QAction* command : {main->ActionList1.actFuel, main->ActionList1.actService}) {
    SCOPED_TRACE(command->objectName().toStdString());
    TfmRecordWindow* w = OpenWithRecords(command);
    ASSERT_NE(w, nullptr);
    // At the window's opening size the vehicles' names and the records' cells are whole.
    ExpectColumnsFit(w->rvAutos, true);
    ExpectColumnsFit(w->rvRecords, true);
    // Made as narrow as it goes, the captions ("Cost" among them) still are.
    main->resize(1, main->height());
    Settle();
    ExpectColumnsFit(w->rvAutos, false);
    ExpectColumnsFit(w->rvRecords, false);
    main->resize(800, 600);
    Settle();
  }
}

TEST_F(ListSizes, TheMainWindowKeepsTheWindowInsideWholeAndGrowsItAndItsLists) {
  Start();
  TfmRecordWindow* w = OpenWithRecords(main->ActionList1.actFuel);
  ASSERT_NE(w, nullptr);
  const QSize least = w->minimumSizeHint();
  main->resize(100, 100);
  Settle();
  EXPECT_GE(w->width(), least.width());
  EXPECT_GE(w->height(), least.height());
  EXPECT_GE(main->minimumSize().width(), least.width());
  EXPECT_GE(main->minimumSize().height(), least.height());

  const QSize small = w->size();
  const QSize autos = w->rvAutos->size(), records = w->rvRecords->size();
  main->resize(main->width() + 300, main->height() + 200);
  Settle();
  EXPECT_EQ(w->size(), small + QSize(300, 200));
  EXPECT_GT(w->rvAutos->width(), autos.width());
  EXPECT_GT(w->rvAutos->height(), autos.height());
  EXPECT_GT(w->rvRecords->width(), records.width());
  EXPECT_GT(w->rvRecords->height(), records.height());
  ExpectColumnsFit(w->rvAutos, true);
  ExpectColumnsFit(w->rvRecords, true);
}

} // namespace
