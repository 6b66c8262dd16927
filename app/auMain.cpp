#include "app/auMain.h"

#include "app/auAbout.h"
#include "app/auHome.h"
#include "app/auPreferences.h"
#include "app/auWelcome.h"
#include "charts/auChartsWindow.h"
#include "exchange/exImportWindow.h"
#include "labels/auEditLabels.h"
#include "maintenance/auBackup.h"
#include "maintenance/auPackTables.h"
#include "maintenance/auRestore.h"
#include "maintenance/auRestoreFiles.h"
#include "reports/auFuelRpts.h"
#include "reports/auServiceRpts.h"
#include "reports/auVehicleRpts.h"
#include "core/auLabelList.h"
#include "core/auSchema.h"
#include "core/auSettings.h"
#include "core/auTools.h"
#include "core/auTables.h"
#include "records/auFuel.h"
#include "records/auInsurance.h"
#include "records/auPurchase.h"
#include "records/auService.h"
#include "records/auVehicleInfo.h"
#include "reminders/auReminders.h"
#include "widgets/TEnterNavigator.h"
#include "widgets/THelp.h"
#include "widgets/TRovantaApplication.h"
#include "widgets/TSlideContainer.h"
#include "widgets/dialogService.h"
#include "widgets/guardedConnect.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QToolBar>
#include <filesystem>

TfmMain* fmMain = nullptr;

namespace {

const char* const noVehicleText =
    QT_TRANSLATE_NOOP("TfmMain", "You must enter a Vehicle. Select Vehicle|Add/Edit Vehicle");
const char* const childEditingText =
    QT_TRANSLATE_NOOP("TfmMain", "Click Undo or Save your changes in order to close");
const char* const helpFileName = "Rovanta.hlp";

constexpr int kWidth = 667;
constexpr int kHeight = 510;
constexpr int kTransitionMs = 600;

// The first control of the child in tab order that can take the focus from the keyboard (a text
// with a link is no control), unless the child has put the focus on one of its controls itself:
// somewhere else than where it was left when the child came in (a focused control of the window
// before hands the focus on along the tab order as it goes).
void FocusFirstControl(QWidget* child, const QWidget* leftAtShow) {
  QWidget* now = child->window()->focusWidget();
  if (now != leftAtShow && child->isAncestorOf(now))
    return;
  for (QWidget* w = child->nextInFocusChain(); w && w != child; w = w->nextInFocusChain()) {
    if (!child->isAncestorOf(w) || !w->isEnabled() || !w->isVisibleTo(child) ||
        !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() || qobject_cast<QLabel*>(w))
      continue;
    w->setFocus(Qt::TabFocusReason);
    return;
  }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Creation and destruction

TfmMain::TfmMain(const QString& folder, const QString& helpAt, QWidget* parent)
    : QMainWindow(parent),
      programFolder(folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder),
      helpFolder(helpAt.isEmpty() ? programFolder : helpAt), dueReminders(&CreateDueReminders) {
  setObjectName(QStringLiteral("fmMain"));
  setWindowTitle(QStringLiteral("Rovanta"));

  ToolBar1 = new QToolBar(this);
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  ToolBar1->setMovable(false);
  ToolBar1->setFloatable(false);
  ToolBar1->setFixedHeight(8);
  ToolBar1->toggleViewAction()->setVisible(false);
  addToolBar(Qt::TopToolBarArea, ToolBar1);
  setContextMenuPolicy(Qt::NoContextMenu);

  fmContainer = new TSlideContainer(this);
  fmContainer->setObjectName(QStringLiteral("fmContainer"));
  fmContainer->SetDuration(kTransitionMs);
  setCentralWidget(fmContainer);

  CreateCommands();
  CreateMenu();
  ConnectCommands();
  connect(fmContainer, &TSlideContainer::childChanged, this, [this] { FitToChild(); });
  // F1 opens the help topic of the control that has the focus, or of the nearest control around it
  // that has one; open menus answer F1 themselves (eventFilter).
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  help->setContext(Qt::WindowShortcut);
  ConnectGuarded(help, &QShortcut::activated, this, [this] { ShowFocusHelp(); });
  TEnterNavigator::PressButtonsOnEnter();

  ownSize = QSize(kWidth, kHeight);
  resize(ownSize.boundedTo(RoomOnScreen()));
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame(QPoint(0, 0), size());
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }

  fmMain = this;
  SetMainHost(this);
  try {
    FormCreate();
  } catch (...) {
    // The window never comes to life: leave nothing open behind it.
    FreeLabelList();
    FreeVehicleList();
    tables.reset();
    SetMainHost(nullptr);
    fmMain = nullptr;
    throw;
  }
  MarkActiveCommand(nullptr);
  // Made once the vehicles are cached: they decide whether it shows.
  fmWelcome = new TfmWelcome(fmContainer);
  QPushButton* addFirst =
      fmWelcome->AddCommand(ActionList1.actInfoVehicle, tr("&Add Your First Vehicle"));
  // With no vehicle yet there is nothing to pick: the window opens on a new one.
  ConnectGuarded(addFirst, &QPushButton::clicked, this, [this] { StartNewVehicle(); });
  fmWelcome->AddCommand(actImport, tr("&Import Records from Another Program"));
  fmHome = new TfmHome(fmContainer,
                       {ActionList1.actFuel, ActionList1.actService, ActionList1.actCharts});
}

TfmMain::~TfmMain() {
  // The child's close step may still use the tables, so it runs, and the children go, while they
  // are open. A child replaced a moment ago may still be waiting for its deferred delete.
  try {
    CloseStepOfChild();
  } catch (...) {
    // Nothing is left to show the error in; the cached lists go with the tables anyway.
  }
  const auto children = fmContainer->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* child : children)
    delete child;
  FormDestroy();
  if (MainHost() == this)
    SetMainHost(nullptr);
  if (fmMain == this)
    fmMain = nullptr;
}

