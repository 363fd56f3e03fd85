#pragma once

#include "records/dates.h"
#include "records/outlay.h"

namespace records {

/// All that a technician's pay for a period is worked out from, as the history held it at one moment.
struct PayoutBasis {
    QString technician;
    Period period;
    QList<StoredInvoice> invoices;    ///< All of the period, newest first.
    QList<TechnicianJob> stored_jobs; ///< The technician's on those invoices, in the order they were written.
    QList<InvoiceId> unreadable;      ///< Those of the invoices with an amount that is no number.

    bool operator==(const PayoutBasis&) const = default;
};

/// What a technician is owed for the delivered invoices of a period.
struct Payout {
    double amount = 0;
    QList<JobId> unpaid_job_ids;

    /// Work that stands only in technician texts. Paying for it stores it.
    QList<TechnicianJob> fallback_jobs_to_create;
};

} // namespace records
