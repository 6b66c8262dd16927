// The exchange without loss: our own export read back into an empty folder gives the same tables;
// damaged files are refused whole, naming their line, and change nothing; the real export files of
// other programs import every row they hold; vehicles are matched by name with letter case.
#include "common/tablesDump.h"
#include "common/testSupport.h"
#include "common/dataFolder.h"
#include "core/auSchema.h"
#include "core/auTables.h"
#include "core/auUnits.h"
#include "exchange/exExport.h"
#include "exchange/exImport.h"
#include "tools/sampleData.h"

#include <gtest/gtest.h>

#include <QDate>
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <memory>
#include <sstream>

namespace {

using rovanta::test::DumpTables;
using rovanta::test::DumpTablesWithoutIds;
using rovanta::test::SourceDir;
using rovanta::test::TTempDir;

using TFolder = rovanta::test::TDataFolder;

// Runs the three steps in the order the import needs: dates first, then a target for each vehicle,
// then the writing. The set is taken by value because planning fills in the vehicles' targets in
// place, so the caller's own set stays as it was read. The date check is an EXPECT because an
// ASSERT cannot be used in a function that returns a value.
TImportCounts Import(TfmTables& tables, TImportSet set, TDateOrder order = TDateOrder::Unknown) {
  EXPECT_TRUE(ResolveImportDates(set, order));
  PlanImportVehicles(tables, set, -1);
  return ApplyImport(tables, set, TImportOptions());
}

// The lines of one text that the other lacks (as many times as they are missing), for a short
// message when two folders differ.
std::string LinesOnlyIn(const std::string& a, const std::string& b) {
  // A multiset, so that order does not matter but number does: if a holds a line twice and b holds
  // it once, one copy is reported as missing.
  std::multiset<std::string> other;
  std::istringstream in(b);
  for (std::string line; std::getline(in, line);)
    other.insert(line);
  std::string missing;
  std::istringstream lines(a);
  for (std::string line; std::getline(lines, line);) {
    const auto found = other.find(line);
    // Erasing through the iterator takes out one copy only; erasing by value would drop all equal
    // lines, and a second identical row would then be reported although both texts have it.
    if (found != other.end())
      other.erase(found);
    else
      missing += line + "\n";
  }
  // This looks one way only: lines that b has and a lacks are not in the result, so a full
  // comparison calls it twice with the arguments swapped.
  return missing;
}

// Returns the id that the label has after Write, for use in the records that point to it. The
// record goes in with -1, and the callers rely on Write putting the new id into it.
int32_t AddLabel(TfmTables& tables, TLabelKind kind, const char* text) {
  TLabelRecord l;
  l.InternalID = -1;
  l.Kind = kind;
  l.Label = QString::fromUtf8(text);
  tables.Write(l);
  return l.InternalID;
}

// A vehicle whose records hold what an export gets wrong most easily: round figures (written in
// exponent form by a careless writer), figures of many digits, two identical service records and
// accessories, and notes with CR LF line ends, quotes and separators.
int32_t AddTrickyVehicle(TfmTables& tables) {
  // One transaction spans the vehicle and everything that refers to it, and it is committed at the
  // end, once the last record is written.
  TTablesTransaction transaction(tables);
  TVehicleRecord v;
  v.InternalID = -1;
  v.Name = QStringLiteral("Round Numbers");
  v.Make = AddLabel(tables, lkMake, "Mitsuoka");
  v.Model = AddLabel(tables, lkModel, "Viewt");
  v.Year = AddLabel(tables, lkYear, "1998");
  v.RegDate = QDateToDayNumber(QDate(2019, 4, 1));
  // Seven digits are needed to show the fault: printf's plain %g keeps six significant digits and
  // would write this as 1e+06.
  v.RegFee = 1000000;
  v.Comments = "Bought in Osaka.\r\nSecond line, \"quoted\";\r\n";
  v.DistUnit = 1; // kilometres, litres, litres per 100 km, yen
  v.VolUnit = 1;
  v.EconUnit = 2;
  v.Currency = "JPY";
  // The vehicle must be written before its records, since each of them takes its VehicleIntID from
  // the id this write leaves in v.
  tables.Write(v);
  // The comma in the station's name forces the export to quote the field; unquoted, it would split
  // in two and shift the columns after it.
  const int32_t station = AddLabel(tables, lkStation, "Eneos, Umeda");
  // Each row's last reading is the reading of the row before, so the odometer runs on without a
  // gap. The figures punish short formatting: with six significant digits 12345678.9 becomes
  // 1.23457e+07, and 100500.5 loses its half.
  const struct {
    int year, month, day;
    double last, reading, litres, yen;
    const char* notes;
  } fuel[] = {{2024, 1, 5, 0, 100000, 40, 1000000, "first\r\nsecond"},
              {2024, 2, 5, 100000, 100500.5, 0.0001, 12345678.9, ""},
              {2024, 3, 5, 100500.5, 101000, 1e-3, 0.01, "\"all\" of it, at once"}};
  for (const auto& f : fuel) {
    TFuelRecord r;
    r.InternalID = -1;
    r.VehicleIntID = v.InternalID;
    r.Date = QDateToDayNumber(QDate(f.year, f.month, f.day));
    r.LastOdom = f.last;
    r.ThisOdom = f.reading;
    r.Gallons = f.litres;
    r.Amount = f.yen;
    r.StationIntID = station;
    r.Comments = f.notes;
    tables.Write(r);
  }
  const int32_t tyre = AddLabel(tables, lkServiceItem, "Tyre");
  // Both passes store exactly the same values, so only the number of rows tells the two records
  // apart from one. An import that took the second for a repeat of the first would lose it, and
  // the comparison of the tables would show one line missing.
  for (int i = 0; i < 2; ++i) {
    TServiceRecord s;
    s.InternalID = -1;
    s.VehicleIntID = v.InternalID;
    s.Date = QDateToDayNumber(QDate(2024, 2, 10));
    s.Odom = 100000;
    s.ItemIntId = tyre;
    s.Cost = 20000;
    s.Comments = "one of two\r\n";
    tables.Write(s);
  }
  const int32_t mats = AddLabel(tables, lkAccessory, "Floor Mats");
  // The same trap for accessories, which carry no date or odometer reading here that could tell
  // the two apart.
  for (int i = 0; i < 2; ++i) {
    TAccessoryRecord a;
    a.InternalID = -1;
    a.VehicleIntID = v.InternalID;
    a.ACCIntID = mats;
    a.Price = 10000;
    tables.Write(a);
  }
  TPurchaseRecord p;
  p.InternalID = -1;
  p.VehicleIntID = v.InternalID;
  p.PurchaseDate = QDateToDayNumber(QDate(2019, 3, 30));
  p.Price = 1000000;
  p.Tax = 0.0001;
  p.Comments = "cash\r\n";
  tables.Write(p);
  TReminderRecord m;
  m.InternalID = -1;
  m.VehicleIntID = v.InternalID;
  // The reminder holds the vehicle's name as well as its id, so both have to agree with the
  // vehicle record.
  m.VehicleName = v.Name;
  m.RemindText = "Timing belt\r\nat 200,000 km";
  // With -1 in place of a day number, this reminder rests on its mileage alone; the export has to
  // carry the lack of a date through and not turn it into some day.
  m.ShowDate = -1;
  m.Mileage = 200000;
  tables.Write(m);
  transaction.Commit();
  return v.InternalID;
}

// A plug-in hybrid: petrol in litres with its grades, and electricity in kWh with the battery's
// charge before and after, given on some charges only; and a one-tank CNG car in kilograms.
void AddTankVehicles(TfmTables& tables) {
  TTablesTransaction transaction(tables);
  TVehicleRecord v;
  v.InternalID = -1;
  v.Name = QStringLiteral("Plug-in");
  TVehicleTanks tanks;
  tanks.units = {duKilometres, vuLitres, euLitresPer100Km, "EUR"};
  tanks.second = TTank{enElectricity, vuKilowattHours, euKWhPer100Km};
  tanks.batteryKWh = 13.8;
  // StoreTanks puts the tanks into the record, not into the tables, so it has to come before the
  // Write that stores the vehicle.
  StoreTanks(v, tanks);
  tables.Write(v);
  const int32_t e10 = AddLabel(tables, lkFuelGrade, "E10");
  const int32_t super = AddLabel(tables, lkFuelGrade, "Super 95");
  // The two tanks' fill-ups are interleaved. The fifth row starts at 1075, the reading of the
  // third, and not at the 1400 of the row just before it, so an import that filled in the last
  // reading from the preceding row would give a different table. In the charge columns -1 means
  // not given, while the 0 of the third row is a real empty battery; the fifth row gives the
  // charge before but not after.
  const struct {
    int day, tank;
    int32_t grade;
    double last, reading, quantity, before, after;
  } fuel[] = {{1, 1, e10, 0, 1000, 30, -1, -1},
              {2, 2, -1, 1000, 1040, 8.25, 20, 80},
              {3, 2, -1, 1040, 1075, 6.5, 0, 100},
              {4, 1, super, 1040, 1400, 22.5, -1, -1},
              {5, 2, -1, 1075, 1400, 9.125, 12.5, -1}};
  for (const auto& f : fuel) {
    TFuelRecord r;
    r.InternalID = -1;
    r.VehicleIntID = v.InternalID;
    r.Date = QDateToDayNumber(QDate(2024, 5, f.day));
    r.LastOdom = f.last;
    r.ThisOdom = f.reading;
    r.Gallons = f.quantity;
    r.Amount = f.quantity * 0.4;
    r.Tank = f.tank;
    r.GradeIntID = f.grade;
    r.ChargeBefore = f.before;
    r.ChargeAfter = f.after;
    tables.Write(r);
  }
  TVehicleRecord cng;
  cng.InternalID = -1;
  cng.Name = QStringLiteral("Methane");
  // Only the main tank is described here and no second one is set, so the export also meets a
  // vehicle whose single tank is not measured by volume.
  TVehicleTanks gas;
  gas.units = {duKilometres, vuKilograms, euKmPerKg, ""};
  gas.energy = enCNG;
  StoreTanks(cng, gas);
  tables.Write(cng);
  TFuelRecord r;
  r.InternalID = -1;
  r.VehicleIntID = cng.InternalID;
  r.Date = QDateToDayNumber(QDate(2024, 5, 1));
  // Both readings are 500, a fill-up over no distance; it has to come back as it is, neither
  // dropped nor given another last reading.
  r.ThisOdom = r.LastOdom = 500;
  r.Gallons = 11.5;
  tables.Write(r);
  transaction.Commit();
}

TEST(Lossless, OurExportImportedIntoAnEmptyFolderGivesTheSameTables) {
  // The seed and the day are fixed so that the sample data does not depend on when the test runs.
  TSampleOptions sample;
  sample.vehicles = 3;
  sample.fuel = 60;
  sample.service = 20;
  sample.seed = 11;
  sample.today = QDateToDayNumber(QDate(2024, 6, 30));
  TFolder source(sample);
  const int32_t round = AddTrickyVehicle(*source);
  AddTankVehicles(*source);
  const QByteArray csv = ExportRovantaCsv(*source);
  // The search covers the whole file and not just its figures, so sample text containing "e-", as
  // in "pre-owned", would fail the check too. Keep such words out of the names and notes used
  // here.
  EXPECT_FALSE(csv.contains("e+")) << "a figure was written with an exponent";
  EXPECT_FALSE(csv.contains("e-"));
  const QByteArray lube =
      ExportLubeLoggerFuel(*source, {round}) + ExportLubeLoggerService(*source, {round});
  EXPECT_FALSE(lube.contains("e+") || lube.contains("e-")) << lube.toStdString();
  // The commas on both sides make each match a whole field, so ",100000," is not satisfied by
  // 1000000. The figures come from the tricky vehicle: the reading and the cost of its first
  // fill-up, and the quantity of its second.
  EXPECT_TRUE(lube.contains(",100000,") && lube.contains(",1000000,") && lube.contains(",0.0001,"))
      << lube.toStdString();

  TFolder target;
  const TImportCounts counts = Import(*target, ReadImportBytes(csv, QStringLiteral("all.csv")));
  // The target folder was empty, so a duplicate could only be a row taken for a repeat of another
  // row in the same file, such as one of the twin service records or accessories.
  EXPECT_EQ(counts.fuelDuplicates + counts.serviceDuplicates + counts.otherDuplicates, 0);
  // Ids are left out because the target folder numbers its rows itself. This direction finds rows
  // that were lost, the next one rows that were added; a changed figure shows up in both.
  EXPECT_EQ(LinesOnlyIn(DumpTablesWithoutIds(*source), DumpTablesWithoutIds(*target)), "");
  EXPECT_EQ(LinesOnlyIn(DumpTablesWithoutIds(*target), DumpTablesWithoutIds(*source)), "");
}

// Damaged files of our own layout and of others: each is refused whole, names the line at fault,
// and leaves every table as it was.
TEST(Lossless, DamagedInputIsRefusedWholeWithItsLineAndChangesNothing) {
  const QByteArray head = "#Rovanta CSV,1\r\n"                                                  // 1
                          "#Vehicles\r\n"                                                       // 2
                          "Vehicle,Name,Distance Unit,Volume Unit,Economy Unit,Currency\r\n"    // 3
                          "1,Van,mi,gal,mpg,\r\n"                                               // 4
                          "#Fuel\r\n"                                                           // 5
                          "Vehicle,Date,Odometer Last Fill,Odometer,Quantity,Cost,Comments\r\n" // 6
                          "1,2024-01-05,1000,1300,10,30,\r\n";                                  // 7
  const struct {
    const char* name;
    QByteArray file;
    const char* problem; // the line and message the refusal names
  } cases[] = {
      {"a quote open at the end of the file",
       head + "1,2024-02-05,1300,1600,10,30,\"never "
              "closed\r\n#Service\r\nVehicle,Date,Odometer,Item,Cost\r\n",
       "line 8: a quote opened there is never closed"},
      {"a quote open at the end of a row, closed by a later one",
       head + "1,2024-02-05,1300,1600,10,30,\"open\r\n1,2024-03-05,1600,1900,10,30,\"x\"\r\n",
       "line 8: a quote opened there is never closed"},
      {"a fill-up date that cannot be read", head + "1,2024-02-30,1300,1600,10,30,\r\n",
       "line 8: the date \"2024-02-30\" cannot be read"},
      {"an insurance expiry that cannot be read",
       head + "#Insurance\r\nVehicle,Agent,Expires\r\n1,Dana,2026-02-31\r\n",
       "line 10: the date \"2026-02-31\" cannot be read"},
      {"a purchase date that cannot be read",
       head + "#Purchase\r\nVehicle,Date,Price\r\n1,31/12/2010,100\r\n",
       "line 10: the date \"31/12/2010\" cannot be read"},
      {"a reminder date that cannot be read",
       head + "#Reminders\r\nVehicle,Text,Date,Odometer\r\n1,Inspection,2027-02-30,0\r\n",
       "line 10: the date \"2027-02-30\" cannot be read"},
      {"a negative reading of the fill-up before", head + "1,2024-02-05,-5,1600,10,30,\r\n",
       "line 8: The Odometer reading can not be negative"},
      {"a reading of the fill-up before above what the window takes",
       head + "1,2024-02-05,10000000000,1600,10,30,\r\n",
       "line 8: The Odometer reading can not be above 9,999,999,999.9"},
      {"a reading too large for the window", head + "1,2024-02-05,1300,10000000000,10,30,\r\n",
       "line 8: The Odometer reading can not be above 9,999,999,999.9"},
      {"a quantity too large for the window", head + "1,2024-02-05,1300,1600,10000000,30,\r\n",
       "line 8: The Number of Gallons can not be above 9,999,999.99"},
      {"a reading that takes the odometer back", head + "1,2024-02-05,1300,1200,10,30,\r\n",
       "line 8: The odometer reading 1,200.0 mi is below"},
      {"a negative registration fee",
       "#Rovanta CSV,1\r\n#Vehicles\r\nVehicle,Name,Registration Fee,Distance Unit,Volume "
       "Unit,Economy "
       "Unit,Currency\r\n1,Van,-1,mi,gal,mpg,\r\n",
       "line 4: The Registration Fee can not be negative"},
      {"a reminder reading above what the window takes",
       head + "#Reminders\r\nVehicle,Text,Odometer\r\n1,Belt,3000000000\r\n",
       "line 10: a reminder's figures"},
      {"reminder months above what the window takes",
       head + "#Reminders\r\nVehicle,Text,Date,Repeat Months\r\n1,Belt,2027-01-01,1000\r\n",
       "line 10: The months until it is due again must be between 0 and 999"},
      {"a negative purchase price",
       head + "#Purchase\r\nVehicle,Date,Price\r\n1,2020-01-01,-100\r\n",
       "line 10: The Price can not be negative"},
      {"another program's reading above its field",
       "Date,Odometer,FuelConsumed,Cost,IsFillToFull,MissedFuelUp,Notes\r\n"
       "01/05/2024,10000000000,10,30,True,False,\r\n",
       "line 2: The Odometer reading can not be above"},
  };
  // The folder starts with data of its own, so that "changes nothing" is tested on stored rows and
  // not just on empty tables.
  TSampleOptions sample;
  sample.vehicles = 2;
  sample.fuel = 20;
  sample.service = 5;
  sample.seed = 2;
  TFolder folder(sample);
  // Taken once, before the first case, and with the ids, since the same folder is compared with
  // itself. All cases share that folder, so one that did change it would make the later ones fail
  // as well; look at the first failure.
  const std::string before = DumpTables(*folder);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The refusal may come while reading, planning or writing, so all the steps stand inside the
    // one try.
    try {
      TImportSet set = ReadImportBytes(c.file, QStringLiteral("bad.csv"));
      // The order matters to the last case, whose 01/05/2024 could be 5 January or 1 May; without
      // it the dates would stay undecided and the test would stop here, before the refusal it
      // looks for.
      ASSERT_TRUE(ResolveImportDates(set, TDateOrder::MDY));
      PlanImportVehicles(*folder, set, -1);
      ApplyImport(*folder, set, TImportOptions());
      ADD_FAILURE() << "imported";
    } catch (const ERovanta& e) {
      EXPECT_NE(std::string(e.what()).find(std::string("bad.csv ") + c.problem), std::string::npos)
          << e.what();
    }
    // Outside the try, so the tables are compared whether the import threw or went through.
    EXPECT_EQ(DumpTables(*folder), before);
  }
}

