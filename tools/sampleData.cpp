#include "tools/sampleData.h"

#include "core/auSchema.h"
#include "core/auTables.h"
#include "core/auUnits.h"

#include <QDate>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

// ---------- reproducible choices ----------

// The standard engine's output is fixed by the language; the distributions of the standard
// library are not, so the few we need are written here and give the same numbers everywhere.
class TChooser {
public:
  explicit TChooser(uint64_t seed) : engine(seed) {}
  // The remainder by the number of values is added to low: Whole(5, 60) has 56 values, so an
  // engine output of 115 gives 5 + 3 = 8. high must not be below low; high == low - 1 would divide
  // by zero.
  int Whole(int low, int high) { // [low, high]
    return low + static_cast<int>(engine() % static_cast<uint64_t>(high - low + 1));
  }
  // Shifting off 11 bits leaves 53, as many as a double holds exactly, and 2^-53 scales them into
  // [0, 1).
  double Real(double low, double high) { // [low, high)
    return low + (high - low) * static_cast<double>(engine() >> 11) * 0x1.0p-53;
  }
  bool Chance(double p) { return Real(0, 1) < p; }
  template <class C> const auto& Pick(const C& items) {
    return items[static_cast<size_t>(Whole(0, static_cast<int>(std::size(items)) - 1))];
  }

private:
  std::mt19937_64 engine;
};

double Cents(double v) {
  return std::round(v * 100) / 100;
}
double Tenths(double v) {
  return std::round(v * 10) / 10;
}

// ---------- what the labels say ----------

struct TMakeModels {
  const char* make;
  std::vector<const char*> models;
};

const std::vector<TMakeModels> kMakes = {
    {"Toyota", {"Camry", "Corolla", "RAV4", "Tacoma", "Sienna"}},
    {"Honda", {"Accord", "Civic", "CR-V", "Odyssey"}},
    {"Ford", {"F-150", "Escape", "Focus", "Mustang", "Explorer"}},
    {"Chevrolet", {"Silverado", "Malibu", "Equinox", "Impala"}},
    {"Subaru", {"Outback", "Forester", "Impreza"}},
    {"Nissan", {"Altima", "Sentra", "Frontier"}},
    {"Volkswagen", {"Jetta", "Golf", "Passat"}},
    {"Jeep", {"Wrangler", "Cherokee"}},
    {"Mazda", {"Mazda3", "CX-5", "Miata"}},
    {"Dodge", {"Grand Caravan", "Ram 1500"}},
};

const std::vector<const char*> kDrivers = {"Alex Morgan", "Jamie Morgan",  "Pat Kowalski",
                                           "Chris Dunn",  "Robin Alvarez", "Sam Okafor"};
// WritePurchase recognises "Private Party" by its text and then leaves out the mail and web
// addresses, so a new wording has to be carried over there.
const std::vector<const char*> kSellers = {"Westside Motors",  "Hometown Auto Sales",
                                           "Private Party",    "Lakeview Auto Mall",
                                           "Valley Used Cars", "Capital Motor Company"};
const std::vector<const char*> kSalesPeople = {"Terry Vaughn", "Jo Ellis", "Marcus Hale",
                                               "Nina Brooks"};
const std::vector<const char*> kAccessories = {
    "Roof Rack",    "Tow Hitch",      "All-Weather Floor Mats", "Remote Starter",
    "Bed Liner",    "Running Boards", "Premium Sound",          "Navigation System",
    "Alloy Wheels", "Cargo Cover",    "Block Heater",           "Window Tint"};
const std::vector<const char*> kAgents = {"Linda Park", "Tom Becker", "Maria Santos",
                                          "Gary Whitfield", "Dana Lee"};
const std::vector<const char*> kCarriers = {"Summit Mutual", "Harbor Insurance Co.",
                                            "Pinecrest Casualty", "Keystone Auto Insurance"};
const std::vector<const char*> kStations = {
    "Quick Fill #12", "Corner Gas",       "Highway 9 Fuel Stop", "Main Street Service",
    "Lakeside Petro", "Valley Auto Care", "Pine Ridge Garage"};
const std::vector<const char*> kTechnicians = {"Joe Rivera", "Sam Patel", "Mike O'Neil",
                                               "Carla Jensen", "Dave Nguyen"};

struct TServiceItem {
  const char* name;
  double weight; // how often, relative to the others
  double lowCost, highCost;
};
// The weights add up to 32, so an oil change is chosen in about 10 of 32 cases. Costs are in US
// dollars, and an item's position here is also its position among the lkServiceItem labels.
const std::vector<TServiceItem> kServiceItems = {
    {"Oil Change", 10, 29, 79},      {"Tire Rotation", 5, 15, 40},
    {"Brake Pads", 2, 140, 380},     {"Air Filter", 3, 18, 55},
    {"Wiper Blades", 2, 20, 45},     {"Battery", 1, 95, 220},
    {"Coolant Flush", 1, 90, 160},   {"Transmission Service", 1, 150, 290},
    {"Wheel Alignment", 2, 70, 130}, {"Spark Plugs", 1, 110, 300},
    {"State Inspection", 3, 20, 40}, {"New Tires", 1, 420, 980}};

