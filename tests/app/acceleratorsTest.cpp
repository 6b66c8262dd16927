// Keyboard accelerators: in every window of the program no two controls a person can reach at
// the same time answer the same Alt+letter. Two that do make the key only move the focus between
// them (or between a label and a menu of the menu bar) and press nothing. The main window is
// walked with each of its child windows in it, the menu bar's titles counting with the child's
// controls; every menu is checked on its own, and so is each dialog.
#include "app/auMain.h"
#include "app/auPreferences.h"
#include "core/auLanguage.h"
#include "common/testLanguage.h"
#include "common/testSupport.h"
#include "common/vehicleTanks.h"
#include "core/auLabelList.h"
#include "core/auSettings.h"
#include "core/auTables.h"
#include "maintenance/auLHA.h"
#include "maintenance/auProgress.h"
#include "records/auAccessory.h"
#include "records/auFuel.h"
#include "records/auRecordWindow.h"
#include "reminders/audlgdonereminder.h"
#include "reminders/audlgedreminder.h"
#include "reminders/auShowReminder.h"
#include "reports/auPreview.h"
#include "tools/sampleData.h"
#include "widgets/THelpViewer.h"
#include "widgets/TRovantaApplication.h"
#include "widgets/TSlideContainer.h"
#include "common/scriptedDialogs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QAction>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTranslator>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using rovanta::test::HybridAndElectricCar;
using rovanta::test::StoreVehicleTanks;
using rovanta::test::TTempDir;

// What carries an accelerator. The main window's container lets the buttons of its child window
// come before the menu bar's titles, so those two may share a letter; nothing else may.
enum class TCarrier { MenuTitle, ChildButton, Other };

struct TAccelerator {
  QString what; // button "&Save"
  TCarrier carrier;
};

// Each accelerator of a window by its key.
using TAccelerators = std::multimap<QString, TAccelerator>;

void Add(TAccelerators& found, const QString& text, const QString& what,
         TCarrier carrier = TCarrier::Other) {
  const QKeySequence key = QKeySequence::mnemonic(text);
  if (!key.isEmpty())
    found.emplace(key.toString(QKeySequence::PortableText),
                  TAccelerator{what + QStringLiteral(" \"") + text + u'"', carrier});
}

// What answers an Alt+letter in the window as it is shown now: the menu bar's titles, buttons,
// labels that lead to a control, group titles and tabs. Hidden controls and those of another
// window (a dialog it owns) answer nothing.
TAccelerators AcceleratorsOf(QWidget* window) {
  TAccelerators found;
  if (auto* main = qobject_cast<QMainWindow*>(window); main && main->menuWidget())
    for (QAction* menu : main->menuBar()->actions())
      if (menu->isVisible() && !menu->isSeparator())
        Add(found, menu->text(), QStringLiteral("menu"), TCarrier::MenuTitle);
  const auto* container = window->findChild<TSlideContainer*>();
  const QWidget* child = container ? container->CurrentChild() : nullptr;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->window() != window || !w->isVisibleTo(window))
      continue;
    if (auto* button = qobject_cast<QAbstractButton*>(w))
      Add(found, button->text(), QStringLiteral("button"),
          child && child->isAncestorOf(button) ? TCarrier::ChildButton : TCarrier::Other);
    else if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
      Add(found, label->text(), QStringLiteral("label"));
    else if (auto* group = qobject_cast<QGroupBox*>(w))
      Add(found, group->title(), QStringLiteral("group"));
    else if (auto* tabs = qobject_cast<QTabBar*>(w))
      for (int i = 0; i < tabs->count(); ++i)
        if (tabs->isTabVisible(i))
          Add(found, tabs->tabText(i), QStringLiteral("tab"));
  }
  return found;
}

