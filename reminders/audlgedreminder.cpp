/*
 * Edits one reminder in a modal form, working on the ReminderRec buffer of the shared tables.
 * FillFromBuffer loads the fields, and RunModal writes them back through StoreToBuffer only after
 * the dialog was accepted. Save first runs the same conversion, CollectEntry, as a trial, so input
 * that cannot be stored throws while the form is still open. Choosing a vehicle refreshes the unit
 * captions, and the focus-out filter lets the date and the mileage displace each other while no
 * repeat is entered.
 */
#include "reminders/audlgedreminder.h"

#include "core/IMainHost.h"
#include "core/auFormats.h"
#include "core/auLabelList.h"
#include "core/auTables.h"
#include "reminders/auReminderDue.h"
#include "reminders/auReminderLook.h"
#include "views/auLabelCombos.h"
#include "views/auVehicleCombos.h"
#include "widgets/TDateField.h"
#include "widgets/TEnterNavigator.h"
#include "widgets/TMemo.h"
#include "widgets/TNumericField.h"
#include "widgets/guardedConnect.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

namespace {

constexpr int kVehicleNameLength = 25;
constexpr int kHelpContext = 99;
const char* const noVehicleText =
    QT_TRANSLATE_NOOP("TdlgEditReminders", "You must select a Vehicle");
const char* const rangeText =
    QT_TRANSLATE_NOOP("TdlgEditReminders", "%1 must be between 0 and 2,147,483,647");
const char* const bothText = QT_TRANSLATE_NOOP(
    "TdlgEditReminders", "A Reminder that does not repeat is due by date or by %1, not both");

// The free functions have no tr() of their own. The context here must match the one in the
// QT_TRANSLATE_NOOP marks above, or the translations are not found.
QString Tr(const char* text) {
  return QCoreApplication::translate("TdlgEditReminders", text);
}

// Whether a date field holds a date the user can see: no text, or text that is no date, is not.
bool HoldsDate(const TDateField* field) {
  // Parses the text itself instead of calling Date(), which raises an error for text that is no
  // date. Leaving the field half typed therefore neither raises a message nor wipes the mileage.
  bool ok = false;
  const QDate date = TDateField::ParseText(field->text(), field->Epoch(), &ok);
  return ok && date.isValid();
}

} // namespace

void CheckReminder(const TReminderRecord& reminder) {
  if (reminder.VehicleIntID == -1)
    throw ERovanta(Tr(noVehicleText));
}

int32_t MileageFromField(double value, const QString& caption) {
  // Written as a negated range so that NaN, for which each comparison is false, is refused too.
  // 2147483647 passes and 2147483648 throws. The test must come before the cast, since converting
  // an out-of-range double to an integer is undefined.
  if (!(value >= 0 && value <= double(std::numeric_limits<int32_t>::max())))
    throw ERovanta(Tr(rangeText).arg(caption));
  // The cast drops a fraction: 12.9 becomes 12.
  return static_cast<int32_t>(value);
}

QString ReminderVehicleName(TfmTables& tables, int32_t vehicleId) {
  const std::optional<TVehicleRecord> vehicle =
      vehicleId == -1 ? std::nullopt : tables.Row<TVehicleRecord>(vehicleId);
  if (!vehicle)
    return QString();
  // The blanks are added even when a label's text is empty. A 4-letter year, a 12-letter make and
  // a 10-letter model give 4+1+12+1+10 = 28 characters, so the last three are cut.
  const QString name = LabelText(vehicle->Year) + QLatin1Char(' ') + LabelText(vehicle->Make) +
                       QLatin1Char(' ') + LabelText(vehicle->Model);
  return QString::fromStdString(Utf8Left(name.toStdString(), kVehicleNameLength));
}

