// The import window in the language of the run, by CTest under de_DE, fr_FR and en_US with that
// language's translations installed (common/testLanguage.h): its captions and the problem it lists
// for a bad row of a file, as a person of that language reads them. The English texts stay exactly
// as they were.
#include "common/dataFolder.h"
#include "common/scriptedDialogs.h"
#include "common/testLanguage.h"
#include "common/testSupport.h"
#include "core/auLabelList.h"
#include "core/auTables.h"
#include "exchange/exImportWindow.h"
#include "widgets/TTitleStrip.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

using rovanta::test::SourceDir;
using rovanta::test::TDataFolder;

namespace {

struct TExpected {
  QString language;
  QString caption;
  QString add;
  QString import;
  QString close;
  QString noFile;
  QStringList headings;
  QString layout;
  QString problem; // the tank the vehicle of the file lacks
};

const TExpected expectations[] = {
    {"en",
     "Import Records",
     "&Add Files...",
     "&Import",
     "&Close",
     "No file chosen",
     {"Vehicle in the File", "Units", "Goes To", "New Vehicle's Name"},
     "Layout: Fuelio",
     "fuelio.csv line 9: a fill-up of tank 3, which the file's vehicle does not have"},
    {"de",
     "Einträge importieren",
     "Dateien &hinzufügen...",
     "&Importieren",
     "&Schließen",
     "Keine Datei gewählt",
     {"Fahrzeug in der Datei", "Einheiten", "Ziel", "Name des neuen Fahrzeugs"},
     "Format: Fuelio",
     "fuelio.csv Zeile 9: eine Tankung in Tank 3, den das Fahrzeug der Datei nicht hat"},
    {"fr",
     "Importer des enregistrements",
     "&Ajouter des fichiers...",
     "&Importer",
     "&Fermer",
     "Aucun fichier choisi",
     {"Véhicule du fichier", "Unités", "Destination", "Nom du nouveau véhicule"},
     "Format\u00a0: Fuelio",
     "fuelio.csv ligne 9\u00a0: un plein du réservoir 3, que le véhicule du fichier n'a pas"},
};

const TExpected& Expected() {
  const QString language = qEnvironmentVariable("ROVANTA_TEST_LANGUAGE", QStringLiteral("en"));
  for (const TExpected& e : expectations)
    if (e.language == language)
      return e;
  throw std::runtime_error("no expectations for " + language.toStdString());
}

class ImportLanguageTest : public ::testing::Test {
protected:
  void SetUp() override {
    LoadLabelList();
    LoadVehicleList();
  }
  void TearDown() override {
    FreeVehicleList();
    FreeLabelList();
  }

  TDataFolder dir;
  TScriptedDialogs dialogs;
};

} // namespace

TEST_F(ImportLanguageTest, TheImportWindowsCaptionsAndProblemsAreInTheLanguage) {
  const TExpected& e = Expected();
  TfmImport window;
  auto* strip = window.findChild<TTitleStrip*>(QStringLiteral("TitleBand"));
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->Caption(), e.caption);
  EXPECT_EQ(window.btnAdd->text(), e.add);
  EXPECT_EQ(window.btnImport->text(), e.import);
  EXPECT_EQ(window.btnClose->text(), e.close);
  EXPECT_EQ(window.lblFiles->text(), e.noFile);
  QStringList headings;
  for (int column = 0; column < window.tvVehicles->columnCount(); ++column)
    headings.append(window.tvVehicles->horizontalHeaderItem(column)->text());
  EXPECT_EQ(headings, e.headings);

  window.SetFiles(
      {QString::fromStdString((SourceDir() / "tests/fixtures/import/fuelio.csv").string())});
  EXPECT_EQ(window.lblLayout->text(), e.layout);
  ASSERT_EQ(window.lbProblems->count(), 1);
  EXPECT_EQ(window.lbProblems->item(0)->text(), e.problem);
  // The message that refuses the import names the check box by the caption it wears.
  window.btnImportClick();
  ASSERT_EQ(dialogs.Errors().size(), 1);
  EXPECT_TRUE(dialogs.Errors().front().contains(window.cbSkipBad->text()));
}
