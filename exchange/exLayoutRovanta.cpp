// Rovanta's own CSV: one UTF-8 file of sections, each a title line ("#Fuel"), a header and its
// rows. Vehicles are numbered in the file and the other sections name them by that number; labels
// are written as their texts. The README describes the layout; exRovantaCsv.h has its names.
#include "core/auUnits.h"
#include "exchange/exLayoutSupport.h"
#include "exchange/exRovantaCsv.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <unordered_map>

namespace {

namespace csv = rovanta::csv;
namespace col = rovanta::csv::col;

// ---------- reading ----------

// The columns of a section's header, each looked up once by the name the reader asks for.
class TSectionColumns {
public:
  TSectionColumns() = default;
  explicit TSectionColumns(const TCsvRow& header) : columns(header) {}
  // The cache is keyed by the pointer, not by the text behind it. Callers must pass the fixed name
  // constants of the layout: a buffer reused for another name would get the column of the earlier
  // one. A column the header lacks is remembered too, as -1.
  int Find(const char* name) {
    const auto found = positions.find(name);
    if (found != positions.end())
      return found->second;
    return positions[name] = int(columns.Keys().indexOf(HeaderKey(QString::fromUtf8(name))));
  }

private:
  TCsvColumns columns;
  std::unordered_map<const char*, int> positions; // by the layout's own name texts
};

// The section of a title (a HeaderKey); sSectionCount for one the layout does not have.
csv::TSection SectionOf(const QString& title) {
  // The index in kSections is used as the enum value, so the table must keep the order of
  // TSection. The table's titles are lowered here because the title given is already a HeaderKey.
  for (int s = 0; s < csv::sSectionCount; ++s)
    if (title == QString::fromLatin1(csv::kSections[s].title).toLower())
      return csv::TSection(s);
  return csv::sSectionCount;
}

// Reads one file in a single pass. Run follows the sections and hands each record to ReadRow,
// which picks the reader of its section. ReadVehicle fills the map from file numbers to the set's
// vehicles, and Vehicle looks numbers up in it for the other sections, so the vehicles must stand
// in the file before the rows that name them. Each reader checks its row first and adds the record
// last; a refused row leaves a problem and no record.
class TRovantaReader {
public:
  TRovantaReader(const TCsvFile& file, TImportSet& set) : file(file), set(set) {}

  // The rows as they are read, none kept: a title row starts a section, the first row after it
  // that is not blank is its header, and the rows after that are its records. Rows before the
  // first title count for nothing.
  void Run() {
    set.dateOrder = TDateOrder::YMD;
    // An upper estimate of the rows, used just to reserve room. Taking the larger count suits
    // either line ending: a file of 1000 lines ending in CR LF has 1000 of each and gives 1000,
    // not 2000. Line breaks within quoted fields make it too high, which does no harm.
    const int lines = int(std::max(file.bytes.count('\n'), file.bytes.count('\r')));
    csv::TSection section = csv::sSectionCount;
    // inSection is needed beside section: sSectionCount stands both for "no title yet" and for an
    // unknown title. Under an unknown title the header is still taken, and its rows are then
    // dropped by ReadRow.
    bool inSection = false, headerRead = false;
    TSectionColumns c;
    file.ForEachRow([&](const TCsvRowView& row) {
      // Titles are tested before anything else, so a new title ends the section before it even if
      // that one never had a header.
      if (IsTitle(row)) {
        section = SectionOf(SectionTitle(row.ToRow()));
        inSection = true;
        headerRead = false;
        // The fill-ups are most of a file: room for the rows left is made at once, not grown
        // by doubling while they are read.
        if (section == csv::sFuel && set.fuel.capacity() == 0)
          set.fuel.reserve(size_t(std::max(0, lines - row.line)));
        return true;
      }
      if (!inSection || row.IsBlank())
        return true;
      if (!headerRead) {
        // Replaces the cached positions along with the header; those of the section before would
        // point at the wrong columns.
        c = TSectionColumns(row.ToRow());
        headerRead = true;
        return true;
      }
      ReadRow(section, c, row);
      return true;
    });
  }

private:
  // One field given, the first, starting with '#' (SectionTitle's rule, told without making the
  // row's texts).
  static bool IsTitle(const TCsvRowView& row) {
    // The trailing fields may be there so long as they are blank: "#Fuel,,," is a title, while
    // "#Fuel,1" is an ordinary row.
    if (row.Size() == 0 || !row.Field(0).trimmed().startsWith(u'#'))
      return false;
    for (int i = 1; i < row.Size(); ++i)
      if (!row.Field(i).trimmed().isEmpty())
        return false;
    return true;
  }

