#pragma once

#include "records/outcome.h"

#include <QList>

/// The daily copies of both databases. Whenever a copy or a restore fails or is killed, every database and
/// every listed backup is whole. Both wait for the database's lock, so they belong on a worker thread.
namespace strongbox {

enum class Database { History, Directory };

struct BackupEntry {
    QString name; ///< "Backup_Dental_inv_2025-03-07.db (2025-03-07 09:14)"
    QString path;

    bool operator==(const BackupEntry&) const = default;
};

/// Makes today's copies that the backup folder lacks, and removes those older than 30 days. Prints what it
/// does and never throws. It fails, with the error's text, when there is no folder or a copy was not made.
records::Outcome manage_backups();

/// The same, ahead of a change that only a backup can undo. Throws `platform::Error` unless today's copy of
/// that database is there; the other's may fail.
void back_up_before_changing(Database database);

/// The backups in the backup folder, newest day first. Throws `platform::Error`.
QList<BackupEntry> get_available_backups(Database database);

/// Puts a backup in the place of a database, after which the program must end. Never throws: the message is
/// the error's text, and the database is then as it was.
records::Outcome restore_backup(const QString& backup_path, Database database);

} // namespace strongbox
