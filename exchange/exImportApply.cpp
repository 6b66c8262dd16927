// Storing an import: every table in one transaction.
#include "core/auFormats.h"
#include "core/auFuelHistory.h"
#include "core/auRecordChecks.h"
#include "core/auTables.h"
#include "exchange/exImport.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <array>
#include <limits>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

// ---------- vehicles ----------

std::vector<TVehicleRecord> StoredVehicles(TfmTables& tables) {
  return tables.Rows(ixVehicleId);
}

void PlanImportVehicles(TfmTables& tables, TImportSet& set, int32_t intoVehicle) {
  const std::vector<TVehicleRecord> stored = StoredVehicles(tables);
  if (intoVehicle >= 0) {
    const bool found = std::any_of(stored.begin(), stored.end(), [&](const TVehicleRecord& v) {
      return v.InternalID == intoVehicle;
    });
    if (!found)
      throw ERovanta(
          QCoreApplication::translate("TImport", "There is no vehicle %1.").arg(intoVehicle));
  }
  const auto matching = [&](const QString& name, Qt::CaseSensitivity sensitivity) {
    std::vector<int32_t> ids;
    for (const TVehicleRecord& s : stored)
      if (!name.isEmpty() && s.Name.ToQString().compare(name, sensitivity) == 0)
        ids.push_back(s.InternalID);
    return ids;
  };
  // First the names that match with their letter case: a stored vehicle so matched is taken.
  std::set<int32_t> taken;
  for (TImportVehicle& v : set.vehicles) {
    v.target = -1;
    v.candidates.clear();
    if (intoVehicle >= 0) {
      v.target = intoVehicle;
      continue;
    }
    const std::vector<int32_t> exact = matching(v.record.Name.ToQString(), Qt::CaseSensitive);
    if (exact.size() == 1) {
      v.target = exact.front();
      taken.insert(v.target);
    } else if (exact.size() > 1) {
      v.target = kTargetUndecided;
      v.candidates = exact;
    }
  }
  // Then the others, letter case ignored: one vehicle not taken is the one; several are a
  // question, not a guess.
  for (TImportVehicle& v : set.vehicles) {
    if (intoVehicle >= 0 || v.target != -1)
      continue;
    std::vector<int32_t> ids = matching(v.record.Name.ToQString(), Qt::CaseInsensitive);
    ids.erase(
        std::remove_if(ids.begin(), ids.end(), [&](int32_t id) { return taken.count(id) > 0; }),
        ids.end());
    if (ids.size() == 1) {
      v.target = ids.front();
    } else if (ids.size() > 1) {
      v.target = kTargetUndecided;
      v.candidates = ids;
    }
  }
}

QString UndecidedVehicles(TfmTables& tables, const TImportSet& set) {
  std::map<int32_t, QString> names;
  for (const TVehicleRecord& s : StoredVehicles(tables))
    names[s.InternalID] = s.Name.ToQString();
  QStringList lines;
  for (const TImportVehicle& v : set.vehicles) {
    if (v.target != kTargetUndecided)
      continue;
    QStringList which;
    for (int32_t id : v.candidates)
      which << QStringLiteral("\"%1\" (%2)").arg(names[id]).arg(id);
    lines << QCoreApplication::translate(
                 "TImport", "The vehicle \"%1\" of the file matches %2 vehicles here: %3.")
                 .arg(v.record.Name.ToQString())
                 .arg(v.candidates.size())
                 .arg(which.join(QStringLiteral(", ")));
  }
  return lines.join(u'\n');
}

// ---------- storing ----------

