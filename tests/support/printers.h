/*
 * Defines the `PrintTo` overloads that GoogleTest finds by argument-dependent lookup, which is why
 * each stands in the namespace of its own type.
 */
#pragma once

#include "records/outcome.h"
#include "records/table.h"

#include <QDate>
#include <QString>

#include <ostream>

// Lets a failed expectation show values as text.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(QDate date, std::ostream* out)
{
    PrintTo(date.toString(Qt::ISODate), out);
}

namespace records {

inline void PrintTo(const Outcome& outcome, std::ostream* out)
{
    *out << (outcome.success ? "success: " : "failure: ") << outcome.message.toStdString();
}

inline void PrintTo(const Table& table, std::ostream* out)
{
    *out << '\n' << table.name.toStdString() << ": " << table.columns.join('|').toStdString();
    for (const Table::Row& row : table.rows) {
        *out << '\n';
        // Each cell ends with a bar, so a row of two has two, while its two column names have one
        // between them.
        for (const Cell& cell : row)
            *out << cell_text(cell).toStdString() << '|';
    }
}

} // namespace records
