#pragma once

#include <string>

/// Free of Qt, so that scripts/test-windows can build it and run what it writes.
namespace herald {

/// Full paths in UTF-8, with either kind of separator.
struct ScriptPaths {
    std::string current_exe;
    std::string temp_exe;
    std::string log_path;
};

/// The batch script that moves the new executable over the old one, starts whichever is there then, and
/// deletes itself. At no moment is there no executable.
std::string hand_over_script(const ScriptPaths& paths);

} // namespace herald
