#include "platform/files_win32.h"

#ifdef _WIN32

#include <windows.h>

namespace platform::win32 {

bool is_held_open(const std::wstring& path)
{
    // Replacing a file takes the right to delete it, which a program that opened it without sharing that
    // withholds from everyone else.
    const HANDLE file =
        CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION;
    CloseHandle(file);
    return false;
}

} // namespace platform::win32

#endif
