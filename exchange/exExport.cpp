// Export: Rovanta's own CSV (exRovantaCsv.h has its layout, exLayoutRovanta.cpp reads it) and
// LubeLogger's import layouts.
#include "core/auFormats.h"
#include "core/auFuelHistory.h"
#include "core/auTables.h"
#include "core/auUnits.h"
#include "exchange/exExport.h"
#include "exchange/exRovantaCsv.h"

#include <QDate>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <map>
#include <span>

namespace {

namespace csv = rovanta::csv;

// ---------- writing ----------

class TCsvWriter {
public:
  // Adds one field, with a comma before it unless it is the row's first. Quotes go around text
  // that holds a comma, a quote or a line end, that has a blank at either end, or that starts with
  // '#', so a bare '#' at the start of a field comes only from Plain. Empty text is written as
  // nothing between its commas.
  void Field(const QString& text) {
    if (!first)
      out += ',';
    first = false;
    // The test for empty text has to come before front() and back(), which need at least one
    // character.
    const bool quote = text.contains(u',') || text.contains(u'"') || text.contains(u'\n') ||
                       text.contains(u'\r') || text.startsWith(u'#') ||
                       (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()));
    if (!quote) {
      out += text.toUtf8();
      return;
    }
    // Quotes inside are doubled before the outer pair is added: 5" pipe becomes "5"" pipe".
    QString escaped = text;
    escaped.replace(u'"', QStringLiteral("\"\""));
    out += '"' + escaped.toUtf8() + '"';
  }
  // A field written as it is: the file's marker and the section titles, which start with '#'.
  void Plain(const QString& text) {
    // Nothing is quoted or escaped here, so the text must hold no comma, quote or line end.
    if (!first)
      out += ',';
    first = false;
    out += text.toUtf8();
  }
  // Both overloads below take their bytes as UTF-8 and leave the quoting to the QString one.
  void Field(const std::string& text) { Field(QString::fromStdString(text)); }
  void Field(const char* text) { Field(QString::fromUtf8(text)); }
  // A plain decimal with every digit the value holds and no more: the shortest text that reads
  // back as the same double, never in exponent form ("100000", "0.0001").
  void Number(double value) {
    char buffer[400]; // room for the largest double written out in full
    // A negative zero compares equal to 0 and is replaced, so it is written as "0" and not "-0".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value == 0 ? 0.0 : value,
                                      std::chars_format::fixed);
    // to_chars writes no terminating null, so the length comes from the end pointer it returns.
    Field(QString::fromLatin1(buffer, result.ptr - buffer));
  }
  void Whole(int64_t value) { Field(QString::number(value)); }
  void Date(int32_t day) {
    // A missing date still writes an empty field, which keeps the later columns in their places.
    Field(IsNoDate(day) ? QString() : DayNumberToQDate(day).toString(Qt::ISODate));
  }
  // Lets a braced list of names be passed as a row; the span overload does the writing.
  void Row(std::initializer_list<const char*> fields) {
    Row(std::span(fields.begin(), fields.end()));
  }
  void Row(std::span<const char* const> fields) {
    for (const char* f : fields)
      Field(f);
    End();
  }
  // Ends the row and makes the next field a first one again. Called with no field written since
  // the last End, it gives a blank line, which Section relies on.
  void End() {
    out += "\r\n";
    first = true;
  }
  QByteArray out;

private:
  // True while the current row has no field yet; Field and Plain clear it and End sets it.
  bool first = true;
};

// Every row of a table in the order it was stored.
template <typename Record> std::vector<Record> AllRows(TfmTables& tables) {
  // The order is that of the table's key index.
  return tables.Rows(ixKey<Record>);
}

// Writes the whole of Rovanta's own file. The constructor gathers what the sections share: the
// labels by id, the vehicles to export and the number each one gets in the file. Run then writes
// the sections one after another into a single writer, putting label texts in place of label ids
// and file numbers in place of vehicle ids, so no internal id reaches the file.
class TRovantaExporter {
public:
  TRovantaExporter(TfmTables& tables, const std::vector<int32_t>& chosen) : t(tables) {
    // The labels are loaded whole even when only some vehicles are chosen, and WriteLabels writes
    // them without regard to which vehicles use them.
    for (const TLabelRecord& l : AllRows<TLabelRecord>(t))
      labels.emplace(l.InternalID, l);
    int number = 0;
    // Numbers run from 1 without gaps, in table order and not in the order of the chosen ids. With
    // vehicles 3, 8 and 12 stored and 12, 3 chosen, vehicle 3 becomes 1 and vehicle 12 becomes 2.
    // A repeated id changes nothing, and an id with no vehicle is passed over.
    for (const TVehicleRecord& v : AllRows<TVehicleRecord>(t))
      if (chosen.empty() || std::find(chosen.begin(), chosen.end(), v.InternalID) != chosen.end()) {
        vehicles.push_back(v);
        numbers[v.InternalID] = ++number;
      }
    all = chosen.empty();
  }

