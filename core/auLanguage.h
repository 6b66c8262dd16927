// The language of the interface: the person's choice in the preferences, else the system's
// (LANGUAGE, LANG), else English. The programs install Qt's own translations and ours for it
// before any text is made; numbers and dates follow the locale (LC_*) whatever the language.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// A language the interface is shipped in, named in its own words ("Deutsch") for the choice.
struct TInterfaceLanguage {
  QString code; // as the translation files name it: "de", "pt_BR"; "en" for the source texts
  QString name;
};

// English first, then the translated languages.
const std::vector<TInterfaceLanguage>& InterfaceLanguages();

// The shipped language of code, or "en" for English; empty when code names none of them.
// "de_AT", "de-CH" and "pt" are their language's; "pt_PT" reads as Brazilian Portuguese, the
// nearest we have.
QString ShippedLanguage(const QString& code);

// The language in use: preference when it names a shipped language, else the first of the
// system's languages (as QLocale::uiLanguages lists them, most wanted first) that is shipped or
// English, else English.
QString LanguageInUse(const QString& preference, const QStringList& systemLanguages);

// The language in use for the program whose settings file this is: its preference
// (LanguagePreference, core/auSettings.h), else the system's.
QString LanguageInUseFor(const QString& settingsPath);

// Where the translation files are: "translations" beside the program (a build), else
// "<prefix>/share/rovanta/translations" for a program in "<prefix>/bin".
QString TranslationsFolder(const QString& programFolder);

// Installs on the application Qt's own translation (qtbase_<language>.qm from Qt's translations
// folder) and ours from folder, for a language of LanguageInUse. A file that is missing leaves its
// texts in English; false when ours could not be loaded. English needs nothing and answers true.
bool InstallTranslations(const QString& language, const QString& folder);
