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

/// SQLite cannot change a foreign key, so a table whose key does not cascade is copied into a new one.
void migrate_to_cascade(Connection& db, const QString& table, const ColumnDefinitions& columns)
{
    if (!db.integer("SELECT 1 FROM sqlite_master "
                    "WHERE type = 'table' AND name = ? AND instr(sql, 'ON DELETE CASCADE') = 0",
                    {table})) {
        return;
    }
    platform::print_line(" -> Migrating " + table + " to support ON DELETE CASCADE...");

    const QString old_table = table + "_old";
    db.run("ALTER TABLE " + table + " RENAME TO " + old_table);
    create_table(db, table, columns, kOwnedByInvoice);
    // A column that this version does not know keeps its values too.
    add_missing_columns(
        db, table, db.list("SELECT name, type FROM pragma_table_info(?)", {old_table}, [](const Row& row) {
            return ColumnDefinition{row.text(0), row.text(1)};
        }));

    const QString copied = quoted_list(columns_of(db, old_table));
    db.run("INSERT INTO " + table + " (" + copied + ") SELECT " + copied + " FROM " + old_table);
    db.run("DROP TABLE " + old_table);
}

void ensure_child_table(Connection& db, const QString& table, const ColumnDefinitions& columns)
{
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
