#include "platform/program_win32.h"

#ifdef _WIN32

#include <windows.h>

#include <filesystem>

namespace platform::win32 {
namespace {

std::wstring command_interpreter()
{
    std::wstring folder(MAX_PATH, L'\0');
    folder.resize(GetSystemDirectoryW(folder.data(), MAX_PATH));
    return folder + L"\\cmd.exe";
}

} // namespace

std::error_code start_script(const std::wstring& script_path)
{
    // cmd.exe cannot stand in a network folder without a drive letter, and would not find the script.
    if (script_path.starts_with(L"\\\\"))
        return std::make_error_code(std::errc::not_supported);

    // By its bare name, because cmd.exe would interpret a "&" or "%" in the folder's.
    const std::filesystem::path script(script_path);
    std::wstring command_line = L"cmd.exe /c " + script.filename().native();

    STARTUPINFOW start_up{};
    start_up.cb = sizeof(start_up);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(command_interpreter().c_str(), command_line.data(), nullptr, nullptr, FALSE,
                        CREATE_NO_WINDOW, nullptr, script.parent_path().c_str(), &start_up, &process))
        return {static_cast<int>(GetLastError()), std::system_category()};

    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return {};
}

} // namespace platform::win32

#endif
