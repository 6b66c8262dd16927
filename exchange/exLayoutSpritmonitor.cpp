// Spritmonitor: semicolon-separated fuel and cost files, dates day first (DD.MM.YYYY), decimal
// commas, sometimes Windows-1252; headers in English or German. The fill-up's type is 1 full,
// 2 partial, 3 the first one, 0 a fill-up whose consumption is not valid. The files name no
// vehicle.
#include "exchange/exLayoutSupport.h"

#include <QFileInfo>

namespace {

// Column numbers in the header row, each -1 when the file has no such column.
struct TColumnsFound {
  int date, odometer, trip, quantity, total, type, note, station, costType, title;
};

// The values fill TColumnsFound by position, and as all are int, a changed order would go
// unnoticed by the compiler. Within one Find the earlier name wins wherever its column stands, so
// "gesamtkosten" is preferred to "kosten".
TColumnsFound Columns(const TCsvColumns& c) {
  return {c.Find({"date", "datum"}),
          c.Find({"odometer", "kilometerstand", "km-stand", "tachostand"}),
          c.Find({"trip", "strecke", "distance", "tageskilometer"}),
          c.Find({"quantity", "menge", "liter"}),
          c.Find({"total price", "costs", "cost", "gesamtkosten", "kosten", "preis"}),
          c.Find({"type", "tankart", "typ", "art"}),
          c.Find({"note", "notes", "bemerkung", "notiz"}),
          c.Find({"station", "gas station", "tankstelle"}),
          c.Find({"cost type", "costtype", "kostenart"}),
          c.Find({"title", "bezeichnung", "titel"})};
}

bool IsFuel(const TColumnsFound& f) {
  return f.date >= 0 && f.odometer >= 0 && f.quantity >= 0 && f.total >= 0;
}
// The absent quantity column keeps a fuel file from passing as a cost file. An odometer column is
// not needed.
bool IsCosts(const TColumnsFound& f) {
  return f.date >= 0 && f.total >= 0 && f.quantity < 0 && (f.costType >= 0 || f.title >= 0);
}

} // namespace

// The semicolon is part of the test, since headers such as "date" and "odometer" are too common to
// tell the layout by themselves.
bool RecognisesSpritmonitor(const TCsvFile& file) {
  const TCsvRow* first = FirstRow(file);
  if (!first || file.separator != u';')
    return false;
  const TColumnsFound f = Columns(TCsvColumns(*first));
  return IsFuel(f) || IsCosts(f);
}

void ReadSpritmonitor(const TCsvFile& file, TImportSet& set) {
  const TCsvRow* header = FirstRow(file);
  if (!header)
    return;
  const TColumnsFound f = Columns(TCsvColumns(*header));
  // Dates are stored below as the file's text, so the set has to know in which order to read them.
  set.dateOrder = TDateOrder::DMY;
  // The file name without its last extension stands in for the vehicle's name: "golf.2020.csv"
  // gives "golf.2020".
  const int vehicle = set.VehicleIndex(QFileInfo(file.name).completeBaseName());
  // The German headers say kilometres, and the site counts fuel in litres there.
  const QString odometerName = TCsvColumns(*header).Keys().value(f.odometer);
  TImportVehicle& v = set.vehicles[size_t(vehicle)];
  // Units already given are left alone, and setting unitsGiven keeps these from being replaced by
  // a later file that makes the same test.
  if (!v.unitsGiven && (odometerName == u"kilometerstand" || odometerName == u"km-stand")) {
    TUnits units;
    units.distance = duKilometres;
    units.volume = vuLitres;
    units.economy = euLitresPer100Km;
    SetUnits(v.record, units);
    v.unitsGiven = true;
  }
  TFigures figures(file, set,
                   UsesDecimalComma(file.Rows(), {f.odometer, f.trip, f.quantity, f.total})
                       ? TDecimalMark::Comma
                       : TDecimalMark::Guess);
  // Decided once from the header; whatever is not a fuel file is read as costs, so
  // RecognisesSpritmonitor should have accepted the file before.
  const bool fuel = IsFuel(f);
  for (const TCsvRow& row : file.Rows()) {
    if (&row <= header || row.IsBlank())
      continue;
    if (fuel) {
      TImportFuel r;
      r.file = file.name;
      r.line = row.line;
      r.vehicle = vehicle;
      double trip = 0;
      // A fill-up needs odometer and quantity; an empty total or trip reads as 0. The first bad
      // figure skips the row.
      if (!figures.Read(row, f.odometer, QT_TRANSLATE_NOOP("TImport", "odometer"), r.odometer,
                        true) ||
          !figures.Read(row, f.quantity, QT_TRANSLATE_NOOP("TImport", "quantity"), r.volume,
                        true) ||
          !figures.Read(row, f.total, QT_TRANSLATE_NOOP("TImport", "total price"), r.cost) ||
          !figures.Read(row, f.trip, QT_TRANSLATE_NOOP("TImport", "trip"), trip))
        continue;
      const int type = row.At(f.type).trimmed().toInt();
      r.partial = type == 2;
      // An empty type also converts to 0, so the text is checked too: only a type that is written
      // down marks the fill-up as missed.
      r.missed = type == 0 && !row.At(f.type).trimmed().isEmpty();
      // The first fill-up has no earlier one to measure from, so its trip is not taken as a
      // distance.
      if (trip > 0 && type != 3)
        r.distance = trip;
      r.date.text = row.At(f.date);
      r.station = row.At(f.station);
      r.notes = row.At(f.note);
      set.fuel.push_back(r);
    } else {
      TImportService s;
      s.file = file.name;
      s.line = row.line;
      s.vehicle = vehicle;
      if (!figures.Read(row, f.odometer, QT_TRANSLATE_NOOP("TImport", "odometer"), s.odometer) ||
          !figures.Read(row, f.total, QT_TRANSLATE_NOOP("TImport", "costs"), s.cost))
        continue;
      s.date.text = row.At(f.date);
      // The title names the item, and the cost type steps in when the title is blank.
      s.item = row.At(f.title).trimmed().isEmpty() ? row.At(f.costType).trimmed()
                                                   : row.At(f.title).trimmed();
      s.notes = row.At(f.note);
      set.service.push_back(s);
    }
  }
}
