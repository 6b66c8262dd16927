// The rules for names in archives: which entries a name pattern selects, the form a path takes as
// a stored name, and which stored names may not become paths (they would leave the target folder).
#pragma once

#include <string>

// Does a file or entry name match a name pattern ("*" and "?" as in the rules of the archive)?
bool LhaNameMatches(const std::string& name, const std::string& pattern);

namespace lhanames {

bool EndsWithIgnoreCase(const std::string& s, const std::string& tail);
bool StartsWithIgnoreCase(const std::string& s, const std::string& head);

// Can an entry name be turned into a path below the target folder without leaving it?
bool IsUnsafeEntryName(const std::string& name);

// A path as a stored name: "\" between folders, no drive, nothing from the root; upper case when
// asked (always for the old archive type).
void NormaliseStoredName(std::string& name, bool upperCase);

} // namespace lhanames