  // Meant to be called once per exporter: the writer keeps its bytes, so a second call would
  // append the file again after the first.
  QByteArray Run() {
    w.Plain(QString::fromLatin1(csv::kMarker));
    w.Plain(QString::fromLatin1(csv::kVersion));
    w.End();
    WriteLabels();
    WriteVehicles();
    WriteFuel();
    WriteService();
    WriteInsurance();
    WritePurchases();
    WriteAccessories();
    WriteReminders();
    return w.out;
  }

private:
  // An id without a label gives empty text, so a dangling reference leaves an empty field and the
  // export goes on.
  QString Label(int32_t id) const {
    const auto found = labels.find(id);
    return found == labels.end() ? QString() : found->second.Label.ToQString();
  }
  bool Exported(int32_t vehicleId) const { return numbers.count(vehicleId) > 0; }
  // Throws for a vehicle that is not exported, so rows are filtered with Exported before they are
  // sorted or written.
  int Number(int32_t vehicleId) const { return numbers.at(vehicleId); }

  // The section's title line after a blank one, and its header.
  void Section(csv::TSection section) {
    // The previous row has already been ended, so this End adds the blank line.
    w.End();
    w.Plain(QStringLiteral("#") + QString::fromLatin1(csv::kSections[section].title));
    w.End();
    w.Row(csv::kSections[section].columns);
  }

  void WriteLabels() {
    Section(csv::sLabels);
    // The pointers lead into the labels map, which does not change after the constructor.
    std::vector<const TLabelRecord*> sorted;
    for (const auto& [id, l] : labels)
      if (IsLabelKind(l.Kind) && !l.Label.empty())
        sorted.push_back(&l);
    // By kind, then by text; equal ones stay in the order of their ids, as the map yields them.
    std::stable_sort(
        sorted.begin(), sorted.end(), [](const TLabelRecord* a, const TLabelRecord* b) {
          return std::make_pair(a->Kind, a->Label.str()) < std::make_pair(b->Kind, b->Label.str());
        });
    for (const TLabelRecord* l : sorted) {
      w.Field(LabelKindCaption(TLabelKind(l->Kind)));
      w.Field(l->Label.str());
      w.End();
    }
  }

  void WriteVehicles() {
    Section(csv::sVehicles);
    for (const TVehicleRecord& v : vehicles) {
      // The codes written from this tell the units the vehicle uses; distances and quantities in
      // the later sections are written as stored, with no conversion.
      const TUnits u = UnitsOf(v);
      w.Whole(Number(v.InternalID));
      w.Field(v.Name.str());
      w.Field(Label(v.Make));
      w.Field(Label(v.Model));
      w.Field(Label(v.Year));
      w.Field(v.IDNr.str());
      w.Field(v.LicenseNr.str());
      w.Date(v.RegDate);
      w.Number(v.RegFee);
      w.Field(Label(v.Driver));
      w.Field(csv::kDistanceCodes[u.distance]);
      w.Field(csv::kVolumeCodes[u.volume]);
      w.Field(csv::kEconomyCodes[u.economy]);
      w.Field(u.currency);
      w.Field(v.Comments);
      const TVehicleTanks tanks = TanksOf(v);
      w.Field(csv::kEnergyCodes[tanks.energy]);
      // A vehicle with one tank writes three empty fields here, so the battery's column stays in
      // the same place for every vehicle.
      if (tanks.second) {
        w.Field(csv::kEnergyCodes[tanks.second->energy]);
        w.Field(csv::kVolumeCodes[tanks.second->quantity]);
        w.Field(csv::kEconomyCodes[tanks.second->economy]);
      } else {
        w.Field(QString());
        w.Field(QString());
        w.Field(QString());
      }
      // A capacity of zero or less counts as not given and leaves the field empty.
      if (tanks.batteryKWh > 0)
        w.Number(tanks.batteryKWh);
      else
        w.Field(QString());
      w.End();
    }
  }

