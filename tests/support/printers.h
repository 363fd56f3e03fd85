#pragma once

#include <QDate>
#include <QString>

#include <ostream>

// Lets a failed expectation show Qt's values as text.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(QDate date, std::ostream* out)
{
    PrintTo(date.toString(Qt::ISODate), out);
}
