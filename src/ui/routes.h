#pragma once

/// The places that the window can show.
namespace ui::routes {

inline constexpr auto kInvoice = "/";
inline constexpr auto kHistory = "/history";
inline constexpr auto kOutlays = "/outlays";
inline constexpr auto kCatalogue = "/catalogue";
inline constexpr auto kLaboratory = "/laboratory";
inline constexpr auto kBackup = "/backup";

} // namespace ui::routes
