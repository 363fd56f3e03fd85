#pragma once

#include <QString>

#include <optional>

/// Google Drive's desktop client, which is only ever looked at.
namespace platform {

/// The root of its virtual drive, while that is mounted.
std::optional<QString> find_gdrive_root();

/// Whether its program is installed. Only Windows can tell.
bool has_gdrive_client();

} // namespace platform
