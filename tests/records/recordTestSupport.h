// The record windows as the user meets them: a main window on a fresh data folder, the window
// opened by its command, and simulated keys and clicks. Questions are answered by the scripted
// dialog service; what is stored is read back from the tables.
#pragma once

#include "app/auMain.h"
#include "common/dataFolder.h"
#include "core/auLabelList.h"
#include "core/auSchema.h"
#include "core/auTables.h"
#include "core/auTablesInternals.h"
#include "core/auUnits.h"
#include "records/auRecordWindow.h"
#include "widgets/TLabelCombo.h"
#include "widgets/TReportListView.h"
#include "widgets/TSlideContainer.h"
#include "widgets/TViewSelector.h"
#include "widgets/TRovantaApplication.h"
#include "common/scriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace rovanta::test {

class TRecordWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    LastVehicleID = -1; // no vehicle worked on yet, whatever a test before did
  }
  void TearDown() override { main.reset(); }

  // The program on the test's folder, as after a start.
  void StartProgram() {
    main.reset();
    main = std::make_unique<TfmMain>(QString::fromStdString(folder.str()));
    main->fmContainer->SetAnimationEnabled(false);
    main->SetDueRemindersFactory([](QWidget*) { return std::unique_ptr<IDueReminders>(); });
    main->show();
    QApplication::setActiveWindow(main.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
  }

  // Runs a command as the menu does; the window it shows, when it is of the type.
  template <class TWindow> TWindow* Open(QAction* command) {
    RunGuarded([command] { command->trigger(); });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return qobject_cast<TWindow*>(main->CurrentChild());
  }

  int32_t AddLabel(TLabelKind kind, const char* text) {
    fmTables->LabelRec.Clear();
    fmTables->LabelRec.Kind = kind;
    fmTables->LabelRec.Label = text;
    int32_t id = -1;
    fmTables->SaveRecord(rkLabel, id);
    AddToLabelList(fmTables->LabelRec);
    return id;
  }
  // A vehicle stored directly; the cached vehicle list is reloaded, as at a start.
  int32_t AddVehicle(const char* name, int32_t year = -1, int32_t make = -1, int32_t model = -1) {
    TVehicleRecord& v = fmTables->VehicleRec;
    v.Clear();
    v.Name = name;
    v.Year = year;
    v.Make = make;
    v.Model = model;
    int32_t id = -1;
    fmTables->SaveRecord(rkVehicle, id);
    LoadVehicleList();
    return id;
  }
  template <class TRecord> int32_t Store(TRecordKind kind, TRecord& buffer, const TRecord& value) {
    buffer = value;
    buffer.InternalID = -1;
    int32_t id = -1;
    fmTables->SaveRecord(kind, id);
    return id;
  }
  // A fill-up stored directly.
  int32_t StoreFill(int32_t vehicle, int32_t date, double last, double now, double volume,
                    double amount, bool partial = false, bool missed = false) {
    TFuelRecord f;
    f.VehicleIntID = vehicle;
    f.Date = date;
    f.LastOdom = last;
    f.ThisOdom = now;
    f.Gallons = volume;
    f.Amount = amount;
    f.Partial = partial;
    f.Missed = missed;
    return Store(rkFuel, fmTables->FuelRec, f);
  }
  // The vehicle's units stored directly; the cached vehicle list is reloaded.
  void SetUnits(int32_t vehicle, const TUnits& units) {
    TVehicleRecord v;
    ASSERT_TRUE(fmTables->ReadVehicle(vehicle, v));
    StoreUnits(v, units);
    fmTables->WriteVehicle(v);
    LoadVehicleList();
  }
  int64_t RowsOfVehicle(TRecordKind kind, int32_t vehicleId) {
    ff2::TTable& t = TTablesInternals::Table(*fmTables, kind);
    int64_t n = 0;
    for (t.First(); t.HasCurrentRow() && !t.Eof(); t.Next())
      if (t.AsInteger(kind == rkVehicle ? "InternalID" : "VehicleIntID") == vehicleId)
        ++n;
    return n;
  }

  // ---- what the user does ----
  static void Click(QWidget* button) {
    ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
  }
  static void ClickRow(TReportListView* list, int row) {
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
  }
  static int RowOf(TReportListView* list, int field, const QString& text) {
    for (int i = 0; i < list->RowCount(); ++i)
      if (list->CellText(list->RowAt(i), field) == text)
        return i;
    return -1;
  }
  // Focus into the control, its text selected, then the keys typed.
  static void TypeInto(QWidget* control, const QString& text) {
    control->setFocus(Qt::TabFocusReason);
    QWidget* target = control;
    if (auto* combo = qobject_cast<QComboBox*>(control))
      target = combo->lineEdit();
    if (auto* edit = qobject_cast<QLineEdit*>(target))
      edit->selectAll();
    QTest::keyClicks(target, text);
  }
  // Types a label's text into a combo and leaves it with Tab.
  static void PickLabel(TLabelCombo* combo, const QString& text) {
    TypeInto(combo, text);
    QTest::keyClick(combo->lineEdit(), Qt::Key_Tab);
  }
  // From now on each question comes up as a message box does: a window of its own takes the
  // activation from the window below, and the window manager gives it back only after the answer,
  // once the program is idle again (call GiveActivationBack then).
  void AskInABoxOfItsOwn() {
    dialogs.onAsked = [this](const TScriptedDialogs::TAsked&) {
      box = std::make_unique<QWidget>();
      box->setWindowTitle(QStringLiteral("Rovanta"));
      box->show();
      QApplication::setActiveWindow(box.get());
      EXPECT_TRUE(QTest::qWaitForWindowActive(box.get()));
      box->hide();
    };
  }
  void GiveActivationBack(QWidget* window) {
    box.reset();
    QApplication::setActiveWindow(window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
  }
  QStringList EnabledCommands() const {
    QStringList names;
    for (QAction* command : main->Commands())
      if (command->isEnabled())
        names << command->objectName();
    return names;
  }
  static QStringList Column(TReportListView* list, int field) {
    QStringList cells;
    for (int i = 0; i < list->RowCount(); ++i)
      cells << list->CellText(list->RowAt(i), field);
    return cells;
  }

  TDataFolder folder{TDataFolder::TOpen::Closed};
  TScriptedDialogs dialogs;
  std::unique_ptr<QWidget> box; // the message box of AskInABoxOfItsOwn
  std::unique_ptr<TfmMain> main;
};

} // namespace rovanta::test
