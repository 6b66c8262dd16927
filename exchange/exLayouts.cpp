/*
 * Pairs each import layout's name with the function that recognises its files and the one that
 * reads them.
 */
#include "exchange/exLayouts.h"

const std::vector<TImportLayout>& ImportLayouts() {
  // Built once, on the first call; callers may keep the returned reference.
  static const std::vector<TImportLayout> layouts = {
      {"Rovanta", RecognisesRovanta, ReadRovanta},
      {"Fuelio", RecognisesFuelio, ReadFuelio},
      {"Fuelly", RecognisesFuelly, ReadFuelly},
      {"Drivvo", RecognisesDrivvo, ReadDrivvo},
      {"aCar", RecognisesACar, ReadACar},
      {"LubeLogger", RecognisesLubeLogger, ReadLubeLogger},
      {"Simply Auto", RecognisesSimplyAuto, ReadSimplyAuto},
      {"Spritmonitor", RecognisesSpritmonitor, ReadSpritmonitor},
  };
  return layouts;
}