TdlgEditReminders::TdlgEditReminders(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dlgEditReminders"));
  setWindowTitle(tr("Add/Edit Reminder"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  BuildControls();
  FillVehicleCombo(cbVehicle);
  cbVehicle->setCurrentIndex(-1);
  // Called outright because the combo signals only when its index changes. It must come before
  // adjustSize(): the distance unit labels are created empty, and the fixed size would otherwise
  // be measured without their text.
  ShowUnits();

  adjustSize();
  setFixedSize(size());
  if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
    QRect frame(QPoint(0, 0), size());
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
}

TdlgEditReminders::~TdlgEditReminders() {
  // Done here because the child widgets are deleted only later, by the QWidget base destructor,
  // when this class's own members are already gone and its slots must no longer run.
  EndChildSignals(this);
}

void TdlgEditReminders::BuildControls() {
  PaintWindowFace(this);

  cbVehicle = new QComboBox(this);
  cbVehicle->setObjectName(QStringLiteral("cbVehicle"));
  cbVehicle->setToolTip(tr("Select the Vehicle you desire"));
  cbVehicle->setMinimumWidth(260);
  lblVehicle = MakeCaption(this, "lblVehicle", tr("Select Vehicle"), cbVehicle);

  opicShowDate = new TDateField(this);
  opicShowDate->setObjectName(QStringLiteral("opicShowDate"));
  opicShowDate->setToolTip(tr("Select/Enter Date "));
  opicShowDate->SetEpoch(1950);
  opicShowDate->setFixedWidth(120);
  lblShowDate = MakeCaption(this, "lblShowDate", tr("Show Date"), opicShowDate);

  lblOr = MakeCaption(this, "lblOr", tr("Or"), nullptr);
  lblOr->setAlignment(Qt::AlignCenter);

  // Ten places can take more than the table holds, for instance 3,000,000,000, so MileageFromField
  // checks this value. The seven places of the distance fields below stay within 32 bits.
  onumMileage = new TNumericField(QStringLiteral("iiiiiiiiii"), this);
  onumMileage->setObjectName(QStringLiteral("onumMileage"));
  onumMileage->setToolTip(tr("Enter Lead Time of Reminder Lead Time in Days"));
  onumMileage->setFixedWidth(120);
  lblMileage = MakeCaption(this, "lblMileage", tr("Mileage"), onumMileage);

  // Repeat and lead: 0 (or empty) is none.
  const auto numberField = [this](const char* name, const char* picture, const char* hint) {
    auto* field = new TNumericField(QString::fromLatin1(picture), this);
    field->setObjectName(QString::fromLatin1(name));
    // The hint arrives as a variable, which the translation tools cannot collect; that is why the
    // callers wrap their literals in QT_TR_NOOP.
    field->setToolTip(tr(hint));
    field->setFixedWidth(80);
    return field;
  };
  const auto unitLabel = [this](const char* name, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(buddy);
    return label;
  };
  onumIntervalMonths =
      numberField("onumIntervalMonths", "iii",
                  QT_TR_NOOP("Months until it is due again after it is done (0: no repeat)"));
  lblIntervalMonths = unitLabel("lblIntervalMonths", tr("Months"), onumIntervalMonths);
  onumIntervalDist =
      numberField("onumIntervalDist", "iiiiiii",
                  QT_TR_NOOP("Distance until it is due again after it is done (0: no repeat)"));
  lblIntervalDist = unitLabel("lblIntervalDist", QString(), onumIntervalDist);
  lblRepeat = MakeCaption(this, "lblRepeat", tr("&Repeat Every"), onumIntervalMonths);
  onumLeadDays = numberField("onumLeadDays", "iiii",
                             QT_TR_NOOP("Days before its date to show it (0: on the day)"));
  lblLeadDays = unitLabel("lblLeadDays", tr("Days"), onumLeadDays);
  onumLeadDist =
      numberField("onumLeadDist", "iiiiiii",
                  QT_TR_NOOP("Distance before its reading to show it (0: when reached)"));
  lblLeadDist = unitLabel("lblLeadDist", QString(), onumLeadDist);
  lblLead = MakeCaption(this, "lblLead", tr("Show &Ahead"), onumLeadDays);

  memoReminder = new TMemo(this);
  memoReminder->setObjectName(QStringLiteral("memoReminder"));
  memoReminder->setToolTip(tr("Enter the Reminder"));
  memoReminder->setMinimumSize(360, 90);
  lblReminder = MakeCaption(this, "lblReminder", tr("Reminder"), memoReminder);

  btnSave = MakePictureButton(this, "btnSave", tr("&Save"), QStyle::SP_DialogSaveButton);
  btnSave->setToolTip(tr("Save Reminder"));
  btnUndo = MakePictureButton(this, "btnUndo", tr("&Cancel"), QStyle::SP_DialogCancelButton);
  btnUndo->setToolTip(tr("Cancel Changes"));
  btnHelp = MakePictureButton(this, "btnHelp", tr("&Help"), QStyle::SP_DialogHelpButton);
  // Enter moves from field to field; it never ends the dialog behind the user's back.
  for (QPushButton* b : {btnSave, btnUndo, btnHelp}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }

  auto* when = new QGridLayout;
  when->setHorizontalSpacing(12);
  when->setVerticalSpacing(3);
  when->addWidget(lblShowDate, 0, 0);
  when->addWidget(opicShowDate, 1, 0);
  when->addWidget(lblOr, 1, 1);
  when->addWidget(lblMileage, 0, 2);
  when->addWidget(onumMileage, 1, 2);
  const auto withUnit = [](QWidget* field, QLabel* unit) {
    auto* pair = new QHBoxLayout;
    pair->setSpacing(6);
    pair->addWidget(field);
    pair->addWidget(unit);
    pair->addStretch(1);
    return pair;
  };
  when->addItem(new QSpacerItem(0, 8), 2, 0);
  when->addWidget(lblRepeat, 3, 0);
  when->addLayout(withUnit(onumIntervalMonths, lblIntervalMonths), 4, 0);
  when->addLayout(withUnit(onumIntervalDist, lblIntervalDist), 4, 2);
  when->addItem(new QSpacerItem(0, 8), 5, 0);
  when->addWidget(lblLead, 6, 0);
  when->addLayout(withUnit(onumLeadDays, lblLeadDays), 7, 0);
  when->addLayout(withUnit(onumLeadDist, lblLeadDist), 7, 2);
  // The empty fourth column takes the spare width, which keeps the date and mileage columns close
  // together.
  when->setColumnStretch(3, 1);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(8);
  buttons->addStretch(1);
  buttons->addWidget(btnSave);
  buttons->addWidget(btnUndo);
  buttons->addWidget(btnHelp);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 12, 14, 12);
  layout->setSpacing(3);
  layout->addWidget(lblVehicle);
  layout->addWidget(cbVehicle, 0, Qt::AlignLeft);
  layout->addSpacing(10);
  layout->addLayout(when);
  layout->addSpacing(10);
  layout->addWidget(lblReminder);
  layout->addWidget(memoReminder, 1);
  layout->addSpacing(12);
  layout->addLayout(buttons);

  setTabOrder(cbVehicle, opicShowDate);
  setTabOrder(opicShowDate, onumMileage);
  setTabOrder(onumMileage, onumIntervalMonths);
  setTabOrder(onumIntervalMonths, onumIntervalDist);
  setTabOrder(onumIntervalDist, onumLeadDays);
  setTabOrder(onumLeadDays, onumLeadDist);
  setTabOrder(onumLeadDist, memoReminder);
  setTabOrder(memoReminder, btnSave);
  setTabOrder(btnSave, btnUndo);
  setTabOrder(btnUndo, btnHelp);

  for (QWidget* field :
       std::initializer_list<QWidget*>{cbVehicle, opicShowDate, onumMileage, onumIntervalMonths,
                                       onumIntervalDist, onumLeadDays, onumLeadDist})
    TEnterNavigator::Install(field);
  opicShowDate->installEventFilter(this);
  onumMileage->installEventFilter(this);

  // Connected after all labels exist, because ShowUnits writes to them.
  ConnectGuarded(cbVehicle, &QComboBox::currentIndexChanged, this, &TdlgEditReminders::ShowUnits);
  // btnSaveClick reports bad input by throwing, and Qt does not support exceptions that leave a
  // slot, so it is connected through ConnectGuarded.
  ConnectGuarded(btnSave, &QPushButton::clicked, this, &TdlgEditReminders::btnSaveClick);
  connect(btnUndo, &QPushButton::clicked, this, &QDialog::reject);
  ConnectGuarded(btnHelp, &QPushButton::clicked, this, &TdlgEditReminders::btnHelpClick);
}

void TdlgEditReminders::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Runs at each show, so a dialog shown again starts at the vehicle and not at the field left
  // last.
  cbVehicle->setFocus(Qt::OtherFocusReason);
}

