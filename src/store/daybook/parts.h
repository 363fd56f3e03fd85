#pragma once

#include "daybook/sql.h"

#include <QtConcurrentMap>

/// Reading all the invoices on several cores at once. Only for this library's own sources.
namespace daybook {

/// The rows from rowid `first` to `last`, both included. Every row has one, whatever its id.
struct RowRange {
    qint64 first;
    qint64 last;
};

/// The parts that the cores share in reading the period's invoices: none for a period, whose invoices the
/// date's index finds, and for all time a range for each core that they keep busy, or one where they keep
/// only one.
QList<RowRange> parts_to_share(Connection& db, const records::Period& period);

/// The conditions, and that the row lies in the range.
Conditions within(Conditions conditions, const RowRange& range);

/// What `read(connection, range)` gives for each of `parts`, in their order. The parts are read at once, each
/// on a connection of its own, inside the caller's block that keeps this program's writers away. The first
/// failure is passed on.
template <typename Read>
auto read_parts(const QList<RowRange>& parts, Read&& read)
{
    using Result = std::invoke_result_t<Read, Connection&, const RowRange&>;
    const auto read_part = [&read](const RowRange& range) {
        Connection part(config::paths().DB_HISTORY_PATH, database::kBlockTimeout);
        database::configure_for_block(part);
        // Each page is read once: a cache for each part would only take memory.
        part.run("PRAGMA cache_size = 16");
        return read(part, range);
    };
    try {
        return QtConcurrent::blockingMapped<QList<Result>>(parts, read_part);
    } catch (const QUnhandledException& failure) {
        std::rethrow_exception(failure.exception());
    }
}

} // namespace daybook
