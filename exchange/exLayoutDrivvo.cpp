// Drivvo: sections "##Refuelling", "##Expense" and "##Service" (and others not imported), with
// headers in the language of the app. A refuelling row holds up to three fuels, each named by the
// person, with its cost, volume and full tank. The odometer's header carries the distance unit;
// full tank is a yes/no in the language; a visit's items are rows sharing a time stamp. The file
// names no vehicle.
//
// Each fuel of a row is a fill-up. Fuels of two kinds (gas beside petrol) are two tanks: the kind
// most of the rows fill first is tank 1, the other tank 2. Fuels of one kind are two grades of
// it in one tank (petrol and ethanol in a flexible-fuel car: both burn from the one tank), each
// fill-up named by its fuel as its grade. A row of two fuels says nothing of how its distance
// was shared: it goes with the first fuel, and the second, at the same reading, drives none.
#include "core/auFormats.h"
#include "exchange/exLayoutSupport.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <vector>

namespace {

const QStringList kRefuelTitles = {"refuelling",     "refueling",        "abastecimento",
                                   "abastecimentos", "reabastecimiento", "reabastecimientos",
                                   "заправка",       "заправки"};
const QStringList kExpenseTitles = {"expense", "expenses", "despesa", "despesas",
                                    "gasto",   "gastos",   "расход",  "расходы"};
const QStringList kServiceTitles = {"service",  "services",  "serviço", "serviços",
                                    "servicio", "servicios", "сервис",  "обслуживание"};
const char* const kOdometerWords[] = {"odometer", "одометр",     "odômetro",     "hodômetro",
                                      "odómetro", "kilometraje", "quilometragem"};

// The words are tried in turn and the first that begins a header wins. FindPrefix also gets the
// place for the unit, since the header carries it behind the word; a caller that needs just the
// column leaves it null. The result is -1 when no word fits.
int OdometerColumn(const TCsvColumns& c, QString* unit = nullptr) {
  for (const char* word : kOdometerWords) {
    const int at = c.FindPrefix(word, unit);
    if (at >= 0)
      return at;
  }
  return -1;
}

const char* const kSecondFuel[] = {"second fuel", "второе топливо", "segundo combustível",
                                   "segundo combustible"};
const char* const kThirdFuel[] = {"third fuel", "третье топливо", "terceiro combustível",
                                  "tercer combustible"};

// The kind of a fuel by the words of its name in the languages of the app; a name of no known
// word is a liquid of the petrol tank (petrol, ethanol, their grades).
TEnergy KindOfFuel(const QString& name) {
  static const QRegularExpression words(QStringLiteral("[^\\w]+"));
  const QStringList parts = name.toLower().split(words, Qt::SkipEmptyParts);
  const auto any = [&](std::initializer_list<const char*> stems) {
    for (const QString& part : parts)
      for (const char* stem : stems)
        if (part.startsWith(QString::fromUtf8(stem)))
          return true;
    return false;
  };
  const auto word = [&](std::initializer_list<const char*> whole) {
    for (const char* w : whole)
      if (parts.contains(QString::fromUtf8(w)))
        return true;
    return false;
  };
  if (any({"electr", "elétr", "eléctr", "электр"}) || word({"ev", "kwh", "квт"}))
    return enElectricity;
  if (any({"hydrogen", "hidrog", "водород"}))
    return enHydrogen;
  if (any({"cng", "gnv", "gnc", "metan", "метан", "кпг"}) ||
      name.toLower().contains(QStringLiteral("natural")))
    return enCNG;
  if (any({"lpg", "glp", "gpl", "autogas", "пропан"}) || word({"газ", "суг"}))
    return enLPG;
  if (any({"diesel", "дизел", "gasóleo", "gasoleo", "gazole"}) || word({"дт"}))
    return enDiesel;
  return enPetrol;
}

// The index of the first column from `from` on whose name starts with one of the names: the
// columns of the second and third fuel repeat those of the first, after the fuel's name.
int ColumnAfter(const TCsvColumns& c, int from, std::initializer_list<const char*> names) {
  if (from < 0)
    return -1;
  for (int i = from; i < int(c.Keys().size()); ++i)
    for (const char* name : names)
      if (c.Keys()[i].startsWith(QString::fromUtf8(name)))
        return i;
  return -1;
}

// A fuel of a refuelling row, before its tank is known.
struct TDrivvoFuel {
  TImportFuel fill;
  QString name;
  TEnergy kind;
  int row; // the row it came from, for the fuels of one row
};

} // namespace

bool RecognisesDrivvo(const TCsvFile& file) {
  for (const TCsvSection& s : SplitSections(file))
    if (s.header &&
        (kRefuelTitles.contains(s.title) || kServiceTitles.contains(s.title) ||
         kExpenseTitles.contains(s.title)) &&
        OdometerColumn(TCsvColumns(*s.header)) == 0)
      return true;
  return false;
}

