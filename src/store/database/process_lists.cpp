/*
 * Creates the `Tech_Processes` table and reads or replaces the rows of one technician in it. Each
 * function does its work in a single `get_safe_db_connection` call on the database at `DB_PATH`,
 * the reading one with `Access::Read`.
 */
#include "database/process_lists.h"

#include "config/config.h"
#include "database/cells.h"
#include "database/clinic_names.h"
#include "database/schema.h"

namespace database {

void create_processes_table()
{
    get_safe_db_connection(config::paths().DB_PATH, [](Connection& db) {
        // `AUTOINCREMENT` stops SQLite from reusing the ids of deleted rows, so they keep rising
        // as each save deletes and inserts.
        create_table(db, kProcessesTable,
                     {{"id", "INTEGER PRIMARY KEY AUTOINCREMENT"},
                      {"technician", "TEXT"},
                      {"process_name", "TEXT"},
                      {"price", "REAL"}});
    });
}

QList<records::Table::Row> get_process_list(const QString& technician)
{
    const auto read = [&technician](Connection& db) {
        return db.list("SELECT process_name, price FROM Tech_Processes WHERE technician = ?", {technician},
                       cells_of_row);
    };
    return get_safe_db_connection(config::paths().DB_PATH, read, Access::Read);
}

void save_process_list(const QString& technician, const QList<records::Table::Row>& rows)
{
    get_safe_db_connection(config::paths().DB_PATH, [&](Connection& db) {
        db.run("DELETE FROM Tech_Processes WHERE technician = ?", {technician});
        Query insert =
            db.query("INSERT INTO Tech_Processes (technician, process_name, price) VALUES (?, ?, ?)");
        // Each row needs at least two cells, the name and then the price; further ones are
        // ignored. With no rows, the technician is left without processes.
        for (const records::Table::Row& row : rows)
            insert.run({technician, value_of(row[0]), value_of(row[1])});
    });
}

} // namespace database
