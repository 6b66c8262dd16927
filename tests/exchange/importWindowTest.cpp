// "File" > "Import..." and "Export...": what the import window shows before anything is stored,
// the question of the date order, bad rows, cancel, and the export of the vehicles checked.
#include "common/dataFolder.h"
#include "core/auLabelList.h"
#include "core/auSchema.h"
#include "core/auTables.h"
#include "core/auTablesInternals.h"
#include "exchange/exExport.h"
#include "exchange/exImportWindow.h"
#include "common/scriptedDialogs.h"
#include "widgets/TTitleStrip.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

using rovanta::test::SourceDir;
using rovanta::test::TDataFolder;

QString Fixture(const char* name) {
  return QString::fromStdString((SourceDir() / "tests/fixtures/import" / name).string());
}

class ImportWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    LoadLabelList();
    LoadVehicleList();
    window = std::make_unique<TfmImport>();
    window->show();
  }
  void TearDown() override {
    window.reset();
    FreeVehicleList();
    FreeLabelList();
  }
  void AddFiles(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      dialogs.QueueFileName(Fixture(name));
      QTest::mouseClick(window->btnAdd, Qt::LeftButton);
    }
  }
  QString Stored() { return QString::fromUtf8(ExportRovantaCsv(*tables)); }

  TDataFolder dir;
  TfmTables* const tables = &*dir;
  TScriptedDialogs dialogs;
  std::unique_ptr<TfmImport> window;
};

TEST_F(ImportWindowTest, ShowsWhatWouldBeAddedThenImportsIt) {
  const QString empty = Stored();
  // Both files chosen at once in the file dialog; choosing one again adds nothing.
  dialogs.QueueFileName(Fixture("fuelly-fuelups.csv") + "\n" + Fixture("fuelly-services.csv"));
  // The one queued answer holds two paths parted by a line feed, which stands for choosing both in
  // a single dialog.
  QTest::mouseClick(window->btnAdd, Qt::LeftButton);
  AddFiles({"fuelly-services.csv"});
  EXPECT_EQ(window->lblFiles->text(), "fuelly-fuelups.csv, fuelly-services.csv");
  EXPECT_EQ(window->lblLayout->text(), "Layout: Fuelly");
  ASSERT_EQ(window->tvVehicles->rowCount(), 1);
  EXPECT_EQ(window->tvVehicles->item(0, 0)->text(), "Moto 650");
  EXPECT_EQ(window->tvVehicles->item(0, 1)->text(), "Kilometres, Litres");
  // The cast gives null if the cell holds no combo box, and the assertion then ends the test
  // before the pointer is used.
  auto* target = qobject_cast<QComboBox*>(window->tvVehicles->cellWidget(0, 2));
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->currentText(), "A new vehicle");
  EXPECT_EQ(window->lblCounts->text(), "Fuel purchases: 3 to add, 0 duplicates. Service records: "
                                       "3 to add, 0 duplicates. Rows that cannot be read: 0.");
  EXPECT_FALSE(window->cbDateOrder->isVisible());
  EXPECT_EQ(Stored(), empty); // nothing stored by looking

  QTest::mouseClick(window->btnImport, Qt::LeftButton);
  // Comparing the full list also shows that exactly one message appeared.
  EXPECT_EQ(dialogs.Messages(), QStringList({"Fuel purchases added: 3. Service records added: 3. "
                                             "New vehicles: 1. Duplicates left out: 0."}));
  EXPECT_EQ(window->ProgressBar1->value(), 100);
  ASSERT_EQ(VehicleList.size(), 1u); // the cached lists were read again
  EXPECT_EQ(VehicleList.front().Name, "Moto 650");

  // The same files again: the vehicle of that name is found, and every row is a duplicate.
  window->SetFiles({});
  AddFiles({"fuelly-fuelups.csv", "fuelly-services.csv"});
  // The combo box is looked up again because the earlier pointer belonged to the table as filled
  // for the previous choice of files.
  target = qobject_cast<QComboBox*>(window->tvVehicles->cellWidget(0, 2));
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->currentText(), "Moto 650");
  EXPECT_EQ(window->lblCounts->text(), "Fuel purchases: 0 to add, 3 duplicates. Service records: "
                                       "0 to add, 3 duplicates. Rows that cannot be read: 0.");
  EXPECT_TRUE(dialogs.Errors().isEmpty()) << dialogs.Errors().join('\n').toStdString();
}

