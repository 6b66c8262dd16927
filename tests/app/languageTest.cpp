// The interface in the language of the environment, as the program chooses it at start: run by
// CTest under de_DE, fr_FR and en_US. The main window's menus, the home view's cards, the welcome
// guide's and the preferences' captions, Qt's own file dialog, and the program's --help, each in
// that language; and the preference in the data folder's settings taking the place of the system's.
#include "app/auHome.h"
#include "app/auHomeFigures.h"
#include "app/auMain.h"
#include "app/auPreferences.h"
#include "app/auWelcome.h"
#include "common/testSupport.h"
#include "core/auLanguage.h"
#include "core/auSettings.h"
#include "widgets/THelp.h"
#include "widgets/THelpViewer.h"
#include "widgets/TSlideContainer.h"
#include "widgets/TTitleStrip.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

using rovanta::test::BinDir;
using rovanta::test::TTempDir;

namespace {

// One row of strings for a language. Rows are filled by position and nearly every field is a
// QString, so a field added in the middle shifts the later strings without an error from the
// compiler; add the field and its value at the same place in every row.
struct TExpected {
  QString language;
  QString preferencesTitle;
  QString languageLabel;
  QString languageNote;
  QString systemChoice;
  QString welcome;
  QString helpFirstLine;
  QString lookIn;        // Qt's own file dialog
  QString languageTopic; // the help topic of the language field, from the help of the language
};

const TExpected expectations[] = {
    {"en", "Preferences", "&Language:", "Takes effect the next time Rovanta starts.",
     "The system's", "Welcome to Rovanta", "usage: rovanta [--data DIR]", "Look in:", "Language"},
    {"de", "Einstellungen", "&Sprache:", "Wird beim nächsten Start von Rovanta wirksam.",
     "Systemsprache", "Willkommen bei Rovanta", "Aufruf: rovanta [--data ORDNER]",
     "Suchen in:", "Sprache"},
    {"fr", "Préférences", "&Langue\u00a0:", "Prend effet au prochain démarrage de Rovanta.",
     "Langue du système", "Bienvenue dans Rovanta", "utilisation\u00a0: rovanta [--data DOSSIER]",
     "Voir dans :", "Language"},
};

struct TExpectedMenus {
  QString language;
  QStringList titles; // the menu bar's
  QStringList vehicle;
};

// Whole lists are compared, so the entries must stand in menu order. Within each list the letters
// after & all differ, so Alt with a letter reaches one entry; keep that when a caption changes.
const TExpectedMenus expectedMenus[] = {
    {"en",
     {"&File", "&Vehicle", "&Labels", "&Reports", "R&eminders", "&Tools", "&Window", "&Help"},
     {"&Add/Edit Vehicle", "&Fuel Purchases", "&Insurance Information", "&Purchase Information",
      "&Service Information"}},
    {"de",
     {"&Datei", "&Fahrzeug", "&Bezeichnungen", "Be&richte", "&Erinnerungen", "E&xtras", "Fe&nster",
      "&Hilfe"},
     {"Fahrzeug &hinzufügen/bearbeiten", "&Tankvorgänge", "&Versicherung", "&Kaufinformationen",
      "&Werkstatt"}},
    {"fr",
     {"&Fichier", "&Véhicule", "&Libellés", "&Rapports", "Ra&ppels", "Ou&tils", "Fe&nêtre",
      "Aid&e"},
     {"&Ajouter/modifier un véhicule", "&Pleins", "Ass&urance", "Informations d'a&chat",
      "&Entretien"}},
};

// The captions are one list of seven: four figure labels, then three buttons, in the order in
// which the home card test collects them.
struct TExpectedCard {
  QString language;
  QStringList captions; // of the figures, then the buttons
  QString noFillUp;
  QString oneMore, twoMore; // after the reminders shown
};

const TExpectedCard expectedCards[] = {
    {"en",
     {"Last fill-up", "Last 12 months", "This year", "Reminders", "New Fill-up",
      "New Service Record", "Charts"},
     "No fill-up yet",
     "and 1 more",
     "and 2 more"},
    {"de",
     {"Letzte Tankung", "Letzte 12 Monate", "Dieses Jahr", "Erinnerungen", "Neue Tankung",
      "Neuer Wartungseintrag", "Diagramme"},
     "Noch kein Tankvorgang",
     "und 1 weitere",
     "und 2 weitere"},
    {"fr",
     {"Dernier plein", "12 derniers mois", "Cette année", "Rappels", "Nouveau plein",
      "Nouvel entretien", "Graphiques"},
     "Aucun plein pour l'instant",
     "et 1 autre",
     "et 2 autres"},
};

// The array size is deduced, so the same search serves each of the tables. The reference returned
// points into the table and stays valid for the whole run.
template <typename T, size_t N> const T& ExpectedIn(const T (&table)[N], const QString& language) {
  for (const T& e : table)
    if (e.language == language)
      return e;
  // A language without a row ends the test with an exception that names it. Supporting a new
  // language therefore means a row in each table.
  throw std::runtime_error("nothing expected for " + language.toStdString());
}

// Keeps the order of the actions and the & markers in their texts, so a moved entry or a changed
// accelerator shows up as a difference.
QStringList Texts(const QList<QAction*>& actions) {
  QStringList texts;
  for (const QAction* action : actions)
    texts << action->text();
  return texts;
}

const TExpected& Expected(const QString& language) {
  return ExpectedIn(expectations, language);
}

// Runs the real program in a process of its own, because it chooses its language as it starts. On
// failure the result is a text that matches no expected line, so the caller's comparison fails and
// shows it.
QString FirstLineOfHelp(const QStringList& args, const QProcessEnvironment& env) {
  QProcess program;
  program.setProcessEnvironment(env);
  program.start(QString::fromStdString((BinDir() / "rovanta").string()),
                QStringList{QStringLiteral("--help")} + args);
  // waitForFinished is false after 30 seconds and also when the program could not be started. The
  // exit code is read only once the program has ended.
  if (!program.waitForFinished(30000) || program.exitCode() != 0)
    return QStringLiteral("(no answer)");
  // The bytes are decoded with this process's locale encoding. That fits because the callers hand
  // the child the same environment.
  return QString::fromLocal8Bit(program.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0);
}

class LanguageTest : public ::testing::Test {
protected:
  // The language is worked out once for all tests, from the system's UI languages. The
  // translations have to be installed before a test builds a window, as the tests read the
  // captions right after construction.
  static void SetUpTestSuite() {
    language = LanguageInUse(QString(), QLocale::system().uiLanguages());
    ASSERT_TRUE(InstallTranslations(language,
                                    TranslationsFolder(QString::fromStdString(BinDir().string()))));
  }
  static void TearDownTestSuite() {
    // A translator leaves the application as it is freed.
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
  }
  static QString language;
};

// Filled before the first test runs; the tests use it as the key into the tables of expected
// strings.
QString LanguageTest::language;

} // namespace

