/*
 * Sums the invoices' money for a period and search, and the work done by type. The totals over all
 * time may be summed in parts on several connections and then added up; otherwise one query on the
 * block's own connection gives them. The work statistics always take that single query.
 */
#include "daybook/statistics.h"

#include "daybook/parts.h"

namespace daybook {

HistoryTotals get_history_totals(const records::Period& period, const QString& search_query)
{
    Conditions conditions;
    // An unreadable total or discount leaves the whole invoice out of all four sums. NULL passes
    // this test, and TOTAL skips it.
    conditions.add("NOT " + no_number("total") + " AND NOT " + no_number("discount"));
    conditions.add_period(period);
    conditions.add_keywords(search_query);

    // An adjustment of less than half a cent is a rounding residue.
    const QString sql = R"sql(
        SELECT TOTAL(total) FILTER (WHERE paid = 1), TOTAL(total) FILTER (WHERE paid IS NOT 1),
               TOTAL(discount) FILTER (WHERE discount >= 0.005), TOTAL(-discount) FILTER (WHERE discount <= -0.005)
        FROM invoices WHERE )sql";
    const auto read = [](const Row& row) {
        return HistoryTotals{row.sum(0), row.sum(1), row.sum(2), row.sum(3)};
    };
    return read_history([&](Connection& db) {
        // All time reads every invoice, and a search each of its texts: the cores share the reading.
        const auto sum_part = [&](Connection& part, const RowRange& range) {
            const Conditions in_part = within(conditions, range);
            // An aggregate without GROUP BY gives one row even where no invoice matches, so
            // `first` has a row to take.
            return part.list(sql + in_part.sql, in_part.values, read).first();
        };
        const auto add_up = [](Connection&, const QList<HistoryTotals>& parts) {
            HistoryTotals totals;
            for (const HistoryTotals& part : parts) {
                totals.paid += part.paid;
                totals.unpaid += part.unpaid;
                totals.discounts += part.discounts;
                totals.surcharges += part.surcharges;
            }
            return totals;
        };
        // With 25,000 invoices and at least two cores, 25,000 / 10,000 gives two parts; below
        // 20,000 there is at most one, and the plain query does the work.
        if (const QList<RowRange> parts = parts_to_share(db, period); parts.size() > 1) {
            if (const auto totals = read_parts(parts, sum_part, add_up))
                return *totals;
        }
        return db.list(sql + conditions.sql, conditions.values, read).first();
    });
}

QList<WorkStatistic> get_work_statistics(const records::Period& period)
{
    Conditions conditions;
    conditions.add_period(period);

    // An infinite item total adds nothing, as text that is no number adds nothing to TOTAL.
    const QString sql = R"sql(
        SELECT i.work_type, SUM(i.quantity), TOTAL(iif(%2, 0, i.total_item)) AS amount
        FROM invoice_items i JOIN invoices h ON i.invoice_id = h.id
        WHERE %1 GROUP BY i.work_type ORDER BY amount DESC)sql";
    const auto read = [](const Row& row) { return WorkStatistic{row.text(0), row.integer(1), row.sum(2)}; };
    return read_history([&](Connection& db) {
        // An item with an infinite total still counts with its quantity.
        return db.list(sql.arg(conditions.sql, infinite("i.total_item")), conditions.values, read);
    });
}

} // namespace daybook
