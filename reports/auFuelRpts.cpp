/*
 * Adds to the report frame a panel that limits a vehicle's fuel report to a date range or takes
 * all records. The date fields follow the state of the range button. CheckPrint throws on a
 * reversed range, and MakeReport hands the report a plain record from Choice, so the report itself
 * needs no access to the widgets.
 */
#include "reports/auFuelRpts.h"

#include "core/auLabelList.h"
#include "core/auTables.h"
#include "views/auLabelCombos.h"
#include "widgets/TDateField.h"
#include "widgets/TEnterNavigator.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

TfmFuelRpts::TfmFuelRpts(QWidget* parent)
    : TfmReportFrame(tr("Vehicle Fuel Reports"), QStringLiteral("fuel.rpt"), 106, parent) {
  setObjectName(QStringLiteral("fmFuelRpts"));
  cbVehicle->setToolTip(tr("Select the Vehicle you desire"));

  gbShow = new QGroupBox(tr("Show"), this);
  gbShow->setObjectName(QStringLiteral("gbShow"));
  auto* grid = new QGridLayout(gbShow);
  rbAll = new QRadioButton(tr("All Fuel Records"), gbShow);
  rbAll->setObjectName(QStringLiteral("rbAll"));
  rbAll->setToolTip(tr("Will Display all Fuel Records"));
  rbAll->setChecked(true);
  rbInsurance = new QRadioButton(tr("Date Range"), gbShow);
  rbInsurance->setObjectName(QStringLiteral("rbInsurance"));
  rbInsurance->setToolTip(
      tr("Selecting this will allow you to select a date range of Fuel Purchases"));
  const QString dateHint = tr("Type / and press Enter for the current date");
  auto dateField = [&](const char* name) {
    auto* field = new TDateField(gbShow);
    field->setObjectName(QLatin1String(name));
    field->setToolTip(dateHint);
    // Matches the starting choice, All Fuel Records; the signal that switches the fields is
    // connected only at the end of the constructor.
    field->setEnabled(false);
    TEnterNavigator::Install(field);
    return field;
  };
  oDateFrom = dateField("oDateFrom");
  oDateTo = dateField("oDateTo");
  auto* fromLabel = new QLabel(tr("From"), gbShow);
  fromLabel->setBuddy(oDateFrom);
  auto* toLabel = new QLabel(tr("To"), gbShow);
  toLabel->setBuddy(oDateTo);
  grid->addWidget(rbAll, 0, 0, 1, 2);
  grid->addWidget(rbInsurance, 1, 0, 1, 2);
  grid->addWidget(fromLabel, 2, 0);
  grid->addWidget(oDateFrom, 2, 1);
  grid->addWidget(toLabel, 3, 0);
  grid->addWidget(oDateTo, 3, 1);
  Body()->addWidget(gbShow);

  setTabOrder(cbVehicle, rbAll);
  setTabOrder(rbAll, rbInsurance);
  setTabOrder(rbInsurance, oDateFrom);
  setTabOrder(oDateFrom, oDateTo);

  // Listens to toggled, not clicked: choosing the other button also switches this one off, so one
  // connection both enables and disables the dates.
  connect(rbInsurance, &QRadioButton::toggled, this, [this] { rbInsuranceClick(); });
}

void TfmFuelRpts::rbInsuranceClick() {
  const bool range = rbInsurance->isChecked();
  oDateFrom->setEnabled(range);
  oDateTo->setEnabled(range);
}

void TfmFuelRpts::CheckPrint() {
  if (!rbInsurance->isChecked())
    return;
  // The order is tested only when both dates are given; with either field empty the check passes.
  const QDate from = oDateFrom->Date();
  const QDate to = oDateTo->Date();
  // A range that ends before it starts holds no purchase: said, instead of an empty report.
  if (from.isValid() && to.isValid() && from > to) {
    // The focus is set before the throw, which ends the method.
    oDateFrom->setFocus(Qt::OtherFocusReason);
    throw ERovanta(tr("The From date is after the To date"));
  }
}

TFuelReportChoice TfmFuelRpts::Choice() const {
  TFuelReportChoice choice;
  choice.vehicle = SelectedComboID(cbVehicle);
  choice.vehicleText = VehicleText();
  choice.dateRange = rbInsurance->isChecked();
  // Without a range the dates stay at their defaults, which FuelReportRange ignores when dateRange
  // is false.
  if (choice.dateRange) {
    choice.from = QDateToDayNumber(oDateFrom->Date());
    choice.to = QDateToDayNumber(oDateTo->Date());
  }
  return choice;
}

std::unique_ptr<TReportEvents> TfmFuelRpts::MakeReport() {
  return std::make_unique<TFuelReport>(RequireTables(), Choice());
}
