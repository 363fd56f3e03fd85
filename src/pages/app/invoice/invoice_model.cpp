#include "app/invoice/invoice_model.h"

#include "app/invoice/settings_dialog_model.h"
#include "config/config.h"
#include "daybook/history.h"
#include "herald/version.h"
#include "platform/error.h"

namespace app {

InvoiceModel::InvoiceModel(ui::Page& page)
    : ViewModel(page)
{
    connect(&saving_, &SavingModel::running_changed, this, &InvoiceModel::busy_changed);
}

QString InvoiceModel::release_text()
{
    return QString("REL. ") + herald::APP_VERSION;
}

QString InvoiceModel::support_email()
{
    return config::deployment().SUPPORT_EMAIL;
}

bool InvoiceModel::has_support_chat()
{
    return !config::deployment().SUPPORT_CHAT_URL.isEmpty();
}

void InvoiceModel::soft_reboot(const std::function<void()>& then)
{
    // Whatever the page that stored the change has just said is seen before this takes its place.
    page_.after_drawing(this, [this, then] {
        form_.reload_directory();
        page_.show_snack(t("db_reloaded"));
        if (then)
            then();
    });
}

void InvoiceModel::load_invoice_for_editing(const records::EditHandOver& edit_data)
{
    // An amount stored as no number is read as zero, and items that come to more than the largest number are
    // shown as zero: a save would make either true.
    const auto check_amounts = [id = edit_data.row.id, items = edit_data.items,
                                refusal = t("invoice_unreadable", {{"inv_num", edit_data.row.invoice_num}})] {
        if (daybook::has_unreadable_amount(id) || !records::has_finite_amounts(items))
            throw platform::Error(refusal);
    };
    const auto give_up = [this](const ui::Failure& failure) {
        set_loading(false);
        form_.reset_invoice();
        page_.show_system_error(failure);
    };
    const auto show = [this, edit_data, give_up] {
        // A half-filled form must not be left in edit mode.
        if (const auto failure = ui::attempt([&] { form_.show_stored(edit_data); }))
            return give_up(*failure);
        set_loading(false);
        page_.show_snack("✏️ Редагування інвойсу #" + edit_data.row.invoice_num,
                         "orange700");
    };

    set_loading(true);
    page_.in_background(this, check_amounts, show, give_up);
}

void InvoiceModel::open_settings_dialog()
{
    auto dialog = std::make_unique<SettingsDialogModel>(page_);
    connect(dialog.get(), &SettingsDialogModel::applied, this, [this] {
        // Under another numbering the marks would stand for other teeth.
        form_.editor()->chart()->select({});
        form_.refresh();
        // The clinic is loaded again, which offers its first work.
        form_.editor()->works()->choose_first();
    });
    page_.open_dialog(std::move(dialog));
}

void InvoiceModel::cancel_and_clear()
{
    form_.reset_invoice();
    page_.show_snack(t("invoice_cleared"));
}

void InvoiceModel::mail_support() const
{
    config::environment().open_url(QUrl("mailto:" + support_email()));
}

void InvoiceModel::open_support_chat() const
{
    config::environment().open_url(QUrl(config::deployment().SUPPORT_CHAT_URL));
}

void InvoiceModel::set_loading(bool loading)
{
    is_loading_ = loading;
    emit busy_changed();
}

} // namespace app
