#pragma once

#include "records/invoice.h"

namespace app {

/// Each is none when it comes to more than the largest number.
struct Totals {
    std::optional<double> subtotal;
    std::optional<double> total;      ///< In whole cents, and never below zero.
    std::optional<double> difference; ///< In whole cents: above zero a surcharge, below it a discount.
};

/// `discount_text` is an amount or a percentage, and a surcharge when it begins with "+". One that cannot be
/// read is ignored.
Totals totals_of(const QList<records::WorkItem>& items, const QString& discount_text);

/// A stored discount as the discount field would have it: "-50.0", "+12.5", or empty for none.
QString discount_text_of(double stored_discount);

/// "$ 1234.50"
QString amount_text(std::optional<double> amount, const QString& currency);

/// "+ $ 15.00", "- $ 15.00" or "$ 0.00"
QString difference_text(std::optional<double> difference, const QString& currency);

} // namespace app
