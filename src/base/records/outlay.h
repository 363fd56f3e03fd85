#pragma once

#include "records/invoice.h"

namespace records {

using OutlayId = qint64;
using JobId = qint64;

/// Money that the laboratory spent; a technician's payout is one too.
struct Outlay {
    OutlayId id = 0;
    QString date; ///< "2026-03-05"
    QString purpose;
    double amount = 0;
};

/// A technician's share of a stored invoice.
struct TechnicianJob {
    JobId id = 0; ///< 0 for a job that is known only from the invoice's technician text.
    InvoiceId invoice_id = 0;
    QString tech_name;
    QString process;
    int qty = 1;
    double price = 0;
    bool is_paid_to_tech = false;

    bool operator==(const TechnicianJob&) const = default;
};

} // namespace records
