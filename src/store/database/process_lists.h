#pragma once

#include "records/table.h"

/// One technician's processes as their editor sees them: each row is a name and a pay. Everything here
/// throws, and waits for the database's lock.
namespace database {

void create_processes_table();

/// In the order they were written.
QList<records::Table::Row> get_process_list(const QString& technician);

/// Replaces that technician's rows, and no one else's.
void save_process_list(const QString& technician, const QList<records::Table::Row>& rows);

} // namespace database