  // Notes the problem and does not stop the reading. The caller must return after it without
  // adding its record.
  void Problem(const TCsvRowView& row, const QString& reason) {
    set.problems.push_back({file.name, row.line, reason});
  }

  // The figure of a column; a problem (and false) when it is given but no number.
  bool Figure(const TCsvRowView& row, TSectionColumns& c, const char* name, double& out) {
    // An empty field, as well as an absent column's, is no error and gives 0. Where empty and 0
    // mean different things the caller must look at the text itself, as Charge and ReadFuel do.
    // When the text is no number, out is left as it was.
    const QStringView text = row.Field(c.Find(name)).trimmed();
    if (text.isEmpty()) {
      out = 0;
      return true;
    }
    const auto value = ParseExactNumber(text);
    if (!value) {
      Problem(row, QCoreApplication::translate("TImport", "\"%1\" is no number (%2)")
                       .arg(text.toString(), HeaderKey(QString::fromUtf8(name))));
      return false;
    }
    out = *value;
    return true;
  }

  QString Text(const TCsvRowView& row, TSectionColumns& c, const char* name) {
    return row.At(c.Find(name));
  }

  // A date as the layout writes it (year first) is read at once; any other text is kept for the
  // import to name as a date it cannot read.
  void Date(const TCsvRowView& row, TSectionColumns& c, const char* name, TImportDate& out) {
    // Never refuses the row. An empty field leaves both the moment and the text unset; otherwise
    // one of the two is filled.
    const QStringView text = row.Field(c.Find(name)).trimmed();
    if (text.isEmpty())
      return;
    if (const auto moment = ParseIsoDay(text))
      out.moment = *moment;
    else
      out.text = text.toString();
  }

  // A station, a label, written on many rows: one text for all of them.
  QString Shared(const TCsvRowView& row, TSectionColumns& c, const char* name) {
    // QString shares its data between copies, so thousands of rows with one station hold a single
    // text. The comparison is exact, blanks and case included. After 256 different texts new ones
    // are no longer remembered, which bounds the search on each row; they are still returned
    // correctly, each with a text of its own.
    const QStringView text = row.Field(c.Find(name));
    if (text.isEmpty())
      return QString();
    for (const QString& known : shared)
      if (known == text)
        return known;
    QString made = text.toString();
    if (shared.size() < 256)
      shared.push_back(made);
    return made;
  }

  // The set's vehicle of a file number; -1 (a problem) for a number no vehicle row gave.
  bool Vehicle(const TCsvRowView& row, TSectionColumns& c, int& out, bool mayBeEmpty = false) {
    // The value -1 is given for an empty number where mayBeEmpty allows it, and that is no
    // problem. For a number not listed, the result is false and out is not touched.
    const QStringView key = row.Field(c.Find(col::kVehicle)).trimmed();
    if (key.isEmpty() && mayBeEmpty) {
      out = -1;
      return true;
    }
    // Rows of one vehicle mostly follow each other.
    if (lastVehicle >= 0 && key == lastKey) {
      // The test of lastVehicle matters before the first hit: lastKey is still empty then and
      // would equal an empty number, which must go on to be reported. The shortcut also spares
      // making a QString for the map on each row.
      out = lastVehicle;
      return true;
    }
    const auto found = vehicles.find(key.toString());
    if (found == vehicles.end()) {
      Problem(row, QCoreApplication::translate("TImport", "no vehicle %1 is listed in the file")
                       .arg(key.toString()));
      return false;
    }
    lastKey = found->first;
    lastVehicle = out = found->second;
    return true;
  }

