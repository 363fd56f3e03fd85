#pragma once

#include "daybook/sql.h"

#include <QtConcurrentMap>

#include <exception>
#include <memory>

/// Reading all the invoices on several cores at once. Only for this library's own sources and their tests.
namespace daybook {

/// The rows from rowid `first` to `last`, both included. Every row has one, whatever its id.
struct RowRange {
    qint64 first;
    qint64 last;
};

/// The parts that the cores share in reading the period's invoices: none for a period, whose invoices the
/// date's index finds, nor for a table whose rowid cannot be read; for all time a range for each core that
/// they keep busy, or one where they keep only one. Together the ranges hold every rowid there can be, so
/// that they hold every row of any committed state, not only of the one that they were cut from.
QList<RowRange> parts_to_share(Connection& db, const records::Period& period);

/// The conditions, and that the row lies in the range.
Conditions within(Conditions conditions, const RowRange& range);

/// What `each(item)` gives for every one of `items`, in their order, worked out at once on the pool's
/// threads. The first failure is passed on once every item has returned: QtConcurrent would pass it on while
/// the others still ran, through the caller's frame.
template <typename Item, typename Each>
auto each_at_once(const QList<Item>& items, Each&& each)
{
    using Result = std::invoke_result_t<Each, const Item&>;
    using Outcome = std::pair<Result, std::exception_ptr>;
    const auto outcome_of = [&each](const Item& item) {
        Outcome outcome;
        try {
            outcome.first = each(item);
        } catch (...) {
            outcome.second = std::current_exception();
        }
        return outcome;
    };
    QList<Result> results;
    for (Outcome& outcome : QtConcurrent::blockingMapped<QList<Outcome>>(items, outcome_of)) {
        if (outcome.second)
            std::rethrow_exception(outcome.second);
        results.append(std::move(outcome.first));
    }
    return results;
}

/// `count` connections to the history, each in a read of its own that has begun, all in one committed state;
/// none where other programs' commits kept coming between their beginnings.
QList<std::shared_ptr<Connection>> readers_in_one_state(qsizetype count);

/// What `then(connection, results)` makes of what `read(connection, range)` gives for each of `parts`, in
/// their order. The parts are read at once, each on a connection of its own, and `then` on one of theirs, all
/// in one committed state; nothing where none could be had. The first failure is passed on once every part
/// has returned, for until then the parts read through the caller's frame, and inside its block, which keeps
/// this program's writers away.
template <typename Read, typename Then>
auto read_parts(const QList<RowRange>& parts, Read&& read, Then&& then)
{
    using Result = std::invoke_result_t<Read, Connection&, const RowRange&>;
    std::optional<std::invoke_result_t<Then, Connection&, QList<Result>>> made;

    const QList<std::shared_ptr<Connection>> readers = readers_in_one_state(parts.size());
    if (readers.isEmpty())
        return made;
    QList<std::pair<Connection*, RowRange>> work;
    for (qsizetype part = 0; part < parts.size(); ++part)
        work.append({readers[part].get(), parts[part]});
    QList<Result> results = each_at_once(work, [&read](const std::pair<Connection*, RowRange>& part) {
        return read(*part.first, part.second);
    });
    made.emplace(then(*readers.front(), std::move(results)));
    return made;
}

} // namespace daybook
