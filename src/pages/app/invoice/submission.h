#pragma once

#include "courier/delivery.h"
#include "i18n/i18n.h"
#include "records/document.h"
#include "records/invoice.h"

#include <optional>

/// The slow half of saving. These functions know nothing of the page, and belong on a worker thread.
namespace app {

/// An invoice as it stood on the page when a save button was pressed.
struct Submission {
    records::InvoiceDraft draft;
    std::optional<records::InvoiceIdentity> editing;
    bool include_notes = false;
    i18n::Language language = i18n::Language::English;
};

/// Throws when the invoice could not be stored.
records::InvoiceIdentity store_invoice(const Submission& submission);

/// Writes the client invoice. Throws what `PDFInvoice` throws.
records::Document write_invoice_pdf(const Submission& submission, const records::InvoiceIdentity& stored);

/// Writes the client invoice, mails it to the doctor, and notes that in the history.
courier::Delivery mail_invoice(const Submission& submission, const records::InvoiceIdentity& stored);

} // namespace app
