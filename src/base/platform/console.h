#pragma once

#include <QString>

namespace platform {

/// Writes one diagnostic line to the standard output, from any thread.
void print_line(const QString& line);

} // namespace platform
