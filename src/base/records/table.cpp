/*
 * Gives a cell as text, dropping only a trailing ".0": 2.0 becomes "2" and 2.5 stays.
 */
#include "records/table.h"

#include "records/numbers.h"

namespace records {

QString cell_text(const Cell& cell)
{
    if (const auto* number = std::get_if<double>(&cell)) {
        const QString text = format_real(*number);
        return text.endsWith(u".0") ? text.chopped(2) : text;
    }
    return is_missing(cell) ? QString("") : std::get<QString>(cell);
}

} // namespace records
