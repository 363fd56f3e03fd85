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

} // namespace

QString get_backup_path()
{
    if (const QString chosen = backup_settings().text(kPathKey); QFileInfo(chosen).isDir())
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
