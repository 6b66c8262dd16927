// Small routines shared by the windows.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <string_view>

// The text with every "-" removed. Zip codes and telephone numbers are stored with the dashes of
// their picture fields; the fields put their own literals back, so the stored ones must go first.
QString StripDashes(const QString& text);
std::string StripDashes(std::string_view text);

// The text on one line: each line break (CR, LF or CR LF) becomes a space. For texts that a report
// prints on a single line, such as notes.
QString SingleLine(const QString& text);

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
