#include "core/auFormats.h"

#include "core/auTypes.h"
#include "core/auUnits.h"
#include "widgets/localeDates.h"

#include <QLocale>
#include <QHash>
#include <cmath>

bool IsNoDate(int32_t day) {
  return day == NoDate || day == DateTimeZeroDay || day < FirstDayNumber || day > LastDayNumber;
}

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

QString FormatShortDate(int32_t day) {
  if (IsNoDate(day))
    return QString();
  const QDate date = DayNumberToQDate(day);
  return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : QString();
}

QString DistanceUnit() {
  return QStringLiteral("Miles");
}

QString VolumeUnit() {
  return QStringLiteral("Gallons");
}

QString EconomyUnit() {
  return QStringLiteral("MPG");
}

QString DistanceUnitSingular() {
  return QStringLiteral("Mile");
}

QString VolumeUnitSingular() {
  return QStringLiteral("Gallon");
}

QString VolumeUnitShort() {
  return QStringLiteral("Gals.");
}

// ---------- per vehicle ----------

QString DistanceUnit(const TUnits& u) {
  return u.distance == duKilometres ? QStringLiteral("Kilometres") : DistanceUnit();
}
QString DistanceUnitSingular(const TUnits& u) {
  return u.distance == duKilometres ? QStringLiteral("Kilometre") : DistanceUnitSingular();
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
    {"Gallons", "Gallon", "Gals.", "US Gallons", "US gallons"},
    {"Imperial Gallons", "Imperial Gallon", "Imp. Gals.", "Imperial Gallons", "imperial gallons"},
    {"Litres", "Litre", "L", "Litres", "litres"},
    {"kg", "kg", "kg", "Kilograms", "kilograms"},
    {"kWh", "kWh", "kWh", "Kilowatt-hours", "kilowatt-hours"}};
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
    {"MPG", "Miles Per Gallon", "Miles per US Gallon"},
    {"MPG (Imp.)", "Miles Per Imperial Gallon", "Miles per Imperial Gallon"},
    {"L/100 km", "L/100 km", "L/100 km"},
    {"km/L", "km/L", "km/L"},
    {"kg/100 km", "kg/100 km", "kg/100 km"},
    {"km/kg", "km/kg", "km/kg"},
    {"kWh/100 km", "kWh/100 km", "kWh/100 km"},
    {"km/kWh", "km/kWh", "km/kWh"},
    {"mi/kWh", "Miles Per kWh", "Miles per kWh"}};
const TEconomyNames& EconomyNames(TEconomyUnit unit) {
  return kEconomyNames[unit >= euMilesPerUSGallon && unit <= euMilesPerKWh ? unit : 0];
}
const TEconomyNames& EconomyNames(const TUnits& u) {
  return EconomyNames(u.economy);
}

} // namespace

QString VolumeUnit(const TUnits& u) {
  return QString::fromLatin1(VolumeNames(u).plural);
}
QString VolumeUnitSingular(const TUnits& u) {
  return QString::fromLatin1(VolumeNames(u).singular);
}
QString VolumeUnitShort(const TUnits& u) {
  return QString::fromLatin1(VolumeNames(u).shortName);
}
QString EconomyUnit(const TUnits& u) {
  return QString::fromLatin1(EconomyNames(u).shortName);
}
QString EconomyCaption(const TUnits& u) {
  return QString::fromLatin1(EconomyNames(u).caption);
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
  return QString::fromLatin1(VolumeNames(unit).choice);
}
QString EconomyUnitChoice(TEconomyUnit unit) {
  return QString::fromLatin1(EconomyNames(unit).choice);
}

QString EnergyName(TEnergy energy) {
  static const char* const names[] = {"Petrol", "Diesel", "LPG", "CNG", "Hydrogen", "Electricity"};
  return QString::fromLatin1(names[energy >= enPetrol && energy <= enElectricity ? energy : 0]);
}

QString TankName(const TVehicleTanks& tanks, int tank) {
  const TEnergy energy = tanks.Tank(tank).energy;
  if (tanks.second && tanks.second->energy == tanks.energy)
    return EnergyName(energy) + QLatin1Char(' ') + QString::number(tank == 2 ? 2 : 1);
  return EnergyName(energy);
}

QString UnitsInWords(const TUnits& u) {
  return QStringLiteral("%1, %2%3")
      .arg(DistanceUnit(u).toLower(), QString::fromLatin1(VolumeNames(u).inWords),
           u.currency.isEmpty() ? QString() : QStringLiteral(", ") + u.currency);
}

QString UnitsInWords(const TVehicleTanks& tanks) {
  const TUnits& u = tanks.units;
  QString quantities = QString::fromLatin1(VolumeNames(u).inWords);
  if (tanks.second)
    quantities +=
        QStringLiteral(" and ") + QString::fromLatin1(VolumeNames(tanks.UnitsOf(2)).inWords);
  return QStringLiteral("%1, %2%3")
      .arg(DistanceUnit(u).toLower(), quantities,
           u.currency.isEmpty() ? QString() : QStringLiteral(", ") + u.currency);
}

namespace {

// The locale that money is written with when the system names no currency.
QLocale MoneyLocale() {
  const QLocale system;
  if (system.currencySymbol().isEmpty())
    return QLocale(QLocale::English, QLocale::UnitedStates);
  return system;
}

// The sign of a currency as written where it is at home: the first locale, preferring the
// system's language, whose currency it is. Found once per code.
QString SignOfCurrency(const QString& code) {
  static QHash<QString, QString> known;
  const auto it = known.constFind(code);
  if (it != known.constEnd())
    return *it;
  const QLocale system = MoneyLocale();
  QString sign;
  const QList<QLocale> all =
      QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
  for (int pass = 0; pass < 2 && sign.isEmpty(); ++pass)
    for (const QLocale& l : all)
      if ((pass == 1 || l.language() == system.language()) &&
          l.currencySymbol(QLocale::CurrencyIsoCode) == code) {
        sign = l.currencySymbol(QLocale::CurrencySymbol);
        if (!sign.isEmpty())
          break;
      }
  if (sign.isEmpty())
    sign = code;
  known.insert(code, sign);
  return sign;
}

} // namespace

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
  if (sign == locale.currencySymbol(QLocale::CurrencySymbol))
    return u.currency;
  return sign;
}

QString FormatMoney(double value, const TUnits& u) {
  const QLocale locale = MoneyLocale();
  if (u.currency.isEmpty() || u.currency == locale.currencySymbol(QLocale::CurrencyIsoCode))
    return FormatMoney(value);
  if (!std::isfinite(value))
    return QString();
  QString sign = CurrencySymbol(u);
  // A code written as the sign stands apart from the figure: "CAD 12.50".
  if (sign == u.currency)
    sign += QLatin1Char(' ');
  return locale.toCurrencyString(value, sign);
}

QString ReadingCaption(const TUnits& u) {
  return u.distance == duKilometres ? QStringLiteral("Odometer (km)") : QStringLiteral("Mileage");
}

QString FormatDistanceInWords(long long value, const TUnits& u) {
  const QString unit = (value == 1 || value == -1) ? DistanceUnitSingular(u) : DistanceUnit(u);
  return QLocale().toString(value) + QLatin1Char(' ') + unit.toLower();
}
