#pragma once

#include <string>

/// The Windows side of "files.h". It is free of Qt so that scripts/test-windows can build and run it.
namespace platform::win32 {

/// Another program has the file open and does not let it be replaced.
bool is_held_open(const std::wstring& path);

} // namespace platform::win32
