/*
 * Cleans dashes and line breaks out of texts, and runs a scope's closing step from a destructor.
 */
#include "core/auTools.h"

#include <algorithm>

QString StripDashes(const QString& text) {
  QString result = text;
  result.remove(QLatin1Char('-'));
  return result;
}

std::string StripDashes(std::string_view text) {
  std::string result(text);
  // '-' is a single byte that never occurs inside a multi-byte UTF-8 character.
  result.erase(std::remove(result.begin(), result.end(), '-'), result.end());
  return result;
}

QString SingleLine(const QString& text) {
  QString line = text;
  // CR LF is replaced first, since otherwise the pair would leave two spaces.
  line.replace(QLatin1String("\r\n"), QLatin1String(" "));
  line.replace(QLatin1Char('\r'), QLatin1Char(' '));
  line.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return line;
}

TAtExit::~TAtExit() {
  // An exception that left this destructor would end the program.
  try {
    if (atExit)
      atExit();
  } catch (...) {
  }
}