  void ReadRow(csv::TSection section, TSectionColumns& c, const TCsvRowView& row) {
    // There is no default, so a compiler that warns of unhandled enum values will point here when
    // a section is added to TSection.
    switch (section) {
    case csv::sLabels:
      return ReadLabel(c, row);
    case csv::sVehicles:
      return ReadVehicle(c, row);
    case csv::sFuel:
      return ReadFuel(c, row);
    case csv::sService:
      return ReadService(c, row);
    case csv::sInsurance:
      return ReadInsurance(c, row);
    case csv::sPurchase:
      return ReadPurchase(c, row);
    case csv::sAccessories:
      return ReadAccessory(c, row);
    case csv::sReminders:
      return ReadReminder(c, row);
    case csv::sSectionCount:
      return; // a section of a later version: nothing of it is read
    }
  }

  void ReadLabel(TSectionColumns& c, const TCsvRowView& row) {
    const QString kind = Text(row, c, col::kKind).trimmed();
    // Not every number below LabelKindEnd need be a kind, so IsLabelKind is asked before the
    // caption is. The kind is matched by its caption in any case of letters.
    for (int k = 0; k < LabelKindEnd; ++k)
      if (IsLabelKind(k) && kind.compare(QString::fromLatin1(LabelKindCaption(TLabelKind(k))),
                                         Qt::CaseInsensitive) == 0) {
        set.labels.push_back({TLabelKind(k), Text(row, c, col::kLabel)});
        return;
      }
    Problem(row, QCoreApplication::translate("TImport", "\"%1\" is no kind of label").arg(kind));
  }

  void ReadVehicle(TSectionColumns& c, const TCsvRowView& row) {
    const QString key = Text(row, c, col::kVehicle).trimmed();
    // The number is entered in the map at the very end, once the whole row has passed. If a
    // vehicle is refused, its number stays unknown, and rows of other sections that name it are
    // reported in their turn.
    if (key.isEmpty() || vehicles.count(key)) {
      Problem(row, QCoreApplication::translate(
                       "TImport", "the vehicle number \"%1\" is missing or given twice")
                       .arg(key));
      return;
    }
    TImportVehicle v;
    v.key = key;
    TVehicleRecord& r = v.record;
    r.Name = Text(row, c, col::kName);
    v.make = Text(row, c, col::kMake);
    v.model = Text(row, c, col::kModel);
    v.year = Text(row, c, col::kYear);
    v.driver = Text(row, c, col::kDriver);
    r.IDNr = Text(row, c, col::kVin);
    r.LicenseNr = Text(row, c, col::kLicense);
    r.Comments = Text(row, c, col::kComments).toStdString();
    if (!Figure(row, c, col::kRegistrationFee, r.RegFee))
      return;
    if (r.RegFee < 0) {
      Problem(row,
              QCoreApplication::translate("TImport", "The Registration Fee can not be negative"));
      return;
    }
    const QString registered = Text(row, c, col::kRegistrationDate).trimmed();
    if (!registered.isEmpty()) {
      // Unlike Date, which keeps an unreadable text for later, this refuses the whole vehicle:
      // RegDate holds a finished day and has no place for a text.
      const auto day = ParseCsvDate(registered, TDateOrder::YMD);
      if (!day) {
        Problem(row, QCoreApplication::translate("TImport", "the date \"%1\" cannot be read")
                         .arg(registered));
        return;
      }
      r.RegDate = day->day;
    }
    TUnits u;
    // The place of a code in its list is the enum value, so the code lists must keep the order of
    // their enums. An empty or unknown code gives -1, and all three units are required.
    const auto distance =
        csv::kDistanceCodes.indexOf(Text(row, c, col::kDistanceUnit).trimmed().toLower());
    const auto volume =
        csv::kVolumeCodes.indexOf(Text(row, c, col::kVolumeUnit).trimmed().toLower());
    const auto economy =
        csv::kEconomyCodes.indexOf(Text(row, c, col::kEconomyUnit).trimmed().toLower());
    if (distance < 0 || volume < 0 || economy < 0) {
      Problem(row, QCoreApplication::translate(
                       "TImport", "the units are not given as the layout writes them"));
      return;
    }
    u.distance = TDistanceUnit(distance);
    u.volume = TVolumeUnit(volume);
    u.economy = TEconomyUnit(economy);
    u.currency = Text(row, c, col::kCurrency).trimmed().toUpper();
    // Must come before ReadTanks, which checks the energy against the volume and economy units in
    // the record.
    SetUnits(r, u);
    if (!ReadTanks(c, row, r))
      return;
    v.unitsGiven = true;
    // The size before the push is the index the vehicle is about to get: with two vehicles in the
    // set, the new one is number 2. It is added directly and not looked up by name, so two
    // vehicles of the same name remain two.
    vehicles[key] = int(set.vehicles.size());
    set.vehicles.push_back(v);
  }

