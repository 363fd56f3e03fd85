#pragma once

#include "records/outcome.h"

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

} // namespace records
