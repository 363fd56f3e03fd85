/*
 * Switches the backup folder between local and cloud and shows what is stored. Storage work passes
 * through update_storage(), which marks the model busy, runs the work in the background and shows
 * the result. The cloud choice first looks for Google Drive, then asks for a folder through
 * folder_wanted, and ends in accept_folder() or cancel_choice().
 */
#include "vault/location_model.h"

#include "strongbox/location.h"
#include "vault/gdrive_dialog_model.h"

#include <QDir>

namespace vault {

LocationModel::LocationModel(ui::Page& page)
    : ViewModel(page)
    , state_{.cloud = strongbox::get_backup_mode() == strongbox::BackupMode::Cloud}
{
    update_storage(read_storage);
}

QString LocationModel::path_text() const
{
    return t("current_path_label") + ' ' + QDir::toNativeSeparators(stored_.folder);
}

void LocationModel::choose_local()
{
    if (state_.busy || !state_.cloud)
        return;
    // Needs no signal of its own: update_storage() carries the value into set_state(), which emits
    // changed().
    state_.cloud = false;
    update_storage(use_local_folder);
}

void LocationModel::choose_cloud()
{
    if (state_.busy || state_.cloud)
        return;
    set_state({.cloud = true, .busy = true});
    page_.in_background(this, find_gdrive, [this](const std::optional<QUrl>& start) {
        // No longer busy, but the choice stays on cloud, ahead of what is stored, until a folder
        // is accepted or the choice is cancelled.
        set_state({.cloud = true});
        if (start)
            emit folder_wanted(*start);
        else
            show_gdrive_install_dialog();
    });
}

void LocationModel::accept_folder(const QUrl& folder)
{
    if (!folder.isLocalFile())
        return cancel_choice();
    update_storage([path = folder.toLocalFile()] { return use_cloud_folder(path); }, t("backup_path_saved"));
}

void LocationModel::cancel_choice()
{
    set_state({.cloud = stored_.is_cloud});
}

void LocationModel::update_storage(std::function<Storage()> work, const QString& success_text)
{
    set_state({.cloud = state_.cloud, .busy = true});
    const auto report = [&page = page_, self = QPointer(this), success_text](const Storage& storage) {
        // The pointer is null once the model is gone. The task's context is the page, so the
        // message below still appears.
        if (self)
            self->show_storage(storage);
        if (!storage.error.isEmpty())
            page.show_snack(page.t("error_prefix") + ' ' + storage.error, "red600");
        else if (!success_text.isEmpty())
            page.show_snack(success_text, "green600");
    };
    page_.in_background(&page_, std::move(work), report);
}

void LocationModel::show_storage(const Storage& storage)
{
    // Must precede set_state(), whose signal makes QML read path_text() from stored_.
    stored_ = storage;
    set_state({.cloud = stored_.is_cloud});
    emit storage_read(stored_);
}

void LocationModel::show_gdrive_install_dialog()
{
    auto dialog = std::make_unique<GdriveDialogModel>(page_);
    connect(dialog.get(), &GdriveDialogModel::found, this, &LocationModel::folder_wanted);
    connect(dialog.get(), &GdriveDialogModel::given_up, this, &LocationModel::cancel_choice);
    page_.open_dialog(std::move(dialog));
}

void LocationModel::set_state(State state)
{
    state_ = state;
    emit changed();
}

} // namespace vault
