// The main window: the menu of every command and the container that shows one child window at a
// time. It owns the data module for the whole run, decides when a child may be replaced or closed,
// locks its commands while a child holds unsaved changes, and shows the due reminders when it
// opens and when it closes.
#pragma once

#include "app/auDueReminders.h"
#include "core/IMainHost.h"
#include "core/auTypes.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;
class TSlideContainer;
class TfmHome;
class TfmTables;
class TfmWelcome;

class TfmMain : public QMainWindow, public IMainHost {
  Q_OBJECT

public:
  static constexpr int kCommandCount = 28;

  // programFolder holds the "data" folder, "FF2.INI" and the other files the program writes;
  // empty means the program's own folder. helpFolder holds the optional help file; empty means
  // programFolder. Creates the data module and opens every table (the data folder with empty
  // tables is made first on a new installation). An error opening the tables is raised to the
  // caller and nothing is left open.
  explicit TfmMain(const QString& programFolder = QString(), const QString& helpFolder = QString(),
                   QWidget* parent = nullptr);
  // Frees the current child, the cached lists and the data module, which closes the tables.
  ~TfmMain() override;

  // Every command is enabled except the given one (nullptr: none); the flags are remembered for
  // SetCommandsEnabled. "Close" is then enabled only while a child is shown.
  void MarkActiveCommand(QAction* command);
  // false disables every command, "Close" included; true puts back what the last
  // MarkActiveCommand remembered. "Exit" and "Contents" are no commands and stay enabled.
  void SetCommandsEnabled(bool enabled) override;
  // The "Close" command: closes the current child if it agrees; the commands are marked afresh
  // whether or not it did.
  void actWindow() override;
  void ShowHelp(int context) override;

  // The check for due reminders run at opening and closing (the program's own by default).
  void SetDueRemindersFactory(TDueRemindersFactory factory);

  // The current child window, or nullptr.
  QWidget* CurrentChild() const;
  // The commands in list order.
  std::array<QAction*, kCommandCount> Commands() const;
  // The size the window comes back to when a child no longer needs more: the one it was first
  // shown at, or the last one the person gave it by dragging its frame.
  QSize OwnSize() const { return ownSize; }

  TSlideContainer* fmContainer = nullptr;
  // The first-start guide in the empty container (see app/auWelcome.h).
  TfmWelcome* fmWelcome = nullptr;
  // The home view in the empty container once a vehicle exists (see app/auHome.h).
  TfmHome* fmHome = nullptr;
  QToolBar* ToolBar1 = nullptr;
  QMenuBar* MainMenu1 = nullptr;

  // The commands, in list order.
  struct TActionList {
    QAction* actInfoVehicle = nullptr;
    QAction* actWindow = nullptr;
    QAction* actPurchase = nullptr;
    QAction* actInsurance = nullptr;
    QAction* actFuel = nullptr;
    QAction* actService = nullptr;
    QAction* actVehicleRpts = nullptr;
    QAction* actFuelRpts = nullptr;
    QAction* actServiceRpts = nullptr;
    QAction* actAccessory = nullptr;
    QAction* actAbout = nullptr;
    QAction* actAgent = nullptr;
    QAction* actCarrier = nullptr;
    QAction* actDriver = nullptr;
    QAction* actPFrom = nullptr;
    QAction* actItems = nullptr;
    QAction* actStates = nullptr;
    QAction* actStation = nullptr;
    QAction* actTech = nullptr;
    QAction* actMake = nullptr;
    QAction* actModel = nullptr;
    QAction* actYears = nullptr;
    QAction* actReminder = nullptr;
    QAction* actPackTables = nullptr;
    QAction* actRestore = nullptr;
    QAction* actBackup = nullptr;
    QAction* actCharts = nullptr;
    QAction* actGrades = nullptr;
  } ActionList1;

  // "File" > "Import..." and "Export...": held with the commands, but not counted among them.
  QAction* actImport = nullptr;
  QAction* actExport = nullptr;

  // The menu entries that are not commands.
  QAction* Preferences1 = nullptr;
  QAction* Exit1 = nullptr;
  QAction* Contents1 = nullptr;

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void CreateCommands();
  void CreateMenu();
  QMenu* AddMenu(const char* name, const QString& caption, int helpContext);
  QAction* AddEntry(QMenu* menu, const char* name, QAction* command);
  void ConnectCommands();

  void FormCreate();
  void FormShow();
  bool FormCloseQuery();
  void FormClose();
  void FormDestroy();
  // Answers whether the due reminders were shown (where they may have been marked done).
  bool RunDueReminders();

  // The room the window's client area can have on its screen: the available area less the frame.
  QSize RoomOnScreen() const;
  // The window takes the size the current child (or the empty container) needs, never less than
  // its own size and never more than the screen has; the child is told how much it can have.
  void FitToChild();
  // Moves the window back inside the screen's available area where its frame went past it.
  void KeepOnScreen();

  // The one path by which every command shows its window: the current child's close step runs
  // first, so that what it saves or reloads is there before the new window is made; then the
  // window is made, shown in the container (which frees the one before), given the calls it needs
  // once shown, and its command marked. Nothing is shown when create answers nullptr.
  void ShowChildWindow(QAction* command, const std::function<QWidget*()>& create,
                       const std::function<void(QWidget*)>& shown = {});
  // Runs the current child's close step (IChildWindow::FormClose) unless it ran already.
  void CloseStepOfChild();
  void ShowInEmptyContainer(QAction* command, const std::function<QWidget*()>& create);
  void CheckVehicleExists();
  void ShowLabelEditor(QAction* command, TLabelKind kind);
  void ShowHelpContents();
  void ShowFocusHelp();

  void ShowVehicleInfo();
  // The vehicle window just shown goes on to a new vehicle, as New does.
  void StartNewVehicle();
  void ShowFuel();
  void ShowService();
  void ShowInsurance();
  void ShowPurchase();
  void ShowFuelReports();
  void ShowServiceReports();
  void ShowVehicleReports();
  void ShowCharts();
  void ShowReminders();
  void ShowPackTables();
  void ShowBackup();
  void ShowRestore();
  void ShowAbout();
  void ShowImport();
  void ShowExport();
  // The preferences dialog over the main window; it closes itself.
  void ShowPreferences();

  QString programFolder;
  QString helpFolder;
  std::unique_ptr<TfmTables> tables;
  QPointer<QWidget> closedChild; // the child whose close step has run
  TDueRemindersFactory dueReminders;
  std::array<bool, kCommandCount> remembered{};
  bool locked = false;  // a child is editing: SetCommandsEnabled(false) is in force
  bool shown = false;   // the show handler has been scheduled
  bool closing = false; // the close handler has run
  QSize ownSize;
  QSize fittedSize; // the size FitToChild gave the window last
};

// The main window while it exists; nullptr otherwise.
extern TfmMain* fmMain;
