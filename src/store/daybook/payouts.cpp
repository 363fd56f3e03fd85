/*
 * Reads what a technician's payout is worked out from, and stores the payout only while that still
 * holds. The caller fetches a basis, works out the payout from it and hands both back. Recording
 * then reads the basis again inside the writing block, compares the two, and on a match adds the
 * outlay and marks the jobs with its id.
 */
#include "daybook/payouts.h"

#include "daybook/outlays.h"
#include "daybook/sql.h"

namespace daybook {
namespace {

Conditions invoices_of(const records::Period& period)
{
    Conditions invoices;
    invoices.add_period(period);
    return invoices;
}

QList<records::TechnicianJob> read_stored_jobs(Connection& db, const QString& technician,
                                               const records::Period& period)
{
    const Conditions invoices = invoices_of(period);
    Conditions jobs;
    // The invoice's date decides the period. Its parameters are added before the technician's, for
    // the values must follow the order of the question marks.
    jobs.add("invoice_id IN (SELECT id FROM invoices WHERE " + invoices.sql + ')', invoices.values);
    jobs.add("tech_name = ?", {technician});
    return db.list(QString("SELECT %1 FROM technician_jobs WHERE %2 ORDER BY id").arg(kJobColumns, jobs.sql),
                   jobs.values, read_job);
}

QList<records::InvoiceId> read_unreadable(Connection& db, const records::Period& period)
{
    // Not narrowed to the technician: the ids cover every invoice of the period with such an
    // amount.
    Conditions invoices = invoices_of(period);
    invoices.add(unreadable_amount());
    return db.list("SELECT id FROM invoices WHERE " + invoices.sql + " ORDER BY id", invoices.values,
                   [](const Row& row) { return row.integer(0); });
}

records::PayoutBasis read_basis(Connection& db, const QString& technician, const records::Period& period)
{
    return {
        .technician = technician,
        .period = period,
        .invoices = list_invoices(db, invoices_of(period)),
        .stored_jobs = read_stored_jobs(db, technician, period),
        .unreadable = read_unreadable(db, period),
    };
}

void mark_jobs_paid(Connection& db, const records::Payout& payout, records::OutlayId outlay_id)
{
    database::Query mark =
        db.query("UPDATE technician_jobs SET is_paid_to_tech = 1, outlay_id = ? WHERE id = ?");
    for (const records::JobId id : payout.unpaid_job_ids)
        mark.run({outlay_id, id});

    // These jobs have no row yet and are stored as already paid. With the outlay's id they become
    // unpaid like the others when `delete_outlay_record` removes it.
    database::Query insert =
        db.query("INSERT INTO technician_jobs (invoice_id, tech_name, process, qty, price, "
                 "is_paid_to_tech, outlay_id) VALUES (?, ?, ?, ?, ?, 1, ?)");
    for (const records::TechnicianJob& job : payout.fallback_jobs_to_create)
        insert.run({job.invoice_id, job.tech_name, job.process, job.qty, job.price, outlay_id});
}

} // namespace

records::PayoutBasis get_payout_basis(const QString& technician, const records::Period& period)
{
    return read_history([&](Connection& db) { return read_basis(db, technician, period); });
}

QList<records::TechnicianJob> get_stored_jobs(const QString& technician, const records::Period& period)
{
    return read_history([&](Connection& db) { return read_stored_jobs(db, technician, period); });
}

bool record_payout(const records::PayoutBasis& basis, const records::Payout& payout, QDate date,
                   const QString& purpose)
{
    // One transaction: an outlay without its marks would be paid again, and nothing can change after the
    // check.
    return write_history([&](Connection& db) {
        // Nothing has been written at this point, so giving false leaves the history as it was.
        if (read_basis(db, basis.technician, basis.period) != basis)
            return false;
        // The outlay is added first, as the argument, because the marks need its id.
        mark_jobs_paid(db, payout, add_outlay(db, date, purpose, payout.amount));
        return true;
    });
}

} // namespace daybook
