#include "app/auHome.h"

#include "app/auHomeFigures.h"
#include "core/auFormats.h"
#include "core/auLabelList.h"
#include "core/auTables.h"
#include "records/auRecordWindow.h"
#include "widgets/TChildFrame.h"
#include "widgets/TSlideContainer.h"
#include "widgets/TTitleStrip.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

namespace {

const char* const captionText = QT_TRANSLATE_NOOP("TfmHome", "Your Vehicles");

constexpr int kShownReminders = 3;
constexpr int kReminderTextLength = 60;
constexpr int kMargin = 12;
constexpr int kSpacing = 10;
constexpr int kLeastCardWidth = 300;
constexpr int kMostCardWidth = 520;

// The next step of reading the cards, for the refresh that posted it.
class TFillEvent : public QEvent {
public:
  explicit TFillEvent(int generation) : QEvent(Type()), generation(generation) {}
  static QEvent::Type Type() {
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
  }
  const int generation;
};

QColor CardColour() {
  return QColor(252, 236, 220);
}
QColor DueColour() {
  return QColor(150, 20, 20);
}

const QString& Separator() {
  static const QString separator = QStringLiteral(" \u00b7 ");
  return separator;
}

QString Reading(double value, const TUnits& u) {
  return FormatWhole(value) + QLatin1Char(' ') + DistanceUnitShort(u);
}

QString EconomyText(double economy, const TUnits& u) {
  return FormatFixed(economy) + QLatin1Char(' ') + EconomyUnit(u);
}

QString LastFillText(const TVehicleFigures& f) {
  if (!f.latest)
    return TVehicleCard::tr("No fill-up yet");
  const TFuelRecord& fuel = f.latest->fuel;
  const int tank = f.latest->tank;
  QStringList parts;
  if (!IsNoDate(fuel.Date))
    parts << FormatRowDate(fuel.Date);
  parts << Reading(fuel.ThisOdom, f.units);
  if (f.tanks.Count() == 2)
    parts << TankName(f.tanks, tank);
  if (f.latest->figures.economy)
    parts << EconomyText(*f.latest->figures.economy, f.tanks.UnitsOf(tank));
  else if (fuel.Partial != 0)
    parts << (f.tanks.Tank(tank).energy == enElectricity ? TVehicleCard::tr("partial charge")
                                                         : TVehicleCard::tr("partial fill-up"));
  return parts.join(Separator());
}

QString LastYearText(const TVehicleFigures& f) {
  const TFuelSums& s = f.lastYear;
  if (s.fillUps == 0)
    return TVehicleCard::tr("No fill-ups");
  QStringList parts;
  if (f.lastYearByTank.empty()) {
    if (const std::optional<double> economy = s.AverageEconomy(f.units))
      parts << EconomyText(*economy, f.units);
    else
      parts << TVehicleCard::tr("no economy yet");
  }
  // Two tanks have no one economy: each tank's in its unit, the tanks that were filled.
  for (size_t i = 0; i < f.lastYearByTank.size(); ++i) {
    const int tank = int(i) + 1;
    const TFuelSums& t = f.lastYearByTank[i];
    if (t.fillUps == 0)
      continue;
    const TUnits units = f.tanks.UnitsOf(tank);
    const std::optional<double> economy = t.AverageEconomy(units);
    parts << TankName(f.tanks, tank) + QLatin1Char(' ') +
                 (economy ? EconomyText(*economy, units) : TVehicleCard::tr("no economy yet"));
  }
  const std::optional<double> cost = s.CostPerDistance();
  const QString costText =
      cost ? FormatMoney(*cost, f.units) + QLatin1Char('/') + DistanceUnitShort(f.units)
           : QString();
  // The vehicle's cost has a line of its own beside two tanks' economies, which fill one.
  if (!f.lastYearByTank.empty())
    return parts.join(Separator()) +
           (cost ? QStringLiteral("\n") + TVehicleCard::tr("%1 over both tanks").arg(costText)
                 : QString());
  if (cost)
    parts << costText;
  return parts.join(Separator());
}

QString ThisYearText(const TVehicleFigures& f) {
  return TVehicleCard::tr("%1 (fuel %2, service %3)")
      .arg(FormatMoney(f.fuelCost + f.serviceCost, f.units), FormatMoney(f.fuelCost, f.units),
           FormatMoney(f.serviceCost, f.units));
}

// The reminder's first line, cut to what a card line holds.
QString ReminderCaption(const TReminderRecord& r) {
  QString text = QString::fromStdString(r.RemindText).section(QLatin1Char('\n'), 0, 0).trimmed();
  if (text.isEmpty())
    return TVehicleCard::tr("Reminder");
  if (text.size() > kReminderTextLength) {
    qsizetype cut = kReminderTextLength - 1;
    if (text.at(cut - 1).isHighSurrogate())
      --cut;
    text = text.left(cut).trimmed() + QChar(0x2026);
  }
  return text;
}

// When it falls due: "overdue since 12/30/2026", "due today", "61,500 mi reached", "due
// 02/15/2027", "at 65,000 mi, about 03/10/2027", "at 65,000 mi".
QString ReminderWhen(const THomeReminder& h, const TUnits& u, int32_t today) {
  const TReminderRecord& r = h.reminder;
  const TDueStatus& s = h.status;
  const QString reading = Reading(r.Mileage, u);
  if (s.state == TDueState::Due) {
    if (s.dateDue) {
      if (IsNoDate(r.ShowDate))
        return TVehicleCard::tr("due");
      return s.days == 0 ? TVehicleCard::tr("due today")
                         : TVehicleCard::tr("overdue since %1").arg(FormatRowDate(r.ShowDate));
    }
    return TVehicleCard::tr("%1 reached").arg(reading);
  }
  if (h.byReading)
    return h.day <= today ? TVehicleCard::tr("at %1, about now").arg(reading)
                          : TVehicleCard::tr("at %1, about %2").arg(reading, FormatRowDate(h.day));
  if (!IsNoDate(h.day))
    return TVehicleCard::tr("due %1").arg(FormatRowDate(h.day));
  return TVehicleCard::tr("at %1").arg(reading);
}

QLabel* MakeLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  return label;
}

