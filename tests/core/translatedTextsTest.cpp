// Core's texts in the person's language: unit names, energies, label kinds and the record checks'
// messages come out translated once a language is installed, while the symbols and the English
// names that our files carry stay as they are.
#include "core/auFormats.h"
#include "core/auLanguage.h"
#include "core/auRecordChecks.h"
#include "core/auTypes.h"
#include "core/auUnits.h"

#include <QCoreApplication>
#include <QDate>
#include <QTranslator>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// The refusal a check gives, or empty when it lets the record pass.
std::string Refusal(const std::function<void()>& check) {
  // Only an ERovanta counts as a refusal. Anything else a check throws passes through and fails
  // the test instead of being compared as a message.
  try {
    check();
  } catch (const ERovanta& e) {
    return e.what();
  }
  return {};
}

TUnits Metric() {
  TUnits u;
  u.distance = duKilometres;
  u.volume = vuLitres;
  u.economy = euLitresPer100Km;
  u.currency = QStringLiteral("EUR");
  return u;
}

// The starting point for the refusals: TextsNow spoils one field in each copy, so the message it
// gets back belongs to that field.
TFuelRecord GoodFill() {
  TFuelRecord f;
  f.Date = QDateToDayNumber(QDate(2024, 3, 1));
  f.Gallons = 40;
  f.Amount = 70;
  return f;
}

// An aggregate filled by position, both in TextsNow and in the table of cases. Swapping two
// neighbours of the same type still compiles, so a new text must go in at the same place in all of
// them.
struct TTexts {
  QString litres, litresShort, economy, energy, labelKind, distance, units;
  std::string negativeQuantity, readingTooHigh, chargeAfter, missingMake;
};

// Gathers the texts in whatever language is installed at the moment of the call, so it has to run
// after InstallTranslations and before the translators are taken off.
TTexts TextsNow() {
  const TUnits metric = Metric();
  TFuelRecord negative = GoodFill();
  negative.Gallons = -1;
  TFuelRecord tooFar = GoodFill();
  tooFar.ThisOdom = kMaxReading * 2;
  TFuelRecord charge = GoodFill();
  charge.ChargeAfter = 120;
  return {VolumeUnit(metric),
          VolumeUnitShort(metric),
          EconomyUnit(metric),
          EnergyName(enLPG),
          LabelKindName(lkStation),
          FormatDistanceInWords(1, metric),
          UnitsInWords(metric),
          Refusal([&] { CheckFuelRecord(negative, metric); }),
          Refusal([&] { CheckFuelRecord(tooFar, metric); }),
          Refusal([&] { CheckFuelRecord(charge, metric); }),
          Refusal([] { CheckVehicleRecord(TVehicleRecord()); })};
}

class TranslatedTexts : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    // QCoreApplication keeps references to argc and argv, so they are static to outlive this
    // function.
    static int argc = 1;
    static char name[] = "core_translated_texts_test";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QCoreApplication>(argc, argv);
  }
  static void TearDownTestSuite() { app.reset(); }
  // Takes every translation off again, so that each case starts from the English texts.
  void TearDown() override {
    // Finds only translators parented to the application. The list is a separate copy, so deleting
    // a child while looping does not disturb it.
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(t);
      delete t;
    }
  }
  static std::unique_ptr<QCoreApplication> app;
};
std::unique_ptr<QCoreApplication> TranslatedTexts::app;

TEST_F(TranslatedTexts, InEachLanguageTheNamesAndRefusalsReadAsItsSpeakersWriteThem) {
  const struct {
    const char* language;
    TTexts expected;
  } cases[] = {
      {"en",
       {"Litres", "L", "L/100 km", "LPG", "Station", "1 kilometre", "kilometres, litres, EUR",
        "The Number of Litres can not be negative",
        "The Odometer reading can not be above 9,999,999,999.9",
        "The battery's charge after must be between 0 and 100 %", "You must enter a Vehicle Make"}},
      {"de",
       {"Liter", "L", "L/100 km", "Autogas", "Tankstelle", "1 Kilometer", "Kilometer, Liter, EUR",
        "Die Menge in Liter darf nicht negativ sein",
        "Der Kilometerstand darf nicht über 9.999.999.999,9 liegen",
        "Der Ladestand des Akkus nachher muss zwischen 0 und 100\u00a0% liegen",
        "Sie müssen eine Fahrzeugmarke eingeben"}},
      {"fr",
       {"Litres", "L", "L/100 km", "GPL", "Station-service", "1 kilomètre",
        "kilomètres, litres, EUR", "La quantité en Litres ne peut pas être négative",
        "Le relevé du compteur ne peut pas dépasser 9\u00a0999\u00a0999\u00a0999,9",
        "La charge de la batterie après doit être comprise entre 0 et 100\u00a0%",
        "Vous devez saisir la marque du véhicule"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    // English is the language of the source texts, so its case runs with no translator at all. A
    // failed install ends the whole test, and the fixture's TearDown still runs.
    if (std::string(c.language) != "en")
      ASSERT_TRUE(InstallTranslations(QString::fromLatin1(c.language),
                                      TranslationsFolder(QCoreApplication::applicationDirPath())));
    const TTexts now = TextsNow();
    const TTexts& e = c.expected;
    EXPECT_EQ(now.litres, e.litres);
    EXPECT_EQ(now.litresShort, e.litresShort);
    EXPECT_EQ(now.economy, e.economy);
    EXPECT_EQ(now.energy, e.energy);
    EXPECT_EQ(now.labelKind, e.labelKind);
    EXPECT_EQ(now.distance, e.distance);
    EXPECT_EQ(now.units, e.units);
    EXPECT_EQ(now.negativeQuantity, e.negativeQuantity);
    EXPECT_EQ(now.readingTooHigh, e.readingTooHigh);
    EXPECT_EQ(now.chargeAfter, e.chargeAfter);
    EXPECT_EQ(now.missingMake, e.missingMake);
    // What our CSV files name a label kind by is the same in every language.
    EXPECT_STREQ(LabelKindCaption(lkStation), "Station");
    // All languages share one test, so gtest's own call comes only after the last. Without this
    // one German would still be installed during the French case, and a text missing in French
    // could come out in German.
    TearDown();
  }
}

} // namespace