void TfmMain::FormCreate() {
  // A new installation has no data folder yet; an existing one is never touched here, so a
  // missing table file shows up as an error when the tables are opened.
  CreateDataOnNewInstallation(std::filesystem::path(programFolder.toStdString()));
  // A restore cut short while it replaced the table files is finished before they are opened.
  // While one cannot be finished the folder holds table files of two sets: none is opened.
  const std::string dataFolder = programFolder.toStdString() + "/data";
  FinishInterruptedRestore(dataFolder);
  if (RestoreMarkerRemains(dataFolder))
    throw ERovanta(UnfinishedRestoreMessage(dataFolder, TUnfinishedRestore::AtStart));
  tables = std::make_unique<TfmTables>(programFolder.toStdString());
  if (!tables->OpenDatabase())
    throw ERovanta(tr("Data Files not found"));
  tables->SetTablesActive(true);
  LoadVehicleList();
  const QFileInfo help(QDir(helpFolder), QString::fromLatin1(helpFileName));
  THelp::SetHelpFile(help.absoluteFilePath());
  LoadLabelList();
}

void TfmMain::FormDestroy() {
  FreeLabelList();
  FreeVehicleList();
  tables.reset();
}

// ---------------------------------------------------------------------------------------------
// Commands and menu

void TfmMain::CreateCommands() {
  struct TDef {
    QAction* TActionList::*member;
    const char* name;
    const char* caption;
  };
  static const TDef defs[kCommandCount] = {
      {&TActionList::actInfoVehicle, "actInfoVehicle", QT_TR_NOOP("&Add/Edit Vehicle")},
      {&TActionList::actWindow, "actWindow", QT_TR_NOOP("&Close")},
      {&TActionList::actPurchase, "actPurchase", QT_TR_NOOP("&Purchase Information")},
      {&TActionList::actInsurance, "actInsurance", QT_TR_NOOP("&Insurance Information")},
      {&TActionList::actFuel, "actFuel", QT_TR_NOOP("&Fuel Purchases")},
      {&TActionList::actService, "actService", QT_TR_NOOP("&Service Information")},
      {&TActionList::actVehicleRpts, "actVehicleRpts", QT_TR_NOOP("&Vehicle Information")},
      {&TActionList::actFuelRpts, "actFuelRpts", QT_TR_NOOP("&Fuel")},
      {&TActionList::actServiceRpts, "actServiceRpts", QT_TR_NOOP("&Service")},
      {&TActionList::actAccessory, "actAccessory", QT_TR_NOOP("&Accessory")},
      {&TActionList::actAbout, "actAbout", QT_TR_NOOP("&About")},
      {&TActionList::actAgent, "actAgent", QT_TR_NOOP("A&gent")},
      {&TActionList::actCarrier, "actCarrier", QT_TR_NOOP("&Carrier")},
      {&TActionList::actDriver, "actDriver", QT_TR_NOOP("&Driver")},
      {&TActionList::actPFrom, "actPFrom", QT_TR_NOOP("&Purchased From")},
      {&TActionList::actItems, "actItems", QT_TR_NOOP("Service &Items")},
      {&TActionList::actStates, "actStates", QT_TR_NOOP("&States")},
      {&TActionList::actStation, "actStation", QT_TR_NOOP("S&tation")},
      {&TActionList::actTech, "actTech", QT_TR_NOOP("Tec&hnician")},
      {&TActionList::actMake, "actMake", QT_TR_NOOP("&Vehicle Make")},
      {&TActionList::actModel, "actModel", QT_TR_NOOP("Vehicle M&odel")},
      {&TActionList::actYears, "actYears", QT_TR_NOOP("&Years")},
      {&TActionList::actReminder, "actReminder", QT_TR_NOOP("&Manage")},
      {&TActionList::actPackTables, "actPackTables", QT_TR_NOOP("&Pack Tables")},
      {&TActionList::actRestore, "actRestore", QT_TR_NOOP("&Restore Data")},
      {&TActionList::actBackup, "actBackup", QT_TR_NOOP("&Backup Data")},
      {&TActionList::actCharts, "actCharts", QT_TR_NOOP("&Charts")},
      {&TActionList::actGrades, "actGrades", QT_TR_NOOP("&Fuel Grades")},
  };
  for (const TDef& def : defs) {
    auto* action = new QAction(tr(def.caption), this);
    action->setObjectName(QString::fromLatin1(def.name));
    ActionList1.*def.member = action;
  }
  actImport = new QAction(tr("&Import..."), this);
  actImport->setObjectName(QStringLiteral("actImport"));
  actExport = new QAction(tr("E&xport..."), this);
  actExport->setObjectName(QStringLiteral("actExport"));
}

