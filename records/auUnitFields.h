// The four fields in which a vehicle's units are chosen: distance, fuel volume, how economy is
// shown and the currency (the system's, one of a list of common codes, or any typed three-letter
// code). The vehicle window and the preferences window both use them.
#pragma once

#include "core/auUnits.h"

class QComboBox;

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
