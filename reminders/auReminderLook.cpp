/*
 * Builds the reminder windows' captions and buttons, composes the tab-separated rows of their
 * lists and reduces a vehicle's latest fill-up to a whole reading. PrepareReminderList sets a list
 * up; SetReadingColumn then replaces its header to suit the rows' units and returns whether
 * readings need their own unit, an answer meant for ReminderListRowText. TReminderListRefill
 * brackets the collecting of the records those rows are drawn from.
 */
#include "reminders/auReminderLook.h"

#include "core/auFormats.h"
#include "core/auFuelHistory.h"
#include "core/auTables.h"
#include "widgets/TChildFrame.h"
#include "widgets/TTabListBox.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <cmath>

void PaintWindowFace(QWidget* window) {
  TChildFrame::PaintFace(window);
}

QLabel* MakeCaption(QWidget* parent, const char* name, const QString& text, QWidget* buddy) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  QFont font = label->font();
  font.setBold(true);
  font.setPixelSize(13);
  label->setFont(font);
  if (buddy)
    label->setBuddy(buddy);
  return label;
}

// The size is fixed from the caption given here, so a longer one set later would not widen the
// button.
QPushButton* MakePictureButton(QWidget* parent, const char* name, const QString& caption,
                               QStyle::StandardPixmap picture) {
  auto* button = new QPushButton(parent->style()->standardIcon(picture), caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  // The house width, or more where a caption of another language is longer than it allows.
  button->setFixedSize(std::max(75, button->sizeHint().width()), 25);
  return button;
}

namespace {

constexpr int kRowHeight = 13;

} // namespace

QString ReminderRowText(const TReminderRecord& reminder) {
  return ReminderRowText(reminder, QString(), QString());
}

QString ReminderRowText(const TReminderRecord& reminder, const QString& mark,
                        const QString& readingUnit, const QString& note, const QString& vehicle) {
  const QChar tab = QLatin1Char('\t');
  // A reminder due by date has no mileage (it is 0): its mileage cell stays empty.
  QString mileage = reminder.Mileage == 0 ? QString() : FormatInteger(reminder.Mileage);
  if (!mileage.isEmpty() && !readingUnit.isEmpty())
    mileage += QLatin1Char(' ') + readingUnit;
  // With a mark but no reminder text the cell is the bracketed mark alone, without a trailing
  // blank.
  QString text = QString::fromStdString(reminder.RemindText);
  if (!mark.isEmpty())
    text = QLatin1Char('(') + mark + QLatin1Char(')') +
           (text.isEmpty() ? QString() : QStringLiteral(" ") + text);
  if (!note.isEmpty())
    text += QStringLiteral(" (") + note + QLatin1Char(')');
  return (vehicle.isEmpty() ? reminder.VehicleName.ToQString() : vehicle) + tab +
         FormatRowDate(reminder.ShowDate) + tab + mileage + tab + text;
}

bool SetReadingColumn(TTabListBox* list, const std::vector<TReminderRowLook>& rows,
                      const QString& vehicleCaption) {
  // Every unit other than kilometres counts as miles. With no rows both flags stay false, which
  // gives the miles caption and an answer of false.
  bool miles = false, kilometres = false;
  for (const TReminderRowLook& row : rows)
    (row.units.distance == duKilometres ? kilometres : miles) = true;
  const bool mixed = miles && kilometres;
  TUnits units;
  units.distance = kilometres ? duKilometres : duMiles;
  const QString caption =
      mixed ? QCoreApplication::translate("TReminderList", "Odometer") : ReadingCaption(units);
  list->SetHeader(QCoreApplication::translate("TReminderList", "%1\tDate\t%2\tReminder")
                      .arg(vehicleCaption, caption));
  return mixed;
}

QString ReminderListRowText(const std::vector<TReminderRecord>& reminders,
                            const std::vector<TReminderRowLook>& rows, bool readingsWithUnit,
                            int row) {
  if (row < 0 || row >= int(reminders.size()))
    return QString();
  // While a list is being collected the looks may lag behind the records.
  if (row >= int(rows.size()))
    return ReminderRowText(reminders[row]);
  return ReminderRowText(reminders[row], rows[row].mark,
                         readingsWithUnit ? DistanceUnitShort(rows[row].units) : QString(),
                         rows[row].note, rows[row].vehicle);
}

void PrepareReminderList(TTabListBox* list) {
  list->SetHeader(QCoreApplication::translate("TReminderList", "Model\tDate\tMileage\tReminder"));
  const int quarter = QFontMetrics(list->font()).averageCharWidth();
  // Each stop is multiplied before it is divided, to keep the precision: at an average width of 7,
  // stop 210 becomes 210 * 7 / 4 = 367 pixels, where 7 / 4 taken first would leave it at 210.
  std::vector<int> stops;
  for (int units : kReminderTabStops)
    stops.push_back(units * quarter / 4);
  list->SetTabStops(std::move(stops));
  list->SetRowHeight(kRowHeight);
  list->SetWideRowsScroll(true);
  list->SetColumnsFitTexts(true);
}

// Both the list and the vector are held by reference or pointer and must outlive this object.
// Emptying them together leaves no row without a record behind it.
TReminderListRefill::TReminderListRefill(TTabListBox* list, std::vector<TReminderRecord>& copies)
    : list(list), copies(copies) {
  list->BeginUpdate();
  copies.clear();
  list->SetItemCount(0);
}

TReminderListRefill::~TReminderListRefill() {
  // The count goes in before the index, since row 0 must exist to be selected; -1 leaves an empty
  // list without a selection.
  list->SetItemCount(int(copies.size()));
  list->SetItemIndex(copies.empty() ? -1 : 0);
  list->EndUpdate();
}

int64_t RoundOdometer(double reading) {
  // Infinities end here too, giving 0 rather than the limits below.
  if (!std::isfinite(reading))
    return 0;
  // Past 2^53 every double is whole already; the clamp keeps the conversion defined.
  constexpr double limit = 9.0e18;
  if (reading >= limit)
    return static_cast<int64_t>(limit);
  if (reading <= -limit)
    return -static_cast<int64_t>(limit);
  // floor goes down for negative readings as well, so the fraction is at least 0 and below 1 for
  // either sign. -2.5 gives below -3 and fraction 0.5; fmod(-3, 2) is -1, hence the test against 0
  // and not 1, and the result is -2.
  const double below = std::floor(reading);
  const double fraction = reading - below;
  double rounded = below;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0))
    rounded = below + 1;
  return static_cast<int64_t>(rounded);
}

int64_t LatestOdometer(TfmTables& tables, int32_t vehicleId) {
  // The latest fill-up of the fuel history: the highest reading of the latest date.
  const std::optional<TFuelRecord> latest = LatestFillUp(tables, vehicleId);
  if (!latest)
    return 0;
  // The purchase read is left in the fuel buffer, as the check has always done.
  tables.FindFuel(latest->InternalID);
  // Taken from the copy in latest, so the result does not depend on the lookup above, which only
  // positions the fuel table.
  return RoundOdometer(latest->ThisOdom);
}
