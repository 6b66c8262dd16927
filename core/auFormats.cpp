#include "core/auFormats.h"

#include "core/auTypes.h"
#include "core/auUnits.h"
#include "widgets/localeDates.h"

#include <QCoreApplication>
#include <QLocale>
#include <QHash>
#include <cmath>

namespace {

// A unit's name in the language of the interface. The names are only ever shown: what is stored
// or written into files is the unit's number or its code, never these words. Symbols ("kg",
// "L/100 km") are not marked for translation and come back as they are.
QString UnitWord(const char* text) {
  return QCoreApplication::translate("Units", text);
}

} // namespace

// Treats both marker values and any day outside FirstDayNumber to LastDayNumber as no date. The
// date formatters here test this before converting a day number.
bool IsNoDate(int32_t day) {
  return day == NoDate || day == DateTimeZeroDay || day < FirstDayNumber || day > LastDayNumber;
}

// A negative result puts a first. Undated rows go last: with only a undated the result is 1 - 0 =
// 1, and two undated rows are equal.
int CompareRowDatesLatestFirst(int32_t a, int32_t b) {
  const bool noA = IsNoDate(a), noB = IsNoDate(b);
  if (noA || noB)
    return int(noA) - int(noB);
  return a > b ? -1 : (a < b ? 1 : 0);
}

QString FormatMoney(double value) {
  if (!std::isfinite(value))
    return QString();
  // A system without locale settings (the "C" locale) names no currency; amounts are then written
  // in dollars rather than as bare numbers that read like any other figure.
  const QLocale system;
  if (system.currencySymbol().isEmpty())
    return QLocale(QLocale::English, QLocale::UnitedStates).toCurrencyString(value);
  return system.toCurrencyString(value);
}

// Digits are not grouped, but the decimal sign follows the locale: 12345.6 with one decimal is
// "12345.6" in US English and "12345,6" in German.
QString FormatFixed(double value, int decimals) {
  if (!std::isfinite(value))
    return QString();
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale.toString(value, 'f', decimals);
}

QString FormatWhole(double value) {
  if (!std::isfinite(value))
    return QString();
  return QLocale().toString(value, 'f', 0);
}

// Independent of the locale: plain digits without grouping.
QString FormatInteger(long long value) {
  return QString::number(value);
}

QChar DateSeparator() {
  return LocaleDateSeparator();
}

QString FormatRowDate(int32_t day) {
  if (IsNoDate(day))
    return QString();
  // The lists show a date as the date fields do, so that what is read is what is typed.
  return FormatLocaleDate(DayNumberToQDate(day));
}

// In contrast to FormatRowDate, both the order of the fields and their width are the locale's own.
QString FormatShortDate(int32_t day) {
  if (IsNoDate(day))
    return QString();
  const QDate date = DayNumberToQDate(day);
  return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : QString();
}

QString DistanceUnit() {
  return UnitWord(QT_TRANSLATE_NOOP("Units", "Miles"));
}

QString VolumeUnit() {
  return UnitWord(QT_TRANSLATE_NOOP("Units", "Gallons"));
}

QString EconomyUnit() {
  return QStringLiteral("MPG");
}

QString DistanceUnitSingular() {
  return UnitWord(QT_TRANSLATE_NOOP("Units", "Mile"));
}

QString VolumeUnitSingular() {
  return UnitWord(QT_TRANSLATE_NOOP("Units", "Gallon"));
}

QString VolumeUnitShort() {
  return UnitWord(QT_TRANSLATE_NOOP("Units", "Gals."));
}

// ---------- per vehicle ----------

QString DistanceUnit(const TUnits& u) {
  return u.distance == duKilometres ? UnitWord(QT_TRANSLATE_NOOP("Units", "Kilometres"))
                                    : DistanceUnit();
}
QString DistanceUnitSingular(const TUnits& u) {
  return u.distance == duKilometres ? UnitWord(QT_TRANSLATE_NOOP("Units", "Kilometre"))
                                    : DistanceUnitSingular();
}
QString DistanceUnitShort(const TUnits& u) {
  return u.distance == duKilometres ? QStringLiteral("km") : QStringLiteral("mi");
}