void SetTextColour(QLabel* label, const QColor& colour) {
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, colour);
  label->setPalette(pal);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// A card

TVehicleCard::TVehicleCard(const TVehicleRecord& vehicle, QWidget* parent)
    : QFrame(parent), vehicle(vehicle) {
  setObjectName(QStringLiteral("pnlVehicle%1").arg(vehicle.InternalID));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, CardColour());
  pal.setColor(QPalette::WindowText, Qt::black);
  setPalette(pal);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  setMaximumWidth(kMostCardWidth);

  lblName = MakeLabel(this, "lblName");
  QFont nameFont = recordLook::CaptionFont(lblName->font());
  nameFont.setPixelSize(nameFont.pixelSize() + 3);
  lblName->setFont(nameFont);
  lblDescription = MakeLabel(this, "lblDescription");

  auto* figures = new QGridLayout;
  figures->setHorizontalSpacing(10);
  figures->setVerticalSpacing(4);
  figures->setColumnStretch(1, 1);
  lblLastFill = AddFigure(figures, 0, tr("Last fill-up"), "lblLastFill");
  lblLastYear = AddFigure(figures, 1, tr("Last 12 months"), "lblLastYear");
  lblThisYear = AddFigure(figures, 2, tr("This year"), "lblThisYear");
  reminderLayout = new QVBoxLayout;
  reminderLayout->setContentsMargins(0, 0, 0, 0);
  reminderLayout->setSpacing(2);
  auto* reminderCaption = MakeLabel(this, "lblRemindersCaption");
  reminderCaption->setText(tr("Reminders"));
  reminderCaption->setFont(recordLook::CaptionFont(reminderCaption->font()));
  reminderCaption->setWordWrap(false);
  figures->addWidget(reminderCaption, 3, 0, Qt::AlignTop);
  figures->addLayout(reminderLayout, 3, 1);

  auto button = [this](const char* objectName, const QString& caption, const QString& hint) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(objectName));
    b->setToolTip(hint);
    b->setAutoDefault(false);
    return b;
  };
  btnFuel = button("btnFuel", tr("New Fill-up"), tr("Enter a fuel purchase for this vehicle"));
  btnService =
      button("btnService", tr("New Service Record"), tr("Enter a service record for this vehicle"));
  btnCharts =
      button("btnCharts", tr("Charts"), tr("See the charts and statistics of this vehicle"));
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(6);
  buttons->addWidget(btnFuel);
  buttons->addWidget(btnService);
  buttons->addWidget(btnCharts);
  buttons->addStretch(1);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(10, 8, 10, 10);
  column->setSpacing(6);
  column->addWidget(lblName);
  column->addWidget(lblDescription);
  column->addLayout(figures);
  column->addStretch(1);
  column->addLayout(buttons);
  SetVehicle(vehicle);
  // Until the figures are read.
  const QString waiting(QChar(0x2026));
  for (QLabel* label : {lblLastFill, lblLastYear, lblThisYear})
    label->setText(waiting);
  AddReminderLine(waiting, QString(), false);
}