// Keeps city, state, zip and area code together so that an address agrees with itself. zipBase is
// a number, so Burlington's 5401 gets its leading zero back only when Zip prints it with five
// digits.
struct TPlace {
  const char* city;
  const char* state;
  int zipBase;
  int area;
};
const std::vector<TPlace> kPlaces = {
    {"Springfield", "IL", 62701, 217}, {"Madison", "WI", 53703, 608},
    {"Boulder", "CO", 80302, 303},     {"Portland", "OR", 97205, 503},
    {"Austin", "TX", 78701, 512},      {"Burlington", "VT", 5401, 802},
    {"Columbus", "OH", 43215, 614},    {"Raleigh", "NC", 27601, 919}};
const std::vector<const char*> kStreets = {"Main St",      "Oak Ave",        "Maple Dr",
                                           "Lincoln Blvd", "Commerce Way",   "River Rd",
                                           "Elm St",       "Industrial Pkwy"};

// The petrol grades first, then the one of LPG.
const std::vector<const char*> kFuelGrades = {"E10", "Super 95", "Super Plus 98", "Autogas"};
constexpr int kPetrolGrades = 3;

const std::vector<const char*> kFuelNotes = {"Road trip", "Car wash too", "Premium grade",
                                             "Pump stopped early", "Towing the trailer"};
const std::vector<const char*> kServiceNotes = {
    "Synthetic 5W-30, new filter", "Checked belts and hoses, all fine",
    "Front only; rear at 60%",     "Under warranty, no charge for labour",
    "Customer supplied parts",     "Recommended rear brakes next visit"};

// ---------- units ----------

// A vehicle's units and what its money and fuel cost in them. The figures are made in US dollars,
// miles and US gallons and then put in the vehicle's units; a fill-up's price is per litre
// whenever the vehicle keeps litres.
struct TSampleUnitSet {
  TUnits units;
  double money = 1;    // the currency's amount for a US dollar, roughly
  double perLitre = 0; // a litre's price for a dollar per US gallon, roughly; 0 in US gallons
};

// suNone and suUS return the same units; they differ in WriteFuel, which makes partial and missed
// fill-ups only when a choice was given. The vehicle index matters for suMixed alone: vehicle 5
// gives 5 % 4 = 1, the uk set.
TSampleUnitSet UnitSet(TSampleUnits choice, int vehicle) {
  static const TSampleUnitSet us{};
  // The litre price is a factor of its own and not derived from money: 3.45 dollars a gallon
  // becomes 3.45 * 0.42 = 1.45 pounds a litre after rounding.
  static const TSampleUnitSet uk{{duMiles, vuLitres, euMilesPerImperialGallon, "GBP"}, 0.79, 0.42};
  static const TSampleUnitSet metric{{duKilometres, vuLitres, euLitresPer100Km, "EUR"}, 0.92, 0.51};
  static const TSampleUnitSet kmPerLitre{{duKilometres, vuLitres, euKmPerLitre, "INR"}, 83, 29};
  switch (choice) {
  case suUK:
    return uk;
  case suMetric:
    return metric;
  case suMixed: {
    static const TSampleUnitSet turns[] = {us, uk, metric, kmPerLitre};
    return turns[vehicle % 4];
  }
  case suNone:
  case suUS:
    break;
  }
  return us;
}

// What a vehicle of --tanks drives on; the others drive on one tank of petrol.
enum class TDrive { Petrol, PetrolAndLPG, PlugInHybrid, Electric };

const TSampleUnitSet kMetricSet{{duKilometres, vuLitres, euLitresPer100Km, "EUR"}, 0.92, 0.51};

TVehicleTanks TanksFor(TDrive drive) {
  TVehicleTanks tanks;
  tanks.units = kMetricSet.units;
  switch (drive) {
  case TDrive::PetrolAndLPG:
    tanks.second = TTank{enLPG, vuLitres, euLitresPer100Km};
    break;
  case TDrive::PlugInHybrid:
    tanks.second = TTank{enElectricity, vuKilowattHours, euKWhPer100Km};
    tanks.batteryKWh = 12;
    break;
  case TDrive::Electric:
    tanks.units.volume = vuKilowattHours;
    tanks.units.economy = euKWhPer100Km;
    tanks.energy = enElectricity;
    tanks.batteryKWh = 60;
    break;
  case TDrive::Petrol:
    break;
  }
  return tanks;
}

// ---------- the data folder ----------

const std::array<const char*, 8> kTableNames = {"kxtbl101", "kxtbl102", "kxtbl103", "kxtbl104",
                                                "kxtbl105", "kxtbl106", "kxtbl107", "kxtbl108"};

// Makes sure the folder may be filled: it is created when missing, gets the tables when empty,
// and is refused when it holds anything but the eight tables (and the engine's own file).
void PrepareFolder(const fs::path& folder) {
  std::error_code ec;
  if (!fs::exists(folder, ec)) {
    if (!fs::create_directories(folder, ec))
      throw ERovanta("Unable to create the folder " + folder.string() + ": " + ec.message());
  } else if (!fs::is_directory(folder, ec)) {
    throw ERovanta(folder.string() + " is not a folder");
  }
  int tables = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    const bool isTable = std::any_of(kTableNames.begin(), kTableNames.end(), [&](const char* t) {
      return name == std::string(t) + ".FF2";
    });
    if (name == ff2::kDatabaseFileName)
      continue;
    if (!isTable)
      throw ERovanta(folder.string() + " holds other files (" + name +
                     "); give a new or empty folder");
    ++tables;
  }
  if (tables == 0) {
    for (TRecordKind kind : TableListOrder)
      ff2::CreateTable(folder.string(), TableDef(kind));
  } else if (tables != static_cast<int>(kTableNames.size())) {
    throw ERovanta(folder.string() + " holds only some of the tables; give a new or empty folder");
  }
}