// What another program stored that the window would not let a person type is real history: it is
// imported as it stands and named. So is a reading below the one before in our own file, which the
// window stores once the person confirms it.
TEST(Lossless, HistoryTheWindowWouldNotTakeAsTypedIsImportedAndNamed) {
  const QByteArray fuelly =
      "car_name,model,mpg,odometer,miles,gallons,price,city_percentage,fuelup_date,"
      "date_added,tags,notes,missed_fuelup,partial_fuelup\r\n"
      "Van,Ford,0,1000,0,10,3.00,0,2024-01-05,2024-01-05 10:00,,,0,0\r\n"
      "Van,Ford,30,1300,300,10,0,0,2024-02-05,2024-02-05 10:00,,,0,0\r\n";
  TFolder folder;
  TImportCounts counts = Import(*folder, ReadImportBytes(fuelly, QStringLiteral("f.csv")));
  EXPECT_EQ(counts.fuel, 2);
  ASSERT_EQ(counts.unusual.size(), 1u);
  EXPECT_EQ(counts.unusual[0].line, 3);
  EXPECT_EQ(counts.unusual[0].reason, "a fill-up of no cost");

  // The last reading, 1400, is above the new one, 1300. This row is its vehicle's only fill-up; in
  // the list of damaged files, the refused drop from 1300 to 1200 follows an earlier row that
  // already reads 1300.
  const QByteArray ours =
      "#Rovanta CSV,1\r\n#Vehicles\r\n"
      "Vehicle,Name,Distance Unit,Volume Unit,Economy Unit,Currency\r\n1,Car,mi,gal,mpg,\r\n"
      "#Fuel\r\nVehicle,Date,Odometer Last Fill,Odometer,Quantity,Cost\r\n"
      "1,2024-01-05,1400,1300,10,30\r\n";
  counts = Import(*folder, ReadImportBytes(ours, QStringLiteral("ours.csv")));
  EXPECT_EQ(counts.fuel, 1);
  ASSERT_EQ(counts.unusual.size(), 1u);
  EXPECT_EQ(counts.unusual[0].line, 7);
  EXPECT_EQ(counts.unusual[0].reason, "Odom. This Fill is lower than Odom. Last Fill");
}

