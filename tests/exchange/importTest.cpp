// The import: Rovanta's own CSV back and forth, and each other program's layout from a small file
// of our own showing its traps; duplicates, bad rows, cancel and a failure half-way.
#include "common/dataFolder.h"
#include "common/faultVfs.h"
#include "common/tablesDump.h"
#include "common/testSupport.h"
#include "core/auFuelHistory.h"
#include "core/auSchema.h"
#include "core/auTables.h"
#include "core/auTablesInternals.h"
#include "core/auUnits.h"
#include "exchange/exExport.h"
#include "exchange/exImport.h"
#include "tools/sampleData.h"

#include <gtest/gtest.h>

#include <QDate>
#include <functional>
#include <map>
#include <memory>

namespace {

using rovanta::test::TDataFolder;
using rovanta::test::TTempDir;

// The seed and the day are fixed, so the sample does not shift with the date of the run, and the
// counts here come back as expectations: the round trip below wants 90 fill-ups, 30 services and 3
// vehicles, so a change here must be followed there.
TSampleOptions SmallSample() {
  TSampleOptions o;
  o.vehicles = 3;
  o.fuel = 90;
  o.service = 30;
  o.seed = 5;
  o.today = QDateToDayNumber(QDate(2024, 6, 30));
  return o;
}

TImportSet Read(const QByteArray& csv, const QString& name = QStringLiteral("test.csv")) {
  return ReadImportBytes(csv, name);
}

// The three steps must run in this order: dates are settled first, then the vehicles of the file
// are matched with the stored ones, then the rows are written. The set comes in by value, so a
// caller's own copy stays as it was read. The options name the target vehicle for the planning
// step as well as for the writing.
TImportCounts Import(TfmTables& tables, TImportSet set, TImportOptions options = {},
                     IImportProgress* progress = nullptr) {
  // Unknown means that nobody is asked, so the dates of the file must show their own order. EXPECT
  // is used since ASSERT cannot stand in a function that returns a value; the import goes on after
  // a failure here.
  EXPECT_TRUE(ResolveImportDates(set, TDateOrder::Unknown));
  PlanImportVehicles(tables, set, options.intoVehicle);
  return ApplyImport(tables, set, options, progress);
}

// Rows come back in the order of their InternalID, which is the order they were stored in, so a
// test can check by position what the import wrote first. The walk leaves the fuel table on that
// index and past its last row, and overwrites FuelRec.
std::vector<TFuelRecord> FuelRows(TfmTables& tables) {
  std::vector<TFuelRecord> rows;
  ff2::TTable& t = TTablesInternals::Table(tables, rkFuel);
  t.SetIndexName("InternalID");
  for (t.First(); t.HasCurrentRow(); t.Next()) {
    // LoadFuel fills the shared FuelRec from the row the table stands on, so it has to run before
    // the push, which keeps a copy of its own.
    tables.LoadFuel();
    rows.push_back(tables.FuelRec);
  }
  return rows;
}

// A Rovanta file of one vehicle in kilometres and litres; line numbers in the comments.
const char* const kSmallRovanta =
    "#Rovanta CSV,1\n"                                                               // 1
    "#Vehicles\n"                                                                    // 2
    "Vehicle,Name,Make,Model,Year,Distance Unit,Volume Unit,Economy Unit,Currency\n" // 3
    "1,Blue Van,Renault,Kangoo,2012,km,l,l/100km,EUR\n"                              // 4
    "#Fuel\n"                                                                        // 5
    "Vehicle,Date,Odometer,Quantity,Cost,Station,Partial,Missed,Comments\n"          // 6
    "1,2024-01-10,10500,40,60,Total,0,0,\n"                                          // 7
    "1,2024-01-03,10000,42,63.5,total,0,0,\"first\nof the year\"\n"                  // 8
    "1,2024-01-20,11000,20,30,TOTAL,1,0,\n"                                          // 10
    "1,2024-02-01,11600,41,61,Shell,0,1,\n"                                          // 11
    "#Service\n"                                                                     // 12
    "Vehicle,Date,Odometer,Item,Cost\n"                                              // 13
    "1,2024-01-15,10800,Oil Change,89.9\n";                                          // 14

// Exports a sample, imports it into an empty folder and exports again; equal bytes show that what
// the layout writes is also read back and stored alike. The counts in between tell which kind of
// row went missing when the bytes differ.
TEST(RovantaCsv, ExportImportExportGivesTheSameBytes) {
  QByteArray first;
  {
    // The source lives in its own block, so that its tables are closed and its folder is gone
    // before the target is opened; the bytes are what remains of it.
    TDataFolder source(SmallSample());
    first = ExportRovantaCsv(*source);
  }
  ASSERT_TRUE(first.startsWith("#Rovanta CSV,1\r\n"));
  TDataFolder target;
  TImportSet set = Read(first);
  EXPECT_EQ(set.layout, "Rovanta");
  EXPECT_TRUE(set.problems.empty()) << DescribeProblems(set.problems).toStdString();
  const TImportCounts counts = Import(*target, set);
  EXPECT_EQ(counts.vehicles, 3);
  EXPECT_EQ(counts.fuel, 90);
  EXPECT_EQ(counts.service, 30);
  EXPECT_EQ(counts.insurance, 3);
  EXPECT_EQ(counts.purchases, 3);
  EXPECT_GT(counts.accessories, 0);
  EXPECT_GT(counts.reminders, 0);
  const QByteArray second = ExportRovantaCsv(*target);
  EXPECT_EQ(second.toStdString(), first.toStdString());

  // The same file again adds nothing: every row is a duplicate.
  const TImportCounts again = Import(*target, Read(first));
  // The counts are added up and compared once with zero, which covers vehicles and labels as well
  // as dated rows: a second import may not even add a label.
  EXPECT_EQ(again.vehicles + again.fuel + again.service + again.insurance + again.purchases +
                again.accessories + again.reminders + again.labels,
            0);
  EXPECT_EQ(again.fuelDuplicates, 90);
  EXPECT_EQ(again.serviceDuplicates, 30);
  EXPECT_EQ(ExportRovantaCsv(*target).toStdString(), first.toStdString());
}

// The file is in kilometres and litres while the stored vehicle is in miles and gallons, so this
// import has to match the vehicle by name, convert the readings and quantities, and sort and chain
// the rows, whose first two stand in the file out of date order.
TEST(RovantaCsv, RowsAreChainedLabelsReusedAndUnitsConverted) {
  TDataFolder folder;
  // An existing vehicle of the same name in miles and US gallons, and a station label written
  // otherwise.
  TVehicleRecord van;
  // Differs from the "Blue Van" of the file in letter case alone, and the import must still take
  // it as the same vehicle; that is why zero new vehicles are expected below.
  van.Name = "blue van";
  folder->WriteVehicle(van);
  folder->LabelRec.Clear();
  // LabelRec is shared by whoever writes labels, so it is cleared before its kind and text are
  // set. The id from SaveRecord is kept in totalId to show later that the imported rows point at
  // this very label and not at a twin.
  folder->LabelRec.Kind = lkStation;
  folder->LabelRec.Label = "Total";
  int32_t totalId = -1;
  folder->SaveRecord(rkLabel, totalId);

  const TImportCounts counts = Import(*folder, Read(kSmallRovanta));
  EXPECT_EQ(counts.vehicles, 0);
  EXPECT_EQ(counts.fuel, 4);
  EXPECT_EQ(counts.service, 1);
  EXPECT_EQ(counts.labels, 2); // Shell and Oil Change; Total is reused in every letter case
  const std::vector<TFuelRecord> rows = FuelRows(*folder);
  ASSERT_EQ(rows.size(), 4u);
  // Stored in date order, in the vehicle's miles and gallons, each reading chained to the one
  // before it, the first one's to itself.
  const double km = 1 / KilometresPerMile, litre = 1 / LitresPerUSGallon;
  // The file lists 10 January before 3 January, yet row 0 is the fill-up of the 3rd. The chain in
  // kilometres is 10000 to itself, then 10500 after 10000, 11000 after 10500 and 11600 after
  // 11000. The expected values are multiplied by km, as 10000 km is stored as about 6213.7 miles.
  EXPECT_EQ(DayNumberToQDate(rows[0].Date), QDate(2024, 1, 3));
  EXPECT_NEAR(rows[0].ThisOdom, 10000 * km, 1e-9);
  EXPECT_NEAR(rows[0].LastOdom, 10000 * km, 1e-9);
  EXPECT_NEAR(rows[1].LastOdom, 10000 * km, 1e-9);
  EXPECT_NEAR(rows[2].LastOdom, 10500 * km, 1e-9);
  EXPECT_NEAR(rows[3].LastOdom, 11000 * km, 1e-9);
  EXPECT_NEAR(rows[0].Gallons, 42 * litre, 1e-9);
  EXPECT_EQ(rows[0].Amount, 63.5); // money is not converted
  EXPECT_EQ(rows[0].Comments, "first\nof the year");
  for (const TFuelRecord& r : rows) {
    EXPECT_EQ(r.VehicleIntID, van.InternalID);
    // The last row is the one from Shell and is left out. The other three wrote the station as
    // Total, total and TOTAL, and must share the one stored label.
    if (r.Date != rows[3].Date) {
      EXPECT_EQ(r.StationIntID, totalId);
    }
  }
  EXPECT_EQ(rows[2].Partial, 1);
  EXPECT_EQ(rows[3].Missed, 1);
  EXPECT_TRUE(UnitsOfVehicle(*folder, van.InternalID).IsUS()); // the vehicle keeps its units
}

TEST(RovantaCsv, NewVehicleTakesTheUnitsOfTheFile) {
  TDataFolder folder;
  Import(*folder, Read(kSmallRovanta));
  // The folder was empty before the import, so the first row of the vehicle table is the vehicle
  // that came from the file.
  TTablesInternals::Table(*folder, rkVehicle).First();
  folder->LoadVehicle();
  const TUnits units = UnitsOf(folder->VehicleRec);
  EXPECT_EQ(units.distance, duKilometres);
  EXPECT_EQ(units.volume, vuLitres);
  EXPECT_EQ(units.economy, euLitresPer100Km);
  EXPECT_EQ(units.currency, "EUR");
  // Compared exactly and not within a tolerance: a vehicle that takes over the units of the file
  // has its readings stored without conversion.
  EXPECT_EQ(FuelRows(*folder).front().ThisOdom, 10000);
}

TEST(RovantaCsv, BadRowsAreNamedAndNothingIsImportedUnlessSkipped) {
  // The two replacements spoil a quantity and a date of existing lines and so keep the line count.
  // Should the text of the small file change, a replacement would quietly find nothing, and the
  // count of 4 bad rows below would show it.
  QByteArray csv(kSmallRovanta);
  csv.replace("1,2024-01-20,11000,20,30", "1,2024-01-20,11000,twenty,30");
  csv.replace("1,2024-02-01,11600,41,61", "1,2024-02-31,11600,41,61");
  csv.append("#Fuel\n"
             "Vehicle,Date,Odometer,Quantity,Cost\n"
             "2,2024-03-01,12000,40,60\n"   // line 17: no such vehicle
             "1,2024-03-05,12500,-5,60\n"); // line 18: a negative quantity
  TDataFolder folder;
  const QByteArray before = ExportRovantaCsv(*folder);
  try {
    Import(*folder, Read(csv, "mine.csv"));
    FAIL() << "bad rows were imported";
  } catch (const ERovanta& e) {
    // The four problems are looked for one by one, so the test does not depend on their order.
    // They come from different checks: a word that is no number, a day the calendar lacks, a
    // vehicle number the file does not list, and a negative quantity, named in the litres of the
    // file.
    const std::string message = e.what();
    EXPECT_NE(message.find("4 of the rows cannot be read, so nothing was imported"),
              std::string::npos)
        << message;
    EXPECT_NE(message.find("mine.csv line 10: \"twenty\" is no number (quantity)"),
              std::string::npos)
        << message;
    EXPECT_NE(message.find("mine.csv line 11: the date \"2024-02-31\" cannot be read"),
              std::string::npos)
        << message;
    EXPECT_NE(message.find("mine.csv line 17: no vehicle 2 is listed in the file"),
              std::string::npos)
        << message;
    EXPECT_NE(message.find("mine.csv line 18: The Number of Litres can not be negative"),
              std::string::npos)
        << message;
  }
  // Rows that could be read came before and between the bad ones, so an unchanged export shows
  // that these were not stored either.
  EXPECT_EQ(ExportRovantaCsv(*folder), before);

  TImportOptions skip;
  skip.skipBad = true;
  const TImportCounts counts = Import(*folder, Read(csv, "mine.csv"), skip);
  EXPECT_EQ(counts.badRows, 4);
  EXPECT_EQ(counts.fuel, 2);
  EXPECT_EQ(counts.service, 1);
}

// Lets an import run up to a given percentage and then does what the test asks for there. A return
// of true means go on; false cancels the import, and a function that throws stands for a failure
// in the middle of the writing.
class TStopAt : public IImportProgress {
public:
  TStopAt(int percent, std::function<bool()> then) : percent(percent), then(std::move(then)) {}
  bool Progress(int p) override {
    // Noted before the decision, so that the percentage at which the import stopped is the last
    // entry even when the call below throws.
    seen.push_back(p);
    return p < percent || then();
  }
  std::vector<int> seen;

private:
  int percent;
  std::function<bool()> then;
};

// Three ways of keeping nothing are tried in turn on one folder: a cancel, an error thrown
// half-way and a dry run. The export taken before the first is the measure for them all, so one
// that left a row behind would also fail the checks after it.
TEST(RovantaCsv, CancelOrAFailureHalfWayLeavesEveryTableAsItWas) {
  QByteArray csv;
  {
    TSampleOptions o = SmallSample();
    // Many more fill-ups than the small sample has, so that the progress is reported at a point
    // between 50 and 100 per cent, with rows already written by then.
    o.fuel = 1500;
    TDataFolder source(o);
    csv = ExportRovantaCsv(*source);
  }
  TDataFolder folder;
  // The folder is given rows first, so that undoing the import has to bring back existing contents
  // and not just empty tables.
  Import(*folder, Read(kSmallRovanta));
  const QByteArray before = ExportRovantaCsv(*folder);

  TStopAt cancel(50, [] { return false; });
  EXPECT_THROW(Import(*folder, Read(csv), {}, &cancel), EImportCancelled);
  ASSERT_FALSE(cancel.seen.empty());
  EXPECT_GE(cancel.seen.back(), 50);
  // A last value of 100 would mean that the cancel took effect when the work was over, and the
  // comparison after it would then prove nothing about rows half written.
  EXPECT_LT(cancel.seen.back(), 100); // stopped half-way, rows written before it
  EXPECT_EQ(ExportRovantaCsv(*folder), before);

  // The return type is spelled out because a lambda that just throws is deduced to return void,
  // and such a function does not fit into std::function<bool()>.
  TStopAt failure(50, []() -> bool { throw ERovanta("The disk is full"); });
  EXPECT_THROW(Import(*folder, Read(csv), {}, &failure), ERovanta);
  EXPECT_EQ(ExportRovantaCsv(*folder), before);

  // A dry run counts what would be added and keeps nothing.
  TImportOptions dry;
  dry.dryRun = true;
  const TImportCounts counts = Import(*folder, Read(csv), dry);
  // The dry run has to report the full number of fill-ups although the export after it is
  // unchanged, so the count is that of a real import and not zero.
  EXPECT_EQ(counts.fuel, 1500);
  EXPECT_EQ(ExportRovantaCsv(*folder), before);
}

// A disk that fills while any one table file (or the journal that ties a commit over several
// together) is written: the import says so, no table file changes by a byte, and once there is room
// the same import stores everything, its labels included.
TEST(RovantaCsv, AFullDiskAtAnyTableOfAnImportChangesNoTableAndTheNextImportIsWhole) {
  QByteArray csv;
  {
    TDataFolder source(SmallSample());
    csv = ExportRovantaCsv(*source);
  }
  TImportCounts whole;
  QByteArray wholeExport;
  {
    // The measure for the retries below. It goes through the same two imports as the folders in
    // the loop, the small file and then the sample, because labels and vehicles already present
    // change what the second import adds. The counts kept are those of the second one alone.
    TDataFolder reference;
    Import(*reference, Read(kSmallRovanta));
    whole = Import(*reference, Read(csv));
    wholeExport = ExportRovantaCsv(*reference);
  }
  std::vector<std::string> files;
  // One entry for the file of each table in the list, and a last one for the journal, which is
  // given by the start of its name. The loop below runs the whole scenario once for each entry, on
  // a new folder.
  for (TRecordKind kind : TableListOrder)
    files.push_back(std::string(TableName(kind)) + ".FF2");
  files.push_back(std::string(ff2::kDatabaseFileName) + "-mj");
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    // The files are opened through the failing layer from the start.
    rovanta::test::TFaultVfs disk;
    // Declared after the failing layer and so destroyed before it: the tables close their files
    // while the layer they were opened through still exists.
    TDataFolder folder;
    Import(*folder, Read(kSmallRovanta));
    const auto before = rovanta::test::ReadTables(folder.DataPath());
    // Set after the first import, so that the small file is stored normally and the second import
    // is the first to meet a full disk.
    disk.fullFiles = file;
    try {
      Import(*folder, Read(csv));
      // ADD_FAILURE and not FAIL, so that the remaining files are still tried after one of them
      // lets the import through.
      ADD_FAILURE() << "the import went through";
    } catch (const ERovanta& e) {
      EXPECT_NE(std::string(e.what()).find("database or disk is full"), std::string::npos)
          << e.what();
    }
    // Room is made again on the same open tables, without reopening them, so the retry also shows
    // that the failed commit left the connection usable.
    disk.fullFiles.clear();
    EXPECT_EQ(rovanta::test::ReadTables(folder.DataPath()), before);
    const TImportCounts again = Import(*folder, Read(csv));
    EXPECT_EQ(again.fuel, whole.fuel);
    // A label left over from the failed attempt would be reused by the retry and make this count
    // smaller than that of the reference folder.
    EXPECT_EQ(again.labels, whole.labels);
    EXPECT_EQ(again.vehicles, whole.vehicles);
    EXPECT_EQ(ExportRovantaCsv(*folder), wholeExport);
  }
}

