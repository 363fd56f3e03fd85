#include "vault/restore_dialog_model.h"

#include <QQuickWindow>

namespace vault {

RestoreDialogModel::RestoreDialogModel(ui::Page& page, QString backup_path, strongbox::Database target_db)
    : DialogModel(page, "restore_dlg", "Labrevo/Vault/RestoreDialog")
    , backup_path_(std::move(backup_path))
    , target_db_(target_db)
{
}

void RestoreDialogModel::confirm()
{
    if (std::exchange(busy_, true))
        return;
    emit changed();

    // Work begun on another page would go on in the restored database: a slow mail, say, would mark
    // whichever invoice has its id there as sent.
    page_.when_idle(this, [this] { restore(); });
}

void RestoreDialogModel::restore()
{
    page_.in_background(
        this, [path = backup_path_, target = target_db_] { return strongbox::restore_backup(path, target); },
        [this](const records::Outcome& outcome) { finish(outcome); });
}

void RestoreDialogModel::finish(const records::Outcome& outcome)
{
    close();
    if (!outcome.success)
        return page_.show_snack(t("error_prefix") + ' ' + outcome.message, "red600");

    const auto close_app = [&page = page_] { page.window().close(); };
    page_.show_notice({
        .tag = "success_dlg",
        .icon = "check_circle",
        .icon_color = "green",
        .title = t("restart_required"),
        .paragraphs = {{t("restore_success")}},
        .accept_text = t("ok"),
        .accept_fill = "primary",
        .on_accept = close_app,
        .on_dismiss = close_app,
    });
}

} // namespace vault
