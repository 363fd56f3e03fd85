#pragma once

#include "records/table.h"

/// Whole tables with columns of the user's choice, as the workbook carries them in and out.
namespace database {

class Connection;

/// Drops every table that is not named, except the profile and the technicians' processes, and returns the
/// names of the dropped ones.
QStringList drop_tables_except(Connection& db, const QStringList& kept);

/// Makes the table anew, with a first column `id` that numbers the rows from 0. A column whose name tells of
/// money holds numbers, any other text.
void replace_table(Connection& db, const records::Table& table);

/// One consistent state of every table but SQLite's own and the technicians' processes. Throws.
QList<records::Table> read_exported_tables();

} // namespace database
