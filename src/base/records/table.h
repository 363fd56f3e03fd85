#pragma once

#include <QStringList>

#include <variant>

namespace records {

/// Nothing, a number or a text.
using Cell = std::variant<std::monostate, double, QString>;

inline bool is_missing(const Cell& cell)
{
    return std::holds_alternative<std::monostate>(cell);
}

/// Empty for a missing value; a whole number has no point.
QString cell_text(const Cell& cell);

/// Data whose columns the user chooses: a sheet of the workbook, or the database table made from it.
struct Table {
    using Row = QList<Cell>;

    QString name;
    QStringList columns;
    QList<Row> rows; ///< Each as long as `columns`.

    bool operator==(const Table&) const = default;
};

} // namespace records
