#include "reminders/auShowReminder.h"

#include "core/auFormats.h"
#include "core/auTables.h"
#include "core/auTools.h"
#include "widgets/TTabListBox.h"
#include "widgets/busyCursor.h"
#include "widgets/guardedConnect.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace {

constexpr const char* KeyIndex = "InternalID";
constexpr const char* ShowDateIndex = "ShowDateIndex";
constexpr const char* MileageIndex = "MileageIndex";
constexpr const char* FuelDateIndex = "VehicleDate";

// The list columns: tab stops in quarters of the list font's average character width.
constexpr int kTabStops[] = {140, 210, 270};
constexpr int kRowHeight = 13;

ff2::TDateValue DateKey(int32_t day) {
  return ff2::TDateValue{DayNumberToDateTime(day)};
}

} // namespace

QString ReminderRowText(const TReminderRecord& reminder) {
  const QChar tab = QLatin1Char('\t');
  // A reminder due by date has no mileage (it is 0): its mileage cell stays empty.
  const QString mileage = reminder.Mileage == 0 ? QString() : FormatInteger(reminder.Mileage);
  return reminder.VehicleName.ToQString() + tab + FormatRowDate(reminder.ShowDate) + tab + mileage +
         tab + QString::fromStdString(reminder.RemindText);
}

void PrepareReminderList(TTabListBox* list) {
  list->SetHeader(QStringLiteral("Model\tDate\tMileage\tReminder"));
  const int quarter = QFontMetrics(list->font()).averageCharWidth();
  std::vector<int> stops;
  for (int units : kTabStops)
    stops.push_back(units * quarter / 4);
  list->SetTabStops(std::move(stops));
  list->SetRowHeight(kRowHeight);
  list->SetWideRowsScroll(true);
}

TReminderListRefill::TReminderListRefill(TTabListBox* list, std::vector<TReminderRecord>& copies)
    : list(list), copies(copies) {
  list->BeginUpdate();
  copies.clear();
  list->SetItemCount(0);
}

TReminderListRefill::~TReminderListRefill() {
  list->SetItemCount(int(copies.size()));
  list->SetItemIndex(copies.empty() ? -1 : 0);
  list->EndUpdate();
}

int64_t RoundOdometer(double reading) {
  if (!std::isfinite(reading))
    return 0;
  // Past 2^53 every double is whole already; the clamp keeps the conversion defined.
  constexpr double limit = 9.0e18;
  if (reading >= limit)
    return static_cast<int64_t>(limit);
  if (reading <= -limit)
    return -static_cast<int64_t>(limit);
  const double below = std::floor(reading);
  const double fraction = reading - below;
  double rounded = below;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0))
    rounded = below + 1;
  return static_cast<int64_t>(rounded);
}

int64_t LatestOdometer(TfmTables& tables, int32_t vehicleId) {
  ff2::TTable& fuel = tables.tblFuel_;
  // Back on InternalID on every exit, which also ends the range.
  TIndexScope byVehicleDate(fuel, FuelDateIndex);
  fuel.SetRange({int64_t(vehicleId), DateKey(FirstDayNumber)},
                {int64_t(vehicleId), DateKey(LastDayNumber)});
  fuel.Last();
  if (!fuel.HasCurrentRow())
    return 0;

  // The latest date comes last; of its purchases the highest reading counts, and on equal readings
  // the one met first (the later in index order).
  const int32_t latestDate = DateTimeToDayNumber(fuel.AsDateTime("Date"));
  int32_t bestId = fuel.AsInteger(KeyIndex);
  double best = fuel.AsFloat("ThisOdom");
  for (fuel.Prior(); !fuel.Bof() && fuel.HasCurrentRow(); fuel.Prior()) {
    if (DateTimeToDayNumber(fuel.AsDateTime("Date")) != latestDate)
      break;
    const double reading = fuel.AsFloat("ThisOdom");
    if (reading > best) {
      best = reading;
      bestId = fuel.AsInteger(KeyIndex);
    }
  }
  // The find puts the fuel table on InternalID, which ends the range.
  if (!tables.FindFuel(bestId))
    return RoundOdometer(best);
  return RoundOdometer(tables.FuelRec.ThisOdom);
}

