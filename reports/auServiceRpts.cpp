/*
 * Adds the report type and sorting panels to the shared report frame and turns their state into a
 * TServiceReportChoice. The repair combo follows the two type buttons: it can be used only for a
 * repair report. When Print is clicked, the frame calls CheckPrint and later MakeReport, which
 * reads the controls through Choice. CheckPrint has to come first, since Choice itself does not
 * test for a missing selection.
 */
#include "reports/auServiceRpts.h"

#include "core/auLabelList.h"
#include "core/auTables.h"
#include "views/auLabelCombos.h"
#include "widgets/TEnterNavigator.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QRadioButton* Radio(QWidget* parent, const char* name, const QString& text, const QString& hint) {
  auto* button = new QRadioButton(text, parent);
  button->setObjectName(QLatin1String(name));
  button->setToolTip(hint);
  return button;
}

QComboBox* DropDownList(QWidget* parent, const char* name, const QString& hint) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QLatin1String(name));
  combo->setEditable(false);
  combo->setToolTip(hint);
  TEnterNavigator::Install(combo);
  return combo;
}

} // namespace

TfmServiceRpts::TfmServiceRpts(QWidget* parent)
    : TfmReportFrame(tr("Vehicle Service Reports"), QStringLiteral("vehicle.rpt"), 112, parent) {
  setObjectName(QStringLiteral("fmServiceRpts"));
  cbVehicle->setToolTip(tr("Select the Vehicle for the Report"));

  // Each pair of radio buttons has its own group box as parent; with a common parent, choosing a
  // sort direction would uncheck the report type.
  gbType = new QGroupBox(tr("Report Type"), this);
  gbType->setObjectName(QStringLiteral("gbType"));
  auto* type = new QVBoxLayout(gbType);
  rbService = Radio(gbType, "rbService", tr("Service Report"), tr("Service Reports"));
  rbService->setChecked(true);
  rbRepair = Radio(gbType, "rbRepair", tr("Repair Report"),
                   tr("If checked, you may then select a specific Repair"));
  cbItem = DropDownList(gbType, "cbItem", tr("Select the Repair"));
  FillLabelCombo(lkServiceItem, cbItem);
  // Filling an empty combo makes Qt select its first entry. Clearing that forces a deliberate
  // choice of repair.
  cbItem->setCurrentIndex(-1);
  cbItem->setEnabled(false);
  auto* itemLabel = new QLabel(tr("Select Kind of Repair"), gbType);
  itemLabel->setBuddy(cbItem);
  type->addWidget(rbService);
  type->addWidget(rbRepair);
  type->addWidget(itemLabel);
  type->addWidget(cbItem);
  Body()->addWidget(gbType);

  gbSorting = new QGroupBox(tr("Sorting"), this);
  gbSorting->setObjectName(QStringLiteral("gbSorting"));
  auto* sorting = new QVBoxLayout(gbSorting);
  cbSort =
      DropDownList(gbSorting, "cbSort", tr("You may sort the Report by Date, Cost or Mileage"));
  cbSort->addItems({tr("Cost"), tr("Date"), tr("Miles")});
  // The enum value serves as the index, so the entries above must stay in the order of
  // TServiceSort: cost 0, date 1, miles 2.
  cbSort->setCurrentIndex(ssCost);
  auto* sortLabel = new QLabel(tr("Sort By"), gbSorting);
  sortLabel->setBuddy(cbSort);
  rbAscend = Radio(gbSorting, "rbAscend", tr("Ascending"),
                   tr("Report will be printed in Ascending Order"));
  rbAscend->setChecked(true);
  rbDescend = Radio(gbSorting, "rbDescend", tr("Descending"),
                    tr("Report will be printed in Descending Order"));
  sorting->addWidget(sortLabel);
  sorting->addWidget(cbSort);
  sorting->addWidget(rbAscend);
  sorting->addWidget(rbDescend);
  Body()->addWidget(gbSorting);

  setTabOrder(cbVehicle, rbService);
  setTabOrder(rbService, rbRepair);
  setTabOrder(rbRepair, cbItem);
  setTabOrder(cbItem, cbSort);
  setTabOrder(cbSort, rbAscend);
  setTabOrder(rbAscend, rbDescend);

  // Connected after the initial setChecked, so the handler does not run during construction; the
  // combo was given its matching state by hand above.
  connect(rbService, &QRadioButton::toggled, this, [this](bool on) {
    if (on)
      rbServiceClick();
  });
  connect(rbRepair, &QRadioButton::toggled, this, [this](bool on) {
    if (on)
      rbRepairClick();
  });
}

// Dropping the selection means that a return to the repair report needs a new choice of item.
void TfmServiceRpts::rbServiceClick() {
  cbItem->setCurrentIndex(-1);
  cbItem->setEnabled(false);
}

void TfmServiceRpts::rbRepairClick() {
  cbItem->setEnabled(true);
}

void TfmServiceRpts::CheckPrint() {
  if (rbRepair->isChecked() && SelectedComboID(cbItem) < 0)
    throw ERovanta(tr("You must select a Repair Item"));
  // Choice casts this index straight to TServiceSort, and -1 is none of its values.
  if (cbSort->currentIndex() < 0)
    throw ERovanta(tr("You must select a Sort Item"));
}

TServiceReportChoice TfmServiceRpts::Choice() const {
  TServiceReportChoice choice;
  choice.vehicle = SelectedComboID(cbVehicle);
  choice.vehicleText = VehicleText();
  choice.repair = rbRepair->isChecked();
  // A service report carries -1 here, whatever the combo holds.
  choice.item = choice.repair ? SelectedComboID(cbItem) : -1;
  choice.sort = static_cast<TServiceSort>(cbSort->currentIndex());
  choice.descending = rbDescend->isChecked();
  return choice;
}

// The report gets a copy of the choices, so later changes in the window do not reach it.
std::unique_ptr<TReportEvents> TfmServiceRpts::MakeReport() {
  return std::make_unique<TServiceReport>(RequireTables(), Choice());
}
