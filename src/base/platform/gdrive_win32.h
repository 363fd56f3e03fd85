#pragma once

#include <optional>
#include <string>

/// The Windows side of "gdrive.h". It is free of Qt so that scripts/test-windows can build and run it.
namespace platform::win32 {

/// The root of the first drive with "Google Drive" in its label.
std::optional<std::wstring> find_gdrive_root();

bool has_gdrive_client();

} // namespace platform::win32