void TVehicleCard::SetVehicle(const TVehicleRecord& v) {
  vehicle = v;
  const QString name = v.Name.ToQString().trimmed();
  const QString description = VehicleComboText(v).simplified();
  lblName->setText(!name.isEmpty()          ? name
                   : !description.isEmpty() ? description
                                            : tr("Unnamed vehicle"));
  lblDescription->setText(description);
  lblDescription->setVisible(!name.isEmpty() && !description.isEmpty());
  filled = false;
}

QLabel* TVehicleCard::AddFigure(QGridLayout* grid, int row, const QString& caption,
                                const char* name) {
  auto* label = MakeLabel(this, name);
  auto* title = MakeLabel(this, name);
  title->setObjectName(title->objectName() + QStringLiteral("Caption"));
  title->setText(caption);
  title->setWordWrap(false);
  title->setFont(recordLook::CaptionFont(title->font()));
  grid->addWidget(title, row, 0, Qt::AlignTop);
  grid->addWidget(label, row, 1);
  return label;
}

void TVehicleCard::AddReminderLine(const QString& text, const QString& hint, bool due) {
  QLabel* line = MakeLabel(this, "lblReminder");
  line->setText(text);
  line->setToolTip(hint);
  if (due)
    SetTextColour(line, DueColour());
  reminderLayout->addWidget(line);
  reminderLines.push_back(line);
}

void TVehicleCard::ClearReminders() {
  for (QLabel* line : reminderLines)
    delete line;
  reminderLines.clear();
}

void TVehicleCard::ShowFigures(const TVehicleFigures& f, int32_t today) {
  filled = true;
  SetTextColour(lblLastFill, Qt::black);
  lblLastFill->setText(LastFillText(f));
  lblLastYear->setText(LastYearText(f));
  lblThisYear->setText(ThisYearText(f));
  ClearReminders();
  const size_t shown = std::min<size_t>(f.reminders.size(), kShownReminders);
  for (size_t i = 0; i < shown; ++i) {
    const THomeReminder& h = f.reminders[i];
    AddReminderLine(
        ReminderCaption(h.reminder) + QStringLiteral(" \u2014 ") + ReminderWhen(h, f.units, today),
        QString::fromStdString(h.reminder.RemindText), h.status.state == TDueState::Due);
  }
  if (f.reminders.empty())
    AddReminderLine(tr("None"), QString(), false);
  else if (f.reminders.size() > shown)
    AddReminderLine(tr("and %n more", nullptr, int(f.reminders.size() - shown)),
                    tr("Reminders > Manage lists them all"), false);
}

void TVehicleCard::ShowProblem(const QString& message) {
  filled = true;
  lblLastFill->setText(tr("The figures cannot be read: %1").arg(message));
  SetTextColour(lblLastFill, DueColour());
  lblLastYear->clear();
  lblThisYear->clear();
  ClearReminders();
}

// ---------------------------------------------------------------------------------------------
// The view

TfmHome::TfmHome(TSlideContainer* container, const TCommands& commands)
    : QWidget(container), container(container), commands(commands) {
  setObjectName(QStringLiteral("fmHome"));
  TChildFrame frame(this, {.caption = tr(captionText)});
  pnlCaption = frame.Strip();

  // The cards scroll rather than make the window larger than a few of them need.
  sbCards = new QScrollArea(this);
  sbCards->setObjectName(QStringLiteral("sbCards"));
  sbCards->setWidgetResizable(true);
  sbCards->setFrameShape(QFrame::NoFrame);
  sbCards->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  pnlCards = new QWidget;
  pnlCards->setObjectName(QStringLiteral("pnlCards"));
  pnlCards->setAutoFillBackground(true);
  pnlCards->setPalette(palette());
  cardGrid = new QGridLayout;
  cardGrid->setSpacing(kSpacing);
  auto* centred = new QHBoxLayout;
  centred->addStretch(1);
  centred->addLayout(cardGrid, 100);
  centred->addStretch(1);
  auto* content = new QVBoxLayout(pnlCards);
  content->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  content->addLayout(centred);
  content->addStretch(1);
  sbCards->setWidget(pnlCards);
  frame.SetBody(sbCards);

  container->installEventFilter(this);
  setGeometry(container->rect());
  connect(container, &TSlideContainer::childChanged, this, [this] { Refresh(); });
  hide();
}

