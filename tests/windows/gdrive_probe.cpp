#include "platform/gdrive_win32.h"

#include <iostream>

int main()
{
    std::wcout << L"drive=" << platform::win32::find_gdrive_root().value_or(L"none") << L" client="
               << (platform::win32::has_gdrive_client() ? L"yes" : L"no");
}