std::array<QAction*, TfmMain::kCommandCount> TfmMain::Commands() const {
  const TActionList& a = ActionList1;
  return {a.actInfoVehicle, a.actWindow,      a.actPurchase, a.actInsurance,   a.actFuel,
          a.actService,     a.actVehicleRpts, a.actFuelRpts, a.actServiceRpts, a.actAccessory,
          a.actAbout,       a.actAgent,       a.actCarrier,  a.actDriver,      a.actPFrom,
          a.actItems,       a.actStates,      a.actStation,  a.actTech,        a.actMake,
          a.actModel,       a.actYears,       a.actReminder, a.actPackTables,  a.actRestore,
          a.actBackup,      a.actCharts,      a.actGrades};
}

QMenu* TfmMain::AddMenu(const char* name, const QString& caption, int helpContext) {
  QMenu* menu = MainMenu1->addMenu(caption);
  menu->setObjectName(QString::fromLatin1(name));
  if (helpContext > 0) {
    menu->setProperty("helpContext", helpContext);
    menu->installEventFilter(this);
  }
  return menu;
}

// A menu entry of its own, bound to a command: it follows the command's caption and enabled state
// and runs the command when chosen.
QAction* TfmMain::AddEntry(QMenu* menu, const char* name, QAction* command) {
  auto* entry = new QAction(command->text(), menu);
  entry->setObjectName(QString::fromLatin1(name));
  auto follow = [entry, command] {
    entry->setText(command->text());
    entry->setEnabled(command->isEnabled());
  };
  follow();
  connect(command, &QAction::changed, entry, follow);
  connect(entry, &QAction::triggered, command, [command] { command->trigger(); });
  menu->addAction(entry);
  return entry;
}

