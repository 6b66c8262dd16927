// aCar: bare section titles ("Metadata", "Vehicles", "Fill-Up Records", "Event Records", in older
// files "Service Records" and "Expense Records"); the date format is stated in the metadata,
// numbers are written as the locale writes them ("106,421", "$3.969"), units per vehicle and row.
#include "exchange/exLayoutSupport.h"

namespace {

// Titles are in lower case, the form in which the code below compares them. Trip records are
// listed although nothing here reads them, so that their title too is known as the start of a
// section.
const QStringList kTitles = {"metadata",      "vehicles",        "fill-up records",
                             "event records", "service records", "expense records",
                             "trip records"};

// Words that match nothing, an empty cell included, fall back to miles and US gallons. The economy
// unit follows the volume alone: "Miles" with "Liters" gives litres per 100 km, not a miles-based
// figure.
TUnits VehicleUnits(const QString& distance, const QString& volume) {
  TUnits u;
  const QString d = distance.trimmed().toUpper(), v = volume.trimmed().toUpper();
  u.distance = d.startsWith(QStringLiteral("KILO")) ? duKilometres : duMiles;
  u.volume = v.startsWith(QStringLiteral("LIT")) ? vuLitres
             : v.contains(QStringLiteral("IMP")) ? vuImperialGallons
                                                 : vuUSGallons;
  u.economy = u.volume == vuLitres            ? euLitresPer100Km
              : u.volume == vuImperialGallons ? euMilesPerImperialGallon
                                              : euMilesPerUSGallon;
  return u;
}

} // namespace

// A vehicles section alone is not enough: fill-ups, events or services must stand beside it. A
// file whose only records are expenses is not recognised, though ReadACar would read that section.
bool RecognisesACar(const TCsvFile& file) {
  const auto sections = SplitSections(file, kTitles);
  return FindSection(sections, {QStringLiteral("vehicles")}) &&
         (FindSection(sections, {QStringLiteral("fill-up records")}) ||
          FindSection(sections,
                      {QStringLiteral("event records"), QStringLiteral("service records")}));
}

