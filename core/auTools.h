// Small routines shared by the windows.
#pragma once

#include <QString>
#include <string>
#include <string_view>

// The text with every "-" removed. Zip codes and telephone numbers are stored with the dashes of
// their picture fields; the fields put their own literals back, so the stored ones must go first.
QString StripDashes(const QString& text);
std::string StripDashes(std::string_view text);