TEST_F(ImportWindowTest, AsksWhereTheRowsGoWhenTheNameMatchesSeveralVehicles) {
  for (const char* name : {"MOTO 650", "moto 650"}) {
    TVehicleRecord v;
    v.InternalID = -1;
    v.Name = QString::fromLatin1(name);
    tables->Write(v);
  }
  window.reset();
  LoadVehicleList();
  window = std::make_unique<TfmImport>();
  window->show();
  AddFiles({"fuelly-fuelups.csv"});
  auto* target = qobject_cast<QComboBox*>(window->tvVehicles->cellWidget(0, 2));
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->currentText(), "Choose the vehicle");
  EXPECT_FALSE(window->btnImport->isEnabled());
  EXPECT_TRUE(
      window->lblCounts->text().startsWith("The vehicle \"Moto 650\" of the file matches 2 "
                                           "vehicles here: \"MOTO 650\" (1), \"moto 650\" (2)."))
      << window->lblCounts->text().toStdString();
  target->setCurrentIndex(target->findText("moto 650"));
  ASSERT_TRUE(window->btnImport->isEnabled());
  EXPECT_TRUE(window->lblCounts->text().startsWith("Fuel purchases: 3 to add"));
  QTest::mouseClick(window->btnImport, Qt::LeftButton);
  EXPECT_TRUE(dialogs.Errors().isEmpty()) << dialogs.Errors().join('\n').toStdString();
  EXPECT_EQ(tables->Rows(ixFuelVehicle, TKeyRange::Equal({IdKey(2)})).size(), 3u);
}

TEST_F(ImportWindowTest, AsksTheDateOrderWhereTheFileDoesNotShowIt) {
  AddFiles({"lubelogger-fuel.csv"});
  EXPECT_TRUE(window->cbDateOrder->isVisible());
  EXPECT_FALSE(window->btnImport->isEnabled());
  EXPECT_EQ(window->lblCounts->text(), "The dates do not show whether the day or the month comes "
                                       "first: choose their order.");
  window->cbDateOrder->setCurrentIndex(window->cbDateOrder->findData(int(TDateOrder::DMY)));
  EXPECT_TRUE(window->btnImport->isEnabled());
  QTest::mouseClick(window->btnImport, Qt::LeftButton);
  TTablesInternals::Table(*tables, rkFuel).SetIndexName("InternalID");
  TTablesInternals::Table(*tables, rkFuel).First();
  tables->LoadFuel();
  EXPECT_EQ(DayNumberToQDate(tables->FuelRec.Date), QDate(2020, 8, 5));
}

