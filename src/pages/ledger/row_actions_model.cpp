/*
 * Carries out what a table row offers for its invoice: changing its flags, deleting, mailing or
 * editing it, and showing its notes, shares and documents. An action that waits for an answer or a
 * worker keeps a copy of the invoice or its id, since a row number may mean another invoice by
 * then. Changes go to the database first; when that has worked, the table is brought into line and
 * `stored` is emitted.
 */
#include "ledger/row_actions_model.h"

#include "daybook/history.h"
#include "ledger/tech_details_model.h"
#include "typesetter/stored_documents.h"

namespace ledger {

using records::InvoiceId;
using records::StoredInvoice;

RowActionsModel::RowActionsModel(ui::Page& page, InvoiceTableModel& table, InvoiceMailer& mailer)
    : ViewModel(page)
    , table_(table)
    , mailer_(mailer)
    , documents_(page.kept<ui::DocumentOpener>())
{
    // The mailer can finish long after the click, so the row is found by id. With `this` as
    // context, Qt drops the connection when the model is destroyed, and the lambda cannot run on a
    // dead one.
    connect(&mailer_, &InvoiceMailer::sent, this, [this](InvoiceId id) {
        table_.set_flag(id, &StoredInvoice::is_sent, true);
        emit stored();
    });
}

void RowActionsModel::toggle_paid_status_ui(int row)
{
    const StoredInvoice& invoice = table_.invoice_at(row);
    // The dialog outlives this call, so `on_accept` holds a copy of the invoice, not the reference
    // into the table. The answer thus fits the question: an invoice shown as unpaid is stored as
    // paid, even if the table has changed meanwhile.
    page_.show_notice({
        .tag = "paid_status_dlg",
        .title = t("confirm_status_title"),
        .paragraphs = {{invoice.paid ? t("remove_paid_confirm") : t("mark_paid_confirm")}},
        .cancel_text = t("no"),
        .accept_text = t("yes"),
        .accept_color = "red",
        .accept_bold = true,
        .accept_first = true,
        .on_accept = [this, invoice] { store_paid(invoice.id, !invoice.paid); },
    });
}

void RowActionsModel::store_paid(InvoiceId id, bool paid)
{
    // The wanted value is settled by the caller and not toggled here, so that the database and the
    // table are given the same one.
    page_.in_background(
        this, [id, paid] { daybook::update_paid_status(id, paid); },
        [this, id, paid] {
            table_.set_flag(id, &StoredInvoice::paid, paid);
            emit stored();
        });
}

void RowActionsModel::show_delivery_context(int row)
{
    const StoredInvoice& invoice = table_.invoice_at(row);
    // The question is about the opposite of the present state, in step with the value passed on
    // accepting: a delivered invoice is asked about cancelling and stored with false.
    const char* question = invoice.is_delivered ? "delivery_confirm_cancel" : "delivery_confirm_mark";
    page_.show_notice({
        .tag = "delivery_ctx",
        .icon = "assignment_turned_in",
        .icon_color = "blue700",
        .title = t("delivery_status_title"),
        .paragraphs = {{t(question, {{"inv_num", invoice.invoice_num}})}},
        .cancel_text = t("btn_cancel"),
        .accept_text = t("btn_apply"),
        .accept_fill = "blue700",
        .accept_bold = true,
        .accept_radius = 8,
        .accept_first = true,
        .cancel_color = "blue_grey400",
        .on_accept = [this, invoice] { store_delivered(invoice, !invoice.is_delivered); },
    });
}

void RowActionsModel::store_delivered(const StoredInvoice& invoice, bool delivered)
{
    // The worker needs only the id; the callback keeps the whole invoice for the number in its
    // message.
    page_.in_background(
        this, [id = invoice.id, delivered] { daybook::update_delivery_status(id, delivered); },
        [this, invoice, delivered] {
            const QString subject = "Інвойс #" + invoice.invoice_num;
            if (delivered)
                page_.show_snack(subject + " відмічено як ЗДАНО!", "green700");
            else
                page_.show_snack(subject + " повернуто в роботу!", "orange700");
            table_.set_flag(invoice.id, &StoredInvoice::is_delivered, delivered);
            emit stored();
        });
}

void RowActionsModel::show_tech_details(int row)
{
    // The invoice is copied into the task on the calling thread, so the worker does not touch the
    // table.
    page_.in_background(
        this, [invoice = table_.invoice_at(row)] { return load_work_shares(invoice); },
        [this](const records::Distribution& shares) {
            // Without stored jobs or shares in the technician text there is nothing to list, and
            // no dialog opens.
            if (!shares.isEmpty())
                page_.open_dialog(std::make_unique<TechDetailsModel>(page_, shares));
        });
}

void RowActionsModel::send_email_from_history(int row)
{
    mailer_.send_email_from_history(table_.invoice_at(row));
}

void RowActionsModel::show_notes_ui(int row)
{
    // The reference is used up within this call, so no copy is needed. Empty notes show a
    // placeholder text.
    const QString& notes = table_.invoice_at(row).notes;
    page_.show_notice({
        .tag = "notes_dlg",
        .icon = "note_alt",
        .icon_color = "blue",
        .title = t("notes_hint"),
        .paragraphs = {{notes.isEmpty() ? t("not_specified") : notes}},
        .accept_text = t("close"),
    });
}

void RowActionsModel::edit_invoice_action(int row)
{
    // Items and shares are read before the user leaves the page, so the invoice page gets
    // everything in one hand-over.
    page_.in_background(
        this,
        [invoice = table_.invoice_at(row)] {
            return records::EditHandOver{invoice, daybook::get_invoice_items(invoice.id),
                                         records::distribution_from_json(invoice.tech_data)};
        },
        [this](records::EditHandOver hand_over) {
            // Filled before `go`, so that the data is in place when the invoice page opens.
            page_.edit_invoice_data = std::move(hand_over);
            page_.go(ui::routes::kInvoice);
        });
}

void RowActionsModel::on_row_view_click(int row)
{
    const StoredInvoice& invoice = table_.invoice_at(row);
    // The invoice goes into the lambda by value, so writing the document does not depend on the
    // row still being there.
    documents_.open(invoice.invoice_num,
                    [invoice] { return typesetter::write_stored_invoice(invoice).path; });
}

void RowActionsModel::on_internal_invoice_click(int row)
{
    const StoredInvoice& invoice = table_.invoice_at(row);
    // The prefix keeps the technician sheet apart from the invoice document of the same number: 17
    // and Internal_17.
    documents_.open("Internal_" + invoice.invoice_num,
                    [invoice] { return typesetter::write_stored_technician_sheet(invoice).path; });
}

void RowActionsModel::delete_invoice_ui(int row)
{
    // The id is read while the dialog is being built, so accepting deletes the invoice that was
    // clicked, whichever row it is in by then.
    page_.show_notice({
        .tag = "del_invoice_dlg",
        .title = t("delete_invoice_title"),
        .paragraphs = {{t("delete_confirm_msg")}},
        .cancel_text = t("cancel"),
        .accept_text = t("delete"),
        .accept_color = "red",
        .accept_bold = true,
        .accept_first = true,
        .on_accept = [this, id = table_.invoice_at(row).id] { delete_invoice(id); },
    });
}

void RowActionsModel::delete_invoice(InvoiceId id)
{
    // The row goes only after the record is deleted; if the deletion throws, the table still shows
    // the invoice.
    page_.in_background(
        this, [id] { daybook::delete_invoice_record(id); },
        [this, id] {
            page_.show_snack(t("invoice_deleted"), "green700");
            table_.remove(id);
            emit stored();
        });
}

} // namespace ledger
