/*
 * Lists, reads, replaces, creates, renames and drops the clinics' price tables in the database at
 * `DB_PATH`. The two reads open a `Connection` directly, while the writes go through
 * `get_safe_db_connection`. SQL cannot bind the name of a table or column as a parameter, so names
 * enter the statements through `quoted`.
 */
#include "database/price_lists.h"

#include "config/config.h"
#include "database/cells.h"
#include "database/clinic_columns.h"
#include "database/clinic_names.h"
#include "database/schema.h"

namespace database {
namespace {

constexpr auto kIdColumn = "id";

const ColumnDefinitions& price_list_columns()
{
    using namespace clinic_column;
    static const ColumnDefinitions columns{{kIdColumn, "INTEGER"}, {kWork, "TEXT"},   {kPrice, "REAL"},
                                           {kAddress, "TEXT"},     {kDoctor, "TEXT"}, {kDoctorEmail, "TEXT"}};
    return columns;
}

// Selects NULL for a standard column that the table lacks, so that each row has a cell for each
// entry of `columns`. A table with `id`, the work column and a `Note` gives six cells a row: the
// work, NULL for the other four standard columns, and the note last.
records::Table read_price_list(Connection& db, const QString& table)
{
    const QStringList present = columns_of(db, table);
    QStringList columns(clinic_column::kAll.begin(), clinic_column::kAll.end());
    for (const QString& column : present) {
        if (!same_identifier(column, kIdColumn) && !contains_identifier(columns, column))
            columns << column;
    }

    QStringList selected;
    for (const QString& column : columns)
        selected << (contains_identifier(present, column) ? quoted(column) : "NULL");
    return {table, columns,
            db.list("SELECT " + selected.join(", ") + " FROM " + quoted(table), {}, cells_of_row)};
}

void alter_directory(const QString& sql)
{
    get_safe_db_connection(config::paths().DB_PATH, [&sql](Connection& db) { db.run(sql); });
}

} // namespace

QStringList get_clinic_tables()
{
    Connection db(config::paths().DB_PATH);
    QStringList tables = table_names(db);
    tables.removeIf(std::not_fn(is_clinic_table));
    return tables;
}

records::Table get_price_list(const QString& table)
{
    Connection db(config::paths().DB_PATH);
    // The columns and the rows are read by separate statements; one transaction makes both see the
    // same state of the table.
    return db.in_transaction(Access::Read, [&] { return read_price_list(db, table); });
}

void save_price_list(const QString& table, const QStringList& columns,
                     const QMap<int, records::Table::Row>& rows)
{
    get_safe_db_connection(config::paths().DB_PATH, [&](Connection& db) {
        db.run("DELETE FROM " + quoted(table));
        // Adds the standard columns only. Any further name in `columns` must already be in the
        // table, or the insert fails.
        add_missing_columns(db, table, price_list_columns());

        Query insert = prepare_insert(db, table, QStringList{kIdColumn} + columns);
        // The map runs by ascending id, so rows with the ids 3, 1 and 2 are inserted as 1, 2, 3.
        for (const auto& [id, cells] : rows.asKeyValueRange()) {
            Values values{id};
            // `value` gives a default cell where a row is shorter than `columns`, which keeps the
            // number of values equal to that of the columns.
            for (qsizetype column = 0; column < columns.size(); ++column)
                values << value_of(cells.value(column));
            insert.run(values);
        }
    });
}

QString add_clinic(const QString& table)
{
    return get_safe_db_connection(config::paths().DB_PATH, [&table](Connection& db) -> QString {
        // The stored spelling is returned, as the caller's may differ from it and other code goes
        // by stored names.
        for (const QString& existing : table_names(db)) {
            if (same_identifier(existing, table))
                return existing;
        }
        create_table(db, table, price_list_columns());
        return table;
    });
}

void rename_clinic(const QString& table, const QString& new_table)
{
    // SQLite refuses to rename a table to a name that is taken, its own included, so an unchanged
    // name is skipped.
    if (new_table != table)
        alter_directory("ALTER TABLE " + quoted(table) + " RENAME TO " + quoted(new_table));
}

// Without `IF EXISTS`, a table that is not there is an error, which reaches the caller.
void delete_clinic(const QString& table)
{
    alter_directory("DROP TABLE " + quoted(table));
}

} // namespace database
