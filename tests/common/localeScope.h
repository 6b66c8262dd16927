// Runs a test's body in another locale and puts the one before back, also when the body fails.
#pragma once

#include <QLocale>

namespace rovanta::test {

class TLocaleScope {
public:
  explicit TLocaleScope(const QLocale& locale) : saved(QLocale()) { QLocale::setDefault(locale); }
  ~TLocaleScope() { QLocale::setDefault(saved); }
  TLocaleScope(const TLocaleScope&) = delete;
  TLocaleScope& operator=(const TLocaleScope&) = delete;

private:
  QLocale saved;
};

inline QLocale German() {
  return QLocale(QLocale::German, QLocale::Germany);
}
inline QLocale UsEnglish() {
  return QLocale(QLocale::English, QLocale::UnitedStates);
}

} // namespace rovanta::test
