// The language of the interface: the preference, else the first of the system's languages that
// is shipped or English; where the translation files are looked for; the preference kept in the
// settings file beside the units.
#include "common/testSupport.h"
#include "core/auLanguage.h"
#include "core/auSettings.h"

#include <QDir>
#include <gtest/gtest.h>

using rovanta::test::TTempDir;

TEST(Language, PreferenceElseFirstSystemLanguageShippedOrEnglish) {
  struct Case {
    const char* preference;
    QStringList system;
    const char* expected;
  };
  const Case cases[] = {
      {"", {"de-DE", "de"}, "de"},
      {"", {"de-AT"}, "de"},
      {"", {"fr-CA", "en-US"}, "fr"},
      {"", {"nl_BE.UTF-8"}, "nl"},
      {"", {"de_DE@euro"}, "de"},
      {"", {"pt-BR"}, "pt_BR"},
      // The only Portuguese there is, rather than English.
      {"", {"pt-PT"}, "pt_BR"},
      // Languages not shipped are passed over, in the order the person wants them.
      {"", {"ja-JP", "it-IT", "fr-FR"}, "it"},
      // English wanted before a shipped language is English.
      {"", {"en-GB", "de-DE"}, "en"},
      {"", {"ja-JP", "zh-CN"}, "en"},
      {"", {"C"}, "en"},
      {"", {}, "en"},
      {"es", {"de-DE"}, "es"},
      {"en", {"de-DE"}, "en"},
      {"pt_BR", {}, "pt_BR"},
      // A value no shipped language has (a settings file edited by hand) is no preference.
      {"klingon", {"de-DE"}, "de"},
      {"de-DE", {"fr-FR"}, "fr"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LanguageInUse(QString::fromLatin1(c.preference), c.system),
              QString::fromLatin1(c.expected))
        << c.preference << " / " << c.system.join(QLatin1Char(' ')).toStdString();
}

TEST(Language, EveryLanguageIsNamedInItsOwnWordsOnce) {
  QStringList codes;
  for (const TInterfaceLanguage& language : InterfaceLanguages()) {
    EXPECT_FALSE(language.name.isEmpty()) << language.code.toStdString();
    EXPECT_FALSE(codes.contains(language.code)) << language.code.toStdString();
    EXPECT_EQ(ShippedLanguage(language.code), language.code);
    codes << language.code;
  }
  EXPECT_EQ(codes, QStringList({"en", "de", "fr", "es", "it", "nl", "pt_BR"}));
}

TEST(Language, TranslationsBesideTheProgramElseUnderShareRovanta) {
  TTempDir dir;
  const QString root = QString::fromStdString(dir.str());
  ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("usr/bin")));
  ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("build/bin/translations")));
  EXPECT_EQ(TranslationsFolder(root + QStringLiteral("/usr/bin")),
            root + QStringLiteral("/usr/share/rovanta/translations"));
  EXPECT_EQ(TranslationsFolder(root + QStringLiteral("/build/bin")),
            root + QStringLiteral("/build/bin/translations"));
}

TEST(Language, PreferenceIsKeptBesideTheUnits) {
  TTempDir dir;
  const QString settings = QString::fromStdString((dir.path() / "kxConfig.ini").string());
  EXPECT_EQ(LanguagePreference(settings), QString()) << "a new installation follows the system";
  TUnits units = NewVehicleUnits(settings);
  units.currency = QStringLiteral("EUR");
  StoreNewVehicleUnits(settings, units);
  StoreLanguagePreference(settings, QStringLiteral("fr"));
  EXPECT_EQ(LanguagePreference(settings), QStringLiteral("fr"));
  EXPECT_EQ(NewVehicleUnits(settings).currency, QStringLiteral("EUR"));
  StoreLanguagePreference(settings, QString());
  EXPECT_EQ(LanguagePreference(settings), QString());
}
