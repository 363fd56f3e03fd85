/*
 * Runs SQL on a database file over a connection opened for that one call, and turns the rows into
 * text. To damage a table, it asks SQLite where the table's pages lie and then writes to the file
 * directly.
 */
#include "support/sql.h"

#include "config/config.h"
#include "database/connection.h"
#include "platform/error.h"

#include <QFile>

namespace support {

QStringList directory_sql(const QString& sql, const database::Values& values)
{
    return run_sql(config::paths().DB_PATH, sql, values);
}

QStringList history_sql(const QString& sql, const database::Values& values)
{
    return run_sql(config::paths().DB_HISTORY_PATH, sql, values);
}

QStringList run_sql(const QString& db_path, const QString& sql, const database::Values& values)
{
    return database::Connection(db_path).list(sql, values, [](const database::Row& row) {
        QStringList cells;
        for (int column = 0; column < row.size(); ++column)
            cells << (row.is_null(column) ? "NULL" : row.text(column));
        return cells.join('|');
    });
}

void zero_a_page_of(const QString& db_path, const QString& table)
{
    const QStringList pages =
        run_sql(db_path, "SELECT pageno FROM dbstat WHERE name = ? ORDER BY pageno", {table});
    const qint64 page_size = run_sql(db_path, "PRAGMA page_size").value(0).toLongLong();
    QFile file(db_path);
    // SQLite counts pages from 1, so page n begins at (n - 1) * page_size. Of the pages 4, 5 and 9
    // the middle one is 5, which begins at byte 16384 when a page has 4096.
    if (pages.isEmpty() || !file.open(QIODevice::ReadWrite)
        || !file.seek((pages[pages.size() / 2].toLongLong() - 1) * page_size)
        || file.write(QByteArray(page_size, '\0')) != page_size) {
        throw platform::Error("Cannot damage the table " + table);
    }
}

} // namespace support