void TfmHome::SetActive(bool on) {
  active = on;
  Refresh();
}

TVehicleCard* TfmHome::Card(int32_t vehicleId) const {
  for (TVehicleCard* card : cards)
    if (card && card->VehicleID() == vehicleId)
      return card;
  return nullptr;
}

std::vector<TVehicleCard*> TfmHome::Cards() const {
  std::vector<TVehicleCard*> made;
  for (TVehicleCard* card : cards)
    if (card)
      made.push_back(card);
  return made;
}

void TfmHome::Refresh() {
  const bool wanted = active && !container->CurrentChild() && !VehicleList.empty();
  const bool appearing = wanted && !showing;
  showing = wanted;
  ++generation;
  if (!wanted) {
    focusPending = false;
    hide();
    return;
  }
  setGeometry(container->rect());
  Rebuild();
  show();
  raise();
  if (appearing)
    FocusCard();
}

// The cards of the vehicles cached now, in their order. A card whose vehicle is still there is
// kept with the figures it shows until they are read again, and with it the focus and the place
// scrolled to. New cards are made at once as far as the view shows them; the others, and every
// card's figures, follow step by step as the event loop runs, the first cards first.
void TfmHome::Rebuild() {
  std::unordered_map<int32_t, TVehicleCard*> old;
  for (TVehicleCard* card : cards)
    if (card)
      old.emplace(card->VehicleID(), card);
  vehicles.assign(VehicleList.begin(), VehicleList.end());
  std::vector<TVehicleCard*> next(vehicles.size(), nullptr);
  for (size_t i = 0; i < vehicles.size(); ++i) {
    const auto found = old.find(vehicles[i].InternalID);
    if (found == old.end())
      continue;
    next[i] = found->second;
    next[i]->SetVehicle(vehicles[i]);
    old.erase(found);
  }
  // Deferred: a card's own button may have started this.
  for (const auto& [id, card] : old) {
    cardGrid->removeWidget(card);
    card->hide();
    card->deleteLater();
  }
  const bool samePlaces = next == cards;
  cards = std::move(next);
  if (!samePlaces)
    columns = 0;
  const size_t inSight = std::min(cards.size(), CardsInSight());
  for (size_t i = 0; i < inSight; ++i)
    if (!cards[i])
      MakeCard(i);
  LayOutCards();

  today = fixedToday.value_or(TodayDayNumber());
  problem.clear();
  try {
    reminders = RemindersByVehicle(RequireTables());
  } catch (const std::exception& e) {
    reminders.clear();
    problem = QString::fromUtf8(e.what());
  }
  nextToFill = 0;
  FillLater();
}

TVehicleCard* TfmHome::MakeCard(size_t index) {
  const TVehicleRecord& vehicle = vehicles[index];
  auto* card = new TVehicleCard(vehicle, pnlCards);
  ConnectButton(card->btnFuel, commands.fuel, vehicle.InternalID, true);
  ConnectButton(card->btnService, commands.service, vehicle.InternalID, true);
  ConnectButton(card->btnCharts, commands.charts, vehicle.InternalID, false);
  cards[index] = card;
  if (columns > 0)
    cardGrid->addWidget(card, int(index) / columns, int(index) % columns);
  if (!cardHeight)
    cardHeight = card->sizeHint().height();
  return card;
}

size_t TfmHome::CardsInSight() {
  if (cards.empty())
    return 0;
  if (!cardHeight) {
    // One card tells how high they are.
    if (!cards.front())
      MakeCard(0);
    cardHeight = cards.front()->sizeHint().height();
  }
  const int height = container->height() - TTitleStrip::kHeight - 2 * kMargin;
  const int rows = std::max(1, height / (cardHeight + kSpacing) + 1);
  return size_t(rows * ColumnsFor(CardsWidth()));
}

void TfmHome::FillCards(int count) {
  static const std::vector<TReminderRecord> none;
  for (; nextToFill < cards.size() && count > 0; ++nextToFill, --count) {
    TVehicleCard* card = cards[nextToFill] ? cards[nextToFill] : MakeCard(nextToFill);
    const auto found = reminders.find(card->VehicleID());
    // A table that cannot be read must not keep the window from opening: the card says so, and
    // the windows that read the same rows report it as every error is reported.
    try {
      if (!problem.isEmpty())
        throw ERovanta(problem);
      card->ShowFigures(ReadVehicleFigures(RequireTables(), card->Vehicle(),
                                           found == reminders.end() ? none : found->second, today),
                        today);
    } catch (const std::exception& e) {
      card->ShowProblem(QString::fromUtf8(e.what()));
    }
  }
  if (focusPending)
    FocusCard();
  if (nextToFill < cards.size())
    FillLater();
}

