#pragma once

namespace herald {

/// The version of the CMake project.
inline constexpr auto APP_VERSION = LABREVO_VERSION;

} // namespace herald
