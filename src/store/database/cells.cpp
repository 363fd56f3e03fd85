#include "database/cells.h"

namespace database {

records::Table::Row cells_of_row(const Row& row)
{
    records::Table::Row cells(row.size());
    for (int column = 0; column < row.size(); ++column) {
        const Value value = row.value(column);
        if (const auto* text = std::get_if<QString>(&value))
            cells[column] = *text;
        else if (!std::holds_alternative<std::monostate>(value))
            cells[column] = row.real(column);
    }
    return cells;
}

Value value_of(const records::Cell& cell)
{
    if (const auto* number = std::get_if<double>(&cell))
        return *number;
    return records::is_missing(cell) ? Value() : std::get<QString>(cell);
}

} // namespace database