namespace {

// The names of each volume unit, in the order of the stored numbers: plural, singular, short,
// chosen by, in a sentence.
struct TVolumeNames {
  const char* plural;
  const char* singular;
  const char* shortName;
  const char* choice;
  const char* inWords;
};
constexpr TVolumeNames kVolumeNames[] = {
    {QT_TRANSLATE_NOOP("Units", "Gallons"), QT_TRANSLATE_NOOP("Units", "Gallon"),
     QT_TRANSLATE_NOOP("Units", "Gals."), QT_TRANSLATE_NOOP("Units", "US Gallons"),
     QT_TRANSLATE_NOOP("Units", "US gallons")},
    {QT_TRANSLATE_NOOP("Units", "Imperial Gallons"), QT_TRANSLATE_NOOP("Units", "Imperial Gallon"),
     QT_TRANSLATE_NOOP("Units", "Imp. Gals."), QT_TRANSLATE_NOOP("Units", "Imperial Gallons"),
     QT_TRANSLATE_NOOP("Units", "imperial gallons")},
    {QT_TRANSLATE_NOOP("Units", "Litres"), QT_TRANSLATE_NOOP("Units", "Litre"), "L",
     QT_TRANSLATE_NOOP("Units", "Litres"), QT_TRANSLATE_NOOP("Units", "litres")},
    {"kg", "kg", "kg", QT_TRANSLATE_NOOP("Units", "Kilograms"),
     QT_TRANSLATE_NOOP("Units", "kilograms")},
    {"kWh", "kWh", "kWh", QT_TRANSLATE_NOOP("Units", "Kilowatt-hours"),
     QT_TRANSLATE_NOOP("Units", "kilowatt-hours")}};
const TVolumeNames& VolumeNames(TVolumeUnit unit) {
  return kVolumeNames[unit >= vuImperialGallons && unit <= vuKilowattHours ? unit : 0];
}
const TVolumeNames& VolumeNames(const TUnits& u) {
  return VolumeNames(u.volume);
}

// The names of each economy display, in the order of the stored numbers: short, heading, chosen
// by.
struct TEconomyNames {
  const char* shortName;
  const char* caption;
  const char* choice;
};
constexpr TEconomyNames kEconomyNames[] = {
    {"MPG", QT_TRANSLATE_NOOP("Units", "Miles Per Gallon"),
     QT_TRANSLATE_NOOP("Units", "Miles per US Gallon")},
    {"MPG (Imp.)", QT_TRANSLATE_NOOP("Units", "Miles Per Imperial Gallon"),
     QT_TRANSLATE_NOOP("Units", "Miles per Imperial Gallon")},
    {"L/100 km", "L/100 km", "L/100 km"},
    {"km/L", "km/L", "km/L"},
    {"kg/100 km", "kg/100 km", "kg/100 km"},
    {"km/kg", "km/kg", "km/kg"},
    {"kWh/100 km", "kWh/100 km", "kWh/100 km"},
    {"km/kWh", "km/kWh", "km/kWh"},
    {"mi/kWh", QT_TRANSLATE_NOOP("Units", "Miles Per kWh"),
     QT_TRANSLATE_NOOP("Units", "Miles per kWh")}};
const TEconomyNames& EconomyNames(TEconomyUnit unit) {
  return kEconomyNames[unit >= euMilesPerUSGallon && unit <= euMilesPerKWh ? unit : 0];
}
const TEconomyNames& EconomyNames(const TUnits& u) {
  return EconomyNames(u.economy);
}

} // namespace

QString VolumeUnit(const TUnits& u) {
  return UnitWord(VolumeNames(u).plural);
}
QString VolumeUnitSingular(const TUnits& u) {
  return UnitWord(VolumeNames(u).singular);
}
QString VolumeUnitShort(const TUnits& u) {
  return UnitWord(VolumeNames(u).shortName);
}
QString EconomyUnit(const TUnits& u) {
  return UnitWord(EconomyNames(u).shortName);
}
QString EconomyCaption(const TUnits& u) {
  return UnitWord(EconomyNames(u).caption);
}

QString PerDistanceUnit(const TUnits& u) {
  return u.distance == duKilometres ? DistanceUnitShort(u) : DistanceUnitSingular(u);
}

QString DistanceUnitChoice(TDistanceUnit unit) {
  TUnits u;
  u.distance = unit;
  return DistanceUnit(u);
}
QString VolumeUnitChoice(TVolumeUnit unit) {
  return UnitWord(VolumeNames(unit).choice);
}
QString EconomyUnitChoice(TEconomyUnit unit) {
  return UnitWord(EconomyNames(unit).choice);
}

QString EnergyName(TEnergy energy) {
  static const char* const names[] = {
      QT_TRANSLATE_NOOP("Units", "Petrol"),   QT_TRANSLATE_NOOP("Units", "Diesel"),
      QT_TRANSLATE_NOOP("Units", "LPG"),      QT_TRANSLATE_NOOP("Units", "CNG"),
      QT_TRANSLATE_NOOP("Units", "Hydrogen"), QT_TRANSLATE_NOOP("Units", "Electricity")};
  return UnitWord(names[energy >= enPetrol && energy <= enElectricity ? energy : 0]);
}

QString TankName(const TVehicleTanks& tanks, int tank) {
  const TEnergy energy = tanks.Tank(tank).energy;
  if (tanks.second && tanks.second->energy == tanks.energy)
    return EnergyName(energy) + QLatin1Char(' ') + QString::number(tank == 2 ? 2 : 1);
  return EnergyName(energy);
}

