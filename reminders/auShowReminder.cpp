#include "reminders/auShowReminder.h"

#include "core/auFormats.h"
#include "core/auTables.h"
#include "reminders/auMarkDone.h"
#include "reminders/auReminderDue.h"
#include "widgets/TTabListBox.h"
#include "widgets/busyCursor.h"
#include "widgets/guardedConnect.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <unordered_map>

TfmShowReminder::TfmShowReminder(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmShowReminder"));
  setWindowTitle(tr("Reminders for Today"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setSizeGripEnabled(true);

  lbList = new TTabListBox(this);
  lbList->setObjectName(QStringLiteral("lbList"));
  PrepareReminderList(lbList);
  lbList->SetItemText(
      [this](int row) { return ReminderListRowText(reminders, rows, readingsWithUnit, row); });
  lbList->SetItemCount(0);

  DoneBtn = new QPushButton(tr("&Done"), this);
  DoneBtn->setObjectName(QStringLiteral("DoneBtn"));
  DoneBtn->setToolTip(tr("Mark the selected Reminder done"));
  DoneBtn->setAutoDefault(false);
  DoneBtn->setMinimumWidth(75);
  ConnectGuarded(DoneBtn, &QPushButton::clicked, this, &TfmShowReminder::DoneBtnClick);
  ConnectGuarded(lbList, &TTabListBox::itemClicked, this, [this](int) { UpdateButtons(); });

  OKBtn = new QPushButton(tr("Close"), this);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setDefault(true);
  OKBtn->setAutoDefault(true);
  OKBtn->setMinimumWidth(75);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(DoneBtn);
  buttons->addWidget(OKBtn);
  buttons->addStretch(1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(8);
  layout->addWidget(lbList, 1);
  layout->addLayout(buttons);
  setTabOrder(lbList, DoneBtn);
  setTabOrder(DoneBtn, OKBtn);
  UpdateButtons();

  const int charWidth = QFontMetrics(lbList->font()).averageCharWidth();
  resize(std::max(520, kReminderTabStops[2] * charWidth / 4 + 40 * charWidth), 300);
}

void TfmShowReminder::showEvent(QShowEvent* event) {
  // Wide enough for the longest reminder text when the screen allows, centred on the screen.
  QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  const QFontMetrics metrics(lbList->font());
  int text = 0;
  // The reminder column as shown, marks included.
  for (int row = 0; row < int(reminders.size()); ++row) {
    const QString shown =
        ReminderListRowText(reminders, rows, readingsWithUnit, row).section(QLatin1Char('\t'), 3);
    text = std::max(text, metrics.horizontalAdvance(shown));
  }
  const int wanted = kReminderTabStops[2] * metrics.averageCharWidth() / 4 + text + 60;
  resize(std::clamp(wanted, width(), std::max(width(), available.width() * 9 / 10)), height());
  QRect frame(QPoint(0, 0), size());
  frame.moveCenter(available.center());
  move(frame.topLeft());
  QDialog::showEvent(event);
}

TfmShowReminder::~TfmShowReminder() {
  EndChildSignals(this);
  reminders.clear();
  rows.clear();
}

void TfmShowReminder::CollectDueReminders() {
  TfmTables& tables = RequireTables();
  TBusyCursor busy;
  // Done follows the selection the list ends with, errors included.
  struct TButtonsAfter {
    TfmShowReminder* window;
    ~TButtonsAfter() { window->UpdateButtons(); }
  } buttonsAfter{this};
  rows.clear();
  readingsWithUnit = false;
  TReminderListRefill refill(lbList, reminders);

  const int32_t today = TodayDayNumber();

  // Nothing is written during the check, so each vehicle's reading and units are looked up once
  // however many reminders it has.
  std::unordered_map<int32_t, int64_t> readings;
  const auto statusOf = [&](const TReminderRecord& r) {
    int64_t reading = 0;
    if (DueByReading(r)) {
      auto found = readings.find(r.VehicleIntID);
      if (found == readings.end())
        found = readings.emplace(r.VehicleIntID, ::LatestOdometer(tables, r.VehicleIntID)).first;
      reading = found->second;
    }
    return DueStatus(r, today, reading);
  };
  std::unordered_map<int32_t, TUnits> units;
  const auto add = [&](const TReminderRecord& r, const TDueStatus& status) {
    auto found = units.find(r.VehicleIntID);
    if (found == units.end())
      found = units.emplace(r.VehicleIntID, UnitsOfVehicle(tables, r.VehicleIntID)).first;
    reminders.push_back(r);
    rows.push_back({found->second, DueMark(r, status, found->second), QString(), QString()});
  };

  // Due or coming by date: every date, walked backwards so that the latest comes first. A date
  // after today counts only for a reminder shown that many days ahead.
  // The reminders are read first: the due status reads the fuel table for the readings.
  std::vector<TReminderRecord> byDate;
  tables.Walk(ixReminderShowDate,
              TKeyRange::Between({DayKey(FirstDayNumber)}, {DayKey(LastDayNumber)}), false,
              [&](const TReminderRecord& r) {
                if (DueByDate(r) && !(r.ShowDate > today && r.LeadDays <= 0))
                  byDate.push_back(r);
                return true;
              });
  for (const TReminderRecord& r : byDate) {
    const TDueStatus status = statusOf(r);
    if (status.state != TDueState::NotDue && status.byDate)
      add(r, status);
  }

  // Due or coming by mileage, lowest mileage first; a reminder that counts both ways and was
  // listed by its date is not listed twice.
  for (const TReminderRecord& r : tables.Rows(
           ixReminderMileage, TKeyRange::Between({int64_t{1}}, {int64_t{kHighestMileage}}))) {
    const TDueStatus status = statusOf(r);
    if (status.state != TDueState::NotDue && !status.byDate)
      add(r, status);
  }
  readingsWithUnit = SetReadingColumn(lbList, rows, tr("Model"));
}

void TfmShowReminder::UpdateButtons() {
  const int row = lbList->ItemIndex();
  DoneBtn->setEnabled(row >= 0 && row < int(reminders.size()));
}

void TfmShowReminder::DoneBtnClick() {
  const int row = lbList->ItemIndex();
  if (row < 0 || row >= int(reminders.size()))
    return;
  QPointer<TfmShowReminder> alive(this);
  const bool changed = MarkReminderDone(this, reminders[row].InternalID) != TDoneResult::Unchanged;
  if (!alive)
    return;
  if (changed) {
    CollectDueReminders();
    if (!reminders.empty())
      lbList->SetItemIndex(std::min(row, int(reminders.size()) - 1));
  }
  UpdateButtons();
}

int64_t TfmShowReminder::LatestOdometer(int32_t vehicleId) {
  return ::LatestOdometer(RequireTables(), vehicleId);
}
