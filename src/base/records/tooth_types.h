#pragma once

#include <QString>

#include <algorithm>
#include <array>

namespace records {

/// What is made for a tooth, as the charts on screen and on paper show it.
struct ToothType {
    const char* code; ///< As stored; case matters.
    const char* label_key;
    unsigned rgb; ///< 0xRRGGBB
};

/// In the order in which they are offered; the first is the default.
inline constexpr std::array<ToothType, 9> kToothTypes{{
    {"C", "type_c", 0x42A5F5},
    {"Cm", "type_cm", 0x78909C},
    {"Ck", "type_ck", 0x5C6BC0},
    {"In", "type_in", 0xFFB300},
    {"On", "type_on", 0xF57C00},
    {"f", "type_f", 0xAB47BC},
    {"K", "type_k", 0x8D6E63},
    {"i", "type_i", 0xE53935},
    {"Ci", "type_ci", 0xF4511E},
}};

/// The default type for a code that this version does not offer.
inline const ToothType& tooth_type(const QString& code)
{
    const auto found =
        std::ranges::find_if(kToothTypes, [&code](const ToothType& type) { return code == type.code; });
    return found == kToothTypes.end() ? kToothTypes.front() : *found;
}

} // namespace records