  void WriteFuel() {
    Section(csv::sFuel);
    std::vector<TFuelRecord> rows;
    for (TFuelRecord& r : AllRows<TFuelRecord>(t))
      if (Exported(r.VehicleIntID))
        rows.push_back(std::move(r));
    // Each vehicle's fill-ups in the order of its fuel history.
    std::sort(rows.begin(), rows.end(), [this](const TFuelRecord& a, const TFuelRecord& b) {
      // Compares the numbers given in this file, so the fill-ups follow the order of the vehicles
      // section.
      if (a.VehicleIntID != b.VehicleIntID)
        return Number(a.VehicleIntID) < Number(b.VehicleIntID);
      return HappenedBefore(a, b);
    });
    for (const TFuelRecord& r : rows) {
      w.Whole(Number(r.VehicleIntID));
      w.Date(r.Date);
      w.Number(r.LastOdom);
      w.Number(r.ThisOdom);
      w.Field(Label(r.StationIntID));
      w.Number(r.Gallons);
      w.Number(r.Amount);
      w.Whole(r.Partial ? 1 : 0);
      w.Whole(r.Missed ? 1 : 0);
      w.Field(r.Comments);
      // Any stored value other than 2 is written as the first tank.
      w.Whole(r.Tank == 2 ? 2 : 1);
      w.Field(Label(r.GradeIntID));
      // The charge before comes first, then the one after. A negative figure means none was given;
      // 0 is a real reading and is written.
      for (double charge : {r.ChargeBefore, r.ChargeAfter})
        if (charge >= 0)
          w.Number(charge);
        else
          w.Field(QString());
      w.End();
    }
  }

  void WriteService() {
    Section(csv::sService);
    std::vector<TServiceRecord> rows;
    for (TServiceRecord& r : AllRows<TServiceRecord>(t))
      if (Exported(r.VehicleIntID))
        rows.push_back(std::move(r));
    // Services with the same vehicle, date and odometer keep their stored order.
    std::stable_sort(rows.begin(), rows.end(),
                     [this](const TServiceRecord& a, const TServiceRecord& b) {
                       return std::make_tuple(Number(a.VehicleIntID), a.Date, a.Odom) <
                              std::make_tuple(Number(b.VehicleIntID), b.Date, b.Odom);
                     });
    for (const TServiceRecord& r : rows) {
      w.Whole(Number(r.VehicleIntID));
      w.Date(r.Date);
      w.Field(r.Invoice.str());
      w.Number(r.Odom);
      w.Field(Label(r.StationIntID));
      w.Field(Label(r.TechIntID));
      w.Field(Label(r.ItemIntId));
      w.Number(r.Cost);
      w.Field(r.Comments);
      w.End();
    }
  }

  void WriteInsurance() {
    Section(csv::sInsurance);
    std::vector<TInsuranceRecord> rows;
    for (TInsuranceRecord& r : AllRows<TInsuranceRecord>(t))
      if (Exported(r.VehicleIntID))
        rows.push_back(std::move(r));
    // Only the vehicle is compared; the stable sort keeps a vehicle's rows in stored order.
    std::stable_sort(rows.begin(), rows.end(), [this](const auto& a, const auto& b) {
      return Number(a.VehicleIntID) < Number(b.VehicleIntID);
    });
    for (const TInsuranceRecord& r : rows) {
      w.Whole(Number(r.VehicleIntID));
      w.Field(Label(r.AgentIntID));
      w.Field(Label(r.CarrierIntID));
      w.Field(r.Address.str());
      w.Field(r.City.str());
      w.Field(Label(r.State));
      w.Field(r.Zip.str());
      w.Field(r.Telephone.str());
      w.Field(r.Fax.str());
      w.Date(r.ExpireDate);
      w.Field(r.Email.str());
      w.Field(r.URL.str());
      w.Field(r.Comments);
      w.End();
    }
  }

  void WritePurchases() {
    Section(csv::sPurchase);
    std::vector<TPurchaseRecord> rows;
    for (TPurchaseRecord& r : AllRows<TPurchaseRecord>(t))
      if (Exported(r.VehicleIntID))
        rows.push_back(std::move(r));
    std::stable_sort(rows.begin(), rows.end(), [this](const auto& a, const auto& b) {
      return Number(a.VehicleIntID) < Number(b.VehicleIntID);
    });
    for (const TPurchaseRecord& r : rows) {
      w.Whole(Number(r.VehicleIntID));
      w.Field(Label(r.FromIntID));
      w.Field(r.Address.str());
      w.Field(r.City.str());
      w.Field(Label(r.State));
      w.Field(r.Zip.str());
      w.Field(r.Telephone.str());
      w.Date(r.PurchaseDate);
      w.Field(r.Person.str());
      w.Field(r.Email.str());
      w.Field(r.URL.str());
      w.Number(r.Price);
      w.Number(r.Tax);
      w.Field(r.Comments);
      w.End();
    }
  }

