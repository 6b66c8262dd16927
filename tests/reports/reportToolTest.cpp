// rovanta-report: its errors, a data folder left exactly as it was, and outputs equal to those of
// the report windows for the same choices.
#include "reports/auFuelRpts.h"
#include "reports/auServiceRpts.h"
#include "reports/auVehicleRpts.h"
#include "printing/rptFilers.h"
#include "common/tankLogs.h"
#include "common/toolRun.h"
#include "reports/reportDataFixture.h"
#include "widgets/TDateField.h"

#include <QComboBox>
#include <QRegularExpression>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>

using namespace rovanta::test;
using ::testing::HasSubstr;
using ::testing::Not;
namespace fs = std::filesystem;

namespace {

QString Q(const fs::path& p) {
  return QString::fromStdString(p.string());
}

TToolRun RunTool(const QStringList& args) {
  return RunProgram("rovanta-report", args);
}

// The text of a PDF file as pdftotext reads it, and its number of pages.
std::string PdfText(const fs::path& pdf) {
  QProcess p;
  p.start("pdftotext", {"-layout", Q(pdf), "-"});
  p.waitForFinished(60000);
  return p.readAllStandardOutput().toStdString();
}
int PdfPages(const fs::path& pdf) {
  QProcess p;
  p.start("pdfinfo", {Q(pdf)});
  p.waitForFinished(60000);
  const QString info = QString::fromUtf8(p.readAllStandardOutput());
  const auto match = QRegularExpression("Pages:\\s+(\\d+)").match(info);
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Every file below a folder with its size and modification time, and the bytes of the table files.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const auto time = entry.last_write_time().time_since_epoch().count();
    std::string state = std::to_string(time);
    if (entry.is_regular_file())
      state += ":" + ReadFileBytes(entry.path());
    files[fs::relative(entry.path(), folder).string()] = state;
  }
  return files;
}

class ReportToolTest : public TReportDataFixture {
protected:
  void SetUp() override {
    // A new window starts as a first one: no vehicle worked on, Preview.
    LastVehicleID = -1;
    TfmReportFrame::LastDestination = TfmReportFrame::TDestination::Preview;
    TReportDataFixture::SetUp();
    TVehicleRecord v = Vehicle("Blue", "2004", "Ford", "Focus");
    v.RegDate = Day(2020, 4, 1);
    v.RegFee = 120;
    car = Save(v);
    AddVehicle("Blue", "1999", "Honda", "Civic"); // the same name: only the id tells them apart
    AddFuel(car, Day(2024, 1, 5), 1000, 1300, 10, 20, "Shell", "First tank");
    AddFuel(car, Day(2024, 2, 5), 1300, 1500, 10, 20, "Texaco");
    AddFuel(car, Day(2024, 3, 5), 1500, 1500, 4, 9);
    AddService(car, Day(2024, 1, 10), 80, "Brakes", 1200, "Front pads", "A-17");
    AddService(car, Day(2024, 2, 10), 120, "Tires", 1400);
    AddService(car, Day(2024, 3, 10), 30, "Oil Change", 1500);
    AddService(car, Day(2023, 9, 10), 25, "Oil Change", 900);
    TPurchaseRecord p;
    p.VehicleIntID = car;
    p.FromIntID = Label(lkPurchasedFrom, "Main St Motors");
    p.Price = 15999.99;
    p.PurchaseDate = Day(2004, 5, 1);
    SavePurchase(p);
    AddAccessory(car, "Roof Rack", 250);
    AddAccessory(car, "Floor Mats", 49.95);
    TInsuranceRecord i;
    i.VehicleIntID = car;
    i.AgentIntID = Label(lkAgent, "Lee");
    i.ExpireDate = Day(2025, 1, 31);
    SaveInsurance(i);
    LoadLists();
  }

  QString Data() const { return Q(dir / "data"); }
  QStringList Args(const QString& report, const QStringList& more) const {
    return QStringList{report, "--data", Data(), "--vehicle", QString::number(car)} + more;
  }

