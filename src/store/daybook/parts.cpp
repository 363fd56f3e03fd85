#include "daybook/parts.h"

#include <QThread>

namespace daybook {
namespace {

/// Below this many invoices to each core, a connection of its own costs more than it saves.
constexpr qint64 kInvoicesPerPart = 10'000;

} // namespace

QList<RowRange> parts_to_share(Connection& db, const records::Period& period)
{
    if (period.start.isValid() || period.end.isValid())
        return {};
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

Conditions within(Conditions conditions, const RowRange& range)
{
    conditions.add("rowid BETWEEN ? AND ?", {range.first, range.last});
    return conditions;
}

} // namespace daybook
