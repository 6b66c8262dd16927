// The main window on a small screen: every child window fits on it, a child that needs more room
// than the screen has is scrolled instead of pushing the window past the screen's edges, and the
// window comes back to its own size (or to what the next child needs) afterwards. The program runs
// on a folder of sample data, so that the lists and charts are as full as a person's.
//
// Run three times by CTest: on a screen of 1280 by 900 at 100% and at 150% (853 by 600 then), where
// every window must have all the room it needs, and at 150% on a screen of 800 by 800, where most
// windows must be scrolled.
#include "app/auMain.h"
#include "app/auPreferences.h"
#include "common/testLanguage.h"
#include "common/testSupport.h"
#include "common/vehicleTanks.h"
#include "core/auLanguage.h"
#include "core/auSettings.h"
#include "core/auLabelList.h"
#include "core/auTables.h"
#include "records/auFuel.h"
#include "tools/sampleData.h"
#include "widgets/TSlideContainer.h"
#include "widgets/TRovantaApplication.h"
#include "common/scriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTranslator>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using rovanta::test::HybridAndElectricCar;
using rovanta::test::StoreVehicleTanks;
using rovanta::test::TTempDir;

namespace {

std::string SizeText(const QSize& s) {
  return std::to_string(s.width()) + "x" + std::to_string(s.height());
}

// A child window that needs the given room and has a field in its far corner.
QWidget* ChildNeeding(const QSize& room, QLineEdit** cornerField = nullptr) {
  auto* child = new QWidget;
  child->setMinimumSize(room);
  auto* grid = new QGridLayout(child);
  grid->addWidget(new QLineEdit(child), 0, 0);
  auto* far = new QLineEdit(child);
  far->setObjectName(QStringLiteral("far"));
  grid->addWidget(far, 1, 1, Qt::AlignRight | Qt::AlignBottom);
  grid->setRowStretch(0, 1);
  grid->setColumnStretch(0, 1);
  if (cornerField)
    *cornerField = far;
  return child;
}

class WindowFitTest : public ::testing::Test {
protected:
  void SetUp() override {
    LastVehicleID = -1;
    TSampleOptions sample;
    sample.dataFolder = (folder / "data").string();
    sample.vehicles = 3;
    sample.fuel = 60;
    sample.service = 20;
    sample.seed = 3;
    sample.today = QDateToDayNumber(QDate(2024, 6, 15));
    WriteSampleData(sample);
    main = std::make_unique<TfmMain>(QString::fromStdString(folder.str()));
    main->fmContainer->SetAnimationEnabled(false);
    main->SetDueRemindersFactory([](QWidget*) { return std::unique_ptr<IDueReminders>(); });
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    QCoreApplication::processEvents();
  }
  void TearDown() override { main.reset(); }

  QRect Available() const { return main->screen()->availableGeometry(); }

  void Run(QAction* command) {
    RunGuarded([command] { command->trigger(); });
    Settle();
  }
  static void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

  bool Scrolled() const {
    return main->fmContainer->HorizontalScrollBar()->isVisible() ||
           main->fmContainer->VerticalScrollBar()->isVisible();
  }

  // The window is on the screen whole, and the child's room is all the container's or, where the
  // screen is too small for it, reached through the scroll bars.
  void ExpectFitsOnScreen(const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_TRUE(Available().contains(main->frameGeometry()))
        << "window " << SizeText(main->frameGeometry().size()) << " on a screen of "
        << SizeText(Available().size());
    QWidget* child = main->CurrentChild();
    if (!child)
      return;
    const QSize need = child->minimumSizeHint().expandedTo(child->minimumSize());
    const QSize room = main->fmContainer->size();
    const bool fits = need.width() <= room.width() && need.height() <= room.height();
    EXPECT_EQ(Scrolled(), !fits) << "the child needs " << SizeText(need) << " of "
                                 << SizeText(room);
    if (fits) {
      EXPECT_EQ(child->geometry(), main->fmContainer->rect()) << "the child fills the container";
    } else {
      EXPECT_GE(child->width(), need.width()) << "the child is never squeezed below its need";
      EXPECT_GE(child->height(), need.height()) << "the child is never squeezed below its need";
    }
  }