// A reading that takes the odometer back is refused with its line and both readings, as the fuel
// window refuses it; left out (--skip-bad), the rest chains as if it had never been there.
TEST(RovantaCsv, AReadingThatGoesBackIsRefusedWithItsLineAndBothReadings) {
  const QByteArray csv = "#Rovanta CSV,1\n"
                         "#Vehicles\n"
                         "Vehicle,Name,Distance Unit,Volume Unit,Economy Unit\n"
                         "1,Wagon,mi,gal,mpg\n"
                         "#Fuel\n"
                         "Vehicle,Date,Odometer,Quantity,Cost\n"
                         "1,2024-01-01,1000,10,30\n"
                         "1,2024-01-08,1300,10,30\n"
                         "1,2024-01-15,900,10,30\n" // line 9
                         "1,2024-01-22,2200,10,30\n";
  TDataFolder folder;
  const QByteArray empty = ExportRovantaCsv(*folder);
  try {
    Import(*folder, Read(csv));
    ADD_FAILURE() << "imported";
  } catch (const ERovanta& e) {
    EXPECT_EQ(std::string(e.what()),
              "1 of the rows cannot be read, so nothing was imported:\n"
              "test.csv line 9: The odometer reading 900.0 mi is below the reading 1,300.0 mi of "
              "the fill-up before it, of 01/08/2024: the odometer cannot go back.");
  }
  EXPECT_EQ(ExportRovantaCsv(*folder), empty);

  TImportOptions skip;
  skip.skipBad = true;
  const TImportCounts counts = Import(*folder, Read(csv), skip);
  EXPECT_EQ(counts.fuel, 3);
  EXPECT_EQ(counts.badRows, 1);
  const TFuelHistory history =
      TFuelHistory::Read(*folder, folder->FirstRow(ixVehicleId)->InternalID);
  // With the 900 left out the chain is 1000, 1300, 2200, which gives 300 + 900 = 1200 miles. Had
  // 2200 been chained to the refused 900, the sum would be 1600.
  EXPECT_DOUBLE_EQ(history.Sums().distance, 1200);
}

