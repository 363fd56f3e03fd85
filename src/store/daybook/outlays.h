#pragma once

#include "records/dates.h"
#include "records/outlay.h"

namespace database {
class Connection;
}

/// The laboratory's expenses. A database error is thrown.
namespace daybook {

records::OutlayId add_outlay(QDate date, const QString& purpose, double amount);

/// The same within an open block, for an outlay that must be stored together with something else.
records::OutlayId add_outlay(database::Connection& db, QDate date, const QString& purpose, double amount);

/// The outlays of a period, newest first.
QList<records::Outlay> get_outlays(const records::Period& period = {});

/// The jobs that the outlay paid for become unpaid again.
void delete_outlay_record(records::OutlayId outlay_id);

} // namespace daybook
