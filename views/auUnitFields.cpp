#include "views/auUnitFields.h"

#include "core/auFormats.h"
#include "core/auSettings.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>

namespace {

// The first entry of the currency list, which keeps no code: the system's currency is used.
const char* const systemCurrencyText = QT_TRANSLATE_NOOP("TUnitFields", "System currency");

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

// A unit list holding exactly the units of the energy's measure, in the order of their stored
// numbers. A list already holding them is left as it is, so that its choice stays.
template <class TUnit>
void ListUnitsOf(QComboBox* combo, TEnergy energy, TUnit last, QString (*name)(TUnit)) {
  QList<int> wanted;
  for (int n = 0; n <= int(last); ++n)
    if (Allows(energy, TUnit(n)))
      wanted.push_back(n);
  bool listed = combo->count() == wanted.size();
  for (int i = 0; listed && i < combo->count(); ++i)
    listed = combo->itemData(i).toInt() == wanted[i];
  if (listed)
    return;
  combo->clear();
  for (const int n : wanted)
    combo->addItem(name(TUnit(n)), n);
}

// The unit lists of the energy now chosen, with the units given where it allows them and its usual
// ones otherwise.
void FitUnits(const TTankFields& f, int quantity, int economy) {
  const TEnergy energy = TEnergy(f.energy->currentData().toInt());
  ListUnitsOf(f.quantity, energy, vuKilowattHours, &VolumeUnitChoice);
  ListUnitsOf(f.economy, energy, euMilesPerKWh, &EconomyUnitChoice);
  SelectNumber(f.quantity,
               f.quantity->findData(quantity) >= 0 ? quantity : QuantityUnits(energy).front());
  SelectNumber(f.economy,
               f.economy->findData(economy) >= 0 ? economy : EconomyUnits(energy).front());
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
  f.currency->addItem(QCoreApplication::translate("TUnitFields", systemCurrencyText));
  for (const char* code : listedCurrencies)
    f.currency->addItem(QString::fromLatin1(code));
  return f;
}

void TUnitFields::Show(const TUnits& units) const {
  SelectNumber(distance, units.distance);
  SelectNumber(volume, units.volume);
  SelectNumber(economy, units.economy);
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
  // The entry as shown, or typed in English.
  if (code.compare(currency->itemText(0), Qt::CaseInsensitive) != 0 &&
      code.compare(QString::fromLatin1(systemCurrencyText), Qt::CaseInsensitive) != 0)
    u.currency = code.toUpper();
  if (!IsCurrencyCode(u.currency))
    throw ERovanta(QCoreApplication::translate(
        "TUnitFields", "The Currency must be a three-letter code such as EUR"));
  return u;
}

QString MoneyPicture(const TUnits& units, const QString& digits) {
  // Digit places and the point of a picture cannot be part of the sign.
  QString sign = CurrencySymbol(units);
  sign.remove(QRegularExpression(QStringLiteral("[#i.0-9]")));
  return sign + digits;
}

TTankFields TTankFields::Create(QComboBox* quantity, QComboBox* economy) {
  TTankFields f;
  f.energy = UnitList({EnergyName(enPetrol), EnergyName(enDiesel), EnergyName(enLPG),
                       EnergyName(enCNG), EnergyName(enHydrogen), EnergyName(enElectricity)});
  f.quantity = quantity ? quantity : new QComboBox;
  f.economy = economy ? economy : new QComboBox;
  f.FollowEnergy();
  return f;
}

void TTankFields::Show(const TTank& tank) const {
  SelectNumber(energy, tank.energy);
  FitUnits(*this, tank.quantity, tank.economy);
}

TTank TTankFields::Chosen() const {
  TTank t;
  t.energy = TEnergy(energy->currentData().toInt());
  t.quantity = TVolumeUnit(quantity->currentData().toInt());
  t.economy = TEconomyUnit(economy->currentData().toInt());
  return t;
}

void TTankFields::FollowEnergy() const {
  // An empty list (a new one) has no unit to keep.
  FitUnits(*this, quantity->currentIndex() < 0 ? -1 : quantity->currentData().toInt(),
           economy->currentIndex() < 0 ? -1 : economy->currentData().toInt());
}
