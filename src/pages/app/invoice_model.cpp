/*
 * Sets up the invoice page's model on the page it is given.
 */
#include "app/invoice_model.h"

namespace app {

InvoiceModel::InvoiceModel(ui::Page& page)
    : ViewModel(page)
{
}

void InvoiceModel::soft_reboot() {}

void InvoiceModel::load_invoice_for_editing(const records::EditHandOver&) {}

} // namespace app
