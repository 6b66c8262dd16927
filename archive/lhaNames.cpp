/*
 * Decides which names a pattern selects and converts between paths and stored names.
 * LhaNameMatches brings both sides to one form, requires equal folders, then matches base and
 * extension separately.
 */
#include "archive/lhaNames.h"

#include "archive/lhaFiles.h"

#include <cctype>

using namespace lhafiles;

namespace {

// One part of a name (base or extension) against the same part of a pattern.
bool PartMatches(const std::string& x, const std::string& p) {
  if (p == "*" || p == ".*" || (p.empty() && x.empty()))
    return true;
  // Only the text before a star counts: "ab*" accepts "abc" and "ab". Without a star the lengths
  // must agree, so "?" stands for exactly one character.
  auto star = p.find('*');
  std::size_t compared;
  if (star != std::string::npos && star >= 1) {
    compared = star;
  } else {
    if (x.size() != p.size())
      return false;
    compared = p.size();
  }
  if (x.size() < compared)
    return false;
  for (std::size_t i = 0; i < compared; ++i)
    if (p[i] != '?' && p[i] != x[i])
      return false;
  return true;
}

void SplitBaseExt(const std::string& s, std::string& base, std::string& ext, const char* noExt) {
  // The extension keeps its dot, so "a.b.c" splits into "a.b" and ".c".
  auto dot = s.find_last_of('.');
  if (dot == std::string::npos) {
    base = s;
    ext = noExt;
  } else {
    base = s.substr(0, dot);
    ext = s.substr(dot);
  }
}

} // namespace

bool LhaNameMatches(const std::string& name, const std::string& pattern) {
  std::string n = LowerCase(ToPathSeparators(name));
  std::string p = LowerCase(ToPathSeparators(pattern));
  if (FolderPart(n) != FolderPart(p))
    return false;
  std::string nBase, nExt, pBase, pExt;
  // The defaults differ on purpose: pattern "readme" also selects "readme.txt", while pattern
  // "readme." selects only a name with no extension.
  SplitBaseExt(NamePart(n), nBase, nExt, ".");
  SplitBaseExt(NamePart(p), pBase, pExt, "*");
  return PartMatches(nBase, pBase) && PartMatches(nExt, pExt);
}

namespace lhanames {

bool EndsWithIgnoreCase(const std::string& s, const std::string& tail) {
  // The size test comes first, as the subtraction would wrap for a shorter s.
  return s.size() >= tail.size() && LowerCase(s.substr(s.size() - tail.size())) == LowerCase(tail);
}

bool StartsWithIgnoreCase(const std::string& s, const std::string& head) {
  return s.size() >= head.size() && LowerCase(s.substr(0, head.size())) == LowerCase(head);
}

bool IsUnsafeEntryName(const std::string& name) {
  // A zero byte would cut the name short in system calls that take C strings.
  if (name.empty() || name.find('\0') != std::string::npos)
    return true;
  if (name[0] == '\\' || name[0] == '/')
    return true;
  if (name.size() >= 2 && name[1] == ':')
    return true;
  std::size_t start = 0;
  // Both separators split the name, and only a whole part equal to ".." counts: "a/../b" is
  // refused, "a..b" is not.
  while (start <= name.size()) {
    auto end = name.find_first_of("\\/", start);
    if (end == std::string::npos)
      end = name.size();
    if (name.compare(start, end - start, "..") == 0 && end - start == 2)
      return true;
    start = end + 1;
  }
  return false;
}

void NormaliseStoredName(std::string& name, bool upperCase) {
  // Separators are unified first so that the strip below sees one kind. "C:/docs/a.txt" becomes
  // "docs\a.txt".
  name = ToStoredSeparators(name);
  if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0])))
    name.erase(0, 2);
  // A path from the root has no drive here; its leading separators go the same way.
  std::size_t lead = 0;
  while (lead < name.size() && name[lead] == '\\')
    ++lead;
  name.erase(0, lead);
  if (upperCase)
    name = UpperCase(name);
}

} // namespace lhanames
