#include "daybook/statistics.h"

#include "daybook/sql.h"

#include <QThread>
#include <QtConcurrentMap>

namespace daybook {
namespace {

/// The rows from rowid `first` to `last`, both included. Every row has one, whatever its id.
struct RowRange {
    qint64 first;
    qint64 last;
};

/// Below this many invoices to each core, a connection of its own costs more than it saves.
constexpr qint64 kInvoicesPerPart = 10'000;

/// All the invoices, cut into a range for each core that they keep busy; one range where they keep only one.
QList<RowRange> parts_of_all_invoices(Connection& db)
{
    // Asked apart, each is read off an index or the edge of the table; together they would read every row.
    const qint64 count = db.integer("SELECT count(*) FROM invoices").value_or(0);
    const qint64 first = db.integer("SELECT min(rowid) FROM invoices").value_or(0);
    const qint64 last = db.integer("SELECT max(rowid) FROM invoices").value_or(0);
    const qint64 parts = std::clamp<qint64>(count / kInvoicesPerPart, 1, QThread::idealThreadCount());
    // The span of the rowids may exceed the largest signed number.
    const quint64 step = (static_cast<quint64>(last) - static_cast<quint64>(first)) / parts;
    QList<RowRange> ranges;
    for (qint64 part = 0; part < parts; ++part) {
        const auto start = static_cast<qint64>(static_cast<quint64>(first) + part * step);
        ranges.append({start, part + 1 < parts ? static_cast<qint64>(start + step - 1) : last});
    }
    return ranges;
}

} // namespace

HistoryTotals get_history_totals(const records::Period& period, const QString& search_query)
{
    Conditions conditions;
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
    const auto sum_part = [&](const RowRange& range) {
        Connection part(config::paths().DB_HISTORY_PATH, database::kBlockTimeout);
        database::configure_for_block(part);
        // Each page is read once: a cache for each part would only take memory.
        part.run("PRAGMA cache_size = 16");
        return part
            .list(sql + conditions.sql + " AND rowid BETWEEN ? AND ?",
                  conditions.values + database::Values{range.first, range.last}, read)
            .first();
    };
    const auto add_part = [](HistoryTotals& totals, const HistoryTotals& part) {
        totals.paid += part.paid;
        totals.unpaid += part.unpaid;
        totals.discounts += part.discounts;
        totals.surcharges += part.surcharges;
    };
    return read_history([&](Connection& db) {
        const bool all_time = !period.start.isValid() && !period.end.isValid();
        const QList<RowRange> parts = all_time ? parts_of_all_invoices(db) : QList<RowRange>{};
        if (parts.size() < 2)
            return db.list(sql + conditions.sql, conditions.values, read).first();
        // All time reads every invoice, and a search each of its texts: the cores share the reading, each
        // part on a connection of its own, while this block keeps this program's writers away.
        try {
            return QtConcurrent::blockingMappedReduced<HistoryTotals>(parts, sum_part, add_part,
                                                                      QtConcurrent::OrderedReduce);
        } catch (const QUnhandledException& failure) {
            std::rethrow_exception(failure.exception());
        }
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
        return db.list(sql.arg(conditions.sql, infinite("i.total_item")), conditions.values, read);
    });
}

} // namespace daybook