  // The energies of the tanks and the battery; a file of before the tanks gives none of them and
  // its vehicle is one petrol tank.
  bool ReadTanks(TSectionColumns& c, const TCsvRowView& row, TVehicleRecord& r) {
    const auto code = [&](const QStringList& codes, const char* name) {
      return codes.indexOf(Text(row, c, name).trimmed().toLower());
    };
    const QString energy = Text(row, c, col::kEnergy).trimmed();
    if (!energy.isEmpty()) {
      // An unknown code puts -1 in the record for a moment. The test for it comes first, before
      // the value is cast to TEnergy, and a refusal discards the record with its vehicle.
      r.Energy = int32_t(code(csv::kEnergyCodes, col::kEnergy));
      if (r.Energy < 0 || !Allows(TEnergy(r.Energy), TVolumeUnit(r.VolUnit)) ||
          !Allows(TEnergy(r.Energy), TEconomyUnit(r.EconUnit))) {
        Problem(row, QCoreApplication::translate(
                         "TImport", "the energy is not given as the layout writes it"));
        return false;
      }
    } else if (!Allows(enPetrol, TVolumeUnit(r.VolUnit)) ||
               !Allows(enPetrol, TEconomyUnit(r.EconUnit))) {
      // Without an energy the vehicle counts as petrol, which holds only if its units are ones
      // petrol allows. A vehicle in other units has to name its energy.
      Problem(row, QCoreApplication::translate("TImport",
                                               "the energy is not given as the layout writes it"));
      return false;
    }
    // The energy decides whether there is a second tank; if it is empty, the units given for that
    // tank are not looked at. If it is given, both units must be too, and must suit that energy.
    if (!Text(row, c, col::kTank2Energy).trimmed().isEmpty()) {
      const auto second = code(csv::kEnergyCodes, col::kTank2Energy);
      const auto quantity = code(csv::kVolumeCodes, col::kTank2Unit);
      const auto economy = code(csv::kEconomyCodes, col::kTank2EconomyUnit);
      if (second < 0 || quantity < 0 || economy < 0 ||
          !Allows(TEnergy(second), TVolumeUnit(quantity)) ||
          !Allows(TEnergy(second), TEconomyUnit(economy))) {
        Problem(row, QCoreApplication::translate(
                         "TImport", "the second tank is not given as the layout writes it"));
        return false;
      }
      r.Tank2 = 1;
      r.Tank2Energy = int32_t(second);
      r.Tank2VolUnit = int32_t(quantity);
      r.Tank2EconUnit = int32_t(economy);
    }
    // An empty column gives a capacity of 0, and the vehicle is accepted.
    if (!Figure(row, c, col::kBattery, r.BatteryKWh))
      return false;
    if (r.BatteryKWh < 0) {
      Problem(row,
              QCoreApplication::translate("TImport", "the battery's capacity can not be negative"));
      return false;
    }
    return true;
  }

  // A charge in percent, or nothing (-1) where the column is empty.
  bool Charge(const TCsvRowView& row, TSectionColumns& c, const char* name, double& out) {
    // Figure would turn an empty field into 0, which here is a real charge of 0 %. Hence the
    // emptiness is tested first and -1 kept for "not given". Both ends, 0 and 100, are accepted.
    out = -1;
    if (Text(row, c, name).trimmed().isEmpty())
      return true;
    if (!Figure(row, c, name, out))
      return false;
    if (out < 0 || out > 100) {
      Problem(
          row,
          QCoreApplication::translate("TImport", "a charge of %1 is not a percentage").arg(out));
      return false;
    }
    return true;
  }

