/*
 * Keeps the outlays table: adds a row, lists a period's rows and deletes a row together with its
 * marks on the technicians' jobs. The short form of adding only opens a writing block and hands
 * over to the form that takes a connection, which joins whatever block its caller has open.
 */
#include "daybook/outlays.h"

#include "daybook/sql.h"

namespace daybook {

records::OutlayId add_outlay(QDate date, const QString& purpose, double amount)
{
    return write_history([&](Connection& db) { return add_outlay(db, date, purpose, amount); });
}

records::OutlayId add_outlay(Connection& db, QDate date, const QString& purpose, double amount)
{
    return db.insert("INSERT INTO outlays (date, purpose, amount) VALUES (?, ?, ?)",
                     {records::format_stored_date(date), purpose, amount});
}

QList<records::Outlay> get_outlays(const records::Period& period)
{
    Conditions conditions;
    conditions.add_period(period);
    return read_history([&conditions](Connection& db) {
        return db.list("SELECT id, date, purpose, amount FROM outlays WHERE " + conditions.sql
                           + " ORDER BY date DESC, id DESC",
                       conditions.values, [](const Row& row) {
                           return records::Outlay{row.integer(0), row.text(1), row.text(2), row.amount(3)};
                       });
    });
}

void delete_outlay_record(records::OutlayId outlay_id)
{
    write_history([outlay_id](Connection& db) {
        // Both statements share one block, so no job stays marked as paid by an outlay that is
        // gone.
        db.run("UPDATE technician_jobs SET is_paid_to_tech = 0, outlay_id = NULL WHERE outlay_id = ?",
               {outlay_id});
        db.run("DELETE FROM outlays WHERE id = ?", {outlay_id});
    });
}

} // namespace daybook