namespace {

// A distance unit in a sentence, as many or one: "miles", "kilometre".
QString DistanceInWords(const TUnits& u, bool one) {
  if (u.distance == duKilometres)
    return one ? UnitWord(QT_TRANSLATE_NOOP("Units", "kilometre"))
               : UnitWord(QT_TRANSLATE_NOOP("Units", "kilometres"));
  return one ? UnitWord(QT_TRANSLATE_NOOP("Units", "mile"))
             : UnitWord(QT_TRANSLATE_NOOP("Units", "miles"));
}

QString MeasuresInWords(const TUnits& u, const QString& quantities) {
  const QString measures = DistanceInWords(u, false) + QStringLiteral(", ") + quantities;
  return u.currency.isEmpty() ? measures : measures + QStringLiteral(", ") + u.currency;
}

} // namespace

QString UnitsInWords(const TUnits& u) {
  return MeasuresInWords(u, UnitWord(VolumeNames(u).inWords));
}

QString UnitsInWords(const TVehicleTanks& tanks) {
  const TUnits& u = tanks.units;
  QString quantities = UnitWord(VolumeNames(u).inWords);
  if (tanks.second)
    quantities = QCoreApplication::translate("Units", "%1 and %2", "the quantities of two tanks")
                     .arg(quantities, UnitWord(VolumeNames(tanks.UnitsOf(2)).inWords));
  return MeasuresInWords(u, quantities);
}

namespace {

// The locale that money is written with when the system names no currency.
QLocale MoneyLocale() {
  // Makes the same choice as FormatMoney without units, so amounts in the system's currency and in
  // foreign ones share one number layout.
  const QLocale system;
  if (system.currencySymbol().isEmpty())
    return QLocale(QLocale::English, QLocale::UnitedStates);
  return system;
}

// The sign of a currency as written where it is at home: the first locale, preferring the
// system's language, whose currency it is. Found once per code.
QString SignOfCurrency(const QString& code) {
  // Saves going through every locale again for each amount written. The cache is shared by all
  // calls without a lock, so they must come from one thread.
  static QHash<QString, QString> known;
  const auto it = known.constFind(code);
  if (it != known.constEnd())
    return *it;
  const QLocale system = MoneyLocale();
  QString sign;
  const QList<QLocale> all =
      QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
  // The first pass takes only locales of the system's language, the second any locale. On an
  // English system, CAD is found through English Canada and gives "$". A locale with an empty sign
  // does not end the search.
  for (int pass = 0; pass < 2 && sign.isEmpty(); ++pass)
    for (const QLocale& l : all)
      if ((pass == 1 || l.language() == system.language()) &&
          l.currencySymbol(QLocale::CurrencyIsoCode) == code) {
        sign = l.currencySymbol(QLocale::CurrencySymbol);
        if (!sign.isEmpty())
          break;
      }
  // A code that no locale uses serves as its own sign, and is cached like the others so that the
  // search is not repeated.
  if (sign.isEmpty())
    sign = code;
  known.insert(code, sign);
  return sign;
}

} // namespace

// An empty currency stands for the system's. Comparing these codes, not the raw fields, treats an
// unset currency and the same one set explicitly as equal.
QString CurrencyCode(const TUnits& u) {
  if (!u.currency.isEmpty())
    return u.currency;
  return MoneyLocale().currencySymbol(QLocale::CurrencyIsoCode);
}

QString CurrencySymbol(const TUnits& u) {
  const QLocale locale = MoneyLocale();
  if (u.currency.isEmpty() || u.currency == locale.currencySymbol(QLocale::CurrencyIsoCode))
    return locale.currencySymbol(QLocale::CurrencySymbol);
  const QString sign = SignOfCurrency(u.currency);
  // A foreign currency whose sign looks like the system's own is shown by its code. On a US system
  // CAD would also be "$" and so becomes "CAD", while EUR keeps its euro sign.
  if (sign == locale.currencySymbol(QLocale::CurrencySymbol))
    return u.currency;
  return sign;
}

QString FormatMoney(double value, const TUnits& u) {
  const QLocale locale = MoneyLocale();
  // The system's own currency takes the plain path, so it looks the same whether the vehicle names
  // it or leaves it empty.
  if (u.currency.isEmpty() || u.currency == locale.currencySymbol(QLocale::CurrencyIsoCode))
    return FormatMoney(value);
  if (!std::isfinite(value))
    return QString();
  QString sign = CurrencySymbol(u);
  // A code written as the sign stands apart from the figure: "CAD 12.50".
  if (sign == u.currency)
    sign += QLatin1Char(' ');
  // Only the sign is replaced; its placement, the decimals and the grouping remain those of the
  // system's locale.
  return locale.toCurrencyString(value, sign);
}

QString ReadingCaption(const TUnits& u) {
  return u.distance == duKilometres ? UnitWord(QT_TRANSLATE_NOOP("Units", "Odometer (km)"))
                                    : UnitWord(QT_TRANSLATE_NOOP("Units", "Mileage"));
}

QString FormatDistanceInWords(long long value, const TUnits& u) {
  return QLocale().toString(value) + QLatin1Char(' ') +
         DistanceInWords(u, value == 1 || value == -1);
}
