#pragma once

#include "database/query.h"
#include "records/table.h"

/// Between a statement's values and the cells of a `records::Table`.
namespace database {

records::Table::Row cells_of_row(const Row& row);

/// A missing cell is NULL.
Value value_of(const records::Cell& cell);

} // namespace database