// Fuelio writes 1 January 2011 as the reminder date of every cost without a reminder: such a cost
// is a service record, not a reminder due since 2011.
TEST(Lossless, FuelioPlaceholderReminderDateMeansNoReminder) {
  // Both costs are 0.0 and of the same type, so what decides between them is the reminder date:
  // 2011-01-01 makes the first a service record, 2026-05-01 makes the second a reminder.
  const QByteArray fuelio =
      "\"## Vehicle\"\n\"Name\",\"DistUnit\"\n\"Car\",\"0\"\n"
      "\"## Log\"\n\"Data\",\"Odo (km)\",\"Fuel (litres)\",\"Full\",\"Price (optional)\"\n"
      "\"2024-01-01\",\"1000\",\"40\",\"1\",\"60\"\n"
      "\"## Costs\"\n"
      "\"CostTitle\",\"Date\",\"Odo\",\"CostTypeID\",\"Cost\",\"RemindOdo\",\"RemindDate\"\n"
      "\"Oil top-up\",\"2024-01-02\",\"1100\",\"2\",\"0.0\",\"0\",\"2011-01-01\"\n"
      "\"Inspection\",\"2024-01-03\",\"0\",\"2\",\"0.0\",\"0\",\"2026-05-01\"\n";
  TFolder folder;
  const TImportCounts counts =
      Import(*folder, ReadImportBytes(fuelio, QStringLiteral("fuelio.csv")));
  // One and not two: the inspection is counted as a reminder only, and no service record is made
  // for it as well.
  EXPECT_EQ(counts.service, 1);
  ASSERT_EQ(counts.reminders, 1);
  const std::vector<TReminderRecord> reminders = folder->Rows(ixKey<TReminderRecord>);
  ASSERT_EQ(reminders.size(), 1u);
  EXPECT_EQ(reminders[0].RemindText, "Inspection");
  EXPECT_EQ(reminders[0].ShowDate, QDateToDayNumber(QDate(2026, 5, 1)));
}