void TfmMain::CreateMenu() {
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  const TActionList& a = ActionList1;

  QMenu* file = AddMenu("File1", tr("&File"), 0);
  AddEntry(file, "Import1", actImport);
  AddEntry(file, "Export1", actExport);
  file->addSeparator();
  Preferences1 = file->addAction(tr("&Preferences..."));
  Preferences1->setObjectName(QStringLiteral("Preferences1"));
  ConnectGuarded(Preferences1, &QAction::triggered, this, [this] { ShowPreferences(); });
  file->addSeparator();
  Exit1 = file->addAction(tr("&Exit"));
  Exit1->setObjectName(QStringLiteral("Exit1"));
  ConnectGuarded(Exit1, &QAction::triggered, this, [this] { close(); });

  QMenu* vehicle = AddMenu("Vehicle1", tr("&Vehicle"), 4);
  AddEntry(vehicle, "GeneralInfo1", a.actInfoVehicle);
  AddEntry(vehicle, "GasPurchase1", a.actFuel);
  AddEntry(vehicle, "Insurance2", a.actInsurance);
  AddEntry(vehicle, "Purchase1", a.actPurchase);
  AddEntry(vehicle, "Service1", a.actService);

  QMenu* labels = AddMenu("Labels1", tr("&Labels"), 120);
  AddEntry(labels, "Accessories1", a.actAccessory);
  AddEntry(labels, "Agent1", a.actAgent);
  AddEntry(labels, "Carrier1", a.actCarrier);
  AddEntry(labels, "Driver1", a.actDriver);
  AddEntry(labels, "FuelGrades1", a.actGrades);
  AddEntry(labels, "PurchasedFrom1", a.actPFrom);
  AddEntry(labels, "ServiceItems1", a.actItems);
  AddEntry(labels, "States1", a.actStates);
  AddEntry(labels, "Station1", a.actStation);
  AddEntry(labels, "Technician1", a.actTech);
  AddEntry(labels, "VehicleMake1", a.actMake);
  AddEntry(labels, "VehicleModel1", a.actModel);
  AddEntry(labels, "Years1", a.actYears);

  QMenu* reports = AddMenu("Reports1", tr("&Reports"), 105);
  AddEntry(reports, "Fuel1", a.actFuelRpts);
  AddEntry(reports, "Service2", a.actServiceRpts);
  AddEntry(reports, "VehicleInformation1", a.actVehicleRpts);
  AddEntry(reports, "Charts1", a.actCharts);

  QMenu* reminders = AddMenu("Reminders1", tr("R&eminders"), 0);
  AddEntry(reminders, "Reminders2", a.actReminder);

  QMenu* tools = AddMenu("Tools1", tr("&Tools"), 0);
  AddEntry(tools, "RebuildData1", a.actPackTables);
  AddEntry(tools, "BackupData1", a.actBackup);
  AddEntry(tools, "RestoreData1", a.actRestore);

  QMenu* window = AddMenu("Window1", tr("&Window"), 0);
  AddEntry(window, "Close1", a.actWindow);

  QMenu* help = AddMenu("Help1", tr("&Help"), 0);
  Contents1 = help->addAction(tr("&Contents"));
  Contents1->setObjectName(QStringLiteral("Contents1"));
  ConnectGuarded(Contents1, &QAction::triggered, this, [this] { ShowHelpContents(); });
  AddEntry(help, "About1", a.actAbout);
}

