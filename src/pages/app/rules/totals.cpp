#include "app/rules/totals.h"

#include "records/numbers.h"

#include <cmath>

namespace app {
namespace {

double get_final_total_value(double subtotal, const QString& discount_text)
{
    const QString digits = QString(discount_text).remove('+').remove('-').remove('%');
    const double number = records::parse_amount(digits).value_or(0);
    const double amount = discount_text.contains('%') ? subtotal * (number / 100) : number;
    const double total = discount_text.trimmed().startsWith('+') ? subtotal + amount : subtotal - amount;
    return records::round_to_cents(std::isfinite(total) ? total : subtotal);
}

} // namespace

Totals totals_of(const QList<records::WorkItem>& items, const QString& discount_text)
{
    const double subtotal = records::subtotal_of(items);
    const double total = std::max(0.0, get_final_total_value(subtotal, discount_text));
    return {subtotal, total, records::round_to_cents(total - subtotal)};
}

QString discount_text_of(double stored_discount)
{
    const double discount = records::round_to_cents(stored_discount);
    if (discount == 0)
        return {};
    return (discount > 0 ? '-' : '+') + records::format_decimal(std::abs(discount));
}

QString amount_text(double amount, const QString& currency)
{
    return currency + ' ' + records::format_cents(amount);
}

QString difference_text(double difference, const QString& currency)
{
    const QString amount = amount_text(std::abs(difference), currency);
    // NaN is no amount, and is shown as none.
    if (difference == 0 || std::isnan(difference))
        return amount;
    return (difference > 0 ? "+ " : "- ") + amount;
}

} // namespace app
