#include "daybook/history.h"
#include "daybook/sql.h"
#include "harness/harness.h"
#include "harness/sample_history.h"
#include "support/lab.h"

namespace {

/// The baseline: the straightforward statement, with every cell of its rows read and none kept.
qsizetype run_plain_statement(const QString& condition, const database::Values& values)
{
    return daybook::read_history([&](database::Connection& db) {
        const QString sql = "SELECT * FROM invoices WHERE " + condition + " ORDER BY date DESC";
        qsizetype rows = 0;
        for (const database::Row& row : db.query(sql, values)) {
            for (int column = 0; column < row.size(); ++column)
                row.value(column);
            ++rows;
        }
        return rows;
    });
}

void compare_listing(const QString& target, double limit, const records::Period& period,
                     const QString& search, const QString& plain_condition,
                     const database::Values& plain_values)
{
    const auto listing = [&] { return daybook::get_filtered_history(period, search).size(); };
    const auto plain = [&] { return run_plain_statement(plain_condition, plain_values); };
    bench::require(listing() > 0 && listing() == plain(), "both ways find the same number of invoices");
    bench::compare(target, limit, {listing}, {plain});
}

} // namespace

void bench::run()
{
    const support::Lab lab;
    generate_history();

    const auto month = records::Period::month_of(config::now().date());
    compare_listing("One month of 100,000 invoices", 0.25, month, {}, "date(date) >= ? AND date(date) <= ?",
                    {records::format_stored_date(month.start), records::format_stored_date(month.end)});

    compare_listing("All of 100,000 invoices", 1.5, {}, {}, "1", {});

    QStringList tests;
    for (const QString column :
         {"patient", "invoice_num", "clinic", "doctor", "doctor_email", "technician", "notes"})
        tests << "LOWER(" + column + ") LIKE LOWER(?1)";
    compare_listing("A search in 100,000 invoices", 1.5, {}, "іван", tests.join(" OR "), {"%Іван%"});
}
