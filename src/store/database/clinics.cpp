/*
 * Turns a clinic's table into the record the invoice page shows, and lists the clinics by name.
 * The path runs from a clinic's name to its table's name, past the check for reserved names, into
 * one read transaction, where `read_clinic` checks the columns before it lets the smaller readers
 * select from them. Those readers throw on failure. The two public functions catch what their
 * `try` blocks meet, print it, and answer with an empty list or with a record whose address says
 * what happened.
 */
#include "database/clinics.h"

#include "config/config.h"
#include "database/cells.h"
#include "database/clinic_columns.h"
#include "database/clinic_names.h"
#include "database/price_lists.h"
#include "database/schema.h"
#include "platform/console.h"
#include "platform/error.h"
#include "records/numbers.h"

#include <QHash>

#include <algorithm>

namespace database {
namespace {

using clinic_column::kAddress;
using clinic_column::kDoctor;
using clinic_column::kDoctorEmail;
using clinic_column::kPrice;
using clinic_column::kWork;

QStringList sorted_by_code_point(QStringList names)
{
    // Compares UTF-8 bytes, whose order is that of the code points. QString's own order goes by
    // UTF-16 units and would put U+1F600, stored as D83D DE00, before U+FF21.
    std::ranges::sort(names, {}, &QString::toStdString);
    return names;
}

/// Empty for a cell that holds nothing, or only the number zero.
QString filled_text(const Row& row, int column)
{
    const records::Cell cell = cell_of(row, column);
    return cell == records::Cell(0.0) ? QString() : records::cell_text(cell);
}

// The tail of a SELECT, so that a caller can put DISTINCT before it and LIMIT after it. The order
// of `columns` fixes the indexes that `cell_of` is given later.
QString columns_from(const QStringList& columns, const QString& table)
{
    return quoted_list(columns) + " FROM " + quoted(table);
}

PriceEntry price_entry(const records::Cell& work, const records::Cell& price, const QString& currency)
{
    // NULL, which other programs leave in an empty cell, is shown as the empty text is.
    const QString work_name = records::cell_text(work).trimmed();
    const auto number = records::parse_number(records::cell_text(price));
    // A price that is no number keeps its stored text in the label.
    const QString amount = number ? records::format_money(*number) : records::cell_text(price);
    const auto unit_price = price_of(price, currency);
    return {
        .label = work_name + " — " + currency + ' ' + amount,
        .work_name = work_name,
        .unit_price = unit_price.value_or(0),
        .is_price_readable = unit_price.has_value(),
    };
}

QList<PriceEntry> read_prices(Connection& db, const QString& table, const QString& currency)
{
    QList<PriceEntry> prices;
    QHash<QString, qsizetype> positions;
    for (const Row& row : db.query("SELECT " + columns_from({kWork, kPrice}, table))) {
        const PriceEntry entry = price_entry(cell_of(row, 0), cell_of(row, 1), currency);
        // A row of its own for the address or a doctor offers no work.
        if (entry.work_name.isEmpty())
            continue;
        // Rows Crown 1500, Filling 300, Crown 1500 give two entries: the third row overwrites
        // position 0. Crown at 1600 has another label and is appended.
        if (positions.contains(entry.label)) {
            prices[positions[entry.label]] = entry;
        } else {
            // Taken before the append, when the size is still the index that the new entry will
            // get.
            positions[entry.label] = prices.size();
            prices << entry;
        }
    }
    return prices;
}

QMap<QString, QString> read_doctors_with_emails(Connection& db, const QString& table)
{
    // What spreadsheets leave in a cell that was meant to be empty.
    static const QStringList no_doctor{"nan", "none", "n/a"};
    static const QStringList no_email{"nan", "none", "email"};

    QMap<QString, QString> emails;
    for (const Row& row : db.query("SELECT DISTINCT " + columns_from({kDoctor, kDoctorEmail}, table))) {
        const QString doctor = filled_text(row, 0);
        if (doctor.isEmpty() || no_doctor.contains(doctor.trimmed().toLower()))
            continue;
        // The lookup itself adds the doctor with an empty email, so one without a usable email is
        // still listed. A later usable email replaces an earlier one; an unusable one leaves it
        // alone.
        QString& known = emails[doctor.trimmed()];
        const QString email = filled_text(row, 1);
        if (!email.trimmed().isEmpty() && !no_email.contains(email.toLower()))
            known = email.trimmed();
    }
    return emails;
}

// Gives the same kind of map as `read_doctors_with_emails`, with every email empty, so
// `read_clinic` treats both results alike.
QMap<QString, QString> read_doctors_only(Connection& db, const QString& table)
{
    QMap<QString, QString> emails;
    for (const Row& row : db.query("SELECT DISTINCT " + columns_from({kDoctor}, table))) {
        if (const QString doctor = filled_text(row, 0); !doctor.isEmpty())
            emails.insert(doctor.trimmed(), {});
    }
    return emails;
}

QString read_address(Connection& db, const QString& table)
{
    const auto read = [](const Row& row) { return filled_text(row, 0); };
    // Without rows, `value(0)` gives an empty text, which ends in the same answer as an empty
    // cell.
    const QString address =
        db.list("SELECT " + columns_from({kAddress}, table) + " LIMIT 1", {}, read).value(0);
    return address.isEmpty() || address.toLower() == "nan" ? "Address not specified" : address;
}

ClinicData read_clinic(Connection& db, const QString& table, const QString& currency)
{
    // SQLite would answer for a missing quoted column with the column's name as its text.
    const QStringList columns = columns_of(db, table);
    // Comes before the loop, which would otherwise blame the first required column for a missing
    // table.
    if (columns.isEmpty())
        throw platform::Error("no such table: " + table);
    for (const QString required : {kWork, kPrice, kDoctor, kAddress}) {
        if (!contains_identifier(columns, required))
            throw platform::Error("no such column: " + required);
    }

    // The email column is the only optional one, so it is looked for here and not in the loop
    // above.
    const auto emails = contains_identifier(columns, kDoctorEmail) ? read_doctors_with_emails(db, table)
                                                                   : read_doctors_only(db, table);
    return {
        .prices = read_prices(db, table, currency),
        .doctors = sorted_by_code_point(emails.keys()),
        .emails = emails,
        .address = read_address(db, table),
    };
}

} // namespace

QStringList get_all_clinics()
{
    try {
        QStringList clinics;
        for (const QString& table : get_clinic_tables())
            clinics << clinic_name_of(table);
        return sorted_by_code_point(clinics);
    } catch (const std::exception& error) {
        platform::print_line("Database sync notice (Clinics): " + platform::error_text(error));
        return {};
    }
}

ClinicData get_clinic_full_data(const QString& clinic_name, const QString& currency_symbol)
{
    if (clinic_name.isEmpty())
        return {.address = "No clinic selected"};
    const QString table = table_name_of(clinic_name);
    if (is_reserved_name(table))
        return {.address = "Access Denied"};

    try {
        Connection db(config::paths().DB_PATH);
        // The work may run more than once, when a read met another program's write. `read_clinic`
        // builds its result afresh and stores nothing, so a repeat does no harm.
        return db.in_transaction(Access::Read, [&] { return read_clinic(db, table, currency_symbol); });
    } catch (const std::exception& error) {
        platform::print_line("Error fetching data for table " + table + ": " + platform::error_text(error));
        return {.address = "Data not found or clinic deleted"};
    }
}

} // namespace database