namespace {

template <typename Record> std::vector<Record> ReadTable(TfmTables& tables) {
  return tables.Rows(ixKey<Record>);
}

// Rounds to a whole number so that keys compare exactly. Unit conversion can give 45.1230001 where
// 45.123 is stored; at scale 1000 both become 45123.
int64_t Key(double value, double scale) {
  return std::llround(value * scale);
}

using TRowKey = std::tuple<int32_t, int32_t, int64_t, int64_t, int64_t>;

// Two tanks filled at one stop are two fill-ups, however alike their figures. The tank (the one
// the vehicle counts the fill-up in) goes into the reading's place, the reading in thousandths
// doubled with the tank in the lowest bit, so that the key of each of an import's many rows stays
// as small as it was.
TRowKey FuelKey(const TFuelRecord& r, int tank) {
  return {r.VehicleIntID, r.Date, Key(r.ThisOdom, 1000) * 2 + (tank == 2 ? 1 : 0),
          Key(r.Gallons, 1000), Key(r.Amount, 100)};
}
TRowKey ServiceKey(const TServiceRecord& r) {
  return {r.VehicleIntID, r.Date, Key(r.Odom, 1000), r.ItemIntId, Key(r.Cost, 100)};
}

// The rows a folder holds, by key, each matched once: a row of the file equal to one of them was
// imported before and is a duplicate; two equal rows of a file are two rows, unless the file's own
// program wrote the same row twice (see TImportWriter::Twice).
template <class TKey> class TStoredKeys {
public:
  void Add(const TKey& key) { ++count[key]; }
  bool Take(const TKey& key) {
    const auto found = count.find(key);
    if (found == count.end() || found->second == 0)
      return false;
    --found->second;
    return true;
  }

private:
  std::map<TKey, int> count;
};

class TImportWriter {
public:
  TImportWriter(TfmTables& tables, TImportSet& set, const TImportOptions& options,
                IImportProgress* progress)
      : t(tables), set(set), o(options), progress(progress) {}

  TImportCounts Run() {
    PrepareUnits();
    BuildRows();
    ReadStoredFuel();
    CheckReadings();
    if (!set.problems.empty() && !o.skipBad)
      throw ERovanta(QCoreApplication::translate(
                         "TImport", "%1 of the rows cannot be read, so nothing was imported:\n%2")
                         .arg(set.problems.size())
                         .arg(DescribeProblems(set.problems)));
    counts.badRows = int(set.problems.size());
    total = int(fuel.size() + set.service.size()) + 1;
    // A dry run reads and counts, and writes nothing at all: what it would store gets ids of its
    // own below -1, which no stored row has.
    std::optional<TTablesTransaction> transaction;
    if (!o.dryRun)
      transaction.emplace(t);
    try {
      Tell();
      LoadLabels();
      for (const TImportLabel& l : set.labels)
        LabelId(l.kind, l.text);
      WriteVehicles();
      WriteFuel();
      WriteService();
      WriteOwnedRecords();
      WriteReminders();
      done = total;
      Tell();
    } catch (const ff2::EEngineError& e) {
      throw ERovanta(QCoreApplication::translate("TImport",
                                                 "The import could not be saved (%1). None of it "
                                                 "was kept; the records are as they were before.")
                         .arg(QString::fromStdString(e.what())));
    }
    if (transaction)
      transaction->Commit();
    for (auto* list : {&counts.twice, &counts.unusual})
      std::stable_sort(list->begin(), list->end(),
                       [](const TImportProblem& a, const TImportProblem& b) {
                         return std::tie(a.file, a.line) < std::tie(b.file, b.line);
                       });
    return counts;
  }

private:
  // A fill-up of the file in the target vehicle's units, kept small: the rest of its record is
  // made from the file's row when it is stored (RecordOf).
  struct TPreparedFuel {
    const TImportFuel* row;
    int32_t date = 0;
    int32_t order = 0; // an id of its own for the order among equal days and readings
    double thisOdom = 0, lastOdom = 0, gallons = 0;
    double distance = std::numeric_limits<double>::quiet_NaN(); // driven, where the file says
    bool lastGiven = false;                                     // the file gives lastOdom
    uint8_t unusual = 0; // what the window would not take as typed: an index into Unusual()
  };

  static QString Unusual(uint8_t kind) {
    static const char* const texts[] = {
        "", QT_TRANSLATE_NOOP("TImport", "Odom. This Fill is lower than Odom. Last Fill"),
        QT_TRANSLATE_NOOP("TImport", "a fill-up of no quantity and no cost"),
        QT_TRANSLATE_NOOP("TImport", "a fill-up of no quantity"),
        QT_TRANSLATE_NOOP("TImport", "a fill-up of no cost")};
    return kind == 0 ? QString() : QCoreApplication::translate("TImport", texts[kind]);
  }