// The clashes, one line each: "Alt+H: label "C&hart", button "&Help"".
QStringList Clashes(const TAccelerators& found) {
  QStringList lines;
  for (auto at = found.begin(); at != found.end();) {
    const auto [first, last] = found.equal_range(at->first);
    int menus = 0, controls = 0, others = 0;
    QStringList holders;
    for (auto i = first; i != last; ++i) {
      holders << i->second.what;
      menus += i->second.carrier == TCarrier::MenuTitle;
      controls += i->second.carrier != TCarrier::MenuTitle;
      others += i->second.carrier == TCarrier::Other;
    }
    if (menus > 1 || controls > 1 || (menus > 0 && others > 0))
      lines << at->first + QStringLiteral(": ") + holders.join(QStringLiteral(", "));
    at = last;
  }
  return lines;
}

void ExpectNoClash(QWidget* window, const QString& where) {
  const QStringList clashes = Clashes(AcceleratorsOf(window));
  EXPECT_TRUE(clashes.isEmpty()) << where.toStdString() << ":\n"
                                 << clashes.join(u'\n').toStdString();
}

// A menu and the menus under it: the entries of each one answer their letters apart.
void ExpectNoClashInMenu(QMenu* menu, const QString& where) {
  TAccelerators found;
  for (QAction* entry : menu->actions()) {
    if (!entry->isVisible() || entry->isSeparator())
      continue;
    Add(found, entry->text(), QStringLiteral("entry"));
    if (entry->menu())
      ExpectNoClashInMenu(entry->menu(), where + QStringLiteral(" > ") + entry->text());
  }
  const QStringList clashes = Clashes(found);
  EXPECT_TRUE(clashes.isEmpty()) << where.toStdString() << ":\n"
                                 << clashes.join(u'\n').toStdString();
}

void ExpectNoClashInMenus(QMainWindow* window, const QString& where) {
  for (QAction* title : window->menuBar()->actions())
    if (title->menu())
      ExpectNoClashInMenu(title->menu(), where + QStringLiteral(" menu ") + title->text());
}

class AcceleratorsTest : public ::testing::Test {
protected:
  void SetUp() override { LastVehicleID = -1; }
  void TearDown() override { main.reset(); }

  void Open(bool withVehicles) {
    if (withVehicles) {
      TSampleOptions sample;
      sample.dataFolder = (folder / "data").string();
      sample.vehicles = 2;
      sample.fuel = 12;
      sample.service = 6;
      sample.seed = 4;
      WriteSampleData(sample);
    }
    main = std::make_unique<TfmMain>(QString::fromStdString(folder.str()));
    main->fmContainer->SetAnimationEnabled(false);
    main->SetDueRemindersFactory([](QWidget*) { return nullptr; });
    main->show();
    QCoreApplication::processEvents();
  }

