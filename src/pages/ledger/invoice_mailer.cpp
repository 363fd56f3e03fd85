#include "ledger/invoice_mailer.h"

#include "ledger/invoice_texts.h"
#include "ledger/mail_notices.h"
#include "platform/console.h"
#include "typesetter/stored_documents.h"

namespace ledger {
namespace {

constexpr auto kMailDialog = "email_hist_dlg";

} // namespace

void InvoiceMailer::send_email_from_history(const records::StoredInvoice& invoice)
{
    platform::print_line("\n[DEBUG] --- START PROCESS ---");
    if (!has_doctor_email(invoice)) {
        page_.show_notice({
            .tag = kMailDialog,
            .title = t("missing_email_title"),
            .paragraphs = {{t("missing_email_msg", {{"doctor", invoice.doctor}})}},
            .accept_text = t("ok"),
        });
    } else if (invoice.is_sent) {
        page_.show_notice({
            .tag = kMailDialog,
            .title = t("resend_invoice_title"),
            .paragraphs = {{t("resend_invoice_msg", {{"doctor_email", invoice.doctor_email}})}},
            .cancel_text = t("no"),
            .accept_text = t("yes_resend"),
            .accept_first = true,
            .on_accept = [this, invoice] { execute_send(invoice); },
        });
    } else {
        execute_send(invoice);
    }
}

bool InvoiceMailer::is_sending(const records::StoredInvoice& invoice) const
{
    return sending_.contains(invoice.id);
}

courier::Delivery InvoiceMailer::deliver(const records::StoredInvoice& invoice,
                                         const records::Preferences& preferences)
{
    const courier::Letter letter{
        .receiver_email = invoice.doctor_email,
        .doctor_name = invoice.doctor,
        .pdf = typesetter::write_stored_invoice(invoice, preferences.currency),
        .lang = preferences.language,
    };
    return courier::deliver_invoice(letter, invoice.id, invoice.invoice_num);
}

void InvoiceMailer::execute_send(const records::StoredInvoice& invoice)
{
    if (is_sending(invoice))
        return;
    set_sending(invoice, true);
    page_.in_background(
        this, [invoice, preferences = page_.preferences()] { return deliver(invoice, preferences); },
        [this, invoice](const courier::Delivery& delivery) {
            set_sending(invoice, false);
            report(invoice, delivery);
        },
        [this, invoice](const ui::Failure& failure) {
            set_sending(invoice, false);
            report(failure);
        });
}

void InvoiceMailer::set_sending(const records::StoredInvoice& invoice, bool sending)
{
    if (sending)
        sending_.insert(invoice.id);
    else
        sending_.remove(invoice.id);
    emit sending_changed();
}

void InvoiceMailer::report(const records::StoredInvoice& invoice, const courier::Delivery& delivery)
{
    if (!delivery.mail.success) {
        const ui::Notice::Paragraph reason{.text = delivery.mail.message, .color = "red700"};
        return page_.show_notice(mail_failed_notice(page_, kMailDialog, {reason, {.rule_above = true}}));
    }

    emit sent(invoice.id);
    const QString text =
        t("invoice_sent_success", {{"inv_num", invoice.invoice_num}, {"doctor_email", invoice.doctor_email}});
    page_.show_notice(mail_sent_notice(page_, kMailDialog, text));
    if (!delivery.is_marked_sent)
        page_.show_error(t("db_error"));
}

void InvoiceMailer::report(const ui::Failure& failure)
{
    platform::print_line("[DEBUG] CRITICAL ERROR: " + failure.text);
    page_.show_notice({
        .tag = kMailDialog,
        .title = t("system_error"),
        .paragraphs = {{failure.text}},
        .accept_text = "OK",
        .keeps_earlier = true,
    });
}

} // namespace ledger
