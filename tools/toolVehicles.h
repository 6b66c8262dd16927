// The vehicle a tool's --vehicle argument names, among the vehicles of VehicleList (which the tool
// has loaded from its data folder).
#pragma once

#include "core/auTypes.h"

#include <QString>

namespace rovanta::tools {

struct TVehicleLookup {
  // A vehicle may also be named by its year, make and model as the report windows list it
  // ("2004 Ford Focus"); the vehicles listed in a refusal then show that beside their names.
  bool byDescription = false;
  // Named in the refusal of an argument that fits no vehicle; empty for none.
  QString dataFolder;
};

// The vehicle of the id given; else the one vehicle of that name; else, when the lookup allows it,
// the one vehicle of that description. Blanks around the argument and the names, and letter case,
// do not count. An argument that fits no vehicle, or more than one by the same rule, raises
// ERovanta with every vehicle listed with its id.
const TVehicleRecord& FindVehicle(const QString& argument, const TVehicleLookup& lookup = {});

} // namespace rovanta::tools
