#pragma once

#include "app/invoice/form_model.h"
#include "app/invoice/saving_model.h"

namespace app {

/// The invoice page: the form, its saving, and the header and footer around them.
class InvoiceModel : public ui::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the start-up")
    Q_PROPERTY(app::FormModel* form READ form CONSTANT)
    Q_PROPERTY(app::SavingModel* saving READ saving CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY busy_changed)
    Q_PROPERTY(QString release_text READ release_text CONSTANT)
    Q_PROPERTY(QString support_email READ support_email CONSTANT)
    Q_PROPERTY(bool has_support_chat READ has_support_chat CONSTANT)

public:
    explicit InvoiceModel(ui::Page& page);

    FormModel* form() { return &form_; }
    SavingModel* saving() { return &saving_; }

    /// The page takes no input while an invoice is on its way in or out.
    bool busy() const { return is_loading_ || saving_.running() != SavingModel::None; }

    static QString release_text();
    static QString support_email();
    static bool has_support_chat();

    /// Follows a change that another page has stored in the directory, says so, and then calls `then`,
    /// which may be empty.
    void soft_reboot(const std::function<void()>& then = {});
    void load_invoice_for_editing(const records::EditHandOver& edit_data);

    Q_INVOKABLE void open_catalogue() { page_.go(ui::routes::kCatalogue); }
    Q_INVOKABLE void open_history() { page_.go(ui::routes::kHistory); }
    Q_INVOKABLE void open_laboratory() { page_.go(ui::routes::kLaboratory); }
    Q_INVOKABLE void open_backup() { page_.go(ui::routes::kBackup); }
    Q_INVOKABLE void open_settings_dialog();
    Q_INVOKABLE void cancel_and_clear();
    Q_INVOKABLE void mail_support() const;
    Q_INVOKABLE void open_support_chat() const;

signals:
    void busy_changed();

private:
    void set_loading(bool loading);

    FormModel form_{page_};
    SavingModel saving_{page_, form_};
    bool is_loading_ = false;
};

} // namespace app
