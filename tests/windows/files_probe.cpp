// Tells, for a file that a viewer holds open and for what is not such a file, whether it is held open.

#include "platform/files_win32.h"

#include <windows.h>

#include <fstream>
#include <iostream>

namespace {

const char* held(const wchar_t* path)
{
    return platform::win32::is_held_open(path) ? "yes" : "no";
}

} // namespace

int main()
{
    std::ofstream("viewed.pdf") << "%PDF";
    std::ofstream("shared.pdf") << "%PDF";
    CreateDirectoryW(L"folder.pdf", nullptr);

    // As a viewer opens what it shows: others may read it, but neither change nor replace it.
    const HANDLE viewer = CreateFileW(L"viewed.pdf", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    const HANDLE sharing =
        CreateFileW(L"shared.pdf", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    std::cout << "viewed=" << held(L"viewed.pdf") << " shared=" << held(L"shared.pdf")
              << " folder=" << held(L"folder.pdf") << " missing=" << held(L"missing.pdf");
    CloseHandle(viewer);
    CloseHandle(sharing);
    std::cout << " closed=" << held(L"viewed.pdf");
}
