/*
 * Translates between a database table and its sheet, in both directions. For the export,
 * `sheet_from_table` drops private columns, renames the price header and picks the column widths.
 * For the import, `table_from_sheet` undoes the renaming and cleans the rows; `is_price_list` and
 * `with_standard_columns` then work on its result, since they look for the database's column
 * names. The profile sheet has a path of its own through `profile_from_sheet`.
 */
#include "importer/layout.h"

#include "database/clinic_columns.h"
#include "database/clinic_names.h"
#include "database/schema.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace importer {
namespace {

namespace clinic_column = database::clinic_column;

constexpr auto kPriceHeader = "Unit Price";

bool is_exported(const QString& column)
{
    static const QStringList excluded_columns{"id",           "smtp_server", "My Password", "smtp_port",
                                              "smtp_use_ssl", "currency",    "language",    "tooth_system"};
    return !excluded_columns.contains(column);
}

// Widths are listed in the order of the headers, which must already be the renamed ones: the price
// column is found here as "Unit Price" and would otherwise get the general width of 20.
xlsx::Formatting formatting_for(const QStringList& headers)
{
    static const QHash<QString, int> column_widths{{clinic_column::kWork, 45},
                                                   {kPriceHeader, 24},
                                                   {clinic_column::kDoctor, 25},
                                                   {clinic_column::kAddress, 50},
                                                   {clinic_column::kDoctorEmail, 30}};
    constexpr int kOtherWidth = 20;

    xlsx::Formatting formatting{.header_font = {"Arial", 13, true}, .default_font = {"Arial", 13}};
    for (const QString& header : headers)
        formatting.column_widths.append(column_widths.value(header, kOtherWidth));
    return formatting;
}

// Does nothing when the new name is already present, so no duplicate header arises. Of several
// equal old names only the first is changed.
void rename_unless_taken(QStringList& headers, const QString& from, const QString& to)
{
    if (headers.contains(from) && !headers.contains(to))
        headers[headers.indexOf(from)] = to;
}

// Keeps the number and order of the headers, so a position found among them also fits the cells of
// a row.
QStringList trimmed_headers(const records::Table& sheet)
{
    QStringList headers;
    for (const QString& header : sheet.columns)
        headers.append(header.trimmed());
    return headers;
}

QString doctor_name(const records::Cell& cell)
{
    constexpr QLatin1StringView kLabel("Doctor:");
    const QString text = records::cell_text(cell);
    // "Doctor: Smith" becomes "Smith"; a text without the label is only trimmed.
    return text.mid(text.startsWith(kLabel) ? kLabel.size() : 0).trimmed();
}

/// Whether the row holds the clinic's address or a doctor, which the editor stores in rows of their own.
bool names_a_contact(const QStringList& columns, const records::Table::Row& row)
{
    return std::ranges::any_of(
        std::array{clinic_column::kAddress, clinic_column::kDoctor, clinic_column::kDoctorEmail},
        [&](const char* column) {
            const qsizetype position = columns.indexOf(column);
            return position >= 0 && !records::cell_text(row[position]).trimmed().isEmpty();
        });
}

} // namespace

bool stand_for_one_table(const QString& sheet, const QString& other)
{
    // The profile is matched exactly, so "My Info" and "my info" do not stand for one table, while
    // "A B" and "a_b" do.
    if (sheet == kProfileSheet || other == kProfileSheet)
        return sheet == other;
    return xlsx::is_same_sheet_name(database::table_name_of(sheet), database::table_name_of(other));
}

xlsx::Sheet sheet_from_table(const records::Table& table)
{
    records::Table sheet{database::clinic_name_of(table.name)};
    // The rows are made first, because the cells are then filled in column by column. Each kept
    // column adds one cell to every row, which keeps headers and cells aligned.
    sheet.rows.resize(table.rows.size());
    for (qsizetype column = 0; column < table.columns.size(); ++column) {
        if (!is_exported(table.columns[column]))
            continue;
        sheet.columns.append(table.columns[column]);
        for (qsizetype row = 0; row < table.rows.size(); ++row)
            sheet.rows[row].append(table.rows[row][column]);
    }
    // Two columns under one header could not be imported again.
    rename_unless_taken(sheet.columns, clinic_column::kPrice, kPriceHeader);

    if (sheet.name == kProfileSheet)
        return {sheet};
    return {sheet, formatting_for(sheet.columns)};
}

database::ProfileTexts profile_from_sheet(const records::Table& sheet)
{
    QStringList headers = trimmed_headers(sheet);
    rename_unless_taken(headers, "Technicians", "technicians");
    // A header that is not found has position -1, for which `value` gives an empty cell, so a
    // missing column yields the text of an empty cell instead of an error.
    const auto text = [&](const char* header) {
        return records::cell_text(sheet.rows.first().value(headers.indexOf(header)));
    };

    using Field = database::ProfileField;
    return {{Field::Name, text("My Name")},           {Field::Address, text("My Address")},
            {Field::Phone, text("My Phone")},         {Field::Email, text("My Email")},
            {Field::Payment, text("Payment Method")}, {Field::Technicians, text("technicians")}};
}

records::Table table_from_sheet(const records::Table& sheet)
{
    records::Table table{database::table_name_of(sheet.name), trimmed_headers(sheet), {}};
    rename_unless_taken(table.columns, kPriceHeader, clinic_column::kPrice);
    const qsizetype work = table.columns.indexOf(clinic_column::kWork);
    const qsizetype price = table.columns.indexOf(clinic_column::kPrice);
    const qsizetype doctor = table.columns.indexOf(clinic_column::kDoctor);

    const records::Cell not_a_number = QString("nan");
    for (records::Table::Row row : sheet.rows) {
        // Without a work column there is nothing to judge a row by, so all rows stay, and the
        // caller decides by the columns whether it accepts the table.
        const bool has_work = work < 0 || !records::is_missing(row[work]);
        if (doctor >= 0)
            row[doctor] = doctor_name(row[doctor]);
        // Runs after the label is removed, so "Doctor: nan" also ends as an empty cell. It runs
        // before `names_a_contact`, which would otherwise take "nan" for a doctor or an address.
        std::ranges::replace(row, not_a_number, records::Cell());
        if (has_work) {
            table.rows.append(row);
        } else if (names_a_contact(table.columns, row)) {
            // Only a contact row gets the price 0; a row with a work keeps its missing price.
            if (price >= 0 && records::is_missing(row[price]))
                row[price] = 0.0;
            table.rows.append(row);
        }
    }
    return table;
}

bool is_price_list(const records::Table& table)
{
    return table.columns.contains(clinic_column::kWork) && table.columns.contains(clinic_column::kPrice);
}

records::Table with_standard_columns(records::Table table)
{
    for (const char* column : clinic_column::kAll) {
        if (!database::contains_identifier(table.columns, column))
            table.columns.append(column);
    }
    // New columns stand at the end, so existing cells keep their positions and each row is filled
    // up with empty cells.
    for (records::Table::Row& row : table.rows)
        row.resize(table.columns.size());
    return table;
}

} // namespace importer
