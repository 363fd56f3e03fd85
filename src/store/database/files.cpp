#include "database/files.h"

#include "database/connection.h"
#include "platform/error.h"
#include "platform/files.h"

#include <QDir>
#include <QFileInfo>

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

namespace database {
namespace {

/// Long enough for a reader that takes no lock to finish.
constexpr std::chrono::seconds kWaitForReaders{2};

/// The most that SQLite reads at once.
constexpr qint64 kPieceSize = 65'536;

qint64 expected_size(Connection& db)
{
    return db.integer("SELECT page_count * page_size FROM pragma_page_count, pragma_page_size").value_or(0);
}

bool is_damage(const SQLite::Exception& error)
{
    return error.getErrorCode() == SQLITE_CORRUPT || error.getErrorCode() == SQLITE_NOTADB;
}

bool log_holds_commits(const QString& db_path)
{
    return QFileInfo(db_path + "-wal").size() > 0;
}

void write_log_back(const QString& db_path)
{
    try {
        Connection db(db_path, kWaitForReaders);
        // Granted only while no other connection, of any process, has the log open.
        db.run("PRAGMA locking_mode = EXCLUSIVE");
        db.run("PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const SQLite::Exception& error) {
        // Damage is the very reason to replace a database.
        if (!is_damage(error))
            throw;
    }
}

/// Reads through SQLite's own handle: closing a second one would drop this process's locks on the file.
void copy_main_file(Connection& db, qint64 size, const QString& new_file)
{
    sqlite3_file* file = nullptr;
    db.native().check(
        sqlite3_file_control(db.native().getHandle(), "main", SQLITE_FCNTL_FILE_POINTER, &file));

    qint64 offset = 0;
    platform::write_file_in_pieces(new_file, [&] {
        QByteArray piece(std::min(kPieceSize, size - offset), Qt::Uninitialized);
        const int length = static_cast<int>(piece.size());
        if (length > 0 && file->pMethods->xRead(file, piece.data(), length, offset) != SQLITE_OK)
            throw platform::Error(sqlite3_errstr(SQLITE_IOERR));
        offset += length;
        return piece;
    });
}

} // namespace

// SQLite's online backup goes page by page, and takes three times as long.
void copy_database(const QString& db_path, const QString& new_file)
{
    Connection db(db_path);
    // Only then, since writing the log back is a write, which a database that may only be read refuses.
    if (log_holds_commits(db_path))
        db.run("PRAGMA wal_checkpoint(TRUNCATE)");
    db.in_transaction(Access::Read, [&] {
        // While a read lasts that began on an empty log, the file holds everything and nobody can change it.
        const qint64 size = expected_size(db);
        if (log_holds_commits(db_path))
            throw platform::Error(sqlite3_errstr(SQLITE_BUSY));
        copy_main_file(db, size, new_file);
    });
}

void check_soundness(const QString& db_path)
{
    Connection db(db_path);
    const auto verdict = db.list("PRAGMA integrity_check(1)", {}, [](const Row& row) { return row.text(0); });
    // SQLite reads the missing end of a last page as zeros, and an empty file as an empty database.
    if (verdict != QStringList{"ok"} || QFileInfo(db_path).size() < expected_size(db))
        throw platform::Error(sqlite3_errstr(SQLITE_CORRUPT));
    if (db.integer("SELECT count(*) FROM sqlite_master") == 0)
        throw platform::Error("the file holds no data");
}

bool looks_sound(const QString& db_path)
{
    try {
        Connection db(db_path);
        // In a transaction, so that a check that met another program's write is run again.
        return db.in_transaction(Access::Read, [&db] {
            return db.list("PRAGMA quick_check(1)", {}, [](const Row& row) { return row.text(0); });
        }) == QStringList{"ok"};
    } catch (const SQLite::Exception& error) {
        if (!is_damage(error))
            throw;
        return false;
    }
}

QString what_blocks_writing(const QString& db_path)
{
    for (const QString& file : {db_path, db_path + "-wal", db_path + "-shm"}) {
        if (QFileInfo::exists(file) && !QFileInfo(file).isWritable())
            return "Cannot write the file " + QDir::toNativeSeparators(file);
    }
    return {};
}

void reduce_to_one_file(const QString& db_path)
{
    if (QFile::exists(db_path))
        write_log_back(db_path);
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        if (QFile file(db_path + suffix); file.exists() && !file.remove())
            throw platform::Error(QDir::toNativeSeparators(file.fileName()) + ": " + file.errorString());
    }
}

} // namespace database
