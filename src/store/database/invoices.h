#pragma once

#include "records/invoice.h"

#include <optional>

/// Writing invoices. Each is stored whole, with its items and its technicians' jobs, or not at all.
namespace database {

/// Stores a new invoice, numbered and dated by the clock. A failure is printed and passed on.
records::InvoiceIdentity save_to_history(const records::InvoiceDraft& draft);

/// Rewrites a stored invoice. It keeps its number, its date, its flags, and the payout marks of the jobs that
/// survive the edit. Throws.
void update_invoice_in_db(records::InvoiceId db_id, const records::InvoiceDraft& draft);

} // namespace database
