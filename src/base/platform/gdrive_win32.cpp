#include "platform/gdrive_win32.h"

#ifdef _WIN32

#include <windows.h>

#include <array>

namespace platform::win32 {
namespace {

constexpr DWORD kBufferLength = 1024;

/// Empty for a drive that cannot be read.
std::wstring volume_label(const std::wstring& root)
{
    // Or an empty card reader would have Windows ask the user for a disk.
    DWORD error_mode = 0;
    SetThreadErrorMode(SEM_FAILCRITICALERRORS, &error_mode);
    std::array<wchar_t, kBufferLength> label{};
    GetVolumeInformationW(root.c_str(), label.data(), kBufferLength, nullptr, nullptr, nullptr, nullptr, 0);
    SetThreadErrorMode(error_mode, nullptr);
    return label.data();
}

bool exists_once_expanded(const wchar_t* pattern)
{
    std::array<wchar_t, kBufferLength> path{};
    return ExpandEnvironmentStringsW(pattern, path.data(), kBufferLength) <= kBufferLength
           && GetFileAttributesW(path.data()) != INVALID_FILE_ATTRIBUTES;
}

} // namespace

std::optional<std::wstring> find_gdrive_root()
{
    const DWORD present = GetLogicalDrives();
    for (wchar_t letter = L'A'; letter <= L'Z'; ++letter) {
        const std::wstring root{letter, L':', L'\\'};
        if ((present >> (letter - L'A') & 1)
            && volume_label(root).find(L"Google Drive") != std::wstring::npos)
            return root;
    }
    return std::nullopt;
}

bool has_gdrive_client()
{
    return exists_once_expanded(LR"(%PROGRAMFILES%\Google\Drive File Stream\GoogleDriveFS.exe)")
           || exists_once_expanded(LR"(%PROGRAMFILES(X86)%\Google\Drive\googledrivesync.exe)");
}

} // namespace platform::win32

#endif
