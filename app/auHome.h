// The home view: the main window's resting state. While no child window is shown and a vehicle
// exists, the container shows one card per vehicle with its figures (the latest fill-up, economy
// and cost per distance of the last 12 months, this year's costs, the next reminders with their
// day or forecast) and buttons for the commands used most, run for that vehicle. Without a
// vehicle the first-start guide (app/auWelcome.h) takes its place.
//
// It is read afresh whenever it comes back, so that it shows what the window closed last saved,
// imported or restored: records change only in child windows and in the due reminders, and their
// close steps have stored and reloaded everything by the time the container is empty. The first
// cards are read at once and the rest a few at a time as the event loop runs, so that a folder of
// many vehicles opens as fast as one of a few.
#pragma once

#include "core/auTypes.h"

#include <QFrame>
#include <QString>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <unordered_map>
#include <vector>

class QAction;
class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class TSlideContainer;
class TTitleStrip;
struct TVehicleFigures;

// One vehicle's card.
class TVehicleCard : public QFrame {
  Q_OBJECT

public:
  TVehicleCard(const TVehicleRecord& vehicle, QWidget* parent = nullptr);

  int32_t VehicleID() const { return vehicle.InternalID; }
  const TVehicleRecord& Vehicle() const { return vehicle; }
  // The vehicle as now stored: its name and description; the figures wait to be read again.
  void SetVehicle(const TVehicleRecord& vehicle);
  // Whether its figures are shown (the card is made before they are read).
  bool Filled() const { return filled; }
  void ShowFigures(const TVehicleFigures& figures, int32_t today);
  // What kept the figures from being read, in their place.
  void ShowProblem(const QString& message);

  QLabel* lblName = nullptr;        // the vehicle's name
  QLabel* lblDescription = nullptr; // year, make and model
  QLabel* lblLastFill = nullptr;
  QLabel* lblLastYear = nullptr;      // economy and cost per distance of the last 12 months
  QLabel* lblThisYear = nullptr;      // this year's costs
  std::vector<QLabel*> reminderLines; // the next reminders, then how many more there are
  QPushButton* btnFuel = nullptr;     // a new fill-up
  QPushButton* btnService = nullptr;  // a new service record
  QPushButton* btnCharts = nullptr;

private:
  QLabel* AddFigure(QGridLayout* grid, int row, const QString& caption, const char* name);
  void AddReminderLine(const QString& text, const QString& hint, bool due);
  void ClearReminders();

  TVehicleRecord vehicle;
  QVBoxLayout* reminderLayout = nullptr;
  bool filled = false;
};

class TfmHome : public QWidget {
  Q_OBJECT

public:
  // The main window's commands the card buttons run, for the card's vehicle.
  struct TCommands {
    QAction* fuel = nullptr;
    QAction* service = nullptr;
    QAction* charts = nullptr;
  };

  // Lies over the container's whole area and follows its current child.
  TfmHome(TSlideContainer* container, const TCommands& commands);

  // Shown, with every card read afresh, when the container is empty and a vehicle is cached;
  // hidden otherwise. The main window runs it when it is first shown; then it follows the
  // container's child.
  void Refresh();
  // An inactive view stays hidden and reads nothing: the empty container of the main window as it
  // was before it had one (to measure the one against the other).
  void SetActive(bool active);
  // The day the figures are counted to; by default the day the view is read.
  void SetToday(std::optional<int32_t> day) { fixedToday = day; }
  // Reads the cards still waiting at once (for callers that need them all now).
  void FillAllCards();

  // The cards made so far, in the order of the vehicles.
  std::vector<TVehicleCard*> Cards() const;
  TVehicleCard* Card(int32_t vehicleId) const;

  TTitleStrip* pnlCaption = nullptr; // "Your Vehicles"
  QScrollArea* sbCards = nullptr;

protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void Rebuild();
  TVehicleCard* MakeCard(size_t index);
  // How many cards the view shows at its size, the first of them made to tell.
  size_t CardsInSight();
  void FillCards(int count);
  void FillLater();
  void LayOutCards();
  int CardsWidth() const;
  int ColumnsFor(int width) const;
  void ConnectButton(QPushButton* button, QAction* command, int32_t vehicle, bool startNew);
  void RunFor(QAction* command, int32_t vehicle, bool startNew);
  void FocusCard();

  TSlideContainer* container;
  TCommands commands;
  QWidget* pnlCards = nullptr;
  QGridLayout* cardGrid = nullptr;
  std::vector<TVehicleRecord> vehicles; // as cached when the view was read
  std::vector<TVehicleCard*> cards;     // one place per vehicle; nullptr until it is made
  std::unordered_map<int32_t, std::vector<TReminderRecord>> reminders; // of the cards to fill
  QString problem; // what kept the reminders from being read
  size_t nextToFill = 0;
  int generation = 0; // a refresh stops the filling of the one before
  int columns = 0;
  int cardHeight = 0;
  int32_t today = NoDate;
  std::optional<int32_t> fixedToday;
  bool active = true;
  bool showing = false;      // the view is meant to be seen
  bool focusPending = false; // a card button takes the focus once it is enabled
};
