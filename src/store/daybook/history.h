#pragma once

#include "database/query.h"
#include "records/dates.h"
#include "records/outlay.h"

/// The stored invoices. A database error is thrown unless a function says otherwise; an id that matches no
/// invoice is no error.
namespace daybook {

/// Creates the history database, or brings it up to date.
void init_daybook();

/// The invoices of a period, newest first. `search_query` holds keywords separated by "," or ";". Each must
/// occur, in any case, in the patient, number, clinic, doctor, e-mail address, technician or notes; "%" and
/// "_" are wildcards.
QList<records::StoredInvoice>
get_filtered_history(const records::Period& period = {}, const QString& search_query = {},
                     records::PaymentFilter payment_status = records::PaymentFilter::All);

/// Where a page of the listing ends: the place of its last invoice in the listing's order.
struct HistoryKey {
    database::Value date; ///< As stored, which alone matches the invoice again. NULL comes after every date.
    records::InvoiceId id = 0;
};

/// A page of what `get_filtered_history` lists.
struct HistoryPage {
    QList<records::StoredInvoice> invoices;
    std::optional<HistoryKey> next; ///< Set when more invoices follow.
};

/// The first `size` invoices that `get_filtered_history` lists after `after`, or from the top. An invoice
/// that changes or goes meanwhile makes the next page neither skip nor repeat another.
HistoryPage get_history_page(const records::Period& period, const QString& search_query,
                             records::PaymentFilter payment_status, const std::optional<HistoryKey>& after,
                             qsizetype size);

/// The doctor, when the invoices name exactly one doctor and one clinic, as their names read. Only they may
/// be sent a report.
std::optional<QString> sole_doctor(const QList<records::StoredInvoice>& invoices);

/// `sole_doctor` of what `get_filtered_history` lists, read without listing it.
std::optional<QString> get_sole_doctor(const records::Period& period, const QString& search_query,
                                       records::PaymentFilter payment_status);

/// In the order they were written.
QList<records::WorkItem> get_invoice_items(records::InvoiceId invoice_id);
QList<records::TechnicianJob> get_technician_jobs(records::InvoiceId invoice_id);

/// Whether any amount of the invoice, its items or its technicians' jobs is stored as something other than a
/// number. The functions above read such a value as 0.
bool has_unreadable_amount(records::InvoiceId invoice_id);

/// The number of the newest invoice that `get_filtered_history` lists for which `has_unreadable_amount`
/// holds.
std::optional<QString> find_unreadable_invoice(const records::Period& period, const QString& search_query,
                                               records::PaymentFilter payment_status);

void update_paid_status(records::InvoiceId invoice_id, bool new_status);
void update_delivery_status(records::InvoiceId invoice_id, bool new_status);

/// A failure is printed and gives false.
bool mark_as_sent(records::InvoiceId invoice_id);

/// Deletes the invoice with its items, its jobs and its internal number.
void delete_invoice_record(records::InvoiceId invoice_id);

/// The number on the invoice's technician sheet, "001" and up, given out when it is first asked for.
/// A failure is printed and gives "???".
QString get_internal_invoice_number(records::InvoiceId invoice_id);

} // namespace daybook
