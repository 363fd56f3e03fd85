/*
 * Converts between SQL values and table cells, and reads prices out of cells. Cells hold a text, a
 * number or nothing, so integers become doubles and bytes become text on the way in.
 */
#include "database/cells.h"

#include "records/numbers.h"

namespace database {

records::Cell cell_of(const Row& row, int column)
{
    const Value value = row.value(column);
    if (const auto* text = std::get_if<QString>(&value))
        return *text;
    if (std::holds_alternative<Bytes>(value))
        return row.text(column);
    return row.is_null(column) ? records::Cell() : row.real(column);
}

records::Table::Row cells_of_row(const Row& row)
{
    records::Table::Row cells(row.size());
    for (int column = 0; column < row.size(); ++column)
        cells[column] = cell_of(row, column);
    return cells;
}

Value value_of(const records::Cell& cell)
{
    if (const auto* number = std::get_if<double>(&cell))
        return *number;
    // The missing cell is tested first, because `std::get` throws when the cell holds no text.
    return records::is_missing(cell) ? Value() : std::get<QString>(cell);
}

std::optional<double> price_of(const records::Cell& cell, const QString& currency)
{
    const QString text = records::cell_text(cell);
    if (text.trimmed().isEmpty())
        return 0;
    const QString bare = QString(text).remove(' ').remove(currency).remove('$');
    // The untouched text is tried first; "$ 1 200,50" without spaces and sign leaves "1200,50" for
    // `parse_amount`.
    const auto number = records::parse_number(text);
    return number ? number : records::parse_amount(bare);
}

} // namespace database