// Files of several programs go in one import: the layouts are named with their files, and the
// date order is asked for the files that leave it open.
TEST_F(ImportWindowTest, TakesFilesOfSeveralLayoutsTogether) {
  AddFiles({"fuelly-resaved.csv", "lubelogger-fuel.csv", "lubelogger-service.csv"});
  EXPECT_EQ(window->lblLayout->text(), "Layouts: Fuelly (fuelly-resaved.csv), LubeLogger "
                                       "(lubelogger-fuel.csv, lubelogger-service.csv)");
  EXPECT_TRUE(window->cbDateOrder->isVisible());
  EXPECT_EQ(window->lblCounts->text(),
            "The dates of lubelogger-fuel.csv, lubelogger-service.csv do not show whether the day "
            "or the month comes first: choose their order.");
  EXPECT_FALSE(window->btnImport->isEnabled());
  window->cbDateOrder->setCurrentIndex(window->cbDateOrder->findData(int(TDateOrder::MDY)));
  // The fuel and the service file of the LubeLogger vehicle are one vehicle.
  ASSERT_EQ(window->tvVehicles->rowCount(), 2);
  EXPECT_EQ(window->tvVehicles->item(0, 0)->text(), "City Car");
  EXPECT_EQ(window->tvVehicles->item(1, 0)->text(), "lubelogger");
  EXPECT_EQ(window->lblCounts->text(), "Fuel purchases: 4 to add, 0 duplicates. Service records: "
                                       "2 to add, 0 duplicates. Rows that cannot be read: 0.");
  QTest::mouseClick(window->btnImport, Qt::LeftButton);
  EXPECT_EQ(dialogs.Messages(), QStringList({"Fuel purchases added: 4. Service records added: 2. "
                                             "New vehicles: 2. Duplicates left out: 0."}));
  EXPECT_TRUE(dialogs.Errors().isEmpty()) << dialogs.Errors().join('\n').toStdString();
  ASSERT_EQ(VehicleList.size(), 2u);
  // Each file's dates in their own order: the Fuelly file's show month first themselves.
  TTablesInternals::Table(*tables, rkFuel).SetIndexName("InternalID");
  TTablesInternals::Table(*tables, rkFuel).First();
  tables->LoadFuel();
  EXPECT_EQ(DayNumberToQDate(tables->FuelRec.Date), QDate(2014, 3, 7));
}

// A vehicle to be made takes the name the person gives it; the file's name comes back when the
// name is emptied, and a vehicle whose rows go to a stored one has no name to give.
TEST_F(ImportWindowTest, AVehicleToBeMadeCanBeRenamed) {
  AddFiles({"fuelly-fuelups.csv"});
  ASSERT_EQ(window->tvVehicles->rowCount(), 1);
  QTableWidgetItem* name = window->tvVehicles->item(0, 3);
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text(), "Moto 650");
  EXPECT_TRUE(name->flags() & Qt::ItemIsEditable);
  EXPECT_FALSE(window->tvVehicles->item(0, 0)->flags() & Qt::ItemIsEditable);

  // Typed as a person does: the cell picked, a name typed over it and Enter.
  QApplication::setActiveWindow(window.get());
  window->tvVehicles->setFocus();
  window->tvVehicles->setCurrentCell(0, 3);
  QTest::keyClick(window->tvVehicles, Qt::Key_F2);
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(editor, nullptr);
  ASSERT_NE(editor, window->tvVehicles);
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(editor, "  Blue bike  ");
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents(); // the editor hands its text on after the key
  EXPECT_EQ(name->text(), "Blue bike");
  name->setText("   ");
  EXPECT_EQ(name->text(), "Moto 650");
  name->setText(QString(40, 'x'));
  EXPECT_EQ(name->text(), QString(30, 'x')); // what the vehicle window keeps
  name->setText("Blue bike");

  // Going to a stored vehicle instead, and back.
  TVehicleRecord other;
  other.InternalID = -1;
  other.Name = "Red car";
  tables->Write(other);
  window->SetFiles({Fixture("fuelly-fuelups.csv")});
  name = window->tvVehicles->item(0, 3);
  name->setText("Blue bike");
  auto* target = qobject_cast<QComboBox*>(window->tvVehicles->cellWidget(0, 2));
  ASSERT_NE(target, nullptr);
  target->setCurrentIndex(target->findText("Red car"));
  EXPECT_EQ(name->text(), "");
  EXPECT_FALSE(name->flags() & Qt::ItemIsEditable);
  target->setCurrentIndex(target->findText("A new vehicle"));
  EXPECT_EQ(name->text(), "Blue bike");

  QTest::mouseClick(window->btnImport, Qt::LeftButton);
  EXPECT_TRUE(dialogs.Errors().isEmpty()) << dialogs.Errors().join('\n').toStdString();
  ASSERT_EQ(VehicleList.size(), 2u);
  EXPECT_EQ(VehicleList.back().Name, "Blue bike");
  EXPECT_EQ(
      tables->Rows(ixFuelVehicle, TKeyRange::Equal({IdKey(VehicleList.back().InternalID)})).size(),
      3u);
}