// ---------- the writer ----------

class TSampleWriter {
public:
  // Both references must outlive the writer. options.today has to be a real day number by now: the
  // -1 for "not given" is resolved by the caller.
  TSampleWriter(TfmTables& tables, const TSampleOptions& options)
      : t(tables), o(options), pick(options.seed), today(options.today) {}

  // Meant to be called once per object, since the labels, facts and counts pile up in the members.
  // The negative first value for the services tells Spread to favour no vehicle.
  TSampleCounts Run() {
    WriteLabels();
    std::vector<int> fuelPer = Spread(o.fuel, o.fuelFirst);
    std::vector<int> servicePer = Spread(o.service, -1);
    for (int v = 0; v < o.vehicles; ++v)
      WriteVehicle(v, fuelPer[static_cast<size_t>(v)], servicePer[static_cast<size_t>(v)]);
    WriteReminders();
    return counts;
  }

private:
  // What the later steps need to know about a vehicle once the record buffers have moved on. The
  // odometer readings are in the vehicle's own distance unit, not in miles.
  struct TVehicleFacts {
    int32_t id;
    int32_t bought; // day number
    double startOdom;
    double lastOdom;  // the latest fill-up's reading; the start reading without fill-ups
    int32_t lastFill; // day number of the latest fill-up; -1 without
    bool isNew;
    int modelYear;
    TSampleUnitSet units;
    QString description; // year, make and model
  };

  // ---- helpers ----

  int32_t Save(TRecordKind kind) {
    // Saves whatever the buffer for this kind holds, so the caller has to fill it first. Only the
    // ids of labels and vehicles are used afterwards.
    int32_t id = -1;
    t.SaveRecord(kind, id);
    return id;
  }

  // The id is appended to the list of its kind, so the n-th label added has index n - 1 there.
  // LabelOf, the year lookup and ModelIndex depend on that order.
  int32_t AddLabel(TLabelKind kind, const std::string& text) {
    t.LabelRec.Clear();
    t.LabelRec.Kind = kind;
    t.LabelRec.Label = text;
    const int32_t id = Save(rkLabel);
    labels[kind].push_back(id);
    labelText[id] = text;
    ++counts.labels;
    return id;
  }

  int32_t LabelOf(TLabelKind kind, int index) { return labels[kind][static_cast<size_t>(index)]; }
  int32_t AnyLabel(TLabelKind kind) { return pick.Pick(labels[kind]); }

  // count rows over the vehicles: `first` of them for the first vehicle when given, the rest as
  // evenly as possible over the others (or all of them when `first` is not given).
  std::vector<int> Spread(int count, int first) {
    std::vector<int> per(static_cast<size_t>(o.vehicles), 0);
    int from = 0;
    if (first >= 0) {
      per[0] = first;
      count -= first;
      from = 1;
    }
    // With 250 rows, 100 of them for the first of five vehicles, 150 / 4 is 37 with 2 left over,
    // giving 100, 38, 38, 37, 37. With a single vehicle and first given, over is 0 and the loop
    // with its divisions does not run.
    const int over = o.vehicles - from;
    for (int i = 0; i < over; ++i)
      per[static_cast<size_t>(from + i)] = count / over + (i < count % over ? 1 : 0);
    return per;
  }

  std::string Address() { return std::to_string(pick.Whole(10, 9899)) + " " + pick.Pick(kStreets); }
  static std::string Zip(const TPlace& place, TChooser& pick) {
    char text[16];
    std::snprintf(text, sizeof text, "%05d-%04d", place.zipBase + pick.Whole(0, 40),
                  pick.Whole(1, 9999));
    return text;
  }
  static std::string Phone(const TPlace& place, TChooser& pick) {
    char text[16];
    std::snprintf(text, sizeof text, "%03d-%03d-%04d", place.area, pick.Whole(200, 989),
                  pick.Whole(0, 9999));
    return text;
  }
  // Turns a name into the form used in mail and web addresses: "Harbor Insurance Co." becomes
  // harborinsuranceco. The casts to unsigned char are needed because isalnum and tolower are
  // undefined for other negative values than EOF.
  static std::string Domain(std::string_view name) {
    std::string d;
    for (char c : name)
      if (std::isalnum(static_cast<unsigned char>(c)))
        d += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return d;
  }
  // Searches by text, which works because WriteLabels adds a label for the state of each place. A
  // state without one would give -1.
  int32_t StateLabel(const TPlace& place) {
    const auto& ids = labels[lkState];
    for (int32_t id : ids)
      if (labelText[id] == place.state)
        return id;
    return -1;
  }
  int YearOf(int32_t day) const { return DayNumberToQDate(day).year(); }

