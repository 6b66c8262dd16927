// The four fields in which a vehicle's units are chosen: distance, fuel volume, how economy is
// shown and the currency (the system's, one of a list of common codes, or any typed three-letter
// code). The vehicle window and the preferences window both use them.
#pragma once

#include "core/auUnits.h"

#include <QString>

class QComboBox;

// The picture of a money field in the units' currency: its sign before the digits ("$######.##"
// for US units).
QString MoneyPicture(const TUnits& units, const QString& digits = QStringLiteral("######.##"));

struct TUnitFields {
  QComboBox* distance = nullptr;
  QComboBox* volume = nullptr;
  QComboBox* economy = nullptr;
  QComboBox* currency = nullptr;

  // New fields without a parent, their entries in the order of the stored numbers.
  static TUnitFields Create();
  void Show(const TUnits& units) const;
  // The units chosen; raises ERovanta for a currency that is no three-letter code.
  TUnits Chosen() const;
};