  void ReadFuel(TSectionColumns& c, const TCsvRowView& row) {
    TImportFuel f;
    f.file = file.name;
    f.line = row.line;
    // Read into a local first, since an empty column gives 0 as well. The record takes it only
    // where the column has a text, so a reading of 0 that was written out counts as given.
    double last = 0;
    // The chain stops at the first failure, so a row with several bad figures is reported once,
    // for the first of them.
    if (!Vehicle(row, c, f.vehicle) || !Figure(row, c, col::kOdometerLastFill, last) ||
        !Figure(row, c, col::kOdometer, f.odometer) || !Figure(row, c, col::kQuantity, f.volume) ||
        !Figure(row, c, col::kCost, f.cost))
      return;
    // Without the reading before, the import chains the fill-ups itself.
    if (!Text(row, c, col::kOdometerLastFill).trimmed().isEmpty())
      f.lastOdometer = last;
    Date(row, c, col::kDate, f.date);
    f.station = Shared(row, c, col::kStation);
    f.partial = ParseYesNo(Text(row, c, col::kPartial)).value_or(false);
    f.missed = ParseYesNo(Text(row, c, col::kMissed)).value_or(false);
    f.notes = Text(row, c, col::kComments);
    const QString tank = Text(row, c, col::kTank).trimmed();
    // Compared as text: an empty field means tank 1, and "2.0" is refused.
    if (!tank.isEmpty() && tank != QLatin1String("1") && tank != QLatin1String("2")) {
      Problem(
          row,
          QCoreApplication::translate("TImport", "the tank \"%1\" is neither 1 nor 2").arg(tank));
      return;
    }
    f.tank = tank == QLatin1String("2") ? 2 : 1;
    TImportFuelExtra extra;
    extra.grade = Shared(row, c, col::kGrade);
    if (!Charge(row, c, col::kChargeBefore, extra.chargeBefore) ||
        !Charge(row, c, col::kChargeAfter, extra.chargeAfter))
      return;
    // Grades and charges are kept in a list of their own, and the fill-up holds the index of its
    // entry; a row that gives none of them adds no entry. This comes after the last check, so that
    // a refused row leaves no entry without a fill-up.
    if (!extra.grade.isEmpty() || extra.chargeBefore >= 0 || extra.chargeAfter >= 0) {
      f.extra = int32_t(set.fuelExtras.size());
      set.fuelExtras.push_back(extra);
    }
    set.fuel.push_back(f);
  }

  void ReadService(TSectionColumns& c, const TCsvRowView& row) {
    TImportService s;
    s.file = file.name;
    s.line = row.line;
    if (!Vehicle(row, c, s.vehicle) || !Figure(row, c, col::kOdometer, s.odometer) ||
        !Figure(row, c, col::kCost, s.cost))
      return;
    Date(row, c, col::kDate, s.date);
    s.invoice = Text(row, c, col::kInvoice);
    // Station, technician and item recur from row to row and go through Shared; invoice and notes
    // get texts of their own.
    s.station = Shared(row, c, col::kStation);
    s.technician = Shared(row, c, col::kTechnician);
    s.item = Shared(row, c, col::kItem);
    s.notes = Text(row, c, col::kComments);
    set.service.push_back(s);
  }

  void ReadInsurance(TSectionColumns& c, const TCsvRowView& row) {
    TImportInsurance i;
    i.file = file.name;
    i.line = row.line;
    // The section has no figures, so an unknown vehicle is the one reason to refuse a row here. An
    // unreadable expiry date is kept as text by Date.
    if (!Vehicle(row, c, i.vehicle))
      return;
    TInsuranceRecord& r = i.record;
    i.agent = Text(row, c, col::kAgent);
    i.carrier = Text(row, c, col::kCarrier);
    i.state = Text(row, c, col::kState);
    r.Address = Text(row, c, col::kAddress);
    r.City = Text(row, c, col::kCity);
    r.Zip = Text(row, c, col::kZip);
    r.Telephone = Text(row, c, col::kTelephone);
    r.Fax = Text(row, c, col::kFax);
    r.Email = Text(row, c, col::kEmail);
    r.URL = Text(row, c, col::kWeb);
    r.Comments = Text(row, c, col::kComments).toStdString();
    Date(row, c, col::kExpires, i.expires);
    set.insurance.push_back(i);
  }

