#pragma once

#include "database/connection.h"

#include <QStringList>

/// Looking at a database's tables and bringing them up to date.
namespace database {

/// Any name as an SQL identifier.
QString quoted(const QString& name);

/// The same for several names, separated by commas.
QString quoted_list(const QStringList& names);

/// A declared column type, read from a file, in a form that may go into SQL: a plain type name such as
/// "VARCHAR(20)", else none, which gives the column no affinity and so keeps every value as it is.
QString plain_type(const QString& declared);

/// Whether SQLite takes two names for the same: it ignores the case of ASCII letters, and of those only.
bool same_identifier(const QString& left, const QString& right);

bool contains_identifier(const QStringList& names, const QString& name);

/// Every table, in the order of creation.
QStringList table_names(Connection& db);

bool table_exists(Connection& db, const QString& table);

/// The column names in their stored order; none for a missing table.
QStringList columns_of(Connection& db, const QString& table);

struct ColumnDefinition {
    QString name;
    QString declaration; ///< "REAL DEFAULT 0"
};

using ColumnDefinitions = QList<ColumnDefinition>;

/// The declaration of an id that is never given out twice.
inline constexpr auto kRowId = "INTEGER PRIMARY KEY AUTOINCREMENT";

QStringList names_of(const ColumnDefinitions& columns);

/// Creates the table unless it exists. `constraint` follows the columns.
void create_table(Connection& db, const QString& table, const ColumnDefinitions& columns,
                  const QString& constraint = {});

/// How `add_missing_columns` goes about it. Column by column, it prints each column that it adds, and a
/// column that it cannot add is printed too and keeps no other out.
enum class Upkeep { AllOrNothing, ColumnByColumn };

void add_missing_columns(Connection& db, const QString& table, const ColumnDefinitions& columns,
                         Upkeep upkeep = Upkeep::AllOrNothing);

/// A statement to `run` once for each new row, with a value for each of `columns`.
Query prepare_insert(Connection& db, const QString& table, const QStringList& columns);

} // namespace database
