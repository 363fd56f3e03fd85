#include "vault/storage.h"

#include "config/config.h"
#include "platform/error.h"
#include "strongbox/location.h"
#include "ui/background.h"

#include <QDir>

namespace vault {
namespace {

using strongbox::BackupMode;

Storage storage_after(const std::function<void()>& change)
{
    const auto failure = ui::attempt(change);
    Storage storage = read_storage();
    if (failure)
        storage.error = failure->text;
    return storage;
}

} // namespace

Storage read_storage()
{
    Storage storage{.is_cloud = strongbox::get_backup_mode() == BackupMode::Cloud,
                    .folder = config::paths().BACKUP_DIR};
    try {
        storage.folder = strongbox::get_backup_path();
        storage.history_files = strongbox::get_available_backups(strongbox::Database::History);
        storage.clinics_files = strongbox::get_available_backups(strongbox::Database::Directory);
    } catch (const platform::Error& error) {
        storage.error = platform::error_text(error);
    }
    return storage;
}

Storage use_local_folder()
{
    return storage_after([] { strongbox::set_backup_path(config::paths().BACKUP_DIR, BackupMode::Local); });
}

Storage use_cloud_folder(const QString& folder)
{
    return storage_after([&folder] {
        // The copies would silently go to the default folder instead.
        if (!QFileInfo(folder).isDir())
            throw platform::Error("Cannot find the folder " + QDir::toNativeSeparators(folder));

        strongbox::set_backup_path(folder, BackupMode::Cloud);
        if (const records::Outcome copies = strongbox::manage_backups().copies(); !copies.success)
            throw platform::Error(copies.message);
    });
}

std::optional<QUrl> find_gdrive()
{
    if (!strongbox::is_gdrive_installed())
        return std::nullopt;
    return QUrl::fromLocalFile(strongbox::get_gdrive_path().value_or(QString()));
}

} // namespace vault
