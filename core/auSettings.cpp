/*
 * Reads and writes single keys of an INI file through a TIniFile made afresh in each call, so no
 * setting is held here between calls. Units are stored as the numbers of their enumerators, so
 * renumbering those would change what an existing file means. Values are checked when read, not
 * when stored.
 */
#include "core/auSettings.h"

#include "core/auIniFile.h"
#include "core/auTables.h"

#include <QLocale>

namespace {

// Renaming a section or key orphans the values already stored under the old name; reads then give
// the defaults.
const QString unitsSection = QStringLiteral("Units");
const QString distanceKey = QStringLiteral("Distance");
const QString volumeKey = QStringLiteral("Volume");
const QString economyKey = QStringLiteral("Economy");
const QString currencyKey = QStringLiteral("Currency");
const QString interfaceSection = QStringLiteral("Interface");
const QString languageKey = QStringLiteral("Language");

} // namespace

QString SettingsFileIn(const QString& folder) {
  return folder + QStringLiteral("/kxConfig.ini");
}

QString SettingsFilePath(const TfmTables& tables) {
  return SettingsFileIn(QString::fromStdString(tables.ProgramFolder()));
}

// Only the form is checked: "XYZ" passes, "eur" and "EU" do not.
bool IsCurrencyCode(const QString& code) {
  if (code.isEmpty())
    return true;
  if (code.size() != 3)
    return false;
  for (QChar c : code)
    if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
      return false;
  return true;
}

TUnits NewVehicleUnits(const QString& settingsPath) {
  const TUnits fallback = DefaultUnitsForLocale(QLocale());
  const TIniFile settings(settingsPath);
  TUnits u = fallback;
  const int distance = settings.ReadInteger(unitsSection, distanceKey, fallback.distance);
  const int volume = settings.ReadInteger(unitsSection, volumeKey, fallback.volume);
  const int economy = settings.ReadInteger(unitsSection, economyKey, fallback.economy);
  // Each value is judged by itself: a distance out of range keeps the locale's, while a valid
  // volume beside it still counts. The check precedes the cast, so no unknown number becomes a
  // unit.
  if (distance >= duMiles && distance <= duKilometres)
    u.distance = TDistanceUnit(distance);
  if (volume >= vuUSGallons && volume <= vuLitres)
    u.volume = TVolumeUnit(volume);
  if (economy >= euMilesPerUSGallon && economy <= euKmPerLitre)
    u.economy = TEconomyUnit(economy);
  const QString currency = settings.ReadString(unitsSection, currencyKey, fallback.currency);
  if (IsCurrencyCode(currency))
    u.currency = currency;
  return u;
}

void StoreNewVehicleUnits(const QString& settingsPath, const TUnits& units) {
  TIniFile settings(settingsPath);
  settings.WriteInteger(unitsSection, distanceKey, units.distance);
  settings.WriteInteger(unitsSection, volumeKey, units.volume);
  settings.WriteInteger(unitsSection, economyKey, units.economy);
  settings.WriteString(unitsSection, currencyKey, units.currency);
}

QString LanguagePreference(const QString& settingsPath) {
  return TIniFile(settingsPath).ReadString(interfaceSection, languageKey, QString());
}

// Storing an empty language returns the choice to the system's.
void StoreLanguagePreference(const QString& settingsPath, const QString& language) {
  TIniFile(settingsPath).WriteString(interfaceSection, languageKey, language);
}
