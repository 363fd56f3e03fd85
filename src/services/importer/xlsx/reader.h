#pragma once

#include "importer/xlsx/bounds.h"
#include "importer/xlsx/cells.h"
#include "records/table.h"

namespace importer::xlsx {

/// Reads the sheets of a workbook, the cells of row 1 naming the columns. Rows and columns without a value
/// are left out; a column without a header is named like "Column F". Throws `platform::Error` when the
/// workbook is no sound one, or when what was read of it would keep more than a workbook may (bounds.h).
class WorkbookReader {
public:
    explicit WorkbookReader(const Package& package);

    records::Table read(const SheetEntry& sheet);

private:
    const Package& package_;
    Allowance allowance_;
    CellReader cells_;
};

/// Every sheet in the order of its tabs.
QList<records::Table> read_workbook(const QString& path);

/// The table that a sheet gives whose cells hold `table`'s values in their places, its columns in row 1; a
/// missing value and an empty text are an empty cell.
records::Table as_read(const records::Table& table);

} // namespace importer::xlsx