// ---------- the layouts of other programs ----------

QString Fixture(const char* name) {
  return QString::fromStdString(
      (rovanta::test::SourceDir() / "tests/fixtures/import" / name).string());
}

// The rows of a section of Rovanta's CSV, without its header.
QStringList Section(const QByteArray& csv, const QString& title) {
  // Split at CR LF alone, so a bare line feed inside a quoted note stays within its row, as in the
  // Fuelio case with its note over two lines.
  const QStringList lines = QString::fromUtf8(csv).split(QStringLiteral("\r\n"));
  const qsizetype at = lines.indexOf(u'#' + title);
  QStringList rows;
  // Starts two lines below the title to pass over the header and stops at the first empty line, so
  // it relies on the export ending a section with one. A title that is not found gives -1, and the
  // check of it in the condition then yields an empty list.
  for (qsizetype i = at + 2; at >= 0 && i < lines.size() && !lines[i].isEmpty(); ++i)
    rows.append(lines[i]);
  return rows;
}

// One export of another program and what it must become. The files are read together as one
// import, and the expected rows are lines of Rovanta's own CSV as exported after the import, so a
// case covers reading, planning, storing and exporting at once.
struct TLayoutCase {
  const char* what;
  std::vector<const char*> files;
  const char* layout;
  TDateOrder order; // Unknown: the file shows it
  // Also switches skipping on: a case that expects 0 runs without it, and an unexpected bad row
  // there makes the import throw.
  int badRows;
  QStringList vehicles, fuel, service, reminders;
  bool tanksGiven = false; // the vehicle and fuel lines end with their tank columns
};

