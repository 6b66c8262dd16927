/*
 * Picks the interface language and installs its translations. A stored preference is taken only if
 * it is exactly a shipped code, while the system's language tags are first reduced to one by
 * ShippedLanguage. The resulting code then forms the names of the translation files to load.
 */
#include "core/auLanguage.h"

#include "core/auSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

const std::vector<TInterfaceLanguage>& InterfaceLanguages() {
  // The codes are matched exactly and become part of file names, so a new entry needs a file named
  // with the same code.
  static const std::vector<TInterfaceLanguage> languages = {
      {QStringLiteral("en"), QStringLiteral("English")},
      {QStringLiteral("de"), QStringLiteral("Deutsch")},
      {QStringLiteral("fr"), QStringLiteral("Fran\u00e7ais")},
      {QStringLiteral("es"), QStringLiteral("Espa\u00f1ol")},
      {QStringLiteral("it"), QStringLiteral("Italiano")},
      {QStringLiteral("nl"), QStringLiteral("Nederlands")},
      {QStringLiteral("pt_BR"), QStringLiteral("Portugu\u00eas (Brasil)")},
  };
  return languages;
}

QString ShippedLanguage(const QString& code) {
  // "de-DE", "de_DE.UTF-8", "de_DE@euro": only the language counts, and for Portuguese whether
  // it is Brazil's.
  QString tag = code.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
  tag.replace(QLatin1Char('-'), QLatin1Char('_'));
  // "de_DE.UTF-8" has become "de_DE" by here and gives "de"; a tag such as "C" matches nothing and
  // gives an empty answer.
  const QString language = tag.section(QLatin1Char('_'), 0, 0).toLower();
  // Handled apart because the list holds "pt_BR", which the bare language "pt" would not equal.
  if (language == QLatin1String("pt"))
    return QStringLiteral("pt_BR");
  for (const TInterfaceLanguage& shipped : InterfaceLanguages())
    if (shipped.code == language)
      return shipped.code;
  return QString();
}

QString LanguageInUse(const QString& preference, const QStringList& systemLanguages) {
  // A preference is stored as one of our codes; anything else (a hand-edited file) is no choice.
  for (const TInterfaceLanguage& shipped : InterfaceLanguages())
    if (shipped.code == preference)
      return preference;
  // English is in the list too, so it ends the search: "sv", "en_GB", "de" gives "en", not "de".
  for (const QString& wanted : systemLanguages) {
    const QString shipped = ShippedLanguage(wanted);
    if (!shipped.isEmpty())
      return shipped;
  }
  return QStringLiteral("en");
}

QString LanguageInUseFor(const QString& settingsPath) {
  return LanguageInUse(LanguagePreference(settingsPath), QLocale::system().uiLanguages());
}

QString TranslationsFolder(const QString& programFolder) {
  const QDir program(programFolder);
  const QString beside = program.absoluteFilePath(QStringLiteral("translations"));
  if (QFileInfo(beside).isDir())
    return QDir::cleanPath(beside);
  // This folder is not checked; if it is missing, loading from it fails later. "/usr/bin" gives
  // "/usr/share/rovanta/translations".
  return QDir::cleanPath(program.absoluteFilePath(QStringLiteral("../share/rovanta/translations")));
}

namespace {

bool Install(const QString& file, const QString& folder) {
  // Installing does not pass ownership, so the application is made the parent and keeps the
  // translator alive after this returns.
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(file, folder) && QCoreApplication::installTranslator(translator))
    return true;
  delete translator;
  return false;
}

} // namespace

bool InstallTranslations(const QString& language, const QString& folder) {
  if (language == QLatin1String("en"))
    return true;
  if (ShippedLanguage(language) != language)
    return false;
  // The result is ignored, as a missing Qt file only leaves Qt's own texts in English. Ours goes
  // in second because Qt searches the latest installed translator first.
  Install(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  return Install(QStringLiteral("rovanta_") + language, folder);
}
