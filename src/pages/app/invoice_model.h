/*
 * Exposes the invoice page to QML, which cannot create the model itself and changes route through
 * go().
 */
#pragma once

#include "ui/view_model.h"

namespace app {

/// The invoice page.
class InvoiceModel : public ui::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the start-up")

public:
    explicit InvoiceModel(ui::Page& page);

    void soft_reboot();
    void load_invoice_for_editing(const records::EditHandOver& edit_data);

    Q_INVOKABLE void go(const QString& route) { page_.go(route); }
};

} // namespace app