TEST(ImportLayouts, EachLayoutsTrapsAreReadIntoTheExpectedRows) {
  // In a fuel line the third and fourth fields are the reading of the last fill-up and the new
  // reading: "1,2021-05-20,1000,1300,Esso" is a fill-up 300 km after the one at 1000. A service
  // line leaves the third field empty. Where one visit has several items, its cost stands on the
  // first and the others get 0.
  const TLayoutCase cases[] = {
      {"Fuelly web export: units in the header, the price per unit, distances given, a stray "
       "mark in a note, a visit's two items in one row, a service of no price",
       {"fuelly-fuelups.csv", "fuelly-services.csv"},
       "Fuelly",
       TDateOrder::Unknown,
       0,
       {"1,Moto 650,Suzuki,DL650 V-Strom,,,,,0,,km,l,km/l,,"},
       {"1,2021-05-02,1000,1000,,14.2,20.86,0,0,",
        "1,2021-05-20,1000,1300,Esso,10.5,15.96,1,0,half tank",
        "1,2021-06-09,1300,1800,Shell,15,22.5,0,1,"},
       {"1,2021-05-15,,1250,,,Tire a,222,\"both, at once\"",
        "1,2021-05-15,,1250,,,Tire b,0,\"both, at once\"", "1,2021-05-15,,1250,,,Expense,0,"},
       {}},
      {"Fuelly re-saved by a spreadsheet: CR line ends, no final one, month-first short dates",
       {"fuelly-resaved.csv"},
       "Fuelly",
       TDateOrder::Unknown,
       0,
       {"1,City Car,Scion,iQ,,,,,0,,mi,gal,mpg,,"},
       {"1,2014-03-07,8999,9204,,6.77,26.87,0,0,", "1,2014-03-14,9204,9374,,7.01,26.49,0,0,"},
       {},
       {}},
      {"Fuelly phone app: gas and service rows in one file, times with AM/PM ordering two "
       "fill-ups of a day, odometers with thousands, money with its sign, a visit's items in one "
       "row",
       {"fuelly-app.csv"},
       "Fuelly",
       TDateOrder::Unknown,
       0,
       {"1,Civic,,,,,,,0,,mi,gal,mpg,,"},
       {"1,2023-05-01,9700,9700,Elm St,5,16,1,0,", "1,2023-05-01,9700,10000,Shell,10,32.59,0,0,"},
       {"1,2023-05-02,,10050,Quick Lube,,Oil Change,120,synthetic",
        "1,2023-05-02,,10050,Quick Lube,,Tire Rotation,0,synthetic"},
       {}},
      {"Fuelio backup: units by number, the price as the total, a partial fill, a note over two "
       "lines, a second tank without its units, a tank the vehicle lacks, a cost by its "
       "category, a reminder among the costs",
       {"fuelio.csv"},
       "Fuelio",
       TDateOrder::Unknown,
       1,
       {"1,Roadster,BMW,Z3,1997,,AB12 CDE,,0,,mi,l,mpgimp,,weekend car,petrol,petrol,l,mpgimp,"},
       {"1,2024-02-01,20000,20000,Bath,45,67.5,0,0,,1,,,",
        "1,2024-03-01,20000,20400,Bath,40.5,60.75,1,0,\"two\nlines\",1,,,",
        "1,2024-03-02,20400,20410,,12,10,0,0,,2,,,"},
       {"1,2024-02-10,,20100,,,Service,89.5,oil and filter"},
       {"1,Roadster,MOT,2024-07-19,0,0,0,0,0"},
       true},
      {"LubeLogger fuel: decimal commas, True/False, the vehicle named after the file less the "
       "kind of its records, dates in the order the person gives",
       {"lubelogger-fuel.csv"},
       "LubeLogger",
       TDateOrder::DMY,
       0,
       {"1,lubelogger,,,,,,,0,,mi,gal,mpg,,"},
       {"1,2020-08-05,204836,204836,,8.331,16.24,0,0,",
        "1,2020-09-06,204836,205056,,11.913,25.72,1,1,after a trip"},
       {},
       {}},
      {"LubeLogger service export: money with its sign and thousands, columns in another order",
       {"lubelogger-service.csv"},
       "LubeLogger",
       TDateOrder::MDY,
       0,
       {"1,lubelogger,,,,,,,0,,mi,gal,mpg,,"},
       {},
       {"1,2020-05-08,,204900,,,Brakes,1234.56,front and rear",
        "1,2020-06-09,,205000,,,Wipers,12,"},
       {}},
      {"Drivvo in Russian: yes/no words, a second fuel's columns, a visit's items sharing a time "
       "stamp, an expense at odometer 0, the vehicle named after the file",
       {"drivvo.csv"},
       "Drivvo",
       TDateOrder::Unknown,
       0,
       {"1,drivvo,,,,,,,0,,km,l,l/100km,,"},
       {"1,2025-01-01,1000,1000,Газпром,40,2000,0,0,полный",
        "1,2025-02-01,1000,1500,Лукойл,20,1000,1,0,"},
       {"1,2025-01-15,,1200,СТО,,Замена масла,1900,",
        "1,2025-01-15,,1200,СТО,,Масляный фильтр,300,", "1,2025-01-20,,0,,,Страхование,5000,"},
       {}},
      {"aCar: bare section titles, the date format from the metadata (day first), numbers with "
       "thousands and currency signs, a header naming a column twice, a visit's items in one row",
       {"acar.csv"},
       "aCar",
       TDateOrder::Unknown,
       0,
       {"1,Estate,Skoda,Octavia,2015,,KA-123,,0,,km,l,l/100km,,"},
       {"1,2023-03-01,10000,10000,,45,81,1,0,", "1,2023-03-02,10000,10421,Aral,40.5,72.86,0,1,"},
       {"1,2023-03-05,,10500,Home,,Engine Oil,122,", "1,2023-03-05,,10500,Home,,Oil Filter,0,"},
       {}},
      {"Spritmonitor: semicolons, Windows-1252, day-first dates, decimal commas with points "
       "grouping thousands, the first fill-up's type, a partial one",
       {"spritmonitor.csv"},
       "Spritmonitor",
       TDateOrder::Unknown,
       0,
       {"1,spritmonitor,,,,,,,0,,km,l,l/100km,,"},
       {"1,2021-02-03,12345,12345,Shell,40.5,60.75,0,0,",
        "1,2021-02-10,12345,12845,Aral,30,45,1,0,",
        "1,2021-03-05,12845,13345,,35.25,52.88,0,0,Urlaub über Ostern"},
       {},
       {}},
      {"Simply Auto: every kind in one log, the date in three columns, the vehicle from "
       "Vehicles.csv beside it, an odometer reading alone left out",
       {"simplyauto/Fuel_Log.csv"},
       "Simply Auto",
       TDateOrder::Unknown,
       0,
       {"1,Honda Jazz,Honda,Jazz,2010,,AB-1,,0,,mi,gal,mpg,,"},
       {"1,2022-07-04,5000,5000,BP,30,45.5,0,0,", "1,2022-07-18,5000,5400,Main St,25,38,1,0,"},
       {"1,2022-07-20,,5450,Garage,,Brakes,120,", "1,2022-07-20,,5450,Garage,,Pads,0,"},
       {}},
  };
  for (const TLayoutCase& c : cases) {
    SCOPED_TRACE(c.what);
    QStringList files;
    for (const char* f : c.files)
      files.append(Fixture(f));
    TImportSet set = ReadImportFiles(files);
    EXPECT_EQ(set.layout, c.layout);
    // The first call must fail and yet leave the set fit for the second, which brings the answer.
    // This is the course the program takes when it has to ask for the order of the dates.
    if (c.order != TDateOrder::Unknown) { // the file does not tell: the person is asked
      EXPECT_FALSE(ResolveImportDates(set, TDateOrder::Unknown));
    }
    ASSERT_TRUE(ResolveImportDates(set, c.order));
    TDataFolder folder;
    // With -1 no stored vehicle is named as the target, and the fresh folder has none to match, so
    // the vehicles of the file are created as new ones.
    PlanImportVehicles(*folder, set, -1);
    TImportOptions options;
    options.skipBad = c.badRows > 0;
    const TImportCounts counts = ApplyImport(*folder, set, options);
    EXPECT_EQ(counts.badRows, c.badRows) << DescribeProblems(set.problems).toStdString();
    const QByteArray csv = ExportRovantaCsv(*folder);
    auto text = [](const QStringList& lines) { return lines.join(u'|').toStdString(); };
    // Where a case gives no tank, grade or charge, its vehicle is one petrol tank and every
    // fill-up of tank 1 with no grade and no charge.
    auto with = [&c](QStringList lines, const char* fields) {
      // The suffix stands for the columns at the end of an exported line. For a vehicle they are
      // the energy, three fields of a second tank and the battery; for a fill-up the tank, the
      // grade and the two charges. A fuel line ending in "1,0," thus becomes "1,0,,1,,,". The
      // Fuelio case writes them out itself, having two tanks.
      for (QString& line : lines)
        line += c.tanksGiven ? QString() : QString::fromLatin1(fields);
      return lines;
    };
    EXPECT_EQ(text(Section(csv, "Vehicles")), text(with(c.vehicles, ",petrol,,,,")));
    EXPECT_EQ(text(Section(csv, "Fuel")), text(with(c.fuel, ",1,,,")));
    EXPECT_EQ(text(Section(csv, "Service")), text(c.service));
    EXPECT_EQ(text(Section(csv, "Reminders")), text(c.reminders));
  }
}