namespace {

// Tank 1 holds the kind most rows fill first, tank 2 the first other kind; a fill-up of a third
// kind has no tank and is refused. Fuels of a row that share a tank are told apart by their
// names, which become their grades. A tank of gas or electricity is counted in its own unit.
void AssignDrivvoTanks(TImportSet& set, int vehicle, std::vector<TDrivvoFuel>& fuels,
                       const std::map<TEnergy, int>& firstKinds) {
  if (fuels.empty())
    return;
  TVehicleRecord& record = set.vehicles[size_t(vehicle)].record;
  TVehicleTanks tanks = TanksOf(record);
  const auto most =
      std::max_element(firstKinds.begin(), firstKinds.end(),
                       [](const auto& a, const auto& b) { return a.second < b.second; });
  const bool miles = tanks.units.distance == duMiles;
  // A liquid beside a liquid is counted as the first; any other tank in its usual units.
  const auto usual = [&](TEnergy energy) {
    TTank t;
    t.energy = energy;
    if (MeasureOf(energy) == TMeasure::Volume &&
        MeasureOf(tanks.units.volume) == TMeasure::Volume) {
      t.quantity = tanks.units.volume;
      t.economy = tanks.units.economy;
    } else if (MeasureOf(energy) == TMeasure::Volume) {
      t.quantity = miles ? vuUSGallons : vuLitres;
      t.economy = miles ? euMilesPerUSGallon : euLitresPer100Km;
    } else {
      t.quantity = QuantityUnits(energy).front();
      t.economy = miles && energy == enElectricity ? euMilesPerKWh : EconomyUnits(energy).front();
    }
    return t;
  };
  const TTank first = usual(most->first);
  tanks.energy = first.energy;
  tanks.units.volume = first.quantity;
  tanks.units.economy = first.economy;
  for (const TDrivvoFuel& f : fuels)
    if (f.kind != tanks.energy && !tanks.second)
      tanks.second = usual(f.kind);
  StoreTanks(record, tanks);

  // 0: a kind neither tank holds.
  const auto tankOf = [&](TEnergy kind) {
    return kind == tanks.energy ? 1 : tanks.second && kind == tanks.second->energy ? 2 : 0;
  };
  std::map<std::pair<int, int>, int> perTank; // fuels of each row and tank
  for (const TDrivvoFuel& f : fuels)
    ++perTank[{f.row, tankOf(f.kind)}];
  for (TDrivvoFuel& f : fuels) {
    const int tank = tankOf(f.kind);
    if (tank == 0) {
      set.problems.push_back(
          {f.fill.file, f.fill.line,
           QCoreApplication::translate(
               "TImport", "a fill-up of %1 beside %2 and %3: a vehicle has two tanks here")
               .arg(EnergyName(f.kind), EnergyName(tanks.energy),
                    EnergyName(tanks.second->energy))});
      continue;
    }
    f.fill.tank = uint8_t(tank);
    if (perTank[{f.row, tank}] > 1 && !f.name.isEmpty()) {
      f.fill.extra = int32_t(set.fuelExtras.size());
      TImportFuelExtra extra;
      extra.grade = f.name;
      set.fuelExtras.push_back(extra);
    }
    set.fuel.push_back(f.fill);
  }
}

} // namespace

