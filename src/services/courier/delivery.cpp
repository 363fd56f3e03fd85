#include "courier/delivery.h"

#include "database/profile.h"
#include "daybook/history.h"

namespace courier {

Delivery deliver_invoice(const Letter& letter, records::InvoiceId id, const QString& invoice_num)
{
    const records::Outcome mail = send_invoice_email(database::get_my_info(), letter, invoice_num);
    return {mail, mail.success && daybook::mark_as_sent(id)};
}

} // namespace courier