  TFuelRecord RecordOf(const TPreparedFuel& p) const {
    const TImportFuel& f = *p.row;
    TFuelRecord r;
    r.InternalID = p.order;
    r.Date = p.date;
    r.LastOdom = p.lastOdom;
    r.ThisOdom = p.thisOdom;
    r.Gallons = p.gallons;
    r.Amount = f.cost;
    r.Partial = f.partial ? 1 : 0;
    r.Missed = f.missed ? 1 : 0;
    r.Comments = f.notes.toStdString();
    // A vehicle of one tank takes every fill-up into it.
    r.Tank = f.tank == 2 && tank2Kept[size_t(f.vehicle)] ? 2 : 1;
    if (f.extra >= 0) {
      r.ChargeBefore = set.fuelExtras[size_t(f.extra)].chargeBefore;
      r.ChargeAfter = set.fuelExtras[size_t(f.extra)].chargeAfter;
    }
    return r;
  }

  // The factor from the file's units into the target vehicle's.
  void PrepareUnits() {
    for (TImportVehicle& v : set.vehicles) {
      const TUnits from = v.unitsGiven ? UnitsOf(v.record) : TUnits();
      TUnits to =
          v.target >= 0 ? UnitsOfVehicle(t, v.target) : (v.unitsGiven ? from : o.defaultUnits);
      if (!v.unitsGiven) {
        // A file that names only its tank's energy (an electric car's, in kWh) counts in that
        // energy's unit; its distance is the target's.
        TUnits file = to;
        if (const TEnergy energy = TanksOf(v.record).energy;
            MeasureOf(energy) != TMeasure::Volume) {
          file.volume = QuantityUnits(energy).front();
          file.economy = energy == enElectricity && file.distance == duMiles
                             ? euMilesPerKWh
                             : EconomyUnits(energy).front();
          if (v.target < 0)
            to = file;
        }
        unitsFrom.push_back(file);
      } else {
        unitsFrom.push_back(from);
      }
      unitsTo.push_back(to);
      // A second tank keeps its own quantity unit: the file's, where the file gives one, goes
      // into the target's.
      const TVehicleTanks target = v.target >= 0 ? TanksOfVehicle(t, v.target) : TanksOf(v.record);
      const TVehicleTanks given = v.unitsGiven ? TanksOf(v.record) : target;
      tank2From.push_back(given.UnitsOf(2).volume);
      tank2To.push_back(target.UnitsOf(2).volume);
      tank2Kept.push_back(target.second.has_value());
    }
  }

  // Kilograms or kWh into a tank counted in another measure would be figures of another meaning:
  // such a fill-up is refused, naming both units.
  void CheckMeasure(const TImportFuel& r) const {
    const size_t v = size_t(r.vehicle);
    const bool second = r.tank == 2;
    TUnits from = unitsFrom[v], to = unitsTo[v];
    from.volume = second ? tank2From[v] : from.volume;
    to.volume = second ? tank2To[v] : to.volume;
    if (MeasureOf(from.volume) != MeasureOf(to.volume))
      throw ERovanta(QCoreApplication::translate(
                         "TImport", "a fill-up in %1 cannot go into a tank counted in %2")
                         .arg(VolumeUnitShort(from), VolumeUnitShort(to)));
  }

  double Distance(int vehicle, double value) const {
    return ConvertDistance(value, unitsFrom[size_t(vehicle)].distance,
                           unitsTo[size_t(vehicle)].distance);
  }
  double Volume(int vehicle, int tank, double value) const {
    if (tank == 2)
      return ConvertVolume(value, tank2From[size_t(vehicle)], tank2To[size_t(vehicle)]);
    return ConvertVolume(value, unitsFrom[size_t(vehicle)].volume, unitsTo[size_t(vehicle)].volume);
  }

