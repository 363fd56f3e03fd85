#pragma once

#include "database/query.h"

#include <QStringList>

/// Runs one statement on a database of the current `Lab`. Each row of the result is one text, its cells
/// joined by "|", as in "1|Crown|150.0|NULL".
namespace support {

QStringList directory_sql(const QString& sql, const database::Values& values = {});
QStringList history_sql(const QString& sql, const database::Values& values = {});

/// The same on any database file. Foreign keys are not enforced.
QStringList run_sql(const QString& db_path, const QString& sql, const database::Values& values = {});

/// Overwrites a page in the middle of the table's with zeros, as a failing disk does: SQLite opens the file
/// as before, and finds the damage only where it reads that page.
void zero_a_page_of(const QString& db_path, const QString& table);

} // namespace support
