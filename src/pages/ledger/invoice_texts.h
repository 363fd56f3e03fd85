#pragma once

#include "records/invoice.h"

/// What the table's cells say of an invoice.
namespace ledger {

/// Stands in a cell that has nothing to show.
inline constexpr QLatin1StringView kNothing("-");

QString clinic_text(const records::StoredInvoice& invoice);
QString doctor_text(const records::StoredInvoice& invoice);
QString patient_text(const records::StoredInvoice& invoice);

/// The first technician that the invoice names.
QString technician_name(const records::StoredInvoice& invoice);

QString expenses_text(const records::StoredInvoice& invoice);

/// "- 12.50" for a discount and "+ 7" for a surcharge.
QString adjustment_text(const records::StoredInvoice& invoice);

/// Whether an address is stored at all; an import leaves "nan" or "none" in place of a missing one.
bool has_doctor_email(const records::StoredInvoice& invoice);

} // namespace ledger
