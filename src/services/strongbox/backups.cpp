#include "strongbox/backups.h"

#include "config/config.h"
#include "database/connection.h"
#include "database/files.h"
#include "platform/console.h"
#include "platform/error.h"
#include "platform/files.h"
#include "strongbox/location.h"

#include <QDir>
#include <QMap>

#include <algorithm>
#include <future>

namespace strongbox {
namespace {

constexpr std::chrono::seconds seconds_in_30_days = std::chrono::days(30);

QString path_of(Database database)
{
    return database == Database::History ? config::paths().DB_HISTORY_PATH : config::paths().DB_PATH;
}

QString backup_prefix(Database database)
{
    return "Backup_" + QFileInfo(path_of(database)).baseName();
}

QString file_name(Database database)
{
    return QFileInfo(path_of(database)).fileName();
}

QFileInfoList backup_files(const QDir& folder, Database database)
{
    if (!folder.isReadable())
        throw platform::Error("Cannot read the folder " + QDir::toNativeSeparators(folder.path()));
    QDir::Filters filters = QDir::Files | QDir::Hidden;
    filters.setFlag(QDir::CaseSensitive, platform::kFileNameCase == Qt::CaseSensitive);
    return folder.entryInfoList({backup_prefix(database) + "*.db"}, filters);
}

/// A database file in the making, under a name that nothing lists or opens. The name is always the same, so
/// that what a killed run leaves behind is cleared by the next.
class Draft {
public:
    Draft(const QDir& folder, Database database)
        : path_(folder.filePath(backup_prefix(database) + ".part"))
    {
        discard();
    }

    ~Draft() { discard(); }
    Q_DISABLE_COPY_MOVE(Draft)

    const QString& path() const { return path_; }

    void set_attributes(QFile::Permissions permissions, const QDateTime& modified) const
    {
        // Not every drive keeps these, and a copy is as good without them.
        QFile file(path_);
        if (file.open(QIODevice::Append))
            file.setFileTime(modified, QFile::FileModificationTime);
        file.setPermissions(permissions);
    }

private:
    void discard() const
    {
        // With it go the files that SQLite and an unfinished write name after it.
        const QFileInfo draft(path_);
        for (const QFileInfo& file : draft.dir().entryInfoList({draft.fileName() + '*'}, QDir::Files))
            QFile::remove(file.filePath());
    }