  TTempDir folder;
  TScriptedDialogs dialogs;
  std::unique_ptr<TfmMain> main;
};

TEST_F(WindowFitTest, EveryWindowFitsOnTheScreenAndTheMainWindowComesBackToItsOwnSize) {
  const QSize own = main->size();
  std::vector<QAction*> commands;
  for (QAction* command : main->Commands())
    if (command != main->ActionList1.actWindow)
      commands.push_back(command);
  commands.push_back(main->actImport);
  commands.push_back(main->actExport);
  // From 1280 by 900 at 150% on, every window has all the room it needs, without scrolling.
  const bool roomy = Available().width() >= 850 && Available().height() >= 600;
  for (QAction* command : commands) {
    const std::string name = command->objectName().toStdString();
    Run(command);
    ASSERT_NE(main->CurrentChild(), nullptr) << name;
    ExpectFitsOnScreen(name);
    if (roomy) {
      EXPECT_FALSE(Scrolled()) << name << " needs "
                               << SizeText(main->CurrentChild()->minimumSizeHint());
    }
    main->actWindow();
    Settle();
    EXPECT_EQ(main->size(), own) << "after " << name;
  }
  EXPECT_TRUE(dialogs.asked.empty()) << dialogs.Errors().join('\n').toStdString();
}

// The fuel window shows more fields for a vehicle of two tanks, and most for an electric tank's
// charge: it fits with each of them, every tank picked.
TEST_F(WindowFitTest, TheFuelWindowFitsWithEachTankOfAVehicleOfTwoAndOfAnElectricCar) {
  const QSize own = main->size();
  for (const TVehicleTanks& tanks : HybridAndElectricCar()) {
    const int32_t vehicle = VehicleList.front().InternalID;
    StoreVehicleTanks(*fmTables, vehicle, tanks);
    LastVehicleID = vehicle;
    Run(main->ActionList1.actFuel);
    auto* fuel = qobject_cast<TfmFuel*>(main->CurrentChild());
    ASSERT_NE(fuel, nullptr);
    fuel->btnNew->click();
    for (int tank = tanks.Count(); tank >= 1; --tank) {
      const std::string name =
          "fuel window, " + std::to_string(tanks.Count()) + " tanks, tank " + std::to_string(tank);
      fuel->cbTank->setCurrentIndex(tank - 1);
      ASSERT_EQ(fuel->PickedTank(), tank);
      // The fields shown ask the child's layout, and that the container, for other room.
      Settle();
      Settle();
      ExpectFitsOnScreen(name);
      if (Available().width() >= 850 && Available().height() >= 600) {
        EXPECT_FALSE(Scrolled()) << name << " needs "
                                 << SizeText(main->CurrentChild()->minimumSizeHint());
      }
    }
    fuel->btnUndo->click();
    main->actWindow();
    Settle();
    EXPECT_EQ(main->size(), own);
  }
  EXPECT_TRUE(dialogs.asked.empty()) << dialogs.Errors().join('\n').toStdString();
}

TEST_F(WindowFitTest, AChildLargerThanTheScreenIsScrolledAndTheWindowShrinksBackAfterIt) {
  const QSize own = main->size();
  QLineEdit* far = nullptr;
  main->fmContainer->ShowChild(ChildNeeding(QSize(1500, 1200), &far));
  Settle();
  ExpectFitsOnScreen("a child of 1500x1200");
  EXPECT_TRUE(main->fmContainer->HorizontalScrollBar()->isVisible());
  EXPECT_TRUE(main->fmContainer->VerticalScrollBar()->isVisible());
  EXPECT_LE(main->minimumSizeHint().width(), Available().width());
  EXPECT_LE(main->minimumSizeHint().height(), Available().height());

  // The field in the far corner, reached by the keyboard, is scrolled into sight.
  far->setFocus(Qt::TabFocusReason);
  Settle();
  const QRect seen(QPoint(0, 0), main->fmContainer->size() -
                                     QSize(main->fmContainer->VerticalScrollBar()->width(),
                                           main->fmContainer->HorizontalScrollBar()->height()));
  EXPECT_TRUE(seen.contains(QRect(far->mapTo(main->fmContainer, QPoint(0, 0)), far->size())));

  // The next child needs less than the window's own size: the window shrinks back to it.
  main->fmContainer->ShowChild(ChildNeeding(QSize(200, 150)));
  Settle();
  EXPECT_FALSE(Scrolled());
  EXPECT_EQ(main->size(), own);
  EXPECT_EQ(main->CurrentChild()->pos(), QPoint(0, 0));

  // One that needs somewhat more than the own size but fits on the screen gets just that.
  const QSize around = main->size() - main->fmContainer->size();
  const QSize wanted =
      (Available().size() - around - QSize(40, 40)).expandedTo(own - around + QSize(10, 10));
  main->fmContainer->ShowChild(ChildNeeding(wanted));
  Settle();
  ExpectFitsOnScreen("a child a little larger than the window");
  if (!Scrolled()) {
    EXPECT_EQ(main->fmContainer->size(), wanted.expandedTo(own - around));
  }
  main->fmContainer->CloseChild();
  Settle();
  EXPECT_EQ(main->size(), own) << "the empty window takes its own size again";
  EXPECT_FALSE(Scrolled());
}

TEST_F(WindowFitTest, TheSizeThePersonGivesTheWindowIsTheOneItComesBackTo) {
  const QSize own = main->size();
  // Dragged by its frame: the window system resizes it.
  const QSize dragged = (own - QSize(20, 20)).expandedTo(main->minimumSizeHint());
  main->windowHandle()->resize(dragged);
  Settle();
  ASSERT_EQ(main->size(), dragged);
  EXPECT_EQ(main->OwnSize(), dragged);

  main->fmContainer->ShowChild(ChildNeeding(QSize(1500, 1200)));
  Settle();
  EXPECT_NE(main->size(), dragged);
  EXPECT_EQ(main->OwnSize(), dragged) << "growing for a child is not the person's choice";
  main->fmContainer->CloseChild();
  Settle();
  EXPECT_EQ(main->size(), dragged);
}

} // namespace

