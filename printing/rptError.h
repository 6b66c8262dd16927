// An error of the report engine: a report that cannot be laid out, or a report file, web page, PDF
// or printout that cannot be read or written. Its message is what the user is shown, as with every
// other error of the program; the windows and tools show it the same way.
#pragma once

#include <QString>
#include <stdexcept>

class ERptError : public std::runtime_error {
public:
  explicit ERptError(const QString& message) : std::runtime_error(message.toStdString()) {}
};
