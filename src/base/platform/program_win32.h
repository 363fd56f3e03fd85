#pragma once

#include <string>
#include <system_error>

/// The Windows side of "program.h". It is free of Qt so that scripts/test-windows can build and run it.
namespace platform::win32 {

/// Takes a full path with backslashes, whose file name has no blank or special character.
std::error_code start_script(const std::wstring& script_path);

} // namespace platform::win32
