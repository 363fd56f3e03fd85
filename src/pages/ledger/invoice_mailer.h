#pragma once

#include "courier/delivery.h"
#include "ui/view_model.h"

#include <QSet>

namespace ledger {

/// Mails stored invoices to their doctors, each once at a time. It lives as long as the window, so a mail
/// is still known to be under way, and is still reported, after the user has left the page.
class InvoiceMailer : public ui::ViewModel {
    Q_OBJECT

public:
    explicit InvoiceMailer(ui::Page& page)
        : ViewModel(page)
    {
    }

    /// Asks first when the invoice was sent before.
    void send_email_from_history(const records::StoredInvoice& invoice);

    bool is_sending(const records::StoredInvoice& invoice) const;

signals:
    void sending_changed();

    /// The server accepted the invoice.
    void sent(records::InvoiceId id);

private:
    static courier::Delivery deliver(const records::StoredInvoice& invoice,
                                     const records::Preferences& preferences);

    void execute_send(const records::StoredInvoice& invoice);
    void set_sending(const records::StoredInvoice& invoice, bool sending);
    void report(const records::StoredInvoice& invoice, const courier::Delivery& delivery);
    void report(const ui::Failure& failure);

    QSet<records::InvoiceId> sending_;
};

} // namespace ledger
