/*
 * Times a technician's payout for one month in a large history: fetching the basis, finding the
 * work and calculating the sum. The baseline reads the rows that such a payout needs with plain
 * SQL and does nothing with them. Before the timing, the row counts of both ways are compared, and
 * the payout must contain both kinds of job.
 */
#include "daybook/payouts.h"
#include "daybook/sql.h"
#include "harness/harness.h"
#include "harness/sample_history.h"
#include "spending/earnings.h"
#include "support/lab.h"

namespace {

/// Reads every cell of a statement's rows, and keeps none.
qsizetype read_bare(database::Connection& db, const QString& sql, const database::Values& values)
{
    qsizetype rows = 0;
    for (const database::Row& row : db.query(sql, values)) {
        // SQLite gives its columns on request, so a fair baseline has to ask for each cell.
        for (int column = 0; column < row.size(); ++column)
            row.value(column);
        ++rows;
    }
    return rows;
}

/// The baseline: only the month's invoices and Anna's jobs on them, and the amounts of their items and jobs.
qsizetype run_bare_queries(const records::Period& month)
{
    // One condition serves all four statements. `children` holds it inside a subquery, so
    // `period.values` fits those as well.
    daybook::Conditions period;
    period.add_period(month);
    const QString invoices = "FROM invoices WHERE " + period.sql;
    const QString children = "WHERE invoice_id IN (SELECT id " + invoices + ')';
    return daybook::read_history([&](database::Connection& db) {
        // The counts of these two reads are dropped: they stand for the cost of fetching amounts.
        // The returned sum covers the invoices and Anna's jobs, the same rows that `run` counts in
        // the basis.
        read_bare(db, "SELECT price, total_item FROM invoice_items " + children, period.values);
        read_bare(db, "SELECT price FROM technician_jobs " + children, period.values);
        return read_bare(db, "SELECT * " + invoices + " ORDER BY date DESC", period.values)
               + read_bare(db, "SELECT * FROM technician_jobs " + children + " AND tech_name = 'Anna'",
                           period.values);
    });
}

} // namespace

void bench::run()
{
    const support::Lab lab;
    generate_history();

    const auto month = records::Period::month_of(config::now().date());
    const auto payout = [&month] {
        return spending::calculate_payout(
                   spending::find_work(daybook::get_payout_basis("Anna", month), "All").works, 10)
            .value();
    };

    const records::PayoutBasis basis = daybook::get_payout_basis("Anna", month);
    require(basis.invoices.size() + basis.stored_jobs.size() == run_bare_queries(month),
            "both ways read the same number of rows");
    // In the sample, invoice 99,998 is shared and has a stored job for Anna, while 99,997 merely
    // names her in its text. Without both, part of the calculation would go untimed.
    require(!payout().unpaid_job_ids.isEmpty() && !payout().fallback_jobs_to_create.isEmpty(),
            "the month has both stored jobs and jobs in technician texts");
    compare("A month's payout among 100,000 invoices", 1.5, {payout},
            {[&month] { run_bare_queries(month); }});
}
