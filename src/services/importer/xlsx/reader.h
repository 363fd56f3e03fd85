#pragma once

#include "importer/xlsx/bounds.h"
#include "importer/xlsx/cells.h"
#include "records/table.h"

#include <vector>

namespace importer::xlsx {

/// A cell that holds a value, in its column counted from 0.
struct PlacedCell {
    qsizetype column = 0;
    records::Cell value;

    bool operator==(const PlacedCell&) const = default;
};

/// The cells of a row that hold a value, under the row's number in the sheet.
struct SheetRow {
    unsigned number = 0;
    std::vector<PlacedCell> cells;

    bool operator==(const SheetRow&) const = default;
};

/// Reads the sheets of a workbook, the cells of row 1 naming the columns. Rows and columns without a value
/// are left out; a column without a header is named like "Column F". Throws `platform::Error` when the
/// workbook is no sound one, or when what was read of it would keep more than a workbook may (bounds.h).
class WorkbookReader {
public:
    explicit WorkbookReader(const Package& package);

    records::Table read(const SheetEntry& sheet);

    /// The rows that hold a value, in the order of the sheet.
    std::vector<SheetRow> read_rows(const SheetEntry& sheet) const;

private:
    const Package& package_;
    Allowance allowance_;
    CellReader cells_;
};

/// Every sheet in the order of its tabs.
QList<records::Table> read_workbook(const QString& path);

} // namespace importer::xlsx