// ---------- files of several layouts, and LubeLogger's files of one vehicle ----------

// Files written for the test, each with its own name.
QStringList WriteFiles(const rovanta::test::TTempDir& dir,
                       const std::vector<std::pair<const char*, QByteArray>>& files) {
  // The paths keep the order given, which the tests depend on: it decides the order of the
  // vehicles read and which of two equal rows counts as the first.
  QStringList paths;
  for (const auto& [name, bytes] : files) {
    rovanta::test::WriteFileBytes(dir / name, bytes.toStdString());
    paths << QString::fromStdString((dir / name).string());
  }
  return paths;
}

// Read together, each file's dates are read in its own layout's order, where that is fixed or the
// dates show it, and only the files that leave it open wait for the person: three layouts in one
// import store what each stores alone.
TEST(ImportFiles, FilesOfSeveralLayoutsTogetherStoreWhatEachStoresAlone) {
  const QStringList files = {Fixture("spritmonitor.csv"), Fixture("fuelly-resaved.csv"),
                             Fixture("lubelogger-fuel.csv")};
  TImportSet set = ReadImportFiles(files);
  EXPECT_EQ(set.layout, "Spritmonitor, Fuelly, LubeLogger");
  EXPECT_EQ(DescribeLayouts(set).toStdString(),
            "Layouts: Spritmonitor (spritmonitor.csv), Fuelly (fuelly-resaved.csv), LubeLogger "
            "(lubelogger-fuel.csv)");
  QStringList undecided;
  // The list names the files whose dates fit both orders. A false result with one name in it shows
  // that the other two files were settled without an answer.
  EXPECT_FALSE(ResolveImportDates(set, TDateOrder::Unknown, &undecided));
  EXPECT_EQ(undecided, QStringList{"lubelogger-fuel.csv"});
  // Month first, as the person answers for the LubeLogger file; the Spritmonitor file keeps its
  // day first.
  ASSERT_TRUE(ResolveImportDates(set, TDateOrder::MDY));
  EXPECT_TRUE(set.problems.empty()) << DescribeProblems(set.problems).toStdString();
  TDataFolder together;
  PlanImportVehicles(*together, set, -1);
  const TImportCounts counts = ApplyImport(*together, set, TImportOptions());
  EXPECT_EQ(counts.vehicles, 3);
  // Three fill-ups from Spritmonitor, two from Fuelly and two from LubeLogger, the same rows as in
  // the layout cases above.
  EXPECT_EQ(counts.fuel, 7);
  const QStringList fuel = Section(ExportRovantaCsv(*together), "Fuel");
  // Both orders give real dates here, so a wrong one would pass unnoticed without this check. The
  // LubeLogger rows read day first are 2020-08-05 and 2020-09-06 in the layout cases; month first
  // they must be 2020-05-08 and 2020-06-09. The Spritmonitor row of 2021-02-03 must not turn into
  // 2021-03-02.
  for (const char* day : {"2021-02-03", "2021-03-05", "2014-03-07", "2020-05-08", "2020-06-09"})
    EXPECT_EQ(fuel.filter(QString::fromLatin1(day)).size(), 1) << day << "\n"
                                                               << fuel.join('\n').toStdString();

  TDataFolder apart;
  for (const QString& file : files) {
    TImportSet one = ReadImportFiles({file});
    // The order is given just to a file that cannot be settled without it, since the second call
    // runs after the first has failed. The answer is the same as for the joint import, or the two
    // folders could not match.
    ASSERT_TRUE(ResolveImportDates(one, TDateOrder::Unknown) ||
                ResolveImportDates(one, TDateOrder::MDY));
    PlanImportVehicles(*apart, one, -1);
    ApplyImport(*apart, one, TImportOptions());
  }
  // The ids are left out because the comparison is about what the rows hold, not about the numbers
  // they were given on the way in.
  EXPECT_EQ(rovanta::test::DumpTablesWithoutIds(*together),
            rovanta::test::DumpTablesWithoutIds(*apart));
}

