#pragma once

#include "records/invoice.h"

#include <QDate>
#include <QtQml/qqmlregistration.h>

namespace ledger {
Q_NAMESPACE
QML_NAMED_ELEMENT(Stage)

/// How far the work on an invoice has come. `Delivery` means that it is due, `Delivered` that it has left.
enum class Stage { Pending, Received, Tryin, Delivery, Delivered };
Q_ENUM_NS(Stage)

/// The last stage whose day has come, unless the invoice is marked as delivered.
Stage stage_of(const records::StoredInvoice& invoice, QDate today);

} // namespace ledger
