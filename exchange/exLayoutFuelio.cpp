// Fuelio: the backup CSV, in sections ("## Vehicle", "## Log", "## CostCategories", "## Costs",
// and others not imported). The vehicle row states its units by number; the log's "Price" is the
// total; costs name their category by id, and reminders are kept among the costs.
#include "exchange/exLayoutSupport.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <vector>

namespace {

// Reads the sections in a fixed order, whatever their order in the file. The vehicle comes first,
// because fuel, services and reminders all carry its index. The log then gives the fuel records.
// The categories are gathered into a map before the costs, which look up their names there. Each
// cost row ends as a service record or a reminder, or is passed over.
const QStringList kTitles = {QStringLiteral("vehicle"), QStringLiteral("log"),
                             QStringLiteral("costcategories"), QStringLiteral("costs")};

// Fuelio numbers a tank's fuel by its kind in the hundreds and a grade of it below; the kinds
// known here are those its real files show: 1xx petrol and 5xx compressed natural gas. Another
// kind is read from the tank's unit (kilograms are gas), as are its figures either way.
std::optional<TEnergy> FuelioEnergy(const QString& code) {
  bool ok = false;
  const int type = code.trimmed().toInt(&ok);
  if (!ok || type <= 0)
    return std::nullopt;
  switch (type / 100) {
  case 1:
    return enPetrol;
  case 5:
    return enCNG;
  default:
    return std::nullopt;
  }
}

// A tank of the vehicle row: its fuel's kind, and its quantity and economy by Fuelio's numbers,
// the economy of a tank of gas named as for litres ("km/l" for km/kg).
TTank FuelioTank(std::optional<TEnergy> energy, const QString& unitCode,
                 const QString& economyCode) {
  const int unit = unitCode.trimmed().toInt(), economy = economyCode.trimmed().toInt();
  TTank t;
  t.quantity = unit == 1   ? vuUSGallons
               : unit == 2 ? vuImperialGallons
               : unit == 4 ? vuKilograms
                           : vuLitres;
  t.energy = energy && Allows(*energy, t.quantity) ? *energy
             : t.quantity == vuKilograms           ? enCNG
                                                   : enPetrol;
  const bool mass = t.quantity == vuKilograms;
  t.economy = economy == 1   ? euMilesPerUSGallon
              : economy == 2 ? euMilesPerImperialGallon
              : economy == 3 ? (mass ? euKmPerKg : euKmPerLitre)
                             : (mass ? euKgPer100Km : euLitresPer100Km);
  if (!Allows(t.energy, t.economy))
    t.economy = EconomyUnits(t.energy).front();
  return t;
}

// The fill-ups of a vehicle of two tanks as Fuelio counts their distance: a fill-up's
// ExcludeDistance is the part of the distance since its tank's fill-up before that was driven on
// the other tank. Each fill-up here stands for the distance driven on its own tank, so that both
// tanks' distances add up to the vehicle's: the tank whose fill-ups give ExcludeDistance has the
// distance since its fill-up before less that, and the other tank's next fill-up has what was
// excluded. A tank's first fill-up only starts its log. A log that excludes nothing gives no
// distance, and each fill-up goes on from the one before, of either tank.
struct TFuelioFill {
  size_t fuel;    // index into TImportSet::fuel
  double exclude; // ExcludeDistance
};

void CountTankDistances(TImportSet& set, std::vector<TFuelioFill> fills) {
  bool excludes[2] = {false, false};
  for (const TFuelioFill& f : fills)
    if (f.exclude > 0)
      excludes[set.fuel[f.fuel].tank - 1] = true;
  if (!excludes[0] && !excludes[1])
    return;
  // Fuelio writes the latest first; the order of the readings is the order driven.
  if (fills.size() > 1 &&
      set.fuel[fills.front().fuel].odometer > set.fuel[fills.back().fuel].odometer)
    std::reverse(fills.begin(), fills.end());
  std::stable_sort(fills.begin(), fills.end(), [&](const TFuelioFill& a, const TFuelioFill& b) {
    return set.fuel[a.fuel].odometer < set.fuel[b.fuel].odometer;
  });
  std::optional<double> last[2];
  double handedOver[2] = {0, 0};
  for (const TFuelioFill& f : fills) {
    TImportFuel& fuel = set.fuel[f.fuel];
    const int tank = fuel.tank - 1;
    // No more is excluded than was driven, so that no distance is counted twice.
    const double since = last[tank] ? std::max(fuel.odometer - *last[tank], 0.0) : 0;
    const double excluded = std::clamp(f.exclude, 0.0, since);
    double own = 0;
    if (last[tank])
      own = excludes[tank] ? since - excluded : std::min(handedOver[tank], since);
    fuel.distance = own;
    last[tank] = fuel.odometer;
    handedOver[tank] = 0;
    handedOver[1 - tank] += excluded;
  }
}

} // namespace

