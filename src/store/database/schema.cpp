/*
 * Builds the SQL for tables whose names and columns come as data, and compares what a database has
 * with what is wanted. SQLite takes no parameter in place of an identifier, so names go into
 * statements through `quoted`. `create_table` leaves an existing table untouched, so an older one
 * is brought up to date by calling `add_missing_columns` after it.
 */
#include "database/schema.h"

#include "platform/console.h"
#include "platform/error.h"

#include <QRegularExpression>

#include <sqlite3.h>

#include <algorithm>

namespace database {
namespace {

QString first_text(const Row& row)
{
    return row.text(0);
}

QString definition_text(const ColumnDefinition& column)
{
    // Only the name is quoted. The declaration becomes SQL as it stands, so one that was read from
    // a file has to pass `plain_type` first.
    return quoted(column.name) + ' ' + column.declaration;
}

} // namespace

QString quoted(const QString& name)
{
    // A quote inside the name is doubled: a"b becomes "a""b".
    return '"' + QString(name).replace('"', R"("")") + '"';
}

QString quoted_list(const QStringList& names)
{
    QStringList identifiers;
    for (const QString& name : names)
        identifiers << quoted(name);
    return identifiers.join(", ");
}

QString plain_type(const QString& declared)
{
    // Words, then one or two numbers in brackets.
    static const QRegularExpression plain(
        R"(^\s*([A-Za-z_]\w*(?:\s+[A-Za-z_]\w*)*)\s*(?:\(\s*[+-]?\d+(?:\.\d+)?\s*(?:,\s*[+-]?\d+(?:\.\d+)?\s*)?\))?\s*$)");
    static const QRegularExpression space(R"(\s+)");

    // "DECIMAL(10, 2)" passes. "TEXT DEFAULT 0" already fails the pattern, while "TEXT UNIQUE"
    // matches it and is turned away by the keyword check below.
    const QRegularExpressionMatch match = plain.match(declared);
    if (!match.hasMatch())
        return {};
    // A word such as DEFAULT, AS or PRIMARY would begin a constraint or make the column a generated one.
    for (const QString& word : match.captured(1).split(space)) {
        // The pattern's \w matches ASCII only, so Latin-1 loses nothing.
        const QByteArray name = word.toLatin1();
        if (sqlite3_keyword_check(name.constData(), static_cast<int>(name.size())) != 0)
            return {};
    }
    return declared.trimmed();
}

bool same_identifier(const QString& left, const QString& right)
{
    return sqlite3_stricmp(qUtf8Printable(left), qUtf8Printable(right)) == 0;
}

bool contains_identifier(const QStringList& names, const QString& name)
{
    return std::ranges::any_of(names, [&name](const QString& each) { return same_identifier(each, name); });
}

QStringList table_names(Connection& db)
{
    return db.list("SELECT name FROM sqlite_master WHERE type = 'table'", {}, first_text);
}

bool table_exists(Connection& db, const QString& table)
{
    return contains_identifier(table_names(db), table);
}

QStringList columns_of(Connection& db, const QString& table)
{
    return db.list("SELECT name FROM pragma_table_info(?)", {table}, first_text);
}

QStringList names_of(const ColumnDefinitions& columns)
{
    QStringList names;
    for (const ColumnDefinition& column : columns)
        names << column.name;
    return names;
}

void create_table(Connection& db, const QString& table, const ColumnDefinitions& columns,
                  const QString& constraint)
{
    QStringList elements;
    for (const ColumnDefinition& column : columns)
        elements << definition_text(column);
    // SQL allows table constraints only after the last column.
    if (!constraint.isEmpty())
        elements << constraint;
    db.run("CREATE TABLE IF NOT EXISTS " + quoted(table) + " (" + elements.join(", ") + ')');
}

void add_missing_columns(Connection& db, const QString& table, const ColumnDefinitions& columns,
                         Upkeep upkeep)
{
    const QStringList present = columns_of(db, table);
    for (const ColumnDefinition& column : columns) {
        if (contains_identifier(present, column.name))
            continue;
        const QString statement = "ALTER TABLE " + quoted(table) + " ADD COLUMN " + definition_text(column);
        // The error goes on to the caller, and the columns after this one are not tried.
        if (upkeep == Upkeep::AllOrNothing) {
            db.run(statement);
            continue;
        }
        try {
            // The savepoint takes back just the failed statement, so the transaction around it
            // stays usable for the next column.
            db.in_savepoint([&] { db.run(statement); });
            platform::print_line("Migrated: Added column " + column.name);
        } catch (const std::exception& error) {
            platform::print_line("Migration notice: " + platform::error_text(error));
        }
    }
}

Query prepare_insert(Connection& db, const QString& table, const QStringList& columns)
{
    // One placeholder for each column: two columns end in VALUES (?, ?). Values must come in the
    // order of `columns`.
    return db.query("INSERT INTO " + quoted(table) + " (" + quoted_list(columns) + ") VALUES ("
                    + QStringList(columns.size(), "?").join(", ") + ')');
}

} // namespace database
