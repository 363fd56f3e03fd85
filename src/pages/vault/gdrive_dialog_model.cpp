/*
 * Looks for Google Drive again on request and closes once it is found. Closing leads to answer(),
 * which reports the found location or that the user gave up.
 */
#include "vault/gdrive_dialog_model.h"

#include "config/config.h"
#include "vault/storage.h"

namespace vault {

GdriveDialogModel::GdriveDialogModel(ui::Page& page)
    : DialogModel(page, "gdrive_dlg", "Labrevo/Vault/GdriveDialog")
{
    connect(this, &DialogModel::closed, this, &GdriveDialogModel::answer, Qt::SingleShotConnection);
}

void GdriveDialogModel::open_download_page()
{
    config::environment().open_url(QUrl(config::deployment().gdrive_download_url));
}

void GdriveDialogModel::check_again()
{
    page_.in_background(this, find_gdrive, [this](const std::optional<QUrl>& start) {
        // Must be set before close(), since answer() reads it when the dialog closes.
        start_ = start;
        if (start)
            close();
        else
            page_.show_snack(t("gdrive_not_found_title"), "red600");
    });
}

void GdriveDialogModel::answer()
{
    if (start_)
        emit found(*start_);
    else
        emit given_up();
}

} // namespace vault
