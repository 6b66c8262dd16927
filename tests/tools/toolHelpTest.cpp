// The tools' --help in the language of their environment: a script run by a German or French user
// explains itself in that language, while the options stay spelt as they are typed.
#include "common/toolRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>
#include <string>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The language variables for one run, put back afterwards: the tools pick their language from
// LANGUAGE and LANG as a shell would hand them over.
class TLanguageEnvironment {
public:
  TLanguageEnvironment(const char* language, const char* locale) {
    for (const char* name : kNames) {
      saved.append(qgetenv(name));
      wasSet.append(qEnvironmentVariableIsSet(name));
    }
    qputenv("LANGUAGE", language);
    qputenv("LANG", locale);
    qputenv("LC_ALL", locale);
  }
  ~TLanguageEnvironment() {
    for (int i = 0; i < 3; ++i)
      if (wasSet[i])
        qputenv(kNames[i], saved[i]);
      else
        qunsetenv(kNames[i]);
  }
  TLanguageEnvironment(const TLanguageEnvironment&) = delete;
  TLanguageEnvironment& operator=(const TLanguageEnvironment&) = delete;

private:
  static constexpr const char* kNames[3] = {"LANGUAGE", "LANG", "LC_ALL"};
  QList<QByteArray> saved;
  QList<bool> wasSet;
};

TEST(ToolHelp, ExplainsItselfInTheLanguageOfItsEnvironment) {
  const struct {
    const char* tool;
    const char* language;
    const char* locale;
    const char* explains;   // a line of the explanation in that language
    const char* notEnglish; // the English of it, which must then be gone; null for English
    const char* option;     // an option as it is typed, in every language
  } cases[] = {
      {"rovanta-csv", "en", "en_US.UTF-8", "import  reads the files", nullptr,
       "--date-order ORDER"},
      {"rovanta-csv", "de", "de_DE.UTF-8", "import  liest die Dateien", "import  reads the files",
       "--date-order ORDER"},
      {"rovanta-csv", "fr", "fr_FR.UTF-8", "import  lit les fichiers", "import  reads the files",
       "--date-order ORDER"},
      {"rovanta-report", "en", "en_US.UTF-8", "Writes one of the program's reports", nullptr,
       "--sections WHICH"},
      {"rovanta-report", "de", "de_DE.UTF-8", "Schreibt einen der Berichte des Programms",
       "Writes one of the program's reports", "--sections WHICH"},
      {"rovanta-report", "fr", "fr_FR.UTF-8", "Écrit l'un des rapports du programme",
       "Writes one of the program's reports", "--sections WHICH"},
      {"rovanta-sample", "en", "en_US.UTF-8", "Fills the data folder DIR", nullptr,
       "--fuel-first-vehicle M1"},
      {"rovanta-sample", "de", "de_DE.UTF-8", "Füllt den Datenordner DIR",
       "Fills the data folder DIR", "--fuel-first-vehicle M1"},
      {"rovanta-sample", "fr", "fr_FR.UTF-8", "Remplit le dossier de données DIR",
       "Fills the data folder DIR", "--fuel-first-vehicle M1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.tool) + " " + c.locale);
    const TLanguageEnvironment environment(c.language, c.locale);
    const rovanta::test::TToolRun run = rovanta::test::RunProgram(c.tool, {"--help"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr(c.explains));
    if (c.notEnglish)
      EXPECT_THAT(run.out, Not(HasSubstr(c.notEnglish)));
    EXPECT_THAT(run.out, HasSubstr(c.option));
  }
}

TEST(ToolHelp, AMistypedCommandLineIsExplainedInTheLanguageToo) {
  const TLanguageEnvironment environment("de", "de_DE.UTF-8");
  const rovanta::test::TToolRun run = rovanta::test::RunProgram("rovanta-csv", {"import"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.err, HasSubstr("rovanta-csv: --data DIR fehlt"));
  EXPECT_THAT(run.err, HasSubstr("Mehr mit „rovanta-csv --help“."));
}

} // namespace