// Appends to the set in file order within each kind of record. Dates stay as text here; only their
// order is noted in the set, taken from the metadata.
void ReadACar(const TCsvFile& file, TImportSet& set) {
  const auto sections = SplitSections(file, kTitles);
  TFigures figures(file, set);
  if (const TCsvSection* s = FindSection(sections, {QStringLiteral("metadata")}); s && s->header) {
    // Only the first metadata row counts; with no rows the format is empty and the order ends up
    // Unknown.
    const QString format = s->rows.empty()
                               ? QString()
                               : s->rows.front()->At(TCsvColumns(*s->header).Find({"date format"}));
    const QString f = format.trimmed().toLower();
    // The first letter decides, after lower-casing: "dd/MM/yyyy" gives DMY, "MM/dd/yyyy" gives
    // MDY.
    set.dateOrder = f.startsWith(u'y')   ? TDateOrder::YMD
                    : f.startsWith(u'd') ? TDateOrder::DMY
                    : f.startsWith(u'm') ? TDateOrder::MDY
                                         : TDateOrder::Unknown;
  }
  if (const TCsvSection* s = FindSection(sections, {QStringLiteral("vehicles")}); s && s->header) {
    const TCsvColumns c(*s->header);
    for (const TCsvRow* row : s->rows) {
      // The name is trimmed here and in the record loops below, so a stray blank cannot part a
      // vehicle from its fill-ups and services.
      TImportVehicle& v =
          set.vehicles[size_t(set.VehicleIndex(row->At(c.Find({"name"})).trimmed()))];
      SetUnits(v.record,
               VehicleUnits(row->At(c.Find({"distance unit"})), row->At(c.Find({"volume unit"}))));
      v.unitsGiven = true;
      v.make = row->At(c.Find({"make"}));
      v.model = row->At(c.Find({"model"}));
      v.year = row->At(c.Find({"year"}));
      v.record.LicenseNr = row->At(c.Find({"license plate"}));
      v.record.IDNr = row->At(c.Find({"vin"}));
      v.record.Comments = row->At(c.Find({"notes"})).toStdString();
    }
  }
  // Joins date and time with one space, "03/14/2021 09:30"; with an empty time the date stands
  // alone, without a trailing space.
  auto when = [](const TCsvRow& row, const TCsvColumns& c) {
    const QString time = row.At(c.Find({"time"})).trimmed();
    return row.At(c.Find({"date"})).trimmed() + (time.isEmpty() ? QString() : u' ' + time);
  };
  if (const TCsvSection* s = FindSection(sections, {QStringLiteral("fill-up records")});
      s && s->header) {
    const TCsvColumns c(*s->header);
    const int odometer = c.Find({"odometer reading"}), volume = c.Find({"volume"}),
              total = c.Find({"total cost"}), partial = c.Find({"partial fill-up?"}),
              missed = c.Find({"previously missed fill-ups?"}), brand = c.Find({"fuel brand"}),
              notes = c.Find({"notes"});
    for (const TCsvRow* row : s->rows) {
      TImportFuel f;
      f.file = file.name;
      f.line = row->line;
      f.vehicle = set.VehicleIndex(row->At(c.Find({"vehicle"})).trimmed());
      // The reads stop at the first one that fails, and the row is then left out before anything
      // of it reaches set.fuel.
      if (!figures.Read(*row, odometer, QT_TRANSLATE_NOOP("TImport", "odometer"), f.odometer,
                        true) ||
          !figures.Read(*row, volume, QT_TRANSLATE_NOOP("TImport", "quantity"), f.volume, true) ||
          !figures.Read(*row, total, QT_TRANSLATE_NOOP("TImport", "total cost"), f.cost))
        continue;
      f.date.text = when(*row, c);
      // An empty or unreadable answer counts as no: a full tank with no missed fill-up before it.
      f.partial = ParseYesNo(row->At(partial)).value_or(false);
      f.missed = ParseYesNo(row->At(missed)).value_or(false);
      f.station = row->At(brand);
      f.notes = row->At(notes);
      set.fuel.push_back(f);
    }
  }
  // Goes over all sections instead of finding one, since an older file can hold both services and
  // expenses.
  for (const TCsvSection& s : sections) {
    if (!s.header || (s.title != u"event records" && s.title != u"service records" &&
                      s.title != u"expense records"))
      continue;
    const TCsvColumns c(*s.header);
    // The items column is named differently in the three kinds of section; one lookup covers them
    // all.
    const int odometer = c.Find({"odometer reading"}), total = c.Find({"total cost"}),
              type = c.Find({"type"}), items = c.Find({"sub types", "services", "expenses"}),
              place = c.Find({"place name"}), notes = c.Find({"notes"});
    for (const TCsvRow* row : s.rows) {
      TImportService sv;
      sv.file = file.name;
      sv.line = row->line;
      sv.vehicle = set.VehicleIndex(row->At(c.Find({"vehicle"})).trimmed());
      if (!figures.Read(*row, odometer, QT_TRANSLATE_NOOP("TImport", "odometer"), sv.odometer) ||
          !figures.Read(*row, total, QT_TRANSLATE_NOOP("TImport", "total cost"), sv.cost))
        continue;
      sv.date.text = when(*row, c);
      sv.station = row->At(place);
      sv.notes = row->At(notes);
      // A visit's several items: one record each, the cost on the first.
      QStringList list;
      // Blank pieces are dropped: "Oil change, , Air filter" gives two items.
      for (const QString& item : row->At(items).split(u',', Qt::SkipEmptyParts))
        if (!item.trimmed().isEmpty())
          list.append(item.trimmed());
      // Without items the row's type names the record, or else "Service", so the list holds at
      // least one entry and the row's cost is not lost.
      if (list.isEmpty())
        list.append(row->At(type).trimmed().isEmpty() ? QStringLiteral("Service")
                                                      : row->At(type).trimmed());
      for (int i = 0; i < list.size(); ++i) {
        TImportService one = sv;
        one.item = list[i];
        // Keeps the visit's total right when records are summed: 120 for two items is stored as
        // 120 and 0, not 120 twice.
        if (i > 0)
          one.cost = 0;
        set.service.push_back(one);
      }
    }
  }
}
