#include "strongbox/location.h"

#include "config/config.h"
#include "platform/error.h"
#include "strongbox/settings_file.h"

#include <QDir>

namespace strongbox {
namespace {

constexpr auto kPathKey = "backup_path";
constexpr auto kModeKey = "mode";
constexpr auto kLocalMode = "local";
constexpr auto kCloudMode = "cloud";

SettingsFile backup_settings()
{
    return SettingsFile(config::paths().SETTINGS_FILE);
}

/// The stored folder as it is used: a relative one lies in the base folder, and "." and ".." are taken away
/// by name, so that whether it exists does not depend on the folders that they pass through.
QString chosen_folder()
{
    const QString chosen = backup_settings().text(kPathKey);
    if (chosen.isEmpty())
        return {};
    return QDir::cleanPath(
        QDir(config::paths().BASE_DIR).absoluteFilePath(QDir::fromNativeSeparators(chosen)));
}

} // namespace

QString get_backup_path()
{
    if (const QString chosen = chosen_folder(); QFileInfo(chosen).isDir())
        return chosen;

    const QString& folder = config::paths().BACKUP_DIR;
    if (!QDir().mkdir(folder) && !QFileInfo(folder).isDir())
        throw platform::Error("Cannot create the folder " + QDir::toNativeSeparators(folder));
    return folder;
}

BackupMode get_backup_mode()
{
    return backup_settings().text(kModeKey) == kCloudMode ? BackupMode::Cloud : BackupMode::Local;
}

void set_backup_path(const QString& new_path, BackupMode mode)
{
    SettingsFile settings = backup_settings();
    settings.set_text(kPathKey, QDir::toNativeSeparators(new_path));
    settings.set_text(kModeKey, mode == BackupMode::Cloud ? kCloudMode : kLocalMode);
    settings.save();
}

std::optional<QString> get_gdrive_path()
{
    return config::environment().find_gdrive_root();
}

bool is_gdrive_installed()
{
    return get_gdrive_path() || config::environment().has_gdrive_client();
}

} // namespace strongbox
