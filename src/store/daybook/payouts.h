#pragma once

#include "records/payout.h"

/// Paying the technicians. A database error is thrown.
namespace daybook {

records::PayoutBasis get_payout_basis(const QString& technician, const records::Period& period);

/// The `stored_jobs` of `get_payout_basis` alone, as they are now.
QList<records::TechnicianJob> get_stored_jobs(const QString& technician, const records::Period& period);

/// Stores the payout as an outlay and marks its jobs as paid by it, all or nothing. It stores nothing and
/// gives false when the history no longer matches `basis`, from which the payout was worked out.
[[nodiscard]] bool record_payout(const records::PayoutBasis& basis, const records::Payout& payout, QDate date,
                                 const QString& purpose);

} // namespace daybook