  // The price of a gallon in a given year, roughly as it went.
  double GallonPrice(int32_t day) {
    // Dollars per US gallon. The year picks the base and one draw moves it: 2018 gives 2.70 and so
    // a price between 2.45 and 3.00.
    const int year = YearOf(day);
    const double base = year < 2004   ? 1.45
                        : year < 2009 ? 2.60
                        : year < 2015 ? 3.40
                        : year < 2021 ? 2.70
                                      : 3.45;
    return Cents(base + pick.Real(-0.25, 0.30));
  }

  // `count` day numbers from `from` to `to`, in order, with the gaps between them varying.
  std::vector<int32_t> Dates(int count, int32_t from, int32_t to) {
    // Adds up random steps and then scales the running sums to the span. Steps of 1, 0.5 and 0.5
    // give sums 1, 1.5 and 2, and over 100 days the offsets 50, 75 and 100, so the last date falls
    // on `to`. Many dates in a short span repeat days, and a `to` before `from` puts them all on
    // `from`.
    std::vector<double> at(static_cast<size_t>(count));
    double sum = 0;
    for (auto& a : at)
      a = (sum += pick.Real(0.4, 1.6));
    std::vector<int32_t> days;
    days.reserve(at.size());
    const double span = std::max(0, to - from);
    for (double a : at)
      days.push_back(from + static_cast<int32_t>(std::floor(a / sum * span)));
    return days;
  }

  // ---- labels ----

  void WriteLabels() {
    for (const auto& m : kMakes) {
      AddLabel(lkMake, m.make);
      for (const char* model : m.models)
        AddLabel(lkModel, model);
    }
    for (int y = YearOf(today) - 16; y <= YearOf(today) + 1; ++y)
      AddLabel(lkYear, std::to_string(y));
    for (auto list : {std::pair{lkDriver, &kDrivers}, std::pair{lkPurchasedFrom, &kSellers},
                      std::pair{lkAccessory, &kAccessories}, std::pair{lkAgent, &kAgents},
                      std::pair{lkCarrier, &kCarriers}, std::pair{lkStation, &kStations},
                      std::pair{lkTechnician, &kTechnicians}})
      for (const char* text : *list.second)
        AddLabel(list.first, text);
    for (const auto& place : kPlaces)
      AddLabel(lkState, place.state);
    for (const auto& item : kServiceItems)
      AddLabel(lkServiceItem, item.name);
    if (o.tanks)
      for (const char* grade : kFuelGrades)
        AddLabel(lkFuelGrade, grade);
  }

  TDrive DriveOf(int index) const {
    if (!o.tanks)
      return TDrive::Petrol;
    static constexpr TDrive kDrives[] = {TDrive::PetrolAndLPG, TDrive::PlugInHybrid,
                                         TDrive::Electric};
    const int first = o.vehicles - std::min(o.vehicles, 3);
    return index < first ? TDrive::Petrol : kDrives[index - first];
  }

  // ---- one vehicle and everything it has ----

  void WriteVehicle(int index, int fuelCount, int serviceCount) {
    TVehicleFacts f{};
    const int makeIndex = pick.Whole(0, static_cast<int>(kMakes.size()) - 1);
    const auto& make = kMakes[static_cast<size_t>(makeIndex)];
    const char* model = pick.Pick(make.models);
    f.bought = today - pick.Whole(1, 12) * 365 - pick.Whole(0, 180);
    f.isNew = pick.Chance(0.5);
    const int boughtYear = YearOf(f.bought);
    f.modelYear = f.isNew ? boughtYear + pick.Whole(0, 1) : boughtYear - pick.Whole(1, 4);
    f.modelYear = std::clamp(f.modelYear, YearOf(today) - 16, YearOf(today) + 1);
    f.startOdom = f.isNew ? pick.Whole(5, 60)
                          : std::max(1, boughtYear - f.modelYear) * pick.Whole(9000, 15000);
    const TDrive drive = DriveOf(index);
    f.units = drive == TDrive::Petrol ? UnitSet(o.units, index) : kMetricSet;
    f.startOdom = std::round(ConvertDistance(f.startOdom, duMiles, f.units.units.distance));
    f.lastOdom = f.startOdom;
    f.lastFill = -1;

    t.ClearBuffers();
    auto& v = t.VehicleRec;
    v.Driver = AnyLabel(lkDriver);
    v.Name = VehicleName(labelText[v.Driver], model);
    v.Make = LabelOf(lkMake, makeIndex);
    v.Model = labels[lkModel][static_cast<size_t>(ModelIndex(makeIndex, model))];
    v.Year = LabelOf(lkYear, f.modelYear - (YearOf(today) - 16));
    v.IDNr = Vin();
    v.LicenseNr = Plate();
    v.RegDate = today - pick.Whole(5, 330);
    v.RegFee = Cents(pick.Real(45, 340) * f.units.money);
    StoreUnits(v, f.units.units);
    if (drive != TDrive::Petrol)
      StoreTanks(v, TanksFor(drive));
    if (pick.Chance(0.4))
      v.Comments = f.isNew ? "Bought new. Keep the window sticker in the glove box."
                           : "Second owner. Service records from the first owner in the file.";
    f.id = Save(rkVehicle);
    ++counts.vehicles;
    f.description = QString::fromStdString(labelText[v.Year] + " " + labelText[v.Make] + " " +
                                           labelText[v.Model]);

    if (drive == TDrive::Petrol)
      WriteFuel(f, fuelCount);
    else
      WriteTankFuel(f, TanksFor(drive), fuelCount);
    WriteService(f, serviceCount);
    if (index == 0 || pick.Chance(0.85))
      WriteInsurance(f);
    if (index == 0 || pick.Chance(0.85))
      WritePurchase(f);
    facts.push_back(f);
  }