  void BuildRows() {
    fuel.reserve(set.fuel.size());
    for (const TImportFuel& r : set.fuel) {
      const bool ours = Ours(r.source);
      TPreparedFuel p{&r};
      p.date = r.date.moment.day;
      p.thisOdom = Distance(r.vehicle, r.odometer);
      p.gallons = Volume(r.vehicle, r.tank, r.volume);
      if (r.distance)
        p.distance = Distance(r.vehicle, *r.distance);
      // The reading before is checked as the file gives it; where the import works it out, it
      // is the reading of the fill-up before and cannot be wrong.
      p.lastGiven = r.lastOdometer.has_value();
      p.lastOdom = p.lastGiven ? Distance(r.vehicle, *r.lastOdometer) : p.thisOdom;
      try {
        CheckMeasure(r);
        CheckFuelFigures(RecordOf(p), unitsTo[size_t(r.vehicle)]);
        // The window asks before it stores a reading below the one before; a file of Rovanta
        // holds only what a person confirmed so, and another program's is damaged there.
        if (p.lastOdom > p.thisOdom) {
          if (!ours)
            throw ERovanta(Unusual(1));
          p.unusual = 1;
        }
        // Real history that the window would not take as typed: kept as the file holds it, and
        // named in the summary.
        if (p.gallons == 0 && r.cost == 0)
          p.unusual = 2;
        else if (p.gallons == 0)
          p.unusual = 3;
        else if (r.cost == 0)
          p.unusual = 4;
        fuel.push_back(p);
      } catch (const ERovanta& e) {
        set.problems.push_back({r.file, r.line, QString::fromStdString(e.what())});
      }
    }
    std::vector<TImportService> kept;
    for (const TImportService& r : set.service) {
      TServiceRecord s;
      s.Date = r.date.moment.day;
      s.Odom = Distance(r.vehicle, r.odometer);
      s.Cost = r.cost;
      try {
        CheckServiceRecord(s);
        kept.push_back(r);
      } catch (const ERovanta& e) {
        set.problems.push_back({r.file, r.line, QString::fromStdString(e.what())});
      }
    }
    set.service = std::move(kept);
    KeepChecked(set.purchases, [](const TImportPurchase& p) { CheckPurchaseRecord(p.record); });
    KeepChecked(set.reminders, [](const TImportReminder& m) { CheckReminderFigures(m.record); });
    SortProblems();
  }

  // Keeps the rows that pass the window's check; the others become problems with its message.
  template <class TRow, class F> void KeepChecked(std::vector<TRow>& rows, F check) {
    std::vector<TRow> kept;
    for (const TRow& r : rows)
      try {
        check(r);
        kept.push_back(r);
      } catch (const ERovanta& e) {
        set.problems.push_back({r.file, r.line, QString::fromStdString(e.what())});
      }
    rows = std::move(kept);
  }

  void SortProblems() {
    std::stable_sort(set.problems.begin(), set.problems.end(),
                     [](const TImportProblem& a, const TImportProblem& b) {
                       return std::tie(a.file, a.line) < std::tie(b.file, b.line);
                     });
  }

  // The product is taken in 64 bits, as done * 100 leaves the int range above some 21 million.
  // With 1200 rows total is 1201, and the report at row 500 gives 41. Without a progress object
  // nothing can cancel.
  void Tell() {
    if (progress && !progress->Progress(int(int64_t(done) * 100 / std::max(total, 1))))
      throw EImportCancelled();
  }
  void Step() {
    if (++done % 500 == 0)
      Tell();
  }

  // Stores a new record (or, in a dry run, only gives it an id).
  template <typename Record> int32_t Store(Record& record) {
    record.InternalID = -1;
    if (o.dryRun)
      record.InternalID = nextDryId--;
    else
      t.Write(record);
    return record.InternalID;
  }

  // ---- labels: reused by text, letter case ignored ----

  void LoadLabels() {
    for (const TLabelRecord& l : ReadTable<TLabelRecord>(t))
      labels.emplace(std::make_pair(int(l.Kind), l.Label.ToQString().toLower()), l.InternalID);
  }

  int32_t LabelId(TLabelKind kind, const QString& text) {
    // The same text on many rows (a station) is looked up once.
    if (IsLabelKind(kind)) {
      const auto seen = labelsByText[kind].constFind(text);
      if (seen != labelsByText[kind].constEnd())
        return *seen;
    }
    const int32_t id = FindOrAddLabel(kind, text);
    if (IsLabelKind(kind))
      labelsByText[kind].insert(text, id);
    return id;
  }

  int32_t FindOrAddLabel(TLabelKind kind, const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || !IsLabelKind(kind))
      return -1;
    const auto key = std::make_pair(int(kind), TText<50>(trimmed).ToQString().toLower());
    const auto found = labels.find(key);
    if (found != labels.end())
      return found->second;
    TLabelRecord label;
    label.Kind = kind;
    label.Label = trimmed;
    const int32_t id = Store(label);
    labels.emplace(key, id);
    ++counts.labels;
    return id;
  }

