#pragma once

#include "records/outcome.h"

#include <QStringList>

/// The daily copies of both databases. Whenever a copy or a restore fails or is killed, every database and
/// every listed backup is complete. Both wait for the database's lock, so they belong on a worker thread.
namespace strongbox {

enum class Database { History, Directory };

struct BackupEntry {
    QString name; ///< "Backup_Dental_inv_2025-03-07.db (2025-03-07 09:14)"
    QString path;

    bool operator==(const BackupEntry&) const = default;
};

/// A database that has no copy of today.
struct MissedCopy {
    QString file; ///< "Dental_inv.db"
    QString cause;
};

/// What the daily backup has done, and found.
struct DailyBackup {
    QList<MissedCopy> missed; ///< Both databases when there is no folder.
    QStringList damaged;      ///< The file names of the databases in which SQLite finds damage.
    QString folder;           ///< As the system writes a path.

    /// Fails, with each missed copy's file and cause on a line of its own, unless both copies are there.
    records::Outcome copies() const;
};

/// Makes today's copies that the backup folder lacks, and removes those older than 30 days, but none of a
/// damaged database's: they may be all that is left undamaged. Prints what it does and never throws.
DailyBackup manage_backups();

/// The same, ahead of a change that only a backup can undo. Throws `platform::Error` unless today's copy of
/// that database is there; the other's may fail.
void back_up_before_changing(Database database);

/// The backups in the backup folder, newest day first. Throws `platform::Error`.
QList<BackupEntry> get_available_backups(Database database);

/// Puts a backup in the place of a database, after which the program must end. Never throws: the message is
/// the error's text, and the database is then as it was.
records::Outcome restore_backup(const QString& backup_path, Database database);

} // namespace strongbox
