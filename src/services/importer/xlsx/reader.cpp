/*
 * Turns the sheets of a workbook into tables in two steps: first the sparse rows that hold a
 * value, then a table with a full row of cells for each of them. One reader serves the whole
 * workbook, so its cell reader and the tables spend from the same allowance. Reading back a
 * written workbook uses the first step alone.
 */
#include "importer/xlsx/reader.h"

#include "importer/xlsx/xml.h"

#include <span>

namespace importer::xlsx {
namespace {

/// What keeping a row of a table costs besides its cells: the list, and the header of its block.
constexpr qsizetype kRowCost = sizeof(records::Table::Row) + 16;
/// The longest name that `to_table` gives a column without a header: "Column XFD".
constexpr qsizetype kColumnNameLength = 10;

std::vector<PlacedCell> read_row(pugi::xml_node row, const CellReader& reader)
{
    std::vector<PlacedCell> cells;
    // Starts at -1 so that a first cell without a reference lands in column 0. After "D1", column
    // 3, a cell without one is in column 4, even if the cell before it had no value.
    qsizetype column = -1;
    for (const pugi::xml_node cell : xml::children(row, "c")) {
        const pugi::xml_attribute reference = cell.attribute("r");
        column = reference ? column_of(reference.value()) : column + 1;
        if (records::Cell value = reader.value_of(cell); !records::is_missing(value))
            cells.push_back({column, std::move(value)});
    }
    return cells;
}

records::Table to_table(const QString& name, const std::vector<SheetRow>& rows, Allowance& allowance)
{
    // The set keeps the columns in sheet order and counts those that have only a header.
    std::set<qsizetype> columns;
    const SheetRow* header = nullptr;
    qsizetype data_rows = 0;
    for (const SheetRow& row : rows) {
        for (const PlacedCell& cell : row.cells)
            columns.insert(cell.column);
        if (row.number == 1)
            header = &row;
        else
            ++data_rows;
    }
    const auto width = std::ssize(columns);
    // Spent before anything is allocated, because filling the gaps can cost far more than the
    // sparse rows: 1,000 rows with one value each, all in different columns, become 1,000,000
    // cells.
    allowance.spend(data_rows * (kRowCost + width * qsizetype(sizeof(records::Cell)))
                    + width * text_cost(kColumnNameLength));

    records::Table table{name};
    std::map<qsizetype, qsizetype> positions;
    for (const qsizetype column : columns) {
        // Maps sheet columns to table columns: with values in B and D only, 1 maps to 0 and 3 to
        // 1.
        positions[column] = table.columns.size();
        table.columns.append("Column " + column_letters(column));
    }
    for (const PlacedCell& cell :
         header != nullptr ? std::span(header->cells) : std::span<const PlacedCell>()) {
        // A header of blanks leaves the default name in place; otherwise the text is kept
        // untrimmed.
        if (const QString text = records::cell_text(cell.value); !text.trimmed().isEmpty())
            table.columns[positions[cell.column]] = text;
    }
    for (const SheetRow& row : rows) {
        if (row.number == 1)
            continue;
        // Each row gets the full width, so cells without a value stay default ones.
        records::Table::Row& values = table.rows.emplace_back(table.columns.size());
        for (const PlacedCell& cell : row.cells)
            values[positions[cell.column]] = cell.value;
    }
    return table;
}

} // namespace

// The package is held by reference and must outlive the reader. `cells_` is given `allowance_`,
// which therefore has to be declared before it.
WorkbookReader::WorkbookReader(const Package& package)
    : package_(package)
    , cells_(package, allowance_)
{
}

records::Table WorkbookReader::read(const SheetEntry& sheet)
{
    return to_table(sheet.name, read_rows(sheet), allowance_);
}

std::vector<SheetRow> WorkbookReader::read_rows(const SheetEntry& sheet) const
{
    const pugi::xml_document document = package_.read(sheet.link.target);
    std::vector<SheetRow> rows;
    unsigned number = 0;
    for (const pugi::xml_node row :
         xml::children(xml::child(document.document_element(), "sheetData"), "row")) {
        // A row without a number follows the one before it: after row 5 comes 6. Empty rows
        // advance the number too, though they are left out.
        number = row.attribute("r").as_uint(number + 1);
        if (std::vector<PlacedCell> cells = read_row(row, cells_); !cells.empty())
            rows.push_back({number, std::move(cells)});
    }
    return rows;
}

QList<records::Table> read_workbook(const QString& path)
{
    const Package package(unzip_file(path));
    WorkbookReader reader(package);
    QList<records::Table> tables;
    for (const SheetEntry& sheet : package.sheets())
        tables.append(reader.read(sheet));
    return tables;
}

} // namespace importer::xlsx
