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
