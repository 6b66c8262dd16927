// The choices made once for the whole program in the preferences window, kept in the settings file
// kxConfig.ini beside the program: for now the units and currency a new vehicle starts with.
#pragma once

#include "core/auUnits.h"

#include <QString>

class TfmTables;

// The settings file of the program whose tables these are: kxConfig.ini in the program's folder.
QString SettingsFilePath(const TfmTables& tables);

// The units a new vehicle starts with: those stored in the settings file, or, while none are
// stored (a new installation), the system locale's (DefaultUnitsForLocale). A stored value out of
// range, or a currency that is no three-letter code, reads as the locale's.
TUnits NewVehicleUnits(const QString& settingsPath);
// Raises ERovanta when the file cannot be written.
void StoreNewVehicleUnits(const QString& settingsPath, const TUnits& units);

// A currency a vehicle may keep: empty (the system's) or three letters A to Z.
bool IsCurrencyCode(const QString& code);