// What is taken as a file holds it depends on the file each row comes from: our own keeps two
// equal fill-ups, another program's names its second as the same row; a row that a file read
// before holds already is named with that file.
TEST(ImportFiles, EachRowIsTakenAsItsOwnFileHoldsIt) {
  rovanta::test::TTempDir dir;
  const QByteArray ours = "#Rovanta CSV,1\n#Vehicles\n"
                          "Vehicle,Name,Distance Unit,Volume Unit,Economy Unit,Currency\n"
                          "1,Van,km,l,l/100km,EUR\n"
                          "#Fuel\nVehicle,Date,Odometer,Quantity,Cost\n"
                          "1,2024-01-05,1000,10,30\n"
                          "1,2024-01-05,1000,10,30\n";
  const QByteArray header = "Date,Odometer,FuelConsumed,Cost,IsFillToFull,MissedFuelUp,Notes\n";
  const QByteArray row = "2024-02-05,5000,10,30,True,False,\n";
  // The last two files both give a vehicle named car, and their rows are the same fill-up written
  // three times, twice in car-fuel.csv and once in car.csv.
  TImportSet set = ReadImportFiles(WriteFiles(
      dir, {{"van.csv", ours}, {"car-fuel.csv", header + row + row}, {"car.csv", header + row}}));
  ASSERT_TRUE(ResolveImportDates(set, TDateOrder::Unknown));
  TDataFolder folder;
  PlanImportVehicles(*folder, set, -1);
  const TImportCounts counts = ApplyImport(*folder, set, TImportOptions());
  EXPECT_EQ(counts.vehicles, 2);
  // Two equal rows kept from van.csv and one from car-fuel.csv make 3; the second row of
  // car-fuel.csv and the row of car.csv are the 2 duplicates. The first of the equal rows is the
  // one that stays, and a duplicate names its file when that is another one.
  EXPECT_EQ(counts.fuel, 3);
  EXPECT_EQ(counts.fuelDuplicates, 2);
  EXPECT_EQ(DescribeProblems(counts.twice).toStdString(),
            "car-fuel.csv line 3: the same fill-up as line 2\n"
            "car.csv line 2: the same fill-up as car-fuel.csv line 2");
}