// The preferences dialog on the screen whole in every language, its captions uncut and its
// wrapped notes given the lines they need.
TEST_F(WindowFitTest, ThePreferencesFitInEveryLanguage) {
  const QString translations = TranslationsFolder(QCoreApplication::applicationDirPath());
  for (const TInterfaceLanguage& language : InterfaceLanguages()) {
    SCOPED_TRACE(language.code.toStdString());
    ASSERT_TRUE(InstallTranslations(language.code, translations));
    {
      TfmPreferences preferences(SettingsFileIn(QString::fromStdString(folder.str())), main.get());
      preferences.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&preferences));
      Settle();
      EXPECT_TRUE(Available().contains(preferences.frameGeometry()))
          << "dialog " << SizeText(preferences.frameGeometry().size()) << " on a screen of "
          << SizeText(Available().size());
      for (QLabel* label : preferences.findChildren<QLabel*>()) {
        const std::string text = label->text().toStdString();
        if (label->wordWrap())
          EXPECT_GE(label->height(), label->heightForWidth(label->width())) << text;
        else
          EXPECT_GE(label->width(), label->sizeHint().width()) << text;
      }
      for (QComboBox* field : {preferences.cbLanguage, preferences.cbEconUnit})
        EXPECT_GE(field->width(), field->minimumSizeHint().width());
    }
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
  }
}
