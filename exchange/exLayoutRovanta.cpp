// Rovanta's own CSV: one UTF-8 file of sections, each a title line ("#Fuel"), a header and its
// rows. Vehicles are numbered in the file and the other sections name them by that number; labels
// are written as their texts. The README describes the layout.
#include "core/auUnits.h"
#include "exchange/exLayoutSupport.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <unordered_map>

namespace {


const QStringList kDistanceCodes = {QStringLiteral("mi"), QStringLiteral("km")};
const QStringList kVolumeCodes = {QStringLiteral("gal"), QStringLiteral("impgal"), QStringLiteral("l")};
const QStringList kEconomyCodes = {QStringLiteral("mpg"), QStringLiteral("mpgimp"),
                                   QStringLiteral("l/100km"), QStringLiteral("km/l")};

// ---------- reading ----------

// The columns of a section's header, each looked up once by the name the reader asks for.
class TSectionColumns {
public:
  TSectionColumns() = default;
  explicit TSectionColumns(const TCsvRow& header) : columns(header) {}
  int Find(const char* name) {
    const auto found = positions.find(name);
    if (found != positions.end())
      return found->second;
    return positions[name] = columns.Find({name});
  }

private:
  TCsvColumns columns;
  std::unordered_map<const char*, int> positions; // by the reader's own name texts
};

class TRovantaReader {
public:
  TRovantaReader(const TCsvFile& file, TImportSet& set) : file(file), set(set) {}

