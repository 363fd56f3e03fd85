#pragma once

#include "records/table.h"

#include <QMap>

/// The clinics' tables as their editor sees them, by their stored names. Everything here throws. The reads
/// take no lock; the writes wait for it, and so belong on a worker thread.
namespace database {

/// In the order of creation.
QStringList get_clinic_tables();

/// The five standard columns in their order, whatever the table's own, then its further ones; not `id`.
records::Table get_price_list(const QString& table);

/// Replaces all rows. They are given by their `id`, with cells in the order of `columns`.
void save_price_list(const QString& table, const QStringList& columns,
                     const QMap<int, records::Table::Row>& rows);

/// Creates an empty price list, unless SQLite takes the name for that of an existing one. Gives the stored
/// name.
QString add_clinic(const QString& table);

void rename_clinic(const QString& table, const QString& new_table);
void delete_clinic(const QString& table);

} // namespace database
