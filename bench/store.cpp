/*
 * Compares the daybook's listing of invoices with a straightforward SELECT that builds the same
 * records. Three cases are timed on one large history: a month, everything, and a text search.
 * Each goes through `compare_listing`, which first makes sure that both ways find equally many
 * invoices.
 */
#include "daybook/history.h"
#include "daybook/sql.h"
#include "harness/harness.h"
#include "harness/sample_history.h"
#include "support/lab.h"

namespace {

// Reads by position in `SELECT *`, so a change to the table's column order or to the record's
// fields must be followed here. The two orders differ: column 15 is read before 14.
records::StoredInvoice read_plainly(const database::Row& row)
{
    return {row.integer(0),
            row.text(1),
            row.text(2),
            row.text(3),
            row.text(4),
            row.text(5),
            row.text(6),
            row.text(7),
            row.real(8),
            row.flag(9),
            row.flag(10),
            row.real(11),
            row.real(12),
            row.text(13),
            row.text(15),
            row.text(14),
            {row.text(16), row.text(17), row.text(18)},
            row.flag(19),
            row.text(20)};
}

/// The baseline: the straightforward statement, giving the same list of records.
QList<records::StoredInvoice> list_plainly(const QString& condition, const database::Values& values)
{
    return daybook::read_history([&](database::Connection& db) {
        return db.list("SELECT * FROM invoices WHERE " + condition + " ORDER BY date DESC", values,
                       read_plainly);
    });
}

void compare_listing(const QString& target, double limit, const records::Period& period,
                     const QString& search, const QString& plain_condition,
                     const database::Values& plain_values)
{
    const auto listing = [&] { return daybook::get_filtered_history(period, search).size(); };
    const auto plain = [&] { return list_plainly(plain_condition, plain_values).size(); };
    // Two empty lists would agree and time nothing, hence the test for more than 0. Numbers are
    // compared, not contents.
    bench::require(listing() > 0 && listing() == plain(), "both ways find the same number of invoices");
    bench::compare(target, limit, {listing}, {plain});
}

} // namespace

void bench::run()
{
    const support::Lab lab;
    generate_history();

    const auto month = records::Period::month_of(config::now().date());
    // `date(date)` hides the column from an ordinary index, so the plain way tests all 100,000
    // rows. The listing may take a quarter of that.
    compare_listing("One month of 100,000 invoices", 0.25, month, {}, "date(date) >= ? AND date(date) <= ?",
                    {records::format_stored_date(month.start), records::format_stored_date(month.end)});

    // The condition "1" holds for every row and keeps the WHERE valid.
    compare_listing("All of 100,000 invoices", 1.5, {}, {}, "1", {});

    QStringList tests;
    for (const QString column :
         {"patient", "invoice_num", "clinic", "doctor", "doctor_email", "technician", "notes"})
        tests << "LOWER(" + column + ") LIKE LOWER(?1)";
    // SQLite's built-in LOWER and LIKE fold ASCII letters alone, so the plain pattern has the
    // capital of the sample's "Іван", while the listing is given small letters. The seven tests
    // share ?1, so one value is enough.
    compare_listing("A search in 100,000 invoices", 1.5, {}, "іван", tests.join(" OR "), {"%Іван%"});
}