TEST_F(LanguageTest, TheEnvironmentsLanguageIsInUse) {
  // The other tests only check the captions against the language found. This one checks the
  // finding itself against a value from outside, so it fails when the program is run by hand
  // without the variable.
  const QString wanted = qEnvironmentVariable("ROVANTA_TEST_LANGUAGE");
  ASSERT_FALSE(wanted.isEmpty()) << "CTest names the language it runs the test in";
  EXPECT_EQ(language, wanted);
}

TEST_F(LanguageTest, PreferencesShowTheirCaptionsInTheLanguage) {
  const TExpected& e = Expected(language);
  TTempDir dir;
  // A settings file in a folder of the test's own keeps the choice stored by the user of this
  // machine out of the result.
  TfmPreferences preferences(QString::fromStdString((dir.path() / "kxConfig.ini").string()));
  EXPECT_EQ(preferences.windowTitle(), e.preferencesTitle);
  auto* form = preferences.findChild<QFormLayout*>();
  ASSERT_TRUE(form);
  // The label is found through the field it belongs to, not by name, so the check also proves that
  // the two share a row of the form. The cast gives null when the row has no label.
  auto* label = qobject_cast<QLabel*>(form->labelForField(preferences.cbLanguage));
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text(), e.languageLabel);
  auto* note = preferences.findChild<QLabel*>(QStringLiteral("lblLanguageNote"));
  ASSERT_TRUE(note);
  EXPECT_EQ(note->text(), e.languageNote);
  // The tests depend on the order of the combo's items: the system's choice at 0, German at 2,
  // French at 3.
  EXPECT_EQ(preferences.cbLanguage->itemText(0), e.systemChoice);
  // The languages keep their own names in every language.
  EXPECT_EQ(preferences.cbLanguage->itemText(2), QStringLiteral("Deutsch"));
  EXPECT_EQ(preferences.cbLanguage->itemText(3), QStringLiteral("Fran\u00e7ais"));
}

TEST_F(LanguageTest, MainWindowMenusSpeakTheLanguage) {
  const TExpectedMenus& e = ExpectedIn(expectedMenus, language);
  TTempDir dir;
  TfmMain main(QString::fromStdString(dir.str()));
  EXPECT_EQ(Texts(main.MainMenu1->actions()), e.titles);
  // The menu is looked up by its object name because its title differs from language to language.
  auto* vehicle = main.findChild<QMenu*>(QStringLiteral("Vehicle1"));
  ASSERT_TRUE(vehicle);
  EXPECT_EQ(Texts(vehicle->actions()), e.vehicle);
}

