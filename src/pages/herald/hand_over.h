#pragma once

#include <QString>

namespace herald {

/// Where the new executable waits for the hand-over: beside the running one.
QString temp_exe_path();

/// Writes and starts the script that installs the new executable once this program has ended. Throws
/// `platform::Error`.
void hand_over();

} // namespace herald
