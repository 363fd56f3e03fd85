#include "records/invoice.h"

#include "records/numbers.h"

#include <algorithm>
#include <cmath>

namespace records {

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

bool has_finite_amounts(const InvoiceDraft& draft)
{
    QList<double> amounts{draft.total, draft.expenses, discount_of(draft)};
    for (const WorkItem& item : draft.items)
        amounts << item.price << item.total;
    for (const DistributionRow& row : draft.tech_data)
        amounts << row.price;
    return std::ranges::all_of(amounts, [](double amount) { return std::isfinite(amount); });
}

} // namespace records
