/*
 * Offers QML the actions on a table row. The invokable methods take a row number, while the
 * private ones that store a change take an id or an invoice, and so do not depend on the row.
 */
#pragma once

#include "ledger/invoice_table_model.h"
#include "ui/document_opener.h"

namespace ledger {

/// What the user can do with the invoice in a row of the table.
class RowActionsModel : public ui::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page")

public:
    RowActionsModel(ui::Page& page, InvoiceTableModel& table, InvoiceMailer& mailer);

    // `row` must be a present row of the table, as it is looked up there directly.
    Q_INVOKABLE void toggle_paid_status_ui(int row);
    Q_INVOKABLE void show_delivery_context(int row);
    Q_INVOKABLE void show_tech_details(int row);
    Q_INVOKABLE void send_email_from_history(int row);
    Q_INVOKABLE void show_notes_ui(int row);
    Q_INVOKABLE void edit_invoice_action(int row);
    Q_INVOKABLE void on_row_view_click(int row);
    Q_INVOKABLE void on_internal_invoice_click(int row);
    Q_INVOKABLE void delete_invoice_ui(int row);

signals:
    /// A stored invoice has changed.
    void stored();

private:
    // These run once the user has accepted, and emit `stored` after the database and the table
    // have changed.
    void store_paid(records::InvoiceId id, bool paid);
    void store_delivered(const records::StoredInvoice& invoice, bool delivered);
    void delete_invoice(records::InvoiceId id);

    // None of the three is owned: they must outlive this model.
    InvoiceTableModel& table_;
    InvoiceMailer& mailer_;
    ui::DocumentOpener& documents_;
};

} // namespace ledger
