/*
 * Maps clinic names to table names and decides by name alone which tables are clinics.
 */
#include "database/clinic_names.h"

#include "database/schema.h"

#include <sqlite3.h>

namespace database {
namespace {

// A table of the program missing from this list would pass for a clinic in `is_clinic_table`.
const QStringList& protected_tables()
{
    static const QStringList names{kProfileTable,      "history", "invoices",     "invoice_items",
                                   "internal_numbers", "outlays", kProcessesTable};
    return names;
}

} // namespace

QString table_name_of(const QString& clinic_name)
{
    return QString(clinic_name).replace(' ', '_');
}

QString clinic_name_of(const QString& table_name)
{
    return QString(table_name).replace('_', ' ');
}

bool belongs_to_sqlite(const QString& table_name)
{
    // A result of 0 means a match. Without an escape character `_` matches any one character, so
    // "SQLite-stock" counts too.
    return sqlite3_strlike("sqlite_%", qUtf8Printable(table_name), 0) == 0;
}

bool is_reserved_name(const QString& table_name)
{
    return contains_identifier(protected_tables(), table_name) || belongs_to_sqlite(table_name);
}

bool is_clinic_table(const QString& table_name)
{
    return !is_reserved_name(table_name);
}

} // namespace database
