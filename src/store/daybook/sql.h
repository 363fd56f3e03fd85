#pragma once

#include "config/config.h"
#include "database/connection.h"
#include "records/dates.h"
#include "records/outlay.h"

/// What the queries of this library share. Pages have no use for it.
namespace daybook {

using database::Connection;
using database::Row;

/// A block on the history database that only reads.
template <std::invocable<Connection&> Work>
auto read_history(Work&& work)
{
    return database::get_safe_db_connection(config::paths().DB_HISTORY_PATH, work, database::Access::Read);
}

/// A block on the history database that writes.
template <std::invocable<Connection&> Work>
auto write_history(Work&& work)
{
    return database::get_safe_db_connection(config::paths().DB_HISTORY_PATH, work);
}

/// The conditions of a WHERE clause, all of which must hold, and the values of their parameters.
struct Conditions {
    QString sql = "1";
    database::Values values;

    void add(const QString& condition, const database::Values& parameters = {});

    /// The day in the column `date` lies in the period.
    void add_period(const records::Period& period);

    /// Every keyword of the search occurs in one of an invoice's texts.
    void add_keywords(QString search_query);
};

/// SQL that holds for a stored amount that is infinite: SQLite keeps infinity, where it turns NaN into NULL.
QString infinite(const QString& column);

/// SQL that holds for a stored amount that is no number: text or bytes, or infinite. `Row::amount` reads text
/// and infinity as 0.
QString no_number(const QString& column);

/// SQL that holds for a row of `invoices` when an amount of it, of its items or of its technicians' jobs is
/// stored as something other than a number. SQLite stores NaN as NULL.
QString unreadable_amount();

/// Newest first.
QList<records::StoredInvoice> list_invoices(Connection& db, const Conditions& conditions);

/// The columns of `technician_jobs` that `read_job` expects.
inline constexpr auto kJobColumns = "id, invoice_id, tech_name, process, qty, price, is_paid_to_tech";

records::TechnicianJob read_job(const Row& row);

} // namespace daybook
