/*
 * Does the database reads behind the invoice table, its sums, the report and the statistics. The
 * functions turn a `Selection` or a period into `daybook` queries and return plain values, with no
 * state kept between calls. Rows come either as the whole list, for a report, or page by page.
 */
#include "ledger/listing.h"

#include "daybook/history.h"
#include "daybook/outlays.h"

#include <QThreadPool>

namespace ledger {
namespace {

using Invoices = QList<records::StoredInvoice>;

/// Freeing many years of invoices would hold up the window for a few frames.
void delete_in_background(const Invoices* invoices)
{
    QThreadPool::globalInstance()->start([invoices] { delete invoices; });
}

} // namespace

Listing load_listing(const Selection& selection)
{
    // The doctor is read before the list is moved into its shared pointer; afterwards `found`
    // would have no rows to ask.
    Invoices found = daybook::get_filtered_history(selection.bounds(), selection.search, selection.payment);
    const std::optional<QString> doctor = daybook::sole_doctor(found);
    // The deleter travels with the shared pointer, so whichever copy of the listing goes last
    // hands the list to the pool.
    return {{new Invoices(std::move(found)), delete_in_background},
            doctor,
            daybook::find_unreadable_invoice(selection.bounds(), selection.search, selection.payment)};
}

Statistics load_statistics(const records::Period& period)
{
    // Checked with no search and no payment filter, because the sums below cover each invoice of
    // the period too.
    if (auto unreadable = daybook::find_unreadable_invoice(period, {}, records::PaymentFilter::All))
        return {.unreadable = std::move(unreadable)};
    return {.rows = daybook::get_work_statistics(period)};
}

daybook::HistoryPage load_page(const Selection& selection, const std::optional<daybook::HistoryKey>& after)
{
    return daybook::get_history_page(selection.bounds(), selection.search, selection.payment, after,
                                     kPageSize);
}

std::optional<QString> load_sole_doctor(const Selection& selection, const daybook::HistoryPage& first_page)
{
    // A search for a few invoices would otherwise read every one again.
    if (!first_page.next)
        return daybook::sole_doctor(first_page.invoices);
    // With a next page, the first 50 rows cannot speak for the rest, so the whole selection is
    // asked.
    return daybook::get_sole_doctor(selection.bounds(), selection.search, selection.payment);
}

Totals load_totals(const Selection& selection)
{
    // `searched` tells the reader of the sums that the two sides differ in scope: a search for one
    // name gives that name's invoices beside the outlays of the whole period.
    Totals totals{
        .invoices = daybook::get_history_totals(selection.bounds(), selection.search),
        .searched = !selection.search.isEmpty(),
    };
    for (const records::Outlay& outlay : daybook::get_outlays(selection.bounds()))
        totals.outlays += outlay.amount;
    return totals;
}

} // namespace ledger
