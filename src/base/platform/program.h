#pragma once

#include <QString>

/// What the program needs to have itself replaced.
namespace platform {

/// The full path of the running executable.
QString running_executable();

/// Starts a Windows batch script without a window and does not wait for it. Throws `Error` when it cannot be
/// started, which on other systems is always.
void start_script(const QString& script_path);

} // namespace platform
