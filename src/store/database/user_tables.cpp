/*
 * Drops, rebuilds and reads whole tables whose columns are known only at run time. A column's name
 * decides whether it becomes REAL or TEXT, and the same decision steers how its cells are bound.
 * The writing functions use the connection they are given, so a transaction around them is up to
 * the caller.
 */
#include "database/user_tables.h"

#include "config/config.h"
#include "database/cells.h"
#include "database/clinic_names.h"
#include "database/schema.h"

namespace database {
namespace {

void drop_table(Connection& db, const QString& table)
{
    db.run("DROP TABLE IF EXISTS " + quoted(table));
}

bool holds_money(const QString& column)
{
    // The case counts: "Unit Price" holds money, "price" does not.
    return column.contains(u"Price") || column.contains(u"USD") || column.contains(u"Amount");
}

/// Left to SQLite, the number 12 would become the text "12.0".
Value value_of_cell(const records::Cell& cell, bool in_money_column)
{
    const auto* number = std::get_if<double>(&cell);
    return number && in_money_column ? Value(*number) : Value(records::cell_text(cell));
}

} // namespace

QStringList drop_tables_except(Connection& db, const QStringList& kept)
{
    // SQLite refuses to drop `sqlite_sequence`, and the error would end the loop halfway.
    const QStringList spared = kept + QStringList{kProfileTable, kProcessesTable, "sqlite_sequence"};
    QStringList dropped;
    for (const QString& table : table_names(db)) {
        if (!contains_identifier(spared, table)) {
            drop_table(db, table);
            dropped.append(table);
        }
    }
    return dropped;
}

void replace_table(Connection& db, const records::Table& table)
{
    ColumnDefinitions definitions{{"id", "INTEGER PRIMARY KEY"}};
    QList<bool> money_columns;
    for (const QString& column : table.columns) {
        money_columns.append(holds_money(column));
        definitions.append({column, money_columns.last() ? "REAL" : "TEXT"});
    }
    // The old table has to go first, since `create_table` would leave it with its old columns.
    drop_table(db, table.name);
    create_table(db, table.name, definitions);

    Query insert = prepare_insert(db, table.name, names_of(definitions));
    for (qsizetype id = 0; id < table.rows.size(); ++id) {
        // The values follow `definitions`, with the id in front. Each row must have a cell for
        // every column.
        Values values{id};
        for (qsizetype column = 0; column < table.columns.size(); ++column)
            values.append(value_of_cell(table.rows[id][column], money_columns[column]));
        insert.run(values);
    }
}

QList<records::Table> read_exported_tables()
{
    const auto read = [](Connection& db) {
        QList<records::Table> tables;
        // `columns_of` and SELECT * both follow the declared order, which is what matches names to
        // cells.
        for (const QString& name : table_names(db)) {
            if (!belongs_to_sqlite(name) && name != kProcessesTable)
                tables.append(
                    {name, columns_of(db, name), db.list("SELECT * FROM " + quoted(name), {}, cells_of_row)});
        }
        return tables;
    };
    return get_safe_db_connection(config::paths().DB_PATH, read, Access::Read);
}

} // namespace database
