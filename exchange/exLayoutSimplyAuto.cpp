// Simply Auto: one Fuel_Log.csv for every kind of record (Record Type 0 fuel, 1 service,
// 2 expense, 4 an odometer reading alone), its date in three columns, and the vehicles in
// Vehicles.csv beside it when that file is there.
#include "exchange/exLayoutSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <map>

namespace {

// All four columns must be there. Each Has is given one name, because several names in one call
// would be alternatives.
bool IsFuelLog(const TCsvColumns& c) {
  return c.Has({"vehicle id"}) && c.Has({"odometer"}) && c.Has({"qty"}) && c.Has({"record type"});
}

// The vehicles of Vehicles.csv beside the log, by their Vehicle ID: their names, makes, models.
std::map<QString, TImportVehicle> VehiclesBeside(const TCsvFile& log) {
  std::map<QString, TImportVehicle> vehicles;
  // A file without a path has no folder to search, and an empty path would lead to the working
  // directory.
  if (log.path.isEmpty())
    return vehicles;
  QFile f(QFileInfo(log.path).dir().filePath(QStringLiteral("Vehicles.csv")));
  // A missing Vehicles.csv is no error: with an empty map the reader names its vehicles by their
  // ID alone.
  if (!f.open(QIODevice::ReadOnly))
    return vehicles;
  const QString text = DecodeCsvBytes(f.readAll());
  const std::vector<TCsvRow> rows = ParseCsv(text, DetectCsvSeparator(text));
  if (rows.empty())
    return vehicles;
  const TCsvColumns c(rows.front());
  for (size_t i = 1; i < rows.size(); ++i) {
    const TCsvRow& row = rows[i];
    TImportVehicle v;
    v.make = row.At(c.Find({"make"})).trimmed();
    v.model = row.At(c.Find({"model"})).trimmed();
    v.year = row.At(c.Find({"year"})).trimmed();
    v.record.LicenseNr = row.At(c.Find({"lic#", "license"}));
    v.record.IDNr = row.At(c.Find({"vin"}));
    v.record.Comments = row.At(c.Find({"notes"})).toStdString();
    v.record.Name = QStringLiteral("%1 %2").arg(v.make, v.model).trimmed();
    // Of two rows with the same ID the later one wins.
    vehicles[row.At(c.Find({"vehicle id"})).trimmed()] = v;
  }
  return vehicles;
}

} // namespace

// Going through FirstRow reads the whole file, so an open quote raises here already. The rows stay
// cached in the file for ReadSimplyAuto.
bool RecognisesSimplyAuto(const TCsvFile& file) {
  const TCsvRow* first = FirstRow(file);
  return first && IsFuelLog(TCsvColumns(*first));
}

