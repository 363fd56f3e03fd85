/*
 * Finds an invoice's stage by testing from the last stage back to the first, so the first hit is
 * the furthest one.
 */
#include "ledger/stage.h"

#include "records/dates.h"

namespace ledger {

Stage stage_of(const records::StoredInvoice& invoice, QDate today)
{
    const auto has_come = [today](const QString& text) {
        // Text that gives no valid date counts as a day that has not come; today itself has come.
        const QDate day = records::parse_stage_date(text);
        return day.isValid() && day <= today;
    };
    if (invoice.is_delivered)
        return Stage::Delivered;
    // On the 10th, with try-in on the 9th and delivery on the 12th, this test fails and the next
    // gives `Tryin`.
    if (has_come(invoice.stage_dates.delivered))
        return Stage::Delivery;
    if (has_come(invoice.stage_dates.tryin))
        return Stage::Tryin;
    return has_come(invoice.stage_dates.received) ? Stage::Received : Stage::Pending;
}

} // namespace ledger
