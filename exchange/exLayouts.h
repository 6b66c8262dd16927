// The layouts an import recognises: each layout's reader has a file of its own, and this list is
// the one place that names them all.
#pragma once

#include "exchange/exLayoutSupport.h"

#include <vector>

struct TImportLayout {
  const char* name;
  bool (*recognises)(const TCsvFile& file);
  void (*read)(const TCsvFile& file, TImportSet& set);
};

// In the order they are tried: the most particular first.
const std::vector<TImportLayout>& ImportLayouts();

// The layouts, one file each.
bool RecognisesRovanta(const TCsvFile& file);
void ReadRovanta(const TCsvFile& file, TImportSet& set);
bool RecognisesFuelly(const TCsvFile& file);
void ReadFuelly(const TCsvFile& file, TImportSet& set);
bool RecognisesLubeLogger(const TCsvFile& file);
void ReadLubeLogger(const TCsvFile& file, TImportSet& set);
bool RecognisesFuelio(const TCsvFile& file);
void ReadFuelio(const TCsvFile& file, TImportSet& set);
bool RecognisesDrivvo(const TCsvFile& file);
void ReadDrivvo(const TCsvFile& file, TImportSet& set);
bool RecognisesACar(const TCsvFile& file);
void ReadACar(const TCsvFile& file, TImportSet& set);
bool RecognisesSimplyAuto(const TCsvFile& file);
void ReadSimplyAuto(const TCsvFile& file, TImportSet& set);
bool RecognisesSpritmonitor(const TCsvFile& file);
void ReadSpritmonitor(const TCsvFile& file, TImportSet& set);
