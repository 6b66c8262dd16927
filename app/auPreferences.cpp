#include "app/auPreferences.h"

#include "core/auSettings.h"
#include "views/auUnitFields.h"
#include "widgets/dialogService.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfmPreferences::TfmPreferences(const QString& path, QWidget* parent)
    : QDialog(parent), settingsPath(path) {
  setObjectName(QStringLiteral("fmPreferences"));
  setWindowTitle(QStringLiteral("Preferences"));

  const TUnitFields fields = TUnitFields::Create();
  cbDistUnit = fields.distance;
  cbVolUnit = fields.volume;
  cbEconUnit = fields.economy;
  cbCurrency = fields.currency;
  cbDistUnit->setObjectName(QStringLiteral("cbDistUnit"));
  cbVolUnit->setObjectName(QStringLiteral("cbVolUnit"));
  cbEconUnit->setObjectName(QStringLiteral("cbEconUnit"));
  cbCurrency->setObjectName(QStringLiteral("cbCurrency"));
  cbCurrency->setToolTip(QStringLiteral("Select the currency or type its three-letter code (EUR)"));

  auto* intro = new QLabel(QStringLiteral("A new Vehicle starts with these units and currency; "
                                          "each Vehicle's own are set in Add/Edit Vehicle."));
  intro->setWordWrap(true);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("&Distance:"), cbDistUnit);
  form->addRow(QStringLiteral("Fuel &Volume:"), cbVolUnit);
  form->addRow(QStringLiteral("&Economy Shown As:"), cbEconUnit);
  form->addRow(QStringLiteral("C&urrency:"), cbCurrency);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  btnOK = buttons->button(QDialogButtonBox::Ok);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnCancel = buttons->button(QDialogButtonBox::Cancel);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &TfmPreferences::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &TfmPreferences::reject);

  auto* column = new QVBoxLayout(this);
  column->addWidget(intro);
  column->addLayout(form);
  column->addWidget(buttons);

  fields.Show(NewVehicleUnits(settingsPath));
  cbDistUnit->setFocus(Qt::OtherFocusReason);
}

void TfmPreferences::accept() {
  TUnits units;
  try {
    units = TUnitFields{cbDistUnit, cbVolUnit, cbEconUnit, cbCurrency}.Chosen();
  } catch (const ERovanta& e) {
    Dialogs().Error(QString::fromStdString(e.what()));
    cbCurrency->setFocus(Qt::OtherFocusReason);
    return;
  }
  try {
    StoreNewVehicleUnits(settingsPath, units);
  } catch (const ERovanta& e) {
    Dialogs().Error(QString::fromStdString(e.what()));
    return;
  }
  QDialog::accept();
}