  // What people call their cars: "Alex's Civic"; a second one of the same gets a number.
  std::string VehicleName(const std::string& driver, const char* model) {
    // The map starts a new name at 0, so the first use gives "Alex's Civic" and the second "Alex's
    // Civic 2".
    std::string name = driver.substr(0, driver.find(' ')) + "'s " + model;
    const int seen = ++namesUsed[name];
    return seen == 1 ? name : name + " " + std::to_string(seen);
  }

  int ModelIndex(int makeIndex, const char* model) {
    int at = 0;
    for (int m = 0; m < makeIndex; ++m)
      at += static_cast<int>(kMakes[static_cast<size_t>(m)].models.size());
    const auto& models = kMakes[static_cast<size_t>(makeIndex)].models;
    // std::find compares the pointers here, not the letters, so model must be the very pointer
    // picked from this make's list. For Honda's Civic the result is 5 Toyota models + 1 = 6.
    return at + static_cast<int>(std::find(models.begin(), models.end(), model) - models.begin());
  }

  std::string Vin() {
    static const char kVinChars[] = "ABCDEFGHJKLMNPRSTUVWXYZ0123456789";
    std::string vin;
    // sizeof counts the closing zero character, so the last usable index is sizeof - 2. The set
    // leaves out I, O and Q, as vehicle identification numbers do.
    for (int i = 0; i < 17; ++i)
      vin += kVinChars[pick.Whole(0, static_cast<int>(sizeof kVinChars) - 2)];
    return vin;
  }
  std::string Plate() {
    std::string plate = std::to_string(pick.Whole(1, 9));
    for (int i = 0; i < 3; ++i)
      plate += static_cast<char>('A' + pick.Whole(0, 25));
    return plate + std::to_string(pick.Whole(100, 999));
  }

  // Figures are worked out in miles and US gallons and stored in the vehicle's units. With units
  // chosen, about one fill-up in twelve is partial (a part of what was burnt put back; the next
  // full one makes up the rest) and about one in fifty follows a fill-up that was not recorded
  // (its distance covers two tanks).
  void WriteFuel(TVehicleFacts& f, int count) {
    if (count <= 0)
      return;
    const double tank = pick.Whole(12, 26);
    const double mpg = pick.Real(15, 36);
    std::vector<int32_t> stations;
    for (int i = 0; i < 3; ++i)
      stations.push_back(AnyLabel(lkStation));
    const int32_t lastDay = today - pick.Whole(0, 12);
    const TUnits& units = f.units.units;
    const bool flags = o.units != suNone;
    double odom = f.startOdom;
    double owed = 0; // gallons a partial fill-up left out of the tank
    bool first = true;
    for (int32_t day : Dates(count, f.bought, lastDay)) {
      auto& r = t.FuelRec;
      r.Clear();
      r.VehicleIntID = f.id;
      r.Date = day;
      r.LastOdom = odom;
      const bool missed = flags && !first && pick.Chance(1.0 / 50);
      if (missed)
        owed = 0; // the unrecorded fill-up filled the tank, whatever a partial one left out
      const double burnt = Cents((tank - owed) * pick.Real(0.45, 0.95));
      double miles = burnt * mpg * pick.Real(0.88, 1.12);
      if (missed) {
        r.Missed = 1;
        miles += Cents(tank * pick.Real(0.45, 0.95)) * mpg;
      }
      double gallons = burnt + owed;
      const bool topUp = owed == 0;
      owed = 0;
      if (flags && !first && topUp && pick.Chance(1.0 / 12)) {
        r.Partial = 1;
        gallons = Cents(burnt * pick.Real(0.3, 0.7));
        owed = burnt - gallons;
      }
      first = false;
      r.Gallons = Cents(ConvertVolume(gallons, vuUSGallons, units.volume));
      r.ThisOdom = odom = Tenths(odom + ConvertDistance(miles, duMiles, units.distance));
      const double price =
          f.units.perLitre > 0 ? Cents(GallonPrice(day) * f.units.perLitre) : GallonPrice(day);
      r.Amount = Cents(r.Gallons * price);
      r.StationIntID = pick.Chance(0.7) ? stations[0] : pick.Pick(stations);
      if (pick.Chance(0.04))
        r.Comments = pick.Pick(kFuelNotes);
      Save(rkFuel);
      ++counts.fuel;
      f.lastFill = day;
    }
    f.lastOdom = odom;
  }

  // One tank of a vehicle of --tanks as it is driven: a fuel tank burns litres, a battery holds a
  // state in whole percent.
  struct TSupply {
    TEnergy energy;
    double perKm;    // litres or kWh
    double capacity; // litres, or the battery's kWh
    double owed = 0; // litres a partial fill-up left out of the tank
    int percent = 100;
    bool filled = false; // the tank's first fill-up is written
    int32_t grade = -1;  // the grade usually bought
  };

