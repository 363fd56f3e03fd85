/*
 * Computes an invoice's subtotal, total and difference from its items and the typed discount, and
 * words amounts for display. An overflow travels on as an empty optional until amount_text() puts
 * a fixed text in its place.
 */
#include "app/rules/totals.h"

#include "records/numbers.h"

#include <cmath>

namespace app {
namespace {

records::Sum get_final_total_value(double subtotal, const QString& discount_text)
{
    const QString digits = QString(discount_text).remove('+').remove('-').remove('%');
    const double number = records::parse_amount(digits).value_or(0);
    // On a subtotal of 200, "10%" comes to 20 and "10" to 10. Unless a plus leads, the amount is
    // taken off, so "10" and "-10" act alike.
    const double amount = discount_text.contains('%') ? subtotal * (number / 100) : number;
    records::Sum total{subtotal};
    if (discount_text.trimmed().startsWith('+'))
        total += amount;
    else
        total -= amount;
    return total;
}

} // namespace

Totals totals_of(const QList<records::WorkItem>& items, const QString& discount_text)
{
    const auto subtotal = records::subtotal_of(items).value();
    const auto final_total =
        subtotal ? get_final_total_value(*subtotal, discount_text).value() : std::nullopt;
    if (!final_total)
        return {.subtotal = subtotal};
    // The difference is taken after the clamp: a discount of 300 on 200 gives total 0 and
    // difference -200.
    const double total = std::max(0.0, records::round_to_cents(*final_total));
    return {subtotal, total, records::round_to_cents(total - *subtotal)};
}

QString discount_text_of(double stored_discount)
{
    // Rounded before the test, so that a stored 0.004 counts as no discount.
    const double discount = records::round_to_cents(stored_discount);
    if (discount == 0)
        return {};
    return (discount > 0 ? '-' : '+') + records::format_decimal(std::abs(discount));
}

QString amount_text(std::optional<double> amount, const QString& currency)
{
    return currency + ' ' + (amount ? records::format_cents(*amount) : records::kBeyondLargest.toString());
}

QString difference_text(std::optional<double> difference, const QString& currency)
{
    if (!difference)
        return amount_text(difference, currency);
    const QString amount = amount_text(std::abs(*difference), currency);
    if (*difference == 0)
        return amount;
    return (*difference > 0 ? "+ " : "- ") + amount;
}

} // namespace app
