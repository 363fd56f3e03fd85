/*
 * Gathers who did which work on an invoice, and fills the dialog with it once, on construction.
 */
#include "ledger/tech_details_model.h"

#include "daybook/history.h"
#include "platform/console.h"

namespace ledger {

records::Distribution load_work_shares(const records::StoredInvoice& invoice)
{
    records::Distribution shares;
    // A failed query is caught and logged here, so that control still reaches the technician text
    // below.
    const auto failure = ui::attempt([&] {
        for (const records::TechnicianJob& job : daybook::get_technician_jobs(invoice.id))
            shares.append({job.tech_name, job.process, QString::number(job.qty)});
    });
    if (failure)
        platform::print_line("Error fetching tech details: " + failure->text);
    // This covers a failure as well: the query throws before the first share is appended, which
    // leaves the list empty.
    return shares.isEmpty() ? records::parse_technician_text(invoice.technician) : shares;
}

TechDetailsModel::TechDetailsModel(ui::Page& page, const records::Distribution& shares)
    : DialogModel(page, "tech_details_dlg", "Labrevo/Ledger/TechDetailsDialog")
{
    shares_.reset(shares);
}

} // namespace ledger
