#pragma once

#include "records/distribution.h"

#include <QMap>
#include <QStringList>

/// The processes that the technicians perform, and their pay.
namespace database {

/// Each technician's process names, in the order they were written. A failure is printed and gives none.
QMap<QString, QStringList> get_tech_processes_dict();

/// The rows, each with the present pay for its technician and process, or 0 where none is set. Throws when
/// the database cannot be read.
records::Distribution with_process_prices(records::Distribution rows);

} // namespace database
