#pragma once

#include "records/dates.h"
#include "records/sum.h"

/// Sums over the stored invoices, whatever their currencies. A database error is thrown.
namespace daybook {

struct HistoryTotals {
    records::Sum paid;
    records::Sum unpaid;
    records::Sum discounts;
    records::Sum surcharges; ///< Never below zero.
};

/// The sums of what `get_filtered_history` lists for the same period and search. An invoice whose total or
/// discount is not a number adds nothing.
HistoryTotals get_history_totals(const records::Period& period, const QString& search_query);

/// How much was made of one type of work, before any invoice's discount or surcharge.
struct WorkStatistic {
    QString work_type;
    qint64 quantity = 0;
    records::Sum total;
};

/// The largest total first; one beyond the largest number sorts first.
QList<WorkStatistic> get_work_statistics(const records::Period& period);

} // namespace daybook
