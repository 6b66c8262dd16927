// Fuelio: the backup CSV, in sections ("## Vehicle", "## Log", "## CostCategories", "## Costs",
// and others not imported). The vehicle row states its units by number; the log's "Price" is the
// total; costs name their category by id, and reminders are kept among the costs.
#include "exchange/exLayoutSupport.h"

#include <algorithm>
#include <limits>
#include <map>

namespace {

const QStringList kTitles = {QStringLiteral("vehicle"), QStringLiteral("log"),
                             QStringLiteral("costcategories"), QStringLiteral("costs")};

TUnits FuelioUnits(const TCsvRow& row, const TCsvColumns& c) {
  TUnits u;
  const int distance = row.At(c.Find({"distunit"})).trimmed().toInt();
  const int volume = row.At(c.Find({"fuelunit"})).trimmed().toInt();
  const int economy = row.At(c.Find({"consumptionunit"})).trimmed().toInt();
  u.distance = distance == 1 ? duMiles : duKilometres;
  u.volume = volume == 1 ? vuUSGallons : volume == 2 ? vuImperialGallons : vuLitres;
  u.economy = economy == 1   ? euMilesPerUSGallon
              : economy == 2 ? euMilesPerImperialGallon
              : economy == 3 ? euKmPerLitre
                             : euLitresPer100Km;
  return u;
}

} // namespace

bool RecognisesFuelio(const TCsvFile& file) {
  const auto sections = SplitSections(file);
  return FindSection(sections, {QStringLiteral("vehicle")}) &&
         FindSection(sections, {QStringLiteral("log")});
}

void ReadFuelio(const TCsvFile& file, TImportSet& set) {
  const auto sections = SplitSections(file);
  TFigures figures(file, set, TDecimalMark::Point);
  int vehicle = -1;
  if (const TCsvSection* s = FindSection(sections, {QStringLiteral("vehicle")}); s && s->header) {
    const TCsvColumns c(*s->header);
    for (const TCsvRow* row : s->rows) {
      vehicle = set.VehicleIndex(row->At(c.Find({"name"})).trimmed());
      TImportVehicle& v = set.vehicles[size_t(vehicle)];
      SetUnits(v.record, FuelioUnits(*row, c));
      v.unitsGiven = true;
      v.make = row->At(c.Find({"make"}));
      v.model = row->At(c.Find({"model"}));
      v.year = row->At(c.Find({"year"}));
      v.record.IDNr = row->At(c.Find({"vin"}));
      v.record.LicenseNr = row->At(c.Find({"plate"}));
      v.record.Comments = row->At(c.Find({"description"})).toStdString();
      break; // a backup holds one vehicle
    }
  }
  if (vehicle < 0)
    vehicle = set.VehicleIndex(QStringLiteral("Fuelio"));

  if (const TCsvSection* s = FindSection(sections, {QStringLiteral("log")}); s && s->header) {
    const TCsvColumns c(*s->header);
    const int date = c.Find({"data", "date"}), odometer = c.FindPrefix("odo"),
              volume = c.FindPrefix("fuel (") >= 0 ? c.FindPrefix("fuel (") : c.Find({"kg"}),
              price = c.Find({"price (optional)", "price"}), full = c.Find({"full"}),
              missed = c.Find({"missed"}), city = c.Find({"city (optional)"}),
              notes = c.Find({"notes (optional)"}), tank = c.Find({"tanknumber"});
    for (const TCsvRow* row : s->rows) {
      if (row->At(tank).trimmed().toInt() > 1) {
        figures.Problem(*row, QStringLiteral("a fill-up of the second tank is not kept: a vehicle "
                                             "has one tank here"));
        continue;
      }
      TImportFuel f;
      f.file = file.name;
      f.line = row->line;
      f.vehicle = vehicle;
      if (!figures.Read(*row, odometer, QStringLiteral("odometer"), f.odometer, true) ||
          !figures.Read(*row, volume, QStringLiteral("quantity"), f.volume, true) ||
          !figures.Read(*row, price, QStringLiteral("price"), f.cost))
        continue;
      f.date.text = row->At(date);
      f.partial = !ParseYesNo(row->At(full)).value_or(true);
      f.missed = ParseYesNo(row->At(missed)).value_or(false);
      f.station = row->At(city);
      f.notes = row->At(notes);
      set.fuel.push_back(f);
    }
  }

  std::map<QString, QString> categories;
  if (const TCsvSection* s = FindSection(sections, {QStringLiteral("costcategories")});
      s && s->header) {
    const TCsvColumns c(*s->header);
    for (const TCsvRow* row : s->rows)
      categories[row->At(c.Find({"costtypeid"})).trimmed()] = row->At(c.Find({"name"})).trimmed();
  }
  if (const TCsvSection* s = FindSection(sections, {QStringLiteral("costs")}); s && s->header) {
    const TCsvColumns c(*s->header);
    const int title = c.Find({"costtitle"}), date = c.Find({"date"}), odometer = c.Find({"odo"}),
              type = c.Find({"costtypeid"}), notes = c.Find({"notes"}), cost = c.Find({"cost"}),
              remindOdo = c.Find({"remindodo"}), remindDate = c.Find({"reminddate"}),
              template_ = c.Find({"istemplate"}), income = c.Find({"isincome"});
    for (const TCsvRow* row : s->rows) {
      if (ParseYesNo(row->At(template_)).value_or(false) ||
          ParseYesNo(row->At(income)).value_or(false))
        continue; // a template for new costs, or money received: no service
      TImportService sv;
      sv.file = file.name;
      sv.line = row->line;
      sv.vehicle = vehicle;
      double reminderOdo = 0;
      if (!figures.Read(*row, odometer, QStringLiteral("odometer"), sv.odometer) ||
          !figures.Read(*row, cost, QStringLiteral("cost"), sv.cost) ||
          !figures.Read(*row, remindOdo, QStringLiteral("reminder odometer"), reminderOdo))
        continue;
      const QString name = row->At(title).trimmed();
      const QString category = categories.count(row->At(type).trimmed())
                                   ? categories[row->At(type).trimmed()]
                                   : QString();
      // A row of no cost that reminds of something is a reminder. Fuelio writes 1 January 2011
      // (and a reading of 0) on every cost that has no reminder: that date means none.
      QString when = row->At(remindDate).trimmed();
      if (when.startsWith(QStringLiteral("2011-01-01")))
        when.clear();
      if (sv.cost == 0 && (!when.isEmpty() || reminderOdo > 0)) {
        TImportReminder m;
        m.vehicle = vehicle;
        m.file = file.name;
        m.line = row->line;
        m.record.VehicleName = set.vehicles[size_t(vehicle)].record.Name;
        m.record.RemindText = (name.isEmpty() ? category : name).toStdString();
        if (!when.isEmpty())
          m.date.text = when;
        else if (reminderOdo <= double(std::numeric_limits<int32_t>::max()))
          m.record.Mileage = int32_t(reminderOdo);
        else {
          figures.Problem(
              *row, QStringLiteral("The reminder's reading must be between 0 and 2,147,483,647"));
          continue;
        }
        set.reminders.push_back(m);
        continue;
      }
      sv.date.text = row->At(date);
      sv.item = name.isEmpty() ? category : name;
      sv.notes = row->At(notes);
      set.service.push_back(sv);
    }
  }
}