// Clearing goes back to the window as it opens; files added after are read afresh.
TEST_F(ImportWindowTest, ClearingStartsAgainWithNoFile) {
  QApplication::setActiveWindow(window.get());
  EXPECT_FALSE(window->btnClear->isEnabled());
  AddFiles({"lubelogger-fuel.csv"});
  window->cbSkipBad->setChecked(true);
  ASSERT_TRUE(window->cbDateOrder->isVisible());
  ASSERT_TRUE(window->btnClear->isEnabled());
  QTest::mouseClick(window->btnClear, Qt::LeftButton);
  EXPECT_EQ(window->lblFiles->text(), "No file chosen");
  EXPECT_EQ(window->lblLayout->text(), "");
  EXPECT_EQ(window->lblCounts->text(), "");
  EXPECT_FALSE(window->cbDateOrder->isVisible());
  EXPECT_FALSE(window->cbSkipBad->isChecked());
  EXPECT_EQ(window->tvVehicles->rowCount(), 0);
  EXPECT_EQ(window->lbProblems->count(), 0);
  EXPECT_FALSE(window->btnImport->isEnabled());
  EXPECT_FALSE(window->btnClear->isEnabled());
  EXPECT_TRUE(window->btnAdd->hasFocus());

  AddFiles({"fuelly-fuelups.csv"});
  EXPECT_EQ(window->lblFiles->text(), "fuelly-fuelups.csv");
  EXPECT_EQ(window->lblLayout->text(), "Layout: Fuelly");
  EXPECT_TRUE(window->btnImport->isEnabled());
  EXPECT_TRUE(dialogs.Errors().isEmpty());
}

TEST_F(ImportWindowTest, BadRowsAreListedAndSkippedOnlyWhenAccepted) {
  AddFiles({"fuelio.csv"});
  // Its vehicle's second tank comes with no units of its own: it is counted as the first.
  EXPECT_EQ(window->tvVehicles->item(0, 1)->text(), "Miles, Litres and Litres");
  ASSERT_EQ(window->lbProblems->count(), 1);
  EXPECT_EQ(window->lbProblems->item(0)->text(),
            "fuelio.csv line 9: a fill-up of tank 3, which the file's vehicle does not have");
  const QString empty = Stored();
  QTest::mouseClick(window->btnImport, Qt::LeftButton);
  ASSERT_EQ(dialogs.Errors().size(), 1);
  EXPECT_TRUE(dialogs.Errors().front().startsWith(
      "1 of the rows cannot be read, so nothing was imported."));
  EXPECT_EQ(Stored(), empty);
  window->cbSkipBad->setChecked(true);
  QTest::mouseClick(window->btnImport, Qt::LeftButton);
  EXPECT_EQ(dialogs.Messages().size(), 1);
  EXPECT_NE(Stored(), empty);
}

TEST_F(ImportWindowTest, CancelStoresNothing) {
  AddFiles({"fuelly-fuelups.csv"});
  const QString empty = Stored();
  QTimer::singleShot(0, window->btnCancel,
                     [this] { QTest::mouseClick(window->btnCancel, Qt::LeftButton); });
  QTest::mouseClick(window->btnImport, Qt::LeftButton);
  EXPECT_EQ(dialogs.Messages(), QStringList({"The import was cancelled; nothing was stored."}));
  EXPECT_EQ(Stored(), empty);
  EXPECT_TRUE(window->btnImport->isEnabled());
  EXPECT_TRUE(window->CanClose());
}

