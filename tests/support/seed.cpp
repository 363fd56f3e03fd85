/*
 * Fills the laboratory's databases mostly through the program's own storing functions, so that
 * tests meet data as the program writes it. The paths come from the loaded configuration, so a
 * `Lab` has to exist first. An invoice takes the longest way: it is saved as a draft, given its
 * later state by plain SQL, and read back through the history.
 */
#include "support/seed.h"

#include "config/config.h"
#include "database/clinic_columns.h"
#include "database/clinic_names.h"
#include "database/invoices.h"
#include "database/price_lists.h"
#include "database/processes.h"
#include "database/schema.h"
#include "daybook/history.h"
#include "support/sql.h"

#include <algorithm>

namespace support {

void seed_profile(const database::ProfileTexts& changes)
{
    using enum database::ProfileField;
    database::ProfileTexts texts{
        {Name, "Bright Lab"}, {Address, "5 Harbour Rd"},  {Phone, "555-0100"}, {Email, "lab@bright.test"},
        {Password, "secret"}, {Payment, "Bank transfer"}, {Language, "en"},    {Technicians, "Anna, Ivan"},
    };
    texts.insert(changes);
    database::save_profile_texts(texts);
}

QList<PriceRow> sample_prices()
{
    return {{"Crown", 150, "Dr. Adams", "adams@clinic.test"},
            {"Inlay", 90.5, "Dr. Brown", "brown@clinic.test"},
            {"Repair", 40}};
}

void seed_clinic(const QString& name, const QList<PriceRow>& rows, const QString& address)
{
    QMap<int, records::Table::Row> cells;
    // Rows are keyed 0, 1, 2 in the order given. The cells of each must stand in the order of
    // `kAll`, whose columns are saved with them.
    for (int id = 0; const PriceRow& row : rows)
        cells[id++] = {row.work, row.price, address, row.doctor, row.doctor_email};

    const auto& columns = database::clinic_column::kAll;
    database::save_price_list(database::add_clinic(database::table_name_of(name)),
                              {columns.begin(), columns.end()}, cells);
}

void seed_processes(const QList<ProcessRow>& rows)
{
    // The table has to exist before the insertion is prepared.
    database::create_processes_table();
    database::get_safe_db_connection(config::paths().DB_PATH, [&rows](database::Connection& db) {
        database::Query insert =
            database::prepare_insert(db, database::kProcessesTable, database::process_column_names());
        for (const ProcessRow& row : rows)
            insert.run({row.technician, row.process, row.price});
    });
}

records::InvoiceDraft sample_draft()
{
    // The total is written out, not computed: two crowns at 150 make 300, and the repair adds 40.
    // Whoever changes an item has to change the sums too.
    return {
        .clinic_info = {"Smile Clinic", "1 Main St"},
        .doctor = "Dr. Adams",
        .doctor_email = "adams@clinic.test",
        .patient = "John Doe",
        .total = 340,
        .items = {{"Crown", "8-9", {{8, "C"}, {9, "C"}}, 2, 150, 300, R"({"body": "A2"})"},
                  {.name = "Repair", .price = 40, .total = 40}},
        .technician = "Anna",
    };
}

records::InvoiceDraft distributed(records::InvoiceDraft draft, const records::Distribution& rows)
{
    // The text and the rows describe the same distribution, so both are set together.
    draft.technician = records::format_technician_text(rows);
    draft.tech_data = rows;
    return draft;
}

records::StoredInvoice seed_invoice(const records::InvoiceDraft& draft, const InvoiceState& state)
{
    const records::InvoiceIdentity saved = database::save_to_history(draft);
    // Without a date in `state`, the update below writes back the one that the invoice was saved
    // with.
    const QString date = state.date.isEmpty() ? saved.date : state.date;
    history_sql("UPDATE invoices SET date = ?, paid = ?, is_sent = ?, is_delivered = ? WHERE id = ?",
                {date, state.paid, state.is_sent, state.is_delivered, saved.id});

    // Asks the history for the invoice's day alone and picks it out by its id, as other invoices
    // may share the day. The date must therefore be one that `parse_stored_date` can read.
    const QDate day = records::parse_stored_date(date);
    const auto invoices = daybook::get_filtered_history({day, day});
    return *std::ranges::find(invoices, saved.id, &records::StoredInvoice::id);
}

} // namespace support
