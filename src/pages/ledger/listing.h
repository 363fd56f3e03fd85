#pragma once

#include "daybook/history.h"
#include "daybook/statistics.h"
#include "records/invoice.h"

#include <memory>
#include <optional>

namespace ledger {

/// Which invoices the user asks for.
struct Selection {
    records::Period period; ///< As its buttons show it, also while `all_time` overrides it.
    bool all_time = false;
    QString search;
    records::PaymentFilter payment = records::PaymentFilter::All;

    records::Period bounds() const { return all_time ? records::Period{} : period; }
};

/// Rows to a page of the table.
inline constexpr qsizetype kPageSize = 50;

/// The invoices of a selection, newest first, all of them, as a report lists them.
struct Listing {
    std::shared_ptr<const QList<records::StoredInvoice>> invoices;
    std::optional<QString> doctor; ///< See `daybook::sole_doctor`.

    /// The number of an invoice with an amount that is no number. It would be listed and summed as 0, so no
    /// report may be made of the listing.
    std::optional<QString> unreadable;
};

/// The sums of a selection, whatever its payment filter. The search does not narrow the outlays.
struct Totals {
    daybook::HistoryTotals invoices;
    records::Sum outlays;
    bool searched = false;
};

/// The work of a period per type, as `daybook::get_work_statistics` sums it.
struct Statistics {
    QList<daybook::WorkStatistic> rows;

    /// As in `Listing`. Its items would be counted as 0, so there are no rows.
    std::optional<QString> unreadable;
};

/// These belong on a worker thread, and throw a database error.
Listing load_listing(const Selection& selection);
Totals load_totals(const Selection& selection);
Statistics load_statistics(const records::Period& period);

/// The page of the selection's invoices after `after`, or the first.
daybook::HistoryPage load_page(const Selection& selection,
                               const std::optional<daybook::HistoryKey>& after = {});

/// See `daybook::sole_doctor`. A first page that holds every invoice of the selection names the doctor.
std::optional<QString> load_sole_doctor(const Selection& selection, const daybook::HistoryPage& first_page);

} // namespace ledger
