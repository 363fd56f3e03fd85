#pragma once

#include <QString>

#include <array>
#include <optional>

namespace config {

/// The FDI number of each Universal tooth, from 1 to 32.
inline constexpr std::array US_TO_ISO_MAPPING{
    18, 17, 16, 15, 14, 13, 12, 11, 21, 22, 23, 24, 25, 26, 27, 28,
    38, 37, 36, 35, 34, 33, 32, 31, 41, 42, 43, 44, 45, 46, 47, 48,
};

/// Copies each shipped picture that is missing from the base folder, or newer than the one there.
void sync_teeth_icons();

/// The picture of a tooth numbered in `system` ("US" or "ISO"), when its file exists.
std::optional<QString> get_tooth_image_path(int tooth_number, const QString& system = "US");

} // namespace config