  // The rows as they are read, none kept: a title row starts a section, the first row after it
  // that is not blank is its header, and the rows after that are its records. Rows before the
  // first title count for nothing.
  void Run() {
    set.dateOrder = TDateOrder::YMD;
    const int lines = int(std::max(file.bytes.count('\n'), file.bytes.count('\r')));
    QString section;
    bool inSection = false, headerRead = false;
    TSectionColumns c;
    file.ForEachRow([&](const TCsvRowView& row) {
      if (IsTitle(row)) {
        section = SectionTitle(row.ToRow());
        inSection = true;
        headerRead = false;
        // The fill-ups are most of a file: room for the rows left is made at once, not grown
        // by doubling while they are read.
        if (section == u"fuel" && set.fuel.capacity() == 0)
          set.fuel.reserve(size_t(std::max(0, lines - row.line)));
        return true;
      }
      if (!inSection || row.IsBlank())
        return true;
      if (!headerRead) {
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
    if (row.Size() == 0 || !row.Field(0).trimmed().startsWith(u'#'))
      return false;
    for (int i = 1; i < row.Size(); ++i)
      if (!row.Field(i).trimmed().isEmpty())
        return false;
    return true;
  }

  void Problem(const TCsvRowView& row, const QString& reason) {
    set.problems.push_back({file.name, row.line, reason});
  }

  // The figure of a column; a problem (and false) when it is given but no number.
  bool Figure(const TCsvRowView& row, TSectionColumns& c, const char* name, double& out) {
    const QStringView text = row.Field(c.Find(name)).trimmed();
    if (text.isEmpty()) {
      out = 0;
      return true;
    }
    const auto value = ParseExactNumber(text);
    if (!value) {
      Problem(row, QStringLiteral("\"%1\" is no number (%2)").arg(text.toString(), QString::fromUtf8(name)));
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
    const QStringView key = row.Field(c.Find("vehicle")).trimmed();
    if (key.isEmpty() && mayBeEmpty) {
      out = -1;
      return true;
    }
    // Rows of one vehicle mostly follow each other.
    if (lastVehicle >= 0 && key == lastKey) {
      out = lastVehicle;
      return true;
    }
    const auto found = vehicles.find(key.toString());
    if (found == vehicles.end()) {
      Problem(row, QStringLiteral("no vehicle %1 is listed in the file").arg(key.toString()));
      return false;
    }
    lastKey = found->first;
    lastVehicle = out = found->second;
    return true;
  }

  void ReadRow(const QString& section, TSectionColumns& c, const TCsvRowView& row) {
    if (section == u"labels")
      ReadLabel(c, row);
    else if (section == u"vehicles")
      ReadVehicle(c, row);
    else if (section == u"fuel")
      ReadFuel(c, row);
    else if (section == u"service")
      ReadService(c, row);
    else if (section == u"insurance")
      ReadInsurance(c, row);
    else if (section == u"purchase")
      ReadPurchase(c, row);
    else if (section == u"accessories")
      ReadAccessory(c, row);
    else if (section == u"reminders")
      ReadReminder(c, row);
  }

  void ReadLabel(TSectionColumns& c, const TCsvRowView& row) {
    const QString kind = Text(row, c, "kind").trimmed();
    for (int k = 0; k < lkNone; ++k)
      if (kind.compare(QString::fromLatin1(LabelKindCaption(TLabelKind(k))), Qt::CaseInsensitive) == 0) {
        set.labels.push_back({TLabelKind(k), Text(row, c, "label")});
        return;
      }
    Problem(row, QStringLiteral("\"%1\" is no kind of label").arg(kind));
  }

  void ReadVehicle(TSectionColumns& c, const TCsvRowView& row) {
    const QString key = Text(row, c, "vehicle").trimmed();
    if (key.isEmpty() || vehicles.count(key)) {
      Problem(row, QStringLiteral("the vehicle number \"%1\" is missing or given twice").arg(key));
      return;
    }
    TImportVehicle v;
    v.key = key;
    TVehicleRecord& r = v.record;
    r.Name = Text(row, c, "name");
    v.make = Text(row, c, "make");
    v.model = Text(row, c, "model");
    v.year = Text(row, c, "year");
    v.driver = Text(row, c, "driver");
    r.IDNr = Text(row, c, "vin");
    r.LicenseNr = Text(row, c, "license");
    r.Comments = Text(row, c, "comments").toStdString();
    if (!Figure(row, c, "registration fee", r.RegFee))
      return;
    if (r.RegFee < 0) {
      Problem(row, QStringLiteral("The Registration Fee can not be negative"));
      return;
    }
    const QString registered = Text(row, c, "registration date").trimmed();
    if (!registered.isEmpty()) {
      const auto day = ParseCsvDate(registered, TDateOrder::YMD);
      if (!day) {
        Problem(row, QStringLiteral("the date \"%1\" cannot be read").arg(registered));
        return;
      }
      r.RegDate = day->day;
    }
    TUnits u;
    const auto distance = kDistanceCodes.indexOf(Text(row, c, "distance unit").trimmed().toLower());
    const auto volume = kVolumeCodes.indexOf(Text(row, c, "volume unit").trimmed().toLower());
    const auto economy = kEconomyCodes.indexOf(Text(row, c, "economy unit").trimmed().toLower());
    if (distance < 0 || volume < 0 || economy < 0) {
      Problem(row, QStringLiteral("the units are not given as the layout writes them"));
      return;
    }
    u.distance = TDistanceUnit(distance);
    u.volume = TVolumeUnit(volume);
    u.economy = TEconomyUnit(economy);
    u.currency = Text(row, c, "currency").trimmed().toUpper();
    SetUnits(r, u);
    v.unitsGiven = true;
    vehicles[key] = int(set.vehicles.size());
    set.vehicles.push_back(v);
  }

  void ReadFuel(TSectionColumns& c, const TCsvRowView& row) {
    TImportFuel f;
    f.file = file.name;
    f.line = row.line;
    double last = 0;
    if (!Vehicle(row, c, f.vehicle) || !Figure(row, c, "odometer last fill", last) ||
        !Figure(row, c, "odometer", f.odometer) || !Figure(row, c, "quantity", f.volume) ||
        !Figure(row, c, "cost", f.cost))
      return;
    // Without the reading before, the import chains the fill-ups itself.
    if (!Text(row, c, "odometer last fill").trimmed().isEmpty())
      f.lastOdometer = last;
    Date(row, c, "date", f.date);
    f.station = Shared(row, c, "station");
    f.partial = ParseYesNo(Text(row, c, "partial")).value_or(false);
    f.missed = ParseYesNo(Text(row, c, "missed")).value_or(false);
    f.notes = Text(row, c, "comments");
    set.fuel.push_back(f);
  }

  void ReadService(TSectionColumns& c, const TCsvRowView& row) {
    TImportService s;
    s.file = file.name;
    s.line = row.line;
    if (!Vehicle(row, c, s.vehicle) || !Figure(row, c, "odometer", s.odometer) ||
        !Figure(row, c, "cost", s.cost))
      return;
    Date(row, c, "date", s.date);
    s.invoice = Text(row, c, "invoice");
    s.station = Shared(row, c, "station");
    s.technician = Shared(row, c, "technician");
    s.item = Shared(row, c, "item");
    s.notes = Text(row, c, "comments");
    set.service.push_back(s);
  }

  void ReadInsurance(TSectionColumns& c, const TCsvRowView& row) {
    TImportInsurance i;
    i.file = file.name;
    i.line = row.line;
    if (!Vehicle(row, c, i.vehicle))
      return;
    TInsuranceRecord& r = i.record;
    i.agent = Text(row, c, "agent");
    i.carrier = Text(row, c, "carrier");
    i.state = Text(row, c, "state");
    r.Address = Text(row, c, "address");
    r.City = Text(row, c, "city");
    r.Zip = Text(row, c, "zip");
    r.Telephone = Text(row, c, "telephone");
    r.Fax = Text(row, c, "fax");
    r.Email = Text(row, c, "email");
    r.URL = Text(row, c, "web");
    r.Comments = Text(row, c, "comments").toStdString();
    Date(row, c, "expires", i.expires);
    set.insurance.push_back(i);
  }

  void ReadPurchase(TSectionColumns& c, const TCsvRowView& row) {
    TImportPurchase p;
    p.file = file.name;
    p.line = row.line;
    TPurchaseRecord& r = p.record;
    if (!Vehicle(row, c, p.vehicle) || !Figure(row, c, "price", r.Price) ||
        !Figure(row, c, "tax", r.Tax))
      return;
    p.from = Text(row, c, "purchased from");
    p.state = Text(row, c, "state");
    r.Address = Text(row, c, "address");
    r.City = Text(row, c, "city");
    r.Zip = Text(row, c, "zip");
    r.Telephone = Text(row, c, "telephone");
    r.Person = Text(row, c, "person");
    r.Email = Text(row, c, "email");
    r.URL = Text(row, c, "web");
    r.Comments = Text(row, c, "comments").toStdString();
    Date(row, c, "date", p.date);
    set.purchases.push_back(p);
  }

  void ReadAccessory(TSectionColumns& c, const TCsvRowView& row) {
    TImportAccessory a;
    if (!Vehicle(row, c, a.vehicle) || !Figure(row, c, "price", a.price))
      return;
    a.item = Text(row, c, "accessory");
    set.accessories.push_back(a);
  }

  void ReadReminder(TSectionColumns& c, const TCsvRowView& row) {
    TImportReminder m;
    m.file = file.name;
    m.line = row.line;
    TReminderRecord& r = m.record;
    double mileage = 0, months = 0, distance = 0, days = 0, lead = 0;
    if (!Vehicle(row, c, m.vehicle, true) || !Figure(row, c, "odometer", mileage) ||
        !Figure(row, c, "repeat months", months) || !Figure(row, c, "repeat distance", distance) ||
        !Figure(row, c, "lead days", days) || !Figure(row, c, "lead distance", lead))
      return;
    for (double v : {mileage, months, distance, days, lead})
      if (v < 0 || v > double(std::numeric_limits<int32_t>::max()) || v != std::floor(v)) {
        Problem(row, QStringLiteral("a reminder's figures are whole numbers from 0 to 2,147,483,647"));
        return;
      }
    r.VehicleName = Text(row, c, "vehicle name");
    r.RemindText = Text(row, c, "text").toStdString();
    r.Mileage = int32_t(mileage);
    r.IntervalMonths = int32_t(months);
    r.IntervalDist = int32_t(distance);
    r.LeadDays = int32_t(days);
    r.LeadDist = int32_t(lead);
    Date(row, c, "date", m.date);
    set.reminders.push_back(m);
  }

  const TCsvFile& file;
  TImportSet& set;
  std::map<QString, int> vehicles;
  std::vector<QString> shared;
  QString lastKey;
  int lastVehicle = -1;
};

} // namespace

bool RecognisesRovanta(const TCsvFile& file) {
  const TCsvRow* first = file.Head();
  return first && HeaderKey(first->At(0)) == u"#rovanta csv";
}

void ReadRovanta(const TCsvFile& file, TImportSet& set) {
  TRovantaReader(file, set).Run();
}
