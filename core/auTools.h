// Small routines shared by the windows.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <string_view>

namespace ff2 {
class TTable;
}
class TfmTables;

// The text with every "-" removed. Zip codes and telephone numbers are stored with the dashes of
// their picture fields; the fields put their own literals back, so the stored ones must go first.
QString StripDashes(const QString& text);
std::string StripDashes(std::string_view text);

// The text on one line: each line break (CR, LF or CR LF) becomes a space. For texts that a report
// prints on a single line, such as notes.
QString SingleLine(const QString& text);

// Puts a table back on its key index ("InternalID") without a range, if it is open.
void RestoreKeyIndex(ff2::TTable& table);

// The data module; an ERovanta when it does not exist (nothing can be read or written then).
TfmTables& RequireTables();

// Runs a step on every exit of a scope, errors included. What the step itself throws is dropped:
// it runs while an error may already be on its way to the user.
class TAtExit {
public:
  explicit TAtExit(std::function<void()> step) : atExit(std::move(step)) {}
  ~TAtExit();
  TAtExit(const TAtExit&) = delete;
  TAtExit& operator=(const TAtExit&) = delete;

private:
  std::function<void()> atExit;
};

// Switches a table to an index for the length of a scope and puts it back on its key index
// ("InternalID") on every exit: a caller that walks a table by another index leaves it as every
// other caller expects to find it.
class TIndexScope {
public:
  TIndexScope(ff2::TTable& table, const char* index);
  ~TIndexScope();
  TIndexScope(const TIndexScope&) = delete;
  TIndexScope& operator=(const TIndexScope&) = delete;

private:
  ff2::TTable& table;
};
