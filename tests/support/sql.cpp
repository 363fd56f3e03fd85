#include "support/sql.h"

#include "config/config.h"
#include "database/connection.h"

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

} // namespace support