  void WriteAccessories() {
    Section(csv::sAccessories);
    std::vector<TAccessoryRecord> rows;
    for (TAccessoryRecord& r : AllRows<TAccessoryRecord>(t))
      if (Exported(r.VehicleIntID))
        rows.push_back(std::move(r));
    std::stable_sort(rows.begin(), rows.end(), [this](const auto& a, const auto& b) {
      return Number(a.VehicleIntID) < Number(b.VehicleIntID);
    });
    for (const TAccessoryRecord& r : rows) {
      w.Whole(Number(r.VehicleIntID));
      w.Field(Label(r.ACCIntID));
      w.Number(r.Price);
      w.End();
    }
  }

  void WriteReminders() {
    Section(csv::sReminders);
    // Reminders stay in table order and are not grouped by vehicle.
    for (const TReminderRecord& r : AllRows<TReminderRecord>(t)) {
      // A reminder of a vehicle since deleted stays with its vehicle name; it goes with a whole
      // export, not with one of chosen vehicles.
      if (!Exported(r.VehicleIntID) && !all)
        continue;
      // Without a number, the vehicle name in the next column is all that ties the reminder to its
      // vehicle.
      if (Exported(r.VehicleIntID))
        w.Whole(Number(r.VehicleIntID));
      else
        w.Field("");
      w.Field(r.VehicleName.str());
      w.Field(r.RemindText);
      w.Date(r.ShowDate);
      w.Whole(r.Mileage);
      w.Whole(r.IntervalMonths);
      w.Whole(r.IntervalDist);
      w.Whole(r.LeadDays);
      w.Whole(r.LeadDist);
      w.End();
    }
  }

  // Held by reference, so the tables must outlive the exporter.
  TfmTables& t;
  TCsvWriter w;
  std::map<int32_t, TLabelRecord> labels;
  std::vector<TVehicleRecord> vehicles;
  // Vehicle id to number in the file; having an entry here is also what makes a vehicle count as
  // exported.
  std::map<int32_t, int> numbers;
  // True when no vehicles were chosen, which means all of them; only WriteReminders needs the
  // difference.
  bool all = true;
};

} // namespace

// An empty list of ids exports every vehicle.
QByteArray ExportRovantaCsv(TfmTables& tables, const std::vector<int32_t>& vehicleIds) {
  return TRovantaExporter(tables, vehicleIds).Run();
}

namespace {

// The fuel and service rows of the vehicles, in date and odometer order.
template <typename Record>
std::vector<Record> RowsOf(TfmTables& tables, const std::vector<int32_t>& vehicleIds) {
  // The rows are gathered in stored order, and each caller sorts them afterwards. An empty list of
  // ids takes the rows of every vehicle.
  std::vector<Record> rows;
  for (Record& r : AllRows<Record>(tables))
    if (vehicleIds.empty() ||
        std::find(vehicleIds.begin(), vehicleIds.end(), r.VehicleIntID) != vehicleIds.end())
      rows.push_back(std::move(r));
  return rows;
}

QString IsoDate(int32_t day) {
  return IsNoDate(day) ? QString() : DayNumberToQDate(day).toString(Qt::ISODate);
}

} // namespace

