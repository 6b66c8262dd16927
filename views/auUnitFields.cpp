#include "views/auUnitFields.h"

#include "core/auFormats.h"
#include "core/auSettings.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>

namespace {

const char* const systemCurrencyText = "System currency";

// Codes offered in the currency list; any other three-letter code may be typed.
const char* const listedCurrencies[] = {"AUD", "BRL", "CAD", "CHF", "CNY", "CZK", "DKK", "EUR",
                                        "GBP", "HKD", "HUF", "INR", "JPY", "KRW", "MXN", "NOK",
                                        "NZD", "PLN", "SEK", "SGD", "USD", "ZAR"};

// A fixed list whose entries carry the stored numbers of the units, in their order.
QComboBox* UnitList(const QStringList& names) {
  auto* combo = new QComboBox;
  int number = 0;
  for (const QString& name : names)
    combo->addItem(name, number++);
  return combo;
}

void SelectNumber(QComboBox* combo, int number) {
  const int index = combo->findData(number);
  combo->setCurrentIndex(index < 0 ? 0 : index);
}

// The volume and economy lists offer the units of liquid fuels. A vehicle whose first tank is of
// gas or electricity (kilograms, kWh) has its units shown as one more entry while it is shown, so
// that saving it keeps them; the next vehicle shown gets the lists as they were.
constexpr int kListedVolumes = 3, kListedEconomies = 4;

void SelectNumber(QComboBox* combo, int number, int listed, const QString& name) {
  while (combo->count() > listed)
    combo->removeItem(combo->count() - 1);
  if (combo->findData(number) < 0 && !name.isEmpty())
    combo->addItem(name, number);
  SelectNumber(combo, number);
}

} // namespace

TUnitFields TUnitFields::Create() {
  TUnitFields f;
  // The names of the stored numbers (core/auUnits.h), in their order.
  f.distance = UnitList({DistanceUnitChoice(duMiles), DistanceUnitChoice(duKilometres)});
  f.volume = UnitList({VolumeUnitChoice(vuUSGallons), VolumeUnitChoice(vuImperialGallons),
                       VolumeUnitChoice(vuLitres)});
  f.economy =
      UnitList({EconomyUnitChoice(euMilesPerUSGallon), EconomyUnitChoice(euMilesPerImperialGallon),
                EconomyUnitChoice(euLitresPer100Km), EconomyUnitChoice(euKmPerLitre)});
  f.currency = new QComboBox;
  f.currency->setEditable(true);
  f.currency->setInsertPolicy(QComboBox::NoInsert);
  f.currency->addItem(QString::fromLatin1(systemCurrencyText));
  for (const char* code : listedCurrencies)
    f.currency->addItem(QString::fromLatin1(code));
  return f;
}

void TUnitFields::Show(const TUnits& units) const {
  SelectNumber(distance, units.distance);
  SelectNumber(volume, units.volume, kListedVolumes,
               units.volume >= kListedVolumes && units.volume <= vuKilowattHours
                   ? VolumeUnitChoice(units.volume)
                   : QString());
  SelectNumber(economy, units.economy, kListedEconomies,
               units.economy >= kListedEconomies && units.economy <= euMilesPerKWh
                   ? EconomyUnitChoice(units.economy)
                   : QString());
  const int listed = units.currency.isEmpty() ? 0 : currency->findText(units.currency);
  if (listed >= 0)
    currency->setCurrentIndex(listed);
  else
    currency->setEditText(units.currency);
  currency->lineEdit()->setCursorPosition(0);
}

TUnits TUnitFields::Chosen() const {
  TUnits u;
  u.distance = TDistanceUnit(distance->currentData().toInt());
  u.volume = TVolumeUnit(volume->currentData().toInt());
  u.economy = TEconomyUnit(economy->currentData().toInt());
  const QString code = currency->currentText().trimmed();
  if (code.compare(QString::fromLatin1(systemCurrencyText), Qt::CaseInsensitive) != 0)
    u.currency = code.toUpper();
  if (!IsCurrencyCode(u.currency))
    throw ERovanta("The Currency must be a three-letter code such as EUR");
  return u;
}

QString MoneyPicture(const TUnits& units, const QString& digits) {
  // Digit places and the point of a picture cannot be part of the sign.
  QString sign = CurrencySymbol(units);
  sign.remove(QRegularExpression(QStringLiteral("[#i.0-9]")));
  return sign + digits;
}