  void ReadPurchase(TSectionColumns& c, const TCsvRowView& row) {
    TImportPurchase p;
    p.file = file.name;
    p.line = row.line;
    TPurchaseRecord& r = p.record;
    // Price and tax are read straight into the record; a failure leaves it half filled, which is
    // harmless because it is local and not yet added.
    if (!Vehicle(row, c, p.vehicle) || !Figure(row, c, col::kPrice, r.Price) ||
        !Figure(row, c, col::kTax, r.Tax))
      return;
    p.from = Text(row, c, col::kPurchasedFrom);
    p.state = Text(row, c, col::kState);
    r.Address = Text(row, c, col::kAddress);
    r.City = Text(row, c, col::kCity);
    r.Zip = Text(row, c, col::kZip);
    r.Telephone = Text(row, c, col::kTelephone);
    r.Person = Text(row, c, col::kPerson);
    r.Email = Text(row, c, col::kEmail);
    r.URL = Text(row, c, col::kWeb);
    r.Comments = Text(row, c, col::kComments).toStdString();
    Date(row, c, col::kDate, p.date);
    set.purchases.push_back(p);
  }

  void ReadAccessory(TSectionColumns& c, const TCsvRowView& row) {
    TImportAccessory a;
    if (!Vehicle(row, c, a.vehicle) || !Figure(row, c, col::kPrice, a.price))
      return;
    a.item = Text(row, c, col::kAccessory);
    set.accessories.push_back(a);
  }

  void ReadReminder(TSectionColumns& c, const TCsvRowView& row) {
    TImportReminder m;
    m.file = file.name;
    m.line = row.line;
    TReminderRecord& r = m.record;
    double mileage = 0, months = 0, distance = 0, days = 0, lead = 0;
    // A reminder may belong to no vehicle: with an empty number m.vehicle is -1 and the row is
    // still read.
    if (!Vehicle(row, c, m.vehicle, true) || !Figure(row, c, col::kOdometer, mileage) ||
        !Figure(row, c, col::kRepeatMonths, months) ||
        !Figure(row, c, col::kRepeatDistance, distance) || !Figure(row, c, col::kLeadDays, days) ||
        !Figure(row, c, col::kLeadDistance, lead))
      return;
    // Must come before the casts below, as converting a double beyond the range of int32_t is
    // undefined. Both 2147483648 and 1.5 are refused, and 0, which an empty column gives, passes.
    for (double v : {mileage, months, distance, days, lead})
      if (v < 0 || v > double(std::numeric_limits<int32_t>::max()) || v != std::floor(v)) {
        Problem(row,
                QCoreApplication::translate(
                    "TImport", "a reminder's figures are whole numbers from 0 to 2,147,483,647"));
        return;
      }
    // Taken from its own column, whether or not the row also gives a vehicle number.
    r.VehicleName = Text(row, c, col::kVehicleName);
    r.RemindText = Text(row, c, col::kText).toStdString();
    r.Mileage = int32_t(mileage);
    r.IntervalMonths = int32_t(months);
    r.IntervalDist = int32_t(distance);
    r.LeadDays = int32_t(days);
    r.LeadDist = int32_t(lead);
    Date(row, c, col::kDate, m.date);
    set.reminders.push_back(m);
  }

  const TCsvFile& file;
  TImportSet& set;
  // From the number in the file to the index in set.vehicles. The two need not agree, as the set
  // may already hold vehicles when the reading starts.
  std::map<QString, int> vehicles;
  std::vector<QString> shared;
  // The number found last and its index, set together by Vehicle; -1 means none was found so far.
  QString lastKey;
  int lastVehicle = -1;
};

} // namespace

bool RecognisesRovanta(const TCsvFile& file) {
  // Just the first field of the first row is compared, both sides as header keys. A file with no
  // first row is not recognised.
  const TCsvRow* first = file.Head();
  return first && HeaderKey(first->At(0)) == HeaderKey(QString::fromLatin1(csv::kMarker));
}

void ReadRovanta(const TCsvFile& file, TImportSet& set) {
  // The reader holds references to file and set, and lives no longer than this call.
  TRovantaReader(file, set).Run();
}