  // ---- vehicles ----

  void WriteVehicles() {
    for (size_t i = 0; i < set.vehicles.size(); ++i) {
      TImportVehicle& v = set.vehicles[i];
      if (v.target >= 0) {
        vehicleIds.push_back(v.target);
        continue;
      }
      TVehicleRecord r = v.record;
      r.InternalID = -1;
      r.Make = LabelId(lkMake, v.make);
      r.Model = LabelId(lkModel, v.model);
      r.Year = LabelId(lkYear, v.year);
      r.Driver = LabelId(lkDriver, v.driver);
      StoreUnits(r, unitsTo[i]);
      vehicleIds.push_back(Store(r));
      ++counts.vehicles;
    }
  }

  int32_t VehicleId(int vehicle) const {
    return vehicle >= 0 && size_t(vehicle) < vehicleIds.size() ? vehicleIds[size_t(vehicle)] : -1;
  }

  // ---- fuel: duplicates skipped, the odometer chain rebuilt ----

  // ---- fuel: the stored fill-ups of the vehicles imported into, in the order they happened ----

  void ReadStoredFuel() {
    for (const TFuelRecord& r : ReadTable<TFuelRecord>(t))
      storedFuel[r.VehicleIntID].push_back(r);
    for (auto& [id, list] : storedFuel)
      std::sort(list.begin(), list.end(), HappenedBefore);
  }

  // The vehicle a fill-up goes to before any is written: the stored one, or a new one by its
  // place in the file (below -1, which no stored vehicle has).
  int32_t TargetKey(int vehicle) const {
    const int32_t target = vehicle >= 0 && size_t(vehicle) < set.vehicles.size()
                               ? set.vehicles[size_t(vehicle)].target
                               : -1;
    return target >= 0 ? target : -2 - vehicle;
  }

  // An imported reading that would take the odometer back, against the fill-up before it (stored
  // or imported) or a stored one after it, is refused with its line; the history's own rule.
  void CheckReadings() {
    struct TPlace {
      TFuelRecord fuel;
      const TPreparedFuel* imported;
    };
    // The imported fill-ups take ids of their own for the order, after every stored row of
    // their place; Store gives them their real ones.
    std::map<int32_t, std::vector<TPlace>> byVehicle;
    int32_t next = std::numeric_limits<int32_t>::max() / 2;
    for (TPreparedFuel& p : fuel) {
      p.order = next++;
      TFuelRecord r;
      r.InternalID = p.order;
      r.Date = p.date;
      r.LastOdom = p.lastOdom;
      r.ThisOdom = p.thisOdom;
      byVehicle[TargetKey(p.row->vehicle)].push_back({r, &p});
    }
    std::set<const TPreparedFuel*> refused;
    for (auto& [key, places] : byVehicle) {
      if (const auto found = storedFuel.find(key); found != storedFuel.end())
        for (const TFuelRecord& r : found->second)
          places.push_back({r, nullptr});
      std::stable_sort(places.begin(), places.end(), [](const TPlace& a, const TPlace& b) {
        return HappenedBefore(a.fuel, b.fuel);
      });
      for (size_t i = 0; i < places.size(); ++i) {
        if (!places[i].imported)
          continue;
        const TFuelRecord* before = i > 0 ? &places[i - 1].fuel : nullptr;
        const TFuelRecord* after =
            i + 1 < places.size() && !places[i + 1].imported ? &places[i + 1].fuel : nullptr;
        const TImportFuel& row = *places[i].imported->row;
        if (const std::optional<QString> wrong =
                ReadingOutOfPlace(before, places[i].fuel, after, unitsTo[size_t(row.vehicle)])) {
          set.problems.push_back({row.file, row.line, *wrong});
          refused.insert(places[i].imported);
        }
      }
    }
    byVehicle.clear();
    if (refused.empty())
      return;
    std::vector<TPreparedFuel> kept;
    for (const TPreparedFuel& p : fuel)
      if (!refused.count(&p))
        kept.push_back(p);
    fuel = std::move(kept);
    SortProblems();
  }