  TSupply Supply(TEnergy energy, double batteryKWh, bool hybrid) {
    TSupply s{energy, 0, 0};
    switch (energy) {
    case enElectricity:
      s.capacity = batteryKWh;
      s.perKm = pick.Real(hybrid ? 16 : 14, hybrid ? 22 : 20) / 100;
      break;
    case enLPG:
      s.capacity = pick.Whole(38, 56);
      s.perKm = pick.Real(7.5, 10.5) / 100;
      s.grade = LabelOf(lkFuelGrade, kPetrolGrades);
      break;
    default:
      s.capacity = pick.Whole(40, 60);
      s.perKm = pick.Real(5.5, 8.5) / 100;
      s.grade = LabelOf(lkFuelGrade, pick.Whole(0, kPetrolGrades - 1));
      break;
    }
    return s;
  }

  // A vehicle of two tanks, or electric. Each fill-up stands for the distance driven on its own
  // tank since the vehicle's previous fill-up of either tank, so its "Odom. Last Fill" is that
  // fill-up's reading and the tanks' distances add up to the vehicle's. Each tank starts with a
  // fill-up at the first reading; after that the second tank (LPG, or the hybrid's battery) takes
  // most of the driving. About one fill-up in twelve is partial; charges are partial more often,
  // and most give the battery's state before and after.
  void WriteTankFuel(TVehicleFacts& f, const TVehicleTanks& tanks, int count) {
    if (count <= 0)
      return;
    std::vector<TSupply> supplies = {Supply(tanks.energy, tanks.batteryKWh, false)};
    if (tanks.second)
      supplies.push_back(Supply(tanks.second->energy, tanks.batteryKWh, true));
    const int32_t station = AnyLabel(lkStation);
    const double kWhPrice = pick.Real(0.24, 0.38);
    const int32_t lastDay = today - pick.Whole(0, 12);
    double odom = f.startOdom;
    int row = 0;
    for (int32_t day : Dates(count, f.bought, lastDay)) {
      const int tank = row < int(supplies.size())                  ? row + 1
                       : supplies.size() == 2 && pick.Chance(0.75) ? 2
                                                                   : 1;
      ++row;
      TSupply& s = supplies[static_cast<size_t>(tank - 1)];
      auto& r = t.FuelRec;
      r.Clear();
      r.VehicleIntID = f.id;
      r.Date = day;
      r.Tank = tank;
      r.LastOdom = odom;
      double km = 0;
      double price = 0;
      if (s.energy == enElectricity) {
        // The drive takes the battery from its state down to what it arrives with.
        const int arrive =
            s.filled ? pick.Whole(10, std::max(10, s.percent - 15)) : pick.Whole(20, 60);
        km = s.filled ? s.capacity * (s.percent - arrive) / 100 / s.perKm * pick.Real(0.9, 1.1) : 0;
        const bool full = !s.filled || arrive < 20 || pick.Chance(0.35);
        const int after = full ? 100 : std::min(95, arrive + pick.Whole(15, 60));
        r.Gallons = Cents(s.capacity * (after - arrive) / 100);
        r.Partial = full ? 0 : 1;
        // A charge at home gives the car's figures; one in six at a public charger does not.
        const bool given = full || !pick.Chance(1.0 / 6);
        r.ChargeBefore = given ? arrive : -1;
        r.ChargeAfter = given ? after : -1;
        s.percent = after;
        price = kWhPrice;
      } else {
        const double burnt = s.filled ? Cents((s.capacity - s.owed) * pick.Real(0.45, 0.95)) : 0;
        km = burnt / s.perKm * pick.Real(0.9, 1.1);
        double litres = s.filled ? burnt + s.owed : Cents(s.capacity * pick.Real(0.3, 0.8));
        const bool topUp = s.owed == 0;
        s.owed = 0;
        if (s.filled && topUp && pick.Chance(1.0 / 12)) {
          r.Partial = 1;
          const double put = Cents(litres * pick.Real(0.3, 0.7));
          s.owed = litres - put;
          litres = put;
        }
        r.Gallons = litres;
        price = Cents(GallonPrice(day) * kMetricSet.perLitre) * (s.energy == enLPG ? 0.5 : 1);
        // Most fill-ups name a grade, now and then another petrol grade than the usual one.
        if (pick.Chance(0.7)) {
          r.GradeIntID = s.grade;
          if (s.energy != enLPG && pick.Chance(0.15))
            r.GradeIntID = LabelOf(lkFuelGrade, pick.Whole(0, kPetrolGrades - 1));
        }
        r.StationIntID = station;
      }
      s.filled = true;
      r.ThisOdom = odom = Tenths(odom + km);
      r.Amount = Cents(r.Gallons * price);
      Save(rkFuel);
      ++counts.fuel;
      f.lastFill = day;
    }
    f.lastOdom = odom;
  }

