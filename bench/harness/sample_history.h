#pragma once

namespace bench {

/// The size of the largest history that the speed targets speak of: twenty years of a busy laboratory.
inline constexpr int kLargeHistory = 100'000;
inline constexpr double kInvoicesPerDay = kLargeHistory / (20 * 365.25);

/// Fills the empty history of the current `support::Lab` with invoices spread evenly up to the end of its
/// clock's month. Each has two items; half the names are Cyrillic. Every second invoice is shared between the
/// technicians Anna (Milling) and Ivan (Casting), with unpaid jobs; the others are Anna's or Ivan's alone.
/// Most are paid, sent and delivered. Every fiftieth comes with an outlay.
void generate_history(int invoices = kLargeHistory, double invoices_per_day = kInvoicesPerDay);

} // namespace bench
