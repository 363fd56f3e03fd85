#pragma once

#include "records/table.h"

namespace importer::xlsx {

/// Every sheet of a workbook in the order of its tabs, the cells of row 1 naming the columns. Rows and
/// columns without a value are left out; a column without a header is named like "Column F".
/// Throws `platform::Error` when the file is no sound workbook.
QList<records::Table> read_workbook(const QString& path);

} // namespace importer::xlsx