  // A row of another program's file equal to one before it in the file (the same vehicle, day,
  // reading, quantity and cost) was entered twice there: it is skipped and named. Rovanta's own
  // file holds what the tables held, equal rows included, and keeps them all.
  // A row of a file of Rovanta's own, which holds only what a person stored.
  bool Ours(int source) const { return set.LayoutOf(source) == QLatin1String("Rovanta"); }

  template <class TKey>
  bool Twice(std::map<TKey, std::pair<int, int>>& seen, const TKey& key, int source,
             const QString& file, int line, const char* sameAs) {
    if (Ours(source))
      return false;
    const auto [at, fresh] = seen.emplace(key, std::make_pair(source, line));
    if (fresh)
      return false;
    const auto [firstSource, firstLine] = at->second;
    // Read together, another file may hold the row first: that file is named.
    const QString where =
        firstSource == source || firstSource < 0 || size_t(firstSource) >= set.files.size()
            ? QCoreApplication::translate("TImport", "line %1").arg(firstLine)
            : QCoreApplication::translate("TImport", "%1 line %2")
                  .arg(set.files[size_t(firstSource)].name)
                  .arg(firstLine);
    counts.twice.push_back({file, line, QCoreApplication::translate("TImport", sameAs).arg(where)});
    return true;
  }

  void WriteFuel() {
    TStoredKeys<TRowKey> stored;
    std::map<TRowKey, std::pair<int, int>> seen; // the file and line of each row
    std::map<int32_t, std::vector<std::pair<int32_t, double>>> readings; // per vehicle, in order
    for (const auto& [id, list] : storedFuel) {
      // A stored fill-up counts in the tank the vehicle has it in, as an imported one is stored.
      const TVehicleTanks tanks = TanksOfVehicle(t, id);
      for (const TFuelRecord& r : list) {
        stored.Add(FuelKey(r, tanks.TankOf(r)));
        readings[id].emplace_back(r.Date, r.ThisOdom);
      }
    }
    // In the order of the fuel history; the time of day, where the file gives it, parts equal
    // readings.
    std::stable_sort(fuel.begin(), fuel.end(),
                     [this](const TPreparedFuel& a, const TPreparedFuel& b) {
                       return std::make_tuple(VehicleId(a.row->vehicle), a.date, a.thisOdom,
                                              a.row->date.moment.minutes) <
                              std::make_tuple(VehicleId(b.row->vehicle), b.date, b.thisOdom,
                                              b.row->date.moment.minutes);
                     });
    std::optional<std::pair<int32_t, double>> before; // the imported fill-up before, same vehicle
    int32_t vehicleBefore = -2;
    for (const TPreparedFuel& p : fuel) {
      TFuelRecord r = RecordOf(p);
      r.VehicleIntID = VehicleId(p.row->vehicle);
      if (r.VehicleIntID != vehicleBefore)
        before.reset();
      vehicleBefore = r.VehicleIntID;
      const std::pair<int32_t, double> here(r.Date, r.ThisOdom);
      if (p.lastGiven) {
        r.LastOdom = p.lastOdom;
      } else if (p.distance >= 0 && p.distance <= r.ThisOdom) { // false for none (NaN)
        r.LastOdom = r.ThisOdom - p.distance;
      } else {
        // The reading before: the latest of the stored and the imported fill-ups before this one.
        std::optional<std::pair<int32_t, double>> previous = before;
        const auto& list = readings[r.VehicleIntID];
        auto at = std::lower_bound(list.begin(), list.end(), here);
        if (at != list.begin() && (!previous || *std::prev(at) > *previous))
          previous = *std::prev(at);
        r.LastOdom = previous && previous->second <= r.ThisOdom ? previous->second : r.ThisOdom;
      }
      before = here;
      Step();
      // The file's own second copy first: imported again, it must not take the place of a stored
      // row that the first copy matches.
      if (Twice(seen, FuelKey(r, r.Tank), p.row->source, p.row->file, p.row->line,
                QT_TRANSLATE_NOOP("TImport", "the same fill-up as %1")) ||
          stored.Take(FuelKey(r, r.Tank))) {
        ++counts.fuelDuplicates;
        continue;
      }
      r.StationIntID = LabelId(lkStation, p.row->station);
      if (p.row->extra >= 0)
        r.GradeIntID = LabelId(lkFuelGrade, set.fuelExtras[size_t(p.row->extra)].grade);
      Store(r);
      if (p.unusual)
        counts.unusual.push_back({p.row->file, p.row->line, Unusual(p.unusual)});
      // Kept for the stored fill-ups that go on from an imported one (RechainStoredFuel).
      if (storedFuel.count(r.VehicleIntID))
        written[r.VehicleIntID].push_back(r);
      ++counts.fuel;
    }
    RechainStoredFuel();
  }