// One card a step, so that a click or a key waits no longer than one card takes; at a low
// priority, so that the window is painted, and what is typed handled, before the next card.
void TfmHome::FillLater() {
  QCoreApplication::postEvent(this, new TFillEvent(generation), Qt::LowEventPriority);
}

bool TfmHome::event(QEvent* event) {
  if (event->type() == TFillEvent::Type()) {
    if (static_cast<TFillEvent*>(event)->generation == generation && showing)
      FillCards(1);
    return true;
  }
  return QWidget::event(event);
}

void TfmHome::FillAllCards() {
  if (showing)
    FillCards(int(cards.size()));
}

int TfmHome::CardsWidth() const {
  // Room is kept for the scroll bar, which comes and goes with the cards made.
  return container->width() - sbCards->verticalScrollBar()->sizeHint().width();
}

int TfmHome::ColumnsFor(int width) const {
  if (cards.empty())
    return 1;
  const TVehicleCard* first = cards.front();
  const int least = std::max(kLeastCardWidth, first ? first->minimumSizeHint().width() : 0);
  const int fit = (width - 2 * kMargin + kSpacing) / (least + kSpacing);
  return std::clamp(fit, 1, int(cards.size()));
}

void TfmHome::LayOutCards() {
  const int wanted = ColumnsFor(CardsWidth());
  if (wanted == columns)
    return;
  columns = wanted;
  for (TVehicleCard* card : cards)
    if (card)
      cardGrid->removeWidget(card);
  for (int c = 0; c < cardGrid->columnCount(); ++c)
    cardGrid->setColumnStretch(c, 0);
  for (size_t i = 0; i < cards.size(); ++i)
    if (cards[i])
      cardGrid->addWidget(cards[i], int(i) / columns, int(i) % columns);
  for (int c = 0; c < columns; ++c)
    cardGrid->setColumnStretch(c, 1);
}

void TfmHome::ConnectButton(QPushButton* button, QAction* command, int32_t vehicle, bool startNew) {
  if (!command) {
    button->hide();
    return;
  }
  connect(button, &QPushButton::clicked, this,
          [this, command, vehicle, startNew] { RunFor(command, vehicle, startNew); });
  auto follow = [this, button, command] {
    button->setEnabled(command->isEnabled());
    if (focusPending && button->isEnabled())
      FocusCard();
  };
  button->setEnabled(command->isEnabled());
  connect(command, &QAction::changed, button, follow);
}

// The command runs as its menu entry runs it (an error is shown and ends it there), with the
// card's vehicle as the one worked on, which the windows open on. A new record is started only in
// a window that opened on that vehicle and offers one.
void TfmHome::RunFor(QAction* command, int32_t vehicle, bool startNew) {
  LastVehicleID = vehicle;
  command->trigger();
  if (!startNew)
    return;
  auto* window = qobject_cast<TfmRecordWindow*>(container->CurrentChild());
  if (window && window->CurrentVehicleID() == vehicle && window->btnNew &&
      window->btnNew->isEnabled())
    window->btnNew->click();
}

// The card of the vehicle worked on last, else the first, takes the focus on its first button;
// a button still disabled (the home view appears before the main window enables the commands
// again) takes it once it is enabled.
void TfmHome::FocusCard() {
  focusPending = false;
  if (cards.empty() || isHidden())
    return;
  TVehicleCard* card = Card(LastVehicleID);
  if (!card) {
    // Not made yet: it takes the focus once it is.
    for (const TVehicleRecord& v : vehicles)
      if (v.InternalID == LastVehicleID) {
        focusPending = true;
        return;
      }
    card = cards.front();
  }
  if (!card->btnFuel->isEnabled()) {
    focusPending = true;
    return;
  }
  window()->setAttribute(Qt::WA_KeyboardFocusChange);
  card->btnFuel->setFocus(Qt::TabFocusReason);
  // Scrolled to once the cards are laid out: a card just made has no place yet.
  QMetaObject::invokeMethod(
      this,
      [this, card = QPointer<TVehicleCard>(card)] {
        if (card && card->isVisible())
          sbCards->ensureWidgetVisible(card, 0, 0);
      },
      Qt::QueuedConnection);
}

bool TfmHome::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize && watched == container) {
    setGeometry(container->rect());
    LayOutCards();
  }
  return QWidget::eventFilter(watched, event);
}
