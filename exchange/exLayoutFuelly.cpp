// Fuelly: the web export's fuel-ups (older and newer columns, also re-saved by a spreadsheet) and
// services, and the phone app's export of both in one file.
//
// The web export writes its units only in the header ("mpg, miles, gallons" or "km/l, km,
// litres") and the price per unit, not the total. The phone app writes "Gas" and "Service" rows,
// a time beside the date, "Full" or "Partial", and money with its sign.
#include "exchange/exLayoutSupport.h"

#include <cmath>

namespace {

// ReadFuelly tries these three tests in the same order as RecognisesFuelly. Both web exports have
// "car_name", so it is the date column, of a fuel-up or of a service, that tells them apart.
bool IsWebFuel(const TCsvColumns& c) {
  return c.Has({"car_name"}) && c.Has({"fuelup_date"}) && c.Has({"odometer"});
}
bool IsWebService(const TCsvColumns& c) {
  return c.Has({"car_name"}) && c.Has({"service_date"}) && c.Has({"service_type"});
}
bool IsPhone(const TCsvColumns& c) {
  return c.Has({"type"}) && c.Has({"vehicle"}) && c.Has({"odometer"}) && c.Has({"filled up"}) &&
         c.Has({"total cost"});
}

// Gives the vehicle twice over: the reference to fill in its record, and its index for the fuel or
// service record, which names its vehicle by number. The readers call it anew for each row, since
// one file may hold several cars.
TImportVehicle& VehicleOf(TImportSet& set, const QString& name, int& index) {
  index = set.VehicleIndex(name.trimmed());
  return set.vehicles[size_t(index)];
}

void ReadWebFuel(const TCsvFile& file, const TCsvColumns& c, const TCsvRow* header,
                 TImportSet& set) {
  TUnits units;
  const int distance = c.Find({"miles", "km"});
  const int volume = c.Find({"gallons", "litres", "liters"});
  // A column that was not found has index -1, for which value() gives an empty text. A header with
  // neither distance column is thus read as miles, and one with no volume column as litres. "km/l,
  // km, litres" gives kilometres, litres and km per litre.
  units.distance = c.Keys().value(distance) == u"km" ? duKilometres : duMiles;
  units.volume = c.Keys().value(volume) == u"gallons" ? vuUSGallons : vuLitres;
  units.economy = c.Has({"km/l"})      ? euKmPerLitre
                  : c.Has({"l/100km"}) ? euLitresPer100Km
                                       : euMilesPerUSGallon;
  // The decimal mark is settled once for the whole file, from the distance and volume columns, and
  // then holds for the odometer and the price as well.
  TFigures figures(file, set,
                   UsesDecimalComma(file.Rows(), {distance, volume}) ? TDecimalMark::Comma
                                                                     : TDecimalMark::Point);
  const int name = c.Find({"car_name"}), model = c.Find({"model"}), odometer = c.Find({"odometer"}),
            price = c.Find({"price"}), date = c.Find({"fuelup_date"}), notes = c.Find({"notes"}),
            missed = c.Find({"missed_fuelup"}), partial = c.Find({"partial_fuelup"}),
            brand = c.Find({"brand"});
  for (const TCsvRow& row : file.Rows()) {
    // Compares addresses: header points into file.Rows(), so this passes over the header and
    // whatever rows stand before it. It would fail with a copy of the header row.
    if (&row <= header || row.IsBlank())
      continue;
    TImportFuel f;
    f.file = file.name;
    f.line = row.line;
    TImportVehicle& v = VehicleOf(set, row.At(name), f.vehicle);
    // The first row of a vehicle sets its units, make and model; later rows leave them alone, as
    // does a file read into the same set after the units were given.
    if (!v.unitsGiven) {
      SetUnits(v.record, units);
      v.unitsGiven = true;
      SplitMakeModel(row.At(model), v);
    }
    // Both are kept apart from the record because neither goes into it as it stands. With 10.5
    // units at 3.459 each, the total of 36.3195 is stored as 36.32.
    double perUnit = 0, driven = 0;
    bool ok =
        figures.Read(row, odometer, QT_TRANSLATE_NOOP("TImport", "odometer"), f.odometer, true) &&
        figures.Read(row, volume, QT_TRANSLATE_NOOP("TImport", "quantity"), f.volume, true) &&
        figures.Read(row, price, QT_TRANSLATE_NOOP("TImport", "price"), perUnit) &&
        figures.Read(row, distance, QT_TRANSLATE_NOOP("TImport", "distance"), driven);
    if (!ok)
      continue;
    // The price is per unit; the total is worked out to the cent.
    f.cost = std::round(f.volume * perUnit * 100) / 100;
    // A distance of 0 is taken as not given, and the record keeps its default instead of claiming
    // that nothing was driven.
    if (driven > 0)
      f.distance = driven;
    f.date.text = row.At(date);
    f.partial = ParseYesNo(row.At(partial)).value_or(false);
    f.missed = ParseYesNo(row.At(missed)).value_or(false);
    f.station = row.At(brand);
    f.notes = row.At(notes);
    set.fuel.push_back(f);
  }
}

// The service export states no units, so unitsGiven stays as it was and a fuel file read later
// into the same set can still give them.
void ReadWebService(const TCsvFile& file, const TCsvColumns& c, const TCsvRow* header,
                    TImportSet& set) {
  TFigures figures(file, set, TDecimalMark::Point);
  const int name = c.Find({"car_name"}), model = c.Find({"model"}), odometer = c.Find({"odometer"}),
            price = c.Find({"price"}), date = c.Find({"service_date"}),
            type = c.Find({"service_type"}), items = c.Find({"sub_service_types"}),
            notes = c.Find({"notes"});
  for (const TCsvRow& row : file.Rows()) {
    if (&row <= header || row.IsBlank())
      continue;
    TImportService s;
    s.file = file.name;
    s.line = row.line;
    // As no units are set here, unitsGiven cannot tell whether the vehicle is new. An empty make
    // does so instead, and a make already known from a fuel file is kept.
    TImportVehicle& v = VehicleOf(set, row.At(name), s.vehicle);
    if (v.make.isEmpty())
      SplitMakeModel(row.At(model), v);
    if (!figures.Read(row, odometer, QT_TRANSLATE_NOOP("TImport", "odometer"), s.odometer) ||
        !figures.Read(row, price, QT_TRANSLATE_NOOP("TImport", "price"), s.cost))
      continue;
    s.date.text = row.At(date);
    s.notes = row.At(notes);
    // A visit's several items in one row: one record each, the cost on the first.
    QStringList list;
    // Pieces of nothing but blanks are dropped, so "Oil, ,Brakes" makes two items.
    for (const QString& item : row.At(items).split(u',', Qt::SkipEmptyParts))
      if (!item.trimmed().isEmpty())
        list.append(LabelFromName(item));
    // With no items named, the service type stands in. The list is then never empty, and the visit
    // and its cost are not lost.
    if (list.isEmpty())
      list.append(LabelFromName(row.At(type)));
    for (int i = 0; i < list.size(); ++i) {
      TImportService one = s;
      one.item = list[i];
      // The records of one visit must add up to its cost: a visit of 80 with two items is stored
      // as 80 and 0.
      if (i > 0)
        one.cost = 0;
      set.service.push_back(one);
    }
  }
}

void ReadPhone(const TCsvFile& file, const TCsvColumns& c, const TCsvRow* header, TImportSet& set) {
  TFigures figures(file, set);
  const int type = c.Find({"type"}), date = c.Find({"date"}), time = c.Find({"time"}),
            name = c.Find({"vehicle"}), odometer = c.Find({"odometer"}),
            filled = c.Find({"filled up"}), volume = c.Find({"gallons", "litres", "liters"}),
            total = c.Find({"total cost"}), brand = c.Find({"gas brand"}),
            location = c.Find({"location"}), notes = c.Find({"notes"}),
            services = c.Find({"services"});
  TUnits units;
  // The volume column decides all three units together. Anything but "gallons", a missing column
  // included, makes the vehicle metric; with gallons the defaults of TUnits stand.
  if (c.Keys().value(volume) != u"gallons") {
    units.volume = vuLitres;
    units.distance = duKilometres;
    units.economy = euLitresPer100Km;
  }
  for (const TCsvRow& row : file.Rows()) {
    if (&row <= header || row.IsBlank())
      continue;
    const QString kind = row.At(type).trimmed().toLower();
    // Date and time are joined with a space into one text, which is parsed later; without a time
    // the date stands alone.
    QString when = row.At(date).trimmed();
    if (!row.At(time).trimmed().isEmpty())
      when += u' ' + row.At(time).trimmed();
    int vehicle = 0;
    // Done before the kind of row is looked at, so the vehicle is entered in the set even when the
    // row itself is then refused.
    TImportVehicle& v = VehicleOf(set, row.At(name), vehicle);
    if (!v.unitsGiven) {
      SetUnits(v.record, units);
      v.unitsGiven = true;
    }
    if (kind == u"gas" || kind == u"fuel") {
      TImportFuel f;
      f.file = file.name;
      f.line = row.line;
      f.vehicle = vehicle;
      if (!figures.Read(row, odometer, QT_TRANSLATE_NOOP("TImport", "odometer"), f.odometer,
                        true) ||
          !figures.Read(row, volume, QT_TRANSLATE_NOOP("TImport", "quantity"), f.volume, true) ||
          !figures.Read(row, total, QT_TRANSLATE_NOOP("TImport", "total cost"), f.cost))
        continue;
      f.date.text = when;
      // An empty field, or any word other than "partial", counts as a full tank.
      f.partial =
          row.At(filled).trimmed().compare(QStringLiteral("partial"), Qt::CaseInsensitive) == 0;
      f.station = row.At(brand).trimmed().isEmpty() ? row.At(location) : row.At(brand);
      f.notes = row.At(notes);
      set.fuel.push_back(f);
    } else if (kind == u"service") {
      TImportService s;
      s.file = file.name;
      s.line = row.line;
      s.vehicle = vehicle;
      if (!figures.Read(row, odometer, QT_TRANSLATE_NOOP("TImport", "odometer"), s.odometer) ||
          !figures.Read(row, total, QT_TRANSLATE_NOOP("TImport", "total cost"), s.cost))
        continue;
      s.date.text = when;
      s.station = row.At(location);
      s.notes = row.At(notes);
      // The list is empty for an empty field or one of commas alone; the visit is then kept as a
      // single "Service" item.
      QStringList list = row.At(services).split(u',', Qt::SkipEmptyParts);
      if (list.isEmpty())
        list.append(QStringLiteral("Service"));
      for (int i = 0; i < list.size(); ++i) {
        TImportService one = s;
        one.item = LabelFromName(list[i]);
        if (i > 0)
          one.cost = 0;
        set.service.push_back(one);
      }
    } else {
      // The row is reported with its kind as the file spells it, not the lower-case form used for
      // comparing, and reading goes on with the next row.
      figures.Problem(
          row, QCoreApplication::translate("TImport", "\"%1\" is no kind of record known here")
                   .arg(row.At(type)));
    }
  }
}

} // namespace

bool RecognisesFuelly(const TCsvFile& file) {
  const TCsvRow* first = FirstRow(file);
  if (!first)
    return false;
  const TCsvColumns c(*first);
  return IsWebFuel(c) || IsWebService(c) || IsPhone(c);
}

// A file without a first row adds nothing and is no error. The exception is met when a file is
// given to this reader although RecognisesFuelly would refuse its header.
void ReadFuelly(const TCsvFile& file, TImportSet& set) {
  const TCsvRow* header = FirstRow(file);
  if (!header)
    return;
  const TCsvColumns c(*header);
  if (IsWebFuel(c))
    ReadWebFuel(file, c, header, set);
  else if (IsWebService(c))
    ReadWebService(file, c, header, set);
  else if (IsPhone(c))
    ReadPhone(file, c, header, set);
  else
    throw ERovanta(
        QCoreApplication::translate("TImport", "%1 has none of the columns of a Fuelly export.")
            .arg(file.name));
}
