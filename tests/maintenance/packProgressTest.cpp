// The pack's progress window as the table layer's progress: what it shows, and that it is gone
// with the cursor back on every exit.
#include "common/dataFolder.h"
#include "core/auSchema.h"
#include "core/auTables.h"
#include "maintenance/auProgress.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace fs = std::filesystem;
using rovanta::test::TDataFolder;

namespace {

class PackProgressTest : public ::testing::Test {
protected:
  int32_t AddVehicle(const char* name) { return dir.AddVehicle(name); }
  void AddFuel(int32_t vehicle, int32_t date, double thisOdom) {
    dir.AddFuel(vehicle, date, thisOdom);
  }

  TDataFolder dir;
  TfmTables* const tables = &*dir;
};

// Watches the pack's progress window from the outside: what it showed and that it went away.
class TProgressWatch : public QObject {
public:
  // An event filter on the application sees the events of every widget, so a window that
  // PackAllTablesShown creates and destroys inside one call can still be caught.
  TProgressWatch() { qApp->installEventFilter(this); }
  ~TProgressWatch() override { qApp->removeEventFilter(this); }

  QString title, text;
  Qt::WindowFlags flags;
  std::vector<int> values;
  bool shown = false;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only the first Show counts; a second one would connect the bar again and record each value
    // twice.
    if (event->type() == QEvent::Show && watched->objectName() == "fmProgress" && !shown) {
      shown = true;
      auto* w = static_cast<QWidget*>(watched);
      title = w->windowTitle();
      flags = w->windowFlags();
      text = w->findChild<QLabel*>()->text();
      // Values set before the window shows are not recorded, and valueChanged comes only when the
      // value really changes.
      connect(w->findChild<QProgressBar*>(), &QProgressBar::valueChanged, this,
              [this](int v) { values.push_back(v); });
    }
    // Returning false passes the event on; true would swallow the Show.
    return false;
  }
};

// topLevelWidgets also lists hidden windows, so one that was closed but never deleted is still
// found.
bool ProgressWindowExists() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "fmProgress")
      return true;
  return false;
}

TEST_F(PackProgressTest, PackAllTablesEndsAt100AndCleansUp) {
  for (int i = 0; i < 50; ++i)
    AddFuel(1, 147000 + i, i);
  tables->DeleteFuelOfVehicle(1);
  const int32_t kept = AddVehicle("kept");
  tables->SetTablesActive(false);
  tables->kxdbnDataBase.Open(); // the caller opens the database and leaves the tables closed

  TProgressWatch watch;
  PackAllTablesShown(*tables);
  EXPECT_TRUE(watch.shown);
  EXPECT_EQ(watch.title, "Packing Tables");
  EXPECT_EQ(watch.text, "Please Wait.....");
  EXPECT_TRUE(watch.flags.testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(watch.flags.testFlag(Qt::CustomizeWindowHint));
  EXPECT_FALSE(watch.flags.testFlag(Qt::WindowCloseButtonHint));
  ASSERT_FALSE(watch.values.empty());
  EXPECT_EQ(watch.values.back(), 100);
  EXPECT_FALSE(ProgressWindowExists());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_FALSE(tables->kxdbnDataBase.Active());

  tables->SetTablesActive(true);
  EXPECT_EQ(tables->Count(rkFuel), 0);
  EXPECT_TRUE(tables->FindVehicle(kept));
}

TEST_F(PackProgressTest, PackFailureIsRaisedAndStillClosesAndFreesEverything) {
  tables->SetTablesActive(false);
  // A missing file is refused when its pack starts; a damaged one fails inside the pack and must
  // not pass for a packed table.
  const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
      {"missing", [](const fs::path& file) { fs::remove(file); }},
      {"damaged", [](const fs::path& file) {
         // The "missing" case ran first and removed the file, so this writes it anew with one
         // repeated byte.
         rovanta::test::WriteFileBytes(file, std::string(8192, '\x5A'));
       }}};
  for (const auto& [what, spoil] : cases) {
    SCOPED_TRACE(what);
    spoil(dir / "data" / "kxtbl107.FF2");
    // Needed in each round, because a failed pack leaves the database closed too.
    tables->kxdbnDataBase.Open();
    try {
      PackAllTablesShown(*tables);
      ADD_FAILURE() << "expected an engine error";
    } catch (const ff2::EEngineError& e) {
      // The message has to name the table file, so the user can tell which one failed.
      EXPECT_NE(std::string(e.what()).find("kxtbl107"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(ProgressWindowExists());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(tables->kxdbnDataBase.Active());
  }
}

} // namespace