// LubeLogger's files name no vehicle: each is of the vehicle its name gives without the kind of
// record it holds, so that the fuel and the service file of one car make one vehicle.
TEST(ImportFiles, LubeLoggerFilesOfOneVehicleMakeOneVehicle) {
  const QByteArray fuel = "Date,Odometer,FuelConsumed,Cost,IsFillToFull,MissedFuelUp,Notes\n"
                          "2024-01-05,1000,10,30,True,False,\n";
  const QByteArray service = "Date,Description,Cost,Notes,Odometer\n2024-01-06,Oil,50,,1010\n";
  // The expected names show the rules. Letter case does not part two files, and the spelling of
  // the first one wins, as with Civic and CIVIC. The kind of record is taken off at the end of a
  // name, after a hyphen, underscore, space or dot, so my-fuel-car stays whole. Where nothing but
  // the kind is left, the vehicle is called LubeLogger.
  const struct {
    std::vector<const char*> files;
    QStringList vehicles;
  } cases[] = {
      {{"lubelogger-fuel.csv", "lubelogger-service.csv"}, {"lubelogger"}},
      {{"Civic.csv", "civic_service.csv"}, {"Civic"}},
      {{"Civic Gas Records.csv", "CIVIC-repairs.csv", "Civic.upgrades.csv"}, {"Civic"}},
      {{"Civic-fuel.csv", "Accord-service.csv"}, {"Civic", "Accord"}},
      {{"my-fuel-car.csv"}, {"my-fuel-car"}},
      {{"gasrecords.csv", "servicerecordsample.csv"}, {"LubeLogger"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.files.front());
    rovanta::test::TTempDir dir;
    std::vector<std::pair<const char*, QByteArray>> files;
    // The contents must fit the kind that the name states, so they are chosen by the words fuel
    // and gas in it. Civic.csv names no kind and is listed by itself as a fuel file; whatever
    // remains gets the service row.
    for (const char* name : c.files)
      files.emplace_back(name,
                         QString::fromLatin1(name).contains("fuel", Qt::CaseInsensitive) ||
                                 QString::fromLatin1(name).contains("gas", Qt::CaseInsensitive) ||
                                 QString::fromLatin1(name) == "Civic.csv"
                             ? fuel
                             : service);
    const TImportSet set = ReadImportFiles(WriteFiles(dir, files));
    QStringList names;
    for (const TImportVehicle& v : set.vehicles)
      names << v.record.Name.ToQString();
    EXPECT_EQ(names, c.vehicles);
  }

  // Our own export of one vehicle in LubeLogger's layout comes back as that one vehicle.
  TSampleOptions sample = SmallSample();
  sample.vehicles = 1;
  TDataFolder from(sample);
  const std::vector<TVehicleRecord> stored = StoredVehicles(*from);
  ASSERT_EQ(stored.size(), 1u);
  const std::string name = stored.front().Name.str();
  rovanta::test::TTempDir dir;
  // Held in variables because WriteFiles takes plain character pointers, which have to stay valid
  // until the files are written. The fuel file bears the bare name and the service file the name
  // with its kind, so both must lead back to the one vehicle.
  const std::string fuelFile = name + ".csv", serviceFile = name + "-service.csv";
  TImportSet set =
      ReadImportFiles(WriteFiles(dir, {{fuelFile.c_str(), ExportLubeLoggerFuel(*from)},
                                       {serviceFile.c_str(), ExportLubeLoggerService(*from)}}));
  ASSERT_EQ(set.vehicles.size(), 1u);
  EXPECT_EQ(set.vehicles.front().record.Name.str(), name);
  ASSERT_TRUE(ResolveImportDates(set, TDateOrder::Unknown));
  TDataFolder into;
  PlanImportVehicles(*into, set, -1);
  const TImportCounts counts = ApplyImport(*into, set, TImportOptions());
  EXPECT_EQ(counts.vehicles, 1);
  // Compared with what the source holds and not with a fixed number, so the test still stands if
  // the sample is changed.
  EXPECT_EQ(counts.fuel, from->Count(rkFuel));
  EXPECT_EQ(counts.service, from->Count(rkService));
}

TEST(ImportFile, AFileOfNoKnownLayoutIsRefusedNamingTheLayouts) {
  try {
    Read("Date,Miles,Fuel\n2024-01-01,5,3\n", "other.csv");
    FAIL();
  } catch (const ERovanta& e) {
    // The list of layouts is asked for and not written out, so a layout added later does not break
    // this test, while the sentence around it is still checked word for word.
    EXPECT_EQ(std::string(e.what()),
              "other.csv is in no layout known here; the layouts recognised are " +
                  ImportLayoutNames().join(", ").toStdString() + ".");
  }
}

// A file's name and a cell's text are the person's: a "%2" in either is shown as it is, not taken
// for the place of the line number.
TEST(ImportFile, ProblemsShowTheFileAndTheReasonAsTheyAre) {
  const struct {
    TImportProblem problem;
    QString shown;
  } cases[] = {
      {{"fuel%2.csv", 7, "a fill-up of no cost"}, "fuel%2.csv line 7: a fill-up of no cost"},
      {{"fuel.csv", 7, "\"50%1\" is no number (odometer)"},
       "fuel.csv line 7: \"50%1\" is no number (odometer)"},
      {{"fuel%1.csv", 0, "no rows"}, "fuel%1.csv: no rows"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown.toStdString());
    EXPECT_EQ(DescribeProblem(c.problem), c.shown);
  }
  EXPECT_EQ(DescribeProblems({cases[0].problem, cases[2].problem}),
            cases[0].shown + "\n" + cases[2].shown);
}

} // namespace

