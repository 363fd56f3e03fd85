#pragma once

#include "database/query.h"
#include "records/table.h"

/// Between a statement's values and the cells of a `records::Table`.
namespace database {

records::Cell cell_of(const Row& row, int column);
records::Table::Row cells_of_row(const Row& row);

/// A missing cell is NULL.
Value value_of(const records::Cell& cell);

/// A stored price, which a workbook may have left as a text such as "$ 1 200,50". An empty cell, NULL or
/// blank text, is 0; anything else that is no number, such as "abc" or infinity, is none.
std::optional<double> price_of(const records::Cell& cell, const QString& currency = {});

} // namespace database
