#include "importer/xlsx/reader.h"

#include "importer/xlsx/cells.h"
#include "importer/xlsx/xml.h"
#include "platform/error.h"
#include "platform/files.h"

namespace importer::xlsx {
namespace {

/// A few cells far apart make a small file, but a table that would not fit into memory.
constexpr qsizetype kMaxCells = 10'000'000;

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

records::Table to_table(const QString& name, const SparseSheet& sheet)
{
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

} // namespace

QList<records::Table> read_workbook(const QString& path)
{
    const Package package(unzip(platform::read_file(path)));
    const CellReader reader(package);

    QList<records::Table> tables;
    qsizetype cell_count = 0;
    for (const SheetEntry& entry : package.sheets()) {
        const SparseSheet sheet = read_sheet(package.read(entry.link.target), reader);
        cell_count += std::ssize(sheet.rows) * std::ssize(sheet.columns);
        if (cell_count > kMaxCells)
            throw platform::Error("The workbook is too large");
        tables.append(to_table(entry.name, sheet));
    }
    return tables;
}

} // namespace importer::xlsx
