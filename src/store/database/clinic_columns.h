#pragma once

#include <array>

/// The standard columns of a clinic's table, after its `id`. An imported table may have further ones.
namespace database::clinic_column {

inline constexpr auto kWork = "Work";
inline constexpr auto kPrice = "Unit Price (USD)";
inline constexpr auto kAddress = "Address";
inline constexpr auto kDoctor = "Doctor";
inline constexpr auto kDoctorEmail = "Doctor Email";

inline constexpr std::array kAll{kWork, kPrice, kAddress, kDoctor, kDoctorEmail};

} // namespace database::clinic_column