bool TdlgEditReminders::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    // Switching to another program or dropping the calendar down is no leaving of the field.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
      if (watched == opicShowDate)
        opicShowDateExit();
      else if (watched == onumMileage)
        onumMileageExit();
    }
  }
  // The event is passed on, not consumed, so the field still does its own focus-out work after the
  // exit handler has run.
  return QDialog::eventFilter(watched, event);
}

void TdlgEditReminders::opicShowDateExit() {
  // With a date entered, a mileage of 50000 and no repeat, the mileage becomes 0; with a repeat of
  // 6 months both stay. An empty date field leaves the mileage alone.
  if (HoldsDate(opicShowDate) && !RepeatsInFields())
    onumMileage->SetValue(0);
}

void TdlgEditReminders::onumMileageExit() {
  // Setting a value here moves no focus, so the two exit handlers cannot trigger each other.
  if (onumMileage->Value() != 0 && !RepeatsInFields())
    opicShowDate->SetDate(QDate());
}

bool TdlgEditReminders::RepeatsInFields() const {
  return onumIntervalMonths->Value() > 0 || onumIntervalDist->Value() > 0;
}

void TdlgEditReminders::ShowUnits() {
  // The units are kept in the member because CollectEntry and btnSaveClick name the mileage field
  // by them in their messages. They must follow each change of vehicle.
  units = UnitsOfVehicle(RequireTables(), SelectedComboID(cbVehicle));
  lblMileage->setText(ReadingCaption(units));
  lblIntervalDist->setText(DistanceUnit(units));
  lblLeadDist->setText(DistanceUnit(units));
}