  // A stored fill-up that an imported one of its tank now comes before goes on from its reading, in
  // the same transaction: the distance driven is counted once. The other tank's fill-ups keep
  // theirs, which is the distance driven on that tank.
  void RechainStoredFuel() {
    for (const auto& [vehicle, imported] : written) {
      const auto found = storedFuel.find(vehicle);
      if (found == storedFuel.end())
        continue;
      const TVehicleTanks tanks = TanksOfVehicle(t, vehicle);
      std::vector<std::pair<TFuelRecord, bool>> places; // and whether it was imported
      for (const TFuelRecord& r : found->second)
        places.emplace_back(r, false);
      for (const TFuelRecord& r : imported)
        places.emplace_back(r, true);
      std::stable_sort(places.begin(), places.end(), [](const auto& a, const auto& b) {
        return HappenedBefore(a.first, b.first);
      });
      const std::pair<TFuelRecord, bool>* last[2] = {nullptr, nullptr}; // of each tank
      for (auto& place : places) {
        const std::pair<TFuelRecord, bool>*& before = last[tanks.TankOf(place.first) - 1];
        const std::pair<TFuelRecord, bool>* previous = before;
        before = &place;
        TFuelRecord& r = place.first;
        if (!previous || place.second || !previous->second ||
            r.LastOdom >= previous->first.ThisOdom)
          continue;
        r.LastOdom = previous->first.ThisOdom;
        if (!o.dryRun)
          t.Write(r);
      }
    }
  }

  void WriteService() {
    TStoredKeys<TRowKey> stored;
    std::map<TRowKey, std::pair<int, int>> seen; // the file and line of each row
    for (const TServiceRecord& r : ReadTable<TServiceRecord>(t))
      stored.Add(ServiceKey(r));
    std::vector<const TImportService*> rows;
    for (const TImportService& r : set.service)
      rows.push_back(&r);
    std::stable_sort(rows.begin(), rows.end(),
                     [this](const TImportService* a, const TImportService* b) {
                       return std::make_tuple(VehicleId(a->vehicle), a->date.moment.day,
                                              a->date.moment.minutes, a->odometer) <
                              std::make_tuple(VehicleId(b->vehicle), b->date.moment.day,
                                              b->date.moment.minutes, b->odometer);
                     });
    for (const TImportService* row : rows) {
      TServiceRecord r;
      r.VehicleIntID = VehicleId(row->vehicle);
      r.Date = row->date.moment.day;
      r.Invoice = row->invoice;
      r.Odom = Distance(row->vehicle, row->odometer);
      r.Cost = row->cost;
      r.Comments = row->notes.toStdString();
      r.ItemIntId = LabelId(lkServiceItem, row->item);
      Step();
      if (Twice(seen, ServiceKey(r), row->source, row->file, row->line,
                QT_TRANSLATE_NOOP("TImport", "the same service record as %1")) ||
          stored.Take(ServiceKey(r))) {
        ++counts.serviceDuplicates;
        continue;
      }
      r.StationIntID = LabelId(lkStation, row->station);
      r.TechIntID = LabelId(lkTechnician, row->technician);
      Store(r);
      ++counts.service;
    }
  }

  // ---- insurance, purchase and accessories: one insurance and purchase record a vehicle ----

