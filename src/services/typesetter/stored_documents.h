#pragma once

#include "platform/error.h"
#include "records/document.h"
#include "records/invoice.h"

/// The documents of an invoice of the history. Each function reads the invoice's items and the laboratory's
/// profile anew and writes the document into the temporary folder; it belongs on a worker
/// thread. It throws `InvoiceUnreadable`, or whatever `PDFInvoice` throws.
namespace typesetter {

/// The history database failed, or holds something unusable; no document was begun.
class InvoiceUnreadable : public platform::Error {
public:
    using Error::Error;
};

/// The client invoice, without its notes. An invoice stored without a currency takes `fallback_currency`.
records::Document write_stored_invoice(const records::StoredInvoice& invoice,
                                       const QString& fallback_currency = {});

/// The technician sheet. The first one gives the invoice its internal number for good.
records::Document write_stored_technician_sheet(const records::StoredInvoice& invoice);

} // namespace typesetter