void TfmMain::ConnectCommands() {
  const TActionList& a = ActionList1;
  // An error ends the command here and is shown as the application shows every error; it must
  // not travel back through the menu that ran the command.
  auto on = [this](QAction* command, void (TfmMain::*handler)()) {
    ConnectGuarded(command, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
  };
  on(a.actInfoVehicle, &TfmMain::ShowVehicleInfo);
  on(a.actWindow, &TfmMain::actWindow);
  on(a.actPurchase, &TfmMain::ShowPurchase);
  on(a.actInsurance, &TfmMain::ShowInsurance);
  on(a.actFuel, &TfmMain::ShowFuel);
  on(a.actService, &TfmMain::ShowService);
  on(a.actVehicleRpts, &TfmMain::ShowVehicleReports);
  on(a.actFuelRpts, &TfmMain::ShowFuelReports);
  on(a.actServiceRpts, &TfmMain::ShowServiceReports);
  on(a.actCharts, &TfmMain::ShowCharts);
  on(a.actAbout, &TfmMain::ShowAbout);
  on(a.actReminder, &TfmMain::ShowReminders);
  on(a.actPackTables, &TfmMain::ShowPackTables);
  on(a.actRestore, &TfmMain::ShowRestore);
  on(a.actBackup, &TfmMain::ShowBackup);
  on(actImport, &TfmMain::ShowImport);
  on(actExport, &TfmMain::ShowExport);

  const std::pair<QAction*, TLabelKind> labelCommands[] = {
      {a.actModel, lkModel},         {a.actMake, lkMake},           {a.actYears, lkYear},
      {a.actDriver, lkDriver},       {a.actPFrom, lkPurchasedFrom}, {a.actStates, lkState},
      {a.actAccessory, lkAccessory}, {a.actAgent, lkAgent},         {a.actCarrier, lkCarrier},
      {a.actStation, lkStation},     {a.actTech, lkTechnician},     {a.actItems, lkServiceItem},
      {a.actGrades, lkFuelGrade},
  };
  for (const auto& [command, kind] : labelCommands) {
    ConnectGuarded(command, &QAction::triggered, this,
                   [this, command = command, kind = kind] { ShowLabelEditor(command, kind); });
  }
}

void TfmMain::MarkActiveCommand(QAction* command) {
  const auto commands = Commands();
  for (size_t i = 0; i < commands.size(); ++i)
    remembered[i] = commands[i] != command;
  // "Close" makes sense only while there is something to close; what is remembered for it is
  // what it is set to here, so that unlocking never offers it with the container empty.
  remembered[1] = CurrentChild() != nullptr;
  // While a child edits, its lock stays: the flags wait for SetCommandsEnabled(true), or another
  // command could replace the child and lose its unsaved changes.
  if (locked)
    return;
  for (size_t i = 0; i < commands.size(); ++i)
    commands[i]->setEnabled(remembered[i]);
  actImport->setEnabled(true);
  actExport->setEnabled(true);
}

void TfmMain::SetCommandsEnabled(bool enabled) {
  locked = !enabled;
  const auto commands = Commands();
  for (size_t i = 0; i < commands.size(); ++i)
    commands[i]->setEnabled(enabled && remembered[i]);
  actImport->setEnabled(enabled);
  actExport->setEnabled(enabled);
}

QWidget* TfmMain::CurrentChild() const {
  return fmContainer->CurrentChild();
}

void TfmMain::actWindow() {
  if (QWidget* child = CurrentChild()) {
    auto* window = dynamic_cast<IChildWindow*>(child);
    if (!window || window->CanClose()) {
      CloseStepOfChild();
      fmContainer->CloseChild();
    }
  }
  MarkActiveCommand(nullptr);
}

void TfmMain::ShowHelp(int context) {
  THelp::ShowContext(context);
}

void TfmMain::ShowFocusHelp() {
  for (QObject* at = QApplication::focusWidget(); at && at != this; at = at->parent()) {
    const QVariant context = at->property("helpContext");
    if (context.isValid()) {
      ShowHelp(context.toInt());
      return;
    }
  }
  THelp::ShowContents();
}

void TfmMain::ShowHelpContents() {
  THelp::ShowContents();
  MarkActiveCommand(nullptr);
}

void TfmMain::SetDueRemindersFactory(TDueRemindersFactory factory) {
  dueReminders = factory ? std::move(factory) : TDueRemindersFactory(&CreateDueReminders);
}

// ---------------------------------------------------------------------------------------------
// Child windows

void TfmMain::ShowChildWindow(QAction* command, const std::function<QWidget*()>& create,
                              const std::function<void(QWidget*)>& shown) {
  CloseStepOfChild();
  QWidget* child = create();
  if (!child)
    return;
  fmContainer->ShowChild(child);
  const QWidget* leftAtShow = focusWidget();
  if (shown)
    shown(child);
  // Typing goes into the new window at once, never to a control left behind or to no control.
  auto* window = dynamic_cast<IChildWindow*>(child);
  if (!window || !window->TakeOpeningFocus())
    FocusFirstControl(child, leftAtShow);
  MarkActiveCommand(command);
}

void TfmMain::CloseStepOfChild() {
  QWidget* child = CurrentChild();
  if (!child || child == closedChild)
    return;
  if (auto* window = dynamic_cast<IChildWindow*>(child))
    window->FormClose();
  closedChild = child;
}

void TfmMain::CheckVehicleExists() {
  if (tables->Count(rkVehicle) == 0)
    throw ERovanta(tr(noVehicleText));
}

void TfmMain::ShowLabelEditor(QAction* command, TLabelKind kind) {
  ShowChildWindow(
      command,
      [kind] {
        auto editor = std::make_unique<TfmEditLabels>();
        editor->SetLabelKind(kind);
        return editor.release();
      },
      [](QWidget* child) { static_cast<TfmEditLabels*>(child)->ShowSelectedLabel(); });
}

void TfmMain::ShowPreferences() {
  auto* dialog = new TfmPreferences(SettingsFilePath(*tables), this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
}

void TfmMain::ShowAbout() {
  ShowChildWindow(ActionList1.actAbout, [] { return new TfmAbout; });
}

// The record windows need a vehicle (except the vehicle window itself); without one the current
// child stays as it is, its close step not run.

void TfmMain::ShowVehicleInfo() {
  ShowChildWindow(
      ActionList1.actInfoVehicle, [] { return new TfmVehicleInfo; },
      [](QWidget* child) { static_cast<TfmVehicleInfo*>(child)->ShowEntry(false); });
}

void TfmMain::StartNewVehicle() {
  auto* window = qobject_cast<TfmVehicleInfo*>(CurrentChild());
  if (window && !window->Editing() && window->btnNew->isEnabled())
    window->btnNewClick();
}

void TfmMain::ShowFuel() {
  CheckVehicleExists();
  ShowChildWindow(
      ActionList1.actFuel,
      [] {
        auto window = std::make_unique<TfmFuel>();
        window->ClearEntry();
        return window.release();
      },
      [](QWidget* child) {
        auto* window = static_cast<TfmFuel*>(child);
        window->ShowEntry(false);
        window->ClearEntry();
        window->SetEditState(false);
      });
}

void TfmMain::ShowService() {
  CheckVehicleExists();
  ShowChildWindow(
      ActionList1.actService, [] { return new TfmService; },
      [](QWidget* child) { static_cast<TfmService*>(child)->ShowEntry(false); });
}

void TfmMain::ShowInsurance() {
  CheckVehicleExists();
  ShowChildWindow(
      ActionList1.actInsurance, [] { return new TfmInsurance; },
      [](QWidget* child) { static_cast<TfmInsurance*>(child)->ShowEntry(); });
}

void TfmMain::ShowPurchase() {
  CheckVehicleExists();
  ShowChildWindow(
      ActionList1.actPurchase, [] { return new TfmPurchase; },
      [](QWidget* child) { static_cast<TfmPurchase*>(child)->ShowEntry(); });
}

// The report windows list the vehicles and labels as the current child leaves them.

void TfmMain::ShowFuelReports() {
  ShowChildWindow(ActionList1.actFuelRpts, [] { return new TfmFuelRpts; });
}

void TfmMain::ShowServiceReports() {
  ShowChildWindow(ActionList1.actServiceRpts, [] { return new TfmServiceRpts; });
}

void TfmMain::ShowVehicleReports() {
  ShowChildWindow(ActionList1.actVehicleRpts, [] { return new TfmVehicleRpts; });
}

void TfmMain::ShowCharts() {
  ShowChildWindow(ActionList1.actCharts, [] { return new TfmCharts; });
}

// The reminder list and the maintenance windows start from an empty container: the current child
// is closed before the window is made. A child that refuses to close keeps its place, since
// replacing it would throw its unsaved changes away.
void TfmMain::ShowInEmptyContainer(QAction* command, const std::function<QWidget*()>& create) {
  actWindow();
  if (CurrentChild())
    return;
  ShowChildWindow(command, create);
}

// Import and export work on the tables the other windows show: they open in an empty container,
// so that no record window holds rows the import is about to add to.
void TfmMain::ShowImport() {
  ShowInEmptyContainer(actImport, [] { return new TfmImport; });
}

void TfmMain::ShowExport() {
  ShowInEmptyContainer(actExport, [] { return new TfmExport; });
}

void TfmMain::ShowReminders() {
  ShowInEmptyContainer(ActionList1.actReminder, [] { return new TfmReminders; });
}

void TfmMain::ShowPackTables() {
  ShowInEmptyContainer(ActionList1.actPackTables, [] { return new TfmPackTables; });
}

void TfmMain::ShowBackup() {
  ShowInEmptyContainer(ActionList1.actBackup, [] { return new TfmBackup; });
}

void TfmMain::ShowRestore() {
  ShowInEmptyContainer(ActionList1.actRestore, [] { return new TfmRestore; });
}

// ---------------------------------------------------------------------------------------------
// Showing and closing the main window

void TfmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown || event->spontaneous())
    return;
  shown = true;
  // Read as it is first seen, not while the window is only made.
  fmHome->Refresh();
  // After the window is on the screen, so that the reminders appear over it.
  QMetaObject::invokeMethod(this, &TfmMain::FormShow, Qt::QueuedConnection);
}

void TfmMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // Only the window system resizes the window from outside (the person dragging its frame); what
  // it reports of the size FitToChild asked for is no choice of the person's.
  if (event->spontaneous() && event->size() != fittedSize && windowState() == Qt::WindowNoState)
    ownSize = event->size();
}

QSize TfmMain::RoomOnScreen() const {
  QScreen* at = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!at)
    return QSize();
  // The frame is known once the window is on the screen; before, it counts as none.
  const QSize frame = frameGeometry().size() - geometry().size();
  return (at->availableGeometry().size() - frame).expandedTo(QSize(1, 1));
}

void TfmMain::FitToChild() {
  const QSize room = RoomOnScreen();
  if (!room.isValid())
    return;
  if (layout())
    layout()->activate();
  // The menu bar and the tool bar take their part of the room.
  const QSize around = size() - fmContainer->size();
  fmContainer->SetLargestSize((room - around).expandedTo(QSize(1, 1)));
  // A maximised window keeps the whole screen; the child fits in it or scrolls.
  if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
    return;
  if (layout())
    layout()->activate();
  fittedSize = ownSize.expandedTo(minimumSizeHint()).boundedTo(room);
  resize(fittedSize);
  KeepOnScreen();
}

void TfmMain::KeepOnScreen() {
  QScreen* at = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!at || !isVisible())
    return;
  const QRect area = at->availableGeometry();
  QRect frame = frameGeometry();
  if (frame.right() > area.right())
    frame.moveRight(area.right());
  if (frame.bottom() > area.bottom())
    frame.moveBottom(area.bottom());
  if (frame.left() < area.left())
    frame.moveLeft(area.left());
  if (frame.top() < area.top())
    frame.moveTop(area.top());
  if (frame.topLeft() != frameGeometry().topLeft())
    move(frame.topLeft());
}

