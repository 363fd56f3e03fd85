#include "records/invoice.h"

#include "records/numbers.h"

#include <algorithm>
#include <cmath>

namespace records {
namespace {

bool are_finite(const QList<double>& amounts)
{
    return std::ranges::all_of(amounts, [](double amount) { return std::isfinite(amount); });
}

} // namespace

double subtotal_of(const QList<WorkItem>& items)
{
    double subtotal = 0;
    for (const WorkItem& item : items)
        subtotal += item.total;
    return subtotal;
}

double discount_of(const InvoiceDraft& draft)
{
    return round_to_cents(subtotal_of(draft.items) - draft.total);
}

bool has_finite_amounts(const QList<WorkItem>& items)
{
    QList<double> amounts{subtotal_of(items)};
    for (const WorkItem& item : items)
        amounts << item.price << item.total;
    return are_finite(amounts);
}

bool has_finite_amounts(const InvoiceDraft& draft)
{
    return has_finite_amounts(draft.items) && has_finite_pay(draft.tech_data)
           && are_finite({draft.total, draft.expenses, discount_of(draft)});
}

} // namespace records
