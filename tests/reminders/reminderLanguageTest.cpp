// The reminder editor and the due texts in the language of the interface: what a German, a French
// and an American user reads, with that language's translations installed and its locale set.
#include "common/localeScope.h"
#include "core/auFormats.h"
#include "core/auLanguage.h"
#include "core/auUnits.h"
#include "reminders/auReminderDue.h"
#include "reminders/auReminders.h"
#include "reminders/audlgedreminder.h"
#include "reminders/reminderTestData.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

using rovanta::test::TLocaleScope;
using rovanta::test::TReminderDataTest;

class ReminderLanguage : public TReminderDataTest {
protected:
  void TearDown() override {
    // A translator leaves the application as it is freed: the next test starts in English.
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
    TReminderDataTest::TearDown();
  }
};

struct TLanguageCase {
  const char* language;
  QLocale locale;
  const char* title;
  const char* vehicle;
  const char* showDate;
  const char* repeat;
  const char* ahead;
  const char* reminder;
  const char* save;
  const char* cancel;
  const char* help;
  const char* noVehicle;
  const char* coming; // a reminder five days before its date
  const char* every;  // one that repeats every 6 months
};

const TLanguageCase kCases[] = {
    {"en", QLocale(QLocale::English, QLocale::UnitedStates), "Add/Edit Reminder", "Select Vehicle",
     "Show Date", "&Repeat Every", "Show &Ahead", "Reminder", "&Save", "&Cancel", "&Help",
     "You must select a Vehicle", "coming in 5 days", "every 6 months"},
    {"de", QLocale(QLocale::German, QLocale::Germany), "Erinnerung hinzufügen/bearbeiten",
     "Fahrzeug auswählen", "Fällig am", "&Wiederholen alle", "&Vorab anzeigen", "Erinnerung",
     "&Speichern", "&Abbrechen", "&Hilfe", "Sie müssen ein Fahrzeug auswählen", "noch 5 Tage",
     "alle 6 Monate"},
    {"fr", QLocale(QLocale::French, QLocale::France), "Ajouter/modifier un rappel",
     "Sélectionner un véhicule", "Échéance", "&Répéter tous les", "Afficher à l'a&vance", "Rappel",
     "&Enregistrer", "A&nnuler", "&Aide", "Vous devez sélectionner un véhicule", "dans 5 jours",
     "tous les 6 mois"},
};

TEST_F(ReminderLanguage, TheEditorAndTheDueTextsSpeakTheLanguageOfTheInterface) {
  const int32_t today = TodayDayNumber();
  for (const TLanguageCase& c : kCases) {
    SCOPED_TRACE(c.language);
    ASSERT_TRUE(InstallTranslations(QString::fromLatin1(c.language),
                                    TranslationsFolder(QCoreApplication::applicationDirPath())));
    TLocaleScope locale(c.locale);
    {
      tables->ClearBuffers();
      TdlgEditReminders dialog;
      dialog.FillFromBuffer();
      dialog.show();
      EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.title));
      EXPECT_EQ(dialog.lblVehicle->text(), QString::fromUtf8(c.vehicle));
      EXPECT_EQ(dialog.lblShowDate->text(), QString::fromUtf8(c.showDate));
      EXPECT_EQ(dialog.lblRepeat->text(), QString::fromUtf8(c.repeat));
      EXPECT_EQ(dialog.lblLead->text(), QString::fromUtf8(c.ahead));
      EXPECT_EQ(dialog.lblReminder->text(), QString::fromUtf8(c.reminder));
      EXPECT_EQ(dialog.btnSave->text(), QString::fromUtf8(c.save));
      EXPECT_EQ(dialog.btnUndo->text(), QString::fromUtf8(c.cancel));
      EXPECT_EQ(dialog.btnHelp->text(), QString::fromUtf8(c.help));
      // The longer words still fit their buttons, icon and all.
      for (const QPushButton* button : {dialog.btnSave, dialog.btnUndo, dialog.btnHelp})
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
      // Saved without a vehicle, the dialog says why in the same language.
      QTest::mouseClick(dialog.btnSave, Qt::LeftButton);
      ASSERT_FALSE(dialogs.Errors().isEmpty());
      EXPECT_EQ(dialogs.Errors().back(), QString::fromUtf8(c.noVehicle));
    }
    {
      // The list's column of buttons widens for the longer captions rather than cut them.
      TfmReminders list;
      list.resize(640, 400);
      list.show();
      for (const QPushButton* button : list.findChildren<QPushButton*>())
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
    }
    TReminderRecord coming;
    coming.ShowDate = today + 5;
    coming.LeadDays = 7;
    EXPECT_EQ(DueMark(coming, DueStatus(coming, today, 0), TUnits{}), QString::fromUtf8(c.coming));
    TReminderRecord repeating;
    repeating.IntervalMonths = 6;
    EXPECT_EQ(RepeatText(repeating, TUnits{}), QString::fromUtf8(c.every));
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
  }
}

} // namespace
