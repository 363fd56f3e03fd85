#pragma once

#include "records/dates.h"

/// Sums over the stored invoices, whatever their currencies. A database error is thrown.
namespace daybook {

struct HistoryTotals {
    double paid = 0;
    double unpaid = 0;
    double discounts = 0;
    double surcharges = 0; ///< Never below zero.
};

/// The sums of what `get_filtered_history` lists for the same period and search. An invoice whose total or
/// discount is not a number adds nothing.
HistoryTotals get_history_totals(const records::Period& period, const QString& search_query);

/// How much was made of one type of work, before any invoice's discount or surcharge.
struct WorkStatistic {
    QString work_type;
    qint64 quantity = 0;
    double total = 0;
};

/// The largest total first.
QList<WorkStatistic> get_work_statistics(const records::Period& period);

} // namespace daybook