  const TServiceItem& ServiceItem(int& index) {
    double total = 0;
    for (const auto& item : kServiceItems)
      total += item.weight;
    // Takes the weights off the draw until it turns negative: 12 less 10 is 2, less 5 is -3, so
    // index 1, the tire rotation. The loop stops short of the last item, which is the fallback if
    // rounding leaves something over.
    double at = pick.Real(0, total);
    for (index = 0; index + 1 < static_cast<int>(kServiceItems.size()); ++index) {
      at -= kServiceItems[static_cast<size_t>(index)].weight;
      if (at < 0)
        break;
    }
    return kServiceItems[static_cast<size_t>(index)];
  }

  void WriteService(const TVehicleFacts& f, int count) {
    if (count <= 0)
      return;
    const int32_t until = f.lastFill >= 0 ? f.lastFill : today - pick.Whole(0, 30);
    const int32_t span = std::max(1, until - f.bought);
    // Without fill-ups the car is taken to drive about 12,000 miles a year.
    const double milesPerDay = f.lastFill >= 0
                                   ? (f.lastOdom - f.startOdom) / span
                                   : ConvertDistance(33, duMiles, f.units.units.distance);
    const int32_t station = AnyLabel(lkStation);
    const int32_t tech = AnyLabel(lkTechnician);
    int invoice = pick.Whole(10000, 60000);
    for (int32_t day : Dates(count, f.bought, until)) {
      auto& r = t.ServiceRec;
      r.Clear();
      r.VehicleIntID = f.id;
      r.Date = day;
      invoice += pick.Whole(3, 400);
      r.Invoice = "INV-" + std::to_string(invoice);
      r.Odom = std::round(f.startOdom + (day - f.bought) * milesPerDay);
      r.StationIntID = pick.Chance(0.8) ? station : AnyLabel(lkStation);
      r.TechIntID = pick.Chance(0.7) ? tech : AnyLabel(lkTechnician);
      int itemIndex = 0;
      const TServiceItem& item = ServiceItem(itemIndex);
      r.ItemIntId = LabelOf(lkServiceItem, itemIndex);
      r.Cost = Cents(pick.Real(item.lowCost, item.highCost) * f.units.money);
      if (pick.Chance(0.3))
        r.Comments = pick.Pick(kServiceNotes);
      Save(rkService);
      ++counts.service;
    }
  }

  // Street, city, state, zip and telephone of an agent or a seller.
  template <class R> void FillAddress(R& r, const TPlace& place) {
    // A template because the insurance and purchase records are separate types that share these
    // field names. Zip and Phone get the same place as City, which keeps them matching.
    r.Address = Address();
    r.City = place.city;
    r.State = StateLabel(place);
    r.Zip = Zip(place, pick);
    r.Telephone = Phone(place, pick);
  }

  void WriteInsurance(const TVehicleFacts& f) {
    const TPlace& place = pick.Pick(kPlaces);
    auto& r = t.InsuranceRec;
    r.Clear();
    r.VehicleIntID = f.id;
    r.AgentIntID = AnyLabel(lkAgent);
    FillAddress(r, place);
    if (pick.Chance(0.6))
      r.Fax = Phone(place, pick);
    r.ExpireDate = today + pick.Whole(-20, 330);
    r.CarrierIntID = AnyLabel(lkCarrier);
    const std::string carrier = Domain(labelText[r.CarrierIntID]);
    const std::string agent = labelText[r.AgentIntID];
    r.Email = Domain(agent.substr(0, agent.find(' '))) + "@" + carrier + ".com";
    r.URL = "www." + carrier + ".com";
    r.Comments = "Policy " + std::to_string(pick.Whole(1000000, 9999999)) + ", $" +
                 std::to_string(pick.Chance(0.5) ? 500 : 1000) + " deductible, renews every " +
                 (pick.Chance(0.5) ? "six months." : "year.");
    Save(rkInsurance);
    ++counts.insurance;
  }

  void WritePurchase(const TVehicleFacts& f) {
    const TPlace& place = pick.Pick(kPlaces);
    auto& r = t.PurchaseRec;
    r.Clear();
    r.VehicleIntID = f.id;
    r.FromIntID = AnyLabel(lkPurchasedFrom);
    FillAddress(r, place);
    r.PurchaseDate = f.bought;
    const std::string seller = Domain(labelText[r.FromIntID]);
    r.Person = pick.Pick(kSalesPeople);
    if (seller != "privateparty") {
      r.Email = "sales@" + seller + ".com";
      r.URL = "www." + seller + ".com";
    }
    r.Price = Cents((f.isNew ? pick.Real(18000, 42000) : pick.Real(4500, 19000)) * f.units.money);
    r.Tax = Cents(r.Price * pick.Real(0.05, 0.09));
    r.Comments = f.isNew ? "3 year / 36,000 mile bumper-to-bumper warranty."
                         : "Sold as is; 30 day powertrain warranty.";
    Save(rkPurchase);
    ++counts.purchases;

    std::vector<int32_t> chosen;
    const int accessories = pick.Whole(0, 4);
    for (int i = 0; i < accessories; ++i) {
      const int32_t acc = AnyLabel(lkAccessory);
      // An accessory drawn twice is skipped and not drawn again, so a vehicle can end up with
      // fewer than the number chosen.
      if (std::find(chosen.begin(), chosen.end(), acc) != chosen.end())
        continue;
      chosen.push_back(acc);
      auto& a = t.AccessoryRec;
      a.Clear();
      a.VehicleIntID = f.id;
      a.ACCIntID = acc;
      a.Price = Cents(pick.Real(40, 1200) * f.units.money);
      Save(rkAccessory);
      ++counts.accessories;
    }
  }