// The real export files beside the project: each imports every row it holds; rows the program
// wrote twice are the only ones left out, and named.
TEST(Lossless, TheRealSampleFilesImportEveryRowTheyHold) {
  namespace fs = std::filesystem;
  // The samples lie next to the project's folder, not in it. Where they are absent the test is
  // skipped, so a run without failures does not by itself show that these files were read.
  const fs::path samples = SourceDir().parent_path() / "shared" / "import-samples";
  if (!fs::is_directory(samples))
    GTEST_SKIP() << "the sample files are not beside the project here";
  // The fuel and service figures count the rows stored, without those left out as written twice:
  // the file with 62 fill-ups and 2 repeats holds 64. An order is given only for files that need
  // to be told it, and tax records count as service.
  const struct {
    const char* file;
    int fuel, service, reminders, twice, unusual;
    TDateOrder order = TDateOrder::Unknown;
  } files[] = {
      {"acar/AdamJHowell_MileageTracker__acar_5.4.3_export_EXCERPT_from_README.csv", 1, 2, 0, 0, 0},
      {"drivvo/belyaevsa_TankBook__drivvo-ru-3sections_EXCERPT.csv", 7, 10, 0, 0, 0},
      {"drivvo/milkway__20191016_171458_DRIVVO.csv", 25, 5, 0, 0, 0},
      {"fuelio/pignatta__car1-20201211-230621.csv", 5, 3, 0, 0, 0},
      {"fuelio/pignatta__vehicle-1-sync_dualtank_km.csv", 397, 49, 0, 0, 0},
      {"fuelio/tigattack__fuelio_backup_sample_mi_litres.csv", 1, 0, 1, 0, 0},
      {"fuelly/Shen-Andrew_FuelEcon__Pathfinder.csv", 103, 0, 0, 0, 0},
      {"fuelly/Shen-Andrew_FuelEcon__fuelups_accord.csv", 50, 0, 0, 0, 0},
      {"fuelly/VitoMinheere__fuelups_vstrom_metric.csv", 23, 0, 0, 0, 0},
      {"fuelly/VitoMinheere__services_cuore.csv", 0, 16, 0, 0, 0},
      {"fuelly/VitoMinheere__services_vstrom.csv", 0, 7, 0, 0, 0},
      {"fuelly/bjherger_jsDashboard__fuelups_excel_resaved.csv", 45, 0, 0, 0, 1},
      {"fuelly/corynissen_my-mpg__fuelups.csv", 62, 0, 0, 2, 0},
      {"lubelogger/lubelog__gassample.csv", 2, 0, 0, 0, 0},
      {"lubelogger/lubelog__servicerecordsample.csv", 0, 2, 0, 0, 0, TDateOrder::MDY},
      {"lubelogger/lubelog__taxrecordsample.csv", 0, 2, 0, 0, 0, TDateOrder::MDY},
  };
  for (const auto& f : files) {
    SCOPED_TRACE(f.file);
    // A new folder for each file, since two files could share rows, and these would then be
    // counted as duplicates.
    TFolder folder;
    TImportSet set = ReadImportFiles({QString::fromStdString((samples / f.file).string())});
    EXPECT_TRUE(set.problems.empty()) << DescribeProblems(set.problems).toStdString();
    const TImportCounts c = Import(*folder, set, f.order);
    EXPECT_EQ(c.fuel, f.fuel);
    EXPECT_EQ(c.service, f.service);
    EXPECT_EQ(c.reminders, f.reminders);
    EXPECT_EQ(int(c.twice.size()), f.twice) << DescribeProblems(c.twice).toStdString();
    // With an empty folder to start from, every duplicate must be a row repeated within the file,
    // so this sum has to equal the number of rows named as written twice.
    EXPECT_EQ(c.fuelDuplicates + c.serviceDuplicates, f.twice);
    EXPECT_EQ(int(c.unusual.size()), f.unusual) << DescribeProblems(c.unusual).toStdString();
  }
}