// The count of reminders not shown takes the plural form of the language (French counts one as
// singular, as German and English do, and two as plural).
TEST_F(LanguageTest, HomeCardSpeaksTheLanguage) {
  const TExpectedCard& e = ExpectedIn(expectedCards, language);
  TVehicleCard card{TVehicleRecord{}};
  QStringList captions;
  // The names must come in the order of the expected captions, since the collected list is
  // compared as a whole.
  for (const char* name :
       {"lblLastFillCaption", "lblLastYearCaption", "lblThisYearCaption", "lblRemindersCaption"}) {
    auto* label = card.findChild<QLabel*>(QLatin1String(name));
    ASSERT_TRUE(label) << name;
    captions << label->text();
  }
  for (const QPushButton* button : {card.btnFuel, card.btnService, card.btnCharts})
    captions << button->text();
  EXPECT_EQ(captions, e.captions);

  // The card has room for three reminders and then a line for the rest: 4 reminders leave 1 over,
  // 5 leave 2. A change in how many the card shows changes both counts here.
  for (const auto& [reminders, more] : {std::pair(4, e.oneMore), std::pair(5, e.twoMore)}) {
    TVehicleFigures figures;
    // Default reminders are enough, as only their number decides the last line. The figures carry
    // no fill-up either, which brings out the text for none.
    figures.reminders.resize(size_t(reminders));
    card.ShowFigures(figures, TodayDayNumber());
    EXPECT_EQ(card.lblLastFill->text(), e.noFillUp);
    // Calling back() on an empty vector is undefined, so the test stops here if no line was made.
    ASSERT_FALSE(card.reminderLines.empty());
    EXPECT_EQ(card.reminderLines.back()->text(), more) << reminders << " reminders";
  }
}

TEST_F(LanguageTest, WelcomeGuideShowsItsHeadingInTheLanguage) {
  // Declared before the guide, which gets a pointer to it, so that the container is destroyed
  // after the guide.
  TSlideContainer container;
  TfmWelcome welcome(&container);
  EXPECT_EQ(welcome.pnlCaption->Caption(), Expected(language).welcome);
}

TEST_F(LanguageTest, QtsOwnFileDialogSpeaksTheLanguage) {
  QFileDialog dialog;
  // A native dialog has no Qt label to look at. The option makes Qt build its own widgets, whose
  // texts come from Qt's translation; "lookInLabel" is a name from inside Qt.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
  ASSERT_TRUE(lookIn);
  EXPECT_EQ(lookIn->text(), Expected(language).lookIn);
}

TEST_F(LanguageTest, HelpOnTheTerminalFollowsTheEnvironmentUnlessAPreferenceIsKept) {
  TTempDir dir;
  const QString data = QString::fromStdString(dir.str());
  const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // First without a stored preference: the data folder is new, so the language has to come from
  // the environment handed on.
  EXPECT_EQ(FirstLineOfHelp({QStringLiteral("--data"), data}, env),
            Expected(language).helpFirstLine);

  // The preference of the data folder wins over the environment, whichever that is.
  const QString other =
      language == QLatin1String("fr") ? QStringLiteral("de") : QStringLiteral("fr");
  // The other language differs from the one in use: French is tried against German, and German or
  // English against French. An answer in it can therefore come only from the stored preference.
  StoreLanguagePreference(SettingsFileIn(data), other);
  EXPECT_EQ(FirstLineOfHelp({QStringLiteral("--data"), data}, env), Expected(other).helpFirstLine);
  // English needs a check of its own. Under a German or French environment it must still win, and
  // under an English one it must replace the French stored just before.
  StoreLanguagePreference(SettingsFileIn(data), QStringLiteral("en"));
  EXPECT_EQ(FirstLineOfHelp({QStringLiteral("--data"), data}, env), Expected("en").helpFirstLine);
}

TEST_F(LanguageTest, F1OnTheLanguageFieldOpensItsTopicInTheHelpOfTheLanguage) {
  THelp::SetHelpFile(QString::fromStdString((BinDir() / "Rovanta.hlp").string()));
  THelp::SetLanguage(language);
  TTempDir dir;
  TfmPreferences preferences(QString::fromStdString((dir.path() / "kxConfig.ini").string()));
  preferences.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&preferences));
  preferences.activateWindow();
  preferences.cbLanguage->setFocus(Qt::TabFocusReason);
  // The key goes straight to the combo box, so the test covers the way from that control to its
  // help topic.
  QTest::keyClick(preferences.cbLanguage, Qt::Key_F1);
  THelpViewer* help = THelp::Viewer();
  ASSERT_TRUE(help);
  // The context number is the same in every language; only the title of the topic depends on the
  // help of the language.
  EXPECT_EQ(help->CurrentContext(), 141);
  EXPECT_EQ(help->CurrentTitle(), Expected(language).languageTopic);
  // THelp keeps the viewer, the file and the language for the whole process, so they are put back
  // for the tests that follow.
  THelp::CloseViewer();
  THelp::SetHelpFile(QString());
  THelp::SetLanguage(QString());
}
