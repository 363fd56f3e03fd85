#pragma once

#include <QString>

#include <optional>

/// Where the backups go.
namespace strongbox {

enum class BackupMode { Local, Cloud };

/// The chosen folder while it is there, or else the default one, which is made when it is missing. Throws
/// `platform::Error` when it cannot be made.
QString get_backup_path();

/// The chosen mode, even while its folder is not there.
BackupMode get_backup_mode();

/// Stores the choice without testing the folder. Throws `platform::Error`, and then the former choice stays.
void set_backup_path(const QString& new_path, BackupMode mode = BackupMode::Local);

/// The root of the Google Drive virtual drive, while it is mounted.
std::optional<QString> get_gdrive_path();

/// Whether the drive is mounted, or at least its client installed.
bool is_gdrive_installed();

} // namespace strongbox
