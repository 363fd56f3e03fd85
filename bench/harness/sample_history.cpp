/*
 * Fills the daybook by SQL alone, with each value worked out from the invoice's number, so that
 * equal arguments and an equal clock give equal data. Invoices go in first; the items, technician
 * jobs and outlays are then selected from them. The JSON in `tech_data` is the source of the jobs,
 * so the two agree.
 */
#include "harness/sample_history.h"

#include "daybook/history.h"
#include "daybook/sql.h"

namespace bench {
namespace {

// ?1 is the number of invoices, ?2 their number per day, and ?3 the last day.
constexpr auto kInsertInvoices = R"sql(
    WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < ?1),
    drawn AS (
        SELECT n, julianday(?3 || ' 23:00') - (?1 - n) / ?2 AS at, n % 40 AS clinic, n % 120 AS doctor,
               n % 4 < 2 AS latin, 1 + n % 3 AS crowns, 1 + n / 2 % 5 AS shares,
               CASE n % 10 WHEN 3 THEN 15 WHEN 7 THEN -10 ELSE 0 END AS discount
        FROM numbers)
    INSERT INTO invoices (id, invoice_num, date, clinic, address, doctor, doctor_email, patient, total, paid,
                          is_sent, discount, expenses, technician, notes, date_received, date_tryin,
                          date_delivered, is_delivered, tech_data)
    SELECT n, substr(strftime('%Y%m%d%H%M%S', at), 3), strftime('%Y-%m-%d %H:%M', at),
           iif(latin, 'Smile Clinic ', 'Клініка Усмішка ') || clinic,
           clinic || iif(latin, ' Main Street, Springfield', ', вулиця Шевченка, Львів'),
           iif(latin, 'Dr. Adams ', 'Олена Коваленко ') || doctor, 'doctor' || doctor || '@clinic.test',
           iif(latin, iif(n % 7, 'Mary Smith ', 'John Doe '), iif(n % 7, 'Марія Бондар ', 'Іван Мельник ')) || n,
           150 * crowns + 40 - discount, n % 5 > 0, n % 3 > 0, discount, n % 6 * 5,
           iif(n % 2, iif(latin, 'Anna', 'Ivan'),
               format('Anna (Milling x%d @20.0) + Ivan (Casting x1 @12.5)', shares)),
           iif(n % 9, '', 'Call before the delivery'),
           strftime('%d.%m.%Y', at - 7), iif(n % 3, '', strftime('%d.%m.%Y', at - 3)), strftime('%d.%m.%Y', at),
           n % 11 > 0,
           iif(n % 2, '', format('[{"tech": "Anna", "proc": "Milling", "qty": "%d", "price": 20.0}, '
                                 || '{"tech": "Ivan", "proc": "Casting", "qty": "1", "price": 12.5}]', shares))
    FROM drawn)sql";

// Gives each invoice a crown line and a repair line whose sum is its total before the discount.
// Invoice 7 has 2 crowns: 300 + 40, and with its discount of -10 the total is 350. A change to the
// prices or to `id % 3` must be made in both statements. CROSS JOIN makes SQLite walk the invoices
// in the outer loop.
constexpr auto kInsertItems = R"sql(
    INSERT INTO invoice_items (invoice_id, work_type, tooth_numbers, price, quantity, total_item, shade, teeth_dict)
    SELECT id, iif(crown, 'Crown ' || (id % 25), 'Repair'), iif(crown, '8', ''), iif(crown, 150, 40),
           iif(crown, 1 + id % 3, 1), iif(crown, 150 * (1 + id % 3), 40), iif(crown, '{"body": "A2"}', ''),
           iif(crown, '{"8": "C"}', '{}')
    FROM invoices NOT INDEXED CROSS JOIN (SELECT 1 AS crown UNION ALL SELECT 0))sql";

// Unpacks the JSON array into one row per technician. Invoices with an odd number have an empty
// `tech_data` and get no jobs; their technician stands in the text column alone.
constexpr auto kInsertJobs = R"sql(
    INSERT INTO technician_jobs (invoice_id, tech_name, process, qty, price)
    SELECT invoices.id, value ->> 'tech', value ->> 'proc', value ->> 'qty', value ->> 'price'
    FROM invoices, json_each(tech_data) WHERE tech_data <> '')sql";

// 100,000 invoices give 2,000 outlays. `date(date)` drops the time of day.
constexpr auto kInsertOutlays = R"sql(
    INSERT INTO outlays (date, purpose, amount)
    SELECT date(date), 'Materials', 250 FROM invoices WHERE id % 50 = 0)sql";

} // namespace

void generate_history(int invoices, double invoices_per_day)
{
    const QDate last_day = records::Period::month_of(config::now().date()).end;
    daybook::init_daybook();
    daybook::write_history([&](database::Connection& db) {
        // Bound in the order ?1, ?2, ?3. The last invoice falls on `last_day` at 23:00, and each
        // one before it 1 / `invoices_per_day` of a day earlier, about an hour and three quarters
        // by default.
        db.run(kInsertInvoices, {invoices, invoices_per_day, records::format_stored_date(last_day)});
        // These read the invoices table, so they must follow the insert above.
        for (const char* statement : {kInsertItems, kInsertJobs, kInsertOutlays})
            db.run(statement);
    });
}

} // namespace bench