  void Run(QAction* command) {
    RunGuarded([command] { command->trigger(); });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

  std::vector<QAction*> EveryCommand() const {
    const auto commands = main->Commands();
    std::vector<QAction*> all(commands.begin(), commands.end());
    all.push_back(main->actImport);
    all.push_back(main->actExport);
    return all;
  }

  TTempDir folder;
  TScriptedDialogs dialogs;
  std::unique_ptr<TfmMain> main;
};

TEST_F(AcceleratorsTest, TheMainWindowWithEachChildWindowAndEveryMenu) {
  Open(false);
  // The first-start guide lies in the empty container.
  ExpectNoClash(main.get(), QStringLiteral("main window, first-start guide"));
  ExpectNoClashInMenus(main.get(), QStringLiteral("main window"));
  main.reset();

  Open(true);
  ExpectNoClash(main.get(), QStringLiteral("main window, no child"));
  for (QAction* command : EveryCommand()) {
    if (command == main->ActionList1.actWindow)
      continue;
    Run(command);
    QWidget* child = main->CurrentChild();
    ASSERT_NE(child, nullptr) << command->objectName().toStdString() << "\n"
                              << dialogs.Errors().join(u'\n').toStdString();
    ExpectNoClash(main.get(), child->objectName());
    // A record window shows the same controls while it edits; New may bring others in.
    if (auto* record = qobject_cast<TfmRecordWindow*>(child); record && record->btnNew) {
      record->btnNew->click();
      ExpectNoClash(main.get(), child->objectName() + QStringLiteral(" after New"));
      record->btnUndo->click();
    }
  }
  EXPECT_TRUE(dialogs.Errors().isEmpty()) << dialogs.Errors().join(u'\n').toStdString();
}

// The fuel window of a vehicle of two tanks and of an electric car shows the tank, the grade and
// the battery's charge: none of them takes a letter another control answers.
TEST_F(AcceleratorsTest, TheFuelWindowWithEachTankOfAVehicleOfTwoAndOfAnElectricCar) {
  Open(true);
  for (const TVehicleTanks& tanks : HybridAndElectricCar()) {
    const int32_t vehicle = VehicleList.front().InternalID;
    StoreVehicleTanks(*fmTables, vehicle, tanks);
    LastVehicleID = vehicle;
    Run(main->ActionList1.actFuel);
    auto* fuel = qobject_cast<TfmFuel*>(main->CurrentChild());
    ASSERT_NE(fuel, nullptr);
    fuel->btnNew->click();
    for (int tank = 1; tank <= tanks.Count(); ++tank) {
      fuel->cbTank->setCurrentIndex(tank - 1);
      ExpectNoClash(main.get(),
                    QStringLiteral("fuel window, %1 tanks, tank %2").arg(tanks.Count()).arg(tank));
    }
    fuel->btnUndo->click();
    main->actWindow();
  }
  EXPECT_TRUE(dialogs.Errors().isEmpty()) << dialogs.Errors().join(u'\n').toStdString();
}

TEST_F(AcceleratorsTest, EveryDialog) {
  Open(true);
  const std::pair<const char*, std::function<QWidget*()>> dialogsToCheck[] = {
      {"preferences", [] { return new TfmPreferences(SettingsFilePath(*fmTables)); }},
      {"accessories", [] { return new TfmAccessories; }},
      {"reminder editor", [] { return new TdlgEditReminders; }},
      {"reminder done",
       [] {
         TReminderRecord reminder;
         reminder.RemindText = "Oil change";
         return new TdlgDoneReminder(reminder, TUnits(), 1000);
       }},
      {"due reminders", [] { return new TfmShowReminder; }},
      {"backup progress", [] { return new Tfmlha; }},
      {"pack progress", [] { return new TfmProgress; }},
      {"help", [] { return new THelpViewer; }},
      {"report preview", [] { return new TfmPreview; }},
  };
  for (const auto& [name, make] : dialogsToCheck) {
    std::unique_ptr<QWidget> dialog(make());
    dialog->show();
    QCoreApplication::processEvents();
    // A dialog of tabs: each page shows on its own.
    const auto tabs = dialog->findChildren<QTabWidget*>();
    if (tabs.isEmpty()) {
      ExpectNoClash(dialog.get(), QString::fromLatin1(name));
    } else {
      for (QTabWidget* pages : tabs)
        for (int i = 0; i < pages->count(); ++i) {
          pages->setCurrentIndex(i);
          ExpectNoClash(dialog.get(),
                        QString::fromLatin1(name) + QStringLiteral(", page ") + pages->tabText(i));
        }
    }
    if (auto* window = qobject_cast<QMainWindow*>(dialog.get()); window && window->menuWidget())
      ExpectNoClashInMenus(window, QString::fromLatin1(name));
  }
}

// The windows whose texts are translated keep their letters apart in every language.
TEST_F(AcceleratorsTest, TranslatedDialogsInEveryLanguage) {
  Open(true);
  const QString translations = TranslationsFolder(QCoreApplication::applicationDirPath());
  for (const TInterfaceLanguage& language : InterfaceLanguages()) {
    ASSERT_TRUE(InstallTranslations(language.code, translations));
    {
      TfmPreferences preferences(SettingsFilePath(*fmTables));
      preferences.show();
      QCoreApplication::processEvents();
      ExpectNoClash(&preferences, QStringLiteral("preferences in ") + language.name);
    }
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
  }
}

} // namespace
