// A GUI test program run once more in another language of the interface: with
// ROVANTA_TEST_LANGUAGE set ("de", "fr", ...) the translations of that language are installed
// before the first test, from build/bin/translations, so that every window the tests walk is walked
// as a person of that language sees it. Unset, the program stays in English.
#pragma once

#include "core/auLanguage.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace rovanta::test {

class TTestLanguage : public ::testing::Environment {
public:
  void SetUp() override {
    const QString language = qEnvironmentVariable("ROVANTA_TEST_LANGUAGE");
    if (language.isEmpty() || language == QLatin1String("en"))
      return;
    ASSERT_TRUE(
        InstallTranslations(language, TranslationsFolder(QCoreApplication::applicationDirPath())))
        << "no translations for " << language.toStdString();
  }
};

// Registers the environment; include this header in one source file of the test program.
inline ::testing::Environment* const testLanguage =
    ::testing::AddGlobalTestEnvironment(new TTestLanguage);

} // namespace rovanta::test