  // ---- reminders: a few due today, a few by mileage reached, a few not yet due ----

  void AddReminder(const TVehicleFacts& f, const std::string& text, int32_t showDate,
                   int32_t mileage) {
    // A reminder goes by one of two things: by date with mileage 0, or by mileage with NoDate as
    // its date. The vehicle's year, make and model are stored, not its given name, cut to 25
    // characters.
    auto& r = t.ReminderRec;
    r.Clear();
    r.VehicleIntID = f.id;
    r.VehicleName = f.description.left(25);
    r.RemindText = text;
    r.ShowDate = showDate;
    r.Mileage = mileage;
    Save(rkReminder);
    ++counts.reminders;
  }

  void WriteReminders() {
    if (facts.empty())
      return;
    const TVehicleFacts& first = facts[0];
    const TVehicleFacts& second = facts[std::min<size_t>(1, facts.size() - 1)];
    AddReminder(first, "Renew the registration", today, 0);
    AddReminder(second, "Rotate the tires and check the pressure", today, 0);
    AddReminder(second, "Book the state inspection", today - 4, 0);
    AddReminder(first, "Call the agent about the insurance renewal", today + 21, 0);
    // A mileage reminder of a vehicle without fill-ups never falls due, so only vehicles with
    // fill-ups get them: one reached already, one still ahead.
    std::vector<const TVehicleFacts*> withFuel;
    // The comparison with back() keeps a lone vehicle, which is both first and second, from being
    // listed twice and getting its mileage reminders double.
    for (const TVehicleFacts* f : {&first, &second})
      if (f->lastFill >= 0 && (withFuel.empty() || withFuel.back() != f))
        withFuel.push_back(f);
    for (const TVehicleFacts* f : withFuel) {
      const int32_t reading = static_cast<int32_t>(std::floor(f->lastOdom));
      // Keeps the mileage at 1 or more after up to 400 is taken off. A reading of 45,210 gives a
      // reminder between 44,810 and 45,210, already reached.
      if (reading - 400 >= 1)
        AddReminder(*f, "Oil change due", NoDate, reading - pick.Whole(0, 400));
      AddReminder(*f, "Replace the timing belt", NoDate, reading + 15000);
    }
  }

  TfmTables& t;
  const TSampleOptions& o;
  TChooser pick;
  int32_t today;
  std::map<int, std::vector<int32_t>> labels;
  std::map<int32_t, std::string> labelText;
  std::map<std::string, int> namesUsed;
  std::vector<TVehicleFacts> facts;
  TSampleCounts counts;
};

} // namespace

void CheckSampleOptions(const TSampleOptions& o) {
  if (o.dataFolder.empty())
    throw ERovanta("no data folder given (--data DIR)");
  if (o.vehicles < 1)
    throw ERovanta("--vehicles must be at least 1");
  if (o.fuel < 0 || o.service < 0)
    throw ERovanta("--fuel and --service must not be negative");
  if (o.fuelFirst > o.fuel)
    throw ERovanta("--fuel-first-vehicle cannot exceed --fuel");
  if (o.fuelFirst >= 0 && o.fuelFirst < o.fuel && o.vehicles < 2)
    throw ERovanta(
        "--fuel-first-vehicle leaves fuel purchases for other vehicles, but there is only one");
  // The bounds leave room around today: purchases reach back up to 4,560 days and year labels 16
  // years, while insurance dates reach 330 days ahead and year labels into next year.
  if (o.today != -1 && (o.today < 20 * 366 || o.today > LastDayNumber - 400))
    throw ERovanta("--today is out of range");
}

TSampleCounts WriteSampleData(const TSampleOptions& options) {
  CheckSampleOptions(options);
  TSampleOptions o = options;
  if (o.today == -1)
    o.today = TodayDayNumber();

  const fs::path folder = fs::absolute(o.dataFolder);
  const bool existed = fs::exists(folder);
  PrepareFolder(folder);

  // The access layer writes the engine's client settings beside its data folder; a scratch
  // program folder keeps them out of the user's way, and the alias is pointed at the folder given.
  QTemporaryDir scratch;
  if (!scratch.isValid())
    throw ERovanta("Unable to create a temporary folder");
  TfmTables tables(scratch.path().toStdString());
  tables.OpenDatabase();
  tables.engine.AddAlias("Rovanta", folder.string());
  tables.SetTablesActive(true);
  for (TRecordKind kind : TableListOrder)
    if (tables.Count(kind) > 0)
      throw ERovanta(folder.string() + " already holds records; give a new or empty folder");

  TSampleCounts counts;
  try {
    // Every table is written whole or not at all.
    TTablesTransaction transaction(tables);
    counts = TSampleWriter(tables, o).Run();
    transaction.Commit();
  } catch (...) {
    tables.SetTablesActive(false);
    if (!existed)
      fs::remove_all(folder);
    throw;
  }
  tables.SetTablesActive(false);
  return counts;
}
