#include "records/invoice.h"

#include "records/numbers.h"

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

} // namespace records
