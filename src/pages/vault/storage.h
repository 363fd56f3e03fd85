#pragma once

#include "strongbox/backups.h"

#include <QUrl>

/// What the page asks of the drives. Any of it may wait for a slow one, and none of it throws.
namespace vault {

/// The backup folder as it is stored, and the backups in it.
struct Storage {
    bool is_cloud = false;
    QString folder;
    QList<strongbox::BackupEntry> history_files;
    QList<strongbox::BackupEntry> clinics_files;
    QString error; ///< The first thing that went wrong; empty for nothing.
};

Storage read_storage();

/// Goes back to the default folder, and copies nothing.
Storage use_local_folder();

/// Stores the folder and makes today's copies in it.
Storage use_cloud_folder(const QString& folder);

/// Where the choice of a cloud folder starts: the drive's root, or an empty address while it is not mounted.
/// Nothing when Google Drive is not installed.
std::optional<QUrl> find_gdrive();

} // namespace vault