// Both sections must be there, but their headers are not looked at.
bool RecognisesFuelio(const TCsvFile& file) {
  const auto sections = SplitSections(file);
  return FindSection(sections, {QStringLiteral("vehicle")}) &&
         FindSection(sections, {QStringLiteral("log")});
}

void ReadFuelio(const TCsvFile& file, TImportSet& set) {
  const auto sections = SplitSections(file);
  TFigures figures(file, set, TDecimalMark::Point);
  int vehicle = -1;
  bool typed[2] = {false, false}; // the vehicle row names the tank's kind of fuel
  if (const TCsvSection* s = FindSection(sections, {QStringLiteral("vehicle")}); s && s->header) {
    const TCsvColumns c(*s->header);
    for (const TCsvRow* row : s->rows) {
      vehicle = set.VehicleIndex(row->At(c.Find({"name"})).trimmed());
      TImportVehicle& v = set.vehicles[size_t(vehicle)];
      const int distance = row->At(c.Find({"distunit"})).trimmed().toInt();
      TVehicleTanks tanks;
      tanks.units.distance = distance == 1 ? duMiles : duKilometres;
      const std::optional<TEnergy> types[2] = {FuelioEnergy(row->At(c.Find({"tank1type"}))),
                                               FuelioEnergy(row->At(c.Find({"tank2type"})))};
      typed[0] = types[0].has_value();
      typed[1] = types[1].has_value();
      const TTank first =
          FuelioTank(types[0], row->At(c.Find({"fuelunit"})), row->At(c.Find({"consumptionunit"})));
      tanks.units.volume = first.quantity;
      tanks.units.economy = first.economy;
      tanks.energy = first.energy;
      if (row->At(c.Find({"tankcount"})).trimmed().toInt() >= 2) {
        // A second tank given without its units is counted as the first.
        const int unit = c.Find({"fuelunittank2"}), economy = c.Find({"fuelconsumptiontank2"});
        tanks.second = FuelioTank(types[1], row->At(unit >= 0 ? unit : c.Find({"fuelunit"})),
                                  row->At(economy >= 0 ? economy : c.Find({"consumptionunit"})));
      }
      StoreTanks(v.record, tanks);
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
              notes = c.Find({"notes (optional)"}), tank = c.Find({"tanknumber"}),
              type = c.Find({"fueltype"}), exclude = c.Find({"excludedistance"});
    TVehicleRecord& record = set.vehicles[size_t(vehicle)].record;
    TVehicleTanks tanks = TanksOf(record);
    std::vector<TFuelioFill> fills;
    for (const TCsvRow* row : s->rows) {
      const int number = std::max(row->At(tank).trimmed().toInt(), 1);
      if (number > tanks.Count()) {
        figures.Problem(
            *row, QCoreApplication::translate(
                      "TImport", "a fill-up of tank %1, which the file's vehicle does not have")
                      .arg(number));
        continue;
      }
      TImportFuel f;
      f.file = file.name;
      f.line = row->line;
      f.vehicle = vehicle;
      if (!figures.Read(*row, odometer, QT_TRANSLATE_NOOP("TImport", "odometer"), f.odometer,
                        true) ||
          !figures.Read(*row, volume, QT_TRANSLATE_NOOP("TImport", "quantity"), f.volume, true) ||
          !figures.Read(*row, price, QT_TRANSLATE_NOOP("TImport", "price"), f.cost))
        continue;
      f.date.text = row->At(date);
      f.partial = !ParseYesNo(row->At(full)).value_or(true);
      f.missed = ParseYesNo(row->At(missed)).value_or(false);
      f.station = row->At(city);
      f.notes = row->At(notes);
      if (tanks.second) {
        f.tank = uint8_t(number);
        // Where the vehicle row does not name the tank's fuel, its fill-ups may.
        if (const std::optional<TEnergy> energy = FuelioEnergy(row->At(type));
            energy && !typed[number - 1]) {
          TEnergy& to = number == 1 ? tanks.energy : tanks.second->energy;
          if (Allows(*energy, number == 1 ? tanks.units.volume : tanks.second->quantity))
            to = *energy;
          typed[number - 1] = true;
        }
        double excluded = 0;
        if (!figures.Read(*row, exclude, QT_TRANSLATE_NOOP("TImport", "excluded distance"),
                          excluded))
          continue;
        fills.push_back({set.fuel.size(), excluded});
      }
      set.fuel.push_back(f);
    }
    if (tanks.second) {
      CountTankDistances(set, std::move(fills));
      StoreTanks(record, tanks);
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
      if (!figures.Read(*row, odometer, QT_TRANSLATE_NOOP("TImport", "odometer"), sv.odometer) ||
          !figures.Read(*row, cost, QT_TRANSLATE_NOOP("TImport", "cost"), sv.cost) ||
          !figures.Read(*row, remindOdo, QT_TRANSLATE_NOOP("TImport", "reminder odometer"),
                        reminderOdo))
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
              *row, QCoreApplication::translate(
                        "TImport", "The reminder's reading must be between 0 and 2,147,483,647"));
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
