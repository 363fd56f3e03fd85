/*
 * Turns an invoice of the history into the input of `PDFInvoice` and has it written to a temporary
 * path. What the stored record holds is copied, the work items are queried by the invoice's id,
 * and the profile is fetched last. Failures of the queries sent through `ask_history` reach the
 * caller as `InvoiceUnreadable`.
 */
#include "typesetter/stored_documents.h"

#include "config/config.h"
#include "database/profile.h"
#include "daybook/history.h"
#include "typesetter/pdf_invoice.h"

namespace typesetter {
namespace {

template <typename Result>
Result ask_history(Result (*query)(records::InvoiceId), const records::StoredInvoice& invoice)
{
    // Keeps the text of the caught error but changes its type, so that a caller can tell
    // unreadable history from a failure to write the PDF.
    try {
        return query(invoice.id);
    } catch (const std::exception& error) {
        throw InvoiceUnreadable(platform::error_text(error));
    }
}

InvoiceHeading heading_of(const records::StoredInvoice& invoice)
{
    return {
        .inv_num = invoice.invoice_num,
        .date_str = invoice.date,
        .clinic_info = {invoice.clinic, invoice.address},
        .doctor = invoice.doctor,
        .doctor_email = invoice.doctor_email,
        .patient = invoice.patient,
        .stage_dates = invoice.stage_dates,
    };
}

/// An invoice without a stored distribution names its technicians only in the technician text.
records::Distribution work_split(const records::StoredInvoice& invoice)
{
    const records::Distribution stored = records::distribution_from_json(invoice.tech_data);
    return stored.isEmpty() ? records::parse_technician_text(invoice.technician) : stored;
}

} // namespace

records::Document write_stored_invoice(const records::StoredInvoice& invoice,
                                       const QString& fallback_currency)
{
    // Checked before the items are fetched, so an invoice with such an amount is refused instead
    // of printed.
    if (ask_history(daybook::has_unreadable_amount, invoice))
        throw InvoiceUnreadable("An amount of invoice " + invoice.invoice_num + " is not a number");

    const ClientInvoice document{
        .heading = heading_of(invoice),
        .items = ask_history(daybook::get_invoice_items, invoice),
        .total_sum = invoice.total,
        .discount_amount = invoice.discount,
        .currency = invoice.currency.isEmpty() ? fallback_currency : invoice.currency,
    };
    const QString path = config::get_temp_pdf_path(invoice.invoice_num);
    return PDFInvoice::generate(path, database::get_my_info(), document);
}

records::Document write_stored_technician_sheet(const records::StoredInvoice& invoice)
{
    // Braced initialisers run in the order written: if reading the items throws, the invoice has
    // not yet been given an internal number.
    const TechnicianSheet document{
        .heading = heading_of(invoice),
        .items = ask_history(daybook::get_invoice_items, invoice),
        .internal_num = daybook::get_internal_invoice_number(invoice.id),
        .tech_data = work_split(invoice),
    };
    // The prefix keeps the sheet's file name apart from that of the client invoice with the same
    // number.
    const QString path = config::get_temp_pdf_path("Internal_" + invoice.invoice_num);
    return PDFInvoice::generate_internal(path, database::get_my_info(), document);
}

} // namespace typesetter