void ReadDrivvo(const TCsvFile& file, TImportSet& set) {
  const int vehicle = set.VehicleIndex(QFileInfo(file.name).completeBaseName());
  TImportVehicle& v = set.vehicles[size_t(vehicle)];
  TFigures figures(file, set);
  for (const TCsvSection& s : SplitSections(file)) {
    if (!s.header)
      continue;
    const TCsvColumns c(*s.header);
    QString unit;
    const int odometer = OdometerColumn(c, &unit);
    const int date = c.Find({"date", "дата", "data", "fecha"});
    const int total = c.Find({"total cost", "общая стоимость", "valor total", "custo total",
                              "costo total", "coste total"});
    const int notes =
        c.Find({"notes", "примечание", "observação", "observações", "notas", "observaciones"});
    std::vector<int> numbers = {odometer, total};
    const bool refuel = kRefuelTitles.contains(s.title);
    const bool service = kServiceTitles.contains(s.title);
    if (!refuel && !service && !kExpenseTitles.contains(s.title))
      continue; // income, routes and the like are no records kept here
    if (refuel && !v.unitsGiven) {
      TUnits units;
      const bool miles = unit.contains(QStringLiteral("mi"));
      units.distance = miles ? duMiles : duKilometres;
      units.volume = miles ? vuUSGallons : vuLitres;
      units.economy = miles ? euMilesPerUSGallon : euLitresPer100Km;
      const int efficiency = c.Find(
          {"fuel efficiency", "эффективный расход топлива", "média", "consumo", "rendimiento"});
      for (const TCsvRow* row : s.rows)
        if (row->At(efficiency).toLower().contains(QStringLiteral("km/l")))
          units.economy = euKmPerLitre;
      SetUnits(v.record, units);
      v.unitsGiven = true;
    }
    if (refuel) {
      const int volume = c.Find({"volume", "объем", "объём", "volumen", "litros"});
      const int full = c.Find({"filled tank completely", "полный бак", "tanque cheio",
                               "completou o tanque?", "tanque lleno"});
      const int station = c.Find({"gas station", "азс", "posto de combustível", "posto",
                                  "gasolinera", "estación de servicio"});
      const int fuelName = c.Find({"fuel", "топливо", "combustível", "combustible"});
      // Each fuel's name, total cost, volume and full tank.
      struct TBlock {
        int name, total, volume, full;
      };
      std::vector<TBlock> blocks = {{fuelName, total, volume, full}};
      for (const auto* names : {&kSecondFuel, &kThirdFuel}) {
        int at = -1;
        for (const char* name : *names)
          if (at < 0)
            at = c.Find({name});
        if (at < 0)
          continue;
        blocks.push_back({at,
                          ColumnAfter(c, at + 1,
                                      {"total cost", "общая стоимость", "valor total",
                                       "custo total", "costo total", "coste total"}),
                          ColumnAfter(c, at + 1, {"volume", "объем", "объём", "volumen", "litros"}),
                          ColumnAfter(c, at + 1,
                                      {"filled tank completely", "полный бак", "tanque cheio",
                                       "completou o tanque?", "tanque lleno"})});
      }
      for (const TBlock& b : blocks) {
        numbers.push_back(b.volume);
        if (&b != &blocks.front())
          numbers.push_back(b.total);
      }
      figures.SetMark(UsesDecimalComma(file.Rows(), numbers) ? TDecimalMark::Comma
                                                             : TDecimalMark::Guess);
      std::vector<TDrivvoFuel> fuels;
      std::map<TEnergy, int> firstKinds; // how many rows fill each kind first
      int rowIndex = 0;
      for (const TCsvRow* row : s.rows) {
        TImportFuel f;
        f.file = file.name;
        f.line = row->line;
        f.vehicle = vehicle;
        if (!figures.Read(*row, odometer, QT_TRANSLATE_NOOP("TImport", "odometer"), f.odometer,
                          true) ||
            !figures.Read(*row, volume, QT_TRANSLATE_NOOP("TImport", "quantity"), f.volume, true) ||
            !figures.Read(*row, total, QT_TRANSLATE_NOOP("TImport", "total cost"), f.cost))
          continue;
        f.date.text = row->At(date);
        f.partial = !ParseYesNo(row->At(full)).value_or(true);
        f.station = row->At(station);
        f.notes = row->At(notes);
        const TEnergy kind = KindOfFuel(row->At(fuelName));
        ++firstKinds[kind];
        fuels.push_back({f, row->At(fuelName).trimmed(), kind, rowIndex});
        for (size_t i = 1; i < blocks.size(); ++i) {
          const TBlock& b = blocks[i];
          TImportFuel more = f;
          more.notes.clear();
          bool read =
              figures.Read(*row, b.volume, QT_TRANSLATE_NOOP("TImport", "quantity"), more.volume) &&
              figures.Read(*row, b.total, QT_TRANSLATE_NOOP("TImport", "total cost"), more.cost);
          if (!read)
            break;
          if (more.volume == 0 && more.cost == 0)
            continue; // no second fuel: Drivvo writes zeros
          more.partial = !ParseYesNo(row->At(b.full)).value_or(true);
          const QString name = row->At(b.name).trimmed();
          fuels.push_back({more, name, KindOfFuel(name), rowIndex});
        }
        ++rowIndex;
      }
      AssignDrivvoTanks(set, vehicle, fuels, firstKinds);
      continue;
    }
    const int type =
        service ? c.Find({"type of service", "вид сервиса", "tipo de serviço", "tipo de servicio"})
                : c.Find({"type of expense", "вид расхода", "tipo de despesa", "tipo de gasto"});
    const int place =
        service
            ? c.Find(
                  {"local service", "название сервиса", "local do serviço", "lugar del servicio"})
            : c.Find({"local expense", "местный расход", "local da despesa", "lugar del gasto"});
    figures.SetMark(UsesDecimalComma(file.Rows(), numbers) ? TDecimalMark::Comma
                                                           : TDecimalMark::Guess);
    for (const TCsvRow* row : s.rows) {
      TImportService sv;
      sv.file = file.name;
      sv.line = row->line;
      sv.vehicle = vehicle;
      if (!figures.Read(*row, odometer, QT_TRANSLATE_NOOP("TImport", "odometer"), sv.odometer) ||
          !figures.Read(*row, total, QT_TRANSLATE_NOOP("TImport", "total cost"), sv.cost))
        continue;
      sv.date.text = row->At(date);
      sv.item = row->At(type).trimmed();
      sv.station = row->At(place);
      sv.notes = row->At(notes);
      set.service.push_back(sv);
    }
  }
}
