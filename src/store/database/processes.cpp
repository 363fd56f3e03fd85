/*
 * Keeps the technicians' processes and their pay in `Tech_Processes`, and puts the pay into the
 * rows of a distribution. `process_columns` is the column list that both the creation of the table
 * and the insert of a save build on. `get_tech_processes_dict` turns a failure into an empty
 * result, while the other functions that use the database let exceptions through.
 */
#include "database/processes.h"

#include "config/config.h"
#include "database/cells.h"
#include "database/clinic_names.h"
#include "database/schema.h"
#include "platform/console.h"
#include "platform/error.h"

#include <algorithm>

namespace database {
namespace {

// `save_process_list` binds its values by position in this order, so a column that is moved or
// added here needs the same change there. `id` is left out because the insert does not supply it.
ColumnDefinitions process_columns()
{
    return {{"technician", "TEXT"}, {"process_name", "TEXT"}, {"price", "REAL"}};
}

} // namespace

QStringList process_column_names()
{
    return names_of(process_columns());
}

void create_processes_table()
{
    get_safe_db_connection(config::paths().DB_PATH, [](Connection& db) {
        create_table(db, kProcessesTable, ColumnDefinitions{{"id", kRowId}} + process_columns());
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
        // Runs even when `rows` is empty, which clears the technician's list.
        db.run("DELETE FROM Tech_Processes WHERE technician = ?", {technician});
        Query insert = prepare_insert(db, kProcessesTable, process_column_names());
        for (const records::Table::Row& row : rows)
            insert.run({technician, value_of(row[0]), value_of(row[1])});
    });
}

QList<TechnicianProcesses> get_tech_processes_dict()
{
    try {
        Connection db(config::paths().DB_PATH);
        QList<TechnicianProcesses> processes;
        // A database without the table gives an empty list and prints no error.
        if (table_exists(db, kProcessesTable)) {
            for (const Row& row :
                 db.query("SELECT technician, process_name FROM Tech_Processes ORDER BY rowid")) {
                const QString technician = row.text(0);
                // Searching a list keeps the order of first appearance, which a `QMap` would
                // replace by sorting. The rows Bob/wax, Ann/cast, Bob/polish give Bob with wax and
                // polish, then Ann with cast.
                auto known = std::ranges::find(processes, technician, &TechnicianProcesses::technician);
                // Inserting can move the elements, so `known` is set again from the iterator that
                // `insert` returns.
                if (known == processes.end())
                    known = processes.insert(processes.end(), {technician, {}});
                known->processes << row.text(1);
            }
        }
        return processes;
    } catch (const std::exception& error) {
        platform::print_line("Error reading tech processes: " + platform::error_text(error));
        return {};
    }
}

// Loads all prices in one read and then looks each row up in memory. If the table is missing, the
// map stays empty and each row gets 0.
records::Distribution with_process_prices(records::Distribution rows)
{
    QMap<std::pair<QString, QString>, double> prices;
    const auto read = [&prices](Connection& db) {
        if (!table_exists(db, kProcessesTable))
            return;
        // A price that `price_of` cannot give a number for counts as 0. If a pair is stored twice,
        // the row read last wins.
        for (const Row& row : db.query("SELECT technician, process_name, price FROM Tech_Processes"))
            prices[{row.text(0), row.text(1)}] = price_of(cell_of(row, 2)).value_or(0);
    };
    get_safe_db_connection(config::paths().DB_PATH, read, Access::Read);

    // Overwrites the price that a row came with, even when its pair is unknown. The lookup is
    // exact, so "ann" does not find the pay of "Ann".
    for (records::DistributionRow& row : rows)
        row.price = prices.value({row.tech, row.proc});
    return rows;
}

} // namespace database