void TfmMain::FormShow() {
  TAtExit markCommands([this] { MarkActiveCommand(nullptr); });
  // The frame is known now that the window is on the screen.
  FitToChild();
  if (RunDueReminders())
    fmHome->Refresh();
}

bool TfmMain::RunDueReminders() {
  std::unique_ptr<IDueReminders> due = dueReminders(this);
  if (!due || due->CollectDue() == 0)
    return false;
  due->ShowModal();
  return true;
}

bool TfmMain::FormCloseQuery() {
  QWidget* child = CurrentChild();
  auto* window = dynamic_cast<IChildWindow*>(child);
  if (!window || window->CanClose())
    return true;
  Dialogs().Message(tr(childEditingText));
  return false;
}

void TfmMain::FormClose() {
  actWindow();
  // The program ends whatever happens here: an error is shown and closing goes on.
  RunGuarded([this] { RunDueReminders(); });
  THelp::CloseViewer();
}

void TfmMain::closeEvent(QCloseEvent* event) {
  if (!closing) {
    if (!FormCloseQuery()) {
      event->ignore();
      return;
    }
    closing = true;
    FormClose();
  }
  event->accept();
}

bool TfmMain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
    const QVariant context = watched->property("helpContext");
    if (context.isValid()) {
      ShowHelp(context.toInt());
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}