void TdlgEditReminders::FillFromBuffer() {
  const TReminderRecord& reminder = RequireTables().ReminderRec;
  opicShowDate->SetDate(IsNoDate(reminder.ShowDate) ? QDate()
                                                    : DayNumberToQDate(reminder.ShowDate));
  memoReminder->SetText(QString::fromStdString(reminder.RemindText));
  onumMileage->SetValue(reminder.Mileage);
  // A negative stored value is shown as 0, which means none: -1 becomes 0, 6 stays 6.
  onumIntervalMonths->SetValue(std::max(reminder.IntervalMonths, 0));
  onumIntervalDist->SetValue(std::max(reminder.IntervalDist, 0));
  onumLeadDays->SetValue(std::max(reminder.LeadDays, 0));
  onumLeadDist->SetValue(std::max(reminder.LeadDist, 0));
  SelectComboID(cbVehicle, reminder.VehicleIntID);
  // Repeated here because selecting the vehicle that is already current sends no signal.
  ShowUnits();
}

TReminderRecord TdlgEditReminders::CollectEntry() const {
  TfmTables& tables = RequireTables();
  // Starts from the buffer so that whatever has no field here, such as InternalID, survives the
  // edit.
  TReminderRecord reminder = tables.ReminderRec;
  const QDate date = opicShowDate->Date(); // "Invalid date" for a text that is no date
  // An empty date field is stored as NoDate, not as a converted invalid date.
  reminder.ShowDate = date.isValid() ? QDateToDayNumber(date) : NoDate;
  reminder.RemindText = memoReminder->Text().toStdString();
  reminder.Mileage = MileageFromField(onumMileage->Value(), ReadingCaption(units));
  // The pictures hold these within what the table holds.
  reminder.IntervalMonths = int32_t(onumIntervalMonths->Value());
  reminder.IntervalDist = int32_t(onumIntervalDist->Value());
  reminder.LeadDays = int32_t(onumLeadDays->Value());
  reminder.LeadDist = int32_t(onumLeadDist->Value());
  reminder.VehicleIntID = SelectedComboID(cbVehicle);
  reminder.VehicleName = ReminderVehicleName(tables, reminder.VehicleIntID);
  return reminder;
}

void TdlgEditReminders::StoreToBuffer() {
  TfmTables& tables = RequireTables();
  // The record is complete before it is assigned, so an error in CollectEntry leaves the buffer as
  // it was.
  tables.ReminderRec = CollectEntry();
}

bool TdlgEditReminders::RunModal() {
  if (exec() != QDialog::Accepted)
    return false;
  // The dialog is hidden by now but its widgets still hold their values, so the entry that passed
  // in btnSaveClick is collected a second time.
  StoreToBuffer();
  return true;
}

void TdlgEditReminders::btnSaveClick() {
  // Only the vehicle is taken from the form for this check, so a missing vehicle is reported
  // before an unreadable date or mileage.
  TReminderRecord reminder = RequireTables().ReminderRec;
  reminder.VehicleIntID = SelectedComboID(cbVehicle);
  CheckReminder(reminder);
  // The date and the mileage must be readable before the dialog ends.
  const TReminderRecord entry = CollectEntry();
  // The exit handlers do not catch everything. With a repeat of 6 months, a date and a mileage may
  // both be entered; setting the repeat back to 0 afterwards leaves both standing, and this test
  // refuses them.
  if (!Repeats(entry) && entry.Mileage != 0 && !IsNoDate(entry.ShowDate))
    throw ERovanta(Tr(bothText).arg(ReadingCaption(units).toLower()));
  // Reached only when nothing above threw; it ends exec() in RunModal.
  accept();
}

void TdlgEditReminders::btnHelpClick() {
  ShowHelpContext(kHelpContext);
}