void ReadSimplyAuto(const TCsvFile& file, TImportSet& set) {
  const TCsvRow* header = FirstRow(file);
  if (!header)
    return;
  const TCsvColumns c(*header);
  const std::map<QString, TImportVehicle> named = VehiclesBeside(file);
  const int vehicleId = c.Find({"vehicle id"}), odometer = c.Find({"odometer"}),
            qty = c.Find({"qty"}), partial = c.Find({"partial tank"}),
            missed = c.Find({"missed fill up"}), total = c.Find({"total cost"}),
            distance = c.Find({"distance travelled", "distance traveled"}),
            brand = c.Find({"fuel brand"}), station = c.Find({"filling station"}),
            notes = c.Find({"notes"}), day = c.Find({"day"}), month = c.Find({"month"}),
            year = c.Find({"year"}), type = c.Find({"record type"}),
            description = c.Find({"record desc"});
  // The decimal mark is settled once for the whole file, since a lone "1,234" may mean 1.234 or
  // 1234. Without evidence of decimal commas it stays a guess.
  TFigures figures(file, set,
                   UsesDecimalComma(file.Rows(), {odometer, qty, total}) ? TDecimalMark::Comma
                                                                         : TDecimalMark::Guess);
  for (const TCsvRow& row : file.Rows()) {
    // Skips the header and whatever stands before it by comparing addresses. This works only
    // because header and row both point into the vector that Rows() keeps; a loop over copies
    // would break it.
    if (&row <= header || row.IsBlank())
      continue;
    const QString key = row.At(vehicleId).trimmed();
    int vehicle = 0;
    const auto found = named.find(key);
    if (found != named.end()) {
      vehicle = set.VehicleIndex(found->second.record.Name.ToQString());
      TImportVehicle& v = set.vehicles[size_t(vehicle)];
      // An empty make means the details from Vehicles.csv have not been filled in yet. The
      // assignment replaces the whole vehicle, and the entries of the map carry no key, so the key
      // is saved first and put back.
      if (v.make.isEmpty()) {
        const QString name = v.key;
        v = found->second;
        v.key = name;
      }
    } else {
      vehicle = set.VehicleIndex(QStringLiteral("Vehicle %1").arg(key));
    }
    // Month and day are padded to two digits: 2023, 4 and 7 give "2023-04-07". The text is stored
    // as it is, without a check that it is a real date.
    const QString date =
        QStringLiteral("%1-%2-%3")
            .arg(row.At(year).trimmed(), row.At(month).trimmed().rightJustified(2, u'0'),
                 row.At(day).trimmed().rightJustified(2, u'0'));
    // An empty type counts as fuel, and so does one that is no number, because toInt answers 0 for
    // it.
    const int kind = row.At(type).trimmed().isEmpty() ? 0 : row.At(type).trimmed().toInt();
    if (kind == 0) {
      TImportFuel f;
      f.file = file.name;
      f.line = row.line;
      f.vehicle = vehicle;
      double driven = 0;
      // Odometer and quantity are required, while an empty total or distance reads as 0. The chain
      // stops at the first failure, so a skipped row leaves one problem in the set.
      if (!figures.Read(row, odometer, QT_TRANSLATE_NOOP("TImport", "odometer"), f.odometer,
                        true) ||
          !figures.Read(row, qty, QT_TRANSLATE_NOOP("TImport", "quantity"), f.volume, true) ||
          !figures.Read(row, total, QT_TRANSLATE_NOOP("TImport", "total cost"), f.cost) ||
          !figures.Read(row, distance, QT_TRANSLATE_NOOP("TImport", "distance"), driven))
        continue;
      // 0 also stands for an empty field, so only a positive distance is taken over.
      if (driven > 0)
        f.distance = driven;
      f.date.text = date;
      f.partial = ParseYesNo(row.At(partial)).value_or(false);
      f.missed = ParseYesNo(row.At(missed)).value_or(false);
      f.station = row.At(station).trimmed().isEmpty() ? row.At(brand) : row.At(station);
      f.notes = row.At(notes);
      set.fuel.push_back(f);
    } else if (kind == 1 || kind == 2) {
      TImportService s;
      s.file = file.name;
      s.line = row.line;
      s.vehicle = vehicle;
      // Neither figure is required here: an expense without an odometer reading is kept with 0.
      if (!figures.Read(row, odometer, QT_TRANSLATE_NOOP("TImport", "odometer"), s.odometer) ||
          !figures.Read(row, total, QT_TRANSLATE_NOOP("TImport", "total cost"), s.cost))
        continue;
      s.date.text = date;
      s.station = row.At(station);
      s.notes = row.At(notes);
      // Several items of one visit are written in the description, separated by commas.
      QStringList items;
      // SkipEmptyParts drops only parts of no length, so blank ones are tested again: "Oil,
      // ,Filter" gives "Oil" and "Filter".
      for (const QString& item : row.At(description).split(u',', Qt::SkipEmptyParts))
        if (!item.trimmed().isEmpty())
          items.append(item.trimmed());
      // A record without a description still needs one item, or the loop below would store nothing
      // and its cost would be lost.
      if (items.isEmpty())
        items.append(kind == 1 ? QStringLiteral("Service") : QStringLiteral("Expense"));
      // The total belongs to the whole visit, so only the first item carries it: 120 for "Oil,
      // Filter" becomes 120 and 0, and the sum stays right.
      for (int i = 0; i < items.size(); ++i) {
        TImportService one = s;
        one.item = items[i];
        if (i > 0)
          one.cost = 0;
        set.service.push_back(one);
      }
    }
    // Record type 4, an odometer reading alone, is no record kept here.
  }
}