// Both windows wear the report windows' frame: the style's face, the caption strip across the
// whole width at the top, the empty band along the bottom, and every control between the two.
TEST_F(ImportWindowTest, ImportAndExportWearTheReportWindowsFrame) {
  TfmExport exporter;
  exporter.show();
  const QColor styleFace = QWidget().palette().color(QPalette::Window);
  const std::pair<QWidget*, QString> windows[] = {{window.get(), "Import Records"},
                                                  {&exporter, "Export Records"}};
  for (const auto& [w, caption] : windows) {
    SCOPED_TRACE(caption.toStdString());
    const QSize size = w->minimumSizeHint().expandedTo(QSize(700, 500));
    w->resize(size);
    QApplication::processEvents();

    auto* strip = w->findChild<TTitleStrip*>(QStringLiteral("TitleBand"));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->Caption(), caption);
    EXPECT_EQ(strip->geometry(), QRect(0, 0, size.width(), TTitleStrip::kHeight));
    auto* band = w->findChild<TTitleStrip*>(QStringLiteral("BottomBand"));
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->geometry(),
              QRect(0, size.height() - TTitleStrip::kHeight, size.width(), TTitleStrip::kHeight));
    EXPECT_EQ(w->findChildren<TTitleStrip*>().size(), 2);
    EXPECT_FALSE(w->autoFillBackground());
    EXPECT_EQ(w->palette().color(QPalette::Window), styleFace);

    // The controls keep an inset from the edges and the bands, as before.
    const QRect between(0, TTitleStrip::kHeight, size.width(),
                        size.height() - 2 * TTitleStrip::kHeight);
    for (QWidget* control : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (control == strip || control == band || control->isHidden())
        continue;
      SCOPED_TRACE(control->objectName().toStdString());
      EXPECT_TRUE(between.adjusted(1, 1, -1, -1).contains(control->geometry()));
    }
  }
}

TEST_F(ImportWindowTest, ExportWritesTheVehiclesChecked) {
  window->SetFiles({Fixture("acar.csv"), Fixture("fuelly-fuelups.csv")});
  QTest::mouseClick(window->btnImport, Qt::LeftButton);
  LoadVehicleList();
  ASSERT_EQ(VehicleList.size(), 2u) << dialogs.Errors().join('\n').toStdString();

  TfmExport exporter;
  ASSERT_EQ(exporter.lbVehicles->count(), 2);
  ASSERT_EQ(exporter.lbVehicles->item(1)->text(), "Moto 650");
  exporter.lbVehicles->item(1)->setCheckState(Qt::Checked);
  // A name without an extension is a CSV file, whichever file type is chosen.
  const QString file = QString::fromStdString((dir / "moto.csv").string());
  dialogs.QueueFileName(QString::fromStdString((dir / "moto").string()), "All files (*)");
  QTest::mouseClick(exporter.btnExport, Qt::LeftButton);
  EXPECT_FALSE(std::filesystem::exists(dir / "moto"));
  EXPECT_EQ(dialogs.Messages().last(), "The records were written to " + file + ".");
  const int32_t moto = exporter.lbVehicles->item(1)->data(Qt::UserRole).toInt();
  EXPECT_EQ(rovanta::test::ReadFileBytes(file.toStdString()),
            ExportRovantaCsv(*tables, {moto}).toStdString());
  // LubeLogger's fuel file and its service file beside it.
  exporter.rbLubeLogger->setChecked(true);
  dialogs.QueueFileName(QString::fromStdString((dir / "moto-lube").string()));
  QTest::mouseClick(exporter.btnExport, Qt::LeftButton);
  EXPECT_EQ(rovanta::test::ReadFileBytes(dir / "moto-lube.csv"),
            ExportLubeLoggerFuel(*tables, {moto}).toStdString());
  EXPECT_EQ(rovanta::test::ReadFileBytes(dir / "moto-lube-service.csv"),
            ExportLubeLoggerService(*tables, {moto}).toStdString());
  exporter.rbRovanta->setChecked(true);

  // LubeLogger's layout holds one vehicle: two are refused.
  exporter.lbVehicles->item(0)->setCheckState(Qt::Checked);
  exporter.rbLubeLogger->setChecked(true);
  QTest::mouseClick(exporter.btnExport, Qt::LeftButton);
  EXPECT_EQ(dialogs.Errors().last(),
            "LubeLogger's layout holds one vehicle; check the one to export.");
}

} // namespace
