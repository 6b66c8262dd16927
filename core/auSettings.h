// The choices made once for the whole program in the preferences window, kept in the settings file
// kxConfig.ini beside the program: the units and currency a new vehicle starts with, and the
// language of the interface.
#pragma once

#include "core/auUnits.h"

#include <QString>

class TfmTables;

// The settings file of the program whose tables these are: kxConfig.ini in the program's folder.
QString SettingsFilePath(const TfmTables& tables);
// The settings file of the program whose data lie in folder, also before the tables are open.
QString SettingsFileIn(const QString& folder);

// The units a new vehicle starts with: those stored in the settings file, or, while none are
// stored (a new installation), the system locale's (DefaultUnitsForLocale). A stored value out of
// range, or a currency that is no three-letter code, reads as the locale's.
TUnits NewVehicleUnits(const QString& settingsPath);
// Raises ERovanta when the file cannot be written.
void StoreNewVehicleUnits(const QString& settingsPath, const TUnits& units);

// The language chosen for the interface (a code of InterfaceLanguages, core/auLanguage.h), or
// empty for the system's, which is also what a missing file or key reads as.
QString LanguagePreference(const QString& settingsPath);
// Raises ERovanta when the file cannot be written.
void StoreLanguagePreference(const QString& settingsPath, const QString& language);

// A currency a vehicle may keep: empty (the system's) or three letters A to Z.
bool IsCurrencyCode(const QString& code);
