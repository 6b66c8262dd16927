/*
 * Adds a panel with four radio buttons to the shared report frame and maps the checked one to the
 * sections a vehicle report prints. No signals are connected here: the buttons are read only when
 * the frame calls MakeReport during a print run. CheckPrint is not overridden, so the frame's test
 * for a selected vehicle is the only check.
 */
#include "reports/auVehicleRpts.h"

#include "core/auLabelList.h"
#include "core/auTables.h"
#include "views/auLabelCombos.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

TfmVehicleRpts::TfmVehicleRpts(QWidget* parent)
    : TfmReportFrame(tr("Vehicle Information Reports"), QStringLiteral("vehicle.rpt"), 118,
                     parent) {
  setObjectName(QStringLiteral("fmVehicleRpts"));
  cbVehicle->setToolTip(tr("Select a Vehicle for the Report"));

  gbShow = new QGroupBox(tr("Show"), this);
  gbShow->setObjectName(QStringLiteral("gbShow"));
  auto* show = new QVBoxLayout(gbShow);
  // The buttons appear in the order of the calls, and their common parent gbShow makes them
  // exclusive.
  auto radio = [&](const char* name, const QString& text, const QString& hint) {
    auto* button = new QRadioButton(text, gbShow);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    show->addWidget(button);
    return button;
  };
  rbGeneral = radio("rbGeneral", tr("General Information"),
                    tr("This will display all General Information"));
  rbInsurance = radio("rbInsurance", tr("Insurance Information"),
                      tr("This will display All Insurance Information"));
  rbPurchase = radio("rbPurchase", tr("Purchase Information"),
                     tr("This will display All Purchase Information"));
  rbAll =
      radio("rbAll", tr("All Information"), tr("All Information will be included in the Report"));
  // One button is checked from the start, so there is a valid choice without the user touching the
  // panel.
  rbGeneral->setChecked(true);
  Body()->addWidget(gbShow);
}

TVehicleReportChoice TfmVehicleRpts::Choice() const {
  TVehicleReportChoice choice;
  choice.vehicle = SelectedComboID(cbVehicle);
  choice.vehicleText = VehicleText();
  // General is the last branch and needs no test of its own, so it also covers the case that none
  // of the other three is checked.
  choice.sections = rbAll->isChecked()         ? TVehicleSections::All
                    : rbPurchase->isChecked()  ? TVehicleSections::Purchase
                    : rbInsurance->isChecked() ? TVehicleSections::Insurance
                                               : TVehicleSections::General;
  return choice;
}

std::unique_ptr<TReportEvents> TfmVehicleRpts::MakeReport() {
  return std::make_unique<TVehicleReport>(RequireTables(), Choice());
}
