#include "importer/xlsx/reader.h"

#include "importer/xlsx/xml.h"

namespace importer::xlsx {
namespace {

/// What keeping a row of a table costs besides its cells: the list, and the header of its block.
constexpr qsizetype kRowCost = sizeof(records::Table::Row) + 16;
/// The longest name that `to_table` gives a column without a header: "Column XFD".
constexpr qsizetype kColumnNameLength = 10;

struct PlacedCell {
    qsizetype column;
    records::Cell value;
};

using SparseRow = std::vector<PlacedCell>;

/// The cells of a sheet that hold a value.
struct SparseSheet {
    SparseRow header;
    std::vector<SparseRow> rows;
    std::set<qsizetype> columns;
};

SparseRow read_row(pugi::xml_node row, const CellReader& reader)
{
    SparseRow cells;
    qsizetype column = -1;
    for (const pugi::xml_node cell : xml::children(row, "c")) {
        const pugi::xml_attribute reference = cell.attribute("r");
        column = reference ? column_of(reference.value()) : column + 1;
        if (records::Cell value = reader.value_of(cell); !records::is_missing(value))
            cells.push_back({column, std::move(value)});
    }
    return cells;
}

SparseSheet read_sheet(const pugi::xml_document& document, const CellReader& reader)
{
    SparseSheet sheet;
    unsigned number = 0;
    for (const pugi::xml_node row :
         xml::children(xml::child(document.document_element(), "sheetData"), "row")) {
        number = row.attribute("r").as_uint(number + 1);
        SparseRow cells = read_row(row, reader);
        for (const PlacedCell& cell : cells)
            sheet.columns.insert(cell.column);

        if (number == 1)
            sheet.header = std::move(cells);
        else if (!cells.empty())
            sheet.rows.push_back(std::move(cells));
    }
    return sheet;
}

records::Table to_table(const QString& name, const SparseSheet& sheet, Allowance& allowance)
{
    const auto width = std::ssize(sheet.columns);
    allowance.spend(std::ssize(sheet.rows) * (kRowCost + width * qsizetype(sizeof(records::Cell)))
                    + width * text_cost(kColumnNameLength));

    records::Table table{name};
    std::map<qsizetype, qsizetype> positions;
    for (const qsizetype column : sheet.columns) {
        positions[column] = table.columns.size();
        table.columns.append("Column " + column_letters(column));
    }
    for (const PlacedCell& cell : sheet.header) {
        if (const QString header = records::cell_text(cell.value); !header.trimmed().isEmpty())
            table.columns[positions[cell.column]] = header;
    }
    for (const SparseRow& cells : sheet.rows) {
        records::Table::Row& row = table.rows.emplace_back(table.columns.size());
        for (const PlacedCell& cell : cells)
            row[positions[cell.column]] = cell.value;
    }
    return table;
}

SparseRow placed(const records::Table::Row& values, SparseSheet& sheet)
{
    SparseRow cells;
    for (qsizetype column = 0; column < values.size(); ++column) {
        if (!records::cell_text(values[column]).isEmpty()) {
            cells.push_back({column, values[column]});
            sheet.columns.insert(column);
        }
    }
    return cells;
}

} // namespace

WorkbookReader::WorkbookReader(const Package& package)
    : package_(package)
    , cells_(package, allowance_)
{
}

records::Table WorkbookReader::read(const SheetEntry& sheet)
{
    // The document is let go before the table is made.
    const SparseSheet cells = read_sheet(package_.read(sheet.link.target), cells_);
    return to_table(sheet.name, cells, allowance_);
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

records::Table as_read(const records::Table& table)
{
    SparseSheet sheet;
    sheet.header = placed({table.columns.begin(), table.columns.end()}, sheet);
    for (const records::Table::Row& values : table.rows) {
        if (SparseRow cells = placed(values, sheet); !cells.empty())
            sheet.rows.push_back(std::move(cells));
    }
    Allowance allowance;
    return to_table(table.name, sheet, allowance);
}

} // namespace importer::xlsx