  int32_t car = -1;
};

TEST_F(ReportToolTest, HelpAndErrors) {
  tables->SetTablesActive(false);
  const TToolRun help = RunTool({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_THAT(help.out, HasSubstr("usage: rovanta-report fuel|service|repair|vehicle"));
  EXPECT_THAT(help.out, HasSubstr("yyyy-mm-dd"));

  const QString out = Q(dir / "out.txt");
  struct TCase {
    QStringList args;
    const char* message;
  };
  const TCase cases[] = {
      {{}, "which report?"},
      {{"mileage", "--data", Data(), "--vehicle", "1", "--text", out}, "the report must be one of"},
      {{"fuel", "--vehicle", "1", "--text", out}, "--data DIR is missing"},
      {{"fuel", "--data", Data(), "--text", out}, "--vehicle NAME_OR_ID is missing"},
      {{"fuel", "--data", Data(), "--vehicle", "1"}, "give one of --text FILE"},
      {{"fuel", "--data", Data(), "--vehicle", "1", "--text", out, "--pdf", out},
       "give one of --text FILE"},
      {Args("fuel", {"--from", "2024-02-30", "--text", out}), "--from needs a date"},
      {Args("fuel", {"--to", "03/01/2024", "--text", out}), "--to needs a date"},
      {Args("fuel", {"--sort", "cost", "--text", out}), "--sort does not apply to the fuel report"},
      {Args("service", {"--sort", "price", "--text", out}), "--sort must be one of"},
      {Args("vehicle", {"--item", "Brakes", "--text", out}), "--item does not apply"},
      {Args("repair", {"--text", out}), "the repair report needs --item LABEL"},
      {Args("repair", {"--item", "Wipers", "--text", out}), "no service item \"Wipers\""},
      {Args("fuel", {"--text", out, "--frobnicate"}), "unknown option --frobnicate"},
      {Args("fuel", {"--text", out, "--text", out}), "--text is given twice"},
      {{"fuel", "--data", Data(), "--vehicle", "Green", "--text", out}, "no vehicle \"Green\""},
      {{"fuel", "--data", Data(), "--vehicle", "blue", "--text", out},
       "more than one vehicle is called \"blue\""},
      {{"fuel", "--data", Q(dir / "nowhere"), "--vehicle", "1", "--text", out}, "does not exist"},
      {Args("fuel", {"--text", Q(dir / "nowhere" / "out.txt")}), "Cannot write"},
      {Args("fuel", {"--text", Q(dir / "data" / "kxtbl102.FF2")}), "is a table of the data folder"},
  };
  for (const TCase& c : cases) {
    const TToolRun run = RunTool(c.args);
    EXPECT_EQ(run.exitCode, 1) << c.args.join(' ').toStdString();
    EXPECT_THAT(run.err, HasSubstr(c.message)) << c.args.join(' ').toStdString();
    EXPECT_FALSE(fs::exists(dir / "out.txt")) << c.args.join(' ').toStdString();
  }

  // A table file that is missing is named; a table that the program holds open is refused.
  fs::rename(dir / "data" / "kxtbl107.FF2", dir / "kxtbl107.FF2");
  EXPECT_THAT(RunTool(Args("service", {"--text", out})).err, HasSubstr("kxtbl107.FF2"));
  fs::rename(dir / "kxtbl107.FF2", dir / "data" / "kxtbl107.FF2");
}

// On sample data in kilometres, litres, L/100 km and euros the tool prints the vehicle's units, as
// the windows do (they share the report code): the fuel report's columns, marks and summary, the
// service report's readings and money.
TEST_F(ReportToolTest, MetricSampleDataInTheVehiclesUnits) {
  tables->SetTablesActive(false);
  QProcess sample;
  sample.start(Q(BinDir() / "rovanta-sample"),
               {"--data", Q(dir / "metric"), "--vehicles", "1", "--fuel", "120", "--service", "8",
                "--today", "2024-03-15", "--units", "metric"});
  ASSERT_TRUE(sample.waitForFinished(120000));
  ASSERT_EQ(sample.exitCode(), 0) << sample.readAllStandardError().toStdString();
  const QString out = Q(dir / "out.txt");
  auto report = [&](const QStringList& args) {
    const TToolRun run = RunTool(
        QStringList{args.front(), "--data", Q(dir / "metric"), "--vehicle", "1", "--text", out} +
        args.mid(1));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return ReadFileBytes(dir / "out.txt");
  };
  const std::string fuel = report({"fuel"});
  for (const char* shown :
       {"Kilometres", "L/100 km", "€", "Notes: [Partial fill-up", "Notes: [After a missed fill-up",
        "Total Litres:", "Ave. L/100 km:", "(lower is better; full-to-full fill-ups only)"})
    EXPECT_THAT(fuel, HasSubstr(shown));
  const std::string service = report({"service", "--sort", "miles"});
  EXPECT_THAT(service, HasSubstr("Odom. (km)"));
  EXPECT_THAT(service, HasSubstr("Total Repairs: €"));
  for (const std::string& text : {fuel, service})
    for (const char* absent : {"Miles", "Mileage", "Gallon", "MPG", "$"})
      EXPECT_THAT(text, Not(HasSubstr(absent)));
}

// A plug-in hybrid: the tool prints each row in its tank's units and each tank's summary, as the
// report does (the figures of the fuel report's own case: 6.00 L/100 km on petrol, 15.38 kWh/100
// km on electricity, 0.19 a kilometre over both).
TEST_F(ReportToolTest, VehicleOfTwoTanks) {
  const int32_t hybrid = AddVehicleWith(kPlugInHybridTanks, "Hybrid");
  for (const TTankRow& r : kPlugInHybrid)
    AddTankFill(TankFill(r, hybrid, Day(2024, 1, 1)), r.tank == 2 ? "Home" : "Shell");
  tables->SetTablesActive(false);
  const QString out = Q(dir / "hybrid.txt");
  const TToolRun run = RunTool({"fuel", "--data", Data(), "--vehicle", "Hybrid", "--text", out});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string text = ReadFileBytes(dir / "hybrid.txt");
  for (const char* shown :
       {"Tank", "Petrol: L, L/100 km · Electricity: kWh, kWh/100 km", "Electricity Home",
        "Notes: [Partial charge: counted in the next full one]", "Tank 1: Petrol",
        "Ave. L/100 km:  6.00", "Tank 2: Electricity", "Ave. kWh/100 km: 15.38", "Both Tanks",
        "Total Kilometres: 430.00", "Ave. Cost per Kilometre: €0.19"})
    EXPECT_THAT(text, HasSubstr(shown));
}

// A run of every report and output leaves the data folder and the folder above it exactly as they
// were: no table changes, no client settings, no journal, nothing created.
TEST_F(ReportToolTest, LeavesTheDataFolderAsItWas) {
  tables->SetTablesActive(false);
  fs::create_directory(dir / "out");
  const auto before = Snapshot(dir.path());
  for (const QStringList& args :
       {Args("fuel", {"--text", Q(dir / "out" / "f.txt")}),
        Args("service", {"--descending", "--pdf", Q(dir / "out" / "s.pdf")}),
        Args("repair", {"--item", "oil change", "--rpt", Q(dir / "out" / "r.rpt")}),
        Args("vehicle", {"--sections", "all", "--text", Q(dir / "out" / "v.txt")})}) {
    const TToolRun run = RunTool(args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
  }
  auto after = Snapshot(dir.path());
  for (const char* made : {"out/f.txt", "out/s.pdf", "out/r.rpt", "out/v.txt"})
    EXPECT_EQ(after.erase(made), 1u) << made;
  after["out"] = before.at("out"); // the folder's time changed with its new files
  EXPECT_EQ(after, before);
}

// The tool and the window give the same report for the same choices: the text file byte for byte,
// the report file page for page, and a PDF with the same pages and text as the window's report.
TEST_F(ReportToolTest, SameOutputsAsTheWindows) {
  struct TCase {
    const char* name;
    std::function<std::unique_ptr<TfmReportFrame>()> window;
    QStringList args;
  };
  const int32_t oil = Label(lkServiceItem, "Oil Change");
  const std::vector<TCase> cases{
      {"fuel, all purchases", [] { return std::make_unique<TfmFuelRpts>(); }, Args("fuel", {})},
      {"fuel, date range",
       [] {
         auto w = std::make_unique<TfmFuelRpts>();
         w->rbInsurance->setChecked(true);
         w->oDateFrom->SetDate(QDate(2024, 2, 5));
         w->oDateTo->SetDate(QDate(2024, 3, 5));
         return w;
       },
       Args("fuel", {"--from", "2024-02-05", "--to", "2024-03-05"})},
      {"service, by miles descending",
       [] {
         auto w = std::make_unique<TfmServiceRpts>();
         w->cbSort->setCurrentIndex(ssMiles);
         w->rbDescend->setChecked(true);
         return w;
       },
       Args("service", {"--sort", "miles", "--descending"})},
      {"repair, date columns",
       [oil] {
         auto w = std::make_unique<TfmServiceRpts>();
         w->rbRepair->setChecked(true);
         w->cbItem->setCurrentIndex(w->cbItem->findData(oil));
         w->cbSort->setCurrentIndex(ssDate);
         return w;
       },
       Args("repair", {"--item", "Oil Change", "--sort", "date"})},
      {"vehicle, all sections",
       [] {
         auto w = std::make_unique<TfmVehicleRpts>();
         w->rbAll->setChecked(true);
         return w;
       },
       Args("vehicle", {"--sections", "all"})},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    tables->SetTablesActive(true);
    std::unique_ptr<TfmReportFrame> window = c.window();
    window->cbVehicle->setCurrentIndex(window->cbVehicle->findData(car));
    window->ReportFiler1.FileName = Q(dir / "window.rpt");
    window->previewer = [](const QString&) {};
    window->show();
    window->rbPreview->setChecked(true); // a new window starts on the destination chosen last
    QTest::mouseClick(window->btnPrint, Qt::LeftButton);
    window->rbFile->setChecked(true);
    dialogs.QueueFileName(Q(dir / "window.txt"));
    QTest::mouseClick(window->btnPrint, Qt::LeftButton);
    ASSERT_TRUE(dialogs.Errors().isEmpty()) << dialogs.Errors().join(", ").toStdString();
    ExpectTablesOnKeyIndex();
    window.reset();
    tables->SetTablesActive(false); // the tables of another program are refused

    for (const char* option : {"--text", "--rpt", "--pdf"}) {
      const fs::path file = dir / (std::string("tool") + option + ".out");
      const TToolRun run = RunTool(c.args + QStringList{option, Q(file)});
      ASSERT_EQ(run.exitCode, 0) << option << ": " << run.err;
    }
    EXPECT_EQ(ReadFileBytes(dir / "tool--text.out"), ReadFileBytes(dir / "window.txt"));
    const TReportDocument windowDoc = TReportDocument::Load(Q(dir / "window.rpt"));
    // The text file has the report's pages, and every carriage return ends a line.
    const std::string text = ReadFileBytes(dir / "tool--text.out");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), windowDoc.PageCount());
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'),
              std::count(text.begin(), text.end(), '\n'));
    EXPECT_TRUE(TReportDocument::Load(Q(dir / "tool--rpt.out")) == windowDoc);
    TPdfFiler::Write(windowDoc, Q(dir / "window.pdf"));
    EXPECT_EQ(PdfPages(dir / "tool--pdf.out"), windowDoc.PageCount());
    EXPECT_EQ(PdfText(dir / "tool--pdf.out"), PdfText(dir / "window.pdf"));
    EXPECT_THAT(PdfText(dir / "window.pdf"), HasSubstr("Printed On:"));
  }
}

} // namespace