// Writes the fill-ups of one tank, 1 or 2, since the layout has no column for the tank. Rows of
// the other tank are dropped before the sort and before the choice of header, so neither depends
// on them.
QByteArray ExportLubeLoggerFuel(TfmTables& tables, const std::vector<int32_t>& vehicleIds,
                                int tank) {
  // Each vehicle's tanks are looked up once and kept, as the filter, the header and many rows ask
  // for them. The references handed out stay valid because a std::map does not move its entries
  // when others are added.
  std::map<int32_t, TVehicleTanks> tanks;
  const auto tanksOf = [&](int32_t vehicle) -> const TVehicleTanks& {
    auto found = tanks.find(vehicle);
    if (found == tanks.end())
      found = tanks.emplace(vehicle, TanksOfVehicle(tables, vehicle)).first;
    return found->second;
  };
  std::vector<TFuelRecord> rows = RowsOf<TFuelRecord>(tables, vehicleIds);
  rows.erase(std::remove_if(
                 rows.begin(), rows.end(),
                 [&](const TFuelRecord& r) { return tanksOf(r.VehicleIntID).TankOf(r) != tank; }),
             rows.end());
  std::sort(rows.begin(), rows.end(), [](const TFuelRecord& a, const TFuelRecord& b) {
    return a.VehicleIntID != b.VehicleIntID ? a.VehicleIntID < b.VehicleIntID
                                            : HappenedBefore(a, b);
  });
  // A battery's charges carry its state before and after, in the columns of LubeLogger's
  // electric vehicles; a figure not given is left empty.
  const bool electric = std::any_of(rows.begin(), rows.end(), [&](const TFuelRecord& r) {
    return tanksOf(r.VehicleIntID).Tank(tank).energy == enElectricity;
  });
  TCsvWriter w;
  if (electric)
    w.Row({"Date", "Odometer", "FuelConsumed", "Cost", "IsFillToFull", "MissedFuelUp",
           "StartingSoc", "EndingSoc", "Notes"});
  else
    w.Row({"Date", "Odometer", "FuelConsumed", "Cost", "IsFillToFull", "MissedFuelUp", "Notes"});
  for (const TFuelRecord& r : rows) {
    w.Field(IsoDate(r.Date));
    w.Number(r.ThisOdom);
    w.Number(r.Gallons);
    w.Number(r.Amount);
    // The column asks the opposite of what is stored: a partial fill-up is "False", a full one
    // "True".
    w.Field(r.Partial ? "False" : "True");
    w.Field(r.Missed ? "True" : "False");
    // Must follow the same condition as the header, or the notes would land under the wrong
    // column.
    if (electric)
      for (double charge : {r.ChargeBefore, r.ChargeAfter})
        if (charge >= 0)
          w.Number(charge);
        else
          w.Field(QString());
    w.Field(r.Comments);
    w.End();
  }
  return w.out;
}

// Builds the files as pairs of name and contents and writes nothing to disk. The fuel file keeps
// the name given; the others take theirs from it.
std::vector<std::pair<QString, QByteArray>> ExportLubeLogger(TfmTables& tables, int32_t vehicle,
                                                             const QString& fuelFile) {
  const QString suffix = QFileInfo(fuelFile).suffix();
  QString base = fuelFile;
  // Cuts the last suffix with its dot: "car.2024.csv" loses four characters and leaves "car.2024".
  // A name without a suffix is kept whole.
  base.chop(suffix.isEmpty() ? 0 : suffix.size() + 1);
  std::vector<std::pair<QString, QByteArray>> files;
  files.emplace_back(fuelFile, ExportLubeLoggerFuel(tables, {vehicle}, 1));
  // The second file is added only for a vehicle with two tanks, even if that tank has no fill-ups
  // yet.
  if (TanksOfVehicle(tables, vehicle).Count() == 2)
    files.emplace_back(base + QStringLiteral("-tank2.csv"),
                       ExportLubeLoggerFuel(tables, {vehicle}, 2));
  files.emplace_back(base + QStringLiteral("-service.csv"),
                     ExportLubeLoggerService(tables, {vehicle}));
  return files;
}

QByteArray ExportLubeLoggerService(TfmTables& tables, const std::vector<int32_t>& vehicleIds) {
  // Label texts by id, from which the description column is filled.
  std::map<int32_t, QString> items;
  for (const TLabelRecord& l : AllRows<TLabelRecord>(tables))
    items.emplace(l.InternalID, l.Label.ToQString());
  std::vector<TServiceRecord> rows = RowsOf<TServiceRecord>(tables, vehicleIds);
  // Services on the same day go by odometer, and those equal in that too keep their stored order.
  std::stable_sort(rows.begin(), rows.end(), [](const TServiceRecord& a, const TServiceRecord& b) {
    return std::make_tuple(a.VehicleIntID, a.Date, a.Odom) <
           std::make_tuple(b.VehicleIntID, b.Date, b.Odom);
  });
  TCsvWriter w;
  w.Row({"Date", "Odometer", "Description", "Notes", "Cost"});
  for (const TServiceRecord& r : rows) {
    w.Field(IsoDate(r.Date));
    w.Number(r.Odom);
    const auto item = items.find(r.ItemIntId);
    // A service whose item has no label gets an empty description; the row itself is still
    // written.
    w.Field(item == items.end() ? QString() : item->second);
    w.Field(r.Comments);
    w.Number(r.Cost);
    w.End();
  }
  return w.out;
}
