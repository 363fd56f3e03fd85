/*
 * Works out an invoice's subtotal and discount, and checks that its amounts are finite. The draft
 * check builds on both, since an overflow in either shows up there.
 */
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

Sum subtotal_of(const QList<WorkItem>& items)
{
    Sum subtotal;
    for (const WorkItem& item : items)
        subtotal += item.total;
    return subtotal;
}

double discount_of(const InvoiceDraft& draft)
{
    const auto discount = (subtotal_of(draft.items) - Sum{draft.total}).value();
    // Items of 100 with a total of 90 give 10; a total of 110 gives -10.
    return discount ? round_to_cents(*discount) : std::nan("");
}

bool has_finite_amounts(const QList<WorkItem>& items)
{
    QList<double> amounts;
    for (const WorkItem& item : items)
        amounts << item.price << item.total;
    // Finite totals can still overflow when added, so the subtotal is checked too.
    return are_finite(amounts) && subtotal_of(items).value();
}

bool has_finite_amounts(const InvoiceDraft& draft)
{
    return has_finite_amounts(draft.items) && has_finite_pay(draft.tech_data)
           && are_finite({draft.total, draft.expenses, discount_of(draft)});
}

} // namespace records
