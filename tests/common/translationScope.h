// A language's translations installed on the application while a scope lasts, from
// build/bin/translations; the translators go again with the scope, so that the next test starts in
// English. English needs none and counts as installed.
#pragma once

#include "common/testSupport.h"
#include "core/auLanguage.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace rovanta::test {

class TTranslationScope {
public:
  explicit TTranslationScope(const QString& language)
      : installed(InstallTranslations(
            language, TranslationsFolder(QString::fromStdString(BinDir().string())))) {}
  ~TTranslationScope() { qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>()); }
  TTranslationScope(const TTranslationScope&) = delete;
  TTranslationScope& operator=(const TTranslationScope&) = delete;
  const bool installed;
};

} // namespace rovanta::test