    QString path_;
};

/// Whether SQLite finds the database undamaged, as it does a missing one; nothing when it cannot look.
std::optional<bool> is_undamaged(const QString& db_path)
{
    try {
        return !QFile::exists(db_path) || database::looks_sound(db_path);
    } catch (const std::exception& error) {
        platform::print_line("Error checking " + QFileInfo(db_path).fileName() + ": "
                             + platform::error_text(error));
        return std::nullopt;
    }
}

void make_daily_copy(const QDir& folder, Database database, QDate today)
{
    const QString source = path_of(database);
    const QString name = backup_prefix(database) + '_' + today.toString(Qt::ISODate) + ".db";

    const auto lock = database::lock_database(source);
    if (!QFile::exists(source) || folder.exists(name))
        return;

    const Draft draft(folder, database);
    database::copy_database(source, draft.path());
    draft.set_attributes(QFile::permissions(source), config::now());
    platform::move_file(draft.path(), folder.filePath(name));
    platform::print_line("Created today's backup in " + QDir::toNativeSeparators(folder.path()) + ": "
                         + name);
}

/// Only once the check has found the database sound: of a damaged one, every byte may count.
void use_write_ahead_log(Database database)
{
    const QString path = path_of(database);
    const auto lock = database::lock_database(path);
    if (QFile::exists(path))
        database::use_write_ahead_log(path);
}

void remove_old_backups(const QDir& folder, const QList<Database>& databases)
{
    const QDateTime oldest_kept = config::now().addSecs(-seconds_in_30_days.count());
    try {
        for (const Database database : databases) {
            for (const QFileInfo& backup : backup_files(folder, database)) {
                if (backup.lastModified() >= oldest_kept)
                    continue;
                QFile file(backup.filePath());
                platform::print_line(file.remove() ? "Deleted old backup: " + backup.fileName()
                                                   : "Error deleting old backup: " + file.errorString());
            }
        }
    } catch (const platform::Error& error) {
        platform::print_line("Error scanning backup directory: " + platform::error_text(error));
    }
}

/// What became of the two databases.
struct Copies {
    QMap<Database, QString> errors; ///< For each database that has no copy of today, the reason.
    QStringList damaged;
};

Copies back_up_into(const QDir& folder)
{
    const QDate today = config::now().date();
    QList<Database> safe_to_rotate;
    Copies copies;
    for (const Database database : {Database::History, Database::Directory}) {
        // The check mostly keeps the processor busy and the copy the disk, so they go side by side. A damaged
        // database is copied all the same: the copy may still hold what the older ones lack.
        auto check = std::async(std::launch::async, is_undamaged, path_of(database));
        try {
            make_daily_copy(folder, database, today);
        } catch (const std::exception& error) {
            copies.errors[database] = platform::error_text(error);
            platform::print_line("Error creating backup for " + file_name(database) + ": "
                                 + copies.errors[database]);
        }
        const std::optional<bool> undamaged = check.get();
        if (undamaged == false) {
            copies.damaged << file_name(database);
            platform::print_line(file_name(database) + " is damaged: its old backups are kept");
        } else if (undamaged) {
            use_write_ahead_log(database);
            if (!copies.errors.contains(database))
                safe_to_rotate << database;
        }
    }
    remove_old_backups(folder, safe_to_rotate);
    return copies;
}

void replace_with_backup(const QFileInfo& backup, Database database)
{
    const QString target = path_of(database);
    const auto lock = database::lock_database(target);

    const Draft draft(QFileInfo(target).dir(), database);
    platform::write_file(draft.path(), platform::read_file(backup.filePath()));
    database::check_soundness(draft.path());
    // A write-protected backup must not make a database that takes no more invoices.
    draft.set_attributes(backup.permissions() | QFile::WriteOwner, backup.lastModified());

    // In this order the old database is complete up to the move, and its log never meets the new one.
    database::reduce_to_one_file(target);
    platform::move_file(draft.path(), target);
}

} // namespace

records::Outcome DailyBackup::copies() const
{
    QStringList lines;
    for (const MissedCopy& copy : missed)
        lines << copy.file + ": " + copy.cause;
    return {lines.isEmpty(), lines.join('\n')};
}

DailyBackup manage_backups()
{
    // The only folder whose making can fail: a chosen one is used only while it is there.
    DailyBackup backup{.folder = QDir::toNativeSeparators(config::paths().BACKUP_DIR)};
    Copies copies;
    try {
        const QDir folder(get_backup_path());
        backup.folder = QDir::toNativeSeparators(folder.path());
        copies = back_up_into(folder);
    } catch (const std::exception& error) {
        platform::print_line("Error creating backup directory: " + platform::error_text(error));
        for (const Database database : {Database::History, Database::Directory})
            copies.errors[database] = platform::error_text(error);
    }
    for (const auto& [database, cause] : copies.errors.asKeyValueRange())
        backup.missed.append({.file = file_name(database), .cause = cause});
    backup.damaged = copies.damaged;
    return backup;
}

void back_up_before_changing(Database database)
{
    if (const Copies copies = back_up_into(get_backup_path()); copies.errors.contains(database))
        throw platform::Error(file_name(database) + ": " + copies.errors[database]);
}

QList<BackupEntry> get_available_backups(Database database)
{
    QList<BackupEntry> entries;
    for (const QFileInfo& file : backup_files(get_backup_path(), database)) {
        entries.append({.name = file.fileName() + file.lastModified().toString(" (yyyy-MM-dd HH:mm)"),
                        .path = file.absoluteFilePath()});
    }
    std::ranges::sort(entries, std::greater(), &BackupEntry::name);
    return entries;
}

records::Outcome restore_backup(const QString& backup_path, Database database)
{
    try {
        replace_with_backup(QFileInfo(backup_path), database);
        return {.success = true};
    } catch (const std::exception& error) {
        return {false, platform::error_text(error)};
    }
}

} // namespace strongbox