  void WriteOwnedRecords() {
    std::set<int32_t> insured, bought;
    for (const TInsuranceRecord& r : ReadTable<TInsuranceRecord>(t))
      insured.insert(r.VehicleIntID);
    for (const TPurchaseRecord& r : ReadTable<TPurchaseRecord>(t))
      bought.insert(r.VehicleIntID);
    TStoredKeys<std::tuple<int32_t, int32_t, int64_t>> accessories;
    for (const TAccessoryRecord& r : ReadTable<TAccessoryRecord>(t))
      accessories.Add({r.VehicleIntID, r.ACCIntID, Key(r.Price, 100)});

    for (const TImportInsurance& i : set.insurance) {
      TInsuranceRecord r = i.record;
      r.InternalID = -1;
      r.VehicleIntID = VehicleId(i.vehicle);
      if (!insured.insert(r.VehicleIntID).second) {
        ++counts.otherDuplicates;
        continue;
      }
      r.AgentIntID = LabelId(lkAgent, i.agent);
      r.CarrierIntID = LabelId(lkCarrier, i.carrier);
      r.State = LabelId(lkState, i.state);
      r.ExpireDate = i.expires.moment.day;
      Store(r);
      ++counts.insurance;
    }

    for (const TImportPurchase& p : set.purchases) {
      TPurchaseRecord r = p.record;
      r.InternalID = -1;
      r.VehicleIntID = VehicleId(p.vehicle);
      if (!bought.insert(r.VehicleIntID).second) {
        ++counts.otherDuplicates;
        continue;
      }
      r.FromIntID = LabelId(lkPurchasedFrom, p.from);
      r.State = LabelId(lkState, p.state);
      r.PurchaseDate = p.date.moment.day;
      Store(r);
      ++counts.purchases;
    }

    for (const TImportAccessory& a : set.accessories) {
      TAccessoryRecord r;
      r.VehicleIntID = VehicleId(a.vehicle);
      r.ACCIntID = LabelId(lkAccessory, a.item);
      r.Price = a.price;
      if (accessories.Take({r.VehicleIntID, r.ACCIntID, Key(r.Price, 100)})) {
        ++counts.otherDuplicates;
        continue;
      }
      Store(r);
      ++counts.accessories;
    }
  }

  void WriteReminders() {
    TStoredKeys<std::tuple<int32_t, std::string, int32_t, int32_t>> stored;
    // A stored "no date" reads back as a day of its own; it is no date all the same.
    auto day = [](int32_t d) { return IsNoDate(d) ? NoDate : d; };
    for (const TReminderRecord& r : ReadTable<TReminderRecord>(t))
      stored.Add({r.VehicleIntID, r.RemindText, day(r.ShowDate), r.Mileage});
    for (const TImportReminder& m : set.reminders) {
      TReminderRecord r = m.record;
      r.InternalID = -1;
      r.VehicleIntID = VehicleId(m.vehicle);
      r.ShowDate = m.date.moment.day;
      if (stored.Take({r.VehicleIntID, r.RemindText, day(r.ShowDate), r.Mileage})) {
        ++counts.otherDuplicates;
        continue;
      }
      Store(r);
      ++counts.reminders;
    }
  }

  TfmTables& t;
  TImportSet& set;
  const TImportOptions& o;
  IImportProgress* progress;
  std::vector<TUnits> unitsFrom, unitsTo;
  std::vector<TVolumeUnit> tank2From, tank2To;
  std::vector<bool> tank2Kept; // the target vehicle has a second tank
  std::vector<TPreparedFuel> fuel;
  std::map<int32_t, std::vector<TFuelRecord>> storedFuel; // per vehicle, in the order they happened
  std::map<int32_t, std::vector<TFuelRecord>> written;    // imported, per vehicle
  std::vector<int32_t> vehicleIds;
  std::map<std::pair<int, QString>, int32_t> labels;
  std::array<QHash<QString, int32_t>, LabelKindEnd>
      labelsByText; // by the text as the file gives it
  TImportCounts counts;
  int done = 0, total = 1;
  int32_t nextDryId = -2;
};

} // namespace

TImportCounts ApplyImport(TfmTables& tables, TImportSet& set, const TImportOptions& options,
                          IImportProgress* progress) {
  for (TImportVehicle& v : set.vehicles)
    if (options.intoVehicle >= 0)
      v.target = options.intoVehicle;
  if (const QString undecided = UndecidedVehicles(tables, set); !undecided.isEmpty())
    throw ERovanta(QCoreApplication::translate(
                       "TImport", "%1\nIt is not clear where its rows go, so nothing was imported: "
                                  "give the vehicle the rows go to, or name the vehicles so that "
                                  "their names differ in more than letter case.")
                       .arg(undecided));
  return TImportWriter(tables, set, options, progress).Run();
}
