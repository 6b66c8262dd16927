// The fuel window in the language of the environment: run by CTest under de_DE, fr_FR and en_US,
// with that language's translations installed before the first test. Its captions, check boxes,
// buttons and list headers are looked up by object name, as a person reads them.
#include "common/testLanguage.h"
#include "records/auFuel.h"
#include "records/recordTestSupport.h"
#include "widgets/TTitleStrip.h"

#include <QAbstractButton>
#include <QLabel>

using namespace rovanta::test;

namespace {

struct TShown {
  const char* language;
  const char* control; // object name; "caption" is the window's caption strip
  const char* text;
};

// The English texts are the ones every other test reads; the translations are the ones a German
// or French driver expects at the pump, accelerators and French spacing included.
const TShown shown[] = {
    {"en", "caption", "Fuel Purchase"},
    {"en", "lbloDatePurchased", "Purchase Date"},
    {"en", "lblonumLast", "Odom. Last Fill"},
    {"en", "lblonumThis", "Odom. This Fill"},
    {"en", "lblcbStation", "Station"},
    {"en", "lblcbGrade", "Fuel Grade"},
    {"en", "lblFigures", "This Fill-up"},
    {"en", "chkPartial", "Partial fill-up"},
    {"en", "chkMissed", "Missed a fill-up before this one"},
    {"en", "btnNew", "&New"},
    {"en", "btnSave", "&Save"},
    {"en", "btnUndo", "&Undo"},
    {"en", "btnDelete", "&Delete"},
    {"en", "btnHelp", "&Help"},
    {"en", "btnClose", "&Close"},

    {"de", "caption", "Tankvorgang"},
    {"de", "lbloDatePurchased", "Datum"},
    {"de", "lblonumLast", "Km-Stand vorher"},
    {"de", "lblonumThis", "Km-Stand jetzt"},
    {"de", "lblcbStation", "Tankstelle"},
    {"de", "lblcbGrade", "Kraftstoffsorte"},
    {"de", "lblFigures", "Diese Tankung"},
    {"de", "chkPartial", "Teilbetankung"},
    {"de", "chkMissed", "Tankvorgang davor ausgelassen"},
    {"de", "btnNew", "&Neu"},
    {"de", "btnSave", "&Speichern"},
    {"de", "btnUndo", "&Rückgängig"},
    {"de", "btnDelete", "&Löschen"},
    {"de", "btnHelp", "&Hilfe"},
    {"de", "btnClose", "S&chließen"},

    {"fr", "caption", "Plein"},
    {"fr", "lbloDatePurchased", "Date du plein"},
    {"fr", "lblonumLast", "Compteur plein préc."},
    {"fr", "lblonumThis", "Compteur ce plein"},
    {"fr", "lblcbStation", "Station-service"},
    {"fr", "lblcbGrade", "Type de carburant"},
    {"fr", "lblFigures", "Ce plein"},
    {"fr", "chkPartial", "Plein partiel"},
    {"fr", "chkMissed", "Plein manqué avant celui-ci"},
    {"fr", "btnNew", "&Nouveau"},
    {"fr", "btnSave", "&Enregistrer"},
    {"fr", "btnUndo", "Ann&uler"},
    {"fr", "btnDelete", "&Supprimer"},
    {"fr", "btnHelp", "&Aide"},
    {"fr", "btnClose", "&Fermer"},
};

// Texts made of a translated frame and a figure: the frame in the language, the figure kept.
struct TComposed {
  const char* language;
  const char* amountInEuros; // the amount's caption of a vehicle paid in euros
  const char* stationHeader; // the purchase list's column
  const char* viewBy;        // the caption of the lists' view selectors
  const char* vehicles;      // the vehicle list's caption
};
const TComposed composed[] = {
    {"en", "Amount (EUR)", "Station", "View By", "Vehicles"},
    {"de", "Betrag (EUR)", "Tankstelle", "Ansicht", "Fahrzeuge"},
    {"fr", "Montant (EUR)", "Station-service", "Afficher par", "Véhicules"},
};

QString Language() {
  const QString language = qEnvironmentVariable("ROVANTA_TEST_LANGUAGE");
  return language.isEmpty() ? QStringLiteral("en") : language;
}

QString TextOf(TfmFuel* w, const char* control) {
  if (QLatin1String(control) == QLatin1String("caption"))
    return w->pnlCaption->Caption();
  QWidget* widget = w->findChild<QWidget*>(QString::fromLatin1(control));
  if (auto* label = qobject_cast<QLabel*>(widget))
    return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(widget))
    return button->text();
  return QStringLiteral("(no control %1)").arg(QLatin1String(control));
}

class FuelWindowLanguage : public TRecordWindowTest {
protected:
  TfmFuel* OpenWithVehicle(const TUnits& units) {
    StartProgram();
    SetUnits(AddVehicle("Car"), units);
    auto* w = Open<TfmFuel>(main->ActionList1.actFuel);
    ClickRow(w->rvAutos, 0);
    return w;
  }
  static QStringList CaptionsOf(QWidget* w) {
    QStringList texts;
    for (const QLabel* label : w->findChildren<QLabel*>())
      texts << label->text();
    return texts;
  }
};

} // namespace

TEST_F(FuelWindowLanguage, CaptionsCheckBoxesAndButtonsAreInTheLanguage) {
  auto* w = OpenWithVehicle({duMiles, vuUSGallons, euMilesPerUSGallon, "USD"});
  int checked = 0;
  for (const TShown& s : shown) {
    if (Language() != QLatin1String(s.language))
      continue;
    ++checked;
    EXPECT_EQ(TextOf(w, s.control), QString::fromUtf8(s.text)) << s.control;
  }
  EXPECT_GT(checked, 0) << "no expected texts for " << Language().toStdString();
}

TEST_F(FuelWindowLanguage, ComposedTextsKeepTheirFiguresInTheLanguage) {
  auto* w = OpenWithVehicle({duKilometres, vuLitres, euLitresPer100Km, "EUR"});
  const TComposed* e = nullptr;
  for (const TComposed& c : composed)
    if (Language() == QLatin1String(c.language))
      e = &c;
  ASSERT_TRUE(e) << "no expected texts for " << Language().toStdString();
  EXPECT_EQ(TextOf(w, "lblonumAmount"), QString::fromUtf8(e->amountInEuros));
  QString header;
  for (int c = 0; c < w->rvFuel->model()->columnCount(); ++c)
    if (w->rvFuel->ColumnField(c) == TfmFuel::rvStation)
      header = w->rvFuel->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
  EXPECT_EQ(header, QString::fromUtf8(e->stationHeader));
  const QStringList captions = CaptionsOf(w);
  EXPECT_EQ(captions.count(QString::fromUtf8(e->viewBy)), 2) << "one above each list";
  EXPECT_TRUE(captions.contains(QString::fromUtf8(e->vehicles)));
}
