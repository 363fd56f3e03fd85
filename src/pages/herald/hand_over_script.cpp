#include "herald/hand_over_script.h"

#include <vector>

namespace herald {
namespace {

/// Between quotes only "%" keeps a meaning, and a Windows path cannot hold a quote.
std::string batch_path(const std::string& path)
{
    std::string text;
    for (const char character : path) {
        if (character == '%')
            text += '%';
        text += character == '/' ? '\\' : character;
    }
    return '"' + text + '"';
}

} // namespace

std::string hand_over_script(const ScriptPaths& paths)
{
    const std::string current_exe = batch_path(paths.current_exe);
    const std::string temp_exe = batch_path(paths.temp_exe);
    const std::string log_path = batch_path(paths.log_path);
    const std::string to_log = " >> " + log_path;

    // ping is the pause: timeout.exe refuses to run without a console to read from.
    const std::vector<std::string> lines{
        "@echo off",
        "chcp 65001 >nul",
        "echo [START] Starting update process... > " + log_path,
        "echo [INFO] Current EXE: " + current_exe + to_log,
        "echo [INFO] New EXE (temp): " + temp_exe + to_log,
        "ping 127.0.0.1 -n 5 >nul",
        "set attempts=0",

        ":retry_move",
        "if not exist " + temp_exe + " goto give_up",
        "set /a attempts+=1",
        "echo [TRY] Renaming new file..." + to_log,
        "move /y " + temp_exe + ' ' + current_exe + to_log + " 2>&1",
        "if not exist " + temp_exe + " goto replaced",
        "if %attempts% geq 30 goto give_up",
        "echo [WARN] File is locked by system. Waiting 2 seconds..." + to_log,
        "ping 127.0.0.1 -n 3 >nul",
        "goto retry_move",

        ":give_up",
        "echo [ERROR] The update was not installed. Starting old app via Explorer..." + to_log,
        "goto start_app",

        ":replaced",
        "echo [SUCCESS] Old file replaced!" + to_log,
        "echo [INFO] Starting new app via Explorer..." + to_log,

        ":start_app",
        "explorer.exe " + current_exe,
        "echo [DONE] Script finished. Self-destructing..." + to_log,
        "del \"%~f0\"",
    };

    std::string script;
    for (const std::string& line : lines)
        script += line + "\r\n";
    return script;
}

} // namespace herald
