// Drivvo: sections "##Refuelling", "##Expense" and "##Service" (and others not imported), with
// headers in the language of the app. A refuelling row holds up to three fuels; the first is
// imported. The odometer's header carries the distance unit; full tank is a yes/no in the
// language; a visit's items are rows sharing a time stamp. The file names no vehicle.
#include "exchange/exLayoutSupport.h"

#include <QFileInfo>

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

int OdometerColumn(const TCsvColumns& c, QString* unit = nullptr) {
  for (const char* word : kOdometerWords) {
    const int at = c.FindPrefix(word, unit);
    if (at >= 0)
      return at;
  }
  return -1;
}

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
      numbers.push_back(volume);
      figures.SetMark(UsesDecimalComma(file.Rows(), numbers) ? TDecimalMark::Comma
                                                             : TDecimalMark::Guess);
      for (const TCsvRow* row : s.rows) {
        TImportFuel f;
        f.file = file.name;
        f.line = row->line;
        f.vehicle = vehicle;
        if (!figures.Read(*row, odometer, QStringLiteral("odometer"), f.odometer, true) ||
            !figures.Read(*row, volume, QStringLiteral("quantity"), f.volume, true) ||
            !figures.Read(*row, total, QStringLiteral("total cost"), f.cost))
          continue;
        f.date.text = row->At(date);
        f.partial = !ParseYesNo(row->At(full)).value_or(true);
        f.station = row->At(station);
        f.notes = row->At(notes);
        set.fuel.push_back(f);
      }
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
      if (!figures.Read(*row, odometer, QStringLiteral("odometer"), sv.odometer) ||
          !figures.Read(*row, total, QStringLiteral("total cost"), sv.cost))
        continue;
      sv.date.text = row->At(date);
      sv.item = row->At(type).trimmed();
      sv.station = row->At(place);
      sv.notes = row->At(notes);
      set.service.push_back(sv);
    }
  }
}
