/*
 * Runs prepared SQLite statements with typed parameters and reads their cells by position. A
 * `Query` owns the statement and binds its first values on construction, and a `Row` is a mere
 * view of that statement, so each step changes what the row reads. Walking with `for` steps once
 * per row, while `run` resets, binds anew and steps to the end.
 */
#include "database/query.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cmath>

namespace database {

QString Row::text(int column) const
{
    return QString::fromUtf8(utf8(column));
}

double Row::real(int column) const
{
    return statement_.getColumn(column).getDouble();
}

double Row::amount(int column) const
{
    const SQLite::Column cell = statement_.getColumn(column);
    const double value = cell.isText() ? 0 : cell.getDouble();
    return std::isfinite(value) ? value : 0;
}

records::Sum Row::sum(int column) const
{
    // A plain read would turn NULL into 0 and pass an undefined total off as nothing.
    return records::Sum{is_null(column) ? std::nan("") : real(column)};
}

qint64 Row::integer(int column) const
{
    return statement_.getColumn(column).getInt64();
}

bool Row::flag(int column) const
{
    return integer(column) == 1;
}

bool Row::is_null(int column) const
{
    return statement_.isColumnNull(column);
}

Value Row::value(int column) const
{
    const SQLite::Column cell = statement_.getColumn(column);
    if (cell.isInteger())
        return integer(column);
    if (cell.isFloat())
        return real(column);
    if (cell.isNull())
        return {};
    // SQLite leaves a cell's type undefined once its value has been converted.
    const bool blob = cell.isBlob(); // Before the cell is read as text.
    const QByteArrayView bytes = utf8(column);
    if (blob)
        return Bytes{bytes.toByteArray()};
    // Decoding replaces what is no UTF-8, and drops a byte order mark.
    if (bytes.isValidUtf8() && !bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes);
    return Bytes{bytes.toByteArray(), true};
}

QByteArrayView Row::utf8(int column) const
{
    const SQLite::Column cell = statement_.getColumn(column);
    // The text is fetched before its length, because the conversion decides the byte count: the
    // number 12 has two bytes as text.
    const char* text = cell.getText();
    return {text, cell.getBytes()};
}

int Row::size() const
{
    return statement_.getColumnCount();
}

Query::Query(const SQLite::Database& database, const QString& sql, const Values& values)
    : statement_(std::make_unique<SQLite::Statement>(database, sql.toStdString()))
{
    bind(values);
}

Query::~Query() = default;

int Query::run(const Values& values)
{
    // After a failed run, resetting reports the old error again. `tryReset` returns it instead of
    // throwing, so the next values still get their run.
    statement_->tryReset();
    // Bindings outlive a reset, so a list that is too short would leave earlier values in place.
    bind(values);
    while (step()) {
    }
    return statement_->getChanges();
}

void Query::bind(const Values& values)
{
    // SQLite counts parameters from 1. A `Value` without content reaches the last branch and binds
    // NULL.
    for (int position = 1; const Value& value : values) {
        if (const auto* text = std::get_if<QString>(&value))
            statement_->bind(position, text->toStdString());
        else if (const auto* integer = std::get_if<qint64>(&value))
            statement_->bind(position, static_cast<int64_t>(*integer));
        else if (const auto* real = std::get_if<double>(&value))
            statement_->bind(position, *real);
        else if (const auto* bytes = std::get_if<Bytes>(&value))
            bind_bytes(position, *bytes);
        else
            statement_->bind(position);
        ++position;
    }
}

void Query::bind_bytes(int position, const Bytes& bytes)
{
    // Text that is not valid UTF-8 goes back as text, not as a blob, so the cell keeps its type.
    if (bytes.is_text)
        statement_->bind(position, bytes.data.toStdString());
    else
        statement_->bind(position, bytes.data.constData(), static_cast<int>(bytes.data.size()));
}

bool Query::step()
{
    return statement_->executeStep();
}

} // namespace database