// Two vehicles whose names differ only in letter case are two vehicles; a name that matches
// several stored ones when case is ignored is a question, not a guess.
TEST(Lossless, VehiclesAreMatchedByNameWithLetterCase) {
  // The fuel rows point to their vehicle by its number in the file, not by name. The two vehicles
  // differ in units as well, so a mix-up would also put kilometres and litres into a vehicle kept
  // in miles and gallons.
  const QByteArray file = "#Rovanta CSV,1\r\n#Vehicles\r\n"
                          "Vehicle,Name,Distance Unit,Volume Unit,Economy Unit,Currency\r\n"
                          "1,Car,mi,gal,mpg,\r\n"
                          "2,car,km,l,l/100km,EUR\r\n"
                          "#Fuel\r\nVehicle,Date,Odometer,Quantity,Cost\r\n"
                          "1,2024-01-05,1000,10,30\r\n"
                          "2,2024-01-06,5000,40,60\r\n";
  TFolder folder;
  EXPECT_EQ(Import(*folder, ReadImportBytes(file, QStringLiteral("two.csv"))).vehicles, 2);
  const std::string once = DumpTables(*folder);
  // The same file again: each fill-up is recognised as a duplicate only if it is compared with
  // those of its own vehicle. Had "car" been matched to "Car", its row would look new there and be
  // stored.
  const TImportCounts again = Import(*folder, ReadImportBytes(file, QStringLiteral("two.csv")));
  EXPECT_EQ(again.fuel, 0);
  EXPECT_EQ(again.fuelDuplicates, 2);
  EXPECT_EQ(DumpTables(*folder), once) << "a fill-up went to the other vehicle";

  // "CAR" matches both when case is ignored: the import names them and stores nothing.
  const QByteArray upper = "#Rovanta CSV,1\r\n#Vehicles\r\n"
                           "Vehicle,Name,Distance Unit,Volume Unit,Economy Unit,Currency\r\n"
                           "1,CAR,mi,gal,mpg,\r\n"
                           "#Fuel\r\nVehicle,Date,Odometer,Quantity,Cost\r\n"
                           "1,2024-02-05,1300,10,30\r\n";
  // The steps are written out here instead of calling Import, because the plan has to be examined,
  // and then changed, between planning and writing.
  TImportSet set = ReadImportBytes(upper, QStringLiteral("upper.csv"));
  ASSERT_TRUE(ResolveImportDates(set, TDateOrder::Unknown));
  PlanImportVehicles(*folder, set, -1);
  ASSERT_EQ(set.vehicles[0].target, kTargetUndecided);
  EXPECT_EQ(set.vehicles[0].candidates.size(), 2u);
  try {
    // The refused attempt works on a copy, so that whatever it does to its set, the planned one is
    // still intact for the import after the choice is made.
    TImportSet copy = set;
    ApplyImport(*folder, copy, TImportOptions());
    ADD_FAILURE() << "imported into a vehicle guessed";
  } catch (const ERovanta& e) {
    EXPECT_NE(std::string(e.what()).find("The vehicle \"CAR\" of the file matches 2 vehicles here: "
                                         "\"Car\" (1), \"car\" (2)."),
              std::string::npos)
        << e.what();
  }
  EXPECT_EQ(DumpTables(*folder), once);
  // Once the person has chosen, the rows go there.
  set.vehicles[0].target = set.vehicles[0].candidates.front();
  EXPECT_EQ(ApplyImport(*folder, set, TImportOptions()).fuel, 1);

  // One vehicle of that name, letter case aside, is the one.
  TFolder single;
  Import(*single, ReadImportBytes(upper, QStringLiteral("upper.csv")));
  // The bytes are copied first because replace works in place and upper is constant. The date and
  // the reading move on as well, from 1300 to 1600, so that the fill-up is a new one and not a
  // duplicate of the row just imported.
  TImportSet lower = ReadImportBytes(
      QByteArray(upper).replace("1,CAR,", "1,Car,").replace("2024-02-05,1300", "2024-03-05,1600"),
      QStringLiteral("lower.csv"));
  const TImportCounts into = Import(*single, lower);
  // No new vehicle: the row for "Car" went to the stored "CAR", the only one that matches when
  // case is ignored.
  EXPECT_EQ(into.vehicles, 0);
  EXPECT_EQ(into.fuel, 1);
}

} // namespace
