#include "daybook/parts.h"

#include <QThread>

#include <limits>

namespace daybook {
namespace {

/// Below this many invoices to each core, a connection of its own costs more than it saves.
constexpr qint64 kInvoicesPerPart = 10'000;

/// How often the parts' reads are begun again where a commit came in between, before all time is read on one
/// connection. Their beginnings take well under a millisecond together.
constexpr int kTries = 4;

/// Another program's table may have no rowid, or a column that hides it.
bool rowid_can_be_read(Connection& db)
{
    const bool without_rowid =
        db.integer(
              "SELECT wr FROM pragma_table_list WHERE schema = 'main' AND name = 'invoices' COLLATE NOCASE")
            .value_or(0)
        != 0;
    return !without_rowid
           && !db.integer("SELECT 1 FROM pragma_table_info('invoices') WHERE lower(name) = 'rowid'");
}

} // namespace

QList<RowRange> parts_to_share(Connection& db, const records::Period& period)
{
    if (period.start.isValid() || period.end.isValid() || !rowid_can_be_read(db))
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
        ranges.append(
            {part == 0 ? std::numeric_limits<qint64>::min() : start,
             part + 1 < parts ? static_cast<qint64>(start + step - 1) : std::numeric_limits<qint64>::max()});
    }
    return ranges;
}

Conditions within(Conditions conditions, const RowRange& range)
{
    conditions.add("rowid BETWEEN ? AND ?", {range.first, range.last});
    return conditions;
}

QList<std::shared_ptr<Connection>> readers_in_one_state(qsizetype count)
{
    const QString& path = config::paths().DB_HISTORY_PATH;
    // Opened at once, for each takes a while. The last one only watches.
    QList<std::shared_ptr<Connection>> readers =
        each_at_once(QList<qsizetype>(count + 1), [&path](qsizetype) {
            auto reader = std::make_shared<Connection>(path, database::kBlockTimeout);
            database::configure_for_block(*reader);
            // Each page is read once: a cache for each part would only take memory.
            reader->run("PRAGMA cache_size = 16");
            return reader;
        });
    const std::shared_ptr<Connection> watch = readers.takeLast();
    // Each reader sees the state committed when its read begins. The watch reads none of its own, and so its
    // data_version changes with every commit of another connection: where it stays as it was, no commit came
    // while the readers began. On a file opened as one that nobody changes, where it never changes, the
    // caller's block reads everything again once a writer has come.
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const std::optional<qint64> version = watch->integer("PRAGMA data_version");
        for (const auto& reader : readers) {
            reader->run("BEGIN");
            reader->run("SELECT 1 FROM sqlite_master LIMIT 0");
        }
        if (watch->integer("PRAGMA data_version") == version)
            return readers;
        for (const auto& reader : readers)
            reader->run("ROLLBACK");
    }
    return {};
}

} // namespace daybook