TfmShowReminder::TfmShowReminder(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmShowReminder"));
  setWindowTitle(QStringLiteral("Reminders for Today"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setSizeGripEnabled(true);

  lbList = new TTabListBox(this);
  lbList->setObjectName(QStringLiteral("lbList"));
  PrepareReminderList(lbList);
  lbList->SetItemText([this](int row) {
    return row >= 0 && row < int(reminders.size()) ? ReminderRowText(reminders[row]) : QString();
  });
  lbList->SetItemCount(0);

  OKBtn = new QPushButton(QStringLiteral("Close"), this);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setDefault(true);
  OKBtn->setAutoDefault(true);
  OKBtn->setMinimumWidth(75);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(OKBtn);
  buttons->addStretch(1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(8);
  layout->addWidget(lbList, 1);
  layout->addLayout(buttons);

  const int charWidth = QFontMetrics(lbList->font()).averageCharWidth();
  resize(std::max(520, kTabStops[2] * charWidth / 4 + 40 * charWidth), 300);
}

void TfmShowReminder::showEvent(QShowEvent* event) {
  // Wide enough for the longest reminder text when the screen allows, centred on the screen.
  QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  const QFontMetrics metrics(lbList->font());
  int text = 0;
  for (const TReminderRecord& reminder : reminders)
    text = std::max(text, metrics.horizontalAdvance(QString::fromStdString(reminder.RemindText)));
  const int wanted = kTabStops[2] * metrics.averageCharWidth() / 4 + text + 60;
  resize(std::clamp(wanted, width(), std::max(width(), available.width() * 9 / 10)), height());
  QRect frame(QPoint(0, 0), size());
  frame.moveCenter(available.center());
  move(frame.topLeft());
  QDialog::showEvent(event);
}

TfmShowReminder::~TfmShowReminder() {
  EndChildSignals(this);
  reminders.clear();
  try {
    if (fmTables && fmTables->tblReminder_.Active())
      fmTables->tblReminder_.SetIndexName(KeyIndex);
  } catch (...) {
    // A destructor cannot report; the next user of the table finds out.
  }
}

void TfmShowReminder::CollectDueReminders() {
  TfmTables& tables = RequireTables();
  TBusyCursor busy;
  TReminderListRefill refill(lbList, reminders);

  ff2::TTable& t = tables.tblReminder_;
  // Back on InternalID on every exit, without a range.
  TIndexScope byDate(t, ShowDateIndex);

  // Due by date: every date up to today, walked backwards so that the latest comes first.
  t.SetRange({DateKey(FirstDayNumber)}, {DateKey(TodayDayNumber())});
  for (bool more = tables.LastReminder(); more; more = tables.PriorReminder()) {
    tables.LoadReminder();
    if (tables.ReminderRec.Mileage == 0)
      reminders.push_back(tables.ReminderRec);
  }
  t.CancelRange();

  // Due by mileage, lowest mileage first. Nothing is written during the check, so each vehicle's
  // reading is looked up once however many reminders it has.
  t.SetIndexName(MileageIndex);
  t.SetRange({int64_t(1)}, {int64_t(kHighestMileage)});
  std::unordered_map<int32_t, int64_t> readings;
  for (bool more = tables.FirstReminder(); more; more = tables.NextReminder()) {
    tables.LoadReminder();
    const int32_t vehicle = tables.ReminderRec.VehicleIntID;
    auto reading = readings.find(vehicle);
    if (reading == readings.end())
      reading = readings.emplace(vehicle, ::LatestOdometer(tables, vehicle)).first;
    if (reading->second >= tables.ReminderRec.Mileage)
      reminders.push_back(tables.ReminderRec);
  }
  t.CancelRange();
}

int64_t TfmShowReminder::LatestOdometer(int32_t vehicleId) {
  return ::LatestOdometer(RequireTables(), vehicleId);
}
