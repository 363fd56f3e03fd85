#pragma once

#include "records/distribution.h"
#include "records/table.h"

#include <QMap>
#include <QStringList>

/// The processes that the technicians perform, and their pay.
namespace database {

/// The columns that the queries need. An imported table may have further ones.
QStringList process_column_names();

/// Creates the table unless it exists. Throws.
void create_processes_table();

/// One technician's processes in the order they were written: each row is a name and a pay. Throws.
QList<records::Table::Row> get_process_list(const QString& technician);

/// Replaces that technician's rows, and no one else's. Throws.
void save_process_list(const QString& technician, const QList<records::Table::Row>& rows);

/// A technician's process names, in the order they were written.
struct TechnicianProcesses {
    QString technician;
    QStringList processes;

    bool operator==(const TechnicianProcesses&) const = default;
};

/// Every technician's, in the order of each one's first row. A failure is printed and gives none.
QList<TechnicianProcesses> get_tech_processes_dict();

/// The rows, each with the present pay for its technician and process, or 0 where none is set. Throws when
/// the database cannot be read.
records::Distribution with_process_prices(records::Distribution rows);

} // namespace database
