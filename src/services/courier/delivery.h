#pragma once

#include "courier/courier.h"
#include "records/invoice.h"

namespace courier {

struct Delivery {
    records::Outcome mail;
    bool is_marked_sent = false;
};

/// Mails a stored invoice from the laboratory's account and, once the server has accepted it, notes that in
/// the history. Belongs on a worker thread.
Delivery deliver_invoice(const Letter& letter, records::InvoiceId id, const QString& invoice_num);

} // namespace courier
