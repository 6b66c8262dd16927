// The four fields in which a vehicle's units are chosen: distance, fuel volume, how economy is
// shown and the currency (the system's, one of a list of common codes, or any typed three-letter
// code). The vehicle window and the preferences window both use them. The vehicle window adds the
// fields of its tanks, whose unit lists follow what each tank holds.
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

// The fields of one of a vehicle's tanks: what it holds, and the units its fill-ups are counted and
// its economy shown in. The unit lists offer only what the energy allows, in the order of the
// stored numbers, so that a tank of a liquid fuel has the lists every vehicle had before.
struct TTankFields {
  QComboBox* energy = nullptr;
  QComboBox* quantity = nullptr;
  QComboBox* economy = nullptr;

  // A new energy list without a parent, beside the unit lists given (new ones where none is).
  static TTankFields Create(QComboBox* quantity = nullptr, QComboBox* economy = nullptr);
  // The lists made for the tank's energy; a unit the energy does not allow shows as its usual one.
  void Show(const TTank& tank) const;
  TTank Chosen() const;
  // After a change of the energy: the unit lists are the energy's, and a unit it still allows stays
  // chosen, while one of another measure gives way to the energy's usual one.
  void FollowEnergy() const;
};
