/*
 * Asks on which day and at what reading a repeating reminder was done, and shows what comes next.
 * A change in either field runs ShowNext, which has MovedOnReminder work out the moved-on record
 * and puts its date and reading into a label. Save makes the same calculation and accepts only if
 * it succeeds. The dialog stores nothing itself; the result is had by calling MovedOnReminder.
 */
#include "reminders/audlgdonereminder.h"

#include "core/auFormats.h"
#include "reminders/auReminderDue.h"
#include "reminders/auReminderLook.h"
#include "widgets/TDateField.h"
#include "widgets/TEnterNavigator.h"
#include "widgets/TNumericField.h"
#include "widgets/guardedConnect.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The reminder and units are copied into members, so the caller's objects need not outlive the
// dialog. Inside the body the plain names mean the parameters.
TdlgDoneReminder::TdlgDoneReminder(const TReminderRecord& reminder, const TUnits& units,
                                   int64_t latestReading, QWidget* parent)
    : QDialog(parent), reminder(reminder), units(units) {
  setObjectName(QStringLiteral("dlgDoneReminder"));
  setWindowTitle(tr("Reminder Done"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  PaintWindowFace(this);

  // The vehicle and the first line of the text say which reminder this is.
  const QString text = QString::fromStdString(reminder.RemindText).section(QLatin1Char('\n'), 0, 0);
  // The two-argument arg() fills both places in one pass, so a "%2" within a vehicle name is not
  // replaced.
  lblReminder = new QLabel(tr("%1: %2").arg(reminder.VehicleName.ToQString(), text), this);
  lblReminder->setObjectName(QStringLiteral("lblReminder"));
  lblReminder->setMaximumWidth(420);

  oDateDone = new TDateField(this);
  oDateDone->setObjectName(QStringLiteral("oDateDone"));
  oDateDone->setToolTip(tr("The day it was done"));
  oDateDone->SetEpoch(1950);
  oDateDone->setFixedWidth(120);
  oDateDone->SetDate(DayNumberToQDate(TodayDayNumber()));
  // A reminder repeating every 6 months with no distance interval gets an open day field and a
  // locked reading. A locked field keeps its value, and MovedOnReminder still passes it on.
  oDateDone->setEnabled(reminder.IntervalMonths > 0);
  lblDoneDate = MakeCaption(this, "lblDoneDate", tr("Done &On"), oDateDone);

  onumReading = new TNumericField(QStringLiteral("iiiiiiii"), this);
  onumReading->setObjectName(QStringLiteral("onumReading"));
  onumReading->setToolTip(tr("The odometer reading when it was done"));
  onumReading->setFixedWidth(120);
  // A negative reading is shown as 0.
  onumReading->SetValue(double(std::max<int64_t>(latestReading, 0)));
  onumReading->setEnabled(reminder.IntervalDist > 0);
  lblReading = MakeCaption(this, "lblReading", ReadingCaption(units), onumReading);

  lblNext = new QLabel(this);
  lblNext->setObjectName(QStringLiteral("lblNext"));

  btnSave = MakePictureButton(this, "btnSave", tr("&Save"), QStyle::SP_DialogSaveButton);
  btnSave->setToolTip(tr("Store the next date and reading"));
  btnUndo = MakePictureButton(this, "btnUndo", tr("&Cancel"), QStyle::SP_DialogCancelButton);
  btnUndo->setToolTip(tr("Leave the Reminder as it is"));
  // QDialog makes its push buttons auto-default, so Enter in a field could press Save. Clearing
  // both flags leaves Enter to the navigator installed on the fields.
  for (QPushButton* b : {btnSave, btnUndo}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }

  auto* fields = new QGridLayout;
  fields->setHorizontalSpacing(12);
  fields->setVerticalSpacing(3);
  fields->addWidget(lblDoneDate, 0, 0);
  fields->addWidget(oDateDone, 1, 0);
  fields->addWidget(lblReading, 0, 1);
  fields->addWidget(onumReading, 1, 1);
  fields->setColumnStretch(2, 1);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(8);
  buttons->addStretch(1);
  buttons->addWidget(btnSave);
  buttons->addWidget(btnUndo);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 12, 14, 12);
  layout->setSpacing(8);
  layout->addWidget(lblReminder);
  layout->addLayout(fields);
  layout->addWidget(lblNext);
  layout->addSpacing(6);
  layout->addLayout(buttons);

  setTabOrder(oDateDone, onumReading);
  setTabOrder(onumReading, btnSave);
  setTabOrder(btnSave, btnUndo);
  TEnterNavigator::Install(oDateDone);
  TEnterNavigator::Install(onumReading);

  // Connected only after the fields have their first values, since lblNext did not exist yet when
  // those were set. The first text therefore comes from the direct call below.
  connect(oDateDone, &TDateField::changed, this, &TdlgDoneReminder::ShowNext);
  connect(onumReading, &TNumericField::changed, this, &TdlgDoneReminder::ShowNext);
  // btnSaveClick lets exceptions out, so it needs the guarded connection; ShowNext catches its
  // own.
  ConnectGuarded(btnSave, &QPushButton::clicked, this, &TdlgDoneReminder::btnSaveClick);
  connect(btnUndo, &QPushButton::clicked, this, &QDialog::reject);
  // The text is set before the size is taken, so the fixed size has room for it.
  ShowNext();
  adjustSize();
  setFixedSize(size());
}

TdlgDoneReminder::~TdlgDoneReminder() {
  EndChildSignals(this);
}

// Focus goes to the day, or to the reading when the day is locked. The cast gives both branches of
// the conditional a common type.
void TdlgDoneReminder::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  (oDateDone->isEnabled() ? static_cast<QWidget*>(oDateDone) : onumReading)
      ->setFocus(Qt::OtherFocusReason);
}

TReminderRecord TdlgDoneReminder::MovedOnReminder() const {
  const QDate day = oDateDone->Date(); // "Invalid date" for a text that is no date
  // The calculation starts from the untouched member each time, so repeated edits do not add up.
  // An invalid day is passed as NoDate, and a fraction in the reading is cut off.
  return MovedOn(reminder, day.isValid() ? QDateToDayNumber(day) : NoDate,
                 int64_t(onumReading->Value()));
}

void TdlgDoneReminder::ShowNext() {
  // What the fields give so far; nothing while they give nothing that can be stored.
  TReminderRecord next;
  try {
    // A half-typed date can make this throw. It is caught here so that typing clears the label
    // instead of raising a message.
    next = MovedOnReminder();
  } catch (const std::exception&) {
    lblNext->setText(QString());
    return;
  }
  QStringList parts;
  if (!IsNoDate(next.ShowDate))
    parts << FormatRowDate(next.ShowDate);
  if (next.Mileage > 0)
    parts << tr("at %1").arg(FormatDistanceInWords(next.Mileage, units));
  // With a date and a Mileage of 15000 both parts appear, joined by "or"; with a Mileage of 0 only
  // the date does.
  if (parts.isEmpty())
    lblNext->setText(tr("Next due "));
  else if (parts.size() == 1)
    lblNext->setText(tr("Next due %1").arg(parts[0]));
  else
    lblNext->setText(tr("Next due %1 or %2").arg(parts[0], parts[1]));
}

void TdlgDoneReminder::btnSaveClick() {
  // The result is dropped; the call is made for its exception, which skips accept() and so keeps
  // the dialog open for correction.
  MovedOnReminder(); // the day and the reading must give a next date or reading first
  accept();
}
