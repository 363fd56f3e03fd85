/*
 * Does the storing, PDF writing and mailing for one submission. `store_invoice()` comes first,
 * since the other two need the identity it returns. Everything else is read from the submission,
 * so later changes on the page have no effect here.
 */
#include "app/invoice/submission.h"

#include "config/config.h"
#include "database/invoices.h"
#include "database/profile.h"
#include "typesetter/pdf_invoice.h"

namespace app {

records::InvoiceIdentity store_invoice(const Submission& submission)
{
    // A new invoice gets its identity from the history; an edited one is updated under its id and
    // keeps the identity it had.
    if (!submission.editing)
        return database::save_to_history(submission.draft);
    database::update_invoice_in_db(submission.editing->id, submission.draft);
    return *submission.editing;
}

records::Document write_invoice_pdf(const Submission& submission, const records::InvoiceIdentity& stored)
{
    const records::InvoiceDraft& draft = submission.draft;
    // Number and date come from `stored`, as a new draft has no identity before it is stored.
    // Notes are left blank unless the submission asks for them.
    const typesetter::ClientInvoice document{
        .heading =
            {
                .inv_num = stored.invoice_num,
                .date_str = stored.date,
                .clinic_info = draft.clinic_info,
                .doctor = draft.doctor,
                .doctor_email = draft.doctor_email,
                .patient = draft.patient,
                .stage_dates = draft.stage_dates,
            },
        .items = draft.items,
        .total_sum = draft.total,
        .discount_amount = records::discount_of(draft),
        .currency = draft.currency,
        .notes = submission.include_notes ? draft.notes : QString(),
    };
    const QString path = config::get_temp_pdf_path(stored.invoice_num);
    return typesetter::PDFInvoice::generate(path, database::get_my_info(), document);
}

courier::Delivery mail_invoice(const Submission& submission, const records::InvoiceIdentity& stored)
{
    // The PDF is written while the letter is being built, so if that throws, nothing has been
    // sent.
    const courier::Letter letter{
        .receiver_email = submission.draft.doctor_email,
        .doctor_name = submission.draft.doctor,
        .pdf = write_invoice_pdf(submission, stored),
        .lang = submission.language,
    };
    return courier::deliver_invoice(letter, stored.id, stored.invoice_num);
}

} // namespace app
