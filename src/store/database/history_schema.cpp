#include "database/history_schema.h"

#include "config/config.h"
#include "database/schema.h"
#include "platform/console.h"

namespace database {
namespace {

constexpr auto kOwnedByInvoice = "FOREIGN KEY(invoice_id) REFERENCES invoices(id) ON DELETE CASCADE";

struct IndexDefinition {
    const char* name;
    const char* target;
};

constexpr IndexDefinition kHistoryIndexes[] = {
    {"idx_invoice_date", "invoices(date)"},         {"idx_invoice_paid", "invoices(paid)"},
    {"idx_invoice_patient", "invoices(patient)"},   {"idx_invoice_doctor", "invoices(doctor)"},
    {"idx_invoice_clinic", "invoices(clinic)"},     {"idx_invoice_technician", "invoices(technician)"},
    {"idx_invoice_discount", "invoices(discount)"}, {"idx_invoice_num", "invoices(invoice_num)"},
    {"idx_outlay_date", "outlays(date)"},           {"idx_invoice_delivered", "invoices(is_delivered)"},
};

ColumnDefinitions invoice_columns()
{
    return {
        {"id", kRowId},
        {"invoice_num", "TEXT"},
        {"date", "TEXT"},
        {"clinic", "TEXT"},
        {"address", "TEXT"},
        {"doctor", "TEXT"},
        {"doctor_email", "TEXT"},
        {"patient", "TEXT"},
        {"total", "REAL"},
        {"paid", "INTEGER DEFAULT 0"},
        {"is_sent", "INTEGER DEFAULT 0"},
        {"discount", "REAL DEFAULT 0"},
        {"expenses", "REAL DEFAULT 0"},
        {"technician", "TEXT DEFAULT 'N/A'"},
        {"currency", "TEXT DEFAULT '$'"},
        {"notes", "TEXT DEFAULT ''"},
        {"date_received", "TEXT"},
        {"date_tryin", "TEXT"},
        {"date_delivered", "TEXT"},
        {"is_delivered", "INTEGER DEFAULT 0"},
        {"tech_data", "TEXT DEFAULT ''"},
    };
}

ColumnDefinitions item_columns()
{
    return {
        {"id", kRowId},
        {"invoice_id", "INTEGER"},
        {"work_type", "TEXT"},
        {"tooth_numbers", "TEXT"},
        {"price", "REAL"},
        {"quantity", "INTEGER"},
        {"total_item", "REAL"},
        {"shade", "TEXT DEFAULT ''"},
        {"teeth_dict", "TEXT DEFAULT '{}'"},
    };
}

ColumnDefinitions job_columns()
{
    return {
        {"id", kRowId},
        {"invoice_id", "INTEGER"},
        {"tech_name", "TEXT"},
        {"process", "TEXT"},
        {"qty", "INTEGER"},
        {"price", "REAL DEFAULT 0"},
        {"is_paid_to_tech", "INTEGER DEFAULT 0"},
        {"outlay_id", "INTEGER"},
    };
}

void ensure_table(Connection& db, const QString& table, const ColumnDefinitions& columns,
                  const QString& constraint = {})
{
    create_table(db, table, columns, constraint);
    add_missing_columns(db, table, columns);
}

QString old_name_of(const QString& table)
{
    return table + "_old";
}

/// Makes `table` cascade and gives it every column of `old_table`, whose values are then copied in.
void make_cascading_beside(Connection& db, const QString& table, const QString& old_table,
                           const ColumnDefinitions& columns)
{
    create_table(db, table, columns, kOwnedByInvoice);
    // A column that this version does not know keeps its values too.
    add_missing_columns(
        db, table, db.list("SELECT name, type FROM pragma_table_info(?)", {old_table}, [](const Row& row) {
            return ColumnDefinition{row.text(0), plain_type(row.text(1))};
        }));
}

/// SQLite cannot change a foreign key, so a table whose key does not cascade is copied into a new one.
void migrate_to_cascade(Connection& db, const QString& table, const ColumnDefinitions& columns)
{
    // SQLite finds a table whatever the case of the ASCII letters of its name, and so does NOCASE.
    if (!db.integer(
            "SELECT 1 FROM sqlite_master "
            "WHERE type = 'table' AND name = ? COLLATE NOCASE AND instr(sql, 'ON DELETE CASCADE') = 0",
            {table})) {
        return;
    }
    platform::print_line(" -> Migrating " + table + " to support ON DELETE CASCADE...");

    const QString old_table = old_name_of(table);
    db.run("ALTER TABLE " + table + " RENAME TO " + old_table);
    make_cascading_beside(db, table, old_table, columns);
    const QString copied = quoted_list(columns_of(db, old_table));
    db.run("INSERT INTO " + table + " (" + copied + ") SELECT " + copied + " FROM " + old_table);
    db.run("DROP TABLE " + old_table);
}

/// An earlier version could stop its rebuild after the renaming, with every old row left in "<table>_old"
/// beside a new table that has since been written to. Those rows are taken back: a row that is already there
/// in the columns both tables had is not copied twice, and one whose id has been given out since gets a new
/// id.
void take_back_stranded_rows(Connection& db, const QString& table, const ColumnDefinitions& columns)
{
    const QString old_table = old_name_of(table);
    if (!table_exists(db, old_table))
        return;
    platform::print_line(" -> Migrating " + table + " to support ON DELETE CASCADE...");

    const QStringList old_columns = columns_of(db, old_table);
    const QStringList new_columns = columns_of(db, table);
    QStringList shared{"1"};
    for (const QString& column : new_columns) {
        if (contains_identifier(old_columns, column))
            shared << "t." + quoted(column) + " IS o." + quoted(column);
    }
    const QString same_row = shared.join(" AND ");
    make_cascading_beside(db, table, old_table, columns);

    // A row that was there already gets back the values of the columns that the new table lacked.
    for (const QString& column : old_columns) {
        if (!contains_identifier(new_columns, column)) {
            db.run("UPDATE " + table + " AS t SET " + quoted(column) + " = (SELECT o." + quoted(column)
                   + " FROM " + old_table + " AS o WHERE " + same_row + " LIMIT 1)");
        }
    }

    QStringList without_id = old_columns;
    without_id.removeAll("id");
    const QString all = quoted_list(old_columns);
    const QString rest = quoted_list(without_id);
    // EXISTS, for IN would be NULL for a row whose id is NULL, or beside such a row, and keep it out of both.
    db.run("CREATE TEMP TABLE stranded AS SELECT o.*, EXISTS (SELECT 1 FROM " + table
           + " AS t WHERE t.id = o.id) AS id_taken FROM " + old_table
           + " AS o WHERE NOT EXISTS (SELECT 1 FROM " + table + " AS t WHERE " + same_row + ')');
    db.run("INSERT INTO " + table + " (" + all + ") SELECT " + all + " FROM stranded WHERE NOT id_taken");
    db.run("INSERT INTO " + table + " (" + rest + ") SELECT " + rest
           + " FROM stranded WHERE id_taken ORDER BY id");
    db.run("DROP TABLE temp.stranded");
    db.run("DROP TABLE " + old_table);
}

void ensure_child_table(Connection& db, const QString& table, const ColumnDefinitions& columns)
{
    take_back_stranded_rows(db, table, columns);
    migrate_to_cascade(db, table, columns);
    ensure_table(db, table, columns, kOwnedByInvoice);
}

void upgrade_history(Connection& db)
{
    ensure_table(db, "invoices", invoice_columns());
    ensure_table(db, "outlays", {{"id", kRowId}, {"date", "TEXT"}, {"purpose", "TEXT"}, {"amount", "REAL"}});
    ensure_table(db, "internal_numbers",
                 {{"invoice_id", "INTEGER PRIMARY KEY"}, {"internal_num", "INTEGER"}});
    ensure_child_table(db, "invoice_items", item_columns());
    ensure_child_table(db, "technician_jobs", job_columns());
    for (const IndexDefinition& index : kHistoryIndexes)
        db.run(QString("CREATE INDEX IF NOT EXISTS %1 ON %2").arg(index.name, index.target));
}

} // namespace

void ensure_history_schema()
{
    get_safe_db_connection(config::paths().DB_HISTORY_PATH, upgrade_history, Access::Rebuild);
}

} // namespace database
