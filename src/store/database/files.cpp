#include "database/files.h"

#include "database/connection.h"
#include "platform/error.h"

#include <QDir>
#include <QFileInfo>

#include <SQLiteCpp/Backup.h>
#include <sqlite3.h>

namespace database {
namespace {

/// Long enough for a reader that takes no lock to finish.
constexpr std::chrono::seconds kWaitForReaders{2};

void write_log_back(const QString& db_path)
{
    try {
        Connection db(db_path, kWaitForReaders);
        // Granted only while no other connection, of any process, has the log open.
        db.run("PRAGMA locking_mode = EXCLUSIVE");
        db.run("PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const SQLite::Exception& error) {
        // Damage is the very reason to replace a database.
        if (error.getErrorCode() != SQLITE_CORRUPT && error.getErrorCode() != SQLITE_NOTADB)
            throw;
    }
}

} // namespace

QStringList companion_files(const QString& db_path)
{
    return {db_path + "-wal", db_path + "-shm", db_path + "-journal"};
}

void copy_database(const QString& db_path, const QString& new_file)
{
    Connection source(db_path);
    Connection copy(new_file);
    copy.run("PRAGMA journal_mode = OFF");
    if (const int result = SQLite::Backup(copy.native(), source.native()).executeStep();
        result != SQLITE_DONE)
        throw platform::Error(sqlite3_errstr(result));
}

void check_soundness(const QString& db_path)
{
    Connection db(db_path);
    const auto verdict = db.list("PRAGMA integrity_check(1)", {}, [](const Row& row) { return row.text(0); });
    // SQLite reads the missing end of a last page as zeros, and an empty file as an empty database.
    const auto full_size =
        db.integer("SELECT page_count * page_size FROM pragma_page_count, pragma_page_size");
    if (verdict != QStringList{"ok"} || QFileInfo(db_path).size() < full_size)
        throw platform::Error(sqlite3_errstr(SQLITE_CORRUPT));
    if (db.integer("SELECT count(*) FROM sqlite_master") == 0)
        throw platform::Error("the file holds no data");
}

void reduce_to_one_file(const QString& db_path)
{
    if (QFile::exists(db_path))
        write_log_back(db_path);
    for (const QString& companion : companion_files(db_path)) {
        if (QFile file(companion); file.exists() && !file.remove())
            throw platform::Error(QDir::toNativeSeparators(companion) + ": " + file.errorString());
    }
}

} // namespace database
