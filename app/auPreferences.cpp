/*
 * Builds a small modal-style form over the settings file and writes it back only when OK is
 * pressed. The constructor makes the unit fields through TUnitFields, adds the language list, and
 * fills both from the file at settingsPath. OK runs accept, which first turns the fields into a
 * TUnits, then stores units and language, and closes the dialog only if neither step threw. Cancel
 * goes to reject, so nothing is written.
 */
#include "app/auPreferences.h"

#include "core/auLanguage.h"
#include "core/auSettings.h"
#include "views/auUnitFields.h"
#include "widgets/THelp.h"
#include "widgets/dialogService.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// The help topics of the window and of its language field.
constexpr int kHelpContext = 140;
constexpr int kLanguageHelpContext = 141;

} // namespace

TfmPreferences::TfmPreferences(const QString& path, QWidget* parent)
    : QDialog(parent), settingsPath(path) {
  setObjectName(QStringLiteral("fmPreferences"));
  setWindowTitle(tr("Preferences"));

  const TUnitFields fields = TUnitFields::Create();
  cbDistUnit = fields.distance;
  cbVolUnit = fields.volume;
  cbEconUnit = fields.economy;
  cbCurrency = fields.currency;
  cbDistUnit->setObjectName(QStringLiteral("cbDistUnit"));
  cbVolUnit->setObjectName(QStringLiteral("cbVolUnit"));
  cbEconUnit->setObjectName(QStringLiteral("cbEconUnit"));
  cbCurrency->setObjectName(QStringLiteral("cbCurrency"));
  cbCurrency->setToolTip(tr("Select the currency or type its three-letter code (EUR)"));

  // Each language named in its own words, so that it is found also by someone who cannot read
  // the language in use.
  cbLanguage = new QComboBox;
  cbLanguage->setObjectName(QStringLiteral("cbLanguage"));
  cbLanguage->addItem(tr("The system's"), QString());
  for (const TInterfaceLanguage& language : InterfaceLanguages())
    cbLanguage->addItem(language.name, language.code);
  cbLanguage->setToolTip(tr("The language of Rovanta's windows, messages and reports"));
  cbLanguage->setProperty("helpContext", kLanguageHelpContext);
  // findData answers -1 when the stored code matches no entry, and the choice then falls back to
  // index 0, the system's language. Without the fallback, index -1 would leave the field blank.
  const int chosen = cbLanguage->findData(LanguagePreference(settingsPath));
  cbLanguage->setCurrentIndex(chosen < 0 ? 0 : chosen);
  auto* languageNote = new QLabel(tr("Takes effect the next time Rovanta starts."));
  languageNote->setObjectName(QStringLiteral("lblLanguageNote"));
  languageNote->setWordWrap(true);

  auto* intro = new QLabel(tr("A new Vehicle starts with these units and currency; "
                              "each Vehicle's own are set in Add/Edit Vehicle."));
  intro->setWordWrap(true);
  auto* form = new QFormLayout;
  form->addRow(tr("&Distance:"), cbDistUnit);
  form->addRow(tr("Fuel &Volume:"), cbVolUnit);
  form->addRow(tr("&Economy Shown As:"), cbEconUnit);
  form->addRow(tr("C&urrency:"), cbCurrency);
  form->addRow(tr("&Language:"), cbLanguage);
  for (QComboBox* field : {cbDistUnit, cbVolUnit, cbEconUnit, cbCurrency})
    field->setProperty("helpContext", kHelpContext);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  btnOK = buttons->button(QDialogButtonBox::Ok);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnCancel = buttons->button(QDialogButtonBox::Cancel);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &TfmPreferences::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &TfmPreferences::reject);

  // The fields, labels and buttons were made without a parent; adding them to the layout installed
  // on the dialog makes the dialog their owner, so they are freed with it.
  auto* column = new QVBoxLayout(this);
  column->addWidget(intro);
  column->addLayout(form);
  // Under the form rather than in it: a form gives a wrapped field too few lines on a small screen.
  column->addWidget(languageNote);
  column->addWidget(buttons);

  // A dialog's keys do not reach the main window's F1: the topic of the field is shown from here.
  auto* help = new QShortcut(QKeySequence::HelpContents, this);
  connect(help, &QShortcut::activated, this, [] {
    // The topic comes from the focused widget's helpContext property: 141 on the language field,
    // 140 on the unit and currency fields. A widget without the property, such as a button, or no
    // focus at all, gives an invalid QVariant and so also topic 140.
    const QWidget* field = QApplication::focusWidget();
    const QVariant context = field ? field->property("helpContext") : QVariant();
    THelp::ShowContext(context.isValid() ? context.toInt() : kHelpContext);
  });

  fields.Show(NewVehicleUnits(settingsPath));
  cbDistUnit->setFocus(Qt::OtherFocusReason);
}

void TfmPreferences::accept() {
  TUnits units;
  try {
    // The struct is rebuilt from the members in the order distance, volume, economy, currency. All
    // four are QComboBox pointers, so a swapped pair would still compile.
    units = TUnitFields{cbDistUnit, cbVolUnit, cbEconUnit, cbCurrency}.Chosen();
  } catch (const ERovanta& e) {
    Dialogs().Error(QString::fromStdString(e.what()));
    cbCurrency->setFocus(Qt::OtherFocusReason);
    // Returning before QDialog::accept keeps the dialog open with the entries as typed, and
    // nothing has been stored yet.
    return;
  }
  try {
    StoreNewVehicleUnits(settingsPath, units);
    StoreLanguagePreference(settingsPath, cbLanguage->currentData().toString());
  } catch (const ERovanta& e) {
    Dialogs().Error(QString::fromStdString(e.what()));
    return;
  }
  // The base call closes the dialog with the Accepted result, so it must come after both stores.
  QDialog::accept();
}