// A file of the layout before the tanks reads as one petrol tank of fill-ups of tank 1 with no
// grade and no charge; a tank, energy, unit or charge the layout does not write is named.
TEST(RovantaCsv, TanksGradesAndChargesReadWithTheirDefaultsAndWhatIsWrongIsNamed) {
  TDataFolder folder;
  Import(*folder, Read(kSmallRovanta, "mine.csv"));
  for (const TVehicleRecord& v : folder->Rows(ixKey<TVehicleRecord>)) {
    EXPECT_EQ(TanksOf(v).Count(), 1);
    EXPECT_EQ(TanksOf(v).energy, enPetrol);
  }
  // Counts the rows met, so that the checks in the loop cannot pass merely because it ran over no
  // rows.
  int fuel = 0;
  for (const TFuelRecord& f : folder->Rows(ixKey<TFuelRecord>)) {
    ++fuel;
    EXPECT_EQ(f.Tank, 1);
    EXPECT_EQ(f.GradeIntID, -1);
    // A negative charge means that none was given. Zero cannot serve for that, as it is a valid
    // charge; the last part of this test reads a fill-up that starts at 0 per cent.
    EXPECT_LT(f.ChargeBefore, 0);
    EXPECT_LT(f.ChargeAfter, 0);
  }
  EXPECT_EQ(fuel, 4);

  // The pieces are joined into whole files, so that each case differs from a good file in one
  // thing: head takes a vehicle row, and hybrid is a correct one for the fuel cases. Its second
  // tank is electric, which lets a row of tank 2 carry charges.
  const QByteArray head = "#Rovanta CSV,1\n#Vehicles\n"
                          "Vehicle,Name,Distance Unit,Volume Unit,Economy Unit,Energy,"
                          "Tank 2 Energy,Tank 2 Unit,Tank 2 Economy Unit,Battery kWh\n";
  const QByteArray fuelHead = "#Fuel\nVehicle,Date,Odometer,Quantity,Cost,Tank,Grade,"
                              "Charge Before,Charge After\n";
  const QByteArray hybrid = "1,Hybrid,km,l,l/100km,petrol,electricity,kwh,kwh/100km,13.8\n";
  const struct {
    const char* name;
    QByteArray csv;
    const char* problem;
  } cases[] = {
      {"an energy unknown", head + "1,Coal,km,l,l/100km,coal,,,,\n", "the energy is not given"},
      {"litres of electricity", head + "1,EV,km,l,l/100km,electricity,,,,\n",
       "the energy is not given"},
      {"kg of petrol, no energy given",
       "#Rovanta CSV,1\n#Vehicles\nVehicle,Name,Distance Unit,Volume Unit,Economy Unit\n"
       "1,Gas,km,kg,km/kg\n",
       "the energy is not given"},
      {"a second tank without its units", head + "1,Bi,km,l,l/100km,petrol,lpg,,,\n",
       "the second tank is not given"},
      {"a second tank of another measure", head + "1,Bi,km,l,l/100km,petrol,cng,l,l/100km,\n",
       "the second tank is not given"},
      {"a negative battery", head + "1,EV,km,kwh,kwh/100km,electricity,,,,-2\n",
       "the battery's capacity can not be negative"},
      {"a third tank", head + hybrid + fuelHead + "1,2024-01-01,100,10,5,3,,,\n",
       "the tank \"3\" is neither 1 nor 2"},
      {"a charge above 100 %", head + hybrid + fuelHead + "1,2024-01-01,100,10,5,2,,20,120\n",
       "a charge of 120 is not a percentage"},
      {"a negative charge", head + hybrid + fuelHead + "1,2024-01-01,100,10,5,2,,-5,\n",
       "a charge of -5 is not a percentage"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TImportSet set = Read(c.csv, "tanks.csv");
    // Exactly one problem: the single fault must not draw further complaints after it. The files
    // are just read here and not imported, so these faults have to be found at that stage.
    ASSERT_EQ(set.problems.size(), 1u);
    EXPECT_TRUE(set.problems[0].reason.contains(QString::fromUtf8(c.problem)))
        << set.problems[0].reason.toStdString();
  }
  // The same rows written as the layout writes them are read as given.
  const TImportSet good =
      Read(head + hybrid + fuelHead + "1,2024-01-01,100,10,5,2,Home,0,100\n", "tanks.csv");
  ASSERT_TRUE(good.problems.empty());
  ASSERT_EQ(good.fuel.size(), 1u);
  EXPECT_EQ(good.fuel[0].tank, 2);
  // The grade and the charges are kept apart from the fill-up, in fuelExtras, and extra is the
  // position of its entry there. The charges 0 and 100 are the two ends of the range and must both
  // be accepted.
  ASSERT_EQ(good.fuel[0].extra, 0);
  ASSERT_EQ(good.fuelExtras.size(), 1u);
  EXPECT_EQ(good.fuelExtras[0].grade, "Home");
  EXPECT_EQ(good.fuelExtras[0].chargeBefore, 0);
  EXPECT_EQ(good.fuelExtras[0].chargeAfter, 100);
  const TVehicleTanks tanks = TanksOf(good.vehicles.at(0).record);
  // Asserted before the line below looks into the second tank, which a vehicle of one tank does
  // not have.
  ASSERT_TRUE(tanks.second);
  EXPECT_EQ(*tanks.second, (TTank{enElectricity, vuKilowattHours, euKWhPer100Km}));
  EXPECT_EQ(tanks.batteryKWh, 13.8);
}

// A fill-up imported before stored ones of a two-tank vehicle re-chains the next stored fill-up of
// its own tank only: the other tank's distance is driven on that tank and stays as it was.
TEST(RovantaCsv, AnImportedFillUpReChainsOnlyTheStoredFillUpsOfItsTank) {
  TDataFolder folder;
  TVehicleRecord v;
  v.Name = "Bi-fuel";
  TVehicleTanks tanks;
  tanks.units = {duKilometres, vuLitres, euLitresPer100Km, "EUR"};
  tanks.second = TTank{enLPG, vuLitres, euLitresPer100Km};
  StoreTanks(v, tanks);
  folder->Write(v);
  // Writes a stored fill-up with its last reading exactly as given, so the test decides the chain
  // before the import. The id returned identifies the row afterwards. The vehicle must have been
  // written already, since its InternalID goes into the row.
  const auto add = [&](int32_t day, double last, double reading, int tank) {
    TFuelRecord f;
    f.VehicleIntID = v.InternalID;
    f.Date = QDateToDayNumber(QDate(2024, 1, day));
    f.LastOdom = last;
    f.ThisOdom = reading;
    f.Gallons = 30;
    f.Amount = 40;
    f.Tank = tank;
    folder->Write(f);
    return f.InternalID;
  };
  // Both tanks start at 1000. LPG then goes on to 1600 on the 20th and petrol to 1800 on the 25th,
  // so the next stored fill-up after the imported one of the 10th belongs to the other tank, and
  // the one to be changed comes later.
  add(1, 1000, 1000, 1);
  add(2, 1000, 1000, 2);
  const int32_t lpg = add(20, 1000, 1600, 2);
  const int32_t petrol = add(25, 1000, 1800, 1);
  const QByteArray csv = "#Rovanta CSV,1\n#Vehicles\n"
                         "Vehicle,Name,Distance Unit,Volume Unit,Economy Unit,Currency,Energy,"
                         "Tank 2 Energy,Tank 2 Unit,Tank 2 Economy Unit\n"
                         "1,Bi-fuel,km,l,l/100km,EUR,petrol,lpg,l,l/100km\n"
                         "#Fuel\nVehicle,Date,Odometer Last Fill,Odometer,Quantity,Cost,Tank\n"
                         "1,2024-01-10,1000,1300,20,30,1\n";
  TImportOptions options;
  options.intoVehicle = v.InternalID;
  EXPECT_EQ(Import(*folder, Read(csv), options).fuel, 1);
  std::map<int32_t, double> last;
  for (const TFuelRecord& f : FuelRows(*folder))
    last[f.InternalID] = f.LastOdom;
  // The imported petrol fill-up at 1300 falls between 1000 and 1800, so the petrol one of the 25th
  // now counts from 1300, 500 km instead of 800. The LPG one of the 20th is nearer in date but
  // keeps 1000, and with it its 600 km.
  EXPECT_EQ(last[lpg], 1000);
  EXPECT_EQ(last[petrol], 1300);
}
